#include "report/pic.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "report/arguments.h"
#include "report/report.h"
#include "runtime/units.h"

namespace woj::pic {

namespace {

// The width of a number on the sheet, in picture units (points): the sheets
// set no \unitlength, and their digits are half an em of the 10.5 pt face.
int32_t numberWidth(const std::string& number) {
    return static_cast<int32_t>(number.size() * 21 + 3) / 4;
}

// The clear space a number wants on either side of it between the end
// marks of its span, so that it does not read as pinched between them.
constexpr int32_t kNumberClearance = 5;

// LaTeX draws a sloped \line only where it runs 10 units or more across
// or up, and a shorter one not at all; a picture scaled down for a deep,
// wide beam with a long opening asks for some. Such a line is written as a
// straight \qbezier, which has no least length; one of no run is nothing to
// draw.
bool slopedDrawable(int dx, int dy, int32_t len) {
    const int64_t run = len, rise = int64_t{len} * (dy < 0 ? -dy : dy) / (dx < 0 ? -dx : dx);
    return run >= 10 || rise >= 10;
}

std::string halfUnits(int64_t twice) {
    const std::string whole = std::to_string(twice / 2);
    if (twice % 2 == 0) return whole;
    return (twice < 0 && twice / 2 == 0 ? "-" : "") + whole + ".5";
}

// \line(dx,dy){len}'s run is len across, so it ends len * dy / |dx| up.
void slopedShort(int32_t x, int32_t y, int dx, int dy, int32_t len) {
    if (len <= 0) return;
    const int64_t ex = x + (dx > 0 ? int64_t{len} : -int64_t{len});
    const int64_t ey = y + int64_t{len} * dy / (dx > 0 ? dx : -dx);
    WR(kSheet, R"(\qbezier()", std::to_string(x), ",", std::to_string(y), ")(", halfUnits(x + ex), ",",
       halfUnits(y + ey), ")(", std::to_string(ex), ",", std::to_string(ey), ")");
}

}  // namespace

void put(std::string_view text) { WR(kSheet, text); }

bool drawable(std::initializer_list<int32_t> sizes, std::initializer_list<int32_t> others, int32_t offset) {
    for (int32_t s : sizes)
        if (s <= 0 || s > kLongestWholeLength) return false;
    for (int32_t s : others)
        if (s < -kLongestWholeLength || s > kLongestWholeLength) return false;
    return offset >= -kLongestWholeLength && offset <= kLongestWholeLength;
}

void endPicture() {
    put(R"(\end{picture})");
    put(R"(\ \\[9pt])");
}

void line(int cw, int lw, int32_t x, int32_t y, std::string_view dir, int32_t len) {
    int dx = 0, dy = 0;
    if (std::sscanf(std::string(dir).c_str(), "%d,%d", &dx, &dy) == 2 && dx != 0 && dy != 0 &&
        !slopedDrawable(dx, dy, len)) {
        slopedShort(x, y, dx, dy, len);
        return;
    }
    // LaTeX refuses a line of negative length; along an axis it is the
    // same segment drawn from its other end (corners handed in either
    // order, pieces of a picture scaled down past its insets). The least
    // INTEGER is a length that was no number, and prints as asterisks.
    if (len < 0 && len > std::numeric_limits<int32_t>::min() && (dx == 0) != (dy == 0)) {
        x = static_cast<int32_t>(x + int64_t{len} * dx);
        y = static_cast<int32_t>(y + int64_t{len} * dy);
        len = -len;
    }
    WR(kSheet, R"(\put()", Iw(cw, x), ",", Iw(cw, y), R"(){\line()", dir, "){", Iw(lw, len), "}}");
}

void circle(int cw, int dw, int32_t x, int32_t y, int32_t d, bool filled) {
    WR(kSheet, R"(\put()", Iw(cw, x), ",", Iw(cw, y), filled ? R"(){\circle*{)" : R"(){\circle{)",
       Iw(dw, d), "}}");
}

void label(int xw, int yw, int32_t x, int32_t y, int32_t v) {
    // A size the picture names grows its field: I4 showed 100000 mm as "****".
    WR(kSheet, R"(\put()", Iw(xw, x), ",", Iw(yw, y), R"(){\shortstack{)", fmtI(4, v, Overflow::Grow), "}}");
}

namespace {

void placeNumber(Side side, int32_t at, int32_t from, int32_t to, int32_t v, bool beyondFrom) {
    const int32_t mid = (from + to) / 2;
    int32_t x = mid, y = mid;
    std::string anchor = "b";
    switch (side) {
    case Side::Above: y = at + kNumberGap; anchor = "b"; break;
    case Side::Below: y = at - kNumberGap; anchor = "t"; break;
    case Side::Left: x = at - kNumberGap; anchor = "r"; break;
    case Side::Right: x = at + kNumberGap; anchor = "l"; break;
    }
    std::string number = fmtI(4, v, Overflow::Grow);
    number.erase(0, number.find_first_not_of(' '));
    // A number wider than the span it measures would stand pinched between
    // (or over) the span's end marks: it stands beyond the far mark instead,
    // on the same side of the line.
    const bool across = side == Side::Above || side == Side::Below;
    const int32_t span = to > from ? to - from : from - to;
    if (across && numberWidth(number) + 2 * kNumberClearance > span) {
        if (beyondFrom) {
            x = from - kNumberGap;
            anchor += "r";
        } else {
            x = (to > from ? to : from) + kNumberGap;
            anchor += "l";
        }
    }
    WR(kSheet, R"(\put()", Iw(4, x), ",", Iw(4, y), R"(){\makebox(0,0)[)", anchor, "]{", number, "}}");
}

}  // namespace

void dimensionNumber(Side side, int32_t at, int32_t from, int32_t to, int32_t v) {
    placeNumber(side, at, from, to, v, false);
}

void dimensionNumberBeforeSpan(Side side, int32_t at, int32_t from, int32_t to, int32_t v) {
    placeNumber(side, at, from, to, v, true);
}

void depthBesideBreakMark(int32_t at, int32_t bottom, int32_t top, int32_t v) {
    dimensionNumber(Side::Left, at, (bottom + top) / 2, top, v);
}

void dashes(int32_t x, int32_t y, int32_t n) {
    WR(kSheet, R"(\multiput()", Iw(3, x), ",", Iw(3, y), ")(3,0){", Iw(3, n), R"(}{\line(1,0){2}})");
}

void vdashes(int32_t x, int32_t y, int32_t n) {
    WR(kSheet, R"(\multiput()", Iw(3, x), ",", Iw(3, y), ")(0,3){", Iw(3, n), R"(}{\line(0,1){2}})");
}

void momentArrows(std::string_view low, std::string_view high) {
    put(R"(\put(50,50){\vector(0,1){15}})");
    put(R"(\put(50,60){\vector(0,1){10}})");
    put(R"(\put(50,50){\vector(1,0){15}})");
    put(R"(\put(55,50){\vector(1,0){15}})");
    WR(kSheet, R"(\put()", Iw(3, 55), ",", Iw(3, 38), R"(){\shortstack{)", low, "}}");
    WR(kSheet, R"(\put()", Iw(3, 33), ",", Iw(3, 58), R"(){\shortstack{)", high, "}}");
}

}  // namespace woj::pic

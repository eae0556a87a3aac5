// Column section of one to three rectangles (rectangle, L, T, cross, Z) with
// its bars by count, the names of its sizes, and the bar-count list of its
// kind in drop-down field 1040.
#include <algorithm>
#include <string>
#include <vector>

#include "basis/barfractions.h"
#include "preview/detail.h"
#include "preview/preview.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

// Only the kinds' calls to putCounts write into this field: the rectangle only when KFIG is 2, the
// L and Z always, the T and cross only when KFIG is 2.
constexpr int32_t kCountField = 1040;

// Entries are padded to three characters and follow the order of rectangleEntry's table, so entry
// i + 1 of this list is counts[i] there.
const std::vector<std::string> kRectangleCounts{"  4", "  6", "  8", " 10", " 12", " 14", " 16", " 18",
                                                " 20", " 22", " 24", " 26", " 28", " 32", " 36"};
const std::vector<std::string> kLCounts{"  8", " 10", " 12", " 14"};
const std::vector<std::string> kTCounts{" 10", " 13", " 16", " 19"};
const std::vector<std::string> kCrossCounts{" 12", " 16", " 20", " 24"};
const std::vector<std::string> kZCounts{" 12", " 14", " 16", " 18"};

// entry is the position to select, counted from 1 as every caller numbers it; the list's size is
// passed along with it.
void putCounts(const std::vector<std::string>& counts, int32_t entry) {
    WDialogPutMenu(kCountField, counts, 3, static_cast<int32_t>(counts.size()), entry);
}

struct Point {
    REAL x, y;
};

// Each dot has a fixed radius of 12 user units that does not follow the scale, in whatever colour
// and fill the caller has set. An empty list draws nothing.
void bars(const std::vector<Point>& at) {
    for (const Point& p : at) preview::bar(p.x, p.y, 12.0f);
}

void label(double x, double y, const char* text) { IGrTextAt(x, y, text); }

struct Label {
    double x, y;
    const char* text;
};

// The composite kinds write their size names and draw their bars in this state.
void markings(std::initializer_list<Label> names) {
    IGrColourN(32);
    IGrFillStyle(3, 2, 2);
    // The names stand at fixed user-unit positions that ignore the frame's scale and origin.
    for (const Label& l : names) label(l.x, l.y, l.text);
}

// Entry of a count in the rectangle's list; 0 for a count it lacks.
int32_t rectangleEntry(int32_t NBAR) {
    static const int32_t counts[] = {4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 32, 36};
    for (int32_t i = 0; i < 15; ++i)
        if (counts[i] == NBAR) return i + 1;
    return 0;
}

// The figure's scale and its working quantities.
struct Frame {
    // These defaults hold while the figure fits unscaled: scale 1, origin 200, bar centres 40 in
    // from a face and extra bars a further 60 in. PUTFIG1 scales all of them together for a larger
    // figure.
    REAL s = 1.0f, x0 = 200.0f, y0 = 200.0f, c = 40.0f, e = 60.0f;
    // Part widths and heights in user units. They are left unset here, and PUTFIG1 fills all six
    // before any kind reads them.
    REAL w1, d1, w2, d2, w3, d3;
};

// Draws the outline, names its sides, places the four corner bars, and then adds the middle bars
// that the count asks for.
void rectangleKind(int32_t KFIG, int32_t NBAR, const Frame& f) {
    const REAL x0 = f.x0, y0 = f.y0, c = f.c, w1 = f.w1, d1 = f.d1;
    IGrRectangle(x0, y0, REAL(x0 + w1), REAL(y0 + d1));
    IGrColourN(32);
    label(REAL(x0 + w1 / 2), 150.0, "b1");
    label(150.0, REAL(y0 + d1 / 2), "h1");
    IGrFillStyle(3, 2, 2);
    const REAL left = x0 + c, right = x0 + w1 - c, low = y0 + c, high = y0 + d1 - c;
    bars({{left, low}, {left, high}, {right, low}, {right, high}});

    const int32_t entry = rectangleEntry(NBAR);
    // A count the list lacks still selects the first entry, so the drop-down always has a
    // selection.
    if (KFIG == 2) putCounts(kRectangleCounts, std::max(entry, 1));

    // Heights on the left and right faces, abscissae on the bottom and top:
    // on the span between corner bars, except the quarter points of 14 and
    // 16 bars, which are taken over the whole height.
    using namespace preview;
    const Fractions* sides = nullptr;
    const Fractions* ends = nullptr;
    bool sidesWhole = false, sidesAtHalf = false, endsAtHalf = false;
    // Each height adds a bar on both the left and right faces, and each abscissa adds one on both
    // the bottom and top. A count with no case keeps only the four corner bars.
    switch (NBAR) {
    case 6: sidesAtHalf = true; break;
    case 8: sidesAtHalf = endsAtHalf = true; break;
    case 10: sides = &kThirds; endsAtHalf = true; break;
    case 12: sides = &kThirds; ends = &kThirds; break;
    case 14: sides = &kQuarters; sidesWhole = true; ends = &kThirds; break;
    case 16: sides = &kQuarters; sidesWhole = true; ends = &kQuarters; break;
    case 18: sides = &kFifths; ends = &kQuarters; break;
    case 20: sides = &kFifths; ends = &kFifths; break;
    case 22: sides = &kSixths; ends = &kFifths; break;
    case 24: sides = &kSixths; ends = &kSixths; break;
    case 26: sides = &kSevenths; ends = &kSixths; break;
    case 28: sides = &kSevenths; ends = &kSevenths; break;
    case 32: sides = &kEighths; ends = &kEighths; break;
    case 36: sides = &kNinths; ends = &kNinths; break;
    default: break;
    }
    // These are the spans between corner-bar centres. With w1 = 400 and c = 40, u = 320, so a
    // fraction q places a bar at x0 + 40 + 320 q. Where sidesWhole is set, the heights are instead
    // taken as y0 + d1 q, over the whole height.
    const REAL u = w1 - 2 * c, v = d1 - 2 * c;
    std::vector<REAL> heights, abscissae;
    if (sidesAtHalf) heights.push_back(y0 + d1 / 2);
    if (sides)
        for (float q : *sides) heights.push_back(sidesWhole ? REAL(y0 + d1 * q) : REAL(y0 + c + v * q));
    if (endsAtHalf) abscissae.push_back(x0 + w1 / 2);
    if (ends)
        for (float q : *ends) abscissae.push_back(x0 + c + u * q);
    for (REAL y : heights) bars({{left, y}, {right, y}});
    for (REAL x : abscissae) bars({{x, low}, {x, high}});
}

// Part 2 stands on part 1, flush with its left face. The eight base bars sit at both parts'
// corners. Set a adds two bars (10), set b four bars inset by e (12), and both together make 14.
// The list is written whatever KFIG is.
void lKind(int32_t NBAR, const Frame& f) {
    const REAL x0 = f.x0, y0 = f.y0, c = f.c, e = f.e, w1 = f.w1, d1 = f.d1, w2 = f.w2, d2 = f.d2;
    IGrRectangle(x0, y0, REAL(x0 + w1), REAL(y0 + d1));
    IGrRectangle(x0, REAL(y0 + d1), REAL(x0 + w2), REAL(y0 + d1 + d2));
    markings({{495, 150, "b1"}, {150, 295, "h1"}, {295, 850, "b2"}, {150, 595, "h2"}});
    const REAL top = y0 + d1 + d2;
    bars({{REAL(x0 + c), REAL(y0 + c)},
          {REAL(x0 + c), REAL(y0 + d1 - c)},
          {REAL(x0 + w1 - c), REAL(y0 + c)},
          {REAL(x0 + w1 - c), REAL(y0 + d1 - c)},
          {REAL(x0 + c), REAL(top - c)},
          {REAL(x0 + w2 - c), REAL(top - c)},
          {REAL(x0 + w2 - c), REAL(y0 + d1 - c)},
          {REAL(x0 + w2 - c), REAL(y0 + c)}});
    const std::vector<Point> a{{REAL(x0 + w2 / 2), REAL(top - c)}, {REAL(x0 + w1 - c), REAL(y0 + d1 / 2)}};
    const std::vector<Point> b{{REAL(x0 + c), REAL(top - e - c)},
                               {REAL(x0 + w2 - c), REAL(top - e - c)},
                               {REAL(x0 + w1 - e - c), REAL(y0 + c)},
                               {REAL(x0 + w1 - e - c), REAL(y0 + d1 - c)}};
    switch (NBAR) {
    case 10: putCounts(kLCounts, 2); bars(a); break;
    case 12: putCounts(kLCounts, 3); bars(b); break;
    case 14: putCounts(kLCounts, 4); bars(a); bars(b); break;
    default: putCounts(kLCounts, 1); break;
    }
}

// The upper part is centred on the lower one through xs. The eight base bars are numbered 1 to 8
// just right of each bar. Set j adds the bars where the upper part meets the lower one, set m
// mid-face bars, and set n bars inset by e.
void tKind(int32_t KFIG, int32_t NBAR, const Frame& f) {
    const REAL x0 = f.x0, y0 = f.y0, c = f.c, e = f.e, w1 = f.w1, d1 = f.d1, w2 = f.w2, d2 = f.d2;
    const REAL xs = x0 + (w1 - w2) / 2, top = y0 + d1 + d2;
    IGrRectangle(x0, y0, REAL(x0 + w1), REAL(y0 + d1));
    IGrRectangle(xs, REAL(y0 + d1), REAL(xs + w2), top);
    markings({{495, 150, "b1"}, {150, 295, "h1"}, {495, 850, "b2"}, {150, 595, "h2"}});
    const std::vector<Point> base{{REAL(x0 + c), REAL(y0 + c)},      {REAL(x0 + c), REAL(y0 + d1 - c)},
                                  {REAL(x0 + w1 - c), REAL(y0 + c)}, {REAL(x0 + w1 - c), REAL(y0 + d1 - c)},
                                  {REAL(xs + c), REAL(y0 + c)},      {REAL(xs + w2 - c), REAL(y0 + c)},
                                  {REAL(xs + c), REAL(top - c)},     {REAL(xs + w2 - c), REAL(top - c)}};
    const std::vector<Point> j{{REAL(xs + c), REAL(y0 + d1 - c)}, {REAL(xs + w2 - c), REAL(y0 + d1 - c)}};
    const std::vector<Point> m{
        {REAL(x0 + c), REAL(y0 + d1 / 2)}, {REAL(x0 + w1 - c), REAL(y0 + d1 / 2)}, {REAL(x0 + w1 / 2), REAL(top - c)}};
    const std::vector<Point> n{{REAL(x0 + c + e), REAL(y0 + c)},      {REAL(x0 + c + e), REAL(y0 + d1 - c)},
                               {REAL(x0 + w1 - e - c), REAL(y0 + c)}, {REAL(x0 + w1 - e - c), REAL(y0 + d1 - c)},
                               {REAL(xs + c), REAL(top - e - c)},     {REAL(xs + w2 - c), REAL(top - e - c)}};
    bars(base);
    if (KFIG == 2) bars(j);
    for (size_t i = 0; i < base.size(); ++i) {
        // '1' + i gives the single digits 1 to 8, one for each of the eight base bars.
        const std::string number(1, static_cast<char>('1' + i));
        IGrTextAt(REAL(base[i].x + c), base[i].y, number);
    }
    // A count with no case keeps entry 1 and adds no group.
    int32_t entry = 1;
    std::vector<const std::vector<Point>*> groups;
    switch (NBAR) {
    case 12: entry = 2; groups = {&j}; break;
    case 13: entry = 2; groups = {&m}; break;
    case 15: entry = 2; groups = {&m, &j}; break;
    case 16: entry = 3; groups = {&n}; break;
    case 19: entry = 4; groups = {&m, &n}; break;
    default: break;
    }
    if (KFIG == 2) putCounts(kTCounts, entry);
    for (const auto* g : groups) bars(*g);
}

// Parts 1 and 3 are centred on the middle part 2 through xs and xt. Set k adds bars where the
// parts meet and is drawn only for KFIG 2 or 5; set p adds mid-face bars; set q adds bars inset by
// e.
void crossKind(int32_t KFIG, int32_t NBAR, const Frame& f) {
    const REAL x0 = f.x0, y0 = f.y0, c = f.c, e = f.e;
    const REAL w1 = f.w1, d1 = f.d1, w2 = f.w2, d2 = f.d2, w3 = f.w3, d3 = f.d3;
    const REAL xs = x0 + (w2 - w1) / 2, xt = x0 + (w2 - w3) / 2, yt = y0 + d1 + d2 + d3;
    const REAL mid = y0 + d1, upper = y0 + d1 + d2;
    IGrRectangle(xs, y0, REAL(xs + w1), mid);
    IGrRectangle(x0, mid, REAL(x0 + w2), upper);
    IGrRectangle(xt, upper, REAL(xt + w3), yt);
    markings({{495, 150, "b1"}, {150, 295, "h1"}, {495, 495, "b2"}, {150, 495, "h2"},
              {495, 850, "b3"}, {150, 695, "h3"}});
    // Parts 1 and 3 carry their bars on the two lines of part 1's width.
    const REAL lx = xs + c, rx = xs + w1 - c;
    const std::vector<Point> base{{lx, REAL(y0 + c)},          {rx, REAL(y0 + c)},
                                  {REAL(x0 + c), REAL(mid + c)}, {REAL(x0 + c), REAL(upper - c)},
                                  {lx, REAL(yt - c)},          {rx, REAL(yt - c)},
                                  {REAL(x0 + w2 - c), REAL(mid + c)}, {REAL(x0 + w2 - c), REAL(upper - c)}};
    const std::vector<Point> k{{lx, REAL(mid + c)}, {rx, REAL(mid + c)}, {lx, REAL(upper - c)}, {rx, REAL(upper - c)}};
    const std::vector<Point> p{{REAL(x0 + w2 / 2), REAL(y0 + c)},
                               {REAL(x0 + c), REAL(mid + d2 / 2)},
                               {REAL(x0 + w2 / 2), REAL(yt - c)},
                               {REAL(x0 + w2 - c), REAL(mid + d2 / 2)}};
    const std::vector<Point> q{{lx, REAL(y0 + e + c)},
                               {rx, REAL(y0 + e + c)},
                               {REAL(x0 + e + c), REAL(mid + c)},
                               {REAL(x0 + w2 - e - c), REAL(mid + c)},
                               {lx, REAL(yt - e - c)},
                               {rx, REAL(yt - e - c)},
                               {REAL(x0 + e + c), REAL(upper - c)},
                               {REAL(x0 + w2 - e - c), REAL(upper - c)}};
    const bool junctions = KFIG == 2 || KFIG == 5;
    bars(base);
    if (junctions) bars(k);
    int32_t entry = 1;
    std::vector<const std::vector<Point>*> groups;
    switch (NBAR) {
    // Without the junction bars, 16 adds nothing and leaves the list at entry 1.
    case 16:
        if (junctions) { entry = 2; groups = {&p}; }
        break;
    case 20: entry = 3; groups = {&q}; break;
    case 24: entry = 4; groups = {&p, &q}; break;
    default: break;
    }
    if (KFIG == 2) putCounts(kCrossCounts, entry);
    for (const auto* g : groups) bars(*g);
}

// The outline and bars here are fixed user-unit positions: the sizes and the scale are not read.
void zKind(int32_t NBAR) {
    IGrRectangle(400, 200, 800, 400);
    IGrRectangle(400, 400, 600, 600);
    IGrRectangle(200, 600, 600, 800);
    markings({{595, 150, "b1"}, {150, 295, "h1"}, {495, 495, "b2"}, {150, 495, "h2"},
              {395, 850, "b3"}, {150, 695, "h3"}});
    bars({{750, 250}, {750, 350}, {450, 250}, {450, 350}, {550, 250}, {550, 350},
          {250, 650}, {250, 750}, {450, 650}, {450, 750}, {550, 650}, {550, 750}});
    const std::vector<Point> v{{750, 300}, {250, 700}};
    const std::vector<Point> w{{700, 250}, {700, 350}, {300, 650}, {300, 750}};
    switch (NBAR) {
    case 14: putCounts(kZCounts, 2); bars(v); break;
    case 16: putCounts(kZCounts, 3); bars(w); break;
    case 18: putCounts(kZCounts, 4); bars(v); bars(w); break;
    default: putCounts(kZCounts, 1); break;
    }
}

}  // namespace

void PUTFIG1(const int32_t& KFIG, const int32_t& KSEC, const int32_t& NBAR, const REAL& B1,
             const REAL& H1, const REAL& B2, const REAL& H2, const REAL& B3, const REAL& H3) {
    preview::KeptInField kept;
    // Kinds 13 and 12 share code with 3 and 2; only kind 0 is measured by its larger side alone.
    const bool rectangle = KSEC == 0, cross = KSEC == 3 || KSEC == 13;
    Frame f;
    // Scaling is chosen only when part 1's width or the summed height exceeds 800. For a rectangle
    // of B1 = 1000 and H1 = 600: m = 1000 and s = 1000 / 1200 ≈ 0.833, which gives origin ≈ 83.3,
    // c ≈ 33.3 and e = 50.
    if (B1 > 800.0f || double(H1) + H2 + H3 > 800.0f) {
        // The rectangle fits by its larger side. A composite figure is
        // measured by its widest part and its whole height, so that it
        // stays inside the area and is never enlarged.
        double m = B1 >= H1 ? double(B1) : double(H1);
        if (!rectangle) {
            m = std::max({double(B1), double(B2), double(H1) + H2 + H3});
            if (cross) m = std::max(m, double(B3));
        }
        f.s = 1000.0f / (m + 200.0f);
        f.x0 = f.y0 = 100.0f * f.s;
        f.c = 40.0f * f.s;
        f.e = 60.0f * f.s;
    }
    f.w1 = f.s * B1;
    f.d1 = f.s * H1;
    f.w2 = f.s * B2;
    f.d2 = f.s * H2;
    f.w3 = f.s * B3;
    f.d3 = f.s * H3;
    // The T centres its upper part on the lower one, the cross its outer
    // parts on the middle one: a part wider than the one it is centred on
    // reached left of the preview (a 1200 flange on a 400 web). The figure
    // moves right by as much as it would run past the left edge.
    REAL left = 0.0f;
    // Unscaled, w1 = 400 and w2 = 1200 give left = −400. Since 200 − 400 < 0, x0 becomes 400, and
    // the upper part then starts at xs = 0.
    if (KSEC == 2 || KSEC == 12) left = std::min(0.0f, float((f.w1 - f.w2) / 2));
    if (cross) left = std::min({0.0f, float((f.w2 - f.w1) / 2), float((f.w2 - f.w3) / 2)});
    if (f.x0 + left < 0.0f) f.x0 = REAL(-left);

    // This text size is smaller than the other previews use. Colour 48 then replaces the one
    // openCanvas sets, for the outlines.
    preview::openCanvas(0.03, 0.09);
    IGrLineThickness(2);
    IGrFillStyle(1, 2, 1);
    IGrColourN(48);

    switch (KSEC) {
    case 0: rectangleKind(KFIG, NBAR, f); break;
    case 1: lKind(NBAR, f); break;
    case 2:
    case 12: tKind(KFIG, NBAR, f); break;
    case 3:
    case 13: crossKind(KFIG, NBAR, f); break;
    case 4: zKind(NBAR); break;
    // An unknown kind draws a plain square with a fixed message and puts no list in the field.
    default:
        IGrRectangle(200, 200, 800, 800);
        IGrTextAt(500, 500, "缺省状态");
        break;
    }
}

}  // namespace woj

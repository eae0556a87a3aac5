// The schemes of the beams with a web opening: the rectangular opening on the
// sheet (TEXFIGBHOLE) and on the screen (FIGBHOLE), the circular one on the
// screen (FIGBHOLC). Neither scheme is to scale in its details: bar insets,
// hooks and stirrup spacings are fixed; one factor shrinks long, wide or deep
// members to fit.
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "members/opening.h"
#include "report/report.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

constexpr int kSheet = 9;

// A chord height in mm, (h - h_h) / 2 -/+ e_0 with the half truncated; sums
// of field values past the integer range print as asterisks.
int32_t chord(int32_t IH, int32_t IHH, int32_t IE, int sign) {
    const long long half = (static_cast<long long>(IH) - IHH) / 2;
    return INT(static_cast<double>(half + sign * static_cast<long long>(IE)));
}

// A size in mm at the picture's scale, truncated from the product with the
// stored single-precision factor (600 mm at 0.08 is 47 units, not 48).
int32_t scaled(int32_t mm, const REAL& s) { return INT(static_cast<double>(mm) * s); }

void put(std::string_view text) { writeRecord(kSheet, text); }

// "\put(x,y){\line(dir){len}}", coordinates I4, length I3.
void line(int32_t x, int32_t y, std::string_view dir, int32_t len) {
    WR(kSheet, R"(\put()", Iw(4, x), ",", Iw(4, y), R"(){\line()", dir, "){", Iw(3, len), "}}");
}

// The sheet's factor: 0.1, or 80/(l_h + 400) for a long opening, then
// reduced for a wide and for a deep beam.
REAL sheetFactor(int32_t IB, int32_t IH, int32_t ILH) {
    REAL s = 0.1f;
    if (ILH > 400) s = 80.0 / (ILH + 400.0);
    if (IB > 350) s = s * 350.0 / IB;
    if (IH > 500) s = s * 500.0 / IH;
    return s;
}

REAL screenFactor(int32_t IB, int32_t IH, int32_t ILH) {
    REAL s = 1.0f;
    if (ILH > 400) s = 800.0 / (ILH + 400.0);
    if (IB > 350) s = s * 350.0 / IB;
    if (IH > 500) s = s * 500.0 / IH;
    return s;
}

// Stirrups closer together than one user unit cannot be told apart, and a
// count from a field being typed can run to millions: the chord stirrups
// over the opening are never more than its length has units.
int32_t chordStirrupCount(const REAL& span, const REAL& step) {
    int32_t n = INT(span / step);
    const int32_t most = INT(span) + 1;
    if (n > most && most > 0) n = most;
    return n;
}

// The screen's break mark: a line broken by a zig-zag round y = 500.
void breakMark(REAL x, REAL H) {
    IGrDrawLine(x, 520.0f, x, REAL(500.0f + H / 2 + 50.0f));
    IGrDrawLine(x, 480.0f, x, REAL(500.0f - H / 2 - 50.0f));
    IGrDrawLine(x, 520.0f, REAL(x + 30.0f), 510.0f);
    IGrDrawLine(REAL(x + 30.0f), 510.0f, REAL(x - 30.0f), 490.0f);
    IGrDrawLine(REAL(x - 30.0f), 490.0f, x, 480.0f);
}

void openScreen() {
    IGrClearArea();
    WGrTextFont(101, 2, 0.005, 0.015);
    WGrTextFont(0.018, 0.05);
    IPgPlotPosition(0.05, 0.05, 0.95, 0.95);
    IGrUnits(0.0, 0.0, 2000.0, 1000.0);
    IGrLineThickness(2);
    IGrColourN(160);
}

}  // namespace

void TEXFIGBHOLE(const int32_t& IB, const int32_t& IH, const int32_t& IHH, const int32_t& ILH,
                 const int32_t& IE) {
    const int32_t hc = chord(IH, IHH, IE, 1), ht = chord(IH, IHH, IE, -1);
    const REAL s = sheetFactor(IB, IH, ILH);
    const int32_t B = scaled(IB, s), H = scaled(IH, s), Hh = scaled(IHH, s), Lh = scaled(ILH, s);
    const int32_t E = scaled(IE, s), HT = scaled(ht, s);
    // Half sizes truncated, as every coordinate is a whole unit.
    const int32_t b2 = B / 2, h2 = H / 2, hh2 = Hh / 2, lh2 = Lh / 2, e2 = E / 2;
    const int32_t top = h2 + 50, bottom = 50 - h2;
    const int32_t over = (hh2 - E) + 50, under = 50 - (hh2 + E);   // the opening's edges

    put(R"(\begin{picture}(220,120)(0,0))");
    put(R"(\thicklines)");
    put(R"(\color{blue})");
    TEXRECTANGLE(70 - lh2, under, lh2 + 70, over);
    TEXRECTANGLE(170 - b2, bottom, b2 + 170, top);
    TEXRECTANGLE(170 - b2, under, b2 + 170, over);
    line(10, top, "1,0", 120);
    line(10, bottom, "1,0", 120);
    WAVELINE(10, bottom, 10, top);
    WAVELINE(130, bottom, 130, top);

    put(R"(\color{black})");
    put(R"(\thinlines)");
    line(65 - lh2, 92, "1,0", Lh + 10);
    line(70 - lh2, 87, "0,1", 11);
    line(lh2 + 70, 87, "0,1", 11);
    WR(kSheet, R"(\put(63,99){\shortstack{)", Iw(4, ILH), "}}");
    line(165 - b2, 92, "1,0", B + 10);
    line(170 - b2, 87, "0,1", 11);
    line(b2 + 170, 87, "0,1", 11);
    WR(kSheet, R"(\put(163,99){\shortstack{)", Iw(4, IB), "}}");
    // The chords and the opening are dimensioned right of the section, the
    // depth left of the elevation, as for the circular opening: between the
    // elevation's break mark and the section there was no room for their
    // numbers, which the chords' line ran through.
    for (int32_t y : {bottom, under, over, top}) line(187, y, "1,0", 12);
    line(196, 45 - h2, "0,1", H + 10);
    pic::dimensionNumber(pic::Side::Right, 196, under, over, IHH);
    pic::dimensionNumber(pic::Side::Right, 196, over, top, hc);
    pic::dimensionNumber(pic::Side::Right, 196, bottom, under, ht);
    line(1, bottom, "1,0", 8);
    line(1, top, "1,0", 8);
    line(5, 45 - h2, "0,1", H + 10);
    pic::depthBesideBreakMark(5, bottom, top, IH);
    // the member's axis starts right of the depth's number
    WR(kSheet, R"(\multiput()", Iw(3, 6), ",", Iw(3, 50), ")(3,0){", Iw(3, 45), R"(}{\line(1,0){2}})");
    if (IE != 0) {
        WR(kSheet, R"(\multiput()", Iw(3, 40), ",", Iw(3, 50 - E), ")(3,0){", Iw(3, 24),
           R"(}{\line(1,0){2}})");
        if (IE > 0) line(lh2 + 80, 45 - E, "0,1", E + 10);
        else line(lh2 + 80, 45, "0,1", 10 - E);
        WR(kSheet, R"(\put()", Iw(4, lh2 + 85), ",", Iw(3, 47 - e2), R"(){\shortstack{)",
           Iw(4, IE == INT32_MIN ? IE : std::abs(IE)), "}}");
    }

    put(R"(\color{red})");
    put(R"(\thicklines)");
    TEXRECTANGLE(172 - b2, over + 2, b2 + 168, h2 + 48);
    TEXRECTANGLE(172 - b2, 52 - h2, b2 + 168, under - 2);
    const int32_t xl = 174 - b2, xr = b2 + 166;
    const int32_t barTop = h2 + 46, barOver = over + 4, barUnder = under - 4, barBottom = 54 - h2;
    const int32_t bars[8][2] = {{xl, barTop},   {xl, barOver},   {xr, barTop},   {xr, barOver},
                                {xl, barUnder}, {xl, barBottom}, {xr, barUnder}, {xr, barBottom}};
    for (const auto& p : bars) WR(kSheet, R"(\put()", Iw(5, p[0]), ",", Iw(5, p[1]), R"(){\circle*{3}})");
    line(10, h2 + 48, "1,0", 120);
    line(48 - lh2, under - 2, "1,0", Lh + 44);
    line(48 - lh2, over + 2, "1,0", Lh + 44);
    line(10, 52 - h2, "1,0", 120);

    // Inclined bars at 45 degrees beside the opening, the right pair first.
    const int32_t x0 = lh2 - h2 + INT((hh2 + 3) * REAL(0.7071f)) + e2 + 76;
    const int32_t y0 = 54 - h2;
    const int32_t x1 = HT - lh2 - e2 + 67;
    const int32_t L = H - 9;
    line(x0, y0, "1,1", L);
    line(x0 - E, y0 + L, "1,-1", L);
    line(x0 + H - E - 10, y0, "1,0", 8);
    line(x0 + H + E - 11, y0 + L, "1,0", 8);
    line(x1, y0, "-1,1", L);
    if (x0 > x1) line(x1, y0, "1,0", x0 - x1);
    line(x1 + E, y0 + L, "-1,-1", L);
    if (x0 - E > x1 + E) line(x1 + E, y0 + L, "1,0", x0 - x1 - 2 * E);
    line(x1 - H + E + 1, y0, "1,0", 8);
    line(x1 - H - E + 3, y0 + L, "1,0", 8);

    const int32_t step = INT(50.0 * s);
    for (int32_t k = 1; k <= 3; ++k) {
        line(lh2 + 72 + (k - 1) * step, 51 - h2, "0,1", H - 2);
        line(69 - lh2 - e2 - (k - 1) * step, 51 - h2, "0,1", H - 2);
    }
    const int32_t sl = 68 - lh2, sr = lh2 + 72;
    const int32_t n = (sr - sl) / 4;
    for (int32_t k = 1; k <= n - 2; ++k) {
        const int32_t x = ((sr - sl) * k) / (n - 1) + sl;
        line(x, 51 - h2, "0,1", (H - Hh) / 2 - E - 2);
        line(x, h2 + 49, "0,-1", (H - Hh) / 2 + E - 2);
    }
    put(R"(\end{picture})");
    put(R"(\ \\[9pt])");
}

void FIGBHOLE(const int32_t& IB, const int32_t& IH, const int32_t& IHH, const int32_t& ILH,
              const int32_t& IE) {
    const int32_t hc = chord(IH, IHH, IE, 1), ht = chord(IH, IHH, IE, -1);
    const REAL f = screenFactor(IB, IH, ILH);
    const REAL B = IB * f, H = IH * f, Hh = IHH * f, Lh = ILH * f, E = IE * f;
    const REAL HC = hc * f, HT = ht * f;
    const REAL c = 20.0 * f, d = 32.0 * f;   // stirrup and bar insets
    const REAL r = 9.0f;                      // bar dots keep their size at any scale
    const REAL top = 500.0 + H / 2, bottom = 500.0 - H / 2;
    const REAL over = 500.0 + Hh / 2 - E, under = 500.0 - Hh / 2 - E;

    openScreen();
    IGrRectangle(REAL(700.0 - Lh / 2), under, REAL(700.0 + Lh / 2), over);
    IGrRectangle(REAL(1700.0 - B / 2), bottom, REAL(1700.0 + B / 2), top);
    IGrRectangle(REAL(1700.0 - B / 2), under, REAL(1700.0 + B / 2), over);
    IGrDrawLine(100.0, top, 1300.0, top);
    IGrDrawLine(100.0, bottom, 1300.0, bottom);
    breakMark(100.0f, H);
    breakMark(1300.0f, H);

    IGrColourN(223);
    IGrDrawLine(REAL(700.0 - Lh / 2 - 50.0), 920.0, REAL(700.0 + Lh / 2 + 50.0), 920.0);
    for (REAL x : {REAL(700.0 - Lh / 2), REAL(700.0 + Lh / 2)}) IGrDrawLine(x, 870.0, x, 980.0);
    IGrTextInteger(700.0, 940.0, ILH, 5);
    IGrDrawLine(REAL(1700.0 - B / 2 - 50.0), 920.0, REAL(1700.0 + B / 2 + 50.0), 920.0);
    for (REAL x : {REAL(1700.0 - B / 2), REAL(1700.0 + B / 2)}) IGrDrawLine(x, 870.0, x, 980.0);
    IGrTextInteger(1700.0, 940.0, IB, 5);
    for (REAL y : {bottom, under, over, top}) IGrDrawLine(1350.0, y, 1500.0, y);
    IGrDrawLine(1450.0, REAL(bottom - 50.0), 1450.0, REAL(top + 50.0));
    IGrTextPlacement(1, 90.0, 0, 1);
    IGrTextInteger(1410.0, REAL(500.0 - E), IHH, 5);
    IGrTextInteger(1410.0, REAL(500.0 + (H - HC) / 2), hc, 5);
    IGrTextInteger(1410.0, REAL(500.0 - (H - HT) / 2), ht, 5);
    IGrDrawLine(1870.0, bottom, 1980.0, bottom);
    IGrDrawLine(1870.0, top, 1980.0, top);
    IGrDrawLine(1960.0, REAL(bottom - 50.0), 1960.0, REAL(top + 50.0));
    IGrTextInteger(1930.0, 500.0, IH, 5);

    IGrLineStyle(3);
    IGrDrawLine(50.0, 500.0, 1350.0, 500.0);
    if (IE != 0) {
        IGrDrawLine(400.0, REAL(500.0 - E), 1050.0, REAL(500.0 - E));
        IGrLineStyle(0);
        const REAL x = 700.0 + Lh / 2 + 100.0;
        if (IE > 0) IGrDrawLine(x, 550.0, x, REAL(450.0 - E));
        else IGrDrawLine(x, 450.0, x, REAL(550.0 - E));
        IGrTextInteger(REAL(700.0 + Lh / 2 + 150.0), REAL(500.0 - E / 2 + 10.0),
                       IE == INT32_MIN ? IE : std::abs(IE), 5);
    } else {
        IGrLineStyle(0);
    }

    IGrColourN(32);
    IGrLineThickness(3);
    const REAL sl = 1700.0 - B / 2 + c, sr = 1700.0 + B / 2 - c;
    IGrRectangle(sl, REAL(top - c), sr, REAL(over + c));
    IGrRectangle(sl, REAL(bottom + c), sr, REAL(under - c));
    IGrFillStyle(3, 2, 2);
    const REAL bl = 1700.0 - B / 2 + d, br = 1700.0 + B / 2 - d;
    const REAL barTop = top - d, barOver = over + d, barUnder = under - d, barBottom = bottom + d;
    const REAL bars[8][2] = {{bl, barTop},   {bl, barOver},   {br, barTop},   {br, barOver},
                             {bl, barUnder}, {bl, barBottom}, {br, barUnder}, {br, barBottom}};
    for (const auto& p : bars) IGrDrawCircle(p[0], p[1], r);
    IGrDrawLine(100.0, REAL(top - c), 1300.0, REAL(top - c));
    IGrDrawLine(100.0, REAL(bottom + c), 1300.0, REAL(bottom + c));
    const REAL ll = 700.0 - Lh / 2 - 220.0, lr = 700.0 + Lh / 2 + 220.0;
    IGrDrawLine(ll, REAL(500.0 - Hh / 2 - c - E), lr, REAL(500.0 - Hh / 2 - c - E));
    IGrDrawLine(ll, REAL(500.0 + Hh / 2 + c - E), lr, REAL(500.0 + Hh / 2 + c - E));

    // Inclined bars at 45 degrees on both sides of the opening.
    const REAL L = H - 2 * d, y0 = bottom + d;
    const REAL x0 = 700.0 + Lh / 2 - (H / 2 - d) + 0.7071f * (Hh / 2 + d) + d + E / 2;
    const REAL x1 = 700.0 - Lh / 2 + (H / 2 - d) - 0.7071f * (Hh / 2 + d) - d;
    const REAL yL = y0 + L;
    IGrDrawLine(x0, y0, REAL(x0 + L), yL);
    IGrDrawLine(REAL(x0 - E / 2), yL, REAL(x0 + L), y0);
    IGrDrawLine(REAL(x0 + L), y0, REAL(x0 + L + 90.0), y0);
    IGrDrawLine(REAL(x0 + L), yL, REAL(x0 + L + 50.0), yL);
    IGrDrawLine(x1, y0, x0, y0);
    IGrDrawLine(x0, yL, x1, yL);
    IGrDrawLine(x1, y0, REAL(x1 - L), yL);
    IGrDrawLine(x1, yL, REAL(x1 - L), y0);
    IGrDrawLine(REAL(x1 - L), y0, REAL(x1 - L - 90.0), y0);
    IGrDrawLine(REAL(x1 - L), yL, REAL(x1 - L - 50.0), yL);

    const REAL xr = 700.0 + Lh / 2 + c, xl = 700.0 - Lh / 2 - c;
    const REAL step = 50.0 * f;
    for (int32_t k = 1; k <= 3; ++k) {
        const REAL a = xr + (k - 1) * step, b = xl - (k - 1) * step;
        IGrDrawLine(a, REAL(bottom + c), a, REAL(top - c));
        IGrDrawLine(b, REAL(bottom + c), b, REAL(top - c));
    }
    const int32_t n = chordStirrupCount(REAL(xr - xl), step);
    for (int32_t k = 1; k <= n - 2; ++k) {
        const REAL x = xl + k * (xr - xl) / (n - 1);
        IGrDrawLine(x, REAL(bottom + c), x, REAL(500.0 - Hh / 2 - c - E));
        IGrDrawLine(x, REAL(500.0 + Hh / 2 + c - E), x, REAL(top - c));
    }

    IGrFillStyle(0, 2, 2);
    IGrTextPlacement(1, 0.0, 0, 1);
    IGrColourN(48);
    IGrLineThickness(2);
}

void FIGBHOLC(const int32_t& IB, const int32_t& IH, const int32_t& IDH, const int32_t& LHF,
              const int32_t& IBF, const int32_t& IE) {
    REAL s = 1.0f;
    if (IB > 350) s = s * 350.0 / IB;
    if (IH > 500) s = s * 500.0 / IH;
    const REAL B = IB * s, H = IH * s, D = IDH * s, T = LHF * s, E = IE * s;
    REAL F = IBF * s;
    if (F < B) F = B;
    const REAL c = 16.5 * s, r = 31.0 * s;
    const long long halfChords = (static_cast<long long>(IH) - IDH) / 2;   // (h - d) / 2, mm
    const REAL q = static_cast<double>(halfChords) * s;
    const REAL rho = 9.0f;
    const bool flanged = IBF > 10 && LHF > 10;
    const REAL top = 500.0 + H / 2, bottom = 500.0 - H / 2;
    const REAL over = 500.0 + D / 2 - E, under = 500.0 - D / 2 - E;
    const REAL flangeUnder = top - T;

    openScreen();
    IGrDrawCircle(550.0, REAL(500.0 - E), REAL(D / 2));
    IGrLineStyle(3);
    IGrDrawLine(60.0, 500.0, 1850.0, 500.0);
    if (IE != 0) IGrDrawLine(100.0, REAL(500.0 - E), 1810.0, REAL(500.0 - E));
    IGrLineStyle(0);
    WR(88, " IBF=", Iw(10, IBF), "; LHF=", Iw(10, LHF));
    const REAL wl = 1500.0 - B / 2, wr = 1500.0 + B / 2;
    if (flanged) {
        const REAL fl = 1500.0 - F / 2, fr = 1500.0 + F / 2;
        const REAL px[8] = {fl, fl, fr, fr, wr, wr, wl, wl};
        const REAL py[8] = {flangeUnder, top, top, flangeUnder, flangeUnder, bottom, bottom, flangeUnder};
        IGrFillPolygon(px, py, 8);
        IGrDrawLine(wl, under, wr, under);
        IGrDrawLine(wl, over, wr, over);
    } else {
        IGrRectangle(wl, bottom, wr, top);
        IGrRectangle(wl, under, wr, over);
    }
    IGrDrawLine(100.0, top, 1000.0, top);
    IGrDrawLine(100.0, bottom, 1000.0, bottom);
    breakMark(100.0f, H);
    breakMark(1000.0f, H);

    IGrColourN(223);
    if (IBF > IB) {
        IGrDrawLine(REAL(1500.0 - F / 2 - 50.0), 920.0, REAL(1500.0 + F / 2 + 50.0), 920.0);
        for (REAL x : {REAL(1500.0 - F / 2), REAL(1500.0 + F / 2)}) IGrDrawLine(x, 870.0, x, 980.0);
        IGrTextInteger(1455.0, 940.0, IBF, 5);
        IGrDrawLine(1155.0, top, 1230.0, top);
        IGrDrawLine(1155.0, flangeUnder, 1230.0, flangeUnder);
        IGrDrawLine(1170.0, REAL(flangeUnder - 30.0), 1170.0, REAL(top + 30.0));
        IGrTextPlacement(1, 90.0, 0, 1);
        IGrTextInteger(1140.0, REAL(top - T / 2), LHF, 5);
        IGrTextPlacement(1, 0.0, 0, 1);
    }
    if (IE != 0) {
        if (IE > 0) IGrDrawLine(1170.0, 530.0, 1170.0, REAL(500.0 - E - 30.0));
        else IGrDrawLine(1170.0, 470.0, 1170.0, REAL(500.0 - E + 30.0));
        IGrTextPlacement(1, 90.0, 0, 1);
        IGrTextInteger(1140.0, REAL(500.0 + 1.5 * E), IE == INT32_MIN ? IE : std::abs(IE), 5);
        IGrTextPlacement(1, 0.0, 0, 1);
    }
    IGrDrawLine(REAL(wl - 50.0), 80.0, REAL(wr + 50.0), 80.0);
    IGrDrawLine(wl, 130.0, wl, 20.0);
    IGrDrawLine(wr, 130.0, wr, 20.0);
    IGrTextInteger(1500.0, 50.0, IB, 5);
    IGrTextPlacement(1, 90.0, 0, 1);
    for (REAL y : {bottom, top, under, over}) IGrDrawLine(1870.0, y, 1980.0, y);
    IGrDrawLine(1960.0, REAL(bottom - 30.0), 1960.0, REAL(top + 30.0));
    IGrTextInteger(1930.0, REAL(500.0 - E), IDH, 5);
    IGrTextInteger(1930.0, REAL(500.0 - E + (H - q) / 2),
                   INT(static_cast<double>(IE + halfChords)), 5);
    IGrTextInteger(1930.0, REAL(500.0 - E - (H - q) / 2),
                   INT(static_cast<double>(halfChords - IE)), 5);
    IGrDrawLine(30.0, bottom, 80.0, bottom);
    IGrDrawLine(30.0, top, 80.0, top);
    IGrDrawLine(58.0, REAL(top + 30.0), 58.0, REAL(bottom - 30.0));
    IGrTextInteger(30.0, 500.0, IH, 5);

    IGrColourN(32);
    IGrLineThickness(3);
    const REAL sl = wl + c, sr = wr - c;
    IGrRectangle(sl, REAL(top - c), sr, REAL(over + c));
    IGrRectangle(sl, REAL(bottom + c), sr, REAL(under - c));
    if (flanged) IGrRectangle(REAL(1500.0 - F / 2 + c), REAL(top - c), REAL(1500.0 + F / 2 - c),
                              REAL(flangeUnder + c));
    IGrFillStyle(3, 2, 2);
    const REAL bl = 1500.0 - (B / 2 - r), br = 1500.0 + (B / 2 - r);
    for (REAL y : {REAL(top - r), REAL(over + r), REAL(bottom + r), REAL(under - r)}) {
        IGrDrawCircle(bl, y, rho);
        IGrDrawCircle(br, y, rho);
    }
    if (flanged) {
        const REAL fl = 1500.0 - (F / 2 - r), fr = 1500.0 + (F / 2 - r);
        for (REAL y : {REAL(top - r), REAL(flangeUnder + r)}) {
            IGrDrawCircle(fl, y, rho);
            IGrDrawCircle(fr, y, rho);
        }
    }
    IGrDrawLine(100.0, REAL(top - c), 1000.0, REAL(top - c));
    if (flanged) IGrDrawLine(100.0, REAL(flangeUnder + c), 1000.0, REAL(flangeUnder + c));
    IGrDrawLine(270.0, REAL(under - c), 830.0, REAL(under - c));
    IGrDrawLine(270.0, REAL(over + c), 830.0, REAL(over + c));
    IGrDrawLine(100.0, REAL(bottom + c), 1000.0, REAL(bottom + c));

    // Two crossing pairs of inclined bars; each pair crosses at the
    // opening's centre height.
    const REAL Y = bottom + r, L = H - 2 * r;
    const REAL firstX = 1.5 * r + 500.0 - (H / 2 - r) + 1.414f * (D / 2 + r) + E;
    const REAL secondX = 2.2f * r + 500.0 - (H / 2 - r) - 1.414f * (D / 2 + r) + E;
    for (REAL X : {firstX, secondX}) {
        const REAL Xb = X - 2 * E;
        IGrDrawLine(X, Y, REAL(X + L), REAL(Y + L));
        IGrDrawLine(Xb, REAL(Y + L), REAL(Xb + L), Y);
        IGrDrawLine(X, Y, REAL(X - 90.0), Y);
        IGrDrawLine(Xb, REAL(Y + L), REAL(Xb - 50.0), REAL(Y + L));
        IGrDrawLine(REAL(Xb + L), Y, REAL(Xb + L + 90.0), Y);
        IGrDrawLine(REAL(X + L), REAL(Y + L), REAL(X + L + 50.0), REAL(Y + L));
    }

    const REAL xR = 550.0 + D / 2 + c, xL = 550.0 - D / 2 - c;
    for (int32_t k = 1; k <= 4; ++k) {
        const REAL x = xR + (k - 1) * 60.0 * s;
        IGrDrawLine(x, REAL(bottom + c), x, REAL(top - c));
    }
    for (int32_t k = 1; k <= 4; ++k) {
        const REAL x = xL - (k - 1) * 60.0 * s;
        IGrDrawLine(x, REAL(bottom + c), x, REAL(top - c));
    }
    for (int32_t k = 1; k <= 4; ++k) {
        const REAL x = xL + (xR - xL) * 0.2f * k;
        IGrDrawLine(x, REAL(bottom + c), x, REAL(under - c));
        IGrDrawLine(x, REAL(over + c), x, REAL(top - c));
    }

    IGrFillStyle(0, 2, 2);
    IGrTextPlacement(1, 0.0, 0, 1);
    IGrColourN(223);
    IGrLineThickness(2);
}

}  // namespace woj

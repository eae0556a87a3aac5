// The schemes of the beams with a web opening: the rectangular opening on the
// sheet (TEXFIGBHOLE) and on the screen (FIGBHOLE), the circular one on the
// screen (FIGBHOLC). Neither scheme is to scale in its details: bar insets,
// hooks and stirrup spacings are fixed; one factor shrinks long, wide or deep
// members to fit.
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "members/opening.h"
#include "report/pic.h"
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
void line(int32_t x, int32_t y, std::string_view dir, int32_t len) { pic::line4(dir, x, y, len); }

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

// The sheet's scheme of the rectangular opening: the sizes at the sheet's
// factor, truncated to whole units, and the halves truncated again, as every
// coordinate is a whole unit.
struct SheetScheme {
    int32_t IB, IH, IHH, ILH, IE, hc, ht;
    REAL s;
    int32_t B, H, Hh, Lh, E, HT, b2, h2, hh2, lh2, e2, top, bottom, over, under;
};

SheetScheme sheetScheme(int32_t IB, int32_t IH, int32_t IHH, int32_t ILH, int32_t IE) {
    SheetScheme p{};
    p.IB = IB, p.IH = IH, p.IHH = IHH, p.ILH = ILH, p.IE = IE;
    p.hc = chord(IH, IHH, IE, 1);
    p.ht = chord(IH, IHH, IE, -1);
    p.s = sheetFactor(IB, IH, ILH);
    p.B = scaled(IB, p.s), p.H = scaled(IH, p.s), p.Hh = scaled(IHH, p.s), p.Lh = scaled(ILH, p.s);
    p.E = scaled(IE, p.s), p.HT = scaled(p.ht, p.s);
    p.b2 = p.B / 2, p.h2 = p.H / 2, p.hh2 = p.Hh / 2, p.lh2 = p.Lh / 2, p.e2 = p.E / 2;
    p.top = p.h2 + 50, p.bottom = 50 - p.h2;
    p.over = (p.hh2 - p.E) + 50, p.under = 50 - (p.hh2 + p.E);   // the opening's edges
    return p;
}

// The outline in blue: the opening in the elevation, the section with its
// opening, the elevation's faces and break marks.
void sheetOutline(const SheetScheme& p) {
    put(R"(\begin{picture}(220,120)(0,0))");
    put(R"(\thicklines)");
    put(R"(\color{blue})");
    TEXRECTANGLE(70 - p.lh2, p.under, p.lh2 + 70, p.over);
    TEXRECTANGLE(170 - p.b2, p.bottom, p.b2 + 170, p.top);
    TEXRECTANGLE(170 - p.b2, p.under, p.b2 + 170, p.over);
    line(10, p.top, "1,0", 120);
    line(10, p.bottom, "1,0", 120);
    WAVELINE(10, p.bottom, 10, p.top);
    WAVELINE(130, p.bottom, 130, p.top);
}

// The dimensions in black. The chords and the opening are dimensioned right
// of the section, the depth left of the elevation, as for the circular
// opening: between the elevation's break mark and the section there was no
// room for their numbers, which the chords' line ran through.
void sheetDimensions(const SheetScheme& p) {
    put(R"(\color{black})");
    put(R"(\thinlines)");
    line(65 - p.lh2, 92, "1,0", p.Lh + 10);
    line(70 - p.lh2, 87, "0,1", 11);
    line(p.lh2 + 70, 87, "0,1", 11);
    WR(kSheet, R"(\put(63,99){\shortstack{)", Iw(4, p.ILH), "}}");
    line(165 - p.b2, 92, "1,0", p.B + 10);
    line(170 - p.b2, 87, "0,1", 11);
    line(p.b2 + 170, 87, "0,1", 11);
    WR(kSheet, R"(\put(163,99){\shortstack{)", Iw(4, p.IB), "}}");
    for (int32_t y : {p.bottom, p.under, p.over, p.top}) line(187, y, "1,0", 12);
    line(196, 45 - p.h2, "0,1", p.H + 10);
    pic::dimensionNumber(pic::Side::Right, 196, p.under, p.over, p.IHH);
    pic::dimensionNumber(pic::Side::Right, 196, p.over, p.top, p.hc);
    pic::dimensionNumber(pic::Side::Right, 196, p.bottom, p.under, p.ht);
    line(1, p.bottom, "1,0", 8);
    line(1, p.top, "1,0", 8);
    line(5, 45 - p.h2, "0,1", p.H + 10);
    pic::depthBesideBreakMark(5, p.bottom, p.top, p.IH);
    // the member's axis starts right of the depth's number
    WR(kSheet, R"(\multiput()", Iw(3, 6), ",", Iw(3, 50), ")(3,0){", Iw(3, 45), R"(}{\line(1,0){2}})");
    if (p.IE != 0) {
        WR(kSheet, R"(\multiput()", Iw(3, 40), ",", Iw(3, 50 - p.E), ")(3,0){", Iw(3, 24),
           R"(}{\line(1,0){2}})");
        if (p.IE > 0) line(p.lh2 + 80, 45 - p.E, "0,1", p.E + 10);
        else line(p.lh2 + 80, 45, "0,1", 10 - p.E);
        WR(kSheet, R"(\put()", Iw(4, p.lh2 + 85), ",", Iw(3, 47 - p.e2), R"(){\shortstack{)",
           Iw(4, p.IE == INT32_MIN ? p.IE : std::abs(p.IE)), "}}");
    }
}

// The bars in red: the section's stirrups and bars, the chords' bars in
// the elevation.
void sheetBars(const SheetScheme& p) {
    put(R"(\color{red})");
    put(R"(\thicklines)");
    TEXRECTANGLE(172 - p.b2, p.over + 2, p.b2 + 168, p.h2 + 48);
    TEXRECTANGLE(172 - p.b2, 52 - p.h2, p.b2 + 168, p.under - 2);
    const int32_t xl = 174 - p.b2, xr = p.b2 + 166;
    const int32_t barTop = p.h2 + 46, barOver = p.over + 4, barUnder = p.under - 4, barBottom = 54 - p.h2;
    const int32_t bars[8][2] = {{xl, barTop},   {xl, barOver},   {xr, barTop},   {xr, barOver},
                                {xl, barUnder}, {xl, barBottom}, {xr, barUnder}, {xr, barBottom}};
    for (const auto& b : bars) WR(kSheet, R"(\put()", Iw(5, b[0]), ",", Iw(5, b[1]), R"(){\circle*{3}})");
    line(10, p.h2 + 48, "1,0", 120);
    line(48 - p.lh2, p.under - 2, "1,0", p.Lh + 44);
    line(48 - p.lh2, p.over + 2, "1,0", p.Lh + 44);
    line(10, 52 - p.h2, "1,0", 120);
}

// Inclined bars at 45 degrees beside the opening, the right pair first.
void sheetInclinedBars(const SheetScheme& p) {
    const int32_t x0 = p.lh2 - p.h2 + INT((p.hh2 + 3) * REAL(0.7071f)) + p.e2 + 76;
    const int32_t y0 = 54 - p.h2;
    const int32_t x1 = p.HT - p.lh2 - p.e2 + 67;
    const int32_t L = p.H - 9, H = p.H, E = p.E;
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
}

// Three stirrups each side of the opening, and the chords' stirrups over it.
void sheetStirrups(const SheetScheme& p) {
    const int32_t step = INT(50.0 * p.s);
    for (int32_t k = 1; k <= 3; ++k) {
        line(p.lh2 + 72 + (k - 1) * step, 51 - p.h2, "0,1", p.H - 2);
        line(69 - p.lh2 - p.e2 - (k - 1) * step, 51 - p.h2, "0,1", p.H - 2);
    }
    const int32_t sl = 68 - p.lh2, sr = p.lh2 + 72;
    const int32_t n = (sr - sl) / 4;
    for (int32_t k = 1; k <= n - 2; ++k) {
        const int32_t x = ((sr - sl) * k) / (n - 1) + sl;
        line(x, 51 - p.h2, "0,1", (p.H - p.Hh) / 2 - p.E - 2);
        line(x, p.h2 + 49, "0,-1", (p.H - p.Hh) / 2 + p.E - 2);
    }
}

// The screen's scheme of the rectangular opening: the sizes at the screen's
// factor, kept REAL, and the insets of the stirrups (c) and bars (d). Bar
// dots keep their size at any scale.
struct ScreenScheme {
    int32_t IB, IH, IHH, ILH, IE, hc, ht;
    REAL f, B, H, Hh, Lh, E, HC, HT, c, d, top, bottom, over, under;
};

ScreenScheme screenScheme(int32_t IB, int32_t IH, int32_t IHH, int32_t ILH, int32_t IE) {
    ScreenScheme p{};
    p.IB = IB, p.IH = IH, p.IHH = IHH, p.ILH = ILH, p.IE = IE;
    p.hc = chord(IH, IHH, IE, 1);
    p.ht = chord(IH, IHH, IE, -1);
    p.f = screenFactor(IB, IH, ILH);
    p.B = IB * p.f, p.H = IH * p.f, p.Hh = IHH * p.f, p.Lh = ILH * p.f, p.E = IE * p.f;
    p.HC = p.hc * p.f, p.HT = p.ht * p.f;
    p.c = 20.0 * p.f, p.d = 32.0 * p.f;
    p.top = 500.0 + p.H / 2, p.bottom = 500.0 - p.H / 2;
    p.over = 500.0 + p.Hh / 2 - p.E, p.under = 500.0 - p.Hh / 2 - p.E;
    return p;
}

// The outline: the opening in the elevation, the section with its opening,
// the elevation's faces and break marks.
void screenOutline(const ScreenScheme& p) {
    openScreen();
    IGrRectangle(REAL(700.0 - p.Lh / 2), p.under, REAL(700.0 + p.Lh / 2), p.over);
    IGrRectangle(REAL(1700.0 - p.B / 2), p.bottom, REAL(1700.0 + p.B / 2), p.top);
    IGrRectangle(REAL(1700.0 - p.B / 2), p.under, REAL(1700.0 + p.B / 2), p.over);
    IGrDrawLine(100.0, p.top, 1300.0, p.top);
    IGrDrawLine(100.0, p.bottom, 1300.0, p.bottom);
    breakMark(100.0f, p.H);
    breakMark(1300.0f, p.H);
}

// The dimensions, the member's axis and the opening's.
void screenDimensions(const ScreenScheme& p) {
    const REAL Lh = p.Lh, B = p.B, E = p.E, top = p.top, bottom = p.bottom;
    IGrColourN(223);
    IGrDrawLine(REAL(700.0 - Lh / 2 - 50.0), 920.0, REAL(700.0 + Lh / 2 + 50.0), 920.0);
    for (REAL x : {REAL(700.0 - Lh / 2), REAL(700.0 + Lh / 2)}) IGrDrawLine(x, 870.0, x, 980.0);
    IGrTextInteger(700.0, 940.0, p.ILH, 5);
    IGrDrawLine(REAL(1700.0 - B / 2 - 50.0), 920.0, REAL(1700.0 + B / 2 + 50.0), 920.0);
    for (REAL x : {REAL(1700.0 - B / 2), REAL(1700.0 + B / 2)}) IGrDrawLine(x, 870.0, x, 980.0);
    IGrTextInteger(1700.0, 940.0, p.IB, 5);
    for (REAL y : {bottom, p.under, p.over, top}) IGrDrawLine(1350.0, y, 1500.0, y);
    IGrDrawLine(1450.0, REAL(bottom - 50.0), 1450.0, REAL(top + 50.0));
    IGrTextPlacement(1, 90.0, 0, 1);
    IGrTextInteger(1410.0, REAL(500.0 - E), p.IHH, 5);
    IGrTextInteger(1410.0, REAL(500.0 + (p.H - p.HC) / 2), p.hc, 5);
    IGrTextInteger(1410.0, REAL(500.0 - (p.H - p.HT) / 2), p.ht, 5);
    IGrDrawLine(1870.0, bottom, 1980.0, bottom);
    IGrDrawLine(1870.0, top, 1980.0, top);
    IGrDrawLine(1960.0, REAL(bottom - 50.0), 1960.0, REAL(top + 50.0));
    IGrTextInteger(1930.0, 500.0, p.IH, 5);

    IGrLineStyle(3);
    IGrDrawLine(50.0, 500.0, 1350.0, 500.0);
    if (p.IE != 0) {
        IGrDrawLine(400.0, REAL(500.0 - E), 1050.0, REAL(500.0 - E));
        IGrLineStyle(0);
        const REAL x = 700.0 + Lh / 2 + 100.0;
        if (p.IE > 0) IGrDrawLine(x, 550.0, x, REAL(450.0 - E));
        else IGrDrawLine(x, 450.0, x, REAL(550.0 - E));
        IGrTextInteger(REAL(700.0 + Lh / 2 + 150.0), REAL(500.0 - E / 2 + 10.0),
                       p.IE == INT32_MIN ? p.IE : std::abs(p.IE), 5);
    } else {
        IGrLineStyle(0);
    }
}

// The section's stirrups and bars, the chords' bars in the elevation.
void screenBars(const ScreenScheme& p) {
    const REAL B = p.B, c = p.c, d = p.d, top = p.top, bottom = p.bottom, over = p.over, under = p.under;
    const REAL r = 9.0f;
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
    for (const auto& b : bars) IGrDrawCircle(b[0], b[1], r);
    IGrDrawLine(100.0, REAL(top - c), 1300.0, REAL(top - c));
    IGrDrawLine(100.0, REAL(bottom + c), 1300.0, REAL(bottom + c));
    const REAL ll = 700.0 - p.Lh / 2 - 220.0, lr = 700.0 + p.Lh / 2 + 220.0;
    IGrDrawLine(ll, REAL(500.0 - p.Hh / 2 - c - p.E), lr, REAL(500.0 - p.Hh / 2 - c - p.E));
    IGrDrawLine(ll, REAL(500.0 + p.Hh / 2 + c - p.E), lr, REAL(500.0 + p.Hh / 2 + c - p.E));
}

// Inclined bars at 45 degrees on both sides of the opening.
void screenInclinedBars(const ScreenScheme& p) {
    const REAL d = p.d, E = p.E;
    const REAL L = p.H - 2 * d, y0 = p.bottom + d;
    const REAL x0 = 700.0 + p.Lh / 2 - (p.H / 2 - d) + 0.7071f * (p.Hh / 2 + d) + d + E / 2;
    const REAL x1 = 700.0 - p.Lh / 2 + (p.H / 2 - d) - 0.7071f * (p.Hh / 2 + d) - d;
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
}

// Three stirrups each side of the opening, and the chords' stirrups over it.
void screenStirrups(const ScreenScheme& p) {
    const REAL c = p.c, top = p.top, bottom = p.bottom;
    const REAL xr = 700.0 + p.Lh / 2 + c, xl = 700.0 - p.Lh / 2 - c;
    const REAL step = 50.0 * p.f;
    for (int32_t k = 1; k <= 3; ++k) {
        const REAL a = xr + (k - 1) * step, b = xl - (k - 1) * step;
        IGrDrawLine(a, REAL(bottom + c), a, REAL(top - c));
        IGrDrawLine(b, REAL(bottom + c), b, REAL(top - c));
    }
    const int32_t n = chordStirrupCount(REAL(xr - xl), step);
    for (int32_t k = 1; k <= n - 2; ++k) {
        const REAL x = xl + k * (xr - xl) / (n - 1);
        IGrDrawLine(x, REAL(bottom + c), x, REAL(500.0 - p.Hh / 2 - c - p.E));
        IGrDrawLine(x, REAL(500.0 + p.Hh / 2 + c - p.E), x, REAL(top - c));
    }
}

// The screen's scheme of the circular opening: the sizes at its factor,
// kept REAL (a flange narrower than the web drawn as the web), the insets
// of the stirrups (c) and bars (r), and the two chords' half, (h - d) / 2
// in mm.
struct CircleScheme {
    int32_t IB, IH, IDH, LHF, IBF, IE;
    REAL s, B, H, D, T, E, F, c, r, q;
    long long halfChords;
    bool flanged;
    REAL top, bottom, over, under, flangeUnder, wl, wr;
};

CircleScheme circleScheme(int32_t IB, int32_t IH, int32_t IDH, int32_t LHF, int32_t IBF, int32_t IE) {
    CircleScheme p{};
    p.IB = IB, p.IH = IH, p.IDH = IDH, p.LHF = LHF, p.IBF = IBF, p.IE = IE;
    REAL s = 1.0f;
    if (IB > 350) s = s * 350.0 / IB;
    if (IH > 500) s = s * 500.0 / IH;
    p.s = s;
    p.B = IB * s, p.H = IH * s, p.D = IDH * s, p.T = LHF * s, p.E = IE * s;
    p.F = IBF * s;
    if (p.F < p.B) p.F = p.B;
    p.c = 16.5 * s, p.r = 31.0 * s;
    p.halfChords = (static_cast<long long>(IH) - IDH) / 2;
    p.q = static_cast<double>(p.halfChords) * s;
    p.flanged = IBF > 10 && LHF > 10;
    p.top = 500.0 + p.H / 2, p.bottom = 500.0 - p.H / 2;
    p.over = 500.0 + p.D / 2 - p.E, p.under = 500.0 - p.D / 2 - p.E;
    p.flangeUnder = p.top - p.T;
    p.wl = 1500.0 - p.B / 2, p.wr = 1500.0 + p.B / 2;
    return p;
}

// The outline: the opening and the axes in the elevation, the section (a
// T where it has a flange) with its opening, the elevation's faces and
// break marks.
void circleOutline(const CircleScheme& p) {
    openScreen();
    IGrDrawCircle(550.0, REAL(500.0 - p.E), REAL(p.D / 2));
    IGrLineStyle(3);
    IGrDrawLine(60.0, 500.0, 1850.0, 500.0);
    if (p.IE != 0) IGrDrawLine(100.0, REAL(500.0 - p.E), 1810.0, REAL(500.0 - p.E));
    IGrLineStyle(0);
    WR(88, " IBF=", Iw(10, p.IBF), "; LHF=", Iw(10, p.LHF));
    if (p.flanged) {
        const REAL fl = 1500.0 - p.F / 2, fr = 1500.0 + p.F / 2;
        const REAL px[8] = {fl, fl, fr, fr, p.wr, p.wr, p.wl, p.wl};
        const REAL py[8] = {p.flangeUnder, p.top, p.top, p.flangeUnder, p.flangeUnder, p.bottom, p.bottom,
                            p.flangeUnder};
        IGrFillPolygon(px, py, 8);
        IGrDrawLine(p.wl, p.under, p.wr, p.under);
        IGrDrawLine(p.wl, p.over, p.wr, p.over);
    } else {
        IGrRectangle(p.wl, p.bottom, p.wr, p.top);
        IGrRectangle(p.wl, p.under, p.wr, p.over);
    }
    IGrDrawLine(100.0, p.top, 1000.0, p.top);
    IGrDrawLine(100.0, p.bottom, 1000.0, p.bottom);
    breakMark(100.0f, p.H);
    breakMark(1000.0f, p.H);
}

// The dimensions: the flange where it is wider than the web, the
// eccentricity, the web, the opening and the chords, the depth.
void circleDimensions(const CircleScheme& p) {
    const REAL F = p.F, E = p.E, top = p.top, bottom = p.bottom;
    IGrColourN(223);
    if (p.IBF > p.IB) {
        IGrDrawLine(REAL(1500.0 - F / 2 - 50.0), 920.0, REAL(1500.0 + F / 2 + 50.0), 920.0);
        for (REAL x : {REAL(1500.0 - F / 2), REAL(1500.0 + F / 2)}) IGrDrawLine(x, 870.0, x, 980.0);
        IGrTextInteger(1455.0, 940.0, p.IBF, 5);
        IGrDrawLine(1155.0, top, 1230.0, top);
        IGrDrawLine(1155.0, p.flangeUnder, 1230.0, p.flangeUnder);
        IGrDrawLine(1170.0, REAL(p.flangeUnder - 30.0), 1170.0, REAL(top + 30.0));
        IGrTextPlacement(1, 90.0, 0, 1);
        IGrTextInteger(1140.0, REAL(top - p.T / 2), p.LHF, 5);
        IGrTextPlacement(1, 0.0, 0, 1);
    }
    if (p.IE != 0) {
        if (p.IE > 0) IGrDrawLine(1170.0, 530.0, 1170.0, REAL(500.0 - E - 30.0));
        else IGrDrawLine(1170.0, 470.0, 1170.0, REAL(500.0 - E + 30.0));
        IGrTextPlacement(1, 90.0, 0, 1);
        IGrTextInteger(1140.0, REAL(500.0 + 1.5 * E), p.IE == INT32_MIN ? p.IE : std::abs(p.IE), 5);
        IGrTextPlacement(1, 0.0, 0, 1);
    }
    IGrDrawLine(REAL(p.wl - 50.0), 80.0, REAL(p.wr + 50.0), 80.0);
    IGrDrawLine(p.wl, 130.0, p.wl, 20.0);
    IGrDrawLine(p.wr, 130.0, p.wr, 20.0);
    IGrTextInteger(1500.0, 50.0, p.IB, 5);
    IGrTextPlacement(1, 90.0, 0, 1);
    for (REAL y : {bottom, top, p.under, p.over}) IGrDrawLine(1870.0, y, 1980.0, y);
    IGrDrawLine(1960.0, REAL(bottom - 30.0), 1960.0, REAL(top + 30.0));
    IGrTextInteger(1930.0, REAL(500.0 - E), p.IDH, 5);
    IGrTextInteger(1930.0, REAL(500.0 - E + (p.H - p.q) / 2), INT(static_cast<double>(p.IE + p.halfChords)), 5);
    IGrTextInteger(1930.0, REAL(500.0 - E - (p.H - p.q) / 2), INT(static_cast<double>(p.halfChords - p.IE)), 5);
    IGrDrawLine(30.0, bottom, 80.0, bottom);
    IGrDrawLine(30.0, top, 80.0, top);
    IGrDrawLine(58.0, REAL(top + 30.0), 58.0, REAL(bottom - 30.0));
    IGrTextInteger(30.0, 500.0, p.IH, 5);
}

// The section's stirrups and bars (the flange's too), the chords' bars in
// the elevation.
void circleBars(const CircleScheme& p) {
    const REAL c = p.c, r = p.r, F = p.F, B = p.B, top = p.top, bottom = p.bottom;
    const REAL rho = 9.0f;
    IGrColourN(32);
    IGrLineThickness(3);
    const REAL sl = p.wl + c, sr = p.wr - c;
    IGrRectangle(sl, REAL(top - c), sr, REAL(p.over + c));
    IGrRectangle(sl, REAL(bottom + c), sr, REAL(p.under - c));
    if (p.flanged) IGrRectangle(REAL(1500.0 - F / 2 + c), REAL(top - c), REAL(1500.0 + F / 2 - c),
                                REAL(p.flangeUnder + c));
    IGrFillStyle(3, 2, 2);
    const REAL bl = 1500.0 - (B / 2 - r), br = 1500.0 + (B / 2 - r);
    for (REAL y : {REAL(top - r), REAL(p.over + r), REAL(bottom + r), REAL(p.under - r)}) {
        IGrDrawCircle(bl, y, rho);
        IGrDrawCircle(br, y, rho);
    }
    if (p.flanged) {
        const REAL fl = 1500.0 - (F / 2 - r), fr = 1500.0 + (F / 2 - r);
        for (REAL y : {REAL(top - r), REAL(p.flangeUnder + r)}) {
            IGrDrawCircle(fl, y, rho);
            IGrDrawCircle(fr, y, rho);
        }
    }
    IGrDrawLine(100.0, REAL(top - c), 1000.0, REAL(top - c));
    if (p.flanged) IGrDrawLine(100.0, REAL(p.flangeUnder + c), 1000.0, REAL(p.flangeUnder + c));
    IGrDrawLine(270.0, REAL(p.under - c), 830.0, REAL(p.under - c));
    IGrDrawLine(270.0, REAL(p.over + c), 830.0, REAL(p.over + c));
    IGrDrawLine(100.0, REAL(bottom + c), 1000.0, REAL(bottom + c));
}

// Two crossing pairs of inclined bars, each pair crossing at the opening's
// centre height; four stirrups each side of the opening and four over it.
void circleInclinedBarsAndStirrups(const CircleScheme& p) {
    const REAL r = p.r, E = p.E, D = p.D, H = p.H, c = p.c, top = p.top, bottom = p.bottom;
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
        const REAL x = xR + (k - 1) * 60.0 * p.s;
        IGrDrawLine(x, REAL(bottom + c), x, REAL(top - c));
    }
    for (int32_t k = 1; k <= 4; ++k) {
        const REAL x = xL - (k - 1) * 60.0 * p.s;
        IGrDrawLine(x, REAL(bottom + c), x, REAL(top - c));
    }
    for (int32_t k = 1; k <= 4; ++k) {
        const REAL x = xL + (xR - xL) * 0.2f * k;
        IGrDrawLine(x, REAL(bottom + c), x, REAL(p.under - c));
        IGrDrawLine(x, REAL(p.over + c), x, REAL(top - c));
    }
}

// What a preview leaves the drawing target set to: no fill, level text, the
// outline's thickness, and the colour it drew with last.
void endPreview(int32_t colour) {
    IGrFillStyle(0, 2, 2);
    IGrTextPlacement(1, 0.0, 0, 1);
    IGrColourN(colour);
    IGrLineThickness(2);
}

}  // namespace

void TEXFIGBHOLE(const int32_t& IB, const int32_t& IH, const int32_t& IHH, const int32_t& ILH,
                 const int32_t& IE) {
    if (!pic::drawable({IB, IH, IHH, ILH}, {}, IE)) return;
    const SheetScheme p = sheetScheme(IB, IH, IHH, ILH, IE);
    sheetOutline(p);
    sheetDimensions(p);
    sheetBars(p);
    sheetInclinedBars(p);
    sheetStirrups(p);
    put(R"(\end{picture})");
    put(R"(\ \\[9pt])");
}

void FIGBHOLE(const int32_t& IB, const int32_t& IH, const int32_t& IHH, const int32_t& ILH,
              const int32_t& IE) {
    const ScreenScheme p = screenScheme(IB, IH, IHH, ILH, IE);
    screenOutline(p);
    screenDimensions(p);
    screenBars(p);
    screenInclinedBars(p);
    screenStirrups(p);
    endPreview(48);
}

void FIGBHOLC(const int32_t& IB, const int32_t& IH, const int32_t& IDH, const int32_t& LHF,
              const int32_t& IBF, const int32_t& IE) {
    const CircleScheme p = circleScheme(IB, IH, IDH, LHF, IBF, IE);
    circleOutline(p);
    circleDimensions(p);
    circleBars(p);
    circleInclinedBarsAndStirrups(p);
    endPreview(223);
}

}  // namespace woj

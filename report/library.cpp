// Library pictures: column stirrup layouts, bearing plates with edge
// distances, slab panels, a column between floors, boxes and a fixed block.
#include "report/pic.h"
#include "report/report.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {

using pic::kSheet;
using pic::line4;
using pic::put;
using pic::scaled;

namespace {

// "\put(" I4 "," y "){" I4 "}" and the like: a bare number, one coordinate
// fixed in the literal.
void numberAtY(int32_t x, const char* yText, int32_t v) {
    WR(kSheet, R"(\put()", Iw(4, x), ",", yText, "){", Iw(4, v), "}");
}
void numberAtX(const char* xText, int32_t y, int32_t v) {
    WR(kSheet, R"(\put()", xText, ",", Iw(4, y), "){", Iw(4, v), "}");
}

// Scale of the library pictures: 0.1, or 100/(m + 300) for a member above 800 mm.
REAL libraryScale(int32_t a, int32_t b) {
    REAL s = 0.1f;
    // Example: a = 1200, b = 600 gives s = 100/1500 ≈ 0.0667, so 1200 mm draws 80 units wide. At a
    // = 800 the scale is still 0.1, which also gives 80 units.
    if (a > 800 || b > 800) s = 100.0 / (static_cast<double>(pic::max2(a, b)) + 300);
    return s;
}

// Inner-leg spacing factor by leg count (9 stands for any larger count).
REAL legFactor(int32_t n) {
    // Each factor is about 1/(n-1), so the n-2 inner legs placed at k times it across the hoop's
    // inner width split that width into n-1 equal gaps. Counts under 4 fall to the default as
    // well.
    switch (n) {
        case 4: return 0.33f;
        case 5: return 0.25f;
        case 6: return 0.2f;
        case 7: return 0.167f;
        case 8: return 0.143f;
        default: return 0.125f;
    }
}

// The mesh of a bearing plate, drawn on the screen preview only: bars 25
// units inside the mesh about the centre (500, 500). A single bar stands
// where the first bar of a larger count would.
void screenMesh(double l1, int32_t n1, double l2, int32_t n2) {
    for (int32_t i = 1; i <= n2; ++i) {
        // A single bar gets no step and stands 25 units in from the edge. Example: l2 = 100, n2 =
        // 3 gives step 25 and bars at y = 475, 500, 525.
        const double step = n2 > 1 ? (l2 - 50) / (n2 - 1) : 0.0;
        const double y = 500 - 0.5 * l2 + 25 + (i - 1) * step;
        IGrDrawLine(500 - l1 / 2, y, 500 + l1 / 2, y);
    }
    for (int32_t j = 1; j <= n1; ++j) {
        const double step = n1 > 1 ? (l1 - 50) / (n1 - 1) : 0.0;
        const double x = 500 - 0.5 * l1 + 25 + (j - 1) * step;
        IGrDrawLine(x, 500 - l2 / 2, x, 500 + l2 / 2);
    }
}

}  // namespace

void TEXFIGST(const int32_t& IB, const int32_t& IH, const int32_t& NLEGB, const int32_t& NLEGH) {
    put(R"(\begin{picture}(150,120)(-10,-10))");
    REAL s = 0.1f;
    // With IB of 0 or less only the depth is scaled. IH = 600 gives s = 40/800 = 0.05, so the
    // depth draws 30 units. A sized section takes the libraryScale rule.
    if (IB <= 0 && IH > 400) s = 40.0 / (IH + 200);
    if (IB >= 1 && (IB > 800 || IH > 800)) s = 100.0 / (static_cast<double>(pic::max2(IB, IH)) + 300);
    const REAL bx = IB * s, hy = IH * s;
    const int32_t B = INT(bx), H = INT(hy), B2 = INT(bx / 2), H2 = INT(hy / 2);
    const int32_t y0 = 50 - H2, xc = B2 + 10, xr = xc + B2;
    put(R"(\thicklines)");

    // The outline is drawn in blue, then the hoop 3 units inside it on every side in black. With
    // IB of 0 or less neither is drawn, though the dimensions below still are.
    if (IB > 0) {
        put(R"(\color{blue})");
        line4("1,0", 10, y0 + H, B);
        line4("0,-1", xr, y0 + H, H);
        line4("-1,0", xr, y0, B);
        line4("0,1", 10, y0, H);
        put(R"(\color{black})");
        line4("1,0", 13, y0 + H - 3, B - 6);
        line4("0,-1", xr - 3, y0 + H - 3, H - 6);
        line4("-1,0", xr - 3, y0 + 3, B - 6);
        line4("0,1", 13, y0 + 3, H - 6);

        // The diamond is drawn only for 4 by 4 legs with both sides from 251 to 400 mm. It is four
        // diagonals from the hoop's side midpoints, each (B-6)/2 across and as much up.
        const bool diamond = NLEGB == 4 && NLEGH == 4 && IB >= 251 && IB <= 400 && IH >= 251 && IH <= 400;
        if (diamond) {
            const int32_t a = (B - 6) / 2;
            line4("1,1", 13, a + y0 + 3, a);
            line4("1,-1", 13, a + y0 + 3, a);
            line4("1,1", a + 13, y0 + 3, a);
            line4("1,-1", a + 13, y0 + H - 3, a);
        } else {
            if (NLEGB == 3) {
                line4("0,1", xc, y0 + 3, H - 6);
            } else if (NLEGB >= 4) {
                // Counts above 9 draw as 9. Example: B = 40, NLEGB = 5 gives q = INT(34 × 0.25) =
                // 8 and legs at x = 21, 29, 37, between the hoop sides at 13 and 47.
                const int32_t n = pic::min2(NLEGB, 9);
                const int32_t q = INT((B - 6) * legFactor(n));
                for (int32_t k = 1; k <= n - 2; ++k) line4("0,1", 13 + k * q, y0 + 3, H - 6);
            }
            if (NLEGH == 3) {
                line4("1,0", 13, y0 + H2, B - 6);
            } else if (NLEGH >= 4) {
                const int32_t n = pic::min2(NLEGH, 9);
                const int32_t p = INT((H - 6) * legFactor(n));
                for (int32_t k = 1; k <= n - 2; ++k) line4("1,0", 13, y0 + 3 + k * p, B - 6);
            }
        }
    }

    put(R"(\color{black})");
    // IB is printed under the section and IH to its right at mid-height. The thin lines then draw
    // the width's dimension line at y = -5 with ticks, and the depth's at x = 98 with extension
    // lines from x = 75.
    numberAtY(B2, "-4", IB);
    numberAtY(xr + 7, "50", IH);
    put(R"(\thinlines)");
    line4("1,0", 5, -5, B + 10);
    line4("0,1", 10, -8, 10);
    line4("0,1", xr, -8, 10);
    line4("0,1", 98, y0 - 5, H + 10);
    line4("1,0", 75, y0, 28);
    line4("1,0", 75, y0 + H, 28);
    pic::endPicture();
}

void TEXFIGLOCC(const int32_t& /*KUNUSED*/, const int32_t& IPW, const int32_t& IPH,
                const int32_t& IEL, const int32_t& IET, const int32_t& IEB, const int32_t& IER,
                const int32_t& L1, const int32_t& N1, const int32_t& L2, const int32_t& N2) {
    // m is the larger of the whole width (plate plus left and right edge distances) and the whole
    // height. For example, m = 1000 gives s = 100/1200 ≈ 0.083.
    const int32_t m = pic::max2(IPW + IEL + IER, IEB + IPH + IET);
    REAL s = 0.1f;
    if (m > 800) s = 100.0 / (m + 200);
    const int32_t d = scaled(IPW, s), e = scaled(IPH, s);
    const int32_t al = scaled(IEL, s), at = scaled(IET, s), ab = scaled(IEB, s), ar = scaled(IER, s);
    put(R"(\begin{picture}(120,120)(-10,-10))");
    put(R"(\thicklines)");

    // With N1 and N2 both positive the plate is rectangular with its mesh; with both zero it is
    // round. One zero and one not leaves the picture empty.
    if (N1 >= 1 && N2 >= 1) {
        TEXRECTANGLE(50 - d / 2, 50 - e / 2, 50 + d / 2, 50 + e / 2);
        // t is the scaled shorter plate side. The dashed area spreads past the plate on each axis
        // by the least of t and that axis's two edge distances. Example: e = 20, at = 10, ab = 15,
        // t = 20 gives v = 2 × 10 + 20 = 40.
        const int32_t t = IPW < IPH ? d : e;
        const int32_t v = 2 * pic::min2(t, pic::min2(at, ab)) + e;
        const int32_t w = 2 * pic::min2(t, pic::min2(al, ar)) + d;
        pic::dashes(50 - w / 2, 50 - v / 2, w / 3);
        pic::dashes(50 - w / 2, v / 2 + 50, w / 3);
        pic::vdashes(50 - w / 2, 50 - v / 2, v / 3);
        pic::vdashes(w / 2 + 50, 50 - v / 2, v / 3);
        // The solid outer rectangle reaches each edge distance on its own side, so it need not be
        // centred on the plate.
        TEXRECTANGLE(50 - (d / 2 + al), 50 - (e / 2 + ab), d / 2 + ar + 50, e / 2 + at + 50);
        screenMesh(REAL(L1 * s), N1, REAL(L2 * s), N2);
        numberAtX("41", 40 - e / 2, IPW);
        numberAtY(d / 2 + 52, "47", IPH);
    } else if (N1 == 0 && N2 == 0) {
        WR(kSheet, R"(\put(50,50){\circle{)", Iw(3, d), "}}");
        // The distribution area spreads round the plate by the smallest of
        // the plate diameter and the four edge distances.
        const int32_t g = pic::min2(pic::min2(d, at), pic::min2(pic::min2(ab, al), ar));
        WR(kSheet, R"(\put(50,50){\circle{)", Iw(3, d + 2 * g), "}}");
        TEXRECTANGLE(50 - (d / 2 + al), 50 - (d / 2 + ab), d / 2 + ar + 50, d / 2 + at + 50);
        numberAtX("41", 35 - e / 2, IPW);
    }
    pic::endPicture();
}

void TEXFIGPL(const int32_t& LX, const int32_t& LY, const int32_t& KLEFT, const int32_t& KTOP,
              const int32_t& KRIGHT, const int32_t& KBOTTOM) {
    const REAL s = libraryScale(LX, LY);
    const int32_t b = scaled(LX, s), h = scaled(LY, s);
    put(R"(\begin{picture}(120,120)(0,0))");
    put(R"(\thicklines)");
    TEXRECTANGLE(50 - b / 2, 50 - h / 2, 50 + b / 2, 50 + h / 2);
    put(R"(\thinlines)");
    // The width's dimension uses end ticks 10 tall starting 5 above the top edge and a line
    // reaching 5 past each tick, with LX above it.
    line4("0,1", 50 - b / 2, h / 2 + 55, 10);
    line4("0,1", b / 2 + 50, h / 2 + 55, 10);
    line4("1,0", 45 - b / 2, h / 2 + 58, b + 10);
    pic::label(3, 3, 45, h / 2 + 61, LX);
    line4("1,0", b / 2 + 58, h / 2 + 50, 30);
    line4("1,0", b / 2 + 58, 50 - h / 2, 30);
    line4("0,1", b / 2 + 82, 45 - h / 2, h + 10);
    pic::label(3, 3, h / 2 + 58, 48, LY);

    // Edge marks: 0 a dashed line 4 units inside the edge, 1 ticks outside.
    put(R"(\thicklines)");
    auto marks = [](int32_t x, int32_t y, const char* step, int32_t n, const char* dir) {
        WR(kSheet, R"(\multiput()", Iw(4, x), ",", Iw(4, y), ")(", step, "){", Iw(4, n), R"(}{\line()", dir,
           "){3}}");
    };
    // Code 0 draws vertical strokes 4 inside the edge, (h + 4)/5 of them, so h/5 is rounded up (h
    // = 41 gives 9). Code 1 draws horizontal ticks ending 1 short of the edge, h/5 + 1 of them.
    // Any other code marks nothing.
    if (KLEFT == 0) marks(54 - b / 2, 50 - h / 2, "0,5", (h + 4) / 5, "0,1");
    if (KLEFT == 1) marks(46 - b / 2, 50 - h / 2, "0,5", h / 5 + 1, "1,0");
    if (KTOP == 0) marks(50 - b / 2, h / 2 + 46, "5,0", b / 5, "1,0");
    if (KTOP == 1) marks(50 - b / 2, h / 2 + 50, "5,0", b / 5 + 1, "0,1");
    if (KRIGHT == 0) marks(b / 2 + 46, 50 - h / 2, "0,5", (h + 4) / 5, "0,1");
    if (KRIGHT == 1) marks(b / 2 + 50, 50 - h / 2, "0,5", h / 5 + 1, "1,0");
    if (KBOTTOM == 0) marks(50 - b / 2, 54 - h / 2, "5,0", b / 5, "1,0");
    if (KBOTTOM == 1) marks(50 - b / 2, 46 - h / 2, "5,0", b / 5 + 1, "0,1");

    pic::momentArrows("My", "Mx");
    pic::endPicture();
}

void TEXFIG4(const int32_t& IBC, const int32_t& IHC, const int32_t& /*K3*/, const int32_t& /*K4*/,
             const int32_t& KHEAD, const int32_t& KFOOT) {
    using pic::line5;
    put(R"(\begin{picture}(200,200)(0,0))");
    put(R"(\color{black})");
    put(R"(\thicklines)");
    IGrFillStyle(1, 2, 1);

    // The section band's height follows Bc/Hc; a depth of 0 gives no
    // quotient, so its band has no height.
    int32_t r = 20;
    bool band = false;
    if (IBC >= 1) {
        // s serves only to test whether the doubled width reaches one unit. IBC = 2 with IHC =
        // 3000 gives 4 × 1000/5000 = 0.8, so a circle of 40 stands in for the band.
        const REAL s = 1000.0 / (pic::max2(2 * IBC, IHC) + 2000);
        if (2 * IBC * s >= 1) {
            const double ratio = IHC != 0 ? static_cast<double>(IBC) / IHC : 0.0;
            // Example: IBC = 400, IHC = 600 gives r = 13, a band from y = 87 to 113 between the
            // faces at x = 30 and 70.
            r = INT(ratio * 20);
            band = true;
        }
    }
    if (band) {
        TEXRECTANGLE(30, 100 - r, 70, r + 100);
    } else {
        WR(kSheet, R"(\put()", Iw(5, 50), ",", Iw(5, 100), R"(){\circle{40}})");
    }

    // The faces stop 5 units short of the band on each side, running from y = 5 and up to y = 195.
    line5("0,1", 30, 5, 90 - r);
    line5("0,1", 70, 5, 90 - r);
    line5("0,1", 30, r + 105, 90 - r);
    line5("0,1", 70, r + 105, 90 - r);

    // A beam stub: its two faces 20 units long and the cut across its end.
    auto beam = [](int32_t x, int32_t yFirst, int32_t ySecond, int32_t xCut, int32_t yCut) {
        line5("1,0", x, yFirst, 20);
        line5("1,0", x, ySecond, 20);
        line5("0,1", xCut, yCut, 25);
    };
    // The left stubs are drawn at foot and head always, the right ones only where KFOOT or KHEAD
    // is 0. Each cut overhangs its two faces by 3 units at both ends.
    beam(10, 15, 35, 10, 12);
    beam(10, 185, 165, 10, 162);
    if (KFOOT == 0) beam(70, 15, 35, 90, 12);
    if (KHEAD == 0) beam(70, 165, 185, 90, 162);

    put(R"(\thinlines)");
    put(R"(\color{blue})");
    line5("1,0", 0, 35, 9);
    line5("1,0", 0, 185, 9);
    line5("0,1", 5, 35, 150);
    WR(kSheet, R"(\put()", Iw(5, 9), ",", Iw(5, 98), "){lc}");
    WR(kSheet, R"(\put()", Iw(5, 49), ",", Iw(5, 75), "){Hc}");
    WR(kSheet, R"(\put()", Iw(5, 78), ",", Iw(5, 97), "){Bc}");
    pic::endPicture();
}

void TEXFIGBOX(const int32_t& IB, const int32_t& IH, const int32_t& IW) {
    const REAL s = libraryScale(IB, IH);
    const int32_t b = scaled(IB, s), h = scaled(IH, s), w = scaled(IW, s);
    put(R"(\begin{picture}(100,100)(0,0))");
    TEXRECTANGLE(50 - b / 2, 50 - h / 2, b / 2 + 50, h / 2 + 50);
    TEXRECTANGLE(w - b / 2 + 50, w - h / 2 + 50, b / 2 - w + 50, h / 2 - w + 50);
    pic::endPicture();
}

void TEXFIGDB() {
    put(R"(\begin{picture}(100,100)(0,0))");
    // A closed outline: an 80 by 75 block with a notch 60 wide and 10 deep cut from its bottom
    // between x = 20 and 80, leaving two feet 10 units wide.
    line4("1,0", 10, 85, 80);
    line4("0,-1", 90, 85, 75);
    line4("-1,0", 90, 10, 10);
    line4("0,1", 80, 10, 10);
    line4("-1,0", 80, 20, 60);
    line4("0,-1", 20, 20, 10);
    line4("-1,0", 20, 10, 10);
    line4("0, 1", 10, 10, 75);
    pic::endPicture();
}

}  // namespace woj

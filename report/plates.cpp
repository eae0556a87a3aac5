// Bearing plate with its mesh, the twelve-edge I section and the beam with
// two boxes at a support.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "report/pic.h"
#include "report/report.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {

using pic::kSheet;
using pic::put;
using pic::scaled;

namespace {

// Bar k (1-based) of n over a mesh side of m units from `low`: 3 units in at
// the low end, 2 at the high end. A single bar has no spacing and stands
// where the first bar of a larger count would.
int32_t meshBar(double low, const REAL& m, int32_t n, int32_t k) {
    // The bars share the side less its 3 and 2 unit insets: m = 40 and n = 4 give a step of 35/3,
    // so bar 1 stands at low + 3 and bar 4 at low + 38.
    const REAL span = m - 5;
    REAL step = 0.0;
    // With n of 1 or less the step stays 0, so n - 1 is never divided by.
    if (n > 1) step = span / (n - 1);
    const REAL at = low + 3 + (k - 1) * step;
    return INT(at);
}

}  // namespace

// Draws the plate centred at (50, 50) in a 120 by 120 picture, its distribution area dashed, the
// member outline set off by the four edge distances, then the mesh or the circles, and labels the
// picture with IB and IH.
void TEXFLOCC(const int32_t& IB, const int32_t& IH, const int32_t& IDL, const int32_t& IDT,
              const int32_t& IDB, const int32_t& IDR, const int32_t& L1, const int32_t& N1,
              const int32_t& L2, const int32_t& N2) {
    put(R"(\begin{picture}(120,120)(-10,-10))");
    const int32_t t = pic::max2(IB + IDL + IDR, IH + IDT + IDB);
    REAL f = 0.1f;
    // The scale stays 0.1 up to 800 mm, where 100/(800 + 200) is also 0.1; beyond that an extent t
    // spans 100t/(t + 200) units: t = 1800 gives 0.05 and 90 units.
    if (t > 800) f = 100.0 / (t + 200);
    const REAL pr = IB * f, qr = IH * f, c3 = IDL * f, c4 = IDT * f, c5 = IDB * f, c6 = IDR * f;
    const REAL m1 = L1 * f, m2 = L2 * f;
    const int32_t p = INT(pr), q = INT(qr), e3 = INT(c3), e4 = INT(c4), e5 = INT(c5), e6 = INT(c6);
    // Counts that are neither, one zero and one positive say, draw no plate, area, outline or
    // mesh, only the two labels.
    const bool rectangular = N1 > 0 && N2 > 0, circular = N1 == 0 && N2 == 0;

    put(R"(\thicklines)");
    put(R"(\color{blue})");
    if (rectangular) TEXRECTANGLE(50 - p / 2, 50 - q / 2, 50 + p / 2, 50 + q / 2);
    if (circular) WR(kSheet, R"(\put(50,50){\circle*{)", Iw(4, p), "}}");
    put(R"(\color{black})");

    // The distribution area spreads beyond the plate by no more than the
    // shorter plate side nor the distance to the member's edge.
    const double limit = IH <= IB ? qr : pr;
    // IB = 300, IH = 200, IDL = 150 and IDR = 80 at f = 0.1 give a limit of 20 and cx = 8, so dx =
    // 46: both sides take the smaller distance, keeping the area centred on the plate.
    const double cx = std::min({limit, double(c3), double(c6)});
    const double cy = std::min({limit, double(c4), double(c5)});
    const int32_t dx = INT(cx + pr + cx), dy = INT(cy + qr + cy);
    IGrLineStyle(2);
    if (rectangular) {
        pic::dashes(50 - dx / 2, 50 - dy / 2, dx / 3);
        pic::dashes(50 - dx / 2, 50 + dy / 2, dx / 3);
        pic::vdashes(50 - dx / 2, 50 - dy / 2, dy / 3);
        pic::vdashes(50 + dx / 2, 50 - dy / 2, dy / 3);
        IGrLineStyle(0);
        // The plate stays centred at 50, so unequal edge distances shift the member outline, not
        // the plate.
        TEXRECTANGLE(50 - p / 2 - e3, 50 - q / 2 - e5, 50 + p / 2 + e6, 50 + q / 2 + e4);
        for (int32_t i = 1; i <= N2; ++i)
            pic::line3(50 - INT(m1 * 0.5), meshBar(50 - 0.5 * m2, m2, N2, i), INT(m1));
        for (int32_t j = 1; j <= N1; ++j)
            pic::line(3, 3, meshBar(50 - 0.5 * m1, m1, N1, j), 50 - INT(m2 * 0.5), "0,1", INT(m2));
    } else if (circular) {
        // The distribution circle is p plus twice the least of the plate size and the four edge
        // distances; the outline square is p both ways plus the distances, and the last circle
        // takes q from IH.
        const double c = std::min({double(pr), double(c4), double(c5), double(c3), double(c6)});
        WR(kSheet, R"(\put(50,50){\circle{)", Iw(4, INT(p + 2 * c)), "}}");
        IGrLineStyle(0);
        TEXRECTANGLE(50 - p / 2 - e3, 50 - p / 2 - e5, 50 + p / 2 + e6, 50 + p / 2 + e4);
        WR(kSheet, R"(\put(50,50){\circle{)", Iw(3, q), "}}");
    }
    WR(kSheet, R"(\put(42,-3){\shortstack{)", Iw(4, IB), "}}");
    WR(kSheet, R"(\put(105,46){\shortstack{)", Iw(4, IH), "}}");
    pic::endPicture();
}

void TEXFIGIO(const int32_t& /*KFIG*/, const int32_t& KFILL, const int32_t& IB, const int32_t& IH,
              const REAL& BF, const REAL& HF, const int32_t& IBB, const int32_t& IHFA, int32_t& HX) {
    const double t = std::max({double(IB), double(IH), double(HX), IB + BF, double(IB + IBB)});
    REAL f = 0.1f;
    if (t > 800) f = 100.0 / (t + 200);
    const int32_t a = INT(40 * f);   // inset of the corner bars
    const int32_t b = scaled(IB, f), h = scaled(IH, f), hx = scaled(HX, f);
    REAL tw = IBB * f, tf = IHFA * f, bw = BF * f, bt = HF * f;
    // When HX exceeds IH the whole height hx is centred on 50, so the section sits low with its
    // extension above it.
    const int32_t y0 = HX > IH ? 50 - hx / 2 : 50 - h / 2;

    // A flange narrower than the web leaves a plain web at that side.
    if (b > tw) {
        tw = b;
        tf = 0.0;
    }
    if (b > bw) {
        bw = b;
        bt = 0.0;
    }
    // Flange thicknesses that together reach the depth are split evenly: h = 50 with 30 and 25
    // gives 25 each, leaving a web of no height.
    if (h <= bt + tf) {
        bt = h / 2.0;
        tf = h / 2.0;
    }
    const int32_t xtl = INT(50 - tw / 2), xtr = INT(50 + tw / 2);
    const int32_t xbl = INT(50 - bw / 2), xbr = INT(50 + bw / 2);
    const int32_t xwl = 50 - b / 2, xwr = 50 + b / 2;
    const int32_t ytop = y0 + h;
    const int32_t ytf = INT(ytop - tf), ybf = INT(y0 + bt);

    put(R"(\begin{picture}(120,120)(0,0))");
    put(R"(\color{black})");
    put(R"(\thicklines)");
    // The flange corners come from real sizes: one that is not a number
    // reaches its edges as the asterisk value, and so does a length taken
    // from it.
    auto len = [](int32_t from, int32_t to) { return INT(static_cast<double>(from) - to); };
    auto absLen = [](int32_t from, int32_t to) { return INT(std::fabs(static_cast<double>(from) - to)); };
    using pic::line4;
    // The edges walk clockwise from the top flange's left corner: across the top, in along each
    // flange to the web, down the web, around the bottom flange and back up.
    line4("1,0", xtl, ytop, len(xtr, xtl));
    line4("0,-1", xtr, ytop, len(ytop, ytf));
    line4("-1,0", xtr, ytf, absLen(xtr, xwr));
    line4("0,-1", xwr, ytf, len(ytf, ybf));
    line4("1,0", xwr, ybf, len(xbr, xwr));
    line4("0,-1", xbr, ybf, len(ybf, y0));
    line4("-1,0", xbr, y0, len(xbr, xbl));
    line4("0,1", xbl, y0, len(ybf, y0));
    line4("1,0", xbl, ybf, len(xwl, xbl));
    line4("0,1", xwl, ybf, len(ytf, ybf));
    line4("-1,0", xwl, ytf, absLen(xwl, xtl));
    line4("0,1", xtl, ytf, len(ytop, ytf));

    // The dashes are 3 units long every 5: a web 30 units wide takes 7 across it, the last at its
    // right side, and each side gets (hx - h)/5 upward.
    if (HX > 1) {
        WR(kSheet, R"(\multiput()", Iw(3, xwl), ",", Iw(3, y0 + hx), ")(5,0){", Iw(2, (xwr - xwl) / 5 + 1),
           R"(}{\line(1,0){3}})");
        for (int32_t x : {xwl, xwr})
            WR(kSheet, R"(\multiput()", Iw(3, x), ",", Iw(3, ytop), ")(0,5){", Iw(2, (hx - h) / 5),
               R"(}{\line(0,1){3}})");
    }
    if (KFILL > 0) {
        const int32_t bars[4][2] = {{xwl + a, y0 + a}, {xwl + a, y0 + h - a}, {xwr - a, y0 + a}, {xwr - a, y0 + h - a}};
        for (const auto& xy : bars) WR(kSheet, R"(\put()", Iw(5, xy[0]), ",", Iw(5, xy[1]), R"(){\circle*{3}})");
    }

    const int32_t hp = h - 2 * a;
    WR(kSheet, R"(\put(43,-3){\shortstack{)", Iw(4, IB), "}}");
    WR(kSheet, R"(\put(90,)", Iw(3, y0 + hp / 2), R"(){\shortstack{)", Iw(4, IH), "}}");
    // HX comes back as the extension's shown height.
    HX = INT(static_cast<double>(HX) + 0.5f - IH);
    WR(kSheet, R"(\put(90,)", Iw(3, y0 + hp / 2 + hx - hp + 5), R"(){\shortstack{)", Iw(4, HX), "}}");
    pic::endPicture();
}

// Draws the section at x = 150 with two boxes below the parting line, and to its left an elevation
// against the support face at x = 50 with break marks, in a 200 by 100 picture.
void TEXFIGBMD(const int32_t& IB, const int32_t& IHB, const int32_t& IHT, const int32_t& IBX,
               const int32_t& ICOV, const int32_t& IWALL, const int32_t& IHOLE,
               const int32_t& IGAP) {
    REAL f = 0.1f;
    // When both width and depth exceed 600 the second reduction applies to the scale the first
    // left, so they compound.
    if (IB > 600) f = f * 60 / IB;
    if (IHB + IHT > 600) f = f * 60 / (IHB + IHT);
    const int32_t B = scaled(IB, f), H = scaled(IHB + IHT, f), hb = scaled(IHB, f), W = scaled(IBX, f);
    const int32_t v = scaled(ICOV, f), t = scaled(IWALL, f), g = scaled(IHOLE, f);
    const REAL gap = IGAP * f;
    const int32_t s2 = INT(v + t + g + t + gap);   // parting line to the top of the lower box
    const int32_t yi = 50 - H / 2 + hb;             // the parting line

    put(R"(\begin{picture}(200,100)(0,0))");
    put(R"(\thicklines)");
    TEXRECTANGLE(150 - B / 2, 50 - H / 2, 150 + B / 2, 50 + H / 2);
    pic::line3(150 - B / 2, yi, B);
    // Boxes narrower than the beam are outer rectangles 2t + g deep with hollows inset t; boxes as
    // wide as the beam become eight lines across it at the same levels.
    if (IBX < IB) {
        TEXRECTANGLE(150 - W / 2, yi - v - 2 * t - g, 150 + W / 2, yi - v);
        TEXRECTANGLE(150 - W / 2 + t, yi - v - t - g, 150 + W / 2 - t, yi - v - t);
        TEXRECTANGLE(150 - W / 2, yi - s2 - 2 * t - g, 150 + W / 2, yi - s2);
        TEXRECTANGLE(150 - W / 2 + t, yi - s2 - t - g, 150 + W / 2 - t, yi - s2 - t);
    } else {
        for (int32_t y : {yi - v, yi - v - t, yi - v - t - g, yi - v - 2 * t - g, yi - s2, yi - s2 - t,
                          yi - s2 - t - g, yi - s2 - 2 * t - g})
            pic::line3(150 - B / 2, y, B);
    }

    // Elevation with the support face at x = 50.
    auto at = [](const char* head, const char* dir, int32_t y, int32_t len) {
        WR(kSheet, head, Iw(3, y), R"(){\line()", dir, "){", Iw(3, len), "}}");
    };
    const char* x20 = R"(\put(20,)";
    const char* x50 = R"(\put(50,)";
    // The line at x = 20 reaches 10 past each face; the face at x = 50 is drawn in pieces that
    // stop at each box, with the hollows as short lines at x = 52.
    at(x20, "1,0", 50 + H / 2, 60);
    at(x50, "1,0", yi, 30);
    at(x20, "1,0", 50 - H / 2, 60);
    at(x20, "0,1", 40 - H / 2, H + 20);
    at(x50, "0,1", 50 + H / 2, 10);
    at(R"(\put(52,)", "0,1", yi - v - t - g, g);
    at(R"(\put(52,)", "0,1", yi - s2 - t - g, g);
    at(x50, "0,1", 40 - H / 2, H / 2 + yi - s2 - 2 * t - g - 40);
    at(x50, "0,1", yi - v, v);
    at(x50, "0,1", yi - s2, s2 - (v + 2 * t + g));
    if (IBX < IB) at(x50, "0,1", yi - s2 - 2 * t - g, v + s2 - 2 * t - g);

    // Break marks in thin lines cross the elevation 10 units beyond each face, from x = 20 to 50,
    // and down its right end at x = 80.
    put(R"(\thinlines)");
    WAVELINE(20, 60 + H / 2, 50, 60 + H / 2);
    WAVELINE(20, 40 - H / 2, 50, 40 - H / 2);
    WAVELINE(80, 50 - H / 2, 80, 50 + H / 2);
    put(R"(\color{black})");
    IGrFillStyle(2, 2, 2);
    pic::endPicture();
}

}  // namespace woj

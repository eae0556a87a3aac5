// Flanged sections, the end face under anchor plates, and the beam with a
// circular web opening.
#include <cstdlib>

#include "basis/anchorplates.h"
#include "report/pic.h"
#include "report/report.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {

using pic::kSheet;
using pic::line4;
using pic::put;
using pic::scaled;

void TEXFIGI(const int32_t& KIND, const int32_t& IB, const int32_t& IH, const int32_t& IBF,
             const int32_t& IHF, const int32_t& IBB, const int32_t& IHFA) {
    IGrLineStyle(0);
    IGrLineThickness(2);
    if (KIND < 0) IGrFillStyle(0, 2, 2);

    const int32_t m = pic::max2(pic::max2(IB, IH), pic::max2(IBF + IB, IBB + IB));
    REAL s = 0.1f;
    if (m > 80) s = 100.0 / (m + 200);
    const int32_t b = scaled(IB, s), h = scaled(IH, s);
    int32_t wt = scaled(IBB, s);
    const int32_t tt = scaled(IHFA, s);
    int32_t wb = scaled(IBF, s), tb = scaled(IHF, s);

    // A very wide flange lifts the section; a depth of 0 gives no quotient
    // to compare, so such a section keeps the normal base line.
    int32_t y0 = 20;
    if (IH != 0 && (IBF / IH > 4.5f || IBB / IH > 4.5f)) y0 = 30;

    if (wt < b) wt = b;
    if (wb < b) {
        wb = b;
        tb = 0;
    }
    const int32_t yt = y0 + h;
    const int32_t x[13] = {0, 50 - wt / 2, 50 + wt / 2, 50 + wt / 2, 50 + b / 2, 50 + b / 2, 50 + wb / 2,
                           50 + wb / 2, 50 - wb / 2, 50 - wb / 2, 50 - b / 2, 50 - b / 2, 50 - wt / 2};
    const int32_t y[13] = {0, yt, yt, yt - tt, yt - tt, y0 + tb, y0 + tb,
                           y0, y0, y0 + tb, y0 + tb, yt - tt, yt - tt};

    put(R"(\begin{picture}(120,120)(0,0))");
    line4("1,0", x[1], y[1], x[2] - x[1]);
    line4("0,-1", x[2], y[2], y[2] - y[3]);
    line4("-1,0", x[3], y[3], std::abs(x[3] - x[4]));
    line4("0,-1", x[4], y[4], y[4] - y[5]);
    line4("1,0", x[5], y[5], x[6] - x[5]);
    line4("0,-1", x[6], y[6], y[6] - y[7]);
    line4("-1,0", x[7], y[7], x[7] - x[8]);
    line4("0,1", x[8], y[8], y[9] - y[8]);
    line4("1,0", x[9], y[9], x[10] - x[9]);
    line4("0,1", x[10], y[10], y[11] - y[10]);
    line4("-1,0", x[11], y[11], std::abs(x[11] - x[12]));
    line4("0,1", x[12], y[12], y[1] - y[12]);
    put(R"(\thinlines)");
    line4("0,1", 50 - b / 2, -2, 18);
    line4("0,1", 50 + b / 2, -2, 18);
    line4("1,0", 45 - b / 2, 2, b + 10);
    pic::dimensionNumber(pic::Side::Above, 2, 50 - b / 2, 50 + b / 2, IB);
    line4("1,0", wb + 88, y0 + h, 30);
    line4("1,0", wb + 88, y0, 30);
    line4("0,1", wb + 106, y0 - 5, h + 10);
    pic::dimensionNumber(pic::Side::Left, wb + 106, y0, y0 + h, IH);
    pic::endPicture();
}

namespace {

// Position of bar i (1-based) of a mesh row of n bars spread over `length`
// units from `low`: the outermost bars stand 2.5 units inside. A single bar
// has no spacing and stands where the first bar of a larger count would.
double meshPosition(double low, int32_t length, int32_t n, int32_t i) {
    REAL spacing = 0.0;
    if (n > 1) spacing = (length - 5.0) / (n - 1);
    return low + 2.5 + (i - 1) * spacing;
}

}  // namespace

namespace {

// The indirect reinforcement: n2 bars across l1 and n1 bars across l2,
// centred on (50, 50).
void meshBars(int32_t l1, int32_t N1, int32_t l2, int32_t N2) {
    if (!(N1 > 0 && N2 > 0)) return;
    for (int32_t i = 1; i <= N2; ++i)
        pic::line5("1,0", 50 - l1 / 2, INT(meshPosition(50 - 0.5 * l2, l2, N2, i)), l1);
    for (int32_t j = 1; j <= N1; ++j)
        pic::line5("0,1", INT(meshPosition(50 - 0.5 * l1, l1, N1, j)), 50 - l2 / 2, l2);
}

// The end face's width w (value wv) under its deepest outline, `deep`
// units high about y 50, and its height h (value hv) on the right; both
// centred on (50, 50). Leaves thin lines in force.
void endFaceDimensions(int32_t w, int32_t wv, int32_t h, int32_t hv, int32_t deep) {
    pic::dimensionNumber(pic::Side::Above, 32 - deep / 2, 50 - w / 2, 50 + w / 2, wv);
    put(R"(\thinlines)");
    line4("0,1", 50 - w / 2, 25 - deep / 2, 15);
    line4("0,1", 50 + w / 2, 25 - deep / 2, 15);
    line4("1,0", 45 - w / 2, 32 - deep / 2, w + 10);
    line4("1,0", w / 2 + 58, h / 2 + 50, 30);
    line4("1,0", w / 2 + 58, 50 - h / 2, 30);
    line4("0,1", w / 2 + 82, 45 - h / 2, h + 10);
    pic::dimensionNumber(pic::Side::Left, w / 2 + 82, 50 - h / 2, 50 + h / 2, hv);
}

// Circular plates of diameter D in their b x h2 distribution area, each
// where the calculation takes it (circularPlateCentres). Each plate has its
// own diameter dimension, the area its width b below and its height h2 on
// the right.
void circularPlates(int32_t D, int32_t b, int32_t h2, int32_t n, int32_t JD, int32_t L1, int32_t N1, int32_t L2,
                    int32_t N2) {
    const int32_t m = pic::max2(D, pic::max2(b, h2));
    REAL s = 0.1f;
    if (m > 800) s = 100.0 / (static_cast<double>(m) + 300);
    const int32_t w = scaled(b, s), a = scaled(h2, s), d = scaled(D, s), hole = scaled(JD, s);
    const PlateCentres at = circularPlateCentres(D, b, h2, n);
    const int32_t count = at.count;
    int32_t cx[2], cy[2];
    for (int32_t i = 0; i < 2; ++i) {
        cx[i] = 50 + INT(at.x[i] * s);
        cy[i] = 50 + INT(at.y[i] * s);
    }
    // Diameters dimensioned above the area where the plates stand side by
    // side (or diagonally across a wide area), else on its left.
    const bool across = count == 1 || b >= h2;

    // The frame reaches out to every dimension and its number.
    const int32_t deep = pic::max2(a, d);
    const int32_t foot = pic::min2(0, 25 - deep / 2);
    const int32_t top = across ? pic::max2(100, 50 + deep / 2 + 22) : 100;
    const int32_t left = across ? 0 : pic::min2(0, 50 - w / 2 - 34);
    const int32_t right = pic::max2(100, 50 + w / 2 + 38);
    WR(kSheet, R"(\begin{picture}()", Iw(0, right - left), ",", Iw(0, top - foot), ")(", Iw(0, left), ",",
       Iw(0, foot), ")");
    put(R"(\thicklines)");
    put(R"(\color{black})");
    for (int32_t i = 0; i < count; ++i) pic::circle(3, 3, cx[i], cy[i], d);
    TEXRECTANGLE(50 - w / 2, 50 - a / 2, 50 + w / 2, 50 + a / 2);
    for (int32_t i = 0; i < count; ++i) pic::circle(3, 3, cx[i], cy[i], hole);
    meshBars(scaled(L1, s), N1, scaled(L2, s), N2);

    // b under the area, h2 on its right.
    endFaceDimensions(w, b, a, h2, deep);
    // D of each plate, its marks drawn from the plate's own edge.
    for (int32_t i = 0; i < count; ++i) {
        if (across) {
            const int32_t y = 50 + deep / 2 + 10;
            line4("0,1", cx[i] - d / 2, cy[i], y + 4 - cy[i]);
            line4("0,1", cx[i] + d / 2, cy[i], y + 4 - cy[i]);
            line4("1,0", cx[i] - d / 2 - 5, y, d + 10);
            if (count == 2 && i == 0)
                pic::dimensionNumberBeforeSpan(pic::Side::Above, y, cx[i] - d / 2, cx[i] + d / 2, D);
            else
                pic::dimensionNumber(pic::Side::Above, y, cx[i] - d / 2, cx[i] + d / 2, D);
        } else {
            const int32_t x = 50 - w / 2 - 10;
            line4("1,0", x - 4, cy[i] - d / 2, cx[i] - x + 4);
            line4("1,0", x - 4, cy[i] + d / 2, cx[i] - x + 4);
            line4("0,1", x, cy[i] - d / 2 - 5, d + 10);
            pic::dimensionNumber(pic::Side::Left, x, cy[i] - d / 2, cy[i] + d / 2, D);
        }
    }
    pic::endPicture();
}

}  // namespace

void TEXFIGLOC(const int32_t& KIND, const int32_t& IB, const int32_t& IH, const int32_t& IH2,
               const int32_t& JU, const int32_t& JD, const int32_t& L1, const int32_t& N1,
               const int32_t& L2, const int32_t& N2) {
    if (KIND == 302) {
        circularPlates(IB, IH, IH2, JU, JD, L1, N1, L2, N2);
        return;
    }
    const int32_t m = pic::max2(IB, IH2);
    REAL s = 0.1f;
    if (m > 800 || IH > 800) s = 100.0 / (static_cast<double>(m) + 300);
    const int32_t b = scaled(IB, s), h = scaled(IH, s), h2 = scaled(IH2, s), d = scaled(JD, s);
    // The width is dimensioned under the deepest outline (a distribution
    // area deeper than the plate reached down across the dimension line),
    // and the picture's box reaches down to the dimension's ticks, so that
    // they keep clear of the line under the picture.
    const int32_t deep = pic::max2(h2, h);
    const int32_t foot = pic::min2(0, 25 - deep / 2);
    WR(kSheet, R"(\begin{picture}(100,)", Iw(0, 100 - foot), ")(0,", Iw(0, foot), ")");
    put(R"(\thicklines)");
    put(R"(\color{black})");

    if (KIND == 201 || KIND == 202 || KIND == 301) {
        TEXRECTANGLE(50 - b / 2, 50 - h2 / 2, 50 + b / 2, 50 + h2 / 2);
        TEXRECTANGLE(50 - b / 2, 50 - h / 2, 50 + b / 2, 50 + h / 2);
        if (JU == 1) {
            pic::circle(3, 3, 50, 50, d);
        } else if (JU == 2) {
            pic::circle(3, 3, 50 - b / 4, 50, d);
            pic::circle(3, 3, 50 + b / 4, 50, d);
        }
    }

    meshBars(scaled(L1, s), N1, scaled(L2, s), N2);

    endFaceDimensions(b, IB, h, IH, deep);
    pic::endPicture();
}

void TEXFIGBHOLC(const int32_t& IB, const int32_t& IH, const int32_t& IDH, const int32_t& LHF,
                 const int32_t& IBF, const int32_t& IE) {
    if (!pic::drawable({IB, IH, IDH}, {LHF, IBF}, IE)) return;
    put(R"(\begin{picture}(200,120)(0,0))");
    const int32_t hc = (IH - IDH) / 2 + IE;   // chord depth above the opening, mm
    const int32_t ht = (IH - IDH) / 2 - IE;   // and below it
    REAL s = 0.1f;
    if (IB > 350) s = s * 350 / IB;
    if (IH > 500) s = s * 500 / IH;
    const int32_t b = scaled(IB, s), h = scaled(IH, s), d = scaled(IDH, s), f = scaled(LHF, s);
    const int32_t bf = pic::max2(scaled(IBF, s), b);
    const int32_t hts = scaled(ht, s), hcs = scaled(hc, s), e = scaled(IE, s);
    const bool flanged = !(IBF < 11 || LHF < 11);

    put(R"(\thicklines)");
    put(R"(\color{blue})");
    WR(kSheet, R"(\put(55,)", Iw(4, 50 - e), R"(){\circle{)", Iw(3, d), "}}");
    WR(88, " IBF=", Iw(10, IBF), "; LHF=", Iw(10, LHF));

    // Cross-section through the opening, centred on (150, 50).
    if (!flanged) {
        TEXRECTANGLE(150 - b / 2, 50 - h / 2, 150 + b / 2, 50 + h / 2);
        TEXRECTANGLE(150 - b / 2, 50 - (d / 2 + e), 150 + b / 2, d / 2 - e + 50);
    } else {
        const int32_t yt = h / 2 + 50, yf = h / 2 - f + 50, yb = 50 - h / 2;
        line4("1,0", 150 - bf / 2, yt, bf);
        line4("0,-1", bf / 2 + 150, yt, f);
        line4("-1,0", bf / 2 + 150, yf, bf / 2 - b / 2);
        line4("0,-1", b / 2 + 150, yf, h - f);
        line4("-1,0", b / 2 + 150, yb, b);
        line4("0, 1", 150 - b / 2, yb, h - f);
        line4("-1,0", 150 - b / 2, yf, bf / 2 - b / 2);
        line4("0, 1", 150 - bf / 2, yf, f);
        pic::line3(150 - b / 2, 50 - (d / 2 + e), b);
        pic::line3(150 - b / 2, d / 2 - e + 50, b);
    }

    // Elevation and dimensions.
    line4("1,0", 10, h / 2 + 50, 90);
    line4("1,0", 10, 50 - h / 2, 90);
    put(R"(\thinlines)");
    WAVELINE(10, 50 - h / 2, 10, h / 2 + 50);
    WAVELINE(100, 50 - h / 2, 100, h / 2 + 50);
    put(R"(\color{black})");
    if (IB < IBF) {
        line4("1,0", 145 - bf / 2, 92, bf + 10);
        line4("0,1", 150 - bf / 2, 87, 12);
        line4("0, 1", bf / 2 + 150, 87, 12);
        pic::dimensionNumber(pic::Side::Above, 92, 150 - bf / 2, bf / 2 + 150, IBF);
        line4("1,0", 115, h / 2 + 50, 8);
        line4("1,0", 115, h / 2 - f + 50, 8);
        line4("0,1", 117, h / 2 - f + 47, f + 6);
        pic::dimensionNumber(pic::Side::Left, 117, h / 2 - f + 50, h / 2 + 50, LHF);
    }
    pic::dashes(6, 50, 60);
    if (IE != 0) {
        pic::dashes(10, 50 - e, 56);
        if (IE < 1) {
            line4("0,1", 117, 47, 6 - e);
        } else {
            line4("0,1", 117, 47 - e, e + 6);
        }
        pic::label(4, 3, 120, e + 48, std::abs(IE));
    }
    line4("1,0", 145 - b / 2, 8, b + 10);
    line4("0,1", 150 - b / 2, 2, 11);
    line4("0,1", b / 2 + 150, 2, 11);
    pic::dimensionNumber(pic::Side::Below, 8, 150 - b / 2, b / 2 + 150, IB);
    line4("1,0", 187, 50 - h / 2, 12);
    line4("1,0", 187, h / 2 + 50, 12);
    line4("1,0", 187, 50 - (d / 2 + e), 12);
    line4("1,0", 187, d / 2 - e + 50, 12);
    line4("0,1", 196, 47 - h / 2, h + 6);
    pic::label(4, 3, 198, 48 - e, IDH);
    pic::label(4, 3, 198, (h - hcs) / 2 + 47, hc);
    pic::label(4, 3, 198, 50 - (h - hts) / 2, ht);
    line4("1,0", 1, h / 2 + 50, 8);
    line4("1,0", 1, 50 - h / 2, 8);
    line4("0,1", 5, 47 - h / 2, h + 6);
    pic::depthBesideBreakMark(5, 50 - h / 2, h / 2 + 50, IH);

    // Reinforcement.
    put(R"(\color{red})");
    put(R"(\thicklines)");
    TEXRECTANGLE(152 - b / 2, d / 2 - e + 52, b / 2 + 148, h / 2 + 48);
    TEXRECTANGLE(152 - b / 2, 52 - h / 2, b / 2 + 148, 48 - (d / 2 + e));
    const bool flangeBars = IBF > 10 && LHF > 10;
    if (flangeBars) TEXRECTANGLE(152 - bf / 2, h / 2 - f + 52, bf / 2 + 148, h / 2 + 48);
    line4("1,0", 10, h / 2 + 48, 90);
    if (flangeBars) line4("1,0", 10, h / 2 - f + 52, 90);
    line4("1,0", 27, 46 - (d / 2 + e), 56);
    line4("1,0", 27, d / 2 - e + 54, 56);
    line4("1,0", 10, 52 - h / 2, 90);

    // Diagonal bars at 45 degrees, the right pair first.
    const int32_t k = INT((d / 2 + 4) * REAL(1.414f));
    const int32_t ya = 54 - h / 2, L = h - 8;
    for (bool right : {true, false}) {
        const int32_t xa = right ? k - h / 2 + e + 58 : e - (h / 2 + k) + 61;
        line4("1,1", xa, ya, L);
        line4("1,-1", xa - 2 * e, ya + L, L);
        line4("1,0", xa - 9, ya, 9);
        line4("1,0", right ? xa - 2 * e - 9 : xa - 2 * e - 5, ya + L, right ? 9 : 5);
        line4("1,0", xa + h - 2 * e - 8, ya, 9);
        line4("1,0", xa + h - 8, ya + L, right ? 5 : 9);
    }

    const int32_t xr = d / 2 + 57, xl = 53 - d / 2;
    for (int32_t i = 0; i < 4; ++i) line4("0,1", xr + 4 * i, 52 - h / 2, h - 4);
    for (int32_t i = 0; i < 4; ++i) line4("0,1", xl - 4 * i, 52 - h / 2, h - 4);
    for (int32_t i = 1; i <= 4; ++i) {
        const int32_t x = INT(xl + REAL(0.2f) * i * (xr - xl));
        line4("0,1", x, 52 - h / 2, h / 2 - d / 2 - e - 4);
        line4("0,1", x, d / 2 - e + 52, h / 2 - d / 2 + e - 4);
    }
    pic::endPicture();
}

}  // namespace woj

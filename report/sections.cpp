// Column section pictures: rectangular, T and notched sections with corner
// bars, circular sections, and sections with outside marks.
#include "report/pic.h"
#include "report/report.h"
#include "runtime/units.h"

namespace woj {

using pic::kSheet;
using pic::line4;
using pic::put;

namespace {

// These pictures hold a scaled size in single precision before truncating
// it, as they hold the scale.
int32_t scaled(int32_t mm, const REAL& s) { return pic::scaledStored(mm, s); }
// The bottom face (or left edge) for a size centred on 50.
int32_t centredLow(int32_t mm, const REAL& s) {
    const REAL size = mm * s;
    return INT(REAL(50 - size / 2));
}

void bar(int32_t x, int32_t y) { WR(kSheet, R"(\put()", Iw(3, x), ",", Iw(3, y), R"(){\circle*{4}})"); }

// The width dimension line under a section whose bottom face is at y0: the
// number's height and a little air below the section, never lower than the
// picture's foot. A fixed line at the foot stood some 10 mm below a shallow
// section.
int32_t widthLineUnder(int32_t y0) { return y0 - 14 > -5 ? y0 - 14 : -5; }

// The picture's frame, reaching down to the width line's ticks when a deep
// section leaves less than the number's height between its bottom face and
// the usual foot (the number stood on the face of a 2500 mm beam).
void sectionPictureDown(int32_t widthLine) {
    const int32_t foot = widthLine - 5 < -10 ? widthLine - 5 : -10;
    WR(kSheet, R"(\begin{picture}(120,)", Iw(0, 110 - foot), ")(-10,", Iw(0, foot), ")");
}

// Width dimension line at y, with its two ticks.
void widthDimension(int32_t xLeft, int32_t xRight, int32_t width, int32_t y = -5) {
    line4("1,0", xLeft - 5, y, width + 10);
    line4("0,1", xLeft, y - 3, 10);
    line4("0,1", xRight, y - 3, 10);
}
// Its number, between the line and the section.
void widthNumber(int32_t xLeft, int32_t xRight, int32_t v, int32_t y = -5) {
    pic::dimensionNumber(pic::Side::Above, y, xLeft, xRight, v);
}

// The outline of a T (wide top flange) or of a rectangle about the centre
// line x0, bottom face y0.
void tOutline(int32_t x0, int32_t y0, int32_t b, int32_t h, int32_t f, int32_t t) {
    const int32_t hb = b / 2, hf = f / 2;
    line4("1,0", x0 - hf, y0 + h, f);
    line4("0,-1", x0 + hf, y0 + h, t);
    line4("-1,0", x0 + hf, y0 + h - t, hf - hb);
    line4("0,-1", x0 + hb, y0 + h - t, h - t);
    line4("-1,0", x0 + hb, y0, b);
    line4("0, 1", x0 - hb, y0, h - t);
    line4("-1,0", x0 - hb, y0 + h - t, hf - hb);
    line4("0, 1", x0 - hf, y0 + h - t, t);
}

void rectOutline(int32_t x0, int32_t y0, int32_t b, int32_t h) {
    const int32_t hb = b / 2;
    line4("1,0", x0 - hb, y0 + h, b);
    line4("0,-1", x0 + hb, y0 + h, h);
    line4("-1,0", x0 + hb, y0, b);
    line4("0,1", x0 - hb, y0, h);
}

}  // namespace

void TEXFIG0101(const int32_t& KIND, const int32_t& IB, const int32_t& IH, const int32_t& K4,
                const int32_t& K5, const int32_t& K6, const int32_t& K7, const REAL& FACT) {
    REAL s = 0.1f;
    const int32_t m = pic::max2(IB, K4);
    if (m > 800 || IH > 800) s = 100.0 / (static_cast<double>(pic::max2(m, IH)) + 300);
    const int32_t b = scaled(IB, s), h = scaled(IH, s), f = scaled(K4, s), t = scaled(K5, s);
    const int32_t d6 = scaled(K6, s);
    const int32_t hb = b / 2, hf = f / 2;
    const int32_t x0 = 50;
    const int32_t y0 = centredLow(IH, s);
    const int32_t widthLine = y0 - 14;
    if (K7 > 0) sectionPictureDown(widthLine);
    else put(R"(\begin{picture}(120,120)(-10,-10))");
    put(R"(\thicklines)");

    if (IB < K4) {
        tOutline(x0, y0, b, h, f, t);
    } else if (K4 == 0 || K4 == IB) {
        rectOutline(x0, y0, b, h);
    } else {
        const int32_t g = hb - hf;
        line4("1,0", x0 - hb, y0 + h, g);
        line4("0,-1", x0 - hb + g, y0 + h, t);
        line4("1,0", x0 - hb + g, y0 + h - t, f);
        line4("0,1", x0 - hb + g + f, y0 + h - t, t);
        line4("1,0", x0 - hb + g + f, y0 + h, g);
        line4("0,-1", x0 + hb, y0 + h, h);
        line4("-1,0", x0 + hb, y0, b);
        line4("0, 1", x0 - hb, y0, h);
    }

    const bool slabStrip = IB == 1000 && IH <= 150;
    if (KIND > 0) {
        if (slabStrip) {
            WR(kSheet, R"(\multiput()", Iw(3, x0 - hb + 5), ",", Iw(3, y0 + 3), R"()(17,0){5}{\circle*{1}})");
        } else if (KIND == 4) {
            for (int32_t y : {y0 + 3, y0 + 9}) {
                bar(x0 - hb + 5, y);
                bar(x0 + hb - 5, y);
                bar(x0 - hb / 2 + 5, y);
                bar(x0 + hb / 2 - 5, y);
            }
        } else {
            bar(x0 - hb + 5, y0 + 5);
            bar(x0 + hb - 5, y0 + 5);
        }
        if (FACT > 0.1f) {
            bar(x0 - hb + 5, y0 + h - 5);
            bar(x0 + hb - 5, y0 + h - 5);
            if (KIND == 4) {
                bar(x0 - hb / 2 + 5, y0 + h - 5);
                bar(x0 + hb / 2 - 5, y0 + h - 5);
            }
        }
    }

    if (K7 > 0) {
        widthNumber(x0 - hb, x0 + hb, IB, widthLine);
        put(R"(\thinlines)");
        widthDimension(x0 - hb, x0 + hb, b, widthLine);
        line4("0,1", 98, y0 - 8, h + 16);
        if (slabStrip) {
            // A wide strip reaches nearly to the line: its depth stands outside.
            line4("1,0", 90, y0, 12);
            line4("1,0", 90, y0 + h, 12);
            pic::dimensionNumber(pic::Side::Right, 98, y0, y0 + h, IH);
        } else {
            line4("1,0", 75, y0, 28);
            line4("1,0", 75, y0 + h, 28);
            pic::dimensionNumber(pic::Side::Left, 98, y0, y0 + h, IH);
        }
        put(R"(\thicklines)");
        if (K6 > 0) {
            put(R"(\color{blue})");
            line4("-1,0", x0 + hb, y0 + h - d6, b);
        }
    }

    if (FACT >= 211.5f) {
        pic::momentArrows("Mx", "My");
    }
    pic::endPicture();
}

void TEXZDCFIG(const int32_t& K1, const int32_t& ID, const int32_t& K3, const int32_t& ID2,
               const int32_t& K5) {
    put(R"(\begin{picture}(120,120)(-10,-10))");
    REAL s = 0.1f;
    if (K1 <= 0) {
        // keeps a circle under 40 units across
        s = 40.0 / (ID2 + 200);
    } else if (K1 > 800 || ID > 800) {
        s = 100.0 / (static_cast<double>(pic::max2(K3, ID2)) + 300);
    }
    const int32_t w1 = scaled(K1, s), d1 = scaled(ID, s), w3 = scaled(K3, s), d2 = scaled(ID2, s);
    const int32_t hw1 = INT(REAL(K1 * s) / 2), hd1 = INT(REAL(ID * s) / 2), hw3 = INT(REAL(K3 * s) / 2);
    const int32_t hd2 = INT(REAL(ID2 * s) / 2);
    const int32_t x0 = 50, y0 = 50 - hd2;
    put(R"(\thicklines)");

    if (REAL(K1 * s) >= 1) {
        line4("1,0", x0 - hw3, y0 + d2, w3);
        line4("0,-1", x0 + hw3, y0 + d2, d2);
        line4("-1,0", x0 + hw3, y0, w3);
        line4("0,1", x0 - hw3, y0, d2);
        put(R"(\color{blue})");
        const int32_t e = hd2 - hd1;
        line4("1,0", x0 - hw1, y0 + e + d1, w1);
        line4("0,-1", x0 + hw1, y0 + e + d1, d1);
        line4("-1,0", x0 + hw1, y0 + e, w1);
        line4("0,1", x0 - hw1, y0 + e, d1);
        put(R"(\color{black})");
        widthNumber(x0 - hw3, x0 + hw3, K3, widthLineUnder(y0));
        put(R"(\thinlines)");
        widthDimension(x0 - hw3, x0 + hw3, w3, widthLineUnder(y0));
        pic::dimensionNumber(pic::Side::Right, 98, y0, y0 + d2, ID2);
        line4("0,1", 98, y0 - 5, d2 + 10);
        line4("1,0", 90, y0, 18);
        line4("1,0", 90, y0 + d2, 18);
    } else {
        pic::circle(3, 3, x0, y0 + hd2, d2);
        // A solid circle is drawn once; a ring has its inner circle.
        if (ID != ID2) {
            put(R"(\color{blue})");
            pic::circle(3, 3, x0, y0 + hd2, d1);
            put(R"(\color{black})");
        }
        if (K3 > 0) {
            widthNumber(x0 - hd1, x0 + hd1, ID, widthLineUnder(y0));
            put(R"(\thinlines)");
            widthDimension(x0 - hd1, x0 + hd1, d1, widthLineUnder(y0));
        }
        const int32_t L = (d1 * 9) / 10;
        if (K5 == 3 || K5 == 5) {
            put(R"(\thicklines)");
            line4("1,0", x0 - hd1, y0 + hd1 + 2, d1);
            line4("0,1", x0, y0 + 2, d1);
        }
        if (K5 == 4) {
            put(R"(\thicklines)");
            line4("1,0", x0 - (hd1 * 9) / 10, y0 + (hd1 * 3) / 4, L);
            line4("1,0", x0 - (hd1 * 9) / 10, y0 + (hd1 * 5) / 4, L);
            line4("0,1", x0 - hd1 / 4, y0 + hd1 / 4, L);
            line4("0,1", x0 + hd1 / 4, y0 + hd1 / 4, L);
        } else if (K5 == 5) {
            line4("1,0", x0 - (hd1 * 9) / 10, y0 + hd1 / 2 + 2, L);
            line4("1,0", x0 - (hd1 * 9) / 10, y0 + (hd1 * 3) / 2 + 2, L);
            line4("0,1", x0 - hd1 / 2, y0 + (hd1 * 3) / 10, L);
            line4("0,1", x0 + hd1 / 2, y0 + (hd1 * 3) / 10, L);
        }
        // The diameter beside the circle, in thin lines from its top and
        // bottom points.
        const int32_t xd = x0 + hd2 + 10;
        put(R"(\thinlines)");
        pic::dimensionNumber(pic::Side::Right, xd, y0, y0 + d2, ID2);
        line4("0,1", xd, y0 - 3, d2 + 6);
        line4("1,0", x0 + 3, y0, xd - x0);
        line4("1,0", x0 + 3, y0 + d2, xd - x0);
    }
    pic::endPicture();
}

void TEXFIGPC(const int32_t& KIND, const int32_t& IB, const int32_t& IH, const int32_t& K4,
              const int32_t& K5, int32_t& NCOV, const int32_t& K7, const REAL& FACT) {
    put(R"(\begin{picture}(120,120)(-10,-10))");
    NCOV = 5;
    REAL s = 0.1f;
    const int32_t m = pic::max2(pic::max2(IB, IH), K4 + IB);
    if (m > 800) s = 100.0 / (static_cast<double>(m) + 300);
    const int32_t b = scaled(IB, s), h = scaled(IH, s), f = scaled(K4, s), t = scaled(K5, s);
    const int32_t k7 = scaled(K7, s);
    const int32_t hb = b / 2;
    const int32_t y0 = centredLow(IH, s);
    const int32_t xc = centredLow(IB, s);
    put(R"(\thicklines)");
    if (IB < K4) {
        tOutline(xc, y0, b, h, f, t);
    } else {
        rectOutline(xc, y0, b, h);
    }
    bar(xc - hb + 5, y0 + 5);
    bar(xc + hb - 5, y0 + 5);
    if (FACT > 0.1f) {
        bar(xc - hb + 5, y0 + h - 5);
        bar(xc + hb - 5, y0 + h - 5);
    }
    if (KIND < 404) {
        put(R"(\color{magenta})");
        bar(xc - hb - 5, y0 - k7);
        bar(xc + hb + 5, y0 - k7);
    } else if (KIND == 415) {
        put(R"(\color{blue})");
        line4("0,1", xc - hb - 2, y0 - 2, 10);
        line4("1,0", xc - hb - 2, y0 - 2, 10);
        line4("0,1", xc + hb + 2, y0 - 2, 10);
        line4("-1,0", xc + hb + 2, y0 - 2, 10);
    } else if (KIND == 405 || KIND == 406) {
        put(R"(\color{magenta})");
        line4("1,0", xc - hb, y0 - 2, b);
        if (K7 >= 1) line4("1,0", xc - hb, y0 + h + 2, b);
    }
    put(R"(\color{black})");
    widthNumber(xc - hb, xc + hb, IB);
    pic::dimensionNumber(pic::Side::Left, 98, y0, y0 + h, IH);
    put(R"(\thinlines)");
    widthDimension(xc - hb, xc + hb, b);
    line4("0,1", 98, y0 - 5, h + 10);
    line4("1,0", 75, y0, 28);
    line4("1,0", 75, y0 + h, 28);
    put(R"(\thicklines)");
    pic::endPicture();
}

}  // namespace woj

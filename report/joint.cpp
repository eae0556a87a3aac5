// The frame-joint picture, the folded beam and the column on a stepped base.
#include "report/pic.h"
#include "report/report.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {

using pic::kSheet;
using pic::line4;
using pic::put;
using pic::scaled;

void TEXFIGJ0(const int32_t& IB, const int32_t& IH, const int32_t& Bb, const int32_t& Hb,
              const int32_t& IE, const int32_t& KBEAM) {
    // The box reaches 30 units further left for the names Bb and Hb, which
    // stand left of the beams' break marks.
    put(R"(\begin{picture}(150,200)(-40,-10))");
    put(R"(\thicklines)");
    REAL fact = 0.0f;
    TEXFIGJB(IB, IH, Bb, Hb, IE, KBEAM, fact);
    pic::endPicture();
}

void TEXFIGJB(const int32_t& IB, const int32_t& IH, const int32_t& Bb, const int32_t& Hb,
              const int32_t& IE, const int32_t& KBEAM, REAL& FACT) {
    if (IB <= 0) {
        FACT = 0.1f;
        if (IH > 400) FACT = 40.0 / (static_cast<double>(IH) + 400);
    } else {
        FACT = 80.0 / (static_cast<double>(pic::max2(IB, IH)) + 400);
    }
    const REAL f = FACT;
    const int32_t bc = scaled(IB, f), hc = scaled(IH, f), bb = scaled(Bb, f), hb = scaled(Hb, f);
    const int32_t e = scaled(IE, f);
    const int32_t w = pic::min2(bb, hc);   // cross beams never wider than the column depth
    put(R"(\color{blue})");

    // Plan about (50, 130): x along the column depth, y along its width.
    if (IB >= 0) {
        int32_t c;
        if (IB > 0) {
            TEXRECTANGLE(50 - hc / 2, 130 - bc / 2, 50 + hc / 2, 130 + bc / 2);
            c = bc;
        } else {
            pic::circle(3, 3, 50, 130, hc);
            c = hc;
        }
        const int32_t yb = 130 - c / 2, yt = yb + c, yl = yb + (c - bb) / 2 + e;
        line4("0,1", 50 - w / 2, yt, 15);
        line4("0,1", 50 + w / 2, yt, 15);
        WAVELINE(50 - w / 2, yt + 15, 50 + w / 2, yt + 15);
        line4("0,-1", 50 - w / 2, yb, 15);
        line4("0,-1", 50 + w / 2, yb, 15);
        WAVELINE(50 - w / 2, yb - 15, 50 + w / 2, yb - 15);
        line4("1,0", 50 - hc / 2 - 30, yl, 30);
        line4("1,0", 50 - hc / 2 - 30, yl + bb, 30);
        WAVELINE(50 - hc / 2 - 30, yl, 50 - hc / 2 - 30, yl + bb);
        if (KBEAM == 0) {
            line4("1,0", 50 + hc / 2, yl, 30);
            line4("1,0", 50 + hc / 2, yl + bb, 30);
            WAVELINE(50 + hc / 2 + 30, yl, 50 + hc / 2 + 30, yl + bb);
        }
    }

    // Elevation along the main beam, beam top at y = 45.
    const int32_t xl = 50 - hc / 2, xr = xl + hc;
    TEXRECTANGLE(50 - w / 2, 45 - hb, 50 + w / 2, 45);
    WAVELINE(xl, 68, xr, 68);
    line4("0,1", xl, 23 - hb, hb + 45);
    line4("0,-1", xr, 68, hb + 45);
    WAVELINE(xl, 23 - hb, xr, 23 - hb);
    line4("1,0", xl - 30, 45, 30);
    line4("1,0", xl - 30, 45 - hb, 30);
    WAVELINE(xl - 30, 45 - hb, xl - 30, 45);
    if (KBEAM == 0) {
        line4("1,0", xr, 45, 30);
        line4("1,0", xr, 45 - hb, 30);
        WAVELINE(xr + 30, 45 - hb, xr + 30, 45);
    }

    put(R"(\color{red})");
    put(R"(\thinlines)");
    DOT81LINEX(xl - 25, 130, xr + 25);
    if (IE != 0) DOT81LINEX(xl - 25, 130 + e, xr + 25);
    // The names stand clear of the lines they name: Bc above the centre
    // line, Bb and Hb left of the beams' break marks (which reach 9 units
    // left of xl - 30), right-aligned there. At fixed points they were
    // struck through by the centre line and the break marks.
    if (IB > 0) {
        WR(kSheet, R"(\put(45,)", Iw(4, 133 - bc / 2), "){Hc}");
        WR(kSheet, R"(\put()", Iw(4, xr - 15), ",", Iw(4, 132), "){Bc}");
    }
    WR(kSheet, R"(\put()", Iw(4, xl - 41), ",", Iw(4, 130 + e), R"(){\makebox(0,0)[r]{Bb}})");
    WR(kSheet, R"(\put()", Iw(4, xl - 41), ",", Iw(4, 45 - hb / 2), R"(){\makebox(0,0)[r]{Hb}})");
}

void TEXFIGZBM(const int32_t& IH) {
    REAL f = 0.1f;
    if (IH > 800) f = 100.0 / (static_cast<double>(IH) + 300);
    const int32_t d = pic::scaledStored(IH, f);
    put(R"(\begin{picture}(120,100)(0,0))");
    put(R"(\put(60,90){\line(5,-2){60}})");
    WR(kSheet, R"(\put(60,)", Iw(3, 90 - d), R"(){\line(5,-2){38}})");
    put(R"(\put(60,90){\line(-5,-2){60}})");
    WR(kSheet, R"(\put(60,)", Iw(3, 90 - d), R"(){\line(-5,-2){38}})");
    put(R"(\put(120,75){\line(-2,-5){27}})");
    put(R"(\put(0,75){\line(2,-5){27}})");
    put(R"(\thicklines)");
    put(R"(\put(60,83){\line(5,-2){58}})");
    WR(kSheet, R"(\put(40,)", Iw(3, 105 - d), R"(){\line(5,-2){60}})");
    put(R"(\put(60,83){\line(-5,-2){58}})");
    WR(kSheet, R"(\put(80,)", Iw(3, 105 - d), R"(){\line(-5,-2){60}})");
    pic::endPicture();
}

void TEXFIGPBASE(const int32_t& IB, const int32_t& IH, const int32_t& /*KOPT*/,
                 const int32_t& IBASEL, const int32_t& IBASEW, const int32_t& ISTEP) {
    using pic::line5;
    put(R"(\begin{picture}(120,100)(0,0))");
    const int32_t t = pic::max2(IB, IH);
    REAL f = t <= 1600 ? 100.0 / (t + 800) : 100.0 / (t + 1600);
    if (ISTEP > 300) f = f * 300 / ISTEP;
    if (IBASEL > 4000) f = f * 4000 / IBASEL;

    const REAL foreshorten = 0.54f;   // depth along y drawn in oblique view
    const int32_t a = INT(REAL(IB * f) / 2.0);
    const int32_t b = INT(REAL(IH * (f * foreshorten)) / 2.0);
    const int32_t s = scaled(ISTEP, f);
    const int32_t u = INT(s * foreshorten);
    const int32_t L = scaled(IBASEL, f);
    const int32_t W = INT(IBASEW * f * foreshorten);

    put(R"(\color{black})");
    put(R"(\thicklines)");
    IGrColourN(160);
    put(R"(\thinlines)");

    // Plan about (50, 32).
    TEXRECTANGLE(50 - L / 2, 32 - W / 2, 50 + L / 2, 32 + W / 2);
    TEXRECTANGLE(50 - a, 32 - b, 50 + a, 32 + b);
    TEXRECTANGLE(50 - (s / 2 + a), 32 - b - u / 2, 50 + s / 2 + a, 32 + b + u / 2);
    TEXRECTANGLE(50 - (a + s), 32 - b - u, 50 + a + s, 32 + b + u);

    // Elevation.
    line5("1,0", 50 - a, 94, 2 * a);
    line5("0,1", 50 - a, 84, 10);
    line5("0,1", 50 + a, 84, 10);
    line5("0,-1", 50 - L / 2, 84 - u, u);
    line5("0,-1", 50 + L / 2, 84 - u, u);
    line5("1,0", 50 - L / 2, 84 - u, L / 2 - a - s / 2);
    line5("-1,0", 50 + L / 2, 84 - u, L / 2 - a - s / 2);
    line5("0,1", 50 - (s / 2 + a), 84 - u, u);
    line5("0,1", 50 + s / 2 + a, 84 - u, u);
    line5("1,0", 50 - (s / 2 + a), 84, s / 2);
    line5("1,0", 50 + a, 84, s / 2);
    line5("1,0", 50 - L / 2, 84 - 2 * u, L);
    WR(kSheet, R"(\multiput()", Iw(5, 50 - a), ",", Iw(5, 84), R"()(4,4){5}{\line(-1,-1){2}})");
    WR(kSheet, R"(\multiput()", Iw(5, 50 + a), ",", Iw(5, 84), R"()(4,4){5}{\line(1,-1){2}})");
    pic::endPicture();
}

}  // namespace woj

#include <algorithm>
#include <cstdint>

#include "bearing_punching_torsion/zunpnch.h"
#include "bearing_punching_torsion/zunpuj.h"
#include "report/report.h"
#include "runtime/format.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

// The four slab edges of the sheet's plan, each with its break mark.
void texSlabEdges() {
    WAVELINE(8, -16, 8, 40);
    WAVELINE(92, -16, 92, 40);
    WAVELINE(8, -16, 92, -16);
    WAVELINE(8, 40, 92, 40);
}

// A screen line broken in its middle: the two halves and the three strokes
// of the break mark through the four points.
void breakMark(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    IGrDrawLine(x1, y1, x2, y2);
    IGrDrawLine(x2, y2, x3, y3);
    IGrDrawLine(x3, y3, x4, y4);
}

// A horizontal line at y from `left` to `right`, broken between 480 and 520
// by a mark reaching up and down from it.
void brokenAcross(double left, double right, double y, double up, double down) {
    IGrDrawLine(left, y, 480, y);
    IGrDrawLine(520, y, right, y);
    breakMark(480, y, 499, y + up, 501, y - down, 520, y);
}

// The plan's frame with break marks on its four sides, bottom edge at y0 and
// top edge at y1; the side marks run from ym through ya and yb to ym + 40,
// the top and bottom marks reach up and down from their edge.
void screenFrame(double y0, double y1, double ym, double ya, double yb, double upTop, double downTop,
                 double upBottom, double downBottom) {
    for (double x : {80.0, 920.0}) {
        IGrDrawLine(x, y0, x, ym);
        IGrDrawLine(x, ym + 40, x, y1);
        breakMark(x, ym, x - 40, ya, x + 40, yb, x, ym + 40);
    }
    brokenAcross(80, 920, y1, upTop, downTop);
    brokenAcross(80, 920, y0, upBottom, downBottom);
}

// The plan of a column with the cone's base, the critical section and the
// four cone edges; the column is drawn with the fill style set beforehand.
void columnPlan() {
    IGrLineStyle(2);
    IGrRectangle(200, 190, 800, 530);
    IGrLineStyle(3);
    IGrRectangle(300, 246.5, 700, 475.5);
    IGrLineStyle(0);
    IGrRectangle(400, 300, 600, 420);
    IGrLineStyle(2);
    IGrDrawLine(200, 190, 400, 300);
    IGrDrawLine(200, 530, 400, 420);
    IGrDrawLine(600, 420, 800, 530);
    IGrDrawLine(600, 300, 800, 190);
}

// The break line across a cut column at height y.
void columnCut(double y, double up, double down) { brokenAcross(350, 650, y, up, down); }

// The cone's sides in elevation, broken lines.
void coneLines() {
    IGrLineStyle(2);
    IGrDrawLine(600, 790, 800, 902);
    IGrDrawLine(200, 902, 400, 790);
}

}  // namespace

void TEXFIGPUNCH(const int32_t& IB, const int32_t& IH, const int32_t& KB, int32_t& IBH) {
    const int32_t dmax = std::max(IB, IH);
    REAL k = dmax <= 1600 ? 100.0f / (dmax + 800.0f) : 100.0f / (dmax + 1600.0f);
    if (dmax > 300) k = k * 300.0f / dmax;
    int32_t bs = INT(IB * k);
    const int32_t hs = INT(IH * k * 0.54f);
    int32_t bs2 = bs / 2;
    const int32_t hs2 = hs / 2;
    const int32_t ds = INT(dmax * k);
    IBH = ds;
    const int32_t ds2 = ds / 2, dy = INT(ds * 0.54f), dy2 = dy / 2;

    // The box holds the slab's lower break mark (down to y = -25), which ran
    // into the line under the picture when the box ended at -10, and the
    // load arrows (up to 100) with a few units to spare.
    WR(9, R"(\begin{picture}(120,143)(-10,-28))");
    WR(9, R"(\thicklines)");
    if (KB == 1) {
        if (IB <= 0) {
            WR(9, R"(\put(50,)", Iw(3, hs), R"(){\circle{30}})");
            WR(9, R"(\put(50,)", Iw(3, hs), R"(){\circle{20}})");
            WR(9, R"(\put(50,)", Iw(3, hs), R"(){\circle{10}})");
        } else {
            TEXRECTANGLE(20, -5, 80, 29);
            TEXRECTANGLE(30, 1, 70, 23);
            TEXRECTANGLE(40, 6, 60, 18);
        }
        texSlabEdges();
        WR(9, R"(\put(8,)", Iw(4, 79), R"(){\line(1,0){32}})");
        WR(9, R"(\put(60,)", Iw(4, 79), R"(){\line(1,0){32}})");
        WR(9, R"(\put(8,)", Iw(4, 90), R"(){\line(1,0){84}})");
        for (int32_t x = 10; x <= 90; x += 10) WR(9, R"(\put()", Iw(2, x), R"(,100){\vector(0,-1){10}})");
        for (int32_t x = 40; x <= 60; x += 10) WR(9, R"(\put()", Iw(2, x), R"(,55){\vector(0,1){10}})");
        WR(9, R"(\put(40,)", Iw(4, 74), R"(){\line(0,1){ 5}})");
        WR(9, R"(\put(60,)", Iw(4, 74), R"(){\line(0,1){ 5}})");
        WR(9, R"(\put(35,)", Iw(4, 74), R"(){\line(1,0){12}})");
        WR(9, R"(\put(52,)", Iw(4, 74), R"(){\line(1,0){12}})");
        WAVELINE(35, 74, 65, 74);
    } else if (KB == 2) {
        if (IB >= 1) {
            const int32_t c = bs2 + ds2;
            DOT81LINEX(50 - c, hs + hs2 + dy2, 50 + c);
            DOT81LINEX(50 - c, hs - hs2 - dy2, 50 + c);
            DOT81LINEY(50 - c, hs - hs2 - dy2, hs + hs2 + dy2);
            DOT81LINEY(50 + c, hs - hs2 - dy2, hs + hs2 + dy2);
            TEXRECTANGLE(50 - bs2, hs - hs2, 50 + bs2, hs + hs2);
        } else {
            for (int32_t d : {ds + hs2, hs2 + bs2, hs2})
                WR(9, R"(\put(50,)", Iw(3, hs), R"(){\circle{)", Iw(4, d), "}}");
        }
        texSlabEdges();
        WR(9, R"(\put(8,)", Iw(4, 92 - dy), R"(){\line(1,0){84}})");
        WR(9, R"(\put(8,)", Iw(4, 94 - dy), R"(){\line(1,0){84}})");
        WR(9, R"(\put(8,90){\line(1,0){84}})");
        if (IB < 1) bs2 = hs2;
        const int32_t p = bs <= 0 ? hs / 2 : bs / 2;
        for (int32_t i = 1; i <= 3; ++i)
            WR(9, R"(\put()", Iw(4, 50 - bs2 + (i - 1) * p), R"(,99){\vector(0,-1){9}})");
    }
    WR(9, R"(\end{picture})");
    WR(9, R"(\ \\[9pt])");
}

void FIGPUNCH(const int32_t& IB, const int32_t& IH, const int32_t& KB, const int32_t& IBH) {
    const int32_t dmax = std::max(IB, IH);
    REAL k = dmax <= 1600 ? 1000.0f / (dmax + 800.0f) : 1000.0f / (dmax + 1600.0f);
    if (IBH > 300) k = k * 300.0f / IBH;
    const REAL bp = IB * k, hp = IH * k * 0.54f, tp = IBH * k;
    const REAL ty = 0.54f * tp;
    REAL bp2 = bp / 2.0f;
    const REAL hp2 = hp / 2.0f, tp2 = tp / 2.0f, ty2 = ty / 2.0f;

    IGrClearArea();
    IGrUnits(0, 0, 1000, 1000);
    IGrLineThickness(2);
    IGrColourN(160);
    if (KB == 1) {
        IGrFillStyle(0, 2, 2);
        if (IB >= 1) {
            columnPlan();
        } else {
            IGrLineStyle(2);
            IGrDrawCircle(500, 340, 300);
            IGrLineStyle(3);
            IGrDrawCircle(500, 340, 200);
            IGrLineStyle(0);
            IGrDrawCircle(500, 340, 100);
        }
        IGrLineStyle(0);
        screenFrame(80, 590, 320, 338, 342, 40, 40, 30, 30);
        // Elevation: the slab over the column and the cut column below.
        IGrDrawLine(80, 792, 400, 792);
        IGrDrawLine(600, 792, 920, 792);
        IGrDrawLine(80, 902, 920, 902);
        IGrDrawLine(400, 790, 400, 740);
        IGrDrawLine(600, 790, 600, 740);
        columnCut(740, 40, 40);
        for (double x : {80.0, 920.0}) {
            IGrDrawLine(x, 770, x, 825);
            IGrDrawLine(x, 865, x, 930);
            breakMark(x, 825, x - 40, 844, x + 40, 846, x, 865);
        }
        coneLines();
        IGrLineStyle(0);
        IGrColourN(32);
        for (int32_t i = 1; i <= 20; ++i) IGrDrawArrow(59 + 42 * i, 945, 59 + 42 * i, 907, 1);
        for (int32_t i = 1; i <= 6; ++i) IGrDrawArrow(360 + 40 * i, 645, 360 + 40 * i, 695, 1);
    } else if (KB == 2) {
        if (IB >= 1) {
            IGrLineStyle(2);
            IGrRectangle(500 - bp2 - tp, 340 - hp2 - ty, 500 + bp2 + tp, 340 + hp2 + ty);
            IGrLineStyle(3);
            IGrRectangle(500 - bp2 - tp2, 340 - hp2 - ty2, 500 + bp2 + tp2, 340 + hp2 + ty2);
            IGrFillStyle(0, 2, 2);
            IGrLineStyle(0);
            IGrRectangle(500 - bp2, 340 - hp2, 500 + bp2, 340 + hp2);
            IGrLineStyle(2);
            IGrDrawLine(500 - bp2, 340 - hp2, 500 - bp2 - tp, 340 - hp2 - ty);
            IGrDrawLine(500 - bp2, 340 + hp2, 500 - bp2 - tp, 340 + hp2 + ty);
            IGrDrawLine(500 + bp2, 340 + hp2, 500 + bp2 + tp, 340 + hp2 + ty);
            IGrDrawLine(500 + bp2, 340 - hp2, 500 + bp2 + tp, 340 - hp2 - ty);
        } else {
            IGrFillStyle(0, 2, 2);
            IGrLineStyle(2);
            IGrDrawCircle(500, 340, hp2 + tp);
            IGrLineStyle(3);
            IGrDrawCircle(500, 340, hp2 + tp2);
            // The loaded circle is filled, set apart from the open outlines.
            IGrFillStyle(3, 2, 2);
            IGrLineStyle(0);
            IGrDrawCircle(500, 340, hp2);
        }
        IGrLineStyle(0);
        screenFrame(100, 620, 340, 359, 361, 40, 40, 40, 30);
        IGrDrawLine(80, 920 - ty, 920, 920 - ty);
        IGrDrawLine(80, 930 - ty, 920, 930 - ty);
        IGrDrawLine(80, 902, 920, 902);
        if (IB < 1) bp2 = hp2;
        IGrDrawLine(500 - bp2, 940, 500 + bp2, 940);
        IGrLineStyle(2);
        IGrDrawLine(500 - bp2 - tp, 920 - ty, 500 - bp2, 902);
        IGrDrawLine(500 + bp2, 902, 500 + bp2 + tp, 920 - ty);
        IGrLineStyle(0);
        IGrColourN(32);
        const REAL p = IB < 1 ? hp / 4.0f : bp / 4.0f;
        for (int32_t i = 1; i <= 5; ++i) {
            const double x = 500 - bp2 - p + i * p;
            IGrDrawArrow(x, 940, x, 902, 1);
        }
    }
}

void TEXFIGPUJ(const int32_t&, const int32_t&) {
    // The box holds the whole drawing with a few units to spare: the lower
    // slab's break marks reach down to y = -29 (a box ending at -10 let them
    // run into the line under the picture), the upper column's up to 105.
    WR(9, R"(\begin{picture}(120,147)(-10,-32))");
    WR(9, R"(\thicklines)");
    for (int32_t y : {-11, 23}) WR(9, R"(\multiput()", Iw(3, 20), ",", Iw(3, y), R"()(5,0){12}{\line(1,0){3}})");
    for (int32_t x : {20, 80}) WR(9, R"(\multiput()", Iw(3, x), ",", Iw(3, -11), R"()(0,5){7}{\line(0,1){3}})");
    DOT81LINEX(30, -5, 70);
    DOT81LINEX(30, 18, 70);
    DOT81LINEY(30, -5, 18);
    DOT81LINEY(70, -5, 18);
    TEXRECTANGLE(40, 0, 60, 12);
    WAVELINE(8, -20, 8, 31);
    WAVELINE(92, -20, 92, 31);
    WAVELINE(8, 31, 92, 31);
    WAVELINE(8, -20, 92, -20);
    const auto across = [](int32_t x, int32_t y, int32_t n) {
        WR(9, R"(\put()", Iw(3, x), ",", Iw(3, y), R"(){\line(1,0){)", Iw(3, n), "}}");
    };
    const auto up = [](int32_t x, int32_t y, int32_t n) {
        WR(9, R"(\put()", Iw(3, x), ",", Iw(3, y), R"(){\line(0,1){)", Iw(3, n), "}}");
    };
    across(8, 86, 32);
    across(60, 86, 32);
    WAVELINE(8, 60, 8, 86);
    WAVELINE(92, 60, 92, 86);
    across(8, 60, 32);
    across(60, 60, 32);
    WAVELINE(35, 96, 65, 96);
    up(40, 86, 10);
    up(60, 86, 10);
    WAVELINE(35, 50, 65, 50);
    up(40, 50, 10);
    up(60, 50, 10);
    WR(9, R"(\multiput()", Iw(3, 60), ",", Iw(3, 60), R"()(13,13){2}{\line(1,1){10}})");
    WR(9, R"(\multiput()", Iw(3, 40), ",", Iw(3, 60), R"()(-13,13){2}{\line(-1,1){10}})");
    WR(9, R"(\end{picture})");
    WR(9, R"(\ \\[9pt])");
}

void FIGPUJ(const int32_t&, const int32_t&) {
    IGrClearArea();
    WGrTextFont(102, 1, 0.01333, 0.036);
    WGrTextFont(0.05, 0.11);
    IGrColourN(223);
    IPgPlotPosition(0.05, 0.05, 0.95, 0.95);
    IGrUnits(0, 0, 1000, 1000);
    IGrLineThickness(2);
    IGrColourN(160);
    IGrFillStyle(0, 2, 2);
    columnPlan();
    IGrLineStyle(0);
    screenFrame(100, 610, 340, 359, 361, 40, 40, 40, 30);
    for (double y : {792.0, 902.0}) {
        IGrDrawLine(80, y, 400, y);
        IGrDrawLine(600, y, 920, y);
    }
    IGrDrawLine(400, 902, 400, 960);
    IGrDrawLine(600, 902, 600, 960);
    columnCut(960, 40, 40);
    IGrDrawLine(400, 790, 400, 700);
    IGrDrawLine(600, 790, 600, 700);
    columnCut(700, 40, 40);
    coneLines();
    IGrLineStyle(0);
}

}  // namespace woj

// Picture primitives shared by the sheet's pictures: rectangles, the T
// outline, break lines and dash-dot lines.
#include <cmath>

#include "report/pic.h"
#include "report/report.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {

using pic::kSheet;

void TEXRECTANGLE(const int32_t& IX1, const int32_t& IY1, const int32_t& IX2, const int32_t& IY2) {
    pic::line5("1,0", IX1, IY1, IX2 - IX1);
    pic::line5("0,1", IX2, IY1, IY2 - IY1);
    pic::line5("-1,0", IX2, IY2, IX2 - IX1);
    pic::line5("0,-1", IX1, IY2, IY2 - IY1);
}

void TEXTSHAPE(const int32_t IX[8], const int32_t IY[8]) {
    pic::put("%Tshape");
    pic::line5("1,0", IX[0], IY[0], IX[1] - IX[0]);
    pic::line5("0,1", IX[1], IY[1], IY[2] - IY[1]);
    pic::line5("1,0", IX[2], IY[2], IX[3] - IX[2]);
    pic::line5("0,1", IX[3], IY[3], IY[4] - IY[3]);
    pic::line5("-1,0", IX[4], IY[4], IX[4] - IX[5]);
    pic::line5("0,-1", IX[5], IY[5], IY[5] - IY[6]);
    pic::line5("1,0", IX[6], IY[6], IX[7] - IX[6]);
    pic::line5("0,-1", IX[7], IY[7], IY[7] - IY[0]);
}

void WAVELINE(const int32_t& IX1, const int32_t& IY1, const int32_t& IX2, const int32_t& IY2) {
    // The two tests are independent: a point gets both marks. A line
    // shorter than its mark (a member scaled down to a few units) is the
    // mark alone: its straight pieces are of no length, not of less.
    if (IY1 == IY2) {
        const int32_t h = pic::max2((IX2 - IX1) / 2 - 3, 0);
        pic::line4("1,0", IX1 - 5, IY1, h);
        WR(kSheet, R"(\put()", Iw(4, IX1 - 5 + h), ",", Iw(4, IY1), R"(){\line(2,5){4}})");
        WR(kSheet, R"(\put()", Iw(4, IX1 - 1 + h), ",", Iw(4, IY1 + 9), R"(){\line(2,-5){8}})");
        WR(kSheet, R"(\put()", Iw(4, IX1 + 7 + h), ",", Iw(4, IY1 - 9), R"(){\line(2,5){4}})");
        pic::line4("1,0", IX1 + 11 + h, IY1, h);
    }
    if (IX1 == IX2) {
        const int32_t v = pic::max2((IY2 - IY1) / 2 - 3, 0);
        pic::line4("0,1", IX1, IY1 - 5, v);
        pic::line4("5,2", IX1, IY1 - 5 + v, 10);
        pic::line4("-5,2", IX1 + 9, IY1 - 1 + v, 18);
        pic::line4("5,2", IX1 - 9, IY1 + 7 + v, 10);
        pic::line4("0,1", IX1, IY1 + 11 + v, v);
    }
}

void WAVELINE0(const REAL& X1, const REAL& Y1, const REAL& X2, const REAL& Y2) {
    if (std::fabs(Y2 - Y1) <= 0.1f) {
        const REAL h = (X2 - X1) / 2 - 8 + 5;
        const REAL x0 = X1 - 50;
        IGrDrawLine(x0, Y1, x0 + h, Y1);
        IGrDrawLine(x0 + h, Y1, x0 + h + 40, Y1 + 100);
        IGrDrawLine(x0 + h + 40, Y1 + 100, x0 + h + 80, Y1 - 100);
        IGrDrawLine(x0 + h + 80, Y1 - 100, x0 + h + 120, Y1);
        IGrDrawLine(x0 + h + 120, Y1, x0 + 2 * h + 120, Y1);
    }
    if (std::fabs(X2 - X1) < 0.1f) {
        const REAL v = (Y2 - Y1) / 2 - 8 + 5;
        const REAL y0 = Y1 - 50;
        IGrDrawLine(X1, y0, X1, y0 + v);
        IGrDrawLine(X1, y0 + v, X1 - 75, y0 + v + 30);
        IGrDrawLine(X1 - 75, y0 + v + 30, X1 + 75, y0 + v + 60);
        IGrDrawLine(X1 + 75, y0 + v + 60, X1, y0 + v + 90);
        IGrDrawLine(X1, y0 + v + 90, X1, y0 + 2 * v + 90);
    }
}

void DOT81LINEX(const int32_t& IX1, const int32_t& IY, const int32_t& IX2) {
    const int32_t n = (IX2 - IX1) / 10;
    WR(kSheet, R"(\multiput()", Iw(4, IX1), ",", Iw(4, IY), ")(11,0){", Iw(4, n), R"(}{\line(1,0){8}})");
    WR(kSheet, R"(\multiput()", Iw(4, IX1 + 9), ",", Iw(4, IY), ")(11,0){", Iw(4, n - 1),
       R"(}{\line(1,0){1}})");
}

void DOT81LINEY(const int32_t& IX, const int32_t& IY1, const int32_t& IY2) {
    // A vertical centre line always shows at least two dashes and a dot.
    const int32_t n = pic::max2((IY2 - IY1) / 10, 2);
    WR(kSheet, R"(\multiput()", Iw(4, IX), ",", Iw(4, IY1), ")(0,11){", Iw(4, n), R"(}{\line(0,1){8}})");
    WR(kSheet, R"(\multiput()", Iw(4, IX), ",", Iw(4, IY1 + 9), ")(0,11){", Iw(4, n - 1),
       R"(}{\line(0,1){1}})");
}

}  // namespace woj

// Bar counts by section size, and the column elevation figure.
#include <algorithm>

#include "columns/colfig.h"
#include "toolkit/toolkit.h"

namespace woj {

int32_t JFZSOFGZ(const REAL& D) {
    static constexpr float kUpTo[] = {251, 405, 610, 810, 1010, 1210, 1410};
    for (int32_t i = 0; i < 7; ++i)
        if (D <= kUpTo[i]) return i + 2;
    return 9;
}

int32_t KFDNDS(const int32_t& N) {
    // The 10 mm gaps between the bands hold the count back: a size in a gap
    // keeps what the call before gave, for the whole run.
    static int32_t kept = 0;
    static constexpr struct { int32_t from, to, count; } kBands[] = {
        {INT32_MIN, 249, 2}, {251, 419, 3}, {431, 619, 4}, {631, 819, 5},
        {831, 1019, 6},      {1031, 1219, 7}, {1231, 1419, 8}, {1431, 1619, 9}};
    for (const auto& b : kBands) {
        if (N >= b.from && N <= b.to) {
            kept = b.count;
            break;
        }
    }
    return kept;
}

namespace {

// A restraint mark at one end of the column: two bars across and the ground
// line, on the left of the column or mirrored to its right.
void restraint(bool right, REAL ya, REAL yb, REAL y0, REAL y1) {
    const auto x = [right](REAL v) { return right ? REAL(1000.0f - v) : v; };
    IGrDrawLine(x(100), ya, x(300), ya);
    IGrDrawLine(x(100), yb, x(300), yb);
    IGrDrawLine(x(100), y0, x(100), y1);
}

bool rightMark(int32_t k) {
    if (k == 0) IGrColourN(48);
    else if (k == 1) IGrColourN(0);
    return k == 0 || k == 1;
}

}  // namespace

void BPUTFIG4(const int32_t& /*K1*/, const int32_t& B, const int32_t& H, const int32_t& /*K4*/,
              const int32_t& /*K5*/, const int32_t& KTOP, const int32_t& KBOT) {
    IGrClearArea();
    WGrTextFont(102, 1, 0.01333, 0.036);
    WGrTextFont(0.05, 0.11);
    IGrColourN(223);
    IPgPlotPosition(0.05, 0.05, 0.95, 0.95);
    IGrUnits(0, 0, 1000, 2000);
    IGrLineThickness(2);
    IGrFillStyle(1, 2, 1);
    IGrColourN(48);

    // The section stands in the middle of the column, 400 units across for
    // its depth h.
    const REAL s = 1000.0 / (std::max(2.0 * B, double(H)) + 2000.0);
    REAL k;
    if (2.0 * B * s >= 1.0) {
        // A depth of zero gives no proportion: INT turns it into its
        // out-of-range value rather than undefined behaviour.
        k = INT(REAL(200.0 * B / H));
        IGrRectangle(300, REAL(1000.0f - k), 700, REAL(1000.0f + k));
    } else {
        const REAL sc = H > 400 ? REAL(400.0 / (H + 1000.0)) : REAL(1.0f);
        const REAL d = H * sc;
        const REAL x0 = 500.0f - B * sc;
        IGrDrawCircle(x0, REAL(1000.0f + d), REAL(1.1f * d));
        IGrColourN(32);
        const REAL dx = 0.6928f * d;
        IGrDrawCircle(x0, REAL(1000.0f + 0.1f * d), 12);
        IGrDrawCircle(x0, REAL(1000.0f + 1.9f * d), 12);
        IGrDrawCircle(REAL(x0 + dx), REAL(1000.0f + 1.5f * d), 12);
        IGrDrawCircle(REAL(x0 - dx), REAL(1000.0f + 1.5f * d), 12);
        IGrDrawCircle(REAL(x0 + dx), REAL(1000.0f + 0.5f * d), 12);
        IGrDrawCircle(REAL(x0 - dx), REAL(1000.0f + 0.5f * d), 12);
        k = 200.0f;
    }

    const REAL y1 = 900.0f - k, y2 = 1050.0f + k;
    IGrDrawLine(300, 50, 300, REAL(y1 + 50.0f));
    IGrDrawLine(700, 50, 700, REAL(y1 + 50.0f));
    IGrDrawLine(300, y2, 300, 1950);
    IGrDrawLine(700, y2, 700, 1950);

    restraint(false, 150, 350, 125, 375);
    restraint(false, 1850, 1650, 1625, 1875);
    if (rightMark(KBOT)) restraint(true, 150, 350, 125, 375);
    if (rightMark(KTOP)) restraint(true, 1850, 1650, 1625, 1875);
    IGrColourN(48);

    IGrColourN(32);
    IGrLineStyle(0);
    IGrDrawLine(20, 350, 80, 350);
    IGrDrawLine(20, 1850, 80, 1850);
    IGrDrawLine(50, 350, 50, 1850);
    IGrTextAt(90, 980, "lc");

    IGrTextPlacement(1, 90, 0, 1);
    IGrTextPlacement(1, 0, 0, 1);
    IGrTextAt(490, 750, "Hc");
    IGrTextAt(780, 970, "Bc");
    IGrColourN(48);
}

}  // namespace woj

// Plots of the Mx-My curve table: moments from -Mmax to +Mmax map onto user
// units 100..900 on both axes, a zero moment onto 500.
#include <algorithm>
#include <cmath>

#include "columns/mxmy.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

// 800 user units span the 2 RMMAX of moments; an RMMAX of 0.1 or less, as from an empty table,
// takes 800 and so never divides by nil.
REAL plotScale(const REAL& RMMAX) { return RMMAX <= 0.1f ? REAL(800.0f) : REAL(800.0f / (2.0f * RMMAX)); }

void frame(const int32_t& colour, const double& charWidth, const double& charHeight, const REAL& RMMAX) {
    IGrColourN(colour);
    IPgPlotPosition(0.1, 0.1, 0.9, 0.9);
    WGrTextFont(102, 1, charWidth, charHeight);
    // The plot area spans -RMMAX..RMMAX, the same range plotScale maps onto 800 units.
    IPgArea(-RMMAX, -RMMAX, RMMAX, RMMAX);
    IPgDrawFrame();
    IPgTitleFirst(" ");
    IPgTitleSecond(" ");
}

void title() {
    WGrTextFont(0.03, 0.08);
    IPgTitleText("Mx - My  ", "C");
}

// Curve K (1..11) of the table, each point at base + sc (shift + M) on
// both axes.
void tableCurve(int32_t K, float base, const REAL& shift, const REAL& sc) {
    const MxMyTable& t = MXMYTAB;
    const REAL(&mx)[72] = t.XYM[2 * K - 2];
    const REAL(&my)[72] = t.XYM[2 * K - 1];
    // With RMMAX 400 (sc 1) and ZUNMFIG's base 100 and shift RMMAX, M = -400 lands at 100, M = 0
    // at 500 and M = 400 at 900.
    auto at = [&](const REAL& m) { return REAL(base + sc * (shift + m)); };
    IGrPositionTo(at(mx[0]), at(my[0]));
    // Only the first NPT points, capped at 72, are joined; with NPT of 1 or less the pen only
    // moves to the first point.
    for (int32_t p = 1; p < std::min(t.NPT, 72); ++p) IGrDrawTo(at(mx[p]), at(my[p]));
}

}  // namespace

void ZUNMFIG() {
    static const char* const kLegend[11] = {"n=0.0", "n=0.1", "n=0.2", "n=0.3", "n=0.4", "n=0.5",
                                            "n=0.6", "n=0.7", "n=0.8", "n=0.9", "n=1.0"};
    const MxMyTable& t = MXMYTAB;
    REAL RMMAX = 0.0f;
    // RMMAX is the largest absolute moment of either axis over the used points of all eleven
    // curves.
    for (int32_t v = 0; v < 22; ++v)
        for (int32_t p = 0; p < std::min(t.NPT, 72); ++p)
            if (std::fabs(t.XYM[v][p]) > RMMAX) RMMAX = std::fabs(t.XYM[v][p]);
    const REAL sc = plotScale(RMMAX);

    frame(32, 0.01, 0.03, RMMAX);
    WRF(18, "(F6.1,E11.3)", {double(REAL(-0.1f))});

    for (int32_t K = 1; K <= 11; ++K) {
        IGrColourN(16 * K);
        // Legend rows step down 30 units: curve 1 at 900, curve 11 at 600.
        const int32_t y = 930 - 30 * K;
        IGrDrawLine(110, y, 140, y);
        IGrTextAt(180, y, kLegend[K - 1]);
        tableCurve(K, 100.0f, RMMAX, sc);
    }

    IGrTextAt(700, 920, "max M=");
    IGrTextAt(500, 30, "Mx");
    IGrTextAt(30, 500, "My");
    IGrTextReal(780, 920, RMMAX, "(F7.1)");
    IGrTextAt(920, 920, "kN·m");
    title();
}

void MXMYFIG1(const int32_t& K) {
    if (K < 1 || K > 11) return;
    const MxMyTable& t = MXMYTAB;
    REAL RMMAX = 0.0f;
    if (t.MX0[K - 1] > RMMAX) RMMAX = t.MX0[K - 1];
    if (t.MY0[K - 1] > RMMAX) RMMAX = t.MY0[K - 1];
    const REAL sc = plotScale(RMMAX);
    frame(160, 0.01333, 0.036, RMMAX);
    // From here RMMAX holds MY0, the value labelled max My below; the frame has already taken the
    // larger end moment.
    RMMAX = t.MY0[K - 1];

    // The fitted curve, from (MX0, 0) to (0, MY0): at each x = Mx/MX0 the
    // larger root y of 1 - x - y = a x(x - 1) + b y(y - 1).
    const REAL a = t.AFIT[K - 1], b = t.BFIT[K - 1];
    const REAL mx0 = t.MX0[K - 1], my0 = t.MY0[K - 1];
    IGrColourN(160);
    IGrPositionTo(REAL(500.0f + sc * mx0), 500.0f);
    const REAL step = mx0 / 15.0f;
    REAL mx = mx0;
    for (int32_t i = 0; i < 16; ++i) {
        const REAL x = mx / mx0;
        // The + root of b y² + (1 - b) y + (x - 1)(a x + 1) = 0; at x = 0 the discriminant is (b +
        // 1)², so for b > -1 the curve ends at y = 1, the point (0, MY0).
        const REAL r = ((b - 1.0f) + std::sqrt((b - 1.0f) * (b - 1.0f) - 4.0f * b * (x - 1.0f) * (a * x + 1.0f))) /
                       (2.0f * b);
        IGrDrawTo(REAL(500.0f + sc * mx), REAL(500.0f + sc * r * my0));
        mx -= step;
    }

    IGrColourN(16);
    // Base 500 with no shift puts a zero moment at the centre, on the same scale as the fitted
    // curve.
    tableCurve(K, 500.0f, 0.0f, sc);
    IGrTextAt(700, 900, "max My=");
    IGrTextReal(780, 900, RMMAX, "(F11.1)");
    IGrTextAt(880, 900, "kN·m");
    title();
}

}  // namespace woj

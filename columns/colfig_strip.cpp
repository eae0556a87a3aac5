// Stirrup layout of a column section: the hoop with its inner legs, or the
// circular hoop with its cross ties.
#include <algorithm>
#include <vector>

#include "columns/colfig.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

// Where the inner legs stand, as fractions of the whole section side (not
// of the hoop), for N legs with the hoop's two sides counted in. Four legs
// across b use two decimals, across h three.
const std::vector<float>& legFractions(int32_t n, bool alongB) {
    static const std::vector<float> kNone;
    static const std::vector<float> kLegs[] = {
        {0.5f},
        {0.33f, 0.67f},
        {0.25f, 0.5f, 0.75f},
        {0.2f, 0.4f, 0.6f, 0.8f},
        {0.167f, 0.333f, 0.5f, 0.667f, 0.833f},
        {0.143f, 0.286f, 0.429f, 0.572f, 0.714f, 0.857f},
        {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f},
    };
    static const std::vector<float> kFourAcrossH = {0.333f, 0.667f};
    if (n < 3 || n > 9) return kNone;
    if (n == 4 && !alongB) return kFourAcrossH;
    return kLegs[n - 3];
}

void rectangular(int32_t IB, int32_t IH, int32_t N1, int32_t N2, REAL x0, REAL y0, REAL B, REAL H, REAL c) {
    IGrRectangle(x0, y0, REAL(x0 + B), REAL(y0 + H));
    IGrColourN(32);
    IGrTextInteger(REAL(x0 + B / 2.0f), 70, IB, 5);
    IGrTextPlacement(1, 90, 0, 1);
    IGrTextInteger(920, REAL(y0 + H / 2.0f), IH, 5);
    IGrTextPlacement(1, 0, 0, 1);

    IGrFillStyle(0, 2, 2);
    // The hoop's centre line lies half the cover inside the faces.
    const REAL left = x0 + c / 2.0f, right = x0 + B - c / 2.0f;
    const REAL bottom = y0 + c / 2.0f, top = y0 + H - c / 2.0f;
    IGrRectangle(left, bottom, right, top);

    // A small square section with four legs each way takes a diamond tie
    // instead of two crossing pairs.
    if (N1 == 4 && N2 == 4 && IB > 250 && IB <= 400 && IH > 250 && IH <= 400) {
        const REAL midX = x0 + B / 2.0f, midY = y0 + H / 2.0f;
        IGrDrawLine(left, midY, midX, top);
        IGrDrawLine(midX, bottom, right, midY);
        IGrDrawLine(left, midY, midX, bottom);
        IGrDrawLine(midX, top, right, midY);
        return;
    }
    for (float f : legFractions(N1, true)) {
        const REAL x = x0 + f * B;
        IGrDrawLine(x, bottom, x, top);
    }
    for (float f : legFractions(N2, false)) {
        const REAL y = y0 + f * H;
        IGrDrawLine(left, y, right, y);
    }
}

void circular(int32_t IB, int32_t IH, int32_t N1, REAL cx, REAL cy, REAL B, REAL H) {
    if (IB == 0) IGrDrawCircle(cx, cy, H);
    else if (IB > 1) IGrDrawCircle(cx, cy, REAL(1.1f * H));
    IGrColourN(32);
    IGrTextInteger(REAL(cx + B / 2.0f), 70, IH, 5);

    const auto at = [&](float dx, float dy) { return std::pair<REAL, REAL>{REAL(cx + dx * H), REAL(cy + dy * H)}; };
    static constexpr float kBars[8][2] = {{0, -0.85f},     {0, 0.85f},      {-0.93f, 0},     {0.93f, 0},
                                          {-0.584f, 0.6f}, {-0.584f, -0.6f}, {0.584f, 0.6f}, {0.584f, -0.6f}};
    for (const auto& b : kBars) {
        const auto [x, y] = at(b[0], b[1]);
        IGrDrawCircle(x, y, 12);
    }

    IGrFillStyle(0, 2, 2);
    IGrColourN(32);
    IGrDrawCircle(cx, cy, REAL(0.95f * H));

    const auto line = [&](float dx1, float dy1, float dx2, float dy2) {
        const auto [x1, y1] = at(dx1, dy1);
        const auto [x2, y2] = at(dx2, dy2);
        IGrDrawLine(x1, y1, x2, y2);
    };
    const auto cross = [&] {
        line(0, -0.85f, 0, 0.85f);
        line(-0.95f, 0, 0.95f, 0);
    };
    switch (N1) {
    case 3:
        cross();
        break;
    case 4:
        line(-0.3f, -0.85f, -0.3f, 0.85f);
        line(0.3f, -0.85f, 0.3f, 0.85f);
        line(-0.93f, 0.3f, 0.93f, 0.3f);
        line(-0.93f, -0.3f, 0.93f, -0.3f);
        break;
    case 5:
        cross();
        line(-0.45f, -0.75f, -0.45f, 0.76f);
        line(0.45f, -0.75f, 0.45f, 0.76f);
        line(-0.88f, 0.4f, 0.88f, 0.4f);
        line(-0.88f, -0.4f, 0.88f, -0.4f);
        break;
    default:
        break;
    }
}

}  // namespace

void FIGSTRIP(const int32_t& IB, const int32_t& IH, const int32_t& N1, const int32_t& N2) {
    REAL s = 1.0f, c = 40.0f;
    if (IB <= 0) {
        if (IH > 400) s = 400.0 / (IH + 100.0);
    } else if (IB > 800 || IH > 800) {
        s = 1000.0 / (std::max(IB, IH) + 100.0);
        c = 40.0f * s;
    }
    const REAL B = IB * s, H = IH * s;
    const REAL x0 = 500.0f - B / 2.0f, y0 = 500.0f - H / 2.0f;

    IGrClearArea();
    WGrTextFont(102, 1, 0.01333, 0.036);
    WGrTextFont(0.05, 0.11);
    IGrColourN(223);
    IPgPlotPosition(0.05, 0.05, 0.95, 0.95);
    IGrUnits(0, 0, 1000, 1000);
    IGrLineThickness(2);
    IGrFillStyle(1, 2, 1);
    IGrColourN(48);

    // A width too small to show at this scale draws the circular figure.
    if (B >= 1.0f) rectangular(IB, IH, N1, N2, x0, y0, B, H, c);
    else circular(IB, IH, N1, x0, REAL(y0 + H / 2.0f), B, H);

    IGrFillStyle(1, 2, 1);
    IGrColourN(48);
}

}  // namespace woj

// Rectangular section with its corner bars and rows of bars along the top
// and bottom faces; a circular section when the width is 0 or less.
#include <vector>

#include "basis/barfractions.h"
#include "preview/detail.h"
#include "preview/preview.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

// Abscissae of the extra bars of each row, in the order the table is tried.
// Some counts draw fewer dots than bars: the figure is schematic.
std::vector<REAL> rowBars(int32_t NBAR, int32_t IB, int32_t IH, const preview::BarFrame& f) {
    using namespace preview;
    const REAL bi = f.b - 2 * f.c;
    auto full = [&](const Fractions& fr) {
        std::vector<REAL> xs;
        for (float q : fr) xs.push_back(f.x0 + q * f.b);
        return xs;
    };
    auto inner = [&](const Fractions& fr) {
        std::vector<REAL> xs;
        for (float q : fr) xs.push_back(f.x0 + f.c + q * bi);
        return xs;
    };
    switch (NBAR) {
    case 6:
        return full(kHalf);
    case 8:
        return IB <= 250 ? full(kThirds) : full(kHalf);
    case 10:
        if (IB <= 250) return full(kQuarters);
        return IB <= IH ? full(kHalf) : inner(kThirds);
    case 12:
    case 14:
        return IB > 400 ? inner(kThirds) : std::vector<REAL>{};
    case 16:
        return inner(kSevenths);
    case 18:
        if (IB <= 250 || IB == 620) return {};
        if (IB <= 400) return full(kHalf);
        if (IB < 620) return inner(kThirds);
        return inner(kQuarters);
    case 20:
        if (IB <= 400 || (IB > 600 && IB <= 620)) return {};
        if (IB <= 600) return full(kThirds);
        if (IB <= 800) return inner(kQuarters);
        return inner(kFifths);
    default:
        return {};
    }
}

}  // namespace

void BPUTFIG(const int32_t& KFIG, const int32_t& NBAR, const int32_t& IB, const int32_t& IH) {
    preview::KeptInField kept;
    const preview::BarFrame f = preview::barFrame(KFIG, IB, IH);
    preview::openBarCanvas(1, 1);

    // The scaled width chooses the form, so a sliver of a rectangle is drawn
    // as the circle.
    if (f.b < 1.0f) {
        preview::circularForm(KFIG, IH, f);
    } else {
        IGrRectangle(f.x0, f.y0, REAL(f.x0 + f.b), REAL(f.y0 + f.h));
        if (NBAR != 0) {
            preview::sizeLabels(IB, IH, f);
            IGrFillStyle(3, 2, 2);
            const REAL left = f.x0 + f.c, right = f.x0 + f.b - f.c;
            const REAL low = f.y0 + f.c, high = f.y0 + f.h - f.c;
            preview::bar(left, low, 12.0f);
            preview::bar(left, high, 12.0f);
            preview::bar(right, low, 12.0f);
            preview::bar(right, high, 12.0f);
            const std::vector<REAL> xs = rowBars(NBAR, IB, IH, f);
            for (REAL x : xs) preview::bar(x, low, 12.0f);
            for (REAL x : xs) preview::bar(x, high, 12.0f);
        }
    }
    IGrFillStyle(1, 2, 1);
    IGrColourN(48);
}

}  // namespace woj

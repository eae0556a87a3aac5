// Rectangular, T, inverted-T and I section outline with its width and height.
#include <algorithm>

#include "preview/detail.h"
#include "preview/preview.h"
#include "toolkit/toolkit.h"

namespace woj {

void FIGIO(const int32_t& /*KFIG*/, const int32_t& KFILL, const int32_t& IB, const int32_t& IH,
           const REAL& BF, const REAL& HF, const REAL& BFP, const REAL& HFP, const REAL& HX) {
    preview::KeptInField kept;
    // The sums count the full flange width on top of the web, so any flange
    // makes the measure exceed the drawn extent.
    REAL c = 40.0f, s = 1.0f;
    const REAL m = std::max({double(IB), double(IH), double(HX), IB + double(BF), IB + double(BFP)});
    if (m > 800.0f) s = 1000.0f / (m + 200.0f);
    // The drawn width is the widest of web and flanges, the height the
    // section's or the extension's: room is left for the labels.
    const double wide = std::max({double(IB), double(BF), double(BFP)}), high = std::max(double(IH), double(HX));
    s = preview::roomForLabels(s, {{wide * s / 2}, {high * s / 2}});
    if (s < 1.0f) c = 40.0f * s;
    const REAL b = IB * s, h = IH * s, hx = HX * s;
    REAL bf = BF * s, hf = HF * s, bfp = BFP * s, hfp = HFP * s;

    REAL y0 = 500.0f - h / 2;
    if (IH < HX) y0 = 500.0f - hx / 2;  // centre the extension with the section

    // A flange narrower than the web is no flange; flanges that fill the
    // height share it equally.
    if (bfp < b) { bfp = b; hfp = 0.0f; }
    if (bf < b) { bf = b; hf = 0.0f; }
    if (hf + hfp >= h) { hf = h / 2; hfp = h / 2; }

    const REAL top = y0 + h, underTop = y0 + h - hfp, overBottom = y0 + hf;
    const REAL x[12] = {500.0f - bfp / 2, 500.0f + bfp / 2, 500.0f + bfp / 2, 500.0f + b / 2,
                        500.0f + b / 2,   500.0f + bf / 2,  500.0f + bf / 2,  500.0f - bf / 2,
                        500.0f - bf / 2,  500.0f - b / 2,   500.0f - b / 2,   500.0f - bfp / 2};
    const REAL y[12] = {top,        top,        underTop, underTop, overBottom, overBottom,
                        y0,         y0,         overBottom, overBottom, underTop, underTop};

    preview::openCanvas(0.05, 0.11);
    IGrLineStyle(0);
    IGrLineThickness(2);
    if (KFILL < 0) IGrFillStyle(0, 2, 2);
    IGrFillPolygon(x, y, 12);
    if (HX > 1.0f) {
        IGrLineStyle(2);
        IGrRectangle(REAL(500.0f - b / 2), REAL(y0 + h), REAL(500.0f + b / 2), REAL(y0 + hx));
        IGrLineStyle(0);
    }
    IGrColourN(32);
    if (KFILL > 0) {
        IGrFillStyle(3, 2, 2);
        const REAL left = 500.0f - b / 2 + c, right = 500.0f + b / 2 - c;
        const REAL low = y0 + c, high = y0 + h - c;
        preview::bar(left, low, 12.0f);
        preview::bar(left, high, 12.0f);
        preview::bar(right, low, 12.0f);
        preview::bar(right, high, 12.0f);
        IGrFillStyle(0, 2, 2);
    }
    // Under the section and right of its widest part, clear of the outline
    // (the width label once moved to a fixed point on the outline's corner).
    IGrTextInteger(500.0f, preview::labelBelow(y0 - 80.0f, y0), IB, 5);
    preview::centredText(90.0f);
    const double right = 500.0 + std::max({b, bf, bfp}) / 2;
    IGrTextInteger(preview::labelRightOf(900.0, right), REAL(y0 + h / 2 - c), IH, 5);
    if (HX > 1.0f) {
        // The extension's own height, HX - IH rounded half up; a non-finite
        // HX prints as asterisks rather than converting undefined.
        IGrTextInteger(850.0f, REAL(y0 + (h + hx) / 2 - c + 50.0f), INT(HX + 0.5f - IH), 5);
    }
    preview::centredText(0.0f);
}

}  // namespace woj

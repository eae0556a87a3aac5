// T section, or a rectangle with a recess in its top, drawn in single lines.
#include <algorithm>

#include "preview/detail.h"
#include "preview/preview.h"
#include "toolkit/toolkit.h"

namespace woj {

void FIGT(const int32_t& KEYID, const int32_t& NBAR, const int32_t& IB, const int32_t& IH,
          const int32_t& BF, const int32_t& HF, const REAL& XF) {
    preview::KeptInField kept;
    const REAL r = 12.0f;
    REAL s = 1.0f, c = 40.0f;
    const int32_t m = std::max({IB, BF, IH});
    if (m > 800) {
        s = 1000.0f / (m + 100.0f);
        c = 40.0f * s;
    }
    const REAL b = IB * s, h = IH * s, bf = BF * s, hf = HF * s;
    const REAL y0 = 500.0f - h / 2;
    const bool recessed = KEYID == 107 || KEYID == 108;

    preview::openCanvas(0.05, 0.11);
    IGrLineThickness(2);
    IGrColourN(160);

    const REAL xb1 = 500.0f - b / 2, xb2 = 500.0f + b / 2;
    const REAL xf1 = 500.0f - bf / 2, xf2 = 500.0f + bf / 2;
    const REAL top = y0 + h, step = y0 + h - hf;
    // The recessed outline has its top edge outside the recess only and the
    // web sides at full height; the T steps out (or in) at the top part.
    const REAL recess[8][4] = {{xf2, top, xb2, top}, {xb2, top, xb2, y0},  {xb1, y0, xb2, y0},
                               {xb1, top, xb1, y0},  {xb1, top, xf1, top}, {xf1, top, xf1, step},
                               {xf1, step, xf2, step}, {xf2, top, xf2, step}};
    const REAL tee[8][4] = {{xf1, top, xf2, top},   {xf2, top, xf2, step}, {xf2, step, xb2, step},
                            {xb2, step, xb2, y0},   {xb1, y0, xb2, y0},    {xb1, step, xb1, y0},
                            {xb1, step, xf1, step}, {xf1, step, xf1, top}};
    for (const auto& l : recessed ? recess : tee) IGrDrawLine(l[0], l[1], l[2], l[3]);

    IGrColourN(32);
    // Right of the centre by the width, or at the box's right side for a
    // section that fills the box.
    IGrTextInteger(std::min(REAL(500.0f + b), REAL(960.0f)), 70.0f, IB, 5);
    preview::centredText(90.0f);
    IGrTextInteger(850.0f, REAL(y0 + h / 2), IH, 5);
    preview::centredText(0.0f);

    const REAL left = xb1 + c, right = xb2 - c, low = y0 + c, high = y0 + h - c;
    if (NBAR > 0) {
        IGrFillStyle(3, 2, 2);
        preview::bar(left, low, r);
        preview::bar(right, low, r);
        if (!recessed && NBAR > 2) {
            preview::bar(left, high, r);
            preview::bar(right, high, r);
        }
    }
    // The recessed beam shows its top bars by the compression steel alone.
    if (recessed && XF > 0.01f) {
        preview::bar(left, high, r);
        preview::bar(right, high, r);
    }
}

}  // namespace woj

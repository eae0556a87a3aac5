// What the bar-section previews share: their scale rule, set-up, circular
// form and size labels.
#include <algorithm>

#include "preview/detail.h"
#include "toolkit/toolkit.h"

namespace woj::preview {

BarFrame barFrame(int32_t IB, int32_t IH) {
    BarFrame f;
    auto circle = [&] {
        f.s = IH > 400 ? REAL(400.0f / (IH + 100.0f)) : REAL(1.0f);
        f.c = 40.0f;
    };
    if (IB <= 0) {
        circle();
    } else if (IB > 800 || IH > 800) {
        f.s = 1000.0f / (std::max(IB, IH) + 100.0f);
        f.c = 40.0f * f.s;
    }
    f.b = IB * f.s;
    // A width that scales to less than a unit is drawn as the circle (the
    // callers choose the form by the scaled width): at the rectangle's scale
    // that circle ran far off the preview. The circle's own scale keeps the
    // width under a unit.
    if (IB > 0 && f.b < 1.0f) {
        circle();
        f.b = IB * f.s;
    }
    f.h = IH * f.s;
    f.x0 = 500.0f - f.b / 2;
    f.y0 = 500.0f - f.h / 2;
    return f;
}

void openBarCanvas(int32_t fillStyle, int32_t fillAngle) {
    openCanvas(0.05, 0.11);
    IGrLineThickness(2);
    IGrFillStyle(fillStyle, 2, fillAngle);
    IGrColourN(48);
}

void circularForm(int32_t KFIG, int32_t IH, const BarFrame& f) {
    const REAL h = f.h, x0 = f.x0, y0 = f.y0;
    if (KFIG == 1) IGrDrawCircle(x0, REAL(y0 + h / 2), h);
    if (KFIG == 2) IGrDrawCircle(x0, REAL(y0 + h / 2), REAL(1.1f * h));
    IGrColourN(32);
    IGrTextInteger(REAL(x0 + f.b / 2), 70.0f, IH, 5);
    const REAL side = 0.6928f * h;
    bar(x0, REAL(y0 - 0.4f * h), 12.0f);
    bar(x0, REAL(y0 + 1.4f * h), 12.0f);
    bar(REAL(x0 - side), REAL(y0 + h), 12.0f);
    bar(REAL(x0 - side), y0, 12.0f);
    bar(REAL(x0 + side), REAL(y0 + h), 12.0f);
    bar(REAL(x0 + side), y0, 12.0f);
}

void sizeLabels(int32_t IB, int32_t IH, const BarFrame& f) {
    IGrColourN(32);
    IGrTextInteger(REAL(f.x0 + f.b / 2), 70.0f, IB, 5);
    centredText(90.0f);
    IGrTextInteger(920.0f, REAL(f.y0 + f.h / 2), IH, 5);
    centredText(0.0f);
}

}  // namespace woj::preview

// What the bar-section previews share: their scale rule, set-up, circular
// form and size labels.
#include <algorithm>

#include "preview/detail.h"
#include "toolkit/toolkit.h"

namespace woj::preview {

namespace {
// How far the circular form of scaled size h reaches from its centre: the
// outline circle of kind 1 or 2 (of radius h and 1.1 h), or the outermost
// bar dots (0.9 h out, of 12 units).
double outline(int32_t KFIG, double h) { return KFIG == 2 ? 1.1 * h : KFIG == 1 ? h : 0.0; }
double circleReach(int32_t KFIG, double h) { return std::max(outline(KFIG, h), 0.9 * h + 12.0); }
}  // namespace

BarFrame barFrame(int32_t KFIG, int32_t IB, int32_t IH) {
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
    // Room for the size labels: the rectangle's with its bar dots (of 12
    // units, c inside its faces: on a small scale they reach past them), or
    // the circular form's as circularForm draws it for KFIG.
    const bool rectangle = IB > 0 && f.b >= 1.0f;
    const double halfB = std::abs(double(f.b)) / 2, halfH = std::abs(double(IH) * f.s) / 2, h = 2 * halfH;
    const REAL s = rectangle ? roomForLabels(f.s, {{halfB}, {halfH}, {halfB - f.c, 12.0}, {halfH - f.c, 12.0}})
                             : roomForLabels(f.s, {{outline(KFIG, h)}, {0.9 * h, 12.0}});
    if (s < f.s) {
        f.c *= s / f.s;
        f.s = s;
        // The form stays the one the sizes chose (the callers tell it by the
        // scaled width).
        f.b = rectangle ? std::max(REAL(IB * f.s), REAL(1.0f)) : REAL(IB * f.s);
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
    const double bottom = 500.0 - circleReach(KFIG, h);
    IGrTextInteger(REAL(x0 + f.b / 2), labelBelow(70.0, bottom), IH, 5);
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
    // The bar dots (of 12 units) may reach past the faces of a small section.
    const double dot = std::max(0.0, 12.0 - f.c);
    IGrTextInteger(REAL(f.x0 + f.b / 2), labelBelow(70.0, f.y0 - dot), IB, 5);
    centredText(90.0f);
    IGrTextInteger(labelRightOf(920.0, f.x0 + f.b + dot), REAL(f.y0 + f.h / 2), IH, 5);
    centredText(0.0f);
}

}  // namespace woj::preview

// Beam-column joint of a frame: plan of the column with its beams above, the
// elevation below, or a fixed schematic when the column is too thin to draw.
#include <algorithm>

#include "preview/detail.h"
#include "preview/preview.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

// Colour of the right-hand beam; false when it is not drawn.
bool rightBeamColour(int32_t KRIGHT) {
    // The colour is set here as a side effect, so each caller sets colour 110 again after drawing
    // the beam.
    if (KRIGHT == 0) IGrColourN(110);
    else if (KRIGHT == 1) IGrColourN(0);
    else return false;
    return true;
}

void schematic(int32_t KRIGHT, REAL XORG, REAL B) {
    // The caller sets a 1000 by 1824 area, but the fixed coordinates below are for a square area,
    // so the units are reset here.
    IGrUnits(0.0, 0.0, 1000.0, 1000.0);
    IGrDrawCircle(500.0, 750.0, 250.0);
    IGrColourN(32);
    const double bars[6][2] = {{500, 650}, {500, 850}, {327, 800}, {327, 700}, {673, 800}, {673, 700}};
    for (const auto& p : bars) preview::bar(p[0], p[1], 12.0);
    IGrColourN(110);
    const double lines[][4] = {
        {375, 580, 375, 650}, {625, 580, 625, 650}, {350, 580, 650, 580}, {375, 950, 375, 850},
        {625, 850, 625, 950}, {350, 950, 650, 950}, {250, 60, 250, 550},  {750, 60, 750, 550},
        {225, 550, 775, 550}, {225, 60, 775, 60}};
    for (const auto& l : lines) IGrDrawLine(l[0], l[1], l[2], l[3]);
    IGrRectangle(375.0, 380.0, 625.0, 220.0);
    const double left[][4] = {{100, 815, 282, 815}, {100, 685, 282, 685}, {100, 660, 100, 840},
                              {100, 380, 250, 380}, {100, 220, 250, 220}, {100, 195, 100, 405}};
    for (const auto& l : left) IGrDrawLine(l[0], l[1], l[2], l[3]);
    if (rightBeamColour(KRIGHT)) {
        const double right[][4] = {{710, 815, 900, 815}, {710, 685, 900, 685}, {900, 660, 900, 840},
                                   {750, 380, 900, 380}, {750, 220, 900, 220}, {900, 195, 900, 405}};
        for (const auto& l : right) IGrDrawLine(l[0], l[1], l[2], l[3]);
        IGrColourN(110);
    }
    IGrColourN(32);
    IGrLineStyle(3);
    // XORG is still 500 at this call, so the dash-dot axis runs 350 units past each side of it.
    IGrDrawLine(REAL(XORG - 350.0f), 750.0, REAL(XORG + B + 350.0f), 750.0);
    IGrLineStyle(0);
    IGrTextAt(50.0, 300.0, "Hb");
    IGrTextAt(50.0, 750.0, "Bb");
}

}  // namespace

void BPUTFIGJ(const int32_t& KEYID, const int32_t& IB, const int32_t& IH, const int32_t& IBEAM,
              const int32_t& IHBEAM, const int32_t& IE, const int32_t& KRIGHT, REAL& SCALE,
              REAL& XORG, REAL& YORG) {
    preview::KeptInField kept;
    // If the width is 0 or less, the scale shrinks only past a height of 400. Otherwise both sizes
    // count, the width doubled: for example, IB 300 and IH 500 give max(600, 500) = 600, so s =
    // 1000/1600 = 0.625.
    REAL s = 1.0f;
    if (IB <= 0) {
        if (IH > 400) s = 400.0f / (IH + 400.0f);
    } else {
        s = 1000.0f / (std::max(2.0 * IB, double(IH)) + 1000.0f);
    }
    // SCALE, XORG and YORG are outputs written back for the caller.
    SCALE = s;
    const REAL B = IB * s, H = IH * s, bb = IBEAM * s, hb = IHBEAM * s, e = IE * s;
    // m is the width of the transverse stubs, capped at the column depth H. c is how far the
    // framing beams' lower edge lies from the plan's bottom face: the beam centred in B, plus the
    // eccentricity. For example, B 250, bb 150 and e 20 give c = 50 + 20 = 70.
    const REAL m = std::min(bb, H), c = (B - bb) / 2 + e;

    IGrClearArea();
    preview::previewFont(0.01, 0.032, 0.04, 0.08);
    IGrColourN(110);
    IPgPlotPosition(0.05, 0.05, 0.95, 0.95);
    // The area is 1824 units tall, leaving room for the plan, placed from y 1150 upward, above the
    // elevation, which is drawn below y 750.
    IGrUnits(0.0, 0.0, 1000.0, 1824.0);
    YORG = H / 2 + 1150.0f;
    XORG = 500.0f;
    IGrLineThickness(2);
    IGrFillStyle(0, 2, 2);
    IGrColourN(110);

    const REAL X0 = 500.0f, Y0 = YORG;
    // In this branch XORG stays 500, and the corner marks below use that value.
    if (B < 1.0f) {
        schematic(KRIGHT, XORG, B);
    } else {
        // Plan: the column section, the stubs of the transverse beams and
        // the two beams framing in, offset by the eccentricity.
        IGrRectangle(REAL(X0 - H / 2), Y0, REAL(X0 + H / 2), REAL(Y0 + B));
        const REAL sl = X0 - m / 2, sr = X0 + m / 2;
        auto stub = [&](REAL from, REAL to) {
            IGrDrawLine(sl, from, sl, to);
            IGrDrawLine(sr, from, sr, to);
            IGrDrawLine(REAL(sl - 30.0f), to, REAL(sr + 30.0f), to);
        };
        stub(REAL(Y0 + B), REAL(Y0 + B + 100.0f));
        stub(Y0, REAL(Y0 - 100.0f));
        const REAL lo = Y0 + c, hi = Y0 + c + bb;
        const REAL xl = X0 - H / 2, xr = X0 + H / 2;
        IGrDrawLine(REAL(xl - 170.0f), lo, xl, lo);
        IGrDrawLine(REAL(xl - 170.0f), hi, xl, hi);
        IGrDrawLine(REAL(xl - 170.0f), REAL(lo - 20.0f), REAL(xl - 170.0f), REAL(hi + 20.0f));
        if (rightBeamColour(KRIGHT)) {
            IGrDrawLine(xr, lo, REAL(xr + 200.0f), lo);
            IGrDrawLine(xr, hi, REAL(xr + 200.0f), hi);
            IGrDrawLine(REAL(xr + 200.0f), REAL(lo - 20.0f), REAL(xr + 200.0f), REAL(hi + 20.0f));
            IGrColourN(110);
        }
        // From here on, XORG is the column's left face, and both the elevation and the corner
        // marks are placed from it.
        XORG = X0 - H / 2;

        // Elevation: the column between break lines, the transverse beam cut
        // on its face and the two beams.
        const REAL XL = XORG, XR = XORG + H, base = 500.0f - hb, soffit = 620.0f - hb;
        IGrDrawLine(REAL(XL - 30.0f), 750.0f, REAL(XR + 30.0f), 750.0f);
        IGrDrawLine(XL, 750.0f, XL, base);
        IGrDrawLine(XR, 750.0f, XR, base);
        IGrDrawLine(REAL(XL - 20.0f), base, REAL(XR + 20.0f), base);
        // The transverse beam is centred on the column, from 620 down to its soffit at 620 − hb.
        IGrRectangle(REAL(XL + H / 2 - bb / 2), 620.0f, REAL(XL + H / 2 + bb / 2), soffit);
        IGrDrawLine(REAL(XL - 170.0f), 620.0f, XL, 620.0f);
        IGrDrawLine(REAL(XL - 170.0f), soffit, XL, soffit);
        IGrDrawLine(REAL(XL - 170.0f), 650.0f, REAL(XL - 170.0f), REAL(soffit - 30.0f));
        if (rightBeamColour(KRIGHT)) {
            // For KRIGHT 1, the beam lines start one unit clear of the column face.
            const REAL from = KRIGHT == 1 ? REAL(XR + 1.0f) : XR;
            IGrDrawLine(from, 620.0f, REAL(XR + 200.0f), 620.0f);
            IGrDrawLine(from, soffit, REAL(XR + 200.0f), soffit);
            IGrDrawLine(REAL(XR + 200.0f), 650.0f, REAL(XR + 200.0f), REAL(soffit - 30.0f));
            IGrColourN(110);
        }

        // Axes of the column and, when offset, of the beam.
        IGrColourN(32);
        IGrLineThickness(1);
        IGrLineStyle(3);
        const REAL axis = Y0 + B / 2;
        IGrDrawLine(REAL(XL - 250.0f), axis, REAL(XR + 250.0f), axis);
        // The beam's own axis is drawn only when there is an eccentricity, offset by e from the
        // column axis.
        if (IE != 0) {
            IGrColourN(192);
            IGrDrawLine(REAL(XL - 250.0f), REAL(axis + e), REAL(XR + 250.0f), REAL(axis + e));
        }
        IGrLineThickness(2);
        IGrLineStyle(0);
        IGrTextAt(500.0f, REAL(Y0 - 180.0f), "Hc");
        IGrTextAt(REAL(XR + 90.0f), axis, "Bc");
        IGrTextAt(50.0f, REAL(620.0f - hb / 2), "Hb");
        IGrTextAt(50.0f, REAL(axis + e), "Bb");
    }

    // For KEYID 902, the plan section gets heavy corner marks and fine dashed lines around it.
    if (KEYID == 902) {
        // Corner marks round the plan section.
        const REAL XL = XORG, XR = XORG + H, top = Y0 + B;
        IGrColourN(160);
        IGrLineStyle(0);
        IGrLineThickness(5);
        IGrDrawLine(REAL(XL - 11.0f), REAL(top + 9.0f), REAL(XL + 35.0f), REAL(top + 9.0f));
        IGrDrawLine(REAL(XL - 9.0f), REAL(top + 9.0f), REAL(XL - 9.0f), REAL(top - 20.0f));
        IGrDrawLine(REAL(XR + 10.0f), REAL(top + 9.0f), REAL(XR - 35.0f), REAL(top + 9.0f));
        IGrDrawLine(REAL(XR + 9.0f), REAL(top + 9.0f), REAL(XR + 9.0f), REAL(top - 20.0f));
        IGrDrawLine(REAL(XL - 11.0f), REAL(Y0 - 6.0f), REAL(XL + 35.0f), REAL(Y0 - 6.0f));
        IGrDrawLine(REAL(XL - 9.0f), REAL(Y0 - 6.0f), REAL(XL - 9.0f), REAL(Y0 + 35.0f));
        IGrDrawLine(REAL(XR + 10.0f), REAL(Y0 - 6.0f), REAL(XR - 35.0f), REAL(Y0 - 6.0f));
        IGrDrawLine(REAL(XR + 9.0f), REAL(Y0 - 6.0f), REAL(XR + 9.0f), REAL(Y0 + 35.0f));
        IGrLineThickness(1);
        IGrLineStyle(2);
        for (const float dy : {19.0f, 15.0f})
            IGrDrawLine(REAL(XL - 11.0f), REAL(top + dy), REAL(XR + 15.0f), REAL(top + dy));
        for (const float dy : {-13.0f, -17.0f})
            IGrDrawLine(REAL(XL - 11.0f), REAL(Y0 + dy), REAL(XR + 15.0f), REAL(Y0 + dy));
        for (const REAL x : {REAL(XL - 30.0f), REAL(XL - 22.0f), REAL(XR + 22.0f), REAL(XR + 30.0f)})
            IGrDrawLine(x, REAL(Y0 - 11.0f), x, REAL(top + 11.0f));
    }

    // Only the last of these two calls decides the fill style left behind.
    IGrFillStyle(3, 2, 2);
    IGrFillStyle(1, 2, 1);
    IGrColourN(48);
    IGrLineStyle(0);
}

}  // namespace woj

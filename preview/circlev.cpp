// Circular section with an inner circle, an inner line pattern and six bars.
#include "preview/detail.h"
#include "preview/preview.h"
#include "toolkit/toolkit.h"

namespace woj {

// The third argument is ignored.
void CIRCLEV(const int32_t& ID, const int32_t& KPAT, const int32_t& /*ID2*/) {
    preview::KeptInField kept;
    REAL s = 1.0f;
    // For example, ID 600 gives s = 400/700 ≈ 0.571, so the circle is drawn about 343 units
    // across.
    if (ID > 400) s = 400.0f / (ID + 100.0f);
    const REAL d = ID * s;
    // y0 is the figure's base line, and the six bars are placed as fractions of d from it.
    const REAL y0 = 500.0f - d / 2, yc = 500.0f;

    preview::openCanvas(0.05, 0.11);
    IGrLineThickness(2);
    IGrFillStyle(0, 2, 1);
    IGrColourN(48);

    IGrDrawCircle(500.0f, 500.0f, d);
    IGrColourN(160);
    // The inner circle is drawn at 0.85 of the outer circle's value, through the same call.
    IGrDrawCircle(500.0f, 500.0f, REAL(0.85f * d));

    auto cross = [&] {
        const REAL k = 0.60095f * d;
        IGrDrawLine(REAL(500.0f - k), REAL(yc - k), REAL(500.0f + k), REAL(yc + k));
        IGrDrawLine(REAL(500.0f - k), REAL(yc + k), REAL(500.0f + k), REAL(yc - k));
    };
    // Pattern 3 draws a diagonal cross, 4 a square, and 5 or more the cross plus a lozenge. Values
    // below 3 add no pattern.
    if (KPAT == 3) {
        cross();
    } else if (KPAT == 4) {
        const REAL k = 0.5695f * d;
        const REAL lo = 500.0f - k, hi = 500.0f + k, bot = yc - k, top = yc + k;
        IGrDrawLine(lo, bot, hi, bot);
        IGrDrawLine(lo, top, hi, top);
        IGrDrawLine(lo, bot, lo, top);
        IGrDrawLine(hi, bot, hi, top);
    } else if (KPAT >= 5) {
        cross();
        // The left corner stands slightly inside the inner circle.
        const REAL m = 0.85f * d, k2 = 0.805273f * d;
        IGrDrawLine(REAL(500.0f - k2), yc, 500.0f, REAL(yc - m));
        IGrDrawLine(REAL(500.0f - k2), yc, 500.0f, REAL(yc + m));
        IGrDrawLine(500.0f, REAL(yc + m), REAL(500.0f + m), yc);
        IGrDrawLine(500.0f, REAL(yc - m), REAL(500.0f + m), yc);
    }

    IGrColourN(32);
    IGrFillStyle(3, 2, 2);
    // The diameter label sits at the fixed height 70, half a diameter right of the centre.
    IGrTextInteger(REAL(500.0f + d / 2), 70.0f, ID, 5);
    const REAL side = 0.6062f * d;
    preview::bar(500.0f, REAL(y0 - 0.1f * d), 15.0f);
    preview::bar(500.0f, REAL(y0 + 1.15f * d), 15.0f);
    preview::bar(REAL(500.0f - side), REAL(y0 + 0.9f * d), 15.0f);
    preview::bar(REAL(500.0f - side), REAL(y0 + 0.15f * d), 15.0f);
    preview::bar(REAL(500.0f + side), REAL(y0 + 0.9f * d), 15.0f);
    preview::bar(REAL(500.0f + side), REAL(y0 + 0.15f * d), 15.0f);
    IGrFillStyle(1, 2, 1);
    IGrColourN(48);
}

}  // namespace woj

// Bar section: rectangle, hollow rectangle or circle with its bars spread
// over the faces by count and width, the sizes, and on request the axes.
#include "basis/barfractions.h"
#include "preview/detail.h"
#include "preview/preview.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

// Further bars on the faces: the left and right columns at heights, the
// bottom and top rows at abscissae, each on the full or the inner span.
struct Layout {
    // When columnsFull is true, the column fractions are measured over the whole height from y0.
    // When it is false, they are measured over the span between the low and high corner-bar rows,
    // which is f.h minus 2c; rowsFull does the same for the rows.
    bool columnsFull = true;
    // A null table adds no bars on that pair of faces, so a default Layout shows only the corner
    // bars.
    const Fractions* columns = nullptr;
    bool rowsFull = true;
    const Fractions* rows = nullptr;
};

// These names let each Layout literal read as span and table pairs.
constexpr bool kFull = true, kInner = false;

// The bands are exactly those of the layout table: a width in no band of
// its count shows the corner bars only.
Layout layout(int32_t NBAR, int32_t IB, int32_t IH) {
    using namespace preview;
    // For example, IB 200 and IH 300 is narrow and tall, so eight bars put the kThirds heights on
    // the left and right columns and no extra row bars.
    const bool narrow = IB <= 250, tall = IB <= IH;
    switch (NBAR) {
    case 6:
        return tall ? Layout{kFull, &kHalf, kFull, nullptr} : Layout{kFull, nullptr, kFull, &kHalf};
    case 8:
        if (!narrow) return {kFull, &kHalf, kFull, &kHalf};
        return tall ? Layout{kFull, &kThirds, kFull, nullptr} : Layout{kFull, nullptr, kFull, &kThirds};
    case 10:
        if (narrow)
            return tall ? Layout{kFull, &kQuarters, kFull, nullptr}
                        : Layout{kFull, nullptr, kFull, &kQuarters};
        // On a wider section, the longer faces take the inner thirds and the shorter faces take
        // the full-span half.
        return tall ? Layout{kInner, &kThirds, kFull, &kHalf} : Layout{kFull, &kHalf, kInner, &kThirds};
    case 12:
        if (narrow)
            return tall ? Layout{kFull, &kFifths, kFull, nullptr} : Layout{kFull, nullptr, kFull, &kFifths};
        if (IB <= 400) return {kFull, &kQuarters, kFull, &kHalf};
        return {kInner, &kThirds, kInner, &kThirds};
    case 14:
        // An empty Layout means the corner bars only.
        if (narrow) return {};
        if (IB <= 400) return {kFull, &kFifths, kFull, &kHalf};
        return {kFull, &kQuarters, kInner, &kThirds};
    case 16:
        // A width of exactly 620 falls outside every band for this count.
        if (narrow || IB == 620) return {};
        if (IB <= 400) return {kFull, &kSixths, kFull, &kHalf};
        if (IB < 620) return {kInner, &kFifths, kInner, &kThirds};
        return {kFull, &kQuarters, kInner, &kQuarters};
    case 18:
        if (narrow || IB == 620) return {};
        if (IB <= 400) return {kFull, &kSevenths, kFull, &kHalf};
        if (IB < 620) return {kInner, &kSixths, kInner, &kThirds};
        return {kInner, &kFifths, kInner, &kQuarters};
    case 20:
        // Twenty bars use the bands (400, 600], (620, 800] and above 800; widths of 400 or less,
        // or between 600 and 620, fall in no band.
        if (IB <= 400 || (IB > 600 && IB <= 620)) return {};
        if (IB <= 600) return {kFull, &kSevenths, kFull, &kThirds};
        if (IB <= 800) return {kInner, &kSixths, kInner, &kQuarters};
        return {kInner, &kFifths, kInner, &kFifths};
    case 22:
        if (IB <= 620) return {};
        if (IB <= 800) return {kInner, &kSevenths, kInner, &kQuarters};
        return {kInner, &kSixths, kInner, &kFifths};
    case 24:
        if (IB <= 800) return {};
        if (IB <= 1000) return {kInner, &kSevenths, kInner, &kFifths};
        return {kInner, &kSixths, kInner, &kSixths};
    case 26:
        if (IB <= 800) return {};
        if (IB <= 1000) return {kInner, &kEighths, kInner, &kFifths};
        return {kInner, &kSevenths, kInner, &kSixths};
    case 28:
        // Counts 28, 32 and 36 use one layout whatever the width.
        return {kInner, &kSevenths, kInner, &kSevenths};
    case 32:
        return {kInner, &kEighths, kInner, &kEighths};
    case 36:
        return {kInner, &kNinths, kInner, &kNinths};
    default:
        return {};
    }
}

void rectangleBars(int32_t NBAR, int32_t IB, int32_t IH, const preview::BarFrame& f) {
    const REAL r = 12.0f;
    const REAL left = f.x0 + f.c, right = f.x0 + f.b - f.c;
    const REAL low = f.y0 + f.c, high = f.y0 + f.h - f.c;
    preview::bar(left, low, r);
    // With two bars, only the bottom pair is drawn and the layout table is never read.
    if (NBAR == 2) {
        preview::bar(right, low, r);
        return;
    }
    preview::bar(left, high, r);
    preview::bar(right, low, r);
    preview::bar(right, high, r);

    const Layout l = layout(NBAR, IB, IH);
    if (l.columns) {
        for (float q : *l.columns) {
            // Example with y0 300, h 400 and c 40: low is 340, so q 0.5 gives 340 + 0.5·320 = 500
            // on the inner span, and 300 + 0.5·400 = 500 on the full span.
            const REAL y = l.columnsFull ? REAL(f.y0 + q * f.h) : REAL(low + q * (f.h - 2 * f.c));
            preview::bar(left, y, r);
            preview::bar(right, y, r);
        }
    }
    if (l.rows) {
        for (float q : *l.rows) {
            const REAL x = l.rowsFull ? REAL(f.x0 + q * f.b) : REAL(left + q * (f.b - 2 * f.c));
            preview::bar(x, low, r);
            preview::bar(x, high, r);
        }
    }
}

}  // namespace

void BPUTFIG1(const int32_t& KFIG, const int32_t& NBAR, const int32_t& IB, const int32_t& IH,
              const int32_t& KAXIS) {
    // Declared first so its destructor runs after all the drawing below and can clear the whole
    // preview.
    preview::KeptInField kept;
    const preview::BarFrame f = preview::barFrame(KFIG, IB, IH);
    // KFIG 7 draws the section unfilled (fill style 0) with an inner rectangle.
    const bool hollow = KFIG == 7;
    preview::openBarCanvas(hollow ? 0 : 1, 1);

    // barFrame keeps the scaled width under a unit whenever the circular form is meant.
    if (f.b < 1.0f) {
        preview::circularForm(KFIG, IH, f);
    } else {
        IGrRectangle(f.x0, f.y0, REAL(f.x0 + f.b), REAL(f.y0 + f.h));
        if (hollow) {
            // KAXIS is scaled like the sizes and sets the inset of the inner rectangle: for
            // example, 50 at scale 0.5 gives an inset of 25 units on every side.
            const REAL t = KAXIS * f.s;
            IGrRectangle(REAL(f.x0 + t), REAL(f.y0 + t), REAL(f.x0 + f.b - t), REAL(f.y0 + f.h - t));
        }
        // A count of 0 leaves the bare outline with no bars or size labels.
        if (NBAR != 0) {
            preview::sizeLabels(IB, IH, f);
            IGrFillStyle(3, 2, 2);
            rectangleBars(NBAR, IB, IH, f);
        }
    }

    IGrFillStyle(1, 2, 1);
    // The moment arrows are drawn whatever the form, but only for KAXIS 212 or 221.
    if (KAXIS == 212 || KAXIS == 221) {
        IGrColourN(160);
        IGrDrawArrow(500.0, 500.0, 500.0, 650.0, 1);
        IGrDrawArrow(500.0, 550.0, 500.0, 700.0, 1);
        IGrDrawArrow(500.0, 500.0, 650.0, 500.0, 1);
        IGrDrawArrow(550.0, 500.0, 700.0, 500.0, 1);
        IGrTextAt(600.0, 430.0, "Mx");
        IGrTextAt(430.0, 620.0, "My");
    }
    IGrColourN(48);
}

}  // namespace woj

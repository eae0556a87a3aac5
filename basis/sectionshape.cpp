/*
 * Sorts each flange against the web width b and derives the Table 7.2.4 shape from the flanges
 * that overhang or fall short. `sectionForm` then gathers both flange classes, the shape, the
 * refusal flags the caller asks for and the depth test into one `SectionForm`.
 */
#include "basis/sectionshape.h"

namespace woj {

FlangeWidth flangeWidth(double width, double b) {
    // A NaN width fails the comparison and is none too. A width of 0.005 is none, while 0.02
    // beside b = 200 is Narrower.
    if (!(width > 0.01f)) return FlangeWidth::None;
    // Only exact equality is the web: 200.001 against 200 is Wider.
    if (width == b) return FlangeWidth::Web;
    return width > b ? FlangeWidth::Wider : FlangeWidth::Narrower;
}

SectionShape sectionShape(double b, double topWidth, double bottomWidth) {
    const auto counts = [b](double width) {
        const FlangeWidth w = flangeWidth(width, b);
        // Web and None both leave that side plain, so a flange as wide as the web keeps the
        // rectangle.
        return w == FlangeWidth::Wider || w == FlangeWidth::Narrower;
    };
    const bool top = counts(topWidth), bottom = counts(bottomWidth);
    if (top) return bottom ? SectionShape::I : SectionShape::T;
    return bottom ? SectionShape::InvertedT : SectionShape::Rectangle;
}

SectionForm sectionForm(double b, double h, Flange top, Flange bottom, FlangeRefusals refusals) {
    SectionForm f;
    f.top = flangeWidth(top.width, b);
    f.bottom = flangeWidth(bottom.width, b);
    f.shape = sectionShape(b, top.width, bottom.width);
    f.topNarrowRefused = refusals.topNarrower && f.top == FlangeWidth::Narrower;
    f.bottomNarrowRefused = refusals.bottomNarrower && f.bottom == FlangeWidth::Narrower;
    // Set only where the caller refuses half-given flanges, and then by either flange.
    f.halfGiven = refusals.halfGiven && (flangeHalfGiven(top) || flangeHalfGiven(bottom));
    f.reachesDepth = flangesReachDepth(h, {top.thickness, bottom.thickness});
    return f;
}

bool flangesReachDepth(double h, std::initializer_list<double> thicknesses) {
    double sum = 0.0;
    // A negative thickness adds nothing: 100 and -50 against h = 100 sum to 100 and reach the
    // depth.
    for (double t : thicknesses) sum += t > 0.0 ? t : 0.0;
    return sum >= h;
}

bool flangeHalfGiven(Flange f) { return (f.width > 0.0) != (f.thickness > 0.0); }

Flange takenFlange(Flange f) { return flangeHalfGiven(f) ? Flange{} : f; }

}  // namespace woj

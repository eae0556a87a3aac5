// What a beam section is: a web b x h with a top (compression) flange
// b'f x h'f and a bottom (tension) flange bf x hf, mm. One rule for every
// dialog's read, every section preview and every choice of gamma_m of
// GB50010-2010 Table 7.2.4, so that what a preview draws, what 计算 takes
// and what the calculation works are the same section.
#pragma once

#include <initializer_list>

namespace woj {

// A flange's full width (not its overhang) and its thickness, mm.
struct Flange {
    double width = 0.0, thickness = 0.0;
};

// One flange by its width against the web's b. A width of 0.01 mm or less
// is none (the real fields' "no flange"); a flange as wide as the web is the
// web itself there: the rectangle, nothing overhangs and nothing is refused.
// Only a wider one is a flange of Table 7.2.4; a narrower one is worked as
// given by the calculations that can (101 and 102), refused by the others.
enum class FlangeWidth { None, Web, Wider, Narrower };
FlangeWidth flangeWidth(double width, double b);

// Table 7.2.4's sections, by the flanges that count: wider than the web,
// or narrower (as the calculations that work such a flange take it).
enum class SectionShape { Rectangle, T, InvertedT, I };
SectionShape sectionShape(double b, double topWidth, double bottomWidth);

// What a calculation refuses besides flanges as deep as the section, which
// every one refuses: a flange narrower than the web (where it cannot work
// one), and a flange given by only one of its width and thickness.
struct FlangeRefusals {
    bool topNarrower = true, bottomNarrower = true, halfGiven = false;
};
// The prestressed beams of 101 and 102 work a flange narrower than the web
// and refuse one given by only one of its sizes.
inline constexpr FlangeRefusals kNarrowFlangesWorked{false, false, true};

struct SectionForm {
    FlangeWidth top = FlangeWidth::None, bottom = FlangeWidth::None;
    SectionShape shape = SectionShape::Rectangle;
    bool topNarrowRefused = false, bottomNarrowRefused = false;
    bool halfGiven = false;      // a width without a thickness or the reverse, where refused
    bool reachesDepth = false;   // flangesReachDepth
    bool refused() const { return topNarrowRefused || bottomNarrowRefused || halfGiven || reachesDepth; }
};

// The section b x h (mm) with its two flanges (width 0 for none).
SectionForm sectionForm(double b, double h, Flange top, Flange bottom, FlangeRefusals refusals = {});

// Flanges whose thicknesses (one below 0 counting as none) together reach
// the height h leave the web none. Every thickness typed counts, whatever
// its flange's width: a flange as wide as the web still takes its share of
// the height in the section's parts (web height h - h'f - hf).
bool flangesReachDepth(double h, std::initializer_list<double> thicknesses);

// A flange given by one of its sizes only: a width (above 0) without a
// thickness, or a thickness without a width. A thickness is given where it
// is above 0: every calculation takes a flange of any thickness into its
// section (804's rho_te, 805's gamma'_f and centroid, 807's B_s), and the
// real thickness fields take hundredths of a millimetre, so that a check
// from 0.1 mm warned of b_f 400 with h_f 0.05 as half given while the
// calculation worked it as a flange.
bool flangeHalfGiven(Flange f);

// The flange a calculation that only warns of a half-given flange (804, 805,
// 1201) works: none, a width without a thickness taking no area and a
// thickness without a width no width; otherwise the flange as given. Its
// preview and its sheet's picture draw this one.
Flange takenFlange(Flange f);

}  // namespace woj

// The beam sections the dialogs of WOJ-101 to WOJ-104 take, and their
// preview: what 计算 would refuse is drawn nowhere.
#pragma once
#include <cstdint>

#include "basis/sectionshape.h"

namespace woj {

// A web of b x h with a bottom flange bf x hf and a top flange b'f x h'f
// (mm, 0 for none), as the read mode of these dialogs takes it: b and h at
// least 50 mm and the flange rule (basis/sectionshape.h) with `refusals`:
// each flange with both its width and its thickness or neither, flanges
// that leave the web some height (h'f + hf < h), and a flange narrower than
// the web where the calculation refuses one (103's top flange).
bool beamSectionTaken(double IB, double IH, double BF, double HF, double BFP, double HFP,
                      FlangeRefusals refusals = kNarrowFlangesWorked);

// WOJ-103's curved tendon in its duct: none (no duct or no count), or a duct
// narrower than the web whose centre at a_p keeps it inside the depth
// (D/2 <= a_p <= h - D/2).
bool curvedDuctFits(int32_t IB, int32_t IH, int32_t IAP, int32_t IDG, int32_t JZS);

// What 103 refuses of its flanges besides the rest: a top flange narrower
// than the web is not the rectangle of the web's width its capacity takes,
// crediting concrete that is not there (b 800, b'f 600, h'f 120: M_u0
// 1328.8 where the T gives 1290.8 kN.m). b'f = b is the rectangle.
inline constexpr FlangeRefusals kWoj103Flanges{true, false, true};

// Selects the current dialog's preview and draws the flanged section
// (FIGIO), or clears it when beamSectionTaken refuses the sizes, or `taken`
// is false for a reason of the caller's own.
void drawBeamSection(int32_t IB, int32_t IH, double BF, double HF, double BFP, double HFP,
                     FlangeRefusals refusals = kNarrowFlangesWorked, bool taken = true);

}  // namespace woj

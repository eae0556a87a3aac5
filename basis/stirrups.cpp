/*
 * Looks up the spacing by depth band (up to 300, 500 and 800 mm), taking the tighter value under
 * high shear.
 */
#include "basis/stirrups.h"

namespace woj {

int32_t beamStirrupMaxSpacing(int32_t h, bool highShear) {
    if (h <= 300) return highShear ? 150 : 200;
    if (h <= 500) return highShear ? 200 : 300;
    if (h <= 800) return highShear ? 250 : 350;
    return highShear ? 300 : 400;
}

}  // namespace woj

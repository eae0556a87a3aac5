#include "bearing_punching_torsion/pnchshare.h"

#include "runtime/format.h"
#include "runtime/text.h"
#include "runtime/units.h"
#include "shell/dialogio.h"
#include "toolkit/toolkit.h"

namespace woj {

// Warnings: they count no input error.
void warnPunchPrecompression(const REAL& SPCM) {
    int32_t none = 0;
    checkInput(SPCM >= 0.01f && (SPCM < 1.0f || SPCM > 3.5f), "σpc,m值可是0，或介于1.0-3.5之间 ！", none,
               InputTally::Warn);
}

void warnPunchConcrete(const int32_t& ICS) {
    int32_t none = 0;
    checkInput(ICS < 25, "钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", none, InputTally::Warn);
}

void checkPunchBarDepth(const int32_t& IA, const int32_t& IBH, bool thicknessValid, int32_t& IERR) {
    if (checkInput(IA == 0, "钢筋中心至混凝土近边距离不能是 0 ！", IERR, InputTally::AddOne)) return;
    // Bars at or beyond the far face leave no effective depth: the
    // capacities would come out negative or infinite.
    checkInput(thicknessValid && IA >= IBH, "钢筋中心至混凝土近边距离必须小于板厚 ！", IERR, InputTally::AddOne);
}

void checkPunchPerimeter(const int32_t& IB, const int32_t& IH, const int32_t& IBH, const int32_t& IA,
                         const int32_t& LNG, bool round, bool sizesValid, int32_t& IERR) {
    if (!sizesValid) return;
    // In double: the sizes may be as large as their fields allow.
    const double h0 = double(IBH) - IA;
    const double um0 = round ? 3.1416 * (double(IH) + h0) : 2.0 * (double(IB) + IH + 2.0 * h0);
    checkInput(!(um0 - LNG > 0.0), "扣除开洞长度后的临界周长um必须大于零！", IERR, InputTally::AddOne);
}

}  // namespace woj

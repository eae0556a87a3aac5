#include "bearing_punching_torsion/pnchshare.h"

#include <cmath>

#include "runtime/format.h"
#include "runtime/text.h"
#include "runtime/units.h"
#include "shell/dialogio.h"
#include "toolkit/toolkit.h"

namespace woj {

bool precompressionOffRange(REAL SPCM) { return SPCM >= 0.01f && (SPCM < 1.0f || SPCM > 3.5f); }

// Warnings: they count no input error.
void warnPunchPrecompression(const REAL& SPCM) {
    int32_t none = 0;
    checkInput(precompressionOffRange(SPCM), "σpc,m值可是0，或介于1.0-3.5之间 ！", none, InputTally::Warn);
}

// The calculation goes on with the value as entered: the reports say so
// where the dialog's box said the value is not in the range.
void notePunchPrecompression(REAL SPCM, int unit) {
    if (!precompressionOffRange(SPCM)) return;
    if (unit != 9)
        WR(8, " 注意: σpc,m=", Fw(4, 2, SPCM), "N/mm^2不在1.0-3.5之间(σpc,m值可是0，或介于1.0-3.5之间), 按此值计算");
    if (unit != 8)
        WR(9, R"(注意：$\sigma_{pc,m}=)", Fw(4, 2, SPCM),
           R"(N/mm^2$不在$1.0\sim3.5N/mm^2$之间（规范6.5.1条宜控制在此范围内），按此值计算\\[9pt])");
}

REAL reinforcedPunchingConcrete(bool seismic, REAL ft, REAL SPCM, double etaUmH0) {
    return seismic ? REAL((0.3f * ft + 0.15f * SPCM) * etaUmH0) : REAL((0.5f * ft + 0.25f * SPCM) * etaUmH0);
}

REAL punchingDepthFactor(int32_t IBH) {
    if (IBH <= 800) return 1.0f;
    if (IBH >= 2000) return 0.9f;
    return 1.0f - 0.1f * (IBH - 800.0f) / 1200.0f;
}

Field depthFactorText(int width, REAL betah) {
    const bool clauseValue = betah == 1.0f || betah == 0.9f;
    return clauseValue ? Fw(width, 2, betah) : Fw(7, 5, betah);
}

void warnPunchConcrete(const int32_t& ICS) {
    int32_t none = 0;
    checkInput(ICS < 25, "钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", none, InputTally::Warn);
}

void checkPunchBarDepth(const int32_t& IA, const int32_t& IBH, bool thicknessValid, int32_t& IERR) {
    if (checkInput(IA == 0, "板筋中心至板表面距离a不能是 0 ！", IERR, InputTally::AddOne)) return;
    // Bars at or beyond the far face leave no effective depth: the
    // capacities would come out negative or infinite.
    checkInput(thicknessValid && IA >= IBH, "板筋中心至板表面距离a必须小于板厚h ！", IERR, InputTally::AddOne);
}

void checkPunchPerimeter(double um0, const int32_t& LNG, bool sizesValid, int32_t& IERR) {
    if (!sizesValid) return;
    // The whole millimetre at or above the perimeter: a whole length is below
    // the one exactly when it is below the other (870.mm read as a sentence
    // stop before the unit).
    checkInput(!(um0 - LNG > 0.0), rec("临界周长应扣除的长度必须小于临界周长", Iw(1, INT(std::ceil(um0))), "mm！"), IERR,
               InputTally::AddOne);
}

}  // namespace woj

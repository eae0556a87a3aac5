#include "bearing_punching_torsion/pnchshare.h"

#include "basis/texthelp.h"
#include "runtime/format.h"
#include "runtime/text.h"
#include "runtime/units.h"
#include "shell/dialogio.h"
#include "toolkit/toolkit.h"

namespace woj {

void putPunchResult(int32_t field, const std::string& text) {
    std::string msg = padTo(text, 95), scratch(95, ' ');
    ACOMP(msg, scratch);
    ACOMP(scratch, msg);
    WDialogPutString(field, msg);
}

void endPunchReports() {
    WR(9, R"(\end{document})");
    closeUnit(8);
    closeUnit(9);
}

void warnPunchPrecompression(const REAL& SPCM) {
    if (SPCM >= 0.01f && (SPCM < 1.0f || SPCM > 3.5f)) inputError("σpc,m值可是0，或介于1.0-3.5之间 ！");
}

void warnPunchConcrete(const int32_t& ICS) {
    if (ICS < 25) inputError("钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！");
}

void checkPunchBarDepth(const int32_t& IA, const int32_t& IBH, bool thicknessValid, int32_t& IERR) {
    if (IA == 0) {
        inputError("钢筋中心至混凝土近边距离不能是 0 ！");
        ++IERR;
    } else if (thicknessValid && IA >= IBH) {
        // Bars at or beyond the far face leave no effective depth: the
        // capacities would come out negative or infinite.
        inputError("钢筋中心至混凝土近边距离必须小于板厚 ！");
        ++IERR;
    }
}

void checkPunchPerimeter(const int32_t& IB, const int32_t& IH, const int32_t& IBH, const int32_t& IA,
                         const int32_t& LNG, bool round, bool sizesValid, int32_t& IERR) {
    if (!sizesValid) return;
    // In double: the sizes may be as large as their fields allow.
    const double h0 = double(IBH) - IA;
    const double um0 = round ? 3.1416 * (double(IH) + h0) : 2.0 * (double(IB) + IH + 2.0 * h0);
    if (um0 - LNG > 0.0) return;
    inputError("扣除开洞长度后的临界周长um必须大于零！");
    ++IERR;
}

}  // namespace woj

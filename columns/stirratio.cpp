#include "columns/stirratio.h"

#include <algorithm>
#include <limits>

#include "basis/bars.h"
#include "columns/refusal.h"
#include "runtime/format.h"
#include "runtime/units.h"

namespace woj {

namespace {

// A section kind whose hoops the routine knows (1 a rectangle with its
// ties, 3 a circle, 15 a rectangle's hoop alone), and its core: B (and H,
// but for the circle) more than the 60 mm its hoops stand in from the faces.
// Another kind had been worked as kind 15 after a line that the software
// cannot, and its ratio handed back.
void coreArguments(ArgumentCheck& c, const int32_t& KIND, const int32_t& B, const int32_t& H) {
    c.require(KIND == 1 || KIND == 3 || KIND == 15, {"截面类型KIND", "截面类型KIND"}, KIND,
              {"应为1(矩形)、3(圆形)或15(矩形仅外箍)", "应为$1$(矩形)、$3$(圆形)或$15$(矩形仅外箍)"});
    const Requirement core{"应大于60, 核心为截面每边减30", R"(应大于$60$,\ 核心为截面每边减$30$)"};
    c.require(B > 60, {KIND == 3 ? "直径B" : "截面宽度B", KIND == 3 ? "直径$B$" : "截面宽度$B$"}, B, core);
    if (KIND != 3) c.require(H > 60, {"截面高度H", "截面高度$H$"}, H, core);
}

}  // namespace

void RCALCLA0(const int32_t& KIND, const int32_t& /*JS*/, const int32_t& B, const int32_t& H, REAL& CL,
              REAL& ACOR) {
    ArgumentCheck c("RCALCLA0");
    coreArguments(c, KIND, B, H);
    if (refusedInField(c)) {
        CL = ACOR = std::numeric_limits<float>::quiet_NaN();
        return;
    }
    // The core is bounded by the stirrups' centre lines, 30 mm in from each face.
    const REAL bc = static_cast<double>(B - 60);
    const REAL hc = static_cast<double>(H - 60);
    CL = 2.0f * (bc + hc);
    ACOR = bc * hc;
    if (KIND == 1) {
        CL = FNDCL(REAL(static_cast<double>(std::min(B, H))), REAL(static_cast<double>(std::max(B, H))));
    } else if (KIND == 3) {
        // Circles above 200 mm hold inner ties besides the hoop, more of them
        // the wider the circle.
        CL = 3.14159f * bc;
        ACOR = 3.14159f * bc * bc / 4.0f;
        if (B > 600) CL = CL + (2.0f + 2.828f) * bc;
        else if (B > 400) CL = CL + 2.828f * bc;
        else if (B > 200) CL = CL + 2.0f * bc;
    }
}

void RCALPSV(const int32_t& KIND, const int32_t& JS, const REAL& AS1, const REAL& S, const int32_t& B,
             const int32_t& H, REAL& RHOV) {
    ArgumentCheck c("RCALPSV");
    c.above({"箍筋面积As1", "箍筋面积$A_{s1}$"}, AS1, 0.0f);
    c.above({"箍筋间距S", "箍筋间距$S$"}, S, 0.0f);
    coreArguments(c, KIND, B, H);
    if (refusedInField(c)) {
        RHOV = std::numeric_limits<float>::quiet_NaN();
        return;
    }
    REAL cl, acor;
    RCALCLA0(KIND, JS, B, H, cl, acor);
    // GB50010-2010 6.6.3: ρv = n·As1·l / (A_cor·s).
    RHOV = 100.0f * AS1 * cl / (acor * S);
}

}  // namespace woj

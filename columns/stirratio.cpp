#include "columns/stirratio.h"

#include <algorithm>
#include <limits>

#include "basis/bars.h"
#include "columns/refusal.h"

namespace woj {

namespace {

// A section kind whose hoops the routine knows (1 a rectangle with its
// ties, 3 a circle, 15 a rectangle's hoop alone), and its core: B (and H,
// but for the circle) more than the 60 mm its hoops stand in from the faces.
// Another kind had been worked as kind 15 after a line that the software
// cannot, and its ratio handed back.
constexpr Argument kKind{"截面类型KIND", "截面类型KIND"};
WholeRule knownKind() {
    return rule::wholeWhere([](int32_t k) { return k == 1 || k == 3 || k == 15; },
                            {"应为1(矩形)、3(圆形)或15(矩形仅外箍)", "应为$1$(矩形)、$3$(圆形)或$15$(矩形仅外箍)"});
}
const Requirement kCore{"应大于60, 核心为截面每边减30", R"(应大于$60$,\ 核心为截面每边减$30$)"};
// B names the circle's diameter where KIND is the circle's; H no side of it.
Argument widthOf(int32_t KIND) {
    return KIND == 3 ? Argument{"直径B", "直径$B$"} : Argument{"截面宽度B", "截面宽度$B$"};
}
WholeRule coreSide(bool taken) {
    return [taken](ArgumentCheck& c, const Argument& a, int32_t v) {
        if (taken) c.require(v > 60, a, v, kCore);
    };
}

}  // namespace

void RCALCLA0(const int32_t& KIND, const int32_t& /*JS*/, const int32_t& B, const int32_t& H, REAL& CL,
              REAL& ACOR) {
    const ArgumentCheck c("RCALCLA0", {
        {kKind, KIND, knownKind()},
        {widthOf(KIND), B, coreSide(true)},
        {{"截面高度H", "截面高度$H$"}, H, coreSide(KIND != 3)},
    });
    if (refusedInField(c)) {
        CL = ACOR = std::numeric_limits<float>::quiet_NaN();
        return;
    }
    // The core is bounded by the stirrups' centre lines, 30 mm in from each face
    // (in double: the circle's H, which nothing checks, may be -2^31).
    const REAL bc = static_cast<double>(B) - 60.0;
    const REAL hc = static_cast<double>(H) - 60.0;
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
    const ArgumentCheck c("RCALPSV", {
        {{"箍筋面积As1", "箍筋面积$A_{s1}$"}, AS1, rule::above(0.0f)},
        {{"箍筋间距S", "箍筋间距$S$"}, S, rule::length(LengthUnit::Millimetre)},
        {kKind, KIND, knownKind()},
        {widthOf(KIND), B, coreSide(true)},
        {{"截面高度H", "截面高度$H$"}, H, coreSide(KIND != 3)},
    });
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

#include "columns/stirratio.h"

#include <algorithm>

#include "basis/bars.h"
#include "runtime/format.h"
#include "runtime/units.h"

namespace woj {

void RCALCLA0(const int32_t& KIND, const int32_t& /*JS*/, const int32_t& B, const int32_t& H, REAL& CL,
              REAL& ACOR) {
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
    } else if (KIND != 15) {
        WR(8, " 软件无法计算此种类型 KIND=", Iw(4, KIND), " 截面的配箍率 !");
    }
}

void RCALPSV(const int32_t& KIND, const int32_t& JS, const REAL& AS1, const REAL& S, const int32_t& B,
             const int32_t& H, REAL& RHOV) {
    REAL cl, acor;
    RCALCLA0(KIND, JS, B, H, cl, acor);
    // GB50010-2010 6.6.3: ρv = n·As1·l / (A_cor·s).
    RHOV = 100.0f * AS1 * cl / (acor * S);
}

}  // namespace woj

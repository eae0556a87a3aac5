#include "columns/stability.h"

#include "runtime/format.h"
#include "runtime/units.h"

namespace woj {

// GB50010-2010 Table 6.2.15 as straight segments through its points.
REAL GETRPHI(const int32_t& /*KDUM1*/, const int32_t& /*KDUM2*/, const REAL& RLB) {
    const REAL x = RLB;
    REAL phi;
    if (x <= 8.0f) phi = 1.0f;
    else if (x <= 10.0f) phi = 1.0f - 0.01f * (x - 8.0f);
    else if (x <= 14.0f) phi = 0.98f - 0.015f * (x - 10.0f);
    else if (x <= 16.0f) phi = 0.92f - 0.025f * (x - 14.0f);
    else if (x <= 20.0f) phi = 0.87f - 0.03f * (x - 16.0f);
    else if (x <= 26.0f) phi = 0.75f - 0.025f * (x - 20.0f);
    else if (x <= 40.0f) phi = 0.60f - 0.02f * (x - 26.0f);
    else if (x < 46.0f) phi = 0.32f - 0.015f * (x - 40.0f);
    else if (x <= 50.0f) phi = 0.23f - 0.01f * (x - 46.0f);
    else {
        phi = 0.19f;
        WR(8, " 砼轴心受压构件长细比=", Fw(7, 1, x), " > 50 超出规范,取=50 计算");
    }
    return phi;
}

}  // namespace woj

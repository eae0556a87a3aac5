// Flexural capacity Mu0 of an existing prestressed beam section (rectangle,
// or a top flange wider than the web), with its derivation in both open
// reports (units 8 and 9). Mu0 is returned in N·mm. SP0 is the tendons'
// stress at zero concrete stress sigma_p0 and EP their modulus (N/mm2): the
// balanced depth of prestressing steel depends on both. FY is f_y of the
// ordinary bars A_s, FYB f'_y of the compression bars A'_s (GB50010-2010
// 表 4.2.3-1).
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// What the caller's verdict needs besides Mu0: an over-reinforced section
// (x > xi_b h0, its steel below its strength) and one whose capacity could
// not be found (Mu0 is then 0 and no verdict may stand on it).
struct CapacityOutcome {
    bool overReinforced = false;
    bool undetermined = false;
};

void RBMMU0(const REAL& XA, const int32_t& IAB, const int32_t& IAP, const int32_t& IB, const int32_t& IH,
            const int32_t& IBB, const REAL& HFA, const int32_t& ICS, const REAL& FPY, const REAL& FY,
            const REAL& FYB, const REAL& AP, const REAL& AS, const REAL& ASB, REAL& XMU0, const REAL& SP0,
            const REAL& EP, CapacityOutcome& OUT);

}  // namespace woj

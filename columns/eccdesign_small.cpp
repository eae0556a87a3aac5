#include "basis/eccentricdesign.h"
#include "columns/eccdesign.h"
#include "report/eccentricsmall.h"

namespace woj {

bool SMALLP(const int32_t& IA, const int32_t& IB, const int32_t& IH, const REAL& ALPHA1, const REAL& BETA1,
            const REAL& XIB, const REAL& XICY, const REAL& FC, const REAL& FY, const REAL& E, const REAL& E0,
            const REAL& EA, const REAL& EI, const REAL& ASMIN, REAL& AS, REAL& ASB, const REAL& ZL) {
    const SmallEccentricity r =
        smallEccentricityDesign(IA, IB, IH, ALPHA1, BETA1, XIB, XICY, FC, FY, E, E0, EA, EI, ASMIN, ZL);
    smallEccentricityLines(r, IA, IB, IH, ALPHA1, BETA1, XIB, XICY, FC, FY, E, E0, EA, EI, ASMIN, ZL);
    AS = r.As;
    ASB = r.Asp;
    return !r.tension;
}

}  // namespace woj

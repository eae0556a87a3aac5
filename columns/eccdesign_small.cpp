#include <cmath>
#include <limits>

#include "basis/eccentricdesign.h"
#include "basis/materials.h"
#include "columns/eccdesign.h"
#include "report/arguments.h"
#include "report/eccentricsmall.h"

namespace woj {

namespace {

// xi_b within (0, beta_1), xi_cy = 2 beta_1 - xi_b and A_s,min of none up
// to the section b h, each as a row's rule.
RealRule relativeDepth(const REAL& BETA1) {
    return [&BETA1](ArgumentCheck& c, const Argument& a, const REAL& XIB) {
        const bool beta = std::isfinite(static_cast<float>(BETA1));
        if (!std::isfinite(static_cast<float>(XIB))) c.finite(a, XIB);
        else c.require(XIB > 0.0f && (!beta || XIB < BETA1), a, XIB, {"应大于0且小于β1", R"(应大于$0$且小于$\beta_1$)"});
    };
}
RealRule yieldDepth(const REAL& BETA1, const REAL& XIB) {
    return [&BETA1, &XIB](ArgumentCheck& c, const Argument& a, const REAL& XICY) {
        const double xicy = 2.0 * static_cast<double>(BETA1) - static_cast<double>(XIB);
        if (!std::isfinite(static_cast<float>(XICY))) c.finite(a, XICY);
        else if (std::isfinite(xicy))
            c.require(std::fabs(XICY - xicy) <= 1.0e-5, a, XICY, {"应为2β1-ξb", R"(应为$2\beta_1-\xi_b$)"});
    };
}
RealRule leastArea(int32_t IB, int32_t IH) {
    return [IB, IH](ArgumentCheck& c, const Argument& a, const REAL& ASMIN) {
        if (!std::isfinite(static_cast<float>(ASMIN))) c.finite(a, ASMIN);
        else c.require(ASMIN >= 0.0f && (IB <= 0 || IH <= 0 || ASMIN <= static_cast<double>(IB) * IH), a, ASMIN,
                       {"应在0至bh之间", "应在$0$至$bh$之间"});
    };
}

}  // namespace

bool SMALLP(const int32_t& IA, const int32_t& IB, const int32_t& IH, const REAL& ALPHA1, const REAL& BETA1,
            const REAL& XIB, const REAL& XICY, const REAL& FC, const REAL& FY, const REAL& E, const REAL& E0,
            const REAL& EA, const REAL& EI, const REAL& ASMIN, REAL& AS, REAL& ASB, const REAL& ZL) {
    // What SMALLP cannot work with (a value that is no number had designed
    // "As=NaN"): the section as ZUNRPJSN's, the stress block of 6.2.6, f_c
    // and f_y within their tables, the eccentricities as given (a test
    // reaches a zone past h with ones no caller combines; one far out leaves
    // no zone, which the design says). A tensile N is its own case.
    const ArgumentCheck args("SMALLP", {
        {kColumnWidth, IB, rule::wholeLength()},
        {kColumnDepth, IH, rule::wholeLength()},
        {kBarCentre, IA, rule::barCentre(IH, "h")},
        // alpha_1 and beta_1 within what 6.2.6 gives them from C80 to C15.
        {{"系数α1", R"(系数$\alpha_1$)"}, ALPHA1, rule::within(stressBlockAlpha1(80.0f), stressBlockAlpha1(15.0f))},
        {{"系数β1", R"(系数$\beta_1$)"}, BETA1, rule::within(stressBlockBeta1(80.0f), stressBlockBeta1(15.0f))},
        {{"界限相对受压区高度ξb", R"(界限相对受压区高度$\xi_b$)"}, XIB, relativeDepth(BETA1)},
        {{"ξcy", R"($\xi_{cy}$)"}, XICY, yieldDepth(BETA1, XIB)},
        {kConcreteFc, FC, rule::concreteFc()},
        {kBarStrength, FY, rule::barStrength()},
        {{"轴力至远侧钢筋距离e", "轴力至远侧钢筋距离$e$"}, E, rule::finite()},
        {{"初始偏心距e0", "初始偏心距$e_0$"}, E0, rule::finite()},
        {{"附加偏心距ea", "附加偏心距$e_a$"}, EA, rule::finite()},
        {{"初始偏心距ei", "初始偏心距$e_i$"}, EI, rule::finite()},
        {{"一侧最小配筋面积As,min", "一侧最小配筋面积$A_{s,min}$"}, ASMIN, leastArea(IB, IH)},
        {{"轴力N", "轴力$N$"}, ZL, rule::finite()},
    });
    if (args.report()) {
        AS = ASB = std::numeric_limits<float>::quiet_NaN();
        return false;
    }
    const EccentricCompression c{.IA = IA, .IB = IB, .IH = IH,
                                 .alpha1 = ALPHA1, .beta1 = BETA1,
                                 .fc = FC, .fy = FY, .xib = XIB, .xicy = XICY,
                                 .ZL = ZL,
                                 .e0 = E0, .ea = EA, .ei = EI, .e = E,
                                 .asMin = ASMIN};
    const SmallEccentricity r = smallEccentricityDesign(c);
    smallEccentricityLines(r, c);
    AS = r.As;
    ASB = r.Asp;
    return !r.tension && !r.noZone;
}

}  // namespace woj

// The joint's section, once for every joint routine: the effective width of
// GB50010-2010 11.6.3 and the section limit on it (on A_j of 11.6.5 for a
// circular column), with their lines; and the arguments the routines share.
#include <cmath>
#include <string>
#include <vector>

#include "basis/materials.h"
#include "basis/seismicfactors.h"
#include "members/jointshare.h"
#include "report/places.h"
#include "runtime/format.h"
#include "runtime/units.h"

namespace woj::joint {

namespace {

// 0.3 eta_j beta_c f_c b_j h_j / gamma_RE   // GB50010-2010 11.6.3, 11.6.5
JointLimit limitOf(REAL etaj, REAL betac, REAL fc, REAL bj, REAL hj, bool circular) {
    const REAL value = 0.3f * etaj * betac * fc * bj * hj / kGammaREShear;
    return {etaj, betac, fc, bj, hj, circular, value};
}

// The limit's operands as its line prints them: eta_j, beta_c, f_c, then b_j
// and h_j, or A_j; each with the places the line is redone from.
std::vector<Field> limitOperands(const JointLimit& l) {
    const double gamma = printedAt(kGammaREShear, 2);
    const double result = l.value / 1000.0f;
    if (l.circular)
        return substitutedOperands({{3, 1, l.etaj}, {4, 2, l.betac}, {4, 1, l.fc}, {12, 0, l.bj}}, result, 2,
                                   [&](const std::vector<double>& v) {
                                       return 0.3 * v[0] * v[1] * v[2] * v[3] / gamma / 1000.0;
                                   });
    return substitutedOperands({{4, 2, l.etaj}, {4, 2, l.betac}, {4, 1, l.fc}, {6, 1, l.bj}, {6, 1, l.hj}}, result, 2,
                               [&](const std::vector<double>& v) {
                                   return 0.3 * v[0] * v[1] * v[2] * v[3] * v[4] / gamma / 1000.0;
                               });
}

std::string trimmed(const Field& f) {
    const std::string s = rec(f);
    return s.substr(s.find_first_not_of(' '));
}

}  // namespace

JointLimit circularJointLimit(REAL etaj, REAL betac, REAL fc, REAL aj) {
    return limitOf(etaj, betac, fc, aj, REAL(1.0f), true);
}

void jointLimitLines(const JointLimit& l) {
    const std::vector<Field> o = limitOperands(l);
    const std::string gamma = gammaREText(kGammaREShear);
    if (l.circular) {
        WR(9, R"($0.3\eta_j\beta_c f_cA_j/\gamma_{RE}=0.3\times)", o[0], R"(\times)", o[1], R"(\times)", o[2],
           R"(\times)", o[3], "/", gamma, "=", Fw(8, 2, l.value / 1000.0f), R"(kN$\\[9pt])");
        return;
    }
    WR(9, R"($0.3\eta_j\beta_cf_cb_jh_j/\gamma_{RE}$\\[9pt])");
    WR(9, R"($=0.3\times)", o[0], R"(\times)", o[1], R"(\times)", o[2], R"(\times)", o[3], R"(\times)", o[4], "/",
       gamma, "=", Fw(12, 2, l.value / 1000.0f), R"(kN$\\[9pt])");
}

void jointLimitBriefLine(const JointLimit& l) {
    const std::string gamma = gammaREText(kGammaREShear);
    // beta_c 1 (up to C50) is left out, as the formula's name leaves it.
    const bool betac = !(l.betac == 1.0f);
    const std::string factor = betac ? rec("βc=", trimmed(limitOperands(l)[1]), "; ") : std::string();
    WR(8, " Bj=", Fw(8, 0, l.bj), "mm; Hj=", Fw(8, 0, l.hj), "mm; Fc=", Fw(5, 2, l.fc), "MPa; ", factor,
       betac ? "0.3×ηj×βc×Fc×Bj×Hj/" : "0.3×ηj×Fc×Bj×Hj/", gamma, "=", Fw(16, 1, l.value / 1000.0f), "kN");
}

JointSection jointSection(REAL Bb, REAL BCOL, REAL HCOL, REAL e0, REAL etaj, REAL betac, REAL fc) {
    // GB50010-2010 11.6.3: b_c; a beam narrower than b_c/2 on the centre
    // line b_b + h_c/2 at most; off it (e_0 up to b_c/4) the least of b_c,
    // 0.5 b_b + 0.5 b_c + 0.25 h_c - e_0 and b_b + h_c/2
    JointSection s{};
    s.bc = BCOL;
    s.beamWidth = Bb + 0.5f * HCOL;
    s.offsetWidth = std::fabs(0.5f * Bb + 0.5f * BCOL + 0.25f * HCOL - e0);
    s.bj = BCOL;
    if (e0 < 1.0f) {
        if (jointAsWideAsColumn(Bb, BCOL)) {
            s.rule = JointWidthRule::Column;
        } else if (BCOL < s.beamWidth) {
            s.rule = JointWidthRule::ColumnCaps;
        } else {
            s.bj = s.beamWidth;
            s.rule = JointWidthRule::BeamAndDepth;
        }
    } else {
        s.rule = JointWidthRule::OffsetColumn;
        takeLesser(s.bj, s.rule, s.offsetWidth, JointWidthRule::Offset);
        takeLesser(s.bj, s.rule, s.beamWidth, JointWidthRule::OffsetBeam);
    }
    s.limit = limitOf(etaj, betac, fc, s.bj, HCOL, false);
    return s;
}

void jointSectionLines(const JointSection& s) {
    switch (s.rule) {
    case JointWidthRule::Column:
        WR(9, R"($b_b\ge b_c/2,\ b_j=b_c=)", Fw(6, 1, s.bj), R"(mm$\\[9pt])");
        break;
    case JointWidthRule::BeamAndDepth:
    case JointWidthRule::ColumnCaps:
        WR(9, R"($b_b<b_c/2,\ b_j=b_b+h_c/2=)", Fw(6, 1, s.beamWidth), R"(mm$\\[9pt])");
        if (s.rule == JointWidthRule::ColumnCaps) WR(9, R"($b_c<b_j,\ b_j=b_c=)", Fw(6, 1, s.bc), R"(mm$\\[9pt])");
        break;
    case JointWidthRule::Offset:
    case JointWidthRule::OffsetBeam:
        // Each width that was the least when it was compared.
        if (s.offsetWidth < s.bc) {
            WR(8, " 节点有效宽Bj=0.5×Bb+0.5×Bc+0.25×Hc-E0=", Fw(9, 0, s.offsetWidth), " mm");
            WR(9, R"($b_j=0.5b_b+0.5b_c+0.25h_c-e_0=)", Fw(6, 1, s.offsetWidth), R"(mm$\\[9pt])");
        }
        if (s.rule == JointWidthRule::OffsetBeam) {
            WR(9, R"($b_b+0.5h_c<b_j,\ b_j=b_b+h_c/2=)", Fw(6, 1, s.bj), R"(mm$\\[9pt])");
            WR(8, " 节点有效宽Bj=0.5×Bb+0.5×Hc=", Fw(9, 0, s.bj), " mm");
        }
        break;
    case JointWidthRule::OffsetColumn:
        WR(8, " 节点有效宽Bj=Bc=", Fw(9, 0, s.bj), " mm");
        WR(9, R"($b_c\leq0.5b_b+0.5b_c+0.25h_c-e_0,\ b_c\leq b_b+h_c/2,\ b_j=b_c=)", Fw(6, 1, s.bj),
           R"(mm$\\[9pt])");
        break;
    }
    jointLimitLines(s.limit);
}

// ---- the arguments ------------------------------------------------------------

RealRule betaC() {
    // C80's factor as the code's own works it, 1 - 30 x 0.00667 = 0.7999:
    // 0.8 had refused the beta_c that ZUNJPJ9 passes for C80.
    return rule::within(concreteBetaC(80.0f), 1.0f);
}

RealRule hoopStrength() { return rule::within(210.0f, 360.0f); }

RealRule aboveBarCentre(double asb, bool asbTaken, const std::string& asbText) {
    return [asb, asbTaken, asbText](ArgumentCheck& c, const Argument& depth, const REAL& HB0) {
        if (!std::isfinite(static_cast<float>(HB0))) return c.finite(depth, HB0);
        if (asbTaken && !(HB0 > asb))
            return c.require(false, depth, HB0, {"应大于a's=" + asbText, R"(应大于$a^,_s=)" + asbText + "$"});
        notPastLongestArgument(c, depth, HB0);
    };
}

RealRule coreSide() {
    return [](ArgumentCheck& c, const Argument& a, const REAL& v) {
        if (!std::isfinite(static_cast<float>(v))) return c.finite(a, v);
        if (!(v > 60.0f))
            return c.require(false, a, v,
                             {"应大于60, 核心为(bc-60)(hc-60)", R"(应大于$60$,\ 核心为$(b_c-60)(h_c-60)$)"});
        notPastLongestArgument(c, a, v);
    };
}

RealRule etaJ() { return rule::aboveAtMost(0.0f, 1.5f); }

std::vector<ArgumentRow> rectangularCoreTable(const CoreArguments& a, std::initializer_list<ArgumentRow> own) {
    std::vector<ArgumentRow> rows = {
        {kColumnWidth, a.BCOL, coreSide()},
        {kColumnDepth, a.HCOL, coreSide()},
        {kHoopBar, a.IDG, rule::hoopDiameter()},
        {kBetaC, a.BETAC, betaC()},
        {kFc, a.FC, rule::concreteFc()},
        {kFt, a.FT, rule::concreteFt()},
        {kFyv, a.FYV, hoopStrength()},
        {kBeamBarCentre, a.IAB, rule::wholeLengthOrNil()},
        {kBeamDepth, a.HB0, aboveBarCentre(a.IAB, a.IAB >= 0, std::to_string(a.IAB))},
        {kJointShear, a.VJ, rule::finite()},
        {kBeamWidth, a.Bb, rule::length(LengthUnit::Millimetre)},
        {kEtaJ, a.ETAJ, etaJ()},
    };
    rows.insert(rows.end(), own);
    return rows;
}

}  // namespace woj::joint

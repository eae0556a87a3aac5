// What every joint core needs whatever its shear: the least bar, the largest
// spacing and the confinement minima of GB50010-2010 11.6.8, and the column's
// axial force and the joint shear as the core's resistance takes them.
#include <algorithm>
#include <cmath>
#include <string>

#include "basis/materials.h"
#include "members/jointshare.h"
#include "report/faileditems.h"
#include "report/finish.h"
#include "runtime/format.h"
#include "runtime/units.h"

namespace woj::joint {

namespace {

// Indexed by grade minus one, so grade 1 maps to the first entry. The grade from coreMinima is
// always 1 to 4, which keeps the index in range.
const char* const kGradeName[] = {"一", "二", "三", "四"};

// Bar code 7 prints as 6.5; every other code prints as a two-wide integer. This matches the 6.5 mm
// that hoopDiameter gives for code 7.
std::string diameterText(int32_t IDG) { return IDG == 7 ? std::string("6.5") : rec(Iw(2, IDG)); }

// The column bars' diameter is not given to the joint routines: the 6d and
// 8d spacing limits of table 11.4.12-2 are said to be unchecked.
int32_t barSpacingFactor(const CoreMinima& m) { return m.grade <= 1 ? 6 : 8; }

// Each governing rule has two names: a plain one for report 8 and a LaTeX one for report 9.
struct RuleName {
    const char* brief;
    const char* sheet;
};

// Rho has no return in the switch, so it falls through to the final return. That return is also
// what any other enumerator value would reach.
RuleName ruleName(SpacingRule r) {
    switch (r) {
    case SpacingRule::Shear: return {"抗剪计算", "抗剪计算"};
    case SpacingRule::Detailing: return {"构造最大间距", "构造最大间距"};
    case SpacingRule::Lambda: return {"最小配箍特征值λv", R"(最小配箍特征值$\lambda_v$)"};
    case SpacingRule::Rho: break;
    }
    return {"最小体积配箍率ρv", R"(最小体积配箍率$\rho_v$)"};
}

// A spacing limit in whole millimetres, down; beyond any integer it is capped.
int32_t wholeSpacing(REAL limit) { return INT(std::min(static_cast<double>(limit), 1.0e9)); }

}  // namespace

// Any KGRADE of 1 or less takes the grade-1 row, and any value above 3 takes the grade-4 row. This
// gives every integer a row.
CoreMinima coreMinima(int32_t KGRADE) {
    // GB50010-2010 table 11.4.12-2 (away from the column root) and 11.6.8
    if (KGRADE <= 1) return {1, 10, 100, 0.12f, 0.006f};
    if (KGRADE == 2) return {2, 8, 100, 0.10f, 0.005f};
    if (KGRADE == 3) return {3, 8, 150, 0.08f, 0.004f};
    return {4, 6, 150, 0.08f, 0.004f};
}

// Code 7 stands for a 6.5 mm bar. Every other code is taken as its diameter in millimetres.
REAL hoopDiameter(int32_t IDG) { return IDG == 7 ? REAL(6.5f) : REAL(static_cast<double>(IDG)); }

// A bar at least as thick as the grade's least diameter is returned unchanged. A thinner one is
// reported on both reports and replaced by the minimum. For example, grade 1 with code 8: 8 < 10,
// so it returns 10.
int32_t coreHoopCode(int32_t IDG, const CoreMinima& m) {
    if (!(hoopDiameter(IDG) < hoopDiameter(m.code))) return IDG;
    const char* grade = kGradeName[m.grade - 1];
    WR(8, " 箍筋直径", diameterText(IDG), "mm小于规范表11.4.12-2", grade, "级抗震的最小直径", Iw(2, m.code),
       "mm,取d=", Iw(2, m.code), "mm");
    WR(9, "箍筋直径", diameterText(IDG), "mm小于规范表11.4.12-2", grade, R"(级抗震的最小直径)", Iw(2, m.code),
       R"(mm,\ 取$d=)", Iw(2, m.code), R"(mm$\\[9pt])");
    return m.code;
}

// lambdaLimit and rhoLimit are the spacings at which λv and ρv would just equal their minima. The
// result starts at the detailing cap sCap and can only fall from there. An example: rhoS 30 with
// ρmin 0.006 gives 30 / 0.006 = 5000 mm.
CoreSpacing coreSpacing(const CoreMinima& m, int32_t sShear, int32_t sCap, REAL rhoS, REAL fyv, REAL fc) {
    // rho_v = A_s1 sum(l) / (A_cor s) >= rho_min and rho_v f_yv / f_c >= lambda_min   // GB50010-2010 11.6.8
    const REAL lambdaLimit = rhoS * fyv / (m.lambdaMin * confinementFc(fc));
    const REAL rhoLimit = rhoS / m.rhoMin;
    CoreSpacing c{sCap, sShear, sCap, wholeSpacing(lambdaLimit), wholeSpacing(rhoLimit), SpacingRule::Detailing};
    // A shear spacing of 0 means the formula needed no hoops, so it never governs. An equal shear
    // spacing does take over from the cap.
    if (sShear > 0 && sShear <= c.s) {
        c.s = sShear;
        c.governs = SpacingRule::Shear;
    }
    // Each minimum can lower the spacing further through takeLesser, which records the rule that
    // set it.
    takeLesser(c.s, c.governs, c.sLambda, SpacingRule::Lambda);
    takeLesser(c.s, c.governs, c.sRho, SpacingRule::Rho);
    // Keeps the spacing at least 1 mm when a limit rounds down to 0 or below.
    c.s = std::max(c.s, 1);
    return c;
}

// Recomputes the same two limits as coreSpacing, so it must get the same m, rhoS, fyv and fc as
// the CoreSpacing passed in. Otherwise the printed limits would not match c.
void coreSpacingLines(const CoreMinima& m, const CoreSpacing& c, REAL rhoS, REAL fyv, REAL fc) {
    const REAL f = confinementFc(fc);
    const REAL lambdaLimit = rhoS * fyv / (m.lambdaMin * f);
    const REAL rhoLimit = rhoS / m.rhoMin;
    const REAL rhoPct = 100.0f * m.rhoMin;
    const char* grade = kGradeName[m.grade - 1];
    const int32_t k = barSpacingFactor(m);
    WR(8, " 节点核心区箍筋(规范11.6.8,表11.4.12-2)", grade, "级抗震: d≥", Iw(2, m.code), "mm; s≤", Iw(3, m.spacing),
       "mm; λv≥", Fw(4, 2, m.lambdaMin), "; ρv≥", Fw(4, 2, rhoPct), "%");
    // The shear clause appears only when the formula produced a spacing (sShear > 0).
    const std::string shear = c.sShear > 0 ? rec("; 按抗剪s≤", Iw(4, c.sShear), "mm") : std::string();
    WR(8, " As1Σl/Acor=", Fw(7, 3, rhoS), "mm; 按λv s≤", Fw(7, 1, lambdaLimit), "mm; 按ρv s≤", Fw(7, 1, rhoLimit),
       "mm", shear);
    WR(8, " 构造s≤", Iw(3, c.sCap), "mm及", Iw(1, k), "倍柱纵筋直径(后者未校核); 取s=", Iw(4, c.s), "mm,由",
       ruleName(c.governs).brief, "控制");
    WR(9, R"(节点核心区箍筋(规范11.6.8、表11.4.12-2),\ )", grade, R"(级抗震:\ $d\geq)", Iw(2, m.code),
       R"(mm,\ s\leq)", Iw(3, m.spacing), R"(mm,\ \lambda_v\geq)", Fw(4, 2, m.lambdaMin), R"(,\ \rho_v\geq)",
       Fw(4, 2, rhoPct), R"(\%$\\[9pt])");
    WR(9, R"($\frac{A_{s1}\sum l}{A_{cor}}=)", Fw(7, 3, rhoS), R"(mm$;\ 按$\lambda_v$:\ $s\leq\frac{)", Fw(7, 3, rhoS),
       R"(\times)", Fw(4, 0, fyv), "}{", Fw(4, 2, m.lambdaMin), R"(\times)", Fw(4, 1, f), "}=", Fw(7, 1, lambdaLimit),
       R"(mm$;\ 按$\rho_v$:\ $s\leq\frac{)", Fw(7, 3, rhoS), "}{", Fw(6, 4, m.rhoMin), "}=", Fw(7, 1, rhoLimit),
       R"(mm$\\[9pt])");
    const std::string shearSheet =
        c.sShear > 0 ? rec(R"(按抗剪计算$s\leq)", Iw(4, c.sShear), R"(mm$,\ )") : std::string();
    WR(9, shearSheet, R"(构造$s\leq)", Iw(3, c.sCap), R"(mm$及)", Iw(1, k), R"(倍柱纵筋直径(后者未校核);\ 取$s=)",
       Iw(4, c.s), R"(mm$,\ 由)", ruleName(c.governs).sheet, R"(控制\\[9pt])");
}

// The negated test also sends NaN to 0. As an example, N = 1.2e6 with cap 1.0e6 uses 1.0e6.
REAL jointAxialForce(REAL N, REAL cap) {
    // GB50010-2010 11.6.4: N = 0 for a column in tension, at most 0.5 f_c A
    if (!(N > 0.0f)) return 0.0f;
    return std::min(static_cast<double>(N), static_cast<double>(cap));
}

// The branch chosen depends on the raw N, not on used. N = 0 takes the last branch and prints 0 as
// the force in compression.
void axialForceLines(REAL N, REAL used, REAL cap, const char* capSheet, const char* capBrief) {
    if (N < 0.0f) {
        WR(8, " N=", Fw(10, 1, N / 1000.0f), "kN,上柱受拉,取N=0");
        WR(9, "$N=", Fw(10, 1, N / 1000.0f), R"(kN<0$,\ 上柱受拉,\ 取$N=0$\\[9pt])");
    } else if (N > cap) {
        WR(8, " N=", Fw(10, 1, N / 1000.0f), "kN>", capBrief, "=", Fw(10, 1, cap / 1000.0f), "kN,取N=", capBrief);
        WR(9, "$N=", Fw(10, 1, N / 1000.0f), "kN>", capSheet, "=", Fw(10, 1, cap / 1000.0f), R"(kN$,\ 取$N=)",
           capSheet, R"($\\[9pt])");
    } else {
        WR(8, " 上柱轴压力N=", Fw(10, 1, used / 1000.0f), "kN");
        WR(9, "上柱轴压力$N=", Fw(10, 1, used / 1000.0f), R"(kN$\\[9pt])");
    }
}

// A negative VJ is reported and its magnitude returned. For example, -150000 prints as -150.0 kN
// and returns 150000.
REAL jointShear(REAL VJ) {
    // fabs: a shear of -0 is no shear, and prints without a sign.
    if (!(VJ < 0.0f)) return std::fabs(static_cast<double>(VJ));
    WR(8, " Vj=", Fw(10, 1, VJ / 1000.0f), "kN为负,按其绝对值计算");
    WR(9, "$V_j=", Fw(10, 1, VJ / 1000.0f), R"(kN$为负,\ 按其绝对值计算\\[9pt])");
    return std::fabs(static_cast<double>(VJ));
}

}  // namespace woj::joint

namespace woj::joint {

// A value of 1 or less is kept whatever the conditions say. Only a value above 1 is cut back to 1,
// and only when any of the three conditions fails.
JointEta jointEta(REAL ETAJ, const JointEtaSight& sight) {
    // GB50010-2010 11.6.3: 1.0 unless every condition holds (past 1.5 the
    // routine's table refused it)
    JointEta e{ETAJ, ETAJ};
    if (ETAJ > 1.0f && !(sight.concentric && sight.wideBeams && sight.bothSides)) e.used = 1.0f;
    return e;
}

// The cases are exclusive. A cut-back factor lists each unmet condition and stops there. A factor
// of 1 or less prints nothing. A kept factor above 1 prints the conditions that stay unverified.
void jointEtaLines(const JointEta& e, const JointEtaSight& sight, Intensity k) {
    if (e.used < e.given) {
        // the conditions of eta_j > 1 the joint does not meet
        FailedItems unmet;
        unmet.add(!sight.concentric, "梁柱中心线偏心");
        unmet.add(!sight.wideBeams, sight.narrowText, rec("$", sight.narrowSheet, "$"));
        unmet.add(!sight.bothSides, "节点仅一侧有梁");
        WR(8, " ", unmet.joined(false), "，不满足规范11.6.3取ηj>1的条件，应取ηj=1.00(输入", Fw(4, 2, e.given), ")");
        WR(9, unmet.joined(true), R"(，不满足规范11.6.3取$\eta_j>1$的条件，应取$\eta_j=1.00$(输入)",
           Fw(4, 2, e.given), R"()\\[9pt])");
        return;
    }
    if (!(e.used > 1.0f)) return;
    // The 1.25 hint for intensity 9 joins the conditions line only when the intensity is unknown.
    // A known intensity 9 gets its own lines below instead.
    const char* ninth = k == Intensity::Unknown && e.used > 1.25f ? "；9度设防时宜取1.25" : "";
    // The centre-line condition is listed as unverified only when the eccentricity is not known.
    const char* centred = sight.eccentricityKnown ? "" : "梁柱中心线重合，";
    WR(8, " ηj=", Fw(4, 2, e.used), "的条件(规范11.6.3)：", centred, "现浇楼板，四侧各梁宽不小于该侧柱宽的1/2，",
       "正交梁高不小于框架梁高的3/4，本计算未能校核，由设计者确认", ninth);
    WR(9, R"($\eta_j=)", Fw(4, 2, e.used), R"($的条件(规范11.6.3)：)", centred,
       R"(现浇楼板，四侧各梁宽不小于该侧柱宽的1/2，正交梁高不小于框架梁高的3/4，本计算未能校核，由设计者确认)", ninth,
       R"(\\[9pt])");
    if (k == Intensity::Nine && e.used > 1.25f) {
        WR(8, " 9度设防时ηj宜取1.25(规范11.6.3)，本计算取ηj=", Fw(4, 2, e.used));
        WR(9, R"(9度设防时$\eta_j$宜取1.25(规范11.6.3)，本计算取$\eta_j=)", Fw(4, 2, e.used), R"($\\[9pt])");
    }
}

// Only an offset strictly past the quarter is flagged. For BCOL 600 the quarter is 150, so e0 =
// 150 passes and e0 = 151 does not.
JointEccentricity jointEccentricity(REAL e0, REAL BCOL) {
    // GB50010-2010 11.6.3: b_j of an eccentric joint for e_0 <= b_c/4 only
    const REAL quarter = 0.25f * BCOL;
    return {e0, quarter, e0 > quarter};
}

// An offset within the quarter prints nothing. One past it goes to both reports and to the result
// field with flag 1.
void jointEccentricityLines(const JointEccentricity& c, int32_t field) {
    if (!c.pastQuarter) return;
    WR(8, " 节点梁柱中心线偏心距", Fw(7, 0, c.e0), " mm,大于1/4柱宽，应加水平腋；规范11.6.3的bj公式不适用，未验算节点");
    WR(9, "节点梁柱中心线偏心距", Fw(7, 0, c.e0), R"(mm$>b_c/4=)", Fw(6, 1, c.quarter),
       R"(mm$,\ 应加水平腋；规范11.6.3的$b_j$公式不适用，未验算节点\\[9pt])");
    putResult(field, rec("偏心距e0=", Fw(5, 0, c.e0), "mm>bc/4,不满足11.6.3,应加水平腋,未验算节点"), 1);
}

// An offset under 1 mm counts as concentric. The factor lines are printed before the offset lines.
// etaj is set even when false is returned, and false means the offset is past b_c/4.
bool rectangularJointFactor(REAL ETAJ, REAL e0, REAL Bb, REAL BCOL, bool bothSides, Intensity k, int32_t field,
                            REAL& etaj) {
    JointEtaSight sight;
    sight.concentric = e0 < 1.0f;
    sight.wideBeams = jointAsWideAsColumn(Bb, BCOL);
    sight.bothSides = bothSides;
    const JointEta eta = jointEta(ETAJ, sight);
    jointEtaLines(eta, sight, k);
    const JointEccentricity offset = jointEccentricity(e0, BCOL);
    jointEccentricityLines(offset, field);
    etaj = eta.used;
    return !offset.pastQuarter;
}

}  // namespace woj::joint

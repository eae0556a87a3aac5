// Joint cores on circular columns of seismic frames: the section check on
// the effective joint area, then hoops either by the detailing rules and the
// confinement minima of the joint core, or from the shear formula.
#include <algorithm>
#include <cmath>
#include <string>

#include "basis/materials.h"
#include "basis/seismicfactors.h"
#include "members/joint.h"
#include "members/jointshare.h"
#include "report/arguments.h"
#include "report/finish.h"
#include "report/givenvalue.h"
#include "report/lookups.h"
#include "report/places.h"
#include "runtime/format.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {

namespace {

void lambdaLine(REAL fyv, REAL rhov, REAL fc, REAL lamv) {
    if (fc < 16.7f)
        WR(9, R"($\lambda_v=\frac{f_{yv}\rho_v}{f_c}=\frac{)", Fw(4, 0, fyv), R"(\times)", Fw(7, 5, rhov), "}{16.7}=",
           Fw(7, 3, lamv), R"($\\[9pt])");
    else
        WR(9, R"($\lambda_v=\frac{f_{yv}\rho_v}{f_c}=\frac{)", Fw(4, 0, fyv), R"(\times)", Fw(7, 5, rhov), "}{",
           Fw(4, 1, fc), "}=", Fw(7, 3, lamv), R"($\\[9pt])");
}

void legLines(int32_t d, REAL as1, int32_t legs) {
    WR(8, " 箍筋直径=", Iw(2, d), " 单肢截面积=", Fw(6, 1, as1), " 肢数(包括圆形箍筋)=", Iw(2, legs));
    WR(9, " 箍筋直径=", Iw(2, d), R"(,\ 单肢截面积=)", Fw(6, 1, as1), R"($mm^2$,\ 肢数(包括圆形箍筋)=)", Iw(2, legs),
       R"(\\[9pt])");
}

// No hoops for this joint: an earlier joint's must not stand beside it.
void noHoops(int32_t& IERR) {
    WDialogPutString(1026, " ");
    WDialogPutString(1028, " ");
    IERR = 1;
}

// The effective area of 11.6.5 with its lines; refused, with its reason on
// both reports and in field 1025, for a beam narrower than 0.4 D.
bool effectiveArea(REAL D, REAL Bb, REAL& aj) {
    WR(8, " 规范11.6.5的Aj适用于梁柱中心线重合的节点，本计算未能校核，由设计者确认");
    WR(9, R"(规范11.6.5的$A_j$适用于梁柱中心线重合的节点，本计算未能校核，由设计者确认\\[9pt])");
    const CircularJointArea area_j = circularJointArea(D, Bb);
    if (!area_j.within) {
        // Each with the places that give it back, so that the digits show b_b below 0.4 D.
        const REAL least = circularJointLeastBeam(D);
        const Field bb = Fw(7, givenPlaces(Bb), Bb), q = Fw(7, givenPlaces(least), least);
        WR(8, " 梁宽bb=", bb, "<0.4D=", q, "mm，规范11.6.5的节点有效面积Aj不适用，未验算节点");
        WR(9, "梁宽$b_b=", bb, "<0.4D=", q, R"(mm$，规范11.6.5的节点有效面积$A_j$不适用，未验算节点\\[9pt])");
        putResult(1025, rec("梁宽bb=", bb, "<0.4D=", q, "mm,超出规范11.6.5适用范围,未验算节点"));
        return false;
    }
    aj = area_j.aj;
    if (area_j.wide)
        WR(9, R"($b_b\geq0.5D,\ A_j=0.8D^2=)", Fw(12, 0, aj), R"(mm^2$\\[9pt])");
    else
        WR(9, R"($0.4D\leq b_b<0.5D,\ A_j=0.8D(b_b+0.5D)=)", Fw(12, 0, aj), R"(mm^2$\\[9pt])");
    WR(8, " 中间层节点,节点核心区有效截面积Aj=", Fw(12, 0, aj), " mm^2");
    return true;
}

// The section limit on A_j and the verdict, on both reports and in field
// 1025.   // GB50010-2010 11.6.5
bool sectionPasses(REAL etaj, REAL BETAC, REAL FC, REAL aj, REAL vj) {
    const joint::JointLimit limit = joint::circularJointLimit(etaj, BETAC, FC, aj);
    joint::jointLimitLines(limit);
    const REAL vlim = limit.value;
    const std::string limitName =
        rec("0.3ηj×Fc×Aj/", gammaREText(kGammaREShear), "=", Fw(9, 0, vlim / 1000.0f), "kN");
    if (vlim < vj) {
        WR(8, " 柱上节点不满足尺寸要求！Vjmax=", Fw(9, 2, vj / 1000.0f), " >", Fw(11, 2, vlim / 1000.0f), "kN");
        WR(9, "柱上节点不满足尺寸要求！$V_j=", Fw(9, 2, vj / 1000.0f), ">", Fw(11, 2, vlim / 1000.0f),
           R"(kN$\\[9pt])");
        putResult(1025, "不满足尺寸要求, " + limitName, 2);
        return false;
    }
    WR(9, "节点满足尺寸要求！$V_j=", Fw(9, 2, vj / 1000.0f), R"(\leq)", Fw(11, 2, vlim / 1000.0f), R"(kN$\\[9pt])");
    WR(8, " 满足尺寸要求, ", limitName);
    putResult(1025, "满足尺寸要求, " + limitName, 2);
    return true;
}

// A value as the concrete's share substitutes it: the fewest places from
// LEAST at which the print holds the REAL's seven digits of it (f_t of C40
// held as 1.7099999 prints 1.71, a typed eta_j of 1.25 no longer 1.3).
Field asHeld(int w, int least, REAL v) { return substitutedValue(w, least, v, 1.0e-7); }

// eta_j A_j (1.5 f_t + 0.05 N / D^2) (N), compression up to 0.5 f_c A,
// tension not at all   // GB50010-2010 11.6.5
// Worked in double from the values as their lines print them, so that each
// share gives what its line prints (1.5 x 1.0 x 1.10 x 1800000 had printed
// 2970000.1, f_t being held as 1.1000000238), and R_vjc as the sum of the
// shares as printed.
double concreteShare(REAL etaj, REAL FC, REAL FT, REAL N, REAL D, REAL aj) {
    const REAL column = 0.7854f * D * D;
    const REAL ncap = 0.5f * FC * column;
    const REAL nused = joint::jointAxialForce(N, ncap);
    joint::axialForceLines(N, nused, ncap, "0.5f_cA", "0.5Fc×A");
    const Field eta = asHeld(4, 1, etaj), ft = asHeld(5, 2, FT), area = asHeld(9, 0, aj), n = asHeld(12, 2, nused);
    const double a = printedValue(area);
    const double concrete = 1.5 * printedValue(eta) * printedValue(ft) * a;
    const double axial = 0.05 * printedValue(eta) * printedValue(n) * a / (static_cast<double>(D) * D);
    const double rc = printedSum({concrete, axial}, 1, 1, 1).shown;
    WR(9, R"($\eta_j=)", eta, R"($;\ 混凝土的抗力\\[9pt])");
    WR(9, R"($1.5\eta_jf_tAj=1.5\times)", eta, R"(\times)", ft, R"(\times)", area, "=", Fw(12, 1, concrete),
       R"(N$\\[9pt])");
    WR(8, " ηj=", eta, "; 混凝土的抗力 1.5ηj×Ft×Aj=", Fw(12, 1, concrete));
    WR(9, R"(上柱底压力产生的抗力\\[9pt])");
    WR(9, R"($0.05\eta_jNA_j/D^2=0.05\times)", eta, R"(\times)", n, R"(\times)", area, "/", Fw(7, 0, D), "^2=",
       Fw(12, 1, axial), R"(N$\\[9pt])");
    WR(8, " 上柱底压力产生的抗力 0.05ηj×N×Aj/D^2=", Fw(12, 1, axial));
    WR(9, "混凝土的抗力＋上柱底压力产生的抗力$R_{vjc}=", Fw(12, 1, rc), R"(N$\\[9pt])");
    WR(8, " 混凝土的抗力 ＋ 上柱底压力产生的抗力 Rvjc=", Fw(12, 1, rc));
    return rc;
}

// What either road sizes a circular core's hoops with: the core's minima,
// the bar asked for (IDG), the column's diameter D, f_yv and f_c, the beam's
// h_b0 and a's (the shear formula's lever) and the legs of the set the
// diameter calls for.
struct CircularCore {
    joint::CoreMinima minima;
    int32_t IDG;
    REAL D, FYV, FC, HB0, ASB;
    int32_t legs;
};

// The hoops by detailing: the row's bar and spacing, closed by the core's
// minima, with rho_v and lambda_v of the set the diameter calls for.
void detailedHoops(const CircularCore& core, int32_t& d, REAL& s, REAL& rhov, REAL& lamv) {
    const REAL cover = 30.0f;
    bothReports(rec("混凝土 ＋ 上柱底压力产生的抗力＞", gammaREText(kGammaREShear), "作用剪力,按构造要求配箍筋"));
    bothReports("按混凝土规范表11.4.12-2中非柱根的规定构造要求配箍筋");
    d = joint::coreHoopCode(core.IDG, core.minima);
    const REAL as1 = FASGJ(d);
    const REAL rhoS = joint::circularRatioTimesSpacing(d, core.D, cover);
    const joint::CoreSpacing spacing =
        joint::coreSpacing(core.minima, 0, core.minima.spacing, rhoS, core.FYV, core.FC);
    joint::coreSpacingLines(core.minima, spacing, rhoS, core.FYV, core.FC);
    s = static_cast<double>(spacing.s);
    CALRSVC(d, core.D, cover, s, rhov);
    lamv = core.FYV * rhov / confinementFc(core.FC);
    lambdaLine(core.FYV, rhov, core.FC, lamv);
    WR(8, " 箍筋直径=", Iw(2, d), " 单肢截面积=", Fw(6, 1, as1), " 肢数(包括圆形箍筋)=", Iw(2, core.legs));
    WR(9, R"(混凝土的抗力＞作用剪力,按构造要求配箍筋\\[9pt])");
    WR(9, " 箍筋直径=", Iw(2, d), R"(,\ 单肢截面积=)", Fw(6, 1, as1), R"($mm^2$,\ 肢数(包括圆形箍筋)=)",
       Iw(2, core.legs), R"(\\[9pt])");
    WDialogPutString(1026, "混凝土的抗力＞作用剪力,按构造要求配箍筋");
}

// The hoops by the shear formula (11.6.5 with a's of the beam), closed by
// the detailing 100 mm and the core's minima, with rho_v and lambda_v.
void computedHoops(const CircularCore& core, REAL vj, double rc, int32_t& d, REAL& s, REAL& rhov, REAL& lamv) {
    const REAL cover = 30.0f;
    const std::string gamma = gammaREText(kGammaREShear);
    d = joint::coreHoopCode(core.IDG, core.minima);
    const REAL as1 = FASGJ(d);
    // The circular hoop counts as 1.57 legs, each further leg as one.
    const REAL asv = (static_cast<double>(core.legs - 2) + 1.57f) * as1;
    legLines(d, as1, core.legs);
    const REAL need = jointHoopNeed(vj, rc, core.FYV, core.HB0, core.ASB);
    REAL sp = asv / need;
    WR(9, R"x($s=\frac{f_{yv}A_{sv}(h_{b0}-a")(1.57+zs-2)}{\gamma_{RE}V_j-V_c}=\frac{)x", Fw(5, 0, core.FYV),
       R"(\times)", Fw(9, 1, as1), R"(\times()", Fw(5, 0, core.HB0), "-", Fw(3, 0, core.ASB), R"()\times(1.57+)",
       Iw(2, core.legs - 2), R"()}{)", gamma, R"(\times)", Fw(9, 0, vj), "-", Fw(9, 0, rc), "}=", Fw(9, 0, sp),
       R"(mm$\\[9pt])");
    WR(8, " FYV=", Fw(7, 0, core.FYV), " ASVJ", Fw(7, 1, as1), " (HB0-", Fw(4, 1, core.ASB), ")",
       Fw(7, 0, core.HB0 - core.ASB), "(1.57+JZSOFGZ-2.0)", Fw(4, 1, static_cast<double>(core.legs - 2) + 1.57f));
    WR(8, " HB0=", Fw(7, 0, core.HB0), " 箍直径", Iw(2, d), " 箍间距", Fw(9, 1, sp));
    if (sp < 1.0f) {
        WR(8, " 箍直径", Iw(2, d), " 箍间距S<1.0mm设其=1.0mm,请增大截面或箍直径");
        sp = 1.0f;
    }
    // Whole millimetres down, so that the spacing provides the need; the
    // detailing 100 mm and the core's minima may ask for less.
    const int32_t sShear = INT(std::min(static_cast<double>(sp), 1.0e9));
    const REAL rhoS = joint::circularRatioTimesSpacing(d, core.D, cover);
    const joint::CoreSpacing spacing = joint::coreSpacing(core.minima, sShear, 100, rhoS, core.FYV, core.FC);
    joint::coreSpacingLines(core.minima, spacing, rhoS, core.FYV, core.FC);
    s = static_cast<double>(spacing.s);
    const REAL asvs = asv / s;
    // The need and what the spacing in force provides, each under its name.
    WR(9, R"x(需配$\frac{A_{svj}}{s}=\frac{\gamma_{RE}V_j-V_c}{f_{yv}(h_{b0}-a"_s)}=\frac{)x", gamma, R"(\times)",
       Fw(9, 0, vj), "-", Fw(9, 0, rc), "}{", Fw(4, 0, core.FYV), R"(\times()", Fw(5, 0, core.HB0), "-",
       Fw(3, 0, core.ASB), ")}=", Fw(7, 3, need), R"(mm^2/mm$,\ 取$s=)", Fw(4, 0, s),
       R"(mm$时实配$\frac{A_{svj}}{s}=\frac{(1.57+)", Iw(2, core.legs - 2), R"()\times)", Fw(5, 1, as1), "}{",
       Fw(4, 0, s), "}=", Fw(7, 3, asvs), R"(mm^2/mm$\\[9pt])");
    WR(8, " 需配Asvj/s=(", gamma, "Vj-Vc)/[Fyv(HB0-a\"s)]=", Fw(7, 3, need), "; s=", Fw(4, 0, s), "mm时实配Asvj/s=",
       Fw(7, 3, asvs));
    CALRSVC(d, core.D, cover, s, rhov);
    lamv = core.FYV * rhov / confinementFc(core.FC);
    putResult(1026, rec("计算需配Asvj/s=", Fw(9, 3, need), "mm^2/mm"), 2);
}

}  // namespace

REAL circularJointLeastBeam(REAL D) { return 2.0 * static_cast<double>(D) / 5.0; }

CircularJointArea circularJointArea(REAL D, REAL Bb) {
    // GB50010-2010 11.6.5. 0.4 D is compared as the REAL it rounds to, as
    // b_b is held: a beam typed as 0.4 D (240.4 of 601) is within, which
    // 5 b_b against 2 D, a little below 1202, had refused.
    if (!(Bb >= circularJointLeastBeam(D))) return {false, false, 0.0f};
    if (2.0 * static_cast<double>(Bb) >= D) return {true, true, REAL(0.8f * D * D)};
    return {true, false, REAL(0.8f * D * (Bb + 0.5f * D))};
}

REAL jointHoopNeed(const REAL& VJ, const REAL& RC, const REAL& FYV, const REAL& HB0, const REAL& ASB) {
    return (kGammaREShear * VJ - RC) / (FYV * (HB0 - ASB));
}

void RNDPJC(const int32_t& ID, const int32_t& IDG, int32_t& JZSOFGZ, const int32_t& KGRADE,
            const REAL& BETAC, const REAL& FC, const REAL& N, const REAL& FT, const REAL& FYV,
            const REAL& HB0, const REAL& VJ, const REAL& Bb, const REAL& ETAJ, int32_t& IERR, const REAL& ASB) {
    if (JZSOFGZ < 2) JZSOFGZ = 2;
    IERR = 0;
    // What the joint can be worked with: a core inside the cover (D > 2c =
    // 60 mm), a hoop bar of the bar table, beta_c, f_c, f_t and f_yv within
    // their tables, a's > 0 within h_b0, the forces finite, eta_j within
    // 11.6.3's 0 < eta_j <= 1.5 and every size not past the longest length
    // (a beam narrower than 0.4 D is refused by GB50010-2010 11.6.5's own
    // line). JZSOFGZ, set from D, and KGRADE, every
    // value of which has its row, take anything. Both reports and field 1025
    // name each argument outside its range, the field whole, as the brief
    // report has it: a 95-byte result text would cut the bar table's line.
    const bool asbTaken = ASB > 0.0f && std::isfinite(static_cast<float>(ASB));
    const ArgumentCheck c("RNDPJC", {
        {{"柱直径D", "柱直径$D$"}, ID, rule::wholeLengthAbove(60)},
        {joint::kHoopBar, IDG, rule::barDiameter()},
        {joint::kBetaC, BETAC, joint::betaC()},
        {joint::kFc, FC, rule::concreteFc()},
        {joint::kFt, FT, rule::concreteFt()},
        {joint::kFyv, FYV, joint::hoopStrength()},
        {joint::kBeamBarCentre, ASB, rule::length(LengthUnit::Millimetre)},
        {joint::kBeamDepth, HB0, joint::aboveBarCentre(ASB, asbTaken, asbTaken ? givenValue(ASB) : std::string())},
        {joint::kColumnForce, N, rule::finite()},
        {joint::kJointShear, VJ, rule::finite()},
        {joint::kBeamWidth, Bb, rule::notPastLongest()},
        {joint::kEtaJ, ETAJ, joint::etaJ()},
    });
    if (c.report()) {
        WDialogPutString(1025, c.first());
        return noHoops(IERR);
    }
    const REAL D = static_cast<double>(ID);
    const REAL vj = joint::jointShear(VJ);
    // The factor 11.6.3 allows this joint; its eccentricity is not given here.
    joint::JointEtaSight sight;
    sight.eccentricityKnown = false;
    sight.wideBeams = 0.5f * D <= Bb;
    sight.narrowText = "bb<D/2";
    sight.narrowSheet = "b_b<D/2";
    const joint::JointEta eta = joint::jointEta(ETAJ, sight);
    joint::jointEtaLines(eta, sight, joint::Intensity::Unknown);
    const REAL etaj = eta.used;

    REAL aj = 0.0f;
    if (!effectiveArea(D, Bb, aj) || !sectionPasses(etaj, BETAC, FC, aj, vj)) return noHoops(IERR);
    const double rc = concreteShare(etaj, FC, FT, N, D, aj);

    // The core's least bar, its detailing spacing and its minima   // GB50010-2010 11.6.8
    const joint::CoreMinima minima = joint::coreMinima(KGRADE);
    // Both roads work rho_v on the hoop set the diameter calls for (the
    // circular hoop and its ties, CALRSVC), so they name that set's legs
    // whatever count the caller passed: the circular hoop alone would miss
    // the minima at the spacing those ties allow.
    JZSOFGZ = JCFZSOFGZ(D);
    REAL s = 0.0f, rhov = 0.0f, lamv = 0.0f;
    int32_t d = IDG;
    const CircularCore core{.minima = minima, .IDG = IDG, .D = D, .FYV = FYV, .FC = FC, .HB0 = HB0, .ASB = ASB,
                            .legs = JZSOFGZ};
    if (kGammaREShear * vj <= rc) detailedHoops(core, d, s, rhov, lamv);
    else computedHoops(core, vj, rc, d, s, rhov, lamv);

    const REAL pct = 100.0f * rhov;
    const std::string dia = d == 7 ? std::string("6.5mm") : rec(Iw(2, d)) + "mm";
    WR(9, Iw(2, JZSOFGZ), "肢,d=", dia, ";s=", Fw(4, 0, s), R"(mm;\ $\lambda_v=)", Fw(5, 2, lamv), R"(;\rho_v=)",
       Fw(4, 2, pct), R"(\%,\ V_{jmax}=)", Fw(9, 2, vj / 1000.0f), R"(kN$\\[9pt])");
    WR(8, Iw(2, JZSOFGZ), "肢,d=", dia, ";s=", Fw(4, 0, s), "mm; λv=", Fw(5, 2, lamv), ";ρv=", Fw(4, 2, pct),
       "%,Vjmax=", Fw(9, 2, vj / 1000.0f), "kN");
    putResult(1028, rec(Iw(2, JZSOFGZ), "肢,d=", dia, ";s=", Fw(4, 0, s), ";λv=", Fw(5, 2, lamv), ";ρv=",
                        Fw(4, 2, pct), "%"),
              2);
}

}  // namespace woj

// Joint cores of rectangular columns in frames of seismic grades 2 and 3:
// the concrete share grows with the axial compression of the column above.
#include <algorithm>
#include <cmath>
#include <string>

#include "basis/seismicfactors.h"
#include "columns/refusal.h"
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

// The shares of the concrete and of the axial force, as the lines print them,
// and R_c, their sum.
struct Shares {
    REAL rc;
    double concrete, axial;
};

// eta_j (1.1 f_t b_j h_j + 0.05 N b_j / b_c)   // GB50010-2010 11.6.4
Shares concreteShares(REAL etaj, REAL ft, REAL bj, REAL hj, REAL n, REAL bc) {
    const REAL concrete = etaj * (1.1f * ft * bj * hj), axial = etaj * (0.05f * n * bj / bc);
    return {concrete + axial, concrete, axial};
}

// No hoops for this joint: an earlier joint's must not stand beside it.
void noHoops() {
    WDialogPutString(1026, " ");
    WDialogPutString(1028, " ");
}

// The section check on its limit, with the verdict on both reports and in
// field 1025.
bool sectionPasses(const joint::JointLimit& l, REAL vj) {
    const std::string limitName = rec("0.3ηj×Fc×Bj×Hj/γRE=", Fw(9, 0, l.value / 1000.0f), "kN");
    if (l.value < vj) {
        WR(9, R"($V_j>0.3\eta_j\beta_cf_cb_jh_j/\gamma_{RE}$不满足截面尺寸要求\\[9pt])");
        WR(8, " 矩形柱上节点,不满足尺寸要求！Vjmax=", Fw(9, 2, vj / 1000.0f), " >", Fw(12, 2, l.value / 1000.0f), "kN");
        putResult(1025, "不满足尺寸要求, " + limitName, 1);
        return false;
    }
    WR(9, R"($V_j\leq 0.3\eta_j\beta_cf_cb_jh_j/\gamma_{RE}$满足截面尺寸要求\\[9pt])");
    putResult(1025, "满足尺寸要求, " + limitName, 1);
    return true;
}

// 11.6.4 solved for A_svj/s, substituted.
void needFormulaLines(const joint::CoreArguments& a, const joint::JointSection& s, REAL vj, REAL nused,
                      const Shares& sh) {
    const std::string gamma = gammaREText(kGammaREShear);
    WR(9, R"(根据$V_j\leq\frac{1}{\gamma_{RE}}[1.1\eta_jf_tb_jh_j+)",
       R"x(0.05\eta_jN\frac{b_J}{b}+\frac{f_{yv}A_{svj}}{s}(h_{b0}-a"_s)]$\\[9pt])x");
    WR(9, R"(即\\[9pt])");
    WR(9, R"($\frac{A_{svj}}{s}=\frac{\gamma_{RE}V_j-1.1\eta_jf_tb_jh_j-)",
       R"x(0.05\eta_jN\frac{b_J}{b}}{f_{yv}(h_{b0}-a"_s)}$\\[9pt])x");
    // eta_j with the places that give it back: 1.25 printed 1.3 beside the
    // shares worked with 1.25.
    const REAL etaj = s.limit.etaj;
    const Field eta = withPlaces(3, 1, givenPlaces(etaj, 1), etaj);
    const REAL bj = s.bj, lever = a.HB0 - a.IAB;
    WR(9, R"(\indent$=\frac{)", gamma, R"(\times)", Fw(9, 0, vj), R"(-1.1\times)", eta, R"(\times)", Fw(4, 2, a.FT),
       R"(\times)", Fw(5, 0, bj), R"(\times)", Fw(5, 0, a.HCOL), R"(-0.05\times)", eta, R"(\times)", Fw(9, 0, nused),
       R"(\times\frac{)", Fw(5, 0, bj), "}{", Fw(5, 0, a.BCOL), "}}{", Fw(4, 0, a.FYV), R"(\times()", Fw(5, 0, a.HB0),
       "-", Iw(3, a.IAB), R"()}$\\[9pt])");
    WR(9, R"(\indent$=\frac{)", Fw(9, 0, kGammaREShear * vj), "-", Fw(9, 0, sh.concrete), "-", Fw(9, 0, sh.axial),
       "}{", Fw(4, 0, a.FYV), R"(\times)", Fw(5, 0, lever), R"(}$\\[9pt])");
}

// The spacing of the shear formula, 0 where the concrete carries the shear
// (the grade's detailing spacing then, with its lines); false, with no
// spacing, where the tables lack a strength.
bool shearSpacing(const joint::CoreArguments& a, const joint::CoreHoops& h, int32_t KGRADE, int32_t s0,
                  int32_t& sShear) {
    sShear = 0;
    if (kGammaREShear * h.vj <= h.rc) {
        // No hoops by the formula: a negative need is no need at all.
        WR(9, R"(\indent$\leq0$,\ 混凝土的抗力＞作用剪力,按构造取柱加密区箍距,\ )");
        WDialogPutString(1026, "混凝土的抗力＞作用剪力,按构造要求配箍筋");
        const bool third = KGRADE >= 3;
        WR(9, Iw(2, h.set.n), third ? R"(肢箍,\ 三级抗震等级，箍筋间距s=150mm。\\[9pt])"
                                    : R"(肢箍,\ 二级抗震等级，箍筋间距s=100mm。\\[9pt])");
        WR(8, "混凝土的抗力＞作用剪力,按构造取柱加密区箍距", Iw(2, h.set.n), third ? "肢箍,三级抗震,s=150mm"
                                                                                 : "肢箍,二级抗震,s=100mm");
        return true;
    }
    const REAL r = (kGammaREShear * h.vj - h.rc) / (h.lever * a.FYV);
    WR(9, R"(\indent$=)", Fw(9, 3, r), R"(mm^2/mm$\\[9pt])");
    putResult(1026, rec("计算需配Asvj/s=", Fw(9, 3, r), "mm^2/mm"), 2);
    const REAL rs = kGammaREShear * h.vj - h.rc;
    WR(8, " Vj=", Fw(15, 1, h.vj / 1000.0f), "kN; RVJc=", Fw(15, 1, h.rc / 1000.0f), "kN; RS=(",
       gammaREText(kGammaREShear), "*Vje-RVjc)=", Fw(15, 1, rs / 1000.0f), "kN");
    WR(8, " Asvj/s=(γRE×Vj-1.1ηj×Ft×bj×hj-", "0.05ηj×N×bJ/b)/[Fyv×(h_b0-a\"s)]");
    WR(8, Xn(7), "=", Fw(9, 3, r), "mm^2/mm");
    // The lever arm of the required ratio above, so that the spacing
    // chosen gives the resistance it was chosen for.
    if (!joint::hoopSpacing(h.lever, a.FYV, h.set, rs, h.dg, a.HB0, sShear)) return false;
    const REAL s2 = h.set.n * (h.asv2d / 2.0f) / r;
    WR(9, R"($s=\frac{nA_{sv1}}{)", Fw(9, 3, r), R"(}=\frac{)", Iw(1, h.set.n), R"(\times)", Fw(5, 1, h.asv2d / 2.0f),
       "}{", Fw(9, 3, r), "}=", Fw(6, 1, s2), R"(mm$\\[9pt])");
    if (sShear > s0) WR(9, "其比构造要求的箍筋间距大，按构造要求的要求取s=", Iw(3, s0), R"(mm\\[9pt])");
    return true;
}

// What the hoops at the spacing s provide, and their ratio, on both reports
// and in field 1028.
void hoopResult(const joint::CoreArguments& a, const joint::CoreHoops& h, int32_t s, REAL AC, REAL N) {
    // Provided resistance   // GB50010-2010 11.6.4
    const REAL asvs = h.set.area / s;
    const REAL rvs = h.lever * asvs * a.FYV / kGammaREShear;
    const REAL rv = h.rc / kGammaREShear + rvs;
    WR(8, " 实配RS=Rvs=", Fw(9, 1, rvs / 1000.0f), "kN; 总抗力Rv=", Fw(9, 1, rv / 1000.0f), "kN");
    if (rv < h.vj)
        WR(8, " FyvAsv/s=", Fw(9, 2, h.set.area * a.FYV / s), "; Asv=", Fw(9, 3, h.asv2d), "mm^2; s=", Iw(5, s));
    const REAL nc = N / (a.FC * AC);
    WR(8, " Ac,N,ZYB,RVC,RVS,RVMIN", Ew(10, 3, AC), Ew(10, 3, N), Fw(6, 3, nc), Ew(10, 3, h.rc), Ew(11, 3, rvs),
       Ew(11, 3, rv));

    const joint::HoopRatio hr = joint::hoopRatio(h.set, h.dg, a.BCOL, a.HCOL, s, a.FYV, a.FC);
    const std::string d = h.dg == 7 ? std::string("6.5") : rec(Iw(2, h.dg));
    joint::hoopLines(a, h, s, hr, "RSV=");
    WDialogPutString(1028, rec(Iw(2, h.set.n), "肢,d=", d, "mm,s=", Iw(4, s), "mm;λv=", Fw(5, 2, hr.lamv), ";ρv=",
                               Fw(4, 2, hr.pct), "%"));
    joint::lambdaSheetLine(hr, a.FYV);
}

}  // namespace

void RNDPJR(const int32_t& IAB, const int32_t& IDG, const int32_t& KGRADE, int32_t& IS, const REAL& AC,
            const REAL& BETAC, const REAL& FC, const REAL& N, const REAL& FT, const REAL& FYV,
            const REAL& HB0, const REAL& VJ, const REAL& Bb, const REAL& BCOL, const REAL& HCOL,
            const int32_t& IE, const REAL& ETAJ, int32_t& IERR) {
    IERR = 0;
    // What the joint can be worked with: a core within the covers, a
    // positive column area, a hoop bar of the two-leg table, beta_c, f_c, f_t
    // and f_yv within their tables, a's >= 0 within h_b0, a beam of some
    // width, every size not past the longest length, eta_j within 11.6.3's
    // 0 < eta_j <= 1.5 and the forces numbers (KGRADE, every value of which
    // has its row, and IE, past b_c/4 refused by 11.6.3's own line, take
    // anything). Both reports and field 1025 name each argument outside its
    // range, the field whole, as the brief report has it.
    const joint::CoreArguments core{BCOL, HCOL, IDG, BETAC, FC, FT, FYV, IAB, HB0, VJ, Bb, ETAJ};
    const ArgumentCheck c("RNDPJR", joint::rectangularCoreTable(core, {
        {{"柱截面面积Ac", "柱截面面积$A_c$"}, AC, rule::above(0.0f)},
        {joint::kColumnForce, N, rule::finite()},
    }));
    if (c.report()) {
        WDialogPutString(1025, c.first());
        noHoops();
        IS = 0;
        IERR = 1;
        return;
    }
    const REAL e0 = std::fabs(static_cast<double>(IE));
    const REAL asv2 = GETAS2G(1, IDG);
    WR(8, " 抗震等级=", Iw(1, KGRADE), "; Bb,Bj,Hj=", Fw(9, 1, Bb), Fw(9, 1, BCOL), Fw(9, 1, HCOL), "mm; ec=",
       wholeGiven(5, IE), " mm");
    const REAL vj = joint::jointShear(VJ);
    // The core's least bar, the spacing of the confined column end (the
    // joint's detailing spacing) and the core's minima   // GB50010-2010 11.6.8
    const joint::CoreMinima minima = joint::coreMinima(KGRADE);
    const int32_t s0 = minima.spacing;
    // Compression counts up to half the column's capacity, tension not at all   // GB50010-2010 11.6.4
    const REAL ncap = 0.5f * FC * BCOL * HCOL;
    const REAL nused = joint::jointAxialForce(N, ncap);
    WR(8, " ηj=", Fw(5, 2, ETAJ), " Bc=", Fw(9, 0, BCOL), "mm; Hc=", Fw(9, 0, HCOL), "mm; e0=", Fw(7, 0, e0), "mm");
    REAL etaj = 0.0f;
    if (!joint::rectangularJointFactor(ETAJ, e0, Bb, BCOL, true, joint::Intensity::Unknown, 1025, etaj)) {
        IERR = 1;
        noHoops();
        return;
    }

    const joint::JointSection section = joint::jointSection(Bb, BCOL, HCOL, e0, etaj, BETAC, FC);
    joint::jointSectionLines(section);
    const REAL bj = section.bj;
    joint::axialForceLines(N, nused, ncap, "0.5f_cb_ch_c", "0.5Fc×Bc×Hc");
    const Shares shares = concreteShares(etaj, FT, bj, HCOL, nused, BCOL);
    joint::jointLimitBriefLine(section.limit);
    WR(8, " Ft=", Fw(5, 2, FT), " 1.1×Bj×Hj×Ft=", Fw(14, 1, shares.concrete), "; 0.05×ηj×N×Bj/BC=",
       Fw(12, 1, shares.axial), " RVJc=", Fw(14, 1, shares.rc));
    if (!sectionPasses(section.limit, vj)) {
        IERR = 1;
        noHoops();
        return;
    }
    // The bar the core takes, said before the formula that sizes it.
    const int32_t dg = joint::coreHoopCode(IDG, minima);
    needFormulaLines(core, section, vj, nused, shares);
    const REAL asv2d = dg == IDG ? asv2 : GETAS2G(1, dg);
    const joint::CoreHoops hoops{.set = joint::hoopSet(BCOL, asv2d), .asv2d = asv2d, .dg = dg, .lever = HB0 - IAB,
                                 .vj = vj, .rc = shares.rc};
    int32_t sShear = 0;
    if (!shearSpacing(core, hoops, KGRADE, s0, sShear)) {
        IS = 0;
        noHoops();
        return;
    }
    // The spacing meets the shear, the detailing spacing and the core's minima.
    const REAL rhoS = joint::rectangularRatioTimesSpacing(dg, BCOL, HCOL, 30.0f);
    const joint::CoreSpacing spacing = joint::coreSpacing(minima, sShear, s0, rhoS, FYV, FC);
    joint::coreSpacingLines(minima, spacing, rhoS, FYV, FC);
    IS = spacing.s;
    hoopResult(core, hoops, spacing.s, AC, N);
}

void DEGREE6GZ(const int32_t& IDB, const int32_t& IN1, const int32_t& IN2, const int32_t& KCASE, int32_t& IS) {
    // A bar of the bar table's 6 to 50 mm and a spacing to cap that is a
    // length (a bar of -1 had handed back a spacing of -7 mm); IN1, IN2 and
    // KCASE take any value, the cases other than 3 and 4 capping by the bar
    // alone. A refusal leaves IS as given.
    const ArgumentCheck c("DEGREE6GZ", {
        {{"纵筋直径d", "纵筋直径$d$"}, IDB, rule::wholeWithin(6, 50)},
        {{"箍筋间距s", "箍筋间距$s$"}, IS, rule::wholeLength()},
    });
    if (refusedInField(c)) return;
    // Seven bar diameters, and the case's own cap; both in 64 bits, as a
    // caller may hand any INTEGER (seven times -2^31 had overflowed).
    const int64_t seven = 7 * static_cast<int64_t>(IDB), more = static_cast<int64_t>(IN1) - IN2;
    if (seven < IS) IS = static_cast<int32_t>(std::max<int64_t>(seven, INT32_MIN));
    if (KCASE == 3) {
        IS = std::min(IS, 120);
    } else if (KCASE == 4) {
        if (more == 1) IS = std::min(IS, 100);
        else if (more >= 2 && IS >= 151) IS = 150;
    }
}

}  // namespace woj

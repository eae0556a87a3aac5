// Joint cores of rectangular columns in frames of seismic grades 2 and 3:
// the concrete share grows with the axial compression of the column above.
#include <algorithm>
#include <cmath>
#include <string>

#include "basis/bars.h"
#include "basis/materials.h"
#include "members/joint.h"
#include "members/jointshare.h"
#include "report/finish.h"
#include "runtime/format.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {

namespace {

// Concrete and axial-force share, eta_j (1.1 f_t b_j h_j + 0.05 N b_j / b_c)   // GB50010-2010 11.6.4
REAL concreteShare(REAL etaj, REAL ft, REAL bj, REAL hj, REAL n, REAL bc) {
    return etaj * (1.1f * ft * bj * hj + 0.05f * n * bj / bc);
}

}  // namespace

void RNDPJR(const int32_t& IAB, const int32_t& IDG, const int32_t& KGRADE, int32_t& IS, const REAL& AC,
            const REAL& BETAC, const REAL& FC, const REAL& N, const REAL& FT, const REAL& FYV,
            const REAL& HB0, const REAL& VJ, const REAL& Bb, const REAL& BCOL, const REAL& HCOL,
            const int32_t& IE, const REAL& ETAJ, int32_t& IERR) {
    const REAL nc = N / (FC * AC);
    const REAL e0 = std::fabs(static_cast<double>(IE));
    IERR = 0;
    const REAL asv2 = GETAS2G(1, IDG);
    WR(8, " 抗震等级=", Iw(1, KGRADE), "; Bb,Bj,Hj=", Fw(9, 1, Bb), Fw(9, 1, BCOL), Fw(9, 1, HCOL), "mm; ec=",
       Iw(5, IE), " mm");
    const REAL vj = joint::jointShear(VJ);
    // The core's least bar, the spacing of the confined column end (the
    // joint's detailing spacing) and the core's minima   // GB50010-2010 11.6.8
    const joint::CoreMinima minima = joint::coreMinima(KGRADE);
    const int32_t s0 = minima.spacing;
    // Compression counts up to half the column's capacity, tension not at all   // GB50010-2010 11.6.4
    const REAL ncap = 0.5f * FC * BCOL * HCOL;
    const REAL nused = joint::jointAxialForce(N, ncap);
    WR(8, " ηj=", Fw(5, 2, ETAJ), " Bc=", Fw(9, 0, BCOL), "mm; Hc=", Fw(9, 0, HCOL), "mm; e0=", Fw(7, 0, e0), "mm");
    // The factor 11.6.3 allows this joint, and the eccentricity its widths hold for.
    joint::JointEtaSight sight;
    sight.concentric = e0 < 1.0f;
    sight.wideBeams = joint::jointAsWideAsColumn(Bb, BCOL);
    const joint::JointEta eta = joint::jointEta(ETAJ, sight);
    joint::jointEtaLines(eta, sight, joint::Intensity::Unknown, 1025);
    const joint::JointEccentricity offset = joint::jointEccentricity(e0, BCOL);
    if (!eta.refused) joint::jointEccentricityLines(offset, 1025);
    if (eta.refused || offset.pastQuarter) {
        IERR = 1;
        WDialogPutString(1026, " ");
        WDialogPutString(1028, " ");
        return;
    }
    const REAL etaj = eta.used;

    // Effective width of the joint   // GB50010-2010 11.6.3
    REAL bj = BCOL;
    if (e0 < 1.0f) {
        if (joint::jointAsWideAsColumn(Bb, BCOL)) {
            WR(9, R"($b_b\ge b_c/2,\ b_j=b_c=)", Fw(6, 1, bj), R"(mm$\\[9pt])");
        } else {
            bj = Bb + 0.5f * HCOL;
            WR(9, R"($b_b<b_c/2,\ b_j=b_b+h_c/2=)", Fw(6, 1, bj), R"(mm$\\[9pt])");
            if (BCOL < bj) {
                bj = BCOL;
                WR(9, R"($b_c<b_j,\ b_j=b_c=)", Fw(6, 1, BCOL), R"(mm$\\[9pt])");
            }
        }
    } else {
        const REAL t1 = std::fabs(0.5f * Bb + 0.5f * BCOL + 0.25f * HCOL - e0);
        if (t1 < bj) {
            bj = t1;
            WR(8, " 节点有效宽Bj=0.5×Bb+0.5×Bc+0.25×Hc-E0=", Fw(9, 0, bj), " mm");
            WR(9, R"($b_j=0.5b_b+0.5b_c+0.25h_c-e_0=)", Fw(6, 1, bj), R"(mm$\\[9pt])");
        }
        const REAL t2 = Bb + 0.5f * HCOL;
        if (t2 < bj) {
            bj = t2;
            WR(9, R"($b_b+0.5h_c<b_j,\ b_j=b_b+h_c/2=)", Fw(6, 1, bj), R"(mm$\\[9pt])");
            WR(8, " 节点有效宽Bj=0.5×Bb+0.5×Hc=", Fw(9, 0, bj), " mm");
        }
    }

    // 0.3 eta_j beta_c f_c b_j h_j / gamma_RE   // GB50010-2010 11.6.3
    const REAL vlim = 0.3f * etaj * BETAC * FC * bj * HCOL / 0.85f;
    WR(9, R"($0.3\eta_j\beta_cf_cb_jh_j/\gamma_{RE}$\\[9pt])");
    WR(9, R"($=0.3\times)", Fw(4, 2, etaj), R"(\times)", Fw(4, 2, BETAC), R"(\times)", Fw(4, 1, FC), R"(\times)",
       Fw(6, 1, bj), R"(\times)", Fw(6, 1, HCOL), "/0.85=", Fw(12, 2, vlim / 1000.0f), R"(kN$\\[9pt])");
    joint::axialForceLines(N, nused, ncap, "0.5f_cb_ch_c", "0.5Fc×Bc×Hc");
    const REAL rc = concreteShare(etaj, FT, bj, HCOL, nused, BCOL);
    const double concrete = 1.1f * etaj * bj * HCOL * FT;
    const double axial = 0.05f * etaj * nused * bj / BCOL;
    WR(8, " Bj=", Fw(8, 0, bj), "mm; Hj=", Fw(8, 0, HCOL), "mm; Fc=", Fw(5, 2, FC), "MPa; 0.3×ηj×Fc×Bj×Hj/0.85=",
       Fw(16, 1, vlim / 1000.0f), "kN");
    WR(8, " Ft=", Fw(5, 2, FT), " 1.1×Bj×Hj×Ft=", Fw(14, 1, concrete), "; 0.05×ηj×N×Bj/BC=", Fw(12, 1, axial),
       " RVJc=", Fw(14, 1, rc));

    if (vlim < vj) {
        WR(9, R"($V_j>0.3\eta_j\beta_cf_cb_jh_j/\gamma_{RE}$不满足截面尺寸要求\\[9pt])");
        WR(8, " 矩形柱上节点,不满足尺寸要求！Vjmax=", Fw(9, 2, vj / 1000.0f), " >", Fw(12, 2, vlim / 1000.0f), "kN");
        putResult(1025, rec("不满足尺寸要求, 0.3ηj×Fc×Bj×Hj/γRE=", Fw(9, 0, vlim / 1000.0f), "kN"), 1);
        IERR = 1;
        WDialogPutString(1026, " ");
        WDialogPutString(1028, " ");
        return;
    }
    WR(9, R"($V_j\leq 0.3\eta_j\beta_cf_cb_jh_j/\gamma_{RE}$满足截面尺寸要求\\[9pt])");
    putResult(1025, rec("满足尺寸要求, 0.3ηj×Fc×Bj×Hj/γRE=", Fw(9, 0, vlim / 1000.0f), "kN"), 1);
    // The bar the core takes, said before the formula that sizes it.
    const int32_t dg = joint::isNumber(asv2) ? joint::coreHoopCode(IDG, minima) : IDG;
    WR(9, R"(根据$V_j\leq\frac{1}{\gamma_{RE}}[1.1\eta_jf_tb_jh_j+)",
       R"x(0.05\eta_jN\frac{b_J}{b}+\frac{f_{yv}A_{svj}}{s}(h_{b0}-a"_s)]$\\[9pt])x");
    WR(9, R"(即\\[9pt])");
    WR(9, R"($\frac{A_{svj}}{s}=\frac{\gamma_{RE}V_j-1.1\eta_jf_tb_jh_j-)",
       R"x(0.05\eta_jN\frac{b_J}{b}}{f_{yv}(h_{b0}-a"_s)}$\\[9pt])x");

    // A bar code without a two-leg area (its error line is in the brief
    // report) leaves nothing to design the hoops with, nor does a hoop
    // strength that the tables lack.
    if (!joint::isNumber(asv2) || !joint::isNumber(FYV)) {
        IS = 0;
        WDialogPutString(1026, " ");
        WDialogPutString(1028, " ");
        return;
    }
    const REAL asv2d = dg == IDG ? asv2 : GETAS2G(1, dg);
    const joint::HoopSet set = joint::hoopSet(BCOL, asv2d);
    const REAL lever = HB0 - IAB;
    WR(9, R"(\indent$=\frac{0.85\times)", Fw(9, 0, vj), R"(-1.1\times)", Fw(3, 1, etaj), R"(\times)", Fw(4, 2, FT),
       R"(\times)", Fw(5, 0, bj), R"(\times)", Fw(5, 0, HCOL), R"(-0.05\times)", Fw(3, 1, etaj), R"(\times)",
       Fw(9, 0, nused), R"(\times\frac{)", Fw(5, 0, bj), "}{", Fw(5, 0, BCOL), "}}{", Fw(4, 0, FYV), R"(\times()",
       Fw(5, 0, HB0), "-", Iw(3, IAB), R"()}$\\[9pt])");
    WR(9, R"(\indent$=\frac{)", Fw(9, 0, 0.85f * vj), "-", Fw(9, 0, concrete), "-", Fw(9, 0, axial), "}{",
       Fw(4, 0, FYV), R"(\times)", Fw(5, 0, lever), R"(}$\\[9pt])");

    int32_t sShear = 0;
    if (0.85f * vj <= rc) {
        // No hoops by the formula: a negative need is no need at all.
        WR(9, R"(\indent$\leq0$,\ 混凝土的抗力＞作用剪力,按构造取柱加密区箍距,\ )");
        WDialogPutString(1026, "混凝土的抗力＞作用剪力,按构造要求配箍筋");
        if (KGRADE >= 3) {
            WR(9, Iw(2, set.n), R"(肢箍,\ 三级抗震等级，箍筋间距s=150mm。\\[9pt])");
            WR(8, "混凝土的抗力＞作用剪力,按构造取柱加密区箍距", Iw(2, set.n), "肢箍,三级抗震,s=150mm");
        } else {
            WR(9, Iw(2, set.n), R"(肢箍,\ 二级抗震等级，箍筋间距s=100mm。\\[9pt])");
            WR(8, "混凝土的抗力＞作用剪力,按构造取柱加密区箍距", Iw(2, set.n), "肢箍,二级抗震,s=100mm");
        }
    } else {
        const REAL r = (0.85f * vj - rc) / (lever * FYV);
        WR(9, R"(\indent$=)", Fw(9, 3, r), R"(mm^2/mm$\\[9pt])");
        putResult(1026, rec("计算需配Asvj/s=", Fw(9, 3, r), "mm^2/mm"), 2);
        const REAL rs = 0.85f * vj - rc;
        WR(8, " Vj=", Fw(15, 1, vj / 1000.0f), "kN; RVJc=", Fw(15, 1, rc / 1000.0f), "kN; RS=(0.85*Vje-RVjc)=",
           Fw(15, 1, rs / 1000.0f), "kN");
        WR(8, " Asvj/s=(γRE×Vj-1.1ηj×Ft×bj×hj-", "0.05ηj×N×bJ/b)/[Fyv×(h_b0-a\"s)]");
        WR(8, Xn(7), "=", Fw(9, 3, r), "mm^2/mm");
        // The lever arm of the required ratio above, so that the spacing
        // chosen gives the resistance it was chosen for.
        if (!joint::hoopSpacing(lever, FYV, set, rs, dg, HB0, sShear)) {
            // Strengths that the tables lack (their lines are in the report)
            // size nothing.
            IS = 0;
            WDialogPutString(1026, " ");
            WDialogPutString(1028, " ");
            return;
        }
        const REAL s2 = set.n * (asv2d / 2.0f) / r;
        WR(9, R"($s=\frac{nA_{sv1}}{)", Fw(9, 3, r), R"(}=\frac{)", Iw(1, set.n), R"(\times)", Fw(5, 1, asv2d / 2.0f),
           "}{", Fw(9, 3, r), "}=", Fw(6, 1, s2), R"(mm$\\[9pt])");
        if (sShear > s0)
            WR(9, "其比构造要求的箍筋间距大，按构造要求的要求取s=", Iw(3, s0), R"(mm\\[9pt])");
    }
    // The spacing meets the shear, the detailing spacing and the core's minima.
    const REAL rhoS = joint::rectangularRatioTimesSpacing(dg, BCOL, HCOL, 30.0f);
    const joint::CoreSpacing spacing = joint::coreSpacing(minima, sShear, s0, rhoS, FYV, FC);
    joint::coreSpacingLines(minima, spacing, rhoS, FYV, FC);
    const int32_t s = spacing.s;

    // Provided resistance   // GB50010-2010 11.6.4
    const REAL asvs = set.area / s;
    const REAL rvs = lever * asvs * FYV / 0.85f;
    const REAL rv = rc / 0.85f + rvs;
    WR(8, " 实配RS=Rvs=", Fw(9, 1, rvs / 1000.0f), "kN; 总抗力Rv=", Fw(9, 1, rv / 1000.0f), "kN");
    if (rv < vj) WR(8, " FyvAsv/s=", Fw(9, 2, set.area * FYV / s), "; Asv=", Fw(9, 3, asv2d), "mm^2; s=", Iw(5, s));
    IS = s;
    WR(8, " Ac,N,ZYB,RVC,RVS,RVMIN", Ew(10, 3, AC), Ew(10, 3, N), Fw(6, 3, nc), Ew(10, 3, rc), Ew(11, 3, rvs),
       Ew(11, 3, rv));

    const joint::HoopRatio hr = joint::hoopRatio(set, dg, BCOL, HCOL, s, FYV, FC);
    const REAL lamv = hr.lamv, pct = hr.pct;
    const std::string d = dg == 7 ? std::string("6.5") : rec(Iw(2, dg));
    joint::hoopLines(dg, s, BCOL, HCOL, FYV, FC, pct, lamv, vj, "RSV=");
    WDialogPutString(1028, rec(Iw(2, set.n), "肢,d=", d, "mm,s=", Iw(4, s), "mm;λv=", Fw(5, 2, lamv), ";ρv=",
                               Fw(4, 2, pct), "%"));
    joint::lambdaSheetLine(hr, FYV);
}

void DEGREE6GZ(const int32_t& IDB, const int32_t& IN1, const int32_t& IN2, const int32_t& KCASE, int32_t& IS) {
    // Seven bar diameters, and the case's own cap.
    IS = std::min(IS, 7 * IDB);
    if (KCASE == 3) {
        IS = std::min(IS, 120);
    } else if (KCASE == 4) {
        if (IN1 - IN2 == 1) IS = std::min(IS, 100);
        else if (IN1 - IN2 >= 2 && IS >= 151) IS = 150;
    }
}

}  // namespace woj

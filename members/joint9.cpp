// ZUN-301: the joint of a first-grade seismic frame at intensity 9. The joint
// shear comes from the flexural capacities of the beam ends as reinforced
// (characteristic steel strength), not from the analysis forces.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "basis/bars.h"
#include "basis/materials.h"
#include "members/joint.h"
#include "members/jointshare.h"
#include "report/finish.h"
#include "report/report.h"
#include "runtime/files.h"
#include "runtime/format.h"
#include "runtime/text.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {

namespace {

const char* const kInputError = "输入数据有误，或超出软件能力！";

// Beam-end moment from the bars as placed, f_yk A (h_b0 - a's) / gamma_RE  // GB50010-2010 11.6.2
REAL beamEndMoment(REAL fyk, REAL area, REAL lever) { return fyk * area * lever / 0.75f; }

// Section limit of the joint core, 0.3 eta_j beta_c f_c b_j h_j / gamma_RE  // GB50010-2010 11.6.3
REAL sectionLimit(REAL etaj, REAL betac, REAL fc, REAL bj, REAL hj) {
    return 0.3f * etaj * betac * fc * bj * hj / 0.85f;
}

// The joint cannot be computed from these inputs: the message in place of
// the results, in both reports and the result fields.
void unusableInput(int32_t& IERR) {
    TEXRHEAD(297);
    WR(8, kInputError);
    WR(9, kInputError, R"(\\[9pt])");
    for (int32_t f : {1025, 1026, 1028}) WDialogPutString(f, kInputError);
    WR(9, R"(\end{document})");
    closeUnit(9);
    closeUnit(8);
    IERR = 1;
}

}  // namespace

void ZUNJPJ9(const int32_t& IB, const int32_t& IH, const int32_t& Bb, const int32_t& Hb,
             const int32_t& ICS, const int32_t& JSS, const int32_t& IDG, const int32_t& IE,
             const int32_t& ISS, const int32_t& IA, const int32_t& IAB, const int32_t& KBEAM,
             const REAL& ETAJ, const REAL& HC, const REAL& AS, const REAL& ASBAR, int32_t& IERR) {
    const REAL hb0 = static_cast<double>(Hb - IA);
    const REAL lever = hb0 - IAB;
    const bool topFloor = HC < 0.1f;
    const REAL Hc = HC * 1000.0f;
    // A side count below 0 names neither case, a beam without a lever arm
    // between its bars has no flexural capacity to take the shear from, and
    // an inflection-point distance not beyond the beam depth plus its lever
    // arm would turn the joint shear to nothing or below: none gives a design.
    if (KBEAM < 0 || !(lever > 0.0f) || (!topFloor && (Hc <= Hb || Hc - Hb <= lever))) {
        unusableInput(IERR);
        return;
    }

    const REAL betac = concreteBetaC(static_cast<double>(ICS));
    const REAL fyk = static_cast<double>(ISS);
    const REAL fyv = GETFYV(JSS);
    WR(8, "   框架节点配筋");
    const REAL grade = static_cast<double>(ICS);
    const REAL fc = GETFC(grade);
    const REAL ft = GETFT(grade);
    const bool rectangular = IB >= 1;
    WR(8, " 矩形b×h=", Iw(4, IB), "×", Iw(4, IH), "; Bb=", Iw(4, Bb), "; Hb=", Iw(4, Hb), "; C", Iw(2, ICS),
       "; Fc=", Fw(5, 1, fc), "; Fyv=", Fw(5, 0, fyv), ";1级构造");

    sheetHeading(301, "zun0301.pdf", "9度的一级抗震框架结构节点配筋设计");
    TEXFIGJ0(IB, IH, Bb, Hb, IE, KBEAM);

    WR(9, R"(\ \\[9pt])");
    WR(9, R"(\indent\heiti【输入信息】\songti\\[9pt])");
    WR(9, "$b_c=", Iw(5, IB), R"(mm,\ h_c=)", Iw(5, IH), R"(mm,\ b_b=)", Iw(4, Bb), R"(mm,\ h_b=)", Iw(4, Hb),
       R"(mm,\ a_s=)", Iw(3, IA), R"x(mm,\ a"_s=)x", Iw(3, IAB), R"(mm$\\[9pt])");
    if (IDG == 7)
        WR(9, "混凝土C", Iw(2, ICS), R"(,\ 箍筋)", Iw(3, JSS), R"(MPa,\ 箍筋直径=6.5mm,\ $H_c=)", Fw(7, 2, HC),
           R"(m$\\[9pt])");
    else
        WR(9, "混凝土C", Iw(2, ICS), R"(,\ 箍筋)", Iw(3, JSS), R"(MPa,\ 箍筋直径=)", Iw(2, IDG), R"(mm,\ $H_c=)",
           Fw(7, 2, HC), R"(m$\\[9pt])");
    WR(9, "梁纵筋", Iw(3, ISS), R"x(MPa,\ $A_s=)x", Fw(7, 1, AS), R"x(mm^2,\ A"_s=)x", Fw(7, 1, ASBAR),
       R"(mm^2$\\[9pt])");
    WR(9, R"(约束影响系数$\eta_j=)", Fw(4, 2, ETAJ), R"($,\ 梁柱偏心距$e=)", Iw(4, IE), R"(mm$,\)");
    WR(9, KBEAM > 0 ? R"(节点只一侧有梁\\[9pt])" : R"(节点两侧有梁\\[9pt])");

    WR(9, R"(\indent\heiti【解】\songti\\[9pt])");
    // Only its error line matters here: RNDPJR9 looks the area up itself.
    (void)GETAS2G(1, IDG);

    const REAL Ml = beamEndMoment(fyk, AS, lever);
    WR(8, " Fyk=", Fw(5, 0, fyk), "MPa; As=", Fw(7, 1, AS), "mm^2; Hb0-a\"s=", Fw(7, 1, lever), "mm");
    WR(9, R"x($M^l_{bua}=f_{yk}A_s(h_{b0}-a"_s)/\gamma_{RE}=)x", Fw(4, 0, fyk), R"(\times)", Fw(7, 1, AS),
       R"(\times()", Iw(4, Hb - IA), "-", Iw(3, IAB), ")/0.75=", Fw(8, 2, Ml / 1.0e6f), R"(kN\bullet m$\\[9pt])");

    REAL sumM = Ml;
    if (KBEAM > 0 && ASBAR > AS) {
        // A beam on one side only may turn either way: the larger steel governs.
        WR(9, R"x($A"_s>A_s$取下式的结果。\\[9pt])x");
        const REAL M = beamEndMoment(fyk, ASBAR, lever);
        WR(9, R"x($M^l_{bua}=f_{yk}A"_s(h_{b0}-a"_s)/\gamma_{RE}=)x", Fw(4, 0, fyk), R"(\times)", Fw(7, 1, ASBAR),
           R"(\times()", Iw(4, Hb - IA), "-", Iw(3, IAB), ")/0.75=", Fw(8, 2, M / 1.0e6f),
           R"(kN\bullet m$\\[9pt])");
        sumM = M;
    } else if (KBEAM == 0) {
        // The beam on the other side turns the other way: A's in tension.
        const REAL Mr = beamEndMoment(fyk, ASBAR, REAL(static_cast<double>((Hb - IAB) - IA)));
        WR(9, R"x($M^r_{bua}=f_{yk}A"_s(h"_{b0}-a_s)/\gamma_{RE}=)x", Fw(4, 0, fyk), R"(\times)", Fw(7, 1, ASBAR),
           R"(\times()", Iw(4, Hb - IAB), "-", Iw(3, IA), ")/0.75=", Fw(8, 2, Mr / 1.0e6f),
           R"(kN\bullet m$\\[9pt])");
        sumM = Ml + Mr;
        WR(9, R"($\sum M_{bua}=M^l_{bua}+M^r_{bua}=)", Fw(8, 2, Ml / 1.0e6f), "+", Fw(8, 2, Mr / 1.0e6f), "=",
           Fw(9, 1, sumM / 1.0e6f), R"(kN\bullet m$\\[9pt])");
    }
    // The side line carries a moment of this joint, so it stands once the
    // moments are formed.
    if (KBEAM > 0) WR(8, " 只一侧有梁，Mbua=", Fw(9, 1, sumM / 1.0e6f), " kN-m");
    else WR(8, " 两侧有梁，一侧梁的Mbua", Fw(9, 1, Ml / 1.0e6f), " kN-m");
    WR(8, " 左、右梁弯矩和ΣMbua=", Fw(9, 1, sumM / 1.0e6f), " kN-m");

    // V_j = 1.15 sum(M_bua) / (h_b0 - a's) (1 - (h_b0 - a's) / (H_c - h_b))   // GB50010-2010 11.6.2
    REAL Vj = 1.15f * sumM / lever;
    WR(8, " 1.15×ΣMbua/(Hb0-A\"s)=", Fw(9, 1, Vj / 1000.0f), " kN");
    if (!topFloor) {
        WR(8, " 柱反弯点间距离HF=", Fw(7, 0, Hc), "mm");
        WR(9, R"x($V_j=1.15\frac{\sum M_{bua}}{h_{b0}-a"_s}(1-)x", R"x(\frac{h_{b0}-a"_s}{H_c-h_b})$\\[9pt])x");
        Vj = Vj * (1.0f - lever / (Hc - Hb));
        WR(9, R"(\indent$=1.15\times\frac{)", Fw(8, 2, sumM / 1.0e6f), "}{", Iw(4, Hb - IA), "-", Iw(3, IAB),
           R"(}(1-\frac{)", Iw(4, Hb - IA), "-", Iw(3, IAB), "}{", Fw(7, 0, Hc), "-", Iw(4, Hb), "})=",
           Fw(9, 1, Vj / 1000.0f), R"(kN$\\[9pt])");
        WR(8, " (1.0-(Hb0-A\"s)/(Hc-Hb))=", Fw(6, 3, 1.0f - lever / (Hc - Hb)), " 节点剪力Vj",
           Fw(13, 1, Vj / 1000.0f), " kN");
    } else {
        WR(9, R"x($V_j=1.15\frac{\sum M_{bua}}{h_{b0}-a"_s}=1.15\times\frac{)x", Fw(8, 2, sumM / 1.0e6f), "}{",
           Iw(4, Hb - IA), "-", Iw(3, IAB), "}=", Fw(9, 1, Vj / 1000.0f), R"(kN$\\[9pt])");
        WR(8, " 框架顶节点剪力Vj=", Fw(9, 1, Vj / 1000.0f), " kN");
        if (KBEAM > 0) {
            // Top bars of a top-floor end joint: A_s <= 0.35 beta_c f_c b_b h_0 / f_y   // GB50010-2010 9.3.8
            const REAL fy = GETFY(ISS);
            const REAL alim = 0.35f * betac * fc * Bb * hb0 / fy;
            if (AS > alim) WR(8, " 顶层端节点As不应大于0.35*βc*Fc*Bb*H0/FY=", Fw(9, 1, alim));
        }
    }

    putResult(1025, rec("算出的节点剪力Vje=", Fw(9, 0, Vj / 1000.0f), "kN"), 1);

    // A column narrower than 255 mm yet deeper than 370 mm has no hoop
    // layout here, and a circular column none at all: V_j alone.
    if (rectangular && !(IB < 255 && IH > 370)) {
        const int32_t idum = 0;
        int32_t is = 0;
        const REAL bb = static_cast<double>(Bb), bc = static_cast<double>(IB), hc = static_cast<double>(IH);
        RNDPJR9(IAB, IDG, idum, is, fc, ft, fyv, hb0, Vj, bb, bc, hc, IE, ETAJ, IERR, betac, KBEAM == 0);
    }

    closeReports();
}

void RNDPJR9(const int32_t& IAB, const int32_t& IDG, const int32_t& IDUM, int32_t& IS,
             const REAL& FC, const REAL& FT, const REAL& FYV, const REAL& HB0, const REAL& VJ,
             const REAL& Bb, const REAL& BCOL, const REAL& HCOL, const int32_t& IE,
             const REAL& ETAJ, int32_t& IERR, const REAL& BETAC, bool bothSides) {
    (void)IDUM;
    const REAL e0 = std::fabs(static_cast<double>(IE));
    IERR = 0;
    const char* shape = std::fabs(BCOL - HCOL) < 1.0f ? "S" : "R";
    const REAL asv2 = GETAS2G(1, IDG);
    WR(8, " ηj=", Fw(5, 2, ETAJ), " Bc=", Fw(9, 0, BCOL), "mm; Hc=", Fw(9, 0, HCOL), "mm; e0=", Iw(6, IE), "mm");
    // The section limit and the hoops take V_j by its magnitude   // GB50010-2010 11.6.3, 11.6.4
    const REAL vj = joint::jointShear(VJ);
    // The factor 11.6.3 allows this joint, and the eccentricity its widths hold for.
    joint::JointEtaSight sight;
    sight.concentric = e0 < 1.0f;
    sight.wideBeams = joint::jointAsWideAsColumn(Bb, BCOL);
    sight.bothSides = bothSides;
    const joint::JointEta eta = joint::jointEta(ETAJ, sight);
    joint::jointEtaLines(eta, sight, joint::Intensity::Nine, 1026);
    const joint::JointEccentricity offset = joint::jointEccentricity(e0, BCOL);
    if (!eta.refused) joint::jointEccentricityLines(offset, 1026);
    if (eta.refused || offset.pastQuarter) {
        // No hoops for this joint: an earlier joint's must not stand beside it.
        WDialogPutString(1028, " ");
        IERR = 1;
        return;
    }
    const REAL etaj = eta.used;

    // Effective width of the joint   // GB50010-2010 11.6.3
    REAL bj = BCOL;
    if (e0 < 1.0f) {
        if (!joint::jointAsWideAsColumn(Bb, BCOL)) {
            const REAL t = Bb + 0.5f * HCOL;
            if (t < bj) bj = t;
        }
    } else {
        const REAL t1 = std::fabs(0.5f * Bb + 0.5f * BCOL + 0.25f * HCOL - e0);
        if (t1 < bj) {
            bj = t1;
            WR(8, " 节点有效宽Bj=0.5×Bb+0.5×Bc+0.25×Hc-E0=", Fw(9, 0, bj), " mm");
        }
        const REAL t2 = Bb + 0.5f * HCOL;
        if (t2 < bj) {
            bj = t2;
            WR(8, " 节点有效宽Bj=0.5×Bb+0.5×Hc=", Fw(9, 0, bj), " mm");
        }
    }

    const REAL vlim = sectionLimit(etaj, BETAC, FC, bj, HCOL);
    WR(9, R"($0.3\eta_j\beta_cf_cb_jh_j/\gamma_{RE}$\\[9pt])");
    WR(9, R"($=0.3\times)", Fw(4, 2, etaj), R"(\times)", Fw(4, 2, BETAC), R"(\times)", Fw(4, 1, FC), R"(\times)",
       Fw(6, 1, bj), R"(\times)", Fw(6, 1, HCOL), "/0.85=", Fw(12, 2, vlim / 1000.0f), R"(kN$\\[9pt])");
    // Concrete share at intensity 9, 0.9 eta_j f_t b_j h_j   // GB50010-2010 11.6.4
    const REAL rc = 0.9f * etaj * FT * bj * HCOL;
    WR(8, " Bj=", Fw(8, 0, bj), "mm; Hj=", Fw(8, 0, HCOL), "mm; Fc=", Fw(5, 2, FC), "MPa; 0.3×ηj×Fc×Bj×Hj/0.85=",
       Fw(16, 1, vlim / 1000.0f), "kN");
    WR(8, " Ft=", Fw(5, 2, FT), "MPa; 0.9×ηj×Bj×Hj×Ft=", Fw(14, 1, rc), " RVJc=", Fw(14, 1, rc / 1000.0f), "kN");

    if (vlim < vj) {
        WR(9, R"($V_j>0.3\eta_j\beta_cf_cb_jh_j/\gamma_{RE}$不满足截面尺寸要求\\[9pt])");
        WR(8, shape, "形柱上节点", "不满足尺寸要求！Vjmax=", Fw(9, 2, vj / 1000.0f), " >", Fw(12, 2, vlim / 1000.0f),
           " kN");
        putResult(1026, rec("不满足尺寸要求, 0.3ηj×Fc×Bj×Hj/0.85=", Fw(9, 0, vlim / 1000.0f), "kN"), 1);
        IERR = 1;
        return;
    }
    WR(9, R"($V_j\leq 0.3\eta_j\beta_cf_cb_jh_j/\gamma_{RE}$满足截面尺寸要求\\[9pt])");
    putResult(1026, rec("满足尺寸要求, 0.3ηj×Fc×Bj×Hj/0.85=", Fw(9, 0, vlim / 1000.0f), "kN"), 1);
    // A first-grade frame: the core's least bar, said before the formula
    // that sizes it, and its minima   // GB50010-2010 11.6.8
    const joint::CoreMinima minima = joint::coreMinima(1);
    const int32_t dg = joint::isNumber(asv2) ? joint::coreHoopCode(IDG, minima) : IDG;
    const REAL lever = HB0 - IAB;
    WR(9, R"(根据$V_j\leq\frac{1}{\gamma_{RE}}[0.9\eta_jf_tb_jh_j+)",
       R"x(\frac{f_{yv}A_{svj}}{s}(h_{b0}-a"_s)]$\\[9pt])x");
    WR(9, R"(即\\[9pt])");
    WR(9, "$", Fw(11, 0, vj), R"(\leq\frac{1}{0.85}[0.9\times)", Fw(4, 2, etaj), R"(\times)", Fw(4, 2, FT),
       R"(\times)", Fw(5, 0, bj), R"(\times)", Fw(6, 0, HCOL), "+", Fw(4, 0, FYV), R"(\times\frac{A_{svj}}{s}\times)",
       Fw(6, 0, lever), R"(]$\\[9pt])");
    WR(9, R"($0.85\times)", Fw(11, 0, vj), R"(\leq )", Fw(9, 0, rc), "+", Fw(8, 0, lever * FYV),
       R"(\times\frac{A_{svj}}{s})", R"($\\[9pt])");

    // A bar code without a two-leg area (its error line is in the brief
    // report) leaves nothing to design the hoops with, nor does a hoop
    // strength that the tables lack (its NaN is in the brief report).
    if (!joint::isNumber(asv2) || !joint::isNumber(FYV)) {
        IS = 0;
        WDialogPutString(1028, " ");
        return;
    }
    const REAL asv2d = dg == IDG ? asv2 : GETAS2G(1, dg);
    const joint::HoopSet set = joint::hoopSet(BCOL, asv2d);

    int32_t sShear = 0;
    if (0.85f * vj <= rc) {
        WR(9, R"(混凝土抗力足够，按构造取柱加密区箍距\\[9pt])");
    } else {
        const REAL rs = 0.85f * vj - rc;
        WR(9, R"($\frac{A_{svj}}{s}\geq \frac{0.85\times)", Fw(11, 0, vj), "-", Fw(9, 0, rc), "}{",
           Fw(8, 0, lever * FYV), "}=", Fw(8, 2, rs / (lever * FYV)), R"(mm^2/mm$\\[9pt])");
        WR(8, " Vj=", Fw(15, 1, vj / 1000.0f), "kN; RVJc=", Fw(15, 1, rc / 1000.0f), "kN; RS=(0.85*Vje-RVjc)=",
           Fw(15, 1, rs / 1000.0f), "kN");
        // The lever arm of the resistance below, so that the spacing chosen
        // gives the resistance it was chosen for.
        if (!joint::hoopSpacing(lever, FYV, set, rs, dg, HB0, sShear)) {
            // Strengths that the tables lack (their lines are in the report)
            // size nothing.
            IS = 0;
            WDialogPutString(1028, " ");
            return;
        }
    }
    // The spacing meets the shear, the detailing 100 mm and the core's minima.
    const REAL rhoS = joint::rectangularRatioTimesSpacing(dg, BCOL, HCOL, 30.0f);
    const joint::CoreSpacing spacing = joint::coreSpacing(minima, sShear, 100, rhoS, FYV, FC);
    joint::coreSpacingLines(minima, spacing, rhoS, FYV, FC);
    const int32_t s = spacing.s;

    // Provided resistance   // GB50010-2010 11.6.4
    const REAL asvs = set.area / s;
    const REAL rvs = lever * asvs * FYV / 0.85f;
    const REAL rv = rc / 0.85f + rvs;
    WR(9, R"(实配箍筋$A_{svj}/s=)", Fw(9, 3, asvs), R"($\\[9pt])");
    WR(8, " Asvj/s=", Fw(9, 3, asvs), " 实配箍筋承载力Rvs=", Fw(15, 1, rvs / 1000.0f), "kN; 总抗力Rv=",
       Fw(15, 1, rv / 1000.0f), "kN");
    if (rv < vj)
        WR(8, " FyvAsv/s=", Fw(9, 2, set.area * FYV / s), "; Asv=", Fw(9, 3, asv2d), "mm^2; s=", Iw(5, s), "mm");
    IS = s;

    const joint::HoopRatio hr = joint::hoopRatio(set, dg, BCOL, HCOL, s, FYV, FC);
    const REAL lamv = hr.lamv, pct = hr.pct;

    const std::string d = dg == 7 ? std::string("6.5") : rec(Iw(2, dg));
    joint::hoopLines(dg, s, BCOL, HCOL, FYV, FC, pct, lamv, vj, "RSV");
    putResult(1028, rec(Iw(2, set.n), "肢,d=", d, "mm,s=", Iw(4, s), "mm, λv=", Fw(5, 2, lamv), "; ρv=",
                               Fw(4, 2, pct), "%"),
                     4);
    joint::lambdaSheetLine(hr, FYV);
    WR(9, "配", Iw(2, set.n), "肢", d, R"(mm直径,\ 间距)", Iw(3, s), R"(mm的箍筋,\ $\lambda_v=)", Fw(5, 2, lamv),
       R"(,\ \rho_v=)", Fw(4, 2, pct), R"(\%$\\[9pt])");
}

}  // namespace woj

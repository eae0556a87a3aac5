// ZUN-301: the joint of a first-grade seismic frame at intensity 9. The joint
// shear comes from the flexural capacities of the beam ends as reinforced
// (characteristic steel strength), not from the analysis forces.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "basis/materials.h"
#include "basis/seismicfactors.h"
#include "members/joint.h"
#include "members/jointshare.h"
#include "report/arguments.h"
#include "report/finish.h"
#include "report/lookups.h"
#include "report/report.h"
#include "runtime/format.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {

namespace {

const char* const kInputError = "输入数据有误，或超出软件能力！";

// Beam-end moment from the bars as placed, f_yk A (h_b0 - a's) / gamma_RE  // GB50010-2010 11.6.2
REAL beamEndMoment(REAL fyk, REAL area, REAL lever) { return fyk * area * lever / kGammaREBending; }

// The joint cannot be computed: the lines in place of the results, in both
// reports, the result fields and IERR.
void refusedRun(const std::vector<std::string>& fields, const std::function<void()>& lines, int32_t& IERR) {
    TEXRHEAD(297);
    lines();
    const int32_t ids[] = {1025, 1026, 1028};
    for (std::size_t i = 0; i < 3; ++i) WDialogPutString(ids[i], fields[i]);
    WR(9, R"(\end{document})");
    closeUnit(9);
    closeUnit(8);
    IERR = 1;
}

// What ZUNJPJ9 is given, by its arguments' names.
struct JointInputs {
    int32_t IB, IH, Bb, Hb, ICS, JSS, IDG, IE, ISS, IA, IAB, KBEAM;
    REAL ETAJ, HC, AS, ASBAR;
};

// The input block of both reports, the sheet's heading and the joint's
// picture, f_c and f_yv beside the inputs in the brief one.
void inputLines(const JointInputs& in, REAL fc, REAL fyv) {
    WR(8, "   框架节点配筋");
    WR(8, " 矩形b×h=", Iw(4, in.IB), "×", Iw(4, in.IH), "; Bb=", Iw(4, in.Bb), "; Hb=", Iw(4, in.Hb), "; C",
       Iw(2, in.ICS), "; Fc=", Fw(5, 1, fc), "; Fyv=", Fw(5, 0, fyv), ";1级构造");

    sheetHeading(301, "zun0301.pdf", "9度的一级抗震框架结构节点配筋设计");
    TEXFIGJ0(in.IB, in.IH, in.Bb, in.Hb, in.IE, in.KBEAM);

    WR(9, R"(\ \\[9pt])");
    WR(9, R"(\indent\heiti【输入信息】\songti\\[9pt])");
    WR(9, "$b_c=", Iw(5, in.IB), R"(mm,\ h_c=)", Iw(5, in.IH), R"(mm,\ b_b=)", Iw(4, in.Bb), R"(mm,\ h_b=)",
       Iw(4, in.Hb), R"(mm,\ a_s=)", Iw(3, in.IA), R"x(mm,\ a"_s=)x", Iw(3, in.IAB), R"(mm$\\[9pt])");
    const std::string bar = in.IDG == 7 ? std::string("6.5") : rec(Iw(2, in.IDG));
    WR(9, "混凝土C", Iw(2, in.ICS), R"(,\ 箍筋)", Iw(3, in.JSS), R"(MPa,\ 箍筋直径=)", bar, R"(mm,\ $H_c=)",
       Fw(7, 2, in.HC), R"(m$\\[9pt])");
    WR(9, "梁纵筋", Iw(3, in.ISS), R"x(MPa,\ $A_s=)x", Fw(7, 1, in.AS), R"x(mm^2,\ A"_s=)x", Fw(7, 1, in.ASBAR),
       R"(mm^2$\\[9pt])");
    WR(9, R"(约束影响系数$\eta_j=)", Fw(4, 2, in.ETAJ), R"($,\ 梁柱偏心距$e=)", wholeGiven(4, in.IE), R"(mm$,\)");
    WR(9, in.KBEAM > 0 ? R"(节点只一侧有梁\\[9pt])" : R"(节点两侧有梁\\[9pt])");
    WR(9, R"(\indent\heiti【解】\songti\\[9pt])");
}

// One beam-end moment's sheet line: `symbol` its name and formula up to the
// substituted terms, a lever arm of `depth` - `cover`.
void momentLine(const char* symbol, REAL fyk, REAL area, int32_t depth, int32_t cover, REAL moment) {
    WR(9, symbol, Fw(4, 0, fyk), R"(\times)", Fw(7, 1, area), R"(\times()", Iw(4, depth), "-", Iw(3, cover), ")/",
       gammaREText(kGammaREBending), "=", Fw(8, 2, moment / 1.0e6f), R"(kN\bullet m$\\[9pt])");
}

// The beam-end moments of the bars as placed   // GB50010-2010 11.6.2
// sum M_bua, on both reports.
REAL beamMoments(int32_t Hb, int32_t IA, int32_t IAB, int32_t KBEAM, REAL fyk, REAL AS, REAL ASBAR, REAL lever) {
    const REAL Ml = beamEndMoment(fyk, AS, lever);
    WR(8, " Fyk=", Fw(5, 0, fyk), "MPa; As=", Fw(7, 1, AS), "mm^2; Hb0-a\"s=", Fw(7, 1, lever), "mm");
    momentLine(R"x($M^l_{bua}=f_{yk}A_s(h_{b0}-a"_s)/\gamma_{RE}=)x", fyk, AS, Hb - IA, IAB, Ml);
    REAL sumM = Ml;
    if (KBEAM > 0 && ASBAR > AS) {
        // A beam on one side only may turn either way: the larger steel governs.
        WR(9, R"x($A"_s>A_s$取下式的结果。\\[9pt])x");
        sumM = beamEndMoment(fyk, ASBAR, lever);
        momentLine(R"x($M^l_{bua}=f_{yk}A"_s(h_{b0}-a"_s)/\gamma_{RE}=)x", fyk, ASBAR, Hb - IA, IAB, sumM);
    } else if (KBEAM == 0) {
        // The beam on the other side turns the other way: A's in tension.
        const REAL Mr = beamEndMoment(fyk, ASBAR, REAL(static_cast<double>((Hb - IAB) - IA)));
        momentLine(R"x($M^r_{bua}=f_{yk}A"_s(h"_{b0}-a_s)/\gamma_{RE}=)x", fyk, ASBAR, Hb - IAB, IA, Mr);
        sumM = Ml + Mr;
        WR(9, R"($\sum M_{bua}=M^l_{bua}+M^r_{bua}=)", Fw(8, 2, Ml / 1.0e6f), "+", Fw(8, 2, Mr / 1.0e6f), "=",
           Fw(9, 1, sumM / 1.0e6f), R"(kN\bullet m$\\[9pt])");
    }
    // The side line carries a moment of this joint, so it stands once the
    // moments are formed.
    if (KBEAM > 0) WR(8, " 只一侧有梁，Mbua=", Fw(9, 1, sumM / 1.0e6f), " kN-m");
    else WR(8, " 两侧有梁，一侧梁的Mbua", Fw(9, 1, Ml / 1.0e6f), " kN-m");
    WR(8, " 左、右梁弯矩和ΣMbua=", Fw(9, 1, sumM / 1.0e6f), " kN-m");
    return sumM;
}

// V_j = 1.15 sum(M_bua) / (h_b0 - a's) (1 - (h_b0 - a's) / (H_c - h_b))   // GB50010-2010 11.6.2
// with its lines; a top-floor joint (H_c below 0.1 m) without the factor.
REAL jointShearDemand(int32_t Hb, int32_t IA, int32_t IAB, REAL HC, REAL sumM, REAL lever) {
    REAL Vj = 1.15f * sumM / lever;
    WR(8, " 1.15×ΣMbua/(Hb0-A\"s)=", Fw(9, 1, Vj / 1000.0f), " kN");
    const Field moment = Fw(8, 2, sumM / 1.0e6f);
    if (HC < 0.1f) {
        WR(9, R"x($V_j=1.15\frac{\sum M_{bua}}{h_{b0}-a"_s}=1.15\times\frac{)x", moment, "}{", Iw(4, Hb - IA), "-",
           Iw(3, IAB), "}=", Fw(9, 1, Vj / 1000.0f), R"(kN$\\[9pt])");
        WR(8, " 框架顶节点剪力Vj=", Fw(9, 1, Vj / 1000.0f), " kN");
        return Vj;
    }
    const REAL Hc = HC * 1000.0f;
    WR(8, " 柱反弯点间距离HF=", Fw(7, 0, Hc), "mm");
    WR(9, R"x($V_j=1.15\frac{\sum M_{bua}}{h_{b0}-a"_s}(1-)x", R"x(\frac{h_{b0}-a"_s}{H_c-h_b})$\\[9pt])x");
    Vj = Vj * (1.0f - lever / (Hc - Hb));
    WR(9, R"(\indent$=1.15\times\frac{)", moment, "}{", Iw(4, Hb - IA), "-", Iw(3, IAB), R"(}(1-\frac{)",
       Iw(4, Hb - IA), "-", Iw(3, IAB), "}{", Fw(7, 0, Hc), "-", Iw(4, Hb), "})=", Fw(9, 1, Vj / 1000.0f),
       R"(kN$\\[9pt])");
    WR(8, " (1.0-(Hb0-A\"s)/(Hc-Hb))=", Fw(6, 3, 1.0f - lever / (Hc - Hb)), " 节点剪力Vj", Fw(13, 1, Vj / 1000.0f),
       " kN");
    return Vj;
}

// A rectangular column wider than its two 30 mm covers and not past the
// longest length, or a circular one (IB 0).
WholeRule circleOrWiderThanCovers() {
    return [](ArgumentCheck& c, const Argument& a, int32_t b) {
        if (b == 0) return;
        if (!(b > 60)) return c.require(false, a, b, {"应大于60(圆柱填0)", R"(应大于$60$(圆柱填$0$))"});
        notPastLongestArgument(c, a, b);
    };
}

// H_c in m: none (below 0.1 m, the beam's own shear) or a length.
RealRule inflectionDistance() {
    return [](ArgumentCheck& c, const Argument& a, const REAL& HC) {
        if (!std::isfinite(HC.f())) return c.finite(a, HC);
        if (!(HC >= 0.0f)) return c.atLeast(a, HC, 0.0f);
        notPastLongestArgument(c, a, HC, LengthUnit::Metre);
    };
}

}  // namespace

void ZUNJPJ9(const int32_t& IB, const int32_t& IH, const int32_t& Bb, const int32_t& Hb,
             const int32_t& ICS, const int32_t& JSS, const int32_t& IDG, const int32_t& IE,
             const int32_t& ISS, const int32_t& IA, const int32_t& IAB, const int32_t& KBEAM,
             const REAL& ETAJ, const REAL& HC, const REAL& AS, const REAL& ASBAR, int32_t& IERR) {
    // What the joint can be worked with: a column of some depth (a rectangle
    // within its 30 mm covers, or a circular column, IB 0), a beam of some
    // size, a grade of C15 to C80, steel grades and a hoop bar of the tables,
    // a_s and a's not below 0, A_s above 0 and A's not below 0, H_c not below
    // 0, all numbers, every size not past the longest length, and eta_j
    // within 11.6.3's range. IE past b_c/4 is refused by RNDPJR9, in the
    // clause's words.
    const ArgumentCheck c("ZUNJPJ9", {
        {joint::kColumnWidth, IB, circleOrWiderThanCovers()},
        {joint::kColumnDepth, IH, rule::wholeLengthAbove(60)},
        {joint::kBeamWidth, Bb, rule::wholeLength()},
        {{"梁高hb", "梁高$h_b$"}, Hb, rule::wholeLength()},
        {kConcreteGrade, ICS, rule::concreteGrade()},
        {{"箍筋强度等级", "箍筋强度等级"}, JSS, rule::steelGrade()},
        {joint::kHoopBar, IDG, rule::hoopDiameter()},
        {{"梁纵筋强度等级", "梁纵筋强度等级"}, ISS, rule::steelGrade()},
        {{"梁纵筋合力点至边缘as", "梁纵筋合力点至边缘$a_s$"}, IA, rule::wholeLengthOrNil()},
        {joint::kBeamBarCentre, IAB, rule::wholeLengthOrNil()},
        {joint::kEtaJ, ETAJ, joint::etaJ()},
        {{"柱反弯点间距离Hc", "柱反弯点间距离$H_c$"}, HC, inflectionDistance()},
        {{"梁端钢筋As", "梁端钢筋$A_s$"}, AS, rule::above(0.0f)},
        {{"梁端钢筋A's", R"(梁端钢筋$A^,_s$)"}, ASBAR, rule::atLeast(0.0f)},
    });
    if (c.refused()) return refusedRun({c.first(), " ", " "}, [&] { c.report(); }, IERR);
    // Past these come the inputs no design is taken from, in their own
    // words: a side count below 0, a beam without a lever arm between its
    // bars, and an inflection-point distance not beyond the beam depth plus
    // its lever arm, which would turn the joint shear to nothing or below.
    const REAL arm = static_cast<double>(Hb - IA) - IAB, Hc = HC * 1000.0f;
    if (KBEAM < 0 || !(arm > 0.0f) || (HC >= 0.1f && (Hc <= Hb || Hc - Hb <= arm))) {
        return refusedRun({kInputError, kInputError, kInputError}, [] {
            WR(8, kInputError);
            WR(9, kInputError, R"(\\[9pt])");
        }, IERR);
    }
    const REAL hb0 = static_cast<double>(Hb - IA);
    const REAL lever = hb0 - IAB;
    const REAL betac = concreteBetaC(static_cast<double>(ICS));
    const REAL fyk = static_cast<double>(ISS);
    const REAL fyv = GETFYV(JSS);
    const REAL grade = static_cast<double>(ICS);
    const REAL fc = GETFC(grade);
    const REAL ft = GETFT(grade);
    inputLines({.IB = IB, .IH = IH, .Bb = Bb, .Hb = Hb, .ICS = ICS, .JSS = JSS, .IDG = IDG, .IE = IE, .ISS = ISS,
                .IA = IA, .IAB = IAB, .KBEAM = KBEAM, .ETAJ = ETAJ, .HC = HC, .AS = AS, .ASBAR = ASBAR},
               fc, fyv);

    const REAL sumM = beamMoments(Hb, IA, IAB, KBEAM, fyk, AS, ASBAR, lever);
    const REAL Vj = jointShearDemand(Hb, IA, IAB, HC, sumM, lever);
    if (HC < 0.1f && KBEAM > 0) {
        // Top bars of a top-floor end joint: A_s <= 0.35 beta_c f_c b_b h_0 / f_y   // GB50010-2010 9.3.8
        const REAL fy = GETFY(ISS);
        const REAL alim = 0.35f * betac * fc * Bb * hb0 / fy;
        if (AS > alim) WR(8, " 顶层端节点As不应大于0.35*βc*Fc*Bb*H0/FY=", Fw(9, 1, alim));
    }
    putResult(1025, rec("算出的节点剪力Vje=", Fw(9, 0, Vj / 1000.0f), "kN"), 1);

    // A column narrower than 255 mm yet deeper than 370 mm has no hoop
    // layout here, and a circular column none at all: V_j alone.
    if (IB >= 1 && !(IB < 255 && IH > 370)) {
        const int32_t idum = 0;
        int32_t is = 0;
        const REAL bb = static_cast<double>(Bb), bc = static_cast<double>(IB), hc = static_cast<double>(IH);
        RNDPJR9(IAB, IDG, idum, is, fc, ft, fyv, hb0, Vj, bb, bc, hc, IE, ETAJ, IERR, betac, KBEAM == 0);
    }
    closeReports();
}

namespace {

// The section check on its limit, with the verdict on both reports and in
// field 1026; `shape` the column's letter, S for a square one.
bool ninthSectionPasses(const joint::JointLimit& l, REAL vj, const char* shape) {
    const std::string limitName =
        rec("0.3ηj×Fc×Bj×Hj/", gammaREText(kGammaREShear), "=", Fw(9, 0, l.value / 1000.0f), "kN");
    if (l.value < vj) {
        WR(9, R"($V_j>0.3\eta_j\beta_cf_cb_jh_j/\gamma_{RE}$不满足截面尺寸要求\\[9pt])");
        WR(8, shape, "形柱上节点", "不满足尺寸要求！Vjmax=", Fw(9, 2, vj / 1000.0f), " >", Fw(12, 2, l.value / 1000.0f),
           " kN");
        putResult(1026, "不满足尺寸要求, " + limitName, 1);
        return false;
    }
    WR(9, R"($V_j\leq 0.3\eta_j\beta_cf_cb_jh_j/\gamma_{RE}$满足截面尺寸要求\\[9pt])");
    putResult(1026, "满足尺寸要求, " + limitName, 1);
    return true;
}

// 11.6.4 at intensity 9 with V_j and the concrete's share substituted, and
// the spacing it asks for (0 where the concrete carries the shear); false
// where the tables lack a strength.
bool ninthShearSpacing(const joint::CoreArguments& a, const joint::JointSection& s, const joint::CoreHoops& h,
                       int32_t& sShear) {
    const std::string gamma = gammaREText(kGammaREShear);
    WR(9, R"(根据$V_j\leq\frac{1}{\gamma_{RE}}[0.9\eta_jf_tb_jh_j+)",
       R"x(\frac{f_{yv}A_{svj}}{s}(h_{b0}-a"_s)]$\\[9pt])x");
    WR(9, R"(即\\[9pt])");
    WR(9, "$", Fw(11, 0, h.vj), R"(\leq\frac{1}{)", gamma, R"(}[0.9\times)", Fw(4, 2, s.limit.etaj), R"(\times)",
       Fw(4, 2, a.FT), R"(\times)", Fw(5, 0, s.bj), R"(\times)", Fw(6, 0, a.HCOL), "+", Fw(4, 0, a.FYV),
       R"(\times\frac{A_{svj}}{s}\times)", Fw(6, 0, h.lever), R"(]$\\[9pt])");
    WR(9, "$", gamma, R"(\times)", Fw(11, 0, h.vj), R"(\leq )", Fw(9, 0, h.rc), "+", Fw(8, 0, h.lever * a.FYV),
       R"(\times\frac{A_{svj}}{s})", R"($\\[9pt])");
    sShear = 0;
    if (kGammaREShear * h.vj <= h.rc) {
        WR(9, R"(混凝土抗力足够，按构造取柱加密区箍距\\[9pt])");
        return true;
    }
    const REAL rs = kGammaREShear * h.vj - h.rc;
    WR(9, R"($\frac{A_{svj}}{s}\geq \frac{)", gamma, R"(\times)", Fw(11, 0, h.vj), "-", Fw(9, 0, h.rc), "}{",
       Fw(8, 0, h.lever * a.FYV), "}=", Fw(8, 2, rs / (h.lever * a.FYV)), R"(mm^2/mm$\\[9pt])");
    WR(8, " Vj=", Fw(15, 1, h.vj / 1000.0f), "kN; RVJc=", Fw(15, 1, h.rc / 1000.0f), "kN; RS=(", gamma,
       "*Vje-RVjc)=", Fw(15, 1, rs / 1000.0f), "kN");
    // The lever arm of the resistance below, so that the spacing chosen
    // gives the resistance it was chosen for.
    return joint::hoopSpacing(h.lever, a.FYV, h.set, rs, h.dg, a.HB0, sShear);
}

// What the hoops at the spacing s provide, and their ratio, on both reports
// and in field 1028.
void ninthHoopResult(const joint::CoreArguments& a, const joint::CoreHoops& h, int32_t s) {
    // Provided resistance   // GB50010-2010 11.6.4
    const REAL asvs = h.set.area / s;
    const REAL rvs = h.lever * asvs * a.FYV / kGammaREShear;
    const REAL rv = h.rc / kGammaREShear + rvs;
    WR(9, R"(实配箍筋$A_{svj}/s=)", Fw(9, 3, asvs), R"($\\[9pt])");
    WR(8, " Asvj/s=", Fw(9, 3, asvs), " 实配箍筋承载力Rvs=", Fw(15, 1, rvs / 1000.0f), "kN; 总抗力Rv=",
       Fw(15, 1, rv / 1000.0f), "kN");
    if (rv < h.vj)
        WR(8, " FyvAsv/s=", Fw(9, 2, h.set.area * a.FYV / s), "; Asv=", Fw(9, 3, h.asv2d), "mm^2; s=", Iw(5, s),
           "mm");

    const joint::HoopRatio hr = joint::hoopRatio(h.set, h.dg, a.BCOL, a.HCOL, s, a.FYV, a.FC);
    const std::string d = h.dg == 7 ? std::string("6.5") : rec(Iw(2, h.dg));
    joint::hoopLines(a, h, s, hr, "RSV");
    putResult(1028, rec(Iw(2, h.set.n), "肢,d=", d, "mm,s=", Iw(4, s), "mm, λv=", Fw(5, 2, hr.lamv), "; ρv=",
                        Fw(4, 2, hr.pct), "%"),
              4);
    joint::lambdaSheetLine(hr, a.FYV);
    WR(9, "配", Iw(2, h.set.n), "肢", d, R"(mm直径,\ 间距)", Iw(3, s), R"(mm的箍筋,\ $\lambda_v=)",
       Fw(5, 2, hr.lamv), R"(,\ \rho_v=)", Fw(4, 2, hr.pct), R"(\%$\\[9pt])");
}

}  // namespace

void RNDPJR9(const int32_t& IAB, const int32_t& IDG, const int32_t& IDUM, int32_t& IS,
             const REAL& FC, const REAL& FT, const REAL& FYV, const REAL& HB0, const REAL& VJ,
             const REAL& Bb, const REAL& BCOL, const REAL& HCOL, const int32_t& IE,
             const REAL& ETAJ, int32_t& IERR, const REAL& BETAC, bool bothSides) {
    (void)IDUM;
    IERR = 0;
    // What RNDPJR9 can work with: a core within the covers, a hoop bar of the
    // two-leg table, beta_c, f_c, f_t and f_yv within their tables, a's >= 0
    // within h_b0, a beam of some width, V_j a number and eta_j within
    // 11.6.3's 0 < eta_j <= 1.5, each size not past the longest length (IE,
    // past b_c/4 refused by 11.6.3's own line, takes anything; IDUM is not
    // read).
    // Both reports and field 1026 name each argument outside its range.
    const joint::CoreArguments core{BCOL, HCOL, IDG, BETAC, FC, FT, FYV, IAB, HB0, VJ, Bb, ETAJ};
    const ArgumentCheck c("RNDPJR9", joint::rectangularCoreTable(core, {}));
    if (c.report()) {
        WDialogPutString(1026, c.first());
        WDialogPutString(1028, " ");
        IS = 0;
        IERR = 1;
        return;
    }
    const REAL e0 = std::fabs(static_cast<double>(IE));
    const char* shape = std::fabs(BCOL - HCOL) < 1.0f ? "S" : "R";
    const REAL asv2 = GETAS2G(1, IDG);
    WR(8, " ηj=", Fw(5, 2, ETAJ), " Bc=", Fw(9, 0, BCOL), "mm; Hc=", Fw(9, 0, HCOL), "mm; e0=", wholeGiven(6, IE), "mm");
    // The section limit and the hoops take V_j by its magnitude   // GB50010-2010 11.6.3, 11.6.4
    const REAL vj = joint::jointShear(VJ);
    REAL etaj = 0.0f;
    if (!joint::rectangularJointFactor(ETAJ, e0, Bb, BCOL, bothSides, joint::Intensity::Nine, 1026, etaj)) {
        // No hoops for this joint: an earlier joint's must not stand beside it.
        WDialogPutString(1028, " ");
        IERR = 1;
        return;
    }

    const joint::JointSection section = joint::jointSection(Bb, BCOL, HCOL, e0, etaj, BETAC, FC);
    joint::jointSectionLines(section);
    // Concrete share at intensity 9, 0.9 eta_j f_t b_j h_j   // GB50010-2010 11.6.4
    const REAL rc = 0.9f * etaj * FT * section.bj * HCOL;
    joint::jointLimitBriefLine(section.limit);
    WR(8, " Ft=", Fw(5, 2, FT), "MPa; 0.9×ηj×Bj×Hj×Ft=", Fw(14, 1, rc), " RVJc=", Fw(14, 1, rc / 1000.0f), "kN");
    if (!ninthSectionPasses(section.limit, vj, shape)) {
        IERR = 1;
        return;
    }
    // A first-grade frame: the core's least bar, said before the formula
    // that sizes it, and its minima   // GB50010-2010 11.6.8
    const joint::CoreMinima minima = joint::coreMinima(1);
    const int32_t dg = joint::coreHoopCode(IDG, minima);
    const REAL asv2d = dg == IDG ? asv2 : GETAS2G(1, dg);
    const joint::CoreHoops hoops{.set = joint::hoopSet(BCOL, asv2d), .asv2d = asv2d, .dg = dg, .lever = HB0 - IAB,
                                 .vj = vj, .rc = rc};
    int32_t sShear = 0;
    if (!ninthShearSpacing(core, section, hoops, sShear)) {
        // Strengths that the tables lack (their lines are in the report)
        // size nothing.
        IS = 0;
        WDialogPutString(1028, " ");
        return;
    }
    // The spacing meets the shear, the detailing 100 mm and the core's minima.
    const REAL rhoS = joint::rectangularRatioTimesSpacing(dg, BCOL, HCOL, 30.0f);
    const joint::CoreSpacing spacing = joint::coreSpacing(minima, sShear, 100, rhoS, FYV, FC);
    joint::coreSpacingLines(minima, spacing, rhoS, FYV, FC);
    IS = spacing.s;
    ninthHoopResult(core, hoops, spacing.s);
}

}  // namespace woj

/*
 * Checks a slab–column joint for punching under a load F_l and an unbalanced moment M, following
 * GB50010-2010 Appendix F. jointSection builds the critical section at h0/2 for the column
 * position KZHU and, at an edge, for the moment's direction KB. jointMoment picks the moment about
 * that section's centroid and the side it turns towards, and ZUNPUJ combines both into the
 * equivalent reaction F_l,eq. ZUNPUJ writes the brief report (unit 8) and the LaTeX sheet (unit 9)
 * in step and compares F_l,eq with the unreinforced capacity, the slab-thickness rule and the
 * section limit. Every outcome sets fields 1025, 1026 and 1028 and closes both reports; the local
 * helpers only build report text.
 */
#include "bearing_punching_torsion/zunpuj.h"

#include "bearing_punching_torsion/pnchshare.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "basis/materials.h"
#include "basis/seismicfactors.h"
#include "report/finish.h"
#include "report/lookups.h"
#include "report/places.h"
#include "report/report.h"
#include "report/scalednumber.h"
#include "runtime/format.h"
#include "runtime/text.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {

// Gives a_t (along the moment, from h_c = IH), a_m (across it, from b_c = IB), the perimeter u_m,
// the centroid distances a_AB and a_CD, the eccentricity e_g and the polar moment I_c. A side that
// reaches a free edge gets h0/2 instead of h0. A KZHU other than 40, 30 or 20 returns s as
// default-constructed. Example, interior 400×400 with h0 200: a_t = a_m = 600, u_m = 2400, a_AB =
// a_CD = 300, I_c = 7.2e9 + 2.16e10 = 2.88e10 mm^4.
JointSection jointSection(int32_t KZHU, int32_t KB, int32_t IB, int32_t IH, int32_t h0) {
    // Converting to double first keeps products such as h0·a_t³ (4.32e10 for h0 200 and a_t 600)
    // out of int32 arithmetic, where they would overflow.
    const double bc = IB, hc = IH, d = h0;
    JointSection s;
    if (KZHU == 40) {
        // F.0.2-1 to -3: four sides.
        s.at = hc + d;
        s.am = bc + d;
        s.um = 2.0 * (s.at + s.am);
        s.aAB = s.aCD = s.at / 2.0;
        s.eg = 0.0;
        s.Ic = d * s.at * s.at * s.at / 6.0 + 2.0 * d * s.am * (s.at / 2.0) * (s.at / 2.0);
    } else if (KZHU == 30 && KB == 1) {
        // F.0.2-4 to -7: the moment across the free edge; two sides a_t run
        // to the edge, a_m (AB) lies inside, CD is the open edge.
        s.at = hc + d / 2.0;
        s.am = bc + d;
        s.um = 2.0 * s.at + s.am;
        // a_AB is the distance from the inner side AB to the centroid of the three sides: the two
        // a_t sides weigh a_t each at a_t/2, and AB weighs a_m at 0. Example 400×400, h0 200: a_t
        // 500, a_m 600, a_AB = 250000/1600 = 156.25, a_CD = 343.75.
        s.aAB = s.at * s.at / (s.am + 2.0 * s.at);
        s.aCD = s.at - s.aAB;
        // The column centre lies h_c/2 from the free edge CD, so e_g is the centroid's offset from
        // it: 343.75 − 200 = 143.75 mm in the example above.
        s.eg = s.aCD - hc / 2.0;
        s.Ic = d * s.at * s.at * s.at / 6.0 + d * s.am * s.aAB * s.aAB +
               2.0 * d * s.at * (s.at / 2.0 - s.aAB) * (s.at / 2.0 - s.aAB);
    } else if (KZHU == 30) {
        // F.0.2-8 to -10: the moment along the free edge; a_t lies inside,
        // the two sides a_m run to the edge.
        s.at = hc + d;
        s.am = bc + d / 2.0;
        s.um = s.at + 2.0 * s.am;
        s.aAB = s.aCD = s.at / 2.0;
        s.eg = 0.0;
        s.Ic = d * s.at * s.at * s.at / 12.0 + 2.0 * d * s.am * (s.at / 2.0) * (s.at / 2.0);
    } else if (KZHU == 20) {
        // F.0.2-11 to -14: two sides, a_m (AB) inside.
        s.at = hc + d / 2.0;
        s.am = bc + d / 2.0;
        s.um = s.at + s.am;
        // Corner: only one a_t side, at a_t/2, against a_m at 0. Example 400×400, h0 200: a_t =
        // a_m = 500, u_m 1000, a_AB = 250000/2000 = 125, a_CD 375, e_g 175.
        s.aAB = s.at * s.at / (2.0 * (s.am + s.at));
        s.aCD = s.at - s.aAB;
        s.eg = s.aCD - hc / 2.0;
        s.Ic = d * s.at * s.at * s.at / 12.0 + d * s.am * s.aAB * s.aAB +
               d * s.at * (s.at / 2.0 - s.aAB) * (s.at / 2.0 - s.aAB);
    }
    return s;
}

// M and Fl must be in one unit system (ZUNPUJ passes N·mm and N). For a symmetric section the sign
// of M only names the side, and the arm is a_AB, which equals a_CD. Otherwise the moment about the
// centroid is M − Fl·e_g. Example: e_g 143.75, Fl 5e5, M 5e7 gives −2.1875e7, so it turns towards
// CD, Munb = 2.1875e7 and the arm is a_CD.
JointMoment jointMoment(const JointSection& s, double M, double Fl) {
    JointMoment m;
    // Exact comparison holds here because the symmetric branches of jointSection assign e_g = 0.0
    // and give a_AB and a_CD the same value.
    m.symmetric = s.eg == 0.0 && s.aAB == s.aCD;
    if (m.symmetric) {
        m.Munb = std::fabs(M);
        m.towardsCD = M < 0.0;
        m.arm = s.aAB;
        return m;
    }
    const double about = M - Fl * s.eg;
    m.towardsCD = about < 0.0;
    m.Munb = std::fabs(about);
    m.arm = m.towardsCD ? s.aCD : s.aAB;
    return m;
}

namespace {

// Any other KZHU, 99 included, gets the generic name.
const char* positionName(int32_t KZHU) {
    switch (KZHU) {
    case 40: return "中柱";
    case 30: return "边柱";
    case 20: return "角柱";
    default: return "柱";
    }
}

// The position as both reports name it: "边柱(αs=30)，弯矩作用平面垂直于自由边".
std::string positionText(int32_t KZHU, int32_t KB, bool tex) {
    // The tex form uses full-width parentheses and puts α_s = KZHU in math mode; the plain form
    // uses ASCII parentheses.
    std::string t = std::string(positionName(KZHU)) + (tex ? R"(（$\alpha_s=)" : "(αs=") + std::to_string(KZHU) +
                    (tex ? "$）" : ")");
    if (KZHU == 30) t += KB == 1 ? "，弯矩作用平面垂直于自由边" : "，弯矩作用平面平行于自由边";
    return t;
}

// Only grades 1 to 4 have a name; the callers print it only for seismic design.
const char* gradeName(int32_t NF) {
    switch (NF) {
    case 1: return "一级";
    case 2: return "二级";
    case 3: return "三级";
    case 4: return "四级";
    default: return "";
    }
}

// GB50010-2010 11.9.3: the seismic amplifier of the moment's share, for
// grades 1 to 3; 1.0 for grade 4 and without seismic design.
REAL momentAmplifier(int32_t NF) {
    if (NF == 1) return 1.7f;
    if (NF == 2) return 1.5f;
    if (NF == 3) return 1.3f;
    return 1.0f;
}

// Where eta_vb comes from, in both reports' words.
std::string amplifierSource(int32_t NF, REAL etavb, bool tex) {
    const std::string v = tex ? rec(R"($\eta_{vb}=)", Fw(3, 1, etavb), "$") : rec("ηvb=", Fw(3, 1, etavb));
    // NF above 4 is non-seismic, the same split as ZUNPUJ's seismic flag. Grade 4 is seismic but
    // keeps η_vb = 1.0.
    if (NF > 4) return "非抗震设计，" + v;
    std::string t = std::string("抗震等级") + gradeName(NF) + "，" + v;
    return t + (NF == 4 ? "（规范第11.9.3条只对一、二、三级增大）" : "（规范第11.9.3条）");
}

// The alpha_0 line of the sheet: the formula of the column position, then
// the values (h_c, h0, b, h0) with the halves marked where the formula halves.
void alphaLine(int32_t KZHU, int32_t KB, int32_t IH, int32_t h0, int32_t IB, double alpha0) {
    // The halves follow jointSection: the perpendicular edge halves h0 in a_t, the parallel edge
    // halves it in a_m, and the corner halves both. The printed fraction therefore equals
    // s.at/s.am, from which alpha0 was computed.
    const char* num = "h_c+h_0";
    const char* den = "b_c+h_0";
    const char* numHalf = "";
    const char* denHalf = "";
    if (KZHU == 30 && KB == 1) {
        num = "h_c+h_0/2";
        numHalf = "/2";
    } else if (KZHU == 30) {
        den = "b_c+h_0/2";
        denHalf = "/2";
    } else if (KZHU == 20) {
        num = "h_c+h_0/2";
        den = "b_c+h_0/2";
        numHalf = denHalf = "/2";
    }
    WR(9, R"($a_0=1-\frac{1}{1+\frac{2}{3}\sqrt{\frac{)", num, "}{", den, "}}}",
       R"(=1-\frac{1}{1+\frac{2}{3}\sqrt{\frac{)", Iw(5, IH), "+", Iw(5, h0), numHalf, "}{", Iw(5, IB), "+", Iw(5, h0),
       denHalf, "}}}=", substitutedValue(7, 5, alpha0), R"($\\[9pt])");
}

// The critical section's sides, u_m, a_AB, a_CD, e_g and I_c on the sheet.
void sectionLines(int32_t KZHU, int32_t KB, int32_t IB, int32_t IH, int32_t h0, int32_t LNG, const JointSection& s,
                  REAL um) {
    const bool perpendicular = KZHU == 30 && KB == 1;
    WR(9, positionName(KZHU), "临界截面",
       KZHU == 30 ? (perpendicular ? "（弯矩作用平面垂直于自由边）" : "（弯矩作用平面平行于自由边）") : "",
       R"(，规范附录F.0.2\\[9pt])");
    // The same h0/2 choices as jointSection, so that each printed sum equals the s.at and s.am
    // printed after it.
    const bool atHalf = KZHU == 20 || perpendicular, amHalf = KZHU == 20 || (KZHU == 30 && !perpendicular);
    WR(9, R"($a_t=h_c+h_0)", atHalf ? "/2" : "", "=", Iw(5, IH), "+", Iw(5, h0), atHalf ? "/2" : "", "=",
       Fw(7, 1, s.at), R"(mm,\ a_m=b_c+h_0)", amHalf ? "/2" : "", "=", Iw(5, IB), "+", Iw(5, h0), amHalf ? "/2" : "",
       "=", Fw(7, 1, s.am), R"(mm$\\[9pt])");
    // The perpendicular test must come before the plain KZHU == 30 test, or both edge cases would
    // print a_t+2a_m.
    const char* um0 = KZHU == 40 ? "2(a_t+a_m)" : perpendicular ? "2a_t+a_m" : KZHU == 30 ? "a_t+2a_m" : "a_t+a_m";
    std::string values;
    if (KZHU == 40) values = rec(R"(2\times()", Fw(7, 1, s.at), "+", Fw(7, 1, s.am), ")");
    else if (perpendicular) values = rec(R"(2\times)", Fw(7, 1, s.at), "+", Fw(7, 1, s.am));
    else if (KZHU == 30) values = rec(Fw(7, 1, s.at), R"(+2\times)", Fw(7, 1, s.am));
    else values = rec(Fw(7, 1, s.at), "+", Fw(7, 1, s.am));
    WR(9, "$u_m=", um0, "-L=", values, "-", Iw(5, LNG), "=", Fw(9, 0, um), R"(mm$\\[9pt])");
    // The same test as jointMoment's symmetric flag, so the sheet and the moment choice agree on
    // symmetry.
    if (s.aAB == s.aCD && s.eg == 0.0) {
        WR(9, R"($a_{AB}=a_{CD}=a_t/2=)", Fw(7, 1, s.at), "/2=", Fw(9, 3, s.aAB), R"(mm,\ e_g=0$\\[9pt])");
    } else {
        if (KZHU == 20)
            WR(9, R"($a_{AB}=\frac{a_t^2}{2(a_m+a_t)}=\frac{)", Fw(7, 1, s.at), R"(^2}{2\times()", Fw(7, 1, s.am), "+",
               Fw(7, 1, s.at), ")}=", Fw(9, 3, s.aAB), R"(mm$\\[9pt])");
        else
            WR(9, R"($a_{AB}=\frac{a_t^2}{a_m+2a_t}=\frac{)", Fw(7, 1, s.at), "^2}{", Fw(7, 1, s.am), R"(+2\times)",
               Fw(7, 1, s.at), "}=", Fw(9, 3, s.aAB), R"(mm$\\[9pt])");
        WR(9, R"($a_{CD}=a_t-a_{AB}=)", Fw(7, 1, s.at), "-", Fw(9, 3, s.aAB), "=", Fw(9, 3, s.aCD), R"(mm,\ e_g=a_{CD}-h_c/2=)",
           Fw(9, 3, s.aCD), "-", Iw(5, IH), "/2=", Fw(9, 3, s.eg), R"(mm$\\[9pt])");
    }
    WR(9, R"(临界截面极惯性矩\\[9pt])");
    const std::string Ic = texScaled(s.Ic);
    const auto at3 = [&](const char* over) {
        return rec(R"(\frac{)", Iw(5, h0), R"(\times)", Fw(7, 1, s.at), "^3}{", over, "}");
    };
    // The symmetric cases: the interior section has two a_t sides (h0a_t³/6), and the parallel
    // edge has one (/12), as in jointSection.
    if (KZHU == 40 || (KZHU == 30 && !perpendicular)) {
        const char* over = KZHU == 40 ? "6" : "12";
        WR(9, R"($I_c=\frac{h_0a_t^3}{)", over, R"(}+2h_0a_m(\frac{a_t}{2})^2$\\[9pt])");
        WR(9, "$=", at3(over), R"(+2\times)", Iw(5, h0), R"(\times)", Fw(7, 1, s.am), R"(\times(\frac{)",
           Fw(7, 1, s.at), "}{2})^2=", Ic, R"(mm^4$\\[9pt])");
    } else {
        // The perpendicular edge has two a_t sides (/6, factor 2 on the last term), the corner one
        // (/12, factor 1).
        const char* over = perpendicular ? "6" : "12";
        const char* two = perpendicular ? "2" : "";
        const char* twoTimes = perpendicular ? R"(2\times)" : "";
        WR(9, R"($I_c=\frac{h_0a_t^3}{)", over, "}+h_0a_ma_{AB}^2+", two, R"(h_0a_t(\frac{a_t}{2}-a_{AB})^2$\\[9pt])");
        WR(9, "$=", at3(over), "+", Iw(5, h0), R"(\times)", Fw(7, 1, s.am), R"(\times)", Fw(9, 3, s.aAB), "^2+",
           twoTimes, Iw(5, h0), R"(\times)", Fw(7, 1, s.at), R"(\times(\frac{)", Fw(7, 1, s.at), "}{2}-",
           Fw(9, 3, s.aAB), ")^2=", Ic, R"(mm^4$\\[9pt])");
    }
}

}  // namespace

// Lengths are in mm, FL in kN, XM in kN·m and SPCM in N/mm², as the sheet prints them. IBH is the
// slab thickness, IA is a_s, LNG is the length deducted from the perimeter, and NF is the seismic
// grade, with above 4 meaning non-seismic.
void ZUNPUJ(const int32_t& IB, const int32_t& IH, const int32_t& IA, const int32_t& ICS, const int32_t& JSS,
            const int32_t& KB, const int32_t& KZHU, const int32_t& NF, const int32_t& IBH, const REAL& FL,
            const REAL& XM, const int32_t& LNG, const REAL& SPCM) {
    const bool seismic = NF <= 4;
    const REAL etavb = momentAmplifier(NF);

    // The effective depth; h0 is int32, so the printed h0 and the h0 used in every product are the
    // same whole number.
    const int32_t h0 = IBH - IA;
    // h_c (IH, the dialog's L) lies along the moment, b_c (IB) across it.
    const JointSection s = jointSection(KZHU, KB, IB, IH, h0);
    // um, not s.um, feeds the moment term, η2, the capacity, the section limit and the stirrup
    // area; s.um appears only in the brief report.
    const REAL um = s.um - LNG;
    // GB50010-2010 6.5.1: the longer side over the shorter, at least 2.
    const REAL ratio = static_cast<double>(std::max(IB, IH)) / std::min(IB, IH);
    REAL betas = ratio;
    if (betas < 2.0f) betas = 2.0f;
    const REAL betah = punchingDepthFactor(IBH);

    // F.0.1: the ratio of the critical section's sides along and across
    // the moment.
    const double alpha0 = 1.0 - 1.0 / (1.0 + (2.0 / 3.0) * std::sqrt(s.at / s.am));
    // F.0.1-1 to -4: the moment about the section's centroid, on the side
    // it turns towards (positive M towards AB).
    const JointMoment jm = jointMoment(s, 1.0e6 * static_cast<double>(XM), 1000.0 * static_cast<double>(FL));
    // The moment's share in N. Example: interior 400×400, h0 200, M = 100 kN·m, no opening, η_vb
    // 1: 0.4 × 1e8 × 300 × 2400 × 200 / 2.88e10 = 2.0e5 N, so F_l,eq = 1000·FL + 200 kN.
    const REAL moment = etavb * alpha0 * jm.Munb * jm.arm * um * h0 / s.Ic;
    const REAL Fleq = 1000.0 * FL + moment;
    const REAL eta1 = 0.4f + 1.2f / betas;
    // α_s of η2 is KZHU itself (40, 30 or 20). Example: 0.5 + 40×200/(4×2400) = 1.333; with β_s 2,
    // η1 = 1.0, so η = 1.0.
    const REAL eta2 = 0.5f + static_cast<double>(KZHU) * h0 / (4.0f * um);
    REAL eta = eta1;
    if (eta2 < eta1) eta = eta2;
    const REAL ft = GETFT(static_cast<double>(ICS));
    // The concrete area η·u_m·h0 of the stirrup step; limitBase repeats the same product for the
    // section limit.
    const double area = eta * um * h0;
    // slab.Flu is in N, like Fleq, and the first check compares the two directly.
    const UnreinforcedPunching slab = unreinforcedPunching(seismic, betah, ft, SPCM, eta, um, h0);
    const REAL Flu = slab.Flu;
    // Labels the arm in the sheet's formula and in the brief line of the moment term.
    const char* side = jm.towardsCD ? "CD" : "AB";
    const bool perpendicular = KZHU == 30 && KB == 1;

    // Brief report, first part.
    WR(8, " 柱位置: ", positionText(KZHU, KB, false), "; ", amplifierSource(NF, etavb, false));
    WR(8, " hc=L=", Iw(5, IH), "mm(沿弯矩作用方向); bc=B=", Iw(5, IB), "mm; ho=", Iw(6, h0), "; βs=", Fw(5, 2, betas));
    // These labels repeat jointSection's h0/2 choices for the brief report.
    const char* atText = (KZHU == 20 || perpendicular) ? "hc+h0/2" : "hc+h0";
    const char* amText = (KZHU == 20 || (KZHU == 30 && !perpendicular)) ? "bc+h0/2" : "bc+h0";
    const char* umText = KZHU == 40 ? "2(at+am)" : perpendicular ? "2at+am" : KZHU == 30 ? "at+2am" : "at+am";
    WR(8, " at=", atText, "=", Fw(7, 1, s.at), "; am=", amText, "=", Fw(7, 1, s.am), "; Um=", umText, "=",
       Fw(7, 0, s.um), "; 考虑开洞后Um=", Fw(7, 0, um), "mm");
    if (jm.symmetric)
        WR(8, " aAB=aCD=at/2=", Fw(9, 3, s.aAB), "; eg=0; A0=", substitutedValue(7, 5, alpha0));
    else
        WR(8, " aAB=", KZHU == 20 ? "at^2/(2(am+at))=" : "at^2/(am+2at)=", Fw(9, 3, s.aAB), "; aCD=at-aAB=",
           Fw(9, 3, s.aCD), "; eg=aCD-hc/2=", Fw(9, 3, s.eg), "mm; A0=", substitutedValue(7, 5, alpha0));
    WR(8, " Ic=", briefScaled(s.Ic), "mm^4");
    if (jm.symmetric) {
        WR(8, " 临界截面对称(aAB=aCD, eg=0): M的正负不影响结果; Munb=|M|=", Fw(9, 3, jm.Munb / 1.0e6), "kN·m");
    } else {
        WR(8, " M>0指向临界截面AB边(远离自由边的一侧), M<0指向CD边(自由边一侧)");
        if (jm.towardsCD)
            WR(8, " Munb=Fl×eg-M=", Fw(9, 2, FL), "×", Fw(9, 3, s.eg), "/1000-(", Fw(9, 3, XM), ")=",
               Fw(9, 3, jm.Munb / 1.0e6), "kN·m, 指向CD边, 取aCD");
        else
            WR(8, " Munb=M-Fl×eg=", Fw(9, 3, XM), "-", Fw(9, 2, FL), "×", Fw(9, 3, s.eg), "/1000=",
               Fw(9, 3, jm.Munb / 1.0e6), "kN·m, 指向AB边, 取aAB");
    }
    if (LNG > 0) WR(8, " 开洞: Ic、aAB、aCD、eg按未开洞的临界截面计算, 仅Um扣除开洞长度");
    if (etavb > 1.0f && !jm.symmetric) WR(8, " ηvb乘以不平衡弯矩项的全部(含Munb中的Fl×eg), 按附录F.0.1式的字面取用");
    // The moment term is printed in N; F_l,eq follows in kN.
    WR(8, " ηvb×A0×Munb×a", side, "×Um×h0/Ic=", Fw(15, 0, moment), "N");
    WR(8, " FLeq=", Fw(15, 2, Fleq / 1000.0f), "kN");
    WR(8, " η1=", Fw(5, 3, eta1), "; η2=", Fw(5, 3, eta2), "; η=", punchingEtaText(eta));
    notePunchPrecompression(SPCM, 8);
    unreinforcedPunchingBrief(slab, {.spcm = 3, .h0 = 4, .wholeH0 = true});

    // Sheet, up to the capacity.
    sheetHeading(505, "woj0505.pdf", "板柱节点冲切计算");
    TEXFIGPUJ(IB, IH);
    WR(9, R"(\indent\heiti【输入信息】\songti\\[9pt])");
    WR(9, R"(柱截面：沿弯矩作用方向边长$h_c=)", Iw(5, IH), R"(mm$，另一边长$b_c=)", Iw(5, IB), R"(mm$，板厚$h=)",
       Iw(6, IBH), R"(mm,\ a_s=)", Iw(3, IA), R"(mm$\\[9pt])");
    WR(9, "混凝土C", Iw(2, ICS), R"(,\ 箍筋)", Iw(3, JSS), R"($MPa$\\[9pt])");
    WR(9, "临界周长应扣除的长度=", Iw(6, LNG), R"(mm,\ 柱位置：)", positionText(KZHU, KB, true), R"(\\[9pt])");
    WR(9, seismic ? rec("抗震等级：", gradeName(NF)) : std::string("非抗震设计"), R"(\\[9pt])");
    WR(9, R"(计算截面周长上两个方向混凝土有效预压应力按长度的加权平均值$\sigma_{pc,m}=)", Fw(3, 1, SPCM),
       R"(N/mm^2$\\[9pt])");
    notePunchPrecompression(SPCM, 9);
    WR(9, "局部荷载或集中反力设计值$F_l=", Fw(9, 2, FL), R"(kN$\\[9pt])");
    WR(9, R"(板顶部作用的弯矩设计值（对柱截面形心）$M_{unb,c}=)", Fw(9, 2, XM), R"(kN\cdot m$\\[9pt])");
    if (jm.symmetric)
        WR(9, R"(临界截面对称（$a_{AB}=a_{CD}$，$e_g=0$），$M_{unb,c}$的正负不影响结果\\[9pt])");
    else
        WR(9, R"($M_{unb,c}>0$指向临界截面AB边（远离自由边的一侧），$M_{unb,c}<0$指向CD边（自由边一侧）\\[9pt])");
    WR(9, R"(\indent\heiti【解】\songti\\[9pt])");
    // The branch picks only the text; the middle case prints betah from punchingDepthFactor.
    if (IBH <= 800)
        WR(9, R"($h\leq 800,\ \beta_h=1$\\[9pt])");
    else if (IBH < 2000)
        WR(9, R"($800<h<2000,\ \beta_h=1-0.1\times\frac{h-800}{1200}=)", depthFactorText(5, betah), R"($\\[9pt])");
    else
        WR(9, R"($h\geq 2000,\ \beta_h=0.9$\\[9pt])");
    WR(9, amplifierSource(NF, etavb, true), R"(\\[9pt])");
    // The raw ratio is printed, followed by the floor to 2 when it lies below 2.
    WR(9, R"($\beta_s=)", Iw(5, std::max(IB, IH)), "/", Iw(5, std::min(IB, IH)), "=", Fw(5, 2, ratio),
       ratio < 2.0f ? R"($,\ 取$\beta_s=2$\\[9pt])" : R"($\\[9pt])");
    alphaLine(KZHU, KB, IH, h0, IB, alpha0);
    sectionLines(KZHU, KB, IB, IH, h0, LNG, s, um);
    // The opening's effect on I_c, a_AB and e_g is not worked: the dialog
    // gives its length only, not where it lies.
    if (LNG > 0)
        WR(9, R"(开洞时$I_c$、$a_{AB}$、$a_{CD}$、$e_g$按未开洞的临界截面计算，仅$u_m$扣除开洞长度\\[9pt])");
    WR(9, R"(节点受剪传递的不平衡弯矩（规范附录F.0.1）\\[9pt])");
    // The three forms match jointMoment's outcomes. FL times e_g is scaled by 10^-3 so the product
    // is in kN·m, like XM.
    if (jm.symmetric)
        WR(9, R"($M_{unb}=|M_{unb,c}|=)", Fw(9, 3, jm.Munb / 1.0e6), R"(kN\cdot m$\\[9pt])");
    else if (jm.towardsCD)
        WR(9, R"($M_{unb,c}-F_le_g<0$，指向CD边：$M_{unb}=F_le_g-M_{unb,c}=)", Fw(9, 2, FL), R"(\times)",
           Fw(9, 3, s.eg), R"(\times10^{-3}-()", Fw(9, 3, XM), ")=", Fw(9, 3, jm.Munb / 1.0e6),
           R"(kN\cdot m$（式F.0.1-3、F.0.1-4）\\[9pt])");
    else
        WR(9, R"($M_{unb}=M_{unb,c}-F_le_g=)", Fw(9, 3, XM), "-", Fw(9, 2, FL), R"(\times)", Fw(9, 3, s.eg),
           R"(\times10^{-3}=)", Fw(9, 3, jm.Munb / 1.0e6), R"(kN\cdot m\geq0$，指向AB边（式F.0.1-1、F.0.1-2）\\[9pt])");
    WR(9, R"(等效集中反力设计值\\[9pt])");
    // 11.9.3 amplifies the moment's share; read literally that is the whole
    // term of F.0.1, the F_l e_g part of M_unb included (where e_g is not 0).
    if (etavb > 1.0f && !jm.symmetric)
        WR(9, R"($\eta_{vb}$乘以不平衡弯矩项的全部（$M_{unb}$中含$F_le_g$的部分在内），按附录F.0.1式的字面取用\\[9pt])");
    WR(9, R"($F_{l,eq}=F_l+\eta_{vb}(\frac{a_0M_{unb}a_{)", side, R"(}}{I_c}u_mh_0)$\\[9pt])");
    // Munb is shown in kN·m times 10^6, so the fraction works in N·mm like the computed term, and
    // F_l is shown in N.
    WR(9, "$=", Fw(12, 0, 1000.0 * FL), "+", Fw(5, 2, etavb), R"(\times(\frac{)", substitutedValue(7, 5, alpha0), R"(\times)",
       Fw(9, 3, jm.Munb / 1.0e6), R"(\times10^6\times)", Fw(9, 3, jm.arm), "}{", texScaled(s.Ic), R"(}\times)",
       Fw(9, 0, um), R"(\times)", Iw(5, h0), ")=", Fw(12, 0, Fleq), R"(N$\\[9pt])");
    WR(9, R"($\eta_1=0.4+\frac{1.2}{\beta_s}=0.4+\frac{1.2}{)", Fw(5, 2, betas), "}=", Fw(5, 3, eta1), R"($\\[9pt])");
    WR(9, R"($\eta_2=0.5+\frac{\alpha_sh_0}{4u_m}=0.5+\frac{)", Iw(4, KZHU), R"(\times)", Iw(5, h0), R"(}{4\times)",
       Fw(9, 0, um), "}=", Fw(5, 3, eta2), R"($\\[9pt])");
    WR(9, R"(取$\eta=min(\eta_1,\eta_2)=)", punchingEtaText(eta), R"($\\[9pt])");
    WR(9, R"(验算冲切承载力\\[9pt])");
    if (seismic)
        unreinforcedPunchingSheet(slab, {.betah = 5, .um = 9, .wholeH0 = true, .result = 12, .places = 0, .newtons = true},
                                  {.name = "[F_l]"});
    else
        unreinforcedPunchingSheet(slab, {.spcm = 3, .h0 = 4, .wholeH0 = true}, {.joined = true});

    // kN is used for display only; every comparison uses Fleq and the limits in N.
    const REAL FleqK = Fleq / 1000.0f;
    // First outcome: the slab alone suffices, 1025 takes the comparison, and 1026 and 1028 are set
    // to a single space.
    if (Fleq <= Flu) {
        WR(8, " Fleq=", Fw(12, 1, FleqK), " kN≤Flu可不配钢筋.");
        WR(9, "$F_{l,eq}=", Fw(12, 1, FleqK), R"(kN\leq [F_l]$,\ 可不配钢筋.\\[9pt])");
        putResult(1025, rec("Fleq=", Fw(9, 1, FleqK), "kN≤Flu=", Fw(9, 1, Flu / 1000.0f), "kN可不配钢筋."));
        WDialogPutString(1026, " ");
        WDialogPutString(1028, " ");
        closeReports();
        return;
    }
    // The thickness rule is checked only once the unreinforced capacity has failed.
    if (!punchingReinforcementAllowed(IBH)) {
        // 9.1.11-1: no stirrups can make up what the slab lacks.
        WR(8, " Fleq=", Fw(12, 1, FleqK), " kN＞Flu不满足要求.");
        WR(9, "$F_{l,eq}=", Fw(12, 1, FleqK), R"(kN>[F_l]$,\ 不满足要求.\\[9pt])");
        noteThinSlab(IBH, "抗冲切箍筋", "抗冲切箍筋");
        bothReports("应加大板厚或设置柱帽、托板后重新计算.");
        putResult(1025, rec("Fleq=", Fw(12, 1, FleqK), " ＞Flu=", Fw(12, 1, Flu / 1000.0f), " kN,不满足要求."));
        WDialogPutString(1026, padTo("板厚h<150mm,规范9.1.11条不允许配置抗冲切钢筋,应加大板厚.", 95));
        WDialogPutString(1028, " ");
        closeReports();
        return;
    }
    // Third path: steel is needed; what follows checks the section limit and then sizes the
    // stirrups.
    WR(8, " Fleq=", Fw(12, 1, FleqK), " kN＞Flu需要配钢筋.");
    WR(9, "$F_{l,eq}=", Fw(12, 1, FleqK), R"(kN>[F_l]$,\ 需要配钢筋.\\[9pt])");
    putResult(1025, rec("Fleq=", Fw(12, 1, FleqK), " ＞Flu=", Fw(12, 1, Flu / 1000.0f), " kN,需要配钢筋."));

    // GB50010-2010 6.5.3-1 (11.9.4-1 with gamma_RE), taken with beta_h as
    // well (at most 1: the safe side). Both reports substitute beta_h, so that
    // each line gives the value it prints.
    const double limitBase = eta * um * h0;
    // Example, non-seismic: β_h 1, f_t 1.43, η 1, u_m 2400, h0 200 gives 1.2 × 1.43 × 480000 =
    // 823680 N, that is 823.7 kN. In seismic design the value is divided by γ_RE.
    const REAL Fmax =
        seismic ? REAL(betah * 1.2f * ft * limitBase / kGammaREShear) : REAL(betah * 1.2f * ft * limitBase);
    const REAL FmaxK = Fmax / 1000.0f;
    const bool holds = Fleq <= Fmax;
    // gamma_RE of punching shear (Table 11.1.6) as the reports print it
    const std::string gammaRE = seismic ? "/" + gammaREText(kGammaREShear) + "=" : "=";
    const std::string limit = "1.2βh×Ft×η×Um×h0" + gammaRE;
    WR(8, " 1.2×βh×Ft×η×Um×h0", gammaRE, "1.2×", substitutedValue(7, 5, betah), "×", Fw(4, 2, ft), "×",
       punchingEtaText(eta), "×", Fw(7, 0, um), "×", Iw(4, h0), gammaRE, Fw(12, 1, FmaxK), "kN");
    if (seismic) {
        WR(9, R"($F_{lu}=1.2\beta_hf_t\eta u_mh_0/\gamma_{RE}$\\[9pt])");
        WR(9, R"($=1.2\times)", substitutedValue(7, 5, betah), R"(\times)", Fw(4, 2, ft), R"(\times)",
           punchingEtaText(eta), R"(\times)", Fw(9, 0, um), R"(\times)", Iw(5, h0), gammaRE, Fw(12, 0, Fmax),
           R"(N$\\[9pt])");
    } else {
        WR(9, R"($F_{lu}=1.2\beta_hf_t\eta u_mh_0=1.2\times)", substitutedValue(7, 5, betah), R"(\times)", Fw(4, 2, ft),
           R"(\times)", punchingEtaText(eta), R"(\times)", Fw(9, 0, um), R"(\times)", Iw(5, h0), "=", Fw(12, 0, Fmax),
           R"(N$\\[9pt])");
    }
    const std::string texLimit = R"(1.2\beta_hf_t\eta u_mh_0)" + gammaRE;
    // When the section limit fails, no steel is sized; 1026 carries the failure and 1028 is
    // blanked.
    if (!holds) {
        WR(9, R"($F_{l,eq}>)", texLimit, Fw(12, 1, FmaxK), R"(kN$不满足配筋的截面条件.\\[9pt])");
        WR(8, " Fleq ＞", limit, Fw(12, 1, FmaxK), " kN不满足配筋的截面条件.");
        putResult(1026, rec("Fleq ＞", limit, Fw(12, 1, FmaxK), " kN不满足配筋的截面条件."));
        WDialogPutString(1028, " ");
        closeReports();
        return;
    }
    WR(9, R"($F_{l,eq}\leq )", texLimit, Fw(12, 1, FmaxK), R"(kN$满足配筋的截面条件.\\[9pt])");
    putResult(1026, rec("Fleq ≤", limit, Fw(12, 1, FmaxK), " kN满足配筋的截面条件."));

    // The stirrup strength comes from the stirrup grade JSS.
    const REAL fyv = GETFYV(JSS);
    REAL Asvu;
    if (seismic) {
        const REAL concrete = reinforcedPunchingConcrete(true, ft, SPCM, area);
        // In seismic design γ_RE multiplies F_l,eq before the concrete share (0.3f_t +
        // 0.15σ_pc,m)·η·u_m·h0 is taken off, as the sheet's formula shows.
        Asvu = punchingStirrupArea(kGammaREShear * Fleq, concrete, fyv);
        WR(8, " ", gammaREText(kGammaREShear), "Fleq=", Fw(12, 1, kGammaREShear * FleqK), "; (0.3×Ft+0.15×σpc,m)×η×Um×h0=", Fw(12, 1, concrete / 1000.0f),
           "kN");
        WR(9, R"($A_{svu}=[\gamma_{RE}F_{l,eq}-(0.3f_t+0.15\sigma_{pc,m})\eta u_mh_0]/(0.8f_{yv})$\\[9pt])");
        WR(9, R"($=[)", gammaREText(kGammaREShear), R"(\times)", Fw(12, 0, Fleq), R"(-(0.3\times)", Fw(4, 2, ft), R"(+0.15\times)",
           punchingPrecompressionText(4, SPCM), R"()\times)", punchingEtaText(eta), R"(\times)", Fw(9, 0, um),
           R"(\times)", Iw(5, h0), R"(]/(0.8\times)", Fw(4, 0, fyv), ")=", Fw(12, 1, Asvu), R"(mm^2$\\[9pt])");
    } else {
        const REAL concrete = reinforcedPunchingConcrete(false, ft, SPCM, area);
        // Non-seismic concrete share per the sheet: (0.5f_t + 0.25σ_pc,m)·η·u_m·h0. Example:
        // F_l,eq 9e5 N, f_t 1.43, σ 0, area 480000 gives 343200 N; with f_yv 270, A_svu =
        // 556800/216 = 2577.8 mm².
        Asvu = punchingStirrupArea(Fleq, concrete, fyv);
        WR(8, " Fleq=", Fw(12, 1, FleqK), "; (0.5×Ft+0.25×σpc,m)×η×Um×h0=", Fw(12, 1, concrete / 1000.0f), "kN");
        WR(9, R"($A_{svu}=[F_{l,eq}-(0.5f_t+0.25\sigma_{pc,m})\eta u_mh_0]/(0.8f_{yv})$\\[9pt])");
        WR(9, "$=[", Fw(12, 0, Fleq), R"(-(0.5\times)", Fw(4, 2, ft), R"(+0.25\times)",
           punchingPrecompressionText(4, SPCM), R"()\times)", punchingEtaText(eta), R"(\times)", Fw(9, 0, um),
           R"(\times)", Iw(5, h0), R"(]/(0.8\times)", Fw(4, 0, fyv), ")=", Fw(12, 1, Asvu), R"(mm^2$\\[9pt])");
    }
    WR(8, " Fyv=", Fw(5, 1, fyv), "; Asvu=", Fw(8, 1, Asvu), "mm^2(仅配箍筋)");
    // Only this path puts an area into 1028; it is for stirrups alone, with no bent-up bars.
    putResult(1028, rec("Asvu=", Fw(8, 1, Asvu), "mm^2(仅配箍筋)"));
    noteOutsideReinforcedZone();
    closeReports();
}

}  // namespace woj

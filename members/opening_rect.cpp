// ZUN-1202: reinforcement round a rectangular opening in a beam's web. The
// opening leaves a compression chord above it and a tension chord below it;
// shear and moment are shared out to the chords by GB50906-2013 (P.0.4-3,
// P.0.4-4), and each chord is then designed as a member of GB50010-2010.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "basis/concreteshear.h"
#include "basis/eccentricdesign.h"
#include "basis/materials.h"
#include "basis/minratio.h"
#include "members/opening.h"
#include "members/openingshare.h"
#include "report/arguments.h"
#include "report/finish.h"
#include "report/givenvalue.h"
#include "report/lookups.h"
#include "report/places.h"
#include "report/report.h"
#include "runtime/format.h"
#include "runtime/units.h"

namespace woj {
namespace {

using opening::stop;

// A negative required area means the concrete alone carries the action: the
// sheet says so and the area goes on as zero, so that no negative value is
// ever given as what has to be placed.
void noneRequired(REAL& area, std::string_view symbol) {
    if (!(area < 0.0f)) return;
    WR(9, "$", symbol, R"(<0$,\ 计算不需要,\ 取$)", symbol, R"(=0$（按构造配置）\\[9pt])");
    area = 0.0f;
}

// The stirrups a chord needs for its shear V beside the concrete's share
// VCN (GB50010-2010 6.3.12, 6.3.14), mm2 per spacing s.
double chordStirrupArea(double V, double VCN, int32_t s, double fyv, double h0) { return (V - VCN) * s / (fyv * h0); }

// The compression chord is a member in compression: its bars, each side
// the half of the symmetric pair, are at least GB50010-2010 8.5.1's least
// ratios of the chord's gross section b h_c; both reports show the bound and
// say when it governs (the chord had been given no bars at all where the
// concrete carried its force).
void leastChordBars(REAL& As2, int32_t ISS, REAL fcu, int32_t IB, REAL hc) {
    const REAL total = columnLeastTotalRatio(fcu, ISS), side = columnLeastSideRatio();
    const REAL half = 0.5f * total;
    const REAL ratio = half > side ? half : side;
    const REAL least = ratio * IB * hc;
    WR(9, R"(受压弦杆最小配筋(GB50010-2010第8.5.1条):\ 全部纵筋$\rho_{min}=)", Fw(4, 2, 100.0f * total),
       R"(\%$,\ 一侧$)", Fw(4, 2, 100.0f * side), R"(\%$\\[9pt])");
    WR(9, R"($A_{s1}=A_{s2}\geq\max(\rho_{min}/2,0.20\%)bh_c=)", Fw(7, 5, ratio), R"(\times)", Iw(4, IB),
       R"(\times)", Fw(5, 0, hc), "=", Fw(7, 1, least), R"(mm^2$\\[9pt])");
    WR(8, " 受压弦杆最小配筋(8.5.1):全部", Fw(4, 2, 100.0f * total), "%,一侧", Fw(4, 2, 100.0f * side),
       "%; As1=As2≥", Fw(7, 1, least), " mm^2");
    if (As2 < least) {
        WR(9, R"($A_{s2}<)", Fw(7, 1, least), R"(mm^2$,\ 最小配筋率控制,\ 取$A_{s1}=A_{s2}=)", Fw(7, 1, least),
           R"(mm^2$\\[9pt])");
        WR(8, " As2<", Fw(7, 1, least), ",最小配筋率控制,取As1=As2=", Fw(7, 1, least), " mm^2");
        As2 = least;
    }
}

// One face of the tension chord below its least bars takes them: the sheet
// shows the area found beside the bound (a negative one included).
void raiseToLeast(REAL& area, REAL least, std::string_view sheetSymbol, std::string_view briefSymbol) {
    if (!(area < least)) return;
    WR(9, "$", sheetSymbol, "=", Fw(7, 1, area), "<", Fw(7, 1, least), R"(mm^2$,\ 最小配筋率控制,\ 取$)",
       sheetSymbol, "=", Fw(7, 1, least), R"(mm^2$\\[9pt])");
    WR(8, " ", briefSymbol, "=", Fw(7, 1, area), "<", Fw(7, 1, least), ",最小配筋率控制,取", briefSymbol, "=",
       Fw(7, 1, least), " mm^2");
    area = least;
}

// The tension chord in small eccentric tension is a member in tension with
// both faces in tension: each face takes at least GB50010-2010 8.5.1's
// max(0.20 %, 45 f_t/f_y) of the chord's gross section b h_t (note 4). Both
// reports show the rule and say when it governs (the chord had been given
// whatever the forces asked, down to none).
void leastTensionChordBars(REAL& As3, REAL& As4, REAL ft, REAL fy, int32_t IB, REAL ht) {
    const REAL ratio = tensionLeastSideRatio(ft, fy);
    const REAL byStrength = 45.0f * ft / fy;   // per cent
    const REAL least = ratio * IB * ht;
    WR(9, R"(受拉弦杆最小配筋(GB50010-2010第8.5.1条,\ 小偏心受拉按全截面面积计算)\\[9pt])");
    WR(9, R"($\rho_{min}=\max(0.20\%,45f_t/f_y)=\max(0.20\%,45\times)", Fw(4, 2, ft), "/", Fw(4, 0, fy), "=",
       Fw(5, 3, byStrength), R"(\%)=)", Fw(5, 3, 100.0f * ratio), R"(\%$\\[9pt])");
    WR(9, R"($A_{s3},\ A_{s4}\geq\rho_{min}bh_t=)", Fw(9, 7, ratio), R"(\times)", Iw(4, IB), R"(\times)",
       Fw(5, 0, ht), "=", Fw(7, 1, least), R"(mm^2$\\[9pt])");
    WR(8, " 受拉弦杆最小配筋(8.5.1):max(0.20%,45ft/fy=", Fw(5, 3, byStrength), "%)=", Fw(5, 3, 100.0f * ratio),
       "%; As3,As4≥", Fw(7, 1, least), " mm^2");
    raiseToLeast(As3, least, "A_{s3}", "As3");
    raiseToLeast(As4, least, "A_{s4}", "As4");
}

// The end of a shear-span line: the limit that takes over and the value
// then used, or only the closing of the formula.
std::string spanClampNote(REAL lambda, std::string_view symbol) {
    const int side = clauseShearSpan(lambda).side;
    if (side < 0) return rec(R"(<1$,\ 取$)", symbol, R"(=1$\\[9pt])");
    if (side > 0) return rec(R"(>3$,\ 取$)", symbol, R"(=3$\\[9pt])");
    return R"($\\[9pt])";
}

// The chords' heights, h_c above the opening and h_t below it, in mm.
struct Chords {
    REAL hc, ht;
};
Chords chordHeights(int32_t IH, int32_t IHH, int32_t IE) {
    const REAL h = IH, hh = IHH, e0 = IE;
    const REAL hc = (h - hh) / 2 + e0;
    return {hc, REAL(h - hh - hc)};
}

// One a serves both faces of both chords, so it is less than half the
// shallower chord, or a chord has no lever arm (h_t - a - a"); where a chord
// is shallower than 150 mm the opening's own check refuses it.
WholeRule chordsCover(int32_t IH, int32_t IHH, int32_t IE) {
    return [IH, IHH, IE](ArgumentCheck& c, const Argument& a, int32_t IA) {
        const Chords ch = chordHeights(IH, IHH, IE);
        if (IA > 0 && IH > 0 && IHH > 0 && ch.hc >= 150.0f && ch.ht >= 150.0f) {
            const std::string half = givenValue(REAL(0.5f * (ch.hc < ch.ht ? ch.hc : ch.ht)));
            c.require(2.0 * IA < (ch.hc < ch.ht ? ch.hc : ch.ht), a, IA,
                      {"应小于min(hc,ht)/2=" + half, R"(应小于$\min(h_c,h_t)/2=)" + half + "$"});
        }
    };
}

// The beam, its opening and what the design has worked so far; forces in N
// and N.mm from step ③ on.
struct Beam {
    int32_t IB, IH, ICS, ISS, JSS, IA, IE, IHH, ILH, IST;
    REAL XM, V1, V;
    REAL b, h, hh, lh, e0, grade;
    REAL fc, ft, fy, fyv, xib;
    REAL hc, ht, hc0, ht0;
    REAL Vc, Vt, VcAbs, VtAbs, Nc, Nt;
    REAL Av, Ad, Acsv, Atsv, As2, As3, As4;
    bool smallEccentricity;
};

// The materials: the stirrups at most 360 in shear, and the chords'
// longitudinal bars bounding the compression zone (xi_b).
void materials(Beam& m) {
    m.fc = GETFC(m.grade);
    m.ft = GETFT(m.grade);
    m.fy = GETFY(m.ISS);
    m.fyv = GETFYV(m.JSS);   // GB50010-2010 4.2.3: at most 360 in shear, whatever the grade
    m.xib = CKMAX(m.grade, m.ISS);
}

// Both reports' inputs, the sheet's heading and picture, and the first
// step's heading.
void inputLines(const Beam& m) {
    WR(8, " B=", Iw(4, m.IB), "; H=", Iw(5, m.IH), "; a=", Iw(3, m.IA), "; Hh=", Iw(4, m.IHH), "; Lh=",
       Iw(4, m.ILH), "mm; C", Iw(2, m.ICS), "; Fyd=", Fw(5, 0, m.fy), "; Fyv=", Fw(5, 0, m.fyv));
    WR(8, " e0=", Iw(3, m.IE), "mm; V1=", Fw(7, 2, m.V1), "; V=", Fw(7, 2, m.V), " kN; M=", Fw(7, 2, m.XM),
       " kN-m");
    sheetHeading(1202, "zun1202.pdf", "有矩形孔洞梁配筋计算");
    TEXFIGBHOLE(m.IB, m.IH, m.IHH, m.ILH, m.IE);

    const REAL eRatio = m.e0 / m.h, lhRatio = m.lh / m.hh;
    WR(9, R"(\indent\heiti【输入信息】\songti\\[9pt])");
    WR(9, "$b=", Iw(5, m.IB), R"(mm,\ h=)", Iw(5, m.IH), R"(mm,\ a=)", Iw(3, m.IA), R"(mm,\ h_h=)", Iw(6, m.IHH),
       R"(mm,\ l_h=)", Iw(6, m.ILH), R"(mm,\ e_0=)", Iw(7, m.IE), R"(mm$\\[9pt])");
    WR(9, "$h_c=(h-h_h)/2+e_0=", Fw(5, 0, m.hc), R"(mm,\ h_t=)", Fw(5, 0, m.ht), R"(mm$,\ 混凝土C)", Iw(2, m.ICS),
       R"(,\ 纵筋)", Iw(3, m.ISS), R"($MPa$\\[9pt])");
    WR(9, "箍筋", Iw(3, m.JSS), R"(MPa,\ 箍筋间距$s_t=s_c=)", wholeGiven(3, m.IST), R"($mm,\ 孔洞边缘处较大的剪力$V_1=)",
       Fw(7, 2, m.V1), R"(kN$\\[9pt])");
    WR(9, "孔洞中心处剪力$V=", Fw(7, 2, m.V), R"(kN$,\ 孔洞中心处弯矩$M=)", Fw(11, 2, m.XM),
       R"(kN\bullet m$\\[9pt])");
    WR(9, R"(\indent\heiti【解】\songti\\[9pt])");
    WR(9, R"(①检验孔洞尺寸,\ $e_0/h=)", Fw(6, 3, eRatio), R"(,\ l_h/h_h=)", Fw(6, 2, lhRatio), R"($\\[9pt])");
    WR(8, " 1.检验孔洞尺寸,Hc=", Fw(6, 1, m.hc), "; Ht=", Fw(6, 1, m.ht), " mm");
}

// Step ①: the opening's proportions, each ratio compared as stored so that
// an opening exactly at a limit passes, and a stirrup spacing to size the
// chords' stirrups for (without one the results had read as no stirrups
// needed). False after the stop.
bool openingFits(const Beam& m) {
    const REAL lhRatio = m.lh / m.hh, hhRatio = m.hh / m.h, lRatio = m.lh / m.h, hcRatio = m.hc / m.h;
    int32_t failed = 0;
    const REAL absRatio = std::fabs(static_cast<double>(m.e0)) / m.h;
    if (absRatio > 0.05f) {
        ++failed;
        bothReports("孔洞偏心不宜大于0.05h！", kSheetLine, SheetLead::Blank);
    }
    WR(9, "$h_h/h=", Iw(4, m.IHH), "/", Iw(4, m.IH), "=", Fw(5, 2, hhRatio), R"(,\ l_h/h=)", Iw(4, m.ILH), "/",
       Iw(4, m.IH), "=", Fw(6, 3, lRatio), R"(,\ h_c/h=)", Fw(5, 0, m.hc), "/", Iw(4, m.IH), "=", Fw(5, 2, hcRatio),
       R"($\\[9pt])");
    if (m.hc < 150.0f) {
        ++failed;
        bothReports("孔洞上受压肢高不应小于150mm！", kSheetLine, SheetLead::Blank);
    }
    if (m.ht < 150.0f) {
        ++failed;
        bothReports("孔洞下受拉肢高不应小于150mm！", kSheetLine, SheetLead::Blank);
    }
    if (hhRatio > 0.4f) ++failed;
    if (lRatio > 1.6f) ++failed;
    if (lhRatio > 4.0f) ++failed;
    if (hcRatio < 0.3f) ++failed;
    if (failed > 0) {
        bothReports("孔洞尺寸不符合要求！", kSheetLine, SheetLead::Blank);
        stop("孔洞尺寸不符合要求！");
        return false;
    }
    return true;
}

// Step ②: vertical stirrups and inclined bars beside the opening, for the
// edge shear whichever way it acts.
void barsBesideOpening(Beam& m) {
    WR(8, " 2.孔洞两侧的垂直箍筋Av和倾斜钢筋Ad");
    WR(9, R"(②孔洞两侧的垂直箍筋$A_v$和倾斜钢筋$A_d$\\[9pt])");
    const REAL v1 = std::fabs(static_cast<double>(m.V1));
    const REAL V1N = 1000.0 * v1;
    m.Av = 540.0 * v1 / m.fyv;
    m.Ad = 760.0 * v1 / (0.7071f * m.fy);
    WR(9, R"($A_v=0.54V_1/f_{yv}=0.54\times)", Fw(10, 0, V1N), "/", Fw(4, 0, m.fyv), "=", Fw(7, 1, m.Av),
       R"(mm^2$\\[9pt])");
    WR(9, R"($A_d=0.76V_1/(0.7071f_y)=0.76\times)", Fw(10, 0, V1N), R"(/(0.7071\times)", Fw(4, 0, m.fy), ")=",
       Fw(7, 1, m.Ad), R"(mm^2$\\[9pt])");
    WR(8, " Av=", Fw(7, 1, m.Av), "; Ad=", Fw(7, 1, m.Ad), " mm^2");
}

// Step ③'s chord forces by GB50906-2013 (P.0.4-3). The chords are designed
// with the compression chord above the opening: a hogging moment puts that
// chord in tension, and without a moment neither chord has the axial force
// its formulas divide by. False after the stop.
bool chordForces(Beam& m) {
    WR(8, " 3.受压弦杆箍筋AsvC和受拉弦杆钢筋AsvT");
    WR(9, R"(③受压弦杆箍筋$A^c_{sv}$和受拉弦杆钢筋$A^t_{sv}$\\[9pt])");
    const REAL VN = 1000.0 * m.V;
    m.Vc = 900.0 * m.V;
    m.Vt = 1200.0 * m.V - m.Vc;
    WR(9, R"($V_c=\beta V=0.9V=0.9\times)", Fw(10, 0, VN), "=", Fw(10, 0, m.Vc), R"(N$\\[9pt])");
    WR(9, R"($V_t=1.2V-V_c=1.2\times)", Fw(10, 0, VN), "-", Fw(10, 0, m.Vc), "=", Fw(10, 0, m.Vt), R"(N$\\[9pt])");
    WR(8, " Vc=", Fw(10, 1, m.Vc), "; Vt=", Fw(10, 1, m.Vt), " N");
    WR(9, R"(按机械工业工厂结构设计规范GB50906-2013式(P.0.4-3)\\[9pt])");
    m.Nc = 1.0e6 * m.XM / (0.5 * m.hc + m.hh + 0.55 * m.ht);
    m.Nt = m.Nc;
    WR(9, R"($N_c=N_t=\frac{M}{0.5h_c+h_h+0.55h_t}=\frac{)", Fw(10, 2, m.XM), R"(\times10^6}{0.5\times)",
       Fw(5, 0, m.hc), "+", Iw(4, m.IHH), R"(+0.55\times)", Fw(5, 0, m.ht), "}=", Fw(10, 0, m.Nc), R"(N$\\[9pt])");
    WR(8, " Nc=", Fw(10, 1, m.Nc), "; Nt=", Fw(10, 1, m.Nt), " N");
    if (m.XM < 0.0f) {
        bothReports("孔洞中心处弯矩M<0，孔洞上方弦杆受拉，软件还不能算！", kSheetLine, SheetLead::Blank);
        stop("孔洞中心处弯矩M<0，孔洞上方弦杆受拉，软件还不能算！");
        return false;
    }
    if (!(m.XM > 0.0f)) {
        bothReports("孔洞中心处弯矩M=0，弦杆无轴力，不能按偏心受力计算！", kSheetLine, SheetLead::Blank);
        stop("孔洞中心处弯矩M=0，弦杆无轴力，不能按偏心受力计算！");
        return false;
    }
    m.hc0 = m.hc - m.IA;
    m.ht0 = m.ht - m.IA;
    WR(9, R"($h_{c0}=h_c-a=)", Fw(6, 1, m.hc0), R"(,\ h_{t0}=h_t-a=)", Fw(6, 1, m.ht0), R"(mm$\\[9pt])");
    WR(8, " Hc0=", Fw(6, 1, m.hc0), "; Ht0=", Fw(6, 1, m.ht0), " mm");
    WR(9, R"(按机械工业工厂结构设计规范GB50906-2013式(P.0.4-4)\\[9pt])");
    // A chord's shear, its stirrups and the compression chord's moment go
    // by the size of the shear, not its sign.
    m.VcAbs = std::fabs(static_cast<double>(m.Vc));
    m.VtAbs = std::fabs(static_cast<double>(m.Vt));
    return true;
}

// GB50010-2010 6.3.1: section limits of the chords, with beta_c below 1
// above C50 (it was left out: a C80 chord passed at 1.25 times its limit);
// at or below C50 the lines read as they always did. False after the stop.
bool chordSections(const Beam& m) {
    const REAL betac = concreteBetaC(m.grade);
    const std::string betaSym = betac < 1.0f ? "\\beta_c" : "";
    const std::string betaVal = betac < 1.0f ? rec(Fw(6, 4, betac), "\\times") : "";
    const REAL cLimit = shearSectionLimit(betac, m.fc, m.b, m.hc0);
    if (m.VcAbs <= cLimit) {
        WR(9, R"($V_c\leq 0.25)", betaSym, R"(f_cbh_{c0}=0.25\times)", betaVal, Fw(4, 1, m.fc), R"(\times)",
           Iw(4, m.IB), R"(\times)", Fw(5, 0, m.hc0), "=", Fw(10, 0, cLimit), R"(N$受压弦杆尺寸符合要求！\\[9pt])");
        WR(8, " 受压弦杆尺寸符合要求！");
    } else {
        WR(9, R"($V_c>0.25)", betaSym, R"(f_cbh_{c0}=0.25\times)", betaVal, Fw(4, 1, m.fc), R"(\times)",
           Iw(4, m.IB), R"(\times)", Fw(5, 0, m.hc0), "=", Fw(10, 0, cLimit), R"(N$受压弦杆尺寸不符合要求！\\[9pt])");
        WR(8, " 受压弦杆尺寸不符合要求！");
        // The field names the limit as the sheet does: with beta_c above C50.
        stop(betac < 1.0f ? "Vc>0.25βcFcBH_c0, 受压弦杆尺寸不符合要求！" : "Vc>0.25FcBH_c0, 受压弦杆尺寸不符合要求！");
        return false;
    }
    const REAL tLimit = shearSectionLimit(betac, m.fc, m.b, m.ht0);
    if (m.VtAbs <= tLimit) {
        WR(9, R"($V_t\leq 0.25)", betaSym, R"(f_cbh_{t0}=0.25\times)", betaVal, Fw(4, 1, m.fc), R"(\times)",
           Iw(4, m.IB), R"(\times)", Fw(5, 0, m.ht0), "=", Fw(10, 0, tLimit), R"(N$受拉弦杆尺寸符合要求！\\[9pt])");
        WR(8, " 受拉弦杆尺寸符合要求！");
    } else {
        bothReports("受拉弦杆尺寸不符合要求！", kSheetLine, SheetLead::Blank);
        stop("受拉弦杆尺寸不符合要求！");
        return false;
    }
    return true;
}

// The tension chord's stirrups at 6.3.14's least, f_yv A_sv h0/s = VTSV
// (0.36 f_t b h0): the area on the sheet.
void leastTensionChordStirrups(Beam& m, const REAL& VTSV) {
    m.Atsv = VTSV * m.IST / (m.fyv * m.ht0);
    WR(9, R"($A^t_{sv}=V^t_{sv}s_t/(f_{yv}h_{t0})=)", Fw(9, 0, VTSV), R"(\times)", wholeGiven(3, m.IST), R"(/()",
       Fw(4, 0, m.fyv), R"(\times)", Fw(6, 0, m.ht0), ")=", Fw(6, 1, m.Atsv), R"(mm^2$\\[9pt])");
}

// The compression chord's stirrups by GB50010-2010 6.3.12, with the axial
// force counted at most 0.3 f_c A (of the gross chord, h_c). LC the span
// ratio as worked out.
void compressionChordStirrupLines(Beam& m, REAL lc) {
    const ConcreteShear cs =
        staticConcreteShear(lc, static_cast<double>(m.ft) * m.b * m.hc0, false, m.Nc, m.fc, m.b * m.hc);
    WR(8, " 0.3B×HC×FC=", Fw(9, 1, cs.n03));
    WR(9, R"($0.3f_cbh_c=0.3\times)", Fw(4, 1, m.fc), R"(\times)", Iw(4, m.IB), R"(\times)", Fw(5, 0, m.hc), "=",
       Fw(10, 0, cs.n03), R"(N$\\[9pt])");
    if (cs.nHeld) WR(9, R"($N_c>0.3f_cbh_c$取$N_c=0.3f_cbh_c=)", Fw(10, 0, cs.n03), R"(N$\\[9pt])");
    WR(9, R"($A^c_{sv}=(V_c-\frac{1.75}{\lambda_c+1}f_tbh_{c0}-0.07N_c)\frac{s_c}{f_{yv}h_{c0}}$\\[9pt])");
    // In compression the concrete's share is never below nil; worked in
    // double from its parts as taken, as the line below redoes it.
    const double vcn = concreteShearTerm(kStaticAxialShear, cs.lambda, cs.ftbh0, false, cs.n);
    m.Acsv = chordStirrupArea(m.VcAbs, vcn, m.IST, m.fyv, m.hc0);
    const double ft = printedAt(m.ft, 2), fyv = printedAt(m.fyv, 0);
    const std::vector<Field> f = substitutedOperands(
        {{9, 0, m.VcAbs}, {5, 2, cs.lambda}, {5, 0, m.hc0}, {9, 0, cs.n}}, m.Acsv, 1,
        [&](const std::vector<double>& v) {
            const double shown = concreteShearTerm(kStaticAxialShear, v[1], ft * m.IB * v[2], false, v[3]);
            return chordStirrupArea(v[0], shown, m.IST, fyv, v[2]);
        });
    WR(9, R"(\indent$=()", f[0], R"(-\frac{1.75}{)", f[1], R"(+1}\times)", Fw(4, 2, m.ft), R"(\times)",
       Iw(4, m.IB), R"(\times)", f[2], R"(-0.07\times)", f[3], R"()\frac{)", wholeGiven(3, m.IST), "}{", Fw(4, 0, m.fyv),
       R"(\times)", f[2], "}=", Fw(6, 1, m.Acsv), R"(mm^2$\\[9pt])");
    noneRequired(m.Acsv, "A^c_{sv}");
}

// The tension chord's stirrups by GB50010-2010 6.3.14, carrying at least
// 0.36 f_t b h0: where they would carry less, that minimum sets the area,
// and where the concrete carries the chord's shear none is needed by the
// formula and that minimum alone sets it (the formula's area below nil had
// been printed as needed, and the stirrups' force from it below nil too).
// The concrete's term is taken as the formula gives it, not held at nil
// where the tension passes it, as 6.3.14 would allow: that asks more
// stirrups, on the safe side. LT the span ratio as worked out.
void tensionChordStirrupLines(Beam& m, REAL lt) {
    const ConcreteShear cs =
        staticConcreteShear(lt, static_cast<double>(m.ft) * m.b * m.ht0, true, m.Nt, m.fc, m.b * m.ht);
    WR(9, R"($A^t_{sv}=(V_t-\frac{1.75}{\lambda_t+1}f_tbh_{t0}+0.2N_t)\frac{s_t}{f_{yv}h_{t0}}$\\[9pt])");
    m.Atsv = chordStirrupArea(m.VtAbs, concreteShearTerm(kStaticAxialShear, cs.lambda, cs.ftbh0, true, cs.n), m.IST,
                              m.fyv, m.ht0);
    // Nil or less by the formula is one statement on both reports: none by
    // calculation, the least area then set (V = 0 had read "AsvT= 0.0",
    // "AsvT<0" and then the least area as AsvT).
    const bool none = !(m.Atsv > 0.0f);
    if (none) WR(8, " AsvC=", Fw(7, 1, m.Acsv), "; AsvT≤0,计算不需要,按Fyv×AsvT×Ht0/s≥0.36Ft×b×Ht0配置");
    else WR(8, " AsvC=", Fw(7, 1, m.Acsv), "; AsvT=", Fw(7, 1, m.Atsv), " mm^2");
    const double ft = printedAt(m.ft, 2), fyv = printedAt(m.fyv, 0);
    const std::vector<Field> f = substitutedOperands(
        {{9, 0, m.VtAbs}, {5, 2, cs.lambda}, {5, 0, m.ht0}, {9, 0, cs.n}}, m.Atsv, 1,
        [&](const std::vector<double>& v) {
            const double shown = concreteShearTerm(kStaticAxialShear, v[1], ft * m.IB * v[2], true, v[3]);
            return chordStirrupArea(v[0], shown, m.IST, fyv, v[2]);
        });
    WR(9, R"(\indent$=()", f[0], R"(-\frac{1.75}{)", f[1], R"(+1}\times)", Fw(4, 2, m.ft), R"(\times)",
       Iw(4, m.IB), R"(\times)", f[2], R"(+0.2\times)", f[3], R"()\frac{)", wholeGiven(3, m.IST), "}{", Fw(4, 0, m.fyv),
       R"(\times)", f[2], "}=", Fw(6, 1, m.Atsv), R"(mm^2$\\[9pt])");
    const REAL vMin = 0.36 * m.ft * m.b * m.ht0;
    REAL Vtsv;
    if (none) {
        WR(9, R"($A^t_{sv}\leq0$,\ 计算不需要,\ 按$f_{yv}A^t_{sv}h_{t0}/s_t\geq0.36f_tbh_{t0}$配置\\[9pt])");
        WR(9, R"($V^t_{sv}=0.36f_tbh_{t0}=0.36\times)", Fw(4, 2, m.ft), R"(\times)", Iw(4, m.IB), R"(\times)",
           Fw(6, 0, m.ht0), "=", Fw(9, 0, vMin), R"(N$\\[9pt])");
        Vtsv = vMin;
        leastTensionChordStirrups(m, Vtsv);
        WR(8, " Vts=", Fw(9, 1, Vtsv));
        return;
    }
    Vtsv = m.fyv * m.Atsv * m.ht0 / m.IST;
    // The stirrups' force from the area as the line prints it.
    const std::vector<Field> g = substitutedOperands(
        {{6, 1, m.Atsv}, {6, 0, m.ht0}}, Vtsv, 0, [&](const std::vector<double>& v) { return fyv * v[0] * v[1] / m.IST; });
    WR(9, R"($V^t_{sv}=f_{yv}A^t_{sv}h_{t0}/s_t=)", Fw(4, 0, m.fyv), R"(\times)", g[0], R"(\times)", g[1], "/",
       wholeGiven(3, m.IST), "=", Fw(9, 0, Vtsv), R"(N$\\[9pt])");
    if (vMin > Vtsv) {
        WR(9, R"($V^t_{sv}<0.36f_tbh_{t0}=0.36\times)", Fw(4, 2, m.ft), R"(\times)", Iw(4, m.IB), R"(\times)",
           Fw(6, 0, m.ht0), "=", Fw(9, 0, vMin), R"(N$取$V^t_{sv}=)", Fw(9, 0, vMin), R"(N$\\[9pt])");
        Vtsv = vMin;
        leastTensionChordStirrups(m, Vtsv);
    } else {
        WR(9, R"($0.36f_tbh_{t0}=0.36\times)", Fw(4, 2, m.ft), R"(\times)", Iw(4, m.IB), R"(\times)",
           Fw(6, 0, m.ht0), "=", Fw(9, 0, vMin), R"(N$\\[9pt])");
        WR(9, R"($f_{yv}A^t_{sv}h_{t0}/s_t=)", Fw(4, 0, m.fyv), R"(\times)", g[0], R"(\times)", g[1], "/",
           wholeGiven(3, m.IST), "=", Fw(9, 0, Vtsv), R"(N\geq 0.36f_tbh_{t0}$,\ 可以\\[9pt])");
    }
    WR(8, " Vts=", Fw(9, 1, Vtsv));
}

// Step ③'s stirrups: the chords' shear spans, each shown as worked out and,
// where a limit takes over, with the value the stirrups then use. A chord
// is held at both ends in the solid beam and bends in double curvature, its
// span ratio taken from half its length (lambda_c = 0.5 l_h/h_c0) like a
// frame column's H_n/(2 h_0): GB50010-2010 6.3.12 item 1 takes that form
// within 1 and 3 (clauseShearSpan; 6.3.14 for the tension chord takes lambda
// by 6.3.12). The 1.5 floor of item 2 and 6.3.4 belongs to a concentrated
// load at a/h_0 from a support, which a chord does not carry.
void chordStirrups(Beam& m) {
    const REAL lc = 0.5 * m.lh / m.hc0, lt = 0.75 * m.lh / m.ht0;
    WR(9, R"(取$A_{s1}=A_{s2},\ \lambda_c=0.5l_n/h_{c0}=0.5\times)", Iw(4, m.ILH), "/", Fw(5, 1, m.hc0), "=",
       Fw(7, 3, lc), spanClampNote(lc, R"(\lambda_c)"));
    WR(9, R"(取$A_{s4}>A_{s3},\ \lambda_t=0.75l_n/h_{t0}=0.75\times)", Iw(4, m.ILH), "/", Fw(5, 1, m.ht0), "=",
       Fw(7, 3, lt), spanClampNote(lt, R"(\lambda_t)"));
    WR(8, " λc=", Fw(7, 3, clauseShearSpan(lc).lambda), "; λt=", Fw(7, 3, clauseShearSpan(lt).lambda));
    compressionChordStirrupLines(m, lc);
    tensionChordStirrupLines(m, lt);
}

// The stress block of the chord's grade (GB50010-2010 6.2.6; above C50 the
// lines show alpha_1 and beta_1, which had been taken as 1 and 0.8).
struct StressBlock {
    REAL alpha1, beta1;
    std::string a1Sym, a1Val, a1Factor, b1Val;
};
StressBlock stressBlockOf(REAL grade) {
    StressBlock s{stressBlockAlpha1(grade), stressBlockBeta1(grade), "", "", "1", "0.8"};
    if (grade > 50.0f) {
        s.a1Sym = R"(\alpha_1)";
        s.a1Val = rec(Fw(4, 2, s.alpha1), R"(\times)");
        s.a1Factor = rec(Fw(4, 2, s.alpha1));
        s.b1Val = rec(Fw(4, 2, s.beta1));
    }
    return s;
}

// The line e = e^c_0 + e_a +/- 0.5 h_c -/+ a = TOTAL (HEAD up to the first
// number, SIGN +1 for e, -1 for e'): its terms and total raised a place at a
// time together until the printed terms give the printed total (e^c_0 to
// two places and h_c whole had printed 231.07 + 20.00 + 0.5 x 330. - 40 =
// 376.08, and h_c = 300.5 as 301.).
void chordEccentricityLine(const char* head, int sign, REAL e0c, REAL ea, REAL hc, int32_t IA, REAL total) {
    const auto sum = [&](int k) {
        return printedAt(e0c, 2 + k) + printedAt(ea, 2 + k) + sign * 0.5 * printedAt(hc, k) - sign * IA;
    };
    const int k = fewestPlaces(0, kMostExtraPlaces,
                               [&](int places) { return redoesTo(sum(places), printedAt(total, 2 + places), 2 + places); });
    WR(9, head, withPlaces(6, 2, 2 + k, e0c), "+", withPlaces(sign > 0 ? 9 : 6, 2, 2 + k, ea),
       sign > 0 ? R"(+0.5\times)" : R"(-0.5\times)", withPlaces(5, 0, k, hc), sign > 0 ? "-" : "+", Iw(3, IA), "=",
       withPlaces(8, 2, 2 + k, total), R"(mm$\\[9pt])");
}

// Large eccentricity: GB50010-2010 6.2.17 with 6.2.14 where the zone is
// shallower than 2a', moments then taken about the compression bars with
// e' = e_i - h/2 + a'. Each area line's operands take the places it needs
// to give the area it prints (N_c e'/(f_y(h_c0 - a')) with e' to two places
// had printed 156.9 where its numbers give 157.0).
void largeEccentricLines(const Beam& m, const SymmetricBars& sym, const StressBlock& s, REAL e0c, REAL ea, REAL e) {
    WR(9, R"($\xi\leq\xi_b=)", Fw(5, 3, m.xib), R"($,\ 为大偏心受压\\[9pt])");
    const double fy = printedAt(m.fy, 0), a = m.IA;
    if (sym.belowTwoA) {
        const std::vector<Field> x = substitutedOperands(
            {{5, 3, sym.xi}, {5, 0, m.hc0}}, sym.x, 1, [&](const std::vector<double>& v) { return v[0] * v[1]; });
        WR(9, R"($x=\xi h_{c0}=)", x[0], R"(\times)", x[1], "=", Fw(6, 1, sym.x), R"(mm<2a")", "=", Iw(4, 2 * m.IA),
           R"(mm$,\ 按式(6.2.14)对受压钢筋合力点取矩\\[9pt])");
        chordEccentricityLine(R"($e"=e^c_0+e_a-0.5h_c+a"=)", -1, e0c, ea, m.hc, m.IA, sym.ep);
        const std::vector<Field> f = substitutedOperands(
            {{9, 0, m.Nc}, {7, 2, sym.ep}, {5, 0, m.hc0}}, sym.As, 1,
            [&](const std::vector<double>& v) { return v[0] * v[1] / (fy * (v[2] - a)); });
        WR(9, R"($A_{s1}=A_{s2}=\frac{N_ce"}{f_y(h_{c0}-a")}=\frac{)", f[0], R"(\times)", f[1], "}{",
           Fw(4, 0, m.fy), R"(\times()", f[2], "-", Iw(3, m.IA), ")}=", Fw(7, 1, sym.As), R"(mm^2$\\[9pt])");
        return;
    }
    const double fc = printedAt(m.fc, 1), alpha1 = s.a1Sym.empty() ? 1.0 : printedAt(s.alpha1, 2);
    const std::vector<Field> f = substitutedOperands(
        {{9, 0, m.Nc}, {7, 2, e}, {5, 0, m.hc0}, {5, 3, sym.xi}}, sym.As, 1, [&](const std::vector<double>& v) {
            return (v[0] * v[1] - alpha1 * fc * m.IB * v[2] * v[2] * v[3] * (1.0 - 0.5 * v[3])) /
                   (fy * (v[2] - a));
        });
    WR(9, R"($A_{s2}=\frac{N_ce-)", s.a1Sym, R"(f_cbh^2_{c0}\xi(1-0.5\xi)}{f"_y(h_{c0}-a)}$\\[9pt])");
    WR(9, R"(\indent$=\frac{)", f[0], R"(\times)", f[1], "-", s.a1Val, Fw(4, 1, m.fc), R"(\times)", Iw(4, m.IB),
       R"(\times)", f[2], R"(^2\times)", f[3], R"(\times(1-0.5\times)", f[3], ")}{", Fw(4, 0, m.fy),
       R"(\times()", f[2], "-", Iw(3, m.IA), ")}=", Fw(7, 1, sym.As), R"(mm^2$\\[9pt])");
}

// Small eccentricity: xi anew by GB50010-2010 6.2.17-8, then the bars;
// each line's values with the places that give what it prints (e to one
// place had printed A_s = 1187.5 where its numbers give 1187.0).
void smallEccentricLines(const Beam& m, const SymmetricBars& sym, const StressBlock& s, REAL e) {
    WR(9, R"($\xi>\xi_b=)", Fw(5, 3, m.xib), R"($,\ 为小偏心受压\\[9pt])");
    const REAL xis = sym.xiSmall;
    const double a1fcb = (s.a1Sym.empty() ? 1.0 : printedAt(s.alpha1, 2)) * printedAt(m.fc, 1) * m.IB;
    const double b1 = s.a1Sym.empty() ? 0.8 : printedAt(s.beta1, 2), fy = printedAt(m.fy, 0), a = m.IA;
    const std::vector<Field> x = substitutedOperands(
        {{9, 0, m.Nc}, {6, 1, e}, {5, 0, m.hc0}, {5, 3, m.xib}}, xis, 3, [&](const std::vector<double>& v) {
            return smallXi(v[0], v[1], 0.0, 0.0, a1fcb, v[2], a, b1, v[3]);
        });
    WR(9, R"($\xi=\frac{N_c-\xi_b)", s.a1Sym, R"(f_cbh_{c0}}{\frac{N_ce-0.43)", s.a1Sym,
       R"(f_cbh^2_{c0}}{(\beta_1-\xi_b)(h_{c0}-a")})", R"(+\alpha_1f_cbh_{c0}}+\xi_b$\\[9pt])");
    WR(9, R"($=\frac{)", x[0], "-", x[3], R"(\times)", s.a1Val, Fw(4, 1, m.fc), R"(\times)", Iw(4, m.IB), R"(\times)",
       x[2], R"(}{\frac{)", x[0], R"(\times)", x[1], R"(-0.43\times)", s.a1Val, Fw(4, 1, m.fc), R"(\times)",
       Iw(4, m.IB), R"(\times)", x[2], "^2}{(", s.b1Val, "-", x[3], ")(", x[2], "-", Iw(3, m.IA), ")}+", s.a1Factor,
       R"(\times)", Fw(4, 1, m.fc), R"(\times)", Iw(4, m.IB), R"(\times)", x[2], "}+", x[3], R"($\\[9pt])");
    WR(9, "$=", Fw(5, 3, xis), R"($\\[9pt])");
    const std::vector<Field> f = substitutedOperands(
        {{9, 0, m.Nc}, {6, 1, e}, {5, 3, xis}, {5, 0, m.hc0}}, sym.As, 1, [&](const std::vector<double>& v) {
            return (v[0] * v[1] - v[2] * (1.0 - 0.5 * v[2]) * a1fcb * v[3] * v[3]) / (fy * (v[3] - a));
        });
    WR(9, R"($A_{s1}=A_{s2}=\frac{N_ce-\xi(1-0.5\xi)\alpha_1f_cbh^2_{c0}}{f"_y(h"_{c0}-a)}$\\[9pt])");
    WR(9, R"($=\frac{)", f[0], R"(\times)", f[1], "-", f[2], R"(\times(1-0.5\times)", f[2], R"()\times)", s.a1Factor,
       R"(\times)", Fw(4, 1, m.fc), R"(\times)", Iw(4, m.IB), R"(\times)", f[3], "^2}{", Fw(4, 0, m.fy), R"(\times()",
       f[3], "-", Iw(3, m.IA), ")}=", Fw(7, 1, sym.As), R"(mm^2$\\[9pt])");
}

// Step ④: the compression chord in eccentric compression with symmetric
// bars, at least GB50010-2010 8.5.1's least bars.
void compressionChordBars(Beam& m) {
    const StressBlock s = stressBlockOf(m.grade);
    WR(9, R"(④孔洞受压弦杆纵向钢筋$A_{s2}$\\[9pt])");
    const REAL Mc = 0.5 * m.VcAbs * m.lh;
    WR(9, R"($M_c=V_cl_h/2=)", Fw(9, 0, m.VcAbs), R"(\times)", Iw(4, m.ILH), "/2=", Fw(12, 0, Mc),
       R"(N\bullet mm$\\[9pt])");
    const REAL e0c = Mc / m.Nc;
    WR(9, R"($e^c_0=M_c/N_c=)", Fw(12, 0, Mc), "/", Fw(9, 0, m.Nc), "=", Fw(8, 2, e0c), R"(mm$\\[9pt])");
    // GB50010-2010 6.2.5: e_a = max(20, h/30).
    const REAL ea = accidentalEccentricity(m.hc);
    const REAL e = e0c + ea + 0.5 * m.hc - m.IA;
    chordEccentricityLine(R"($e=e^c_0+e_a+0.5h_c-a=)", 1, e0c, ea, m.hc, m.IA, e);
    const SymmetricBars sym = symmetricBars({m.Nc, e, s.alpha1, m.fc, m.fy, m.b, m.hc0, static_cast<double>(m.IA)},
                                            m.xib, s.beta1, e0c, ea, m.hc);
    const double a1fc = (s.a1Sym.empty() ? 1.0 : printedAt(s.alpha1, 2)) * printedAt(m.fc, 1);
    const std::vector<Field> x = substitutedOperands(
        {{9, 0, m.Nc}, {5, 0, m.hc0}}, sym.xi, 3, [&](const std::vector<double>& v) { return v[0] / (a1fc * m.IB * v[1]); });
    WR(9, R"($\xi=\frac{N_c}{)", s.a1Sym, R"(f_cbh_{c0}}=\frac{)", x[0], "}{", s.a1Val, Fw(4, 1, m.fc), R"(\times)",
       Iw(4, m.IB), R"(\times)", x[1], "}=", Fw(5, 3, sym.xi), R"($\\[9pt])");
    WR(8, " AsvT=", Fw(7, 1, m.Atsv), "; Mc=", Fw(15, 0, Mc), "; E0c=", Fw(7, 1, e0c), "; E=", Fw(7, 1, e),
       " mm; ξ=", Fw(5, 3, sym.xi));
    if (!sym.small) largeEccentricLines(m, sym, s, e0c, ea, e);
    else smallEccentricLines(m, sym, s, e);
    m.As2 = sym.As;
    leastChordBars(m.As2, m.ISS, m.grade, m.IB, m.hc);
}

// e" = c h_t - a" +/- e_0 on its line (HEAD its formula up to the first
// number), and the area N_t e"/(f_y (h_t - a - a")) on the next; each
// line's values take the places that give what it prints (e" = 0.55 x
// 225.0 - 35 + 31.3 had printed 120.0, and A_s4 from it 278.5).
void tensionEccentricityLine(const Beam& m, const char* head, double c, int sign, REAL e0t, REAL ePP) {
    const PrintedSum p = printedSum({SumTerm(c, m.ht), SumTerm(-static_cast<double>(m.IA)), SumTerm(sign * e0t)},
                                    ePP, 1, 1, 1 + kMostExtraPlaces);
    WR(9, head, p.term(6, m.ht), "-", Iw(4, m.IA), sign > 0 ? "+" : "-", p.term(6, e0t), "=", p.printedTotal(8),
       R"(mm$\\[9pt])");
}

void tensionBarsLine(const Beam& m, const char* symbol, REAL ePP, REAL As) {
    const double fy = printedAt(m.fy, 0), a = m.IA;
    const std::vector<Field> f = substitutedOperands(
        {{9, 0, m.Nt}, {7, 1, ePP}, {5, 0, m.ht}}, As, 1,
        [&](const std::vector<double>& v) { return v[0] * v[1] / (fy * (v[2] - a - a)); });
    WR(9, "$", symbol, R"(=\frac{N_te"}{f_y(h_t-a-a")}=\frac{)", f[0], R"(\times)", f[1], "}{", Fw(4, 0, m.fy),
       R"(\times()", f[2], "-", Iw(3, m.IA), "-", Iw(3, m.IA), ")}=", Fw(6, 1, As), R"(mm^2$\\[9pt])");
}

// N_t acts 0.45 h_t above the chord's outer face (the lever arm of
// N_c = N_t), moved by e_0 towards it at this end: e" is its distance from
// the bars A_s4 of that face. At or inside them the chord is in small
// eccentric tension; outside them (e" < 0) in large (GB50010-2010 6.2.23).
// The test against 0.5 (h_t - a - a"), which that e" always met, had worked
// a chord in large eccentric tension as small.
void tensionChordKind(Beam& m, REAL ePP, REAL e0t) {
    m.As4 = 0.0f;
    m.smallEccentricity = ePP >= 0.0f;
    if (!m.smallEccentricity) {
        WR(9, R"($e"<0$,\ 拉力$N_t$作用在钢筋$A_{s4}$之外,\ 属于大偏心受拉(GB50010-2010第6.2.23条)\\[9pt])");
        WR(8, " e\"<0,Nt作用在As4之外,属于大偏心受拉(6.2.23)");
        bothReports("拉杆为大偏心受拉，软件还不能算！", kSheetLine, SheetLead::Blank);
        return;
    }
    WR(9, R"($e"\geq0$,\ 拉力$N_t$作用在钢筋$A_{s3}$与$A_{s4}$之间,\ 属于小偏心受拉(GB50010-2010第6.2.23条)\\[9pt])");
    WR(8, " e\"≥0,Nt作用在As3与As4之间,属于小偏心受拉(6.2.23)");
    ePP = 0.55 * m.ht - m.IA + e0t;
    m.As4 = m.Nt * ePP / (m.fy * (m.ht - m.IA - m.IA));
    tensionEccentricityLine(m, R"($e"=0.55h_t-a"+e_0=0.55\times)", 0.55, 1, e0t, ePP);
    tensionBarsLine(m, "A_{s4}", ePP, m.As4);
    leastTensionChordBars(m.As3, m.As4, m.ft, m.fy, m.IB, m.ht);
}

// Step ⑤: the tension chord in eccentric tension by GB50906-2013 with the
// chord's two end moments. A shear of the other sign reverses both: the same
// design with the faces of A_s3 and A_s4 changed over (it had been read as
// large eccentric tension and refused).
void tensionChordBars(Beam& m) {
    WR(9, R"(⑤孔洞受拉弦杆纵向钢筋$A_{s3},\ A_{s4}$\\[9pt])");
    if (m.V < 0.0f) {
        WR(9, R"($V<0$,\ 受拉弦杆两端弯矩反向,\ 按$|V_t|$计算,\ $A_{s3}$与$A_{s4}$所在的面互换\\[9pt])");
        WR(8, " V<0,受拉弦杆两端弯矩反向,按|Vt|计算,As3与As4所在的面互换");
    }
    const REAL Mt1 = 0.25 * m.VtAbs * m.lh;
    REAL e0t = Mt1 / m.Nt;
    WR(9, R"($M_{t1}=0.25V_tl_h=0.25\times)", Fw(9, 0, m.VtAbs), R"(\times)", Iw(4, m.ILH), "=", Fw(12, 0, Mt1),
       R"(N\bullet mm$\\[9pt])");
    WR(9, R"($e_0=M_{t1}/N_t=)", Fw(12, 0, Mt1), "/", Fw(9, 0, m.Nt), "=", Fw(8, 1, e0t), R"(mm$\\[9pt])");
    REAL ePP = 0.45 * m.ht - m.IA + e0t;
    tensionEccentricityLine(m, R"($e"=0.45h_t-a"+e_0=0.45\times)", 0.45, 1, e0t, ePP);
    WR(8, " Mt1=", Fw(15, 0, Mt1), "; e0=", Fw(7, 2, e0t), "; e\"=", Fw(7, 2, ePP), " mm");
    m.As3 = m.Nt * ePP / (m.fy * (m.ht - m.IA - m.IA));
    tensionBarsLine(m, "A_{s3}", ePP, m.As3);
    const REAL Mt2 = 0.75 * m.VtAbs * m.lh;
    e0t = Mt2 / m.Nt;
    WR(9, R"($M_{t2}=0.75V_tl_h=0.75\times)", Fw(9, 0, m.VtAbs), R"(\times)", Iw(4, m.ILH), "=", Fw(12, 0, Mt2),
       R"(N\bullet mm$\\[9pt])");
    WR(9, R"($e_0=M_{t2}/N_t=)", Fw(12, 0, Mt2), "/", Fw(9, 0, m.Nt), "=", Fw(8, 1, e0t), R"(mm$\\[9pt])");
    ePP = 0.45 * m.ht - m.IA - e0t;
    tensionEccentricityLine(m, R"($e"=0.45h_t-a"-e_0=0.45\times)", 0.45, -1, e0t, ePP);
    WR(8, " Mt2=", Fw(15, 0, Mt2), "; e0=", Fw(7, 2, e0t), "; e\"=", Fw(7, 2, ePP), " mm");
    tensionChordKind(m, ePP, e0t);
}

// The results. Large eccentric tension leaves the tension chord's bars
// undesigned, and the result says so instead of showing zero areas.
void results(const Beam& m) {
    if (m.smallEccentricity)
        WR(8, " 纵筋As1=As2=", Fw(6, 1, m.As2), "; As3=", Fw(6, 1, m.As3), "; As4=", Fw(6, 1, m.As4), " mm^2");
    else
        WR(8, " 纵筋As1=As2=", Fw(6, 1, m.As2), " mm^2; 拉杆大偏心受拉，As3、As4软件还不能算！");
    putResult(1025, rec("箍Av=", Fw(7, 1, m.Av), ";AsvC,AsvT=", Fw(5, 1, m.Acsv), ",", Fw(5, 1, m.Atsv), ";斜筋Ad=",
                        m.Ad >= 1000.0f ? Fw(5, 0, m.Ad) : Fw(5, 1, m.Ad), " mm^2"));
    if (m.smallEccentricity)
        putResult(1026, rec("纵筋As1=As2=", Fw(6, 1, m.As2), "; As3=", Fw(6, 1, m.As3), "; As4=", Fw(6, 1, m.As4),
                            "mm^2"));
    else
        putResult(1026, rec("纵筋As1=As2=", Fw(6, 1, m.As2), "mm^2; 拉杆大偏心受拉，As3、As4不能算！"));
    closeReports();
}

}  // namespace

void ZUNBMHR(const int32_t& IB, const int32_t& IH, const int32_t& ICS, const int32_t& ISS,
             const int32_t& JSS, const int32_t& IA, const int32_t& IE, const int32_t& IHH,
             const int32_t& ILH, const int32_t& IST, const REAL& XM, const REAL& V1, const REAL& V) {
    // The arguments the design cannot take, each with the range its tables
    // and clauses hold for: a size of nothing or past the longest length (the
    // stirrups' spacing among them), a grade or steel code the strength
    // tables lack (a steel code 0 had printed "Fyd= NaN"), a force that is no
    // number. The opening's proportions and a moment that is not sagging keep
    // the design's own refusals.
    const Argument cover{"钢筋合力点至弦杆边缘距离a", "钢筋合力点至弦杆边缘距离$a$"};
    const opening::BeamArguments beam{IB, IH, ICS, ISS, JSS, IA, IST, IE, XM, V,
                                      {"钢筋合力点至弦杆边缘距离a", "钢筋合力点至弦杆边缘距离$a$"}};
    const ArgumentCheck args("ZUNBMHR", opening::argumentTable(beam, {
        {{"孔洞高度hh", "孔洞高度$h_h$"}, IHH, rule::wholeLength()},
        {{"孔洞长度lh", "孔洞长度$l_h$"}, ILH, rule::wholeLength()},
    }, chordsCover(IH, IHH, IE), {
        {{"孔洞边缘处剪力V1", "孔洞边缘处剪力$V_1$"}, V1, rule::finite()},
    }));
    if (opening::refusedWithHeading(args, 1202, "zun1202.pdf", "有矩形孔洞梁配筋计算")) return;
    Beam m{};
    m.IB = IB, m.IH = IH, m.ICS = ICS, m.ISS = ISS, m.JSS = JSS, m.IA = IA, m.IE = IE, m.IHH = IHH, m.ILH = ILH;
    m.IST = IST, m.XM = XM, m.V1 = V1, m.V = V;
    m.b = IB, m.h = IH, m.hh = IHH, m.lh = ILH, m.e0 = IE, m.grade = ICS;
    const Chords ch = chordHeights(IH, IHH, IE);   // compression chord above the opening, tension below
    m.hc = ch.hc;
    m.ht = ch.ht;
    materials(m);
    inputLines(m);
    if (!openingFits(m)) return;
    barsBesideOpening(m);
    if (!chordForces(m) || !chordSections(m)) return;
    chordStirrups(m);
    compressionChordBars(m);
    tensionChordBars(m);
    results(m);
}

}  // namespace woj

// ZUN-1203: reinforcement round a circular opening in the web of a
// rectangular or flanged beam, as a dialogue of up to three calls: the least
// stirrups A_v beside the opening, then the least inclined bars A_d from the
// A_v placed, then the section check and the compression chord's stirrups
// (chord force by GB50906-2013 (P.0.4-3)).
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "basis/concreteshear.h"
#include "basis/materials.h"
#include "members/opening.h"
#include "members/openingshare.h"
#include "report/arguments.h"
#include "report/finish.h"
#include "report/givenvalue.h"
#include "report/lookups.h"
#include "report/places.h"
#include "report/report.h"
#include "runtime/format.h"
#include "runtime/text.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

using opening::stop;

// The last A_v,min reported: an A_v entered above it moves the dialogue on.
REAL rememberedAvMin = 0.0f;

void prompt(std::string_view text) { WMessageBox(0, 3, 1, text, "提示！"); }

void designTitle() {
    WR(9, R"(②孔洞两侧的垂直箍筋$A_v$和倾斜钢筋$A_d$\\[9pt])");
    WR(8, " 2.孔洞两侧的垂直箍筋Av和倾斜钢筋Ad");
}

// The beam, its opening and its materials. The shear is designed for by its
// size, whichever way it acts (vAbs).
struct Beam {
    int32_t IB, IH, IA, IDH, ICS, ISS, JSS, IBF, LHF, IE, IST;
    REAL b, h, h0, d0, ft;
    REAL e0, bf, hf, grade, fc, fyv, fyd, hc, ht, vAbs;
    REAL XM, ADR, AVR, V;
};

// Concrete shear beside the opening of a beam with its shear span, the
// concrete's term 1.75/(lambda + 1) f_t b h0 of GB50010-2010 6.3.4 (as 6.3.12
// writes it) reduced by the opening (1 - 1.61 d0/h).
REAL spanShear(const Beam& m, REAL lambda) {
    const auto vc = [&m](double lam, double ft) {
        return spanConcreteShear(kStaticAxialShear, lam, ft * m.b * m.h0) * (1.0 - 1.61 * m.d0 / m.h);
    };
    const REAL Vc = vc(lambda, m.ft);
    const std::vector<Field> f = substitutedOperands({{5, 2, lambda}, {4, 2, m.ft}}, Vc, 0,
                                                     [&vc](const std::vector<double>& n) { return vc(n[0], n[1]); });
    WR(9, R"($V_c=\frac{1.75}{\lambda+1}f_tbh_0(1-1.61d_0/h)=\frac{1.75}{)", f[0], R"(+1}\times)", f[1], R"(\times)",
       Iw(4, m.IB), R"(\times)", Iw(4, m.IH - m.IA), R"(\times(1-1.61\times)", Iw(3, m.IDH), "/", Iw(4, m.IH), ")=",
       Fw(9, 0, Vc), R"(N$\\[9pt])");
    return Vc;
}

// The same for a flanged beam, without the shear span.
REAL flangedShear(const Beam& m) {
    const auto vc = [&m](double ft) { return 0.7 * ft * m.b * m.h0 * (1.0 - 1.61 * m.d0 / m.h); };
    const REAL Vc = vc(m.ft);
    const Field ft = substitutedFor(Fw(4, 2, m.ft), Vc, 0, vc);
    WR(9, R"($V_c=0.7f_tbh_0(1-1.61d_0/h)=0.7\times)", ft, R"(\times)", Iw(4, m.IB), R"(\times)",
       Iw(4, m.IH - m.IA), R"(\times(1-1.61\times)", Iw(3, m.IDH), "/", Iw(4, m.IH), ")=", Fw(9, 0, Vc),
       R"(N$\\[9pt])");
    return Vc;
}

// The stirrups beside the opening carry the shear the concrete does not.
REAL leastStirrups(REAL V, REAL Vc, REAL fyv) { return (1000.0 * V - Vc) / (2.0 * 2.414 * fyv); }

// Whether the concrete beside the opening carries the shear: A_v,min of
// nil or less asks for no stirrups by calculation.
bool noStirrupsNeeded(REAL AvMin) { return !(AvMin > 0.0f); }

// The A_v,min line, and where the concrete carries the shear the sheet's
// word that none is needed by calculation and the stirrups are placed by
// the detailing rules.
void leastStirrupsLine(REAL V, REAL Vc, REAL fyv, REAL AvMin) {
    const std::vector<Field> f =
        substitutedOperands({{9, 0, 1000.0 * V}, {9, 0, Vc}}, AvMin, 1, [fyv](const std::vector<double>& n) {
            return (n[0] - n[1]) / (2.0 * 2.414 * fyv);
        });
    WR(9, R"($A_{v,min}=\frac{V-V_c}{2\times2.414f_{yv}}=\frac{)", f[0], "-", f[1], R"(}{2\times2.414\times)",
       Fw(4, 0, fyv), "}=", Fw(6, 1, AvMin), R"(mm^2$\\[9pt])");
    if (noStirrupsNeeded(AvMin))
        WR(9, R"($A_{v,min}\leq0$,\ $V\leq V_c$,\ 计算不需要垂直箍筋,\ 按构造配置$A_v$\\[9pt])");
}

// The area placed, as the design goes on with it, against the least area
// the sheet has just worked out.
void placedAreaLine(const char* what, const char* symbol, const char* leastSymbol, REAL placed, REAL least) {
    const bool enough = placed >= least;
    const int d = comparisonDecimals(placed, least, 1);
    WR(9, what, "$", symbol, "=", withPlaces(6, 1, d, placed), enough ? R"(mm^2\geq )" : "mm^2<", leastSymbol, "=",
       withPlaces(6, 1, d, least), R"(mm^2$)", enough ? "" : R"(,\ 小于需要的最小值)", R"(\\[9pt])");
}

// The inclined bars take twice the stirrups' force, from the A_v placed.
double leastInclinedBars(double fyv, double AVR, double fyd) { return 2.0 * fyv * AVR / fyd; }

void inclinedBarsLine(REAL fyv, REAL AVR, REAL fyd, REAL Admin) {
    const Field av = substitutedFor(Fw(7, 1, AVR), Admin, 1, [fyv, fyd](double a) { return leastInclinedBars(fyv, a, fyd); });
    WR(9, R"($A_d=2f_{yv}A_v/f_y=2\times)", Fw(4, 0, fyv), R"(\times)", av, "/", Fw(4, 0, fyd), "=", Fw(6, 1, Admin),
       R"(mm^2$\\[9pt])");
}

// a below half the compression chord h_c = (h - d_0)/2 + e_0, whose
// stirrups are sized on h_c - a; where that chord is shallower than 150 mm
// the opening's own check refuses it.
WholeRule chordCover(int32_t IH, int32_t IDH, int32_t IE) {
    return [IH, IDH, IE](ArgumentCheck& c, const Argument& a, int32_t IA) {
        const REAL hc = (REAL(IH) - REAL(IDH)) / 2 + REAL(IE);
        if (IA > 0 && IH > 0 && IDH > 0 && hc >= 150.0f) {
            const std::string half = givenValue(REAL(0.5f * hc));
            c.require(2.0 * IA < hc, a, IA, {"应小于hc/2=" + half, "应小于$h_c/2=" + half + "$"});
        }
    };
}

// Both reports' inputs, the sheet's heading and picture, and the first
// step's lines.
void inputLines(const Beam& m, const REAL& XLAMB) {
    sheetHeading(1203, "zun1203.pdf", "有圆形孔洞梁配筋计算");
    TEXFIGBHOLC(m.IB, m.IH, m.IDH, m.LHF, m.IBF, m.IE);

    const REAL dRatio = m.d0 / m.h, hcRatio = m.hc / m.h;
    WR(9, R"(\indent\heiti【输入信息】\songti\\[9pt])");
    WR(9, "$b=", Iw(5, m.IB), R"(mm,\ h=)", Iw(5, m.IH), R"(mm,\ b"_f=)", Iw(4, m.IBF), R"(mm,\ h"_f=)",
       Iw(3, m.LHF), R"(mm,\ a=)", Iw(3, m.IA), R"(mm,\ d_0=)", Iw(6, m.IDH), R"(mm$\\[9pt])");
    WR(9, "$e_0=", Iw(4, m.IE), R"(mm,\ h_c=(h-d_0)/2+e_0=)", Fw(5, 0, m.hc), R"(mm,\ h_t=)", Fw(5, 0, m.ht),
       R"(mm$,\ 混凝土C)", Iw(2, m.ICS), R"(,\ 纵筋)", Iw(3, m.ISS), R"($MPa$\\[9pt])");
    WR(9, "箍筋", Iw(3, m.JSS), R"(MPa,\ 箍筋间距$s_t=s_c=)", wholeGiven(3, m.IST), R"($mm,\ 梁剪跨比$\lambda=)",
       Fw(7, 2, XLAMB), R"($\\[9pt])");
    WR(9, "孔洞中心处剪力$V=", Fw(7, 2, m.V), R"(kN$,\ 孔洞中心处弯矩$M=)", Fw(11, 2, m.XM),
       R"(kN\bullet m$\\[9pt])");
    WR(9, R"(\indent\heiti【解】\songti\\[9pt])");
    WR(9, R"(①检验孔洞尺寸,\ $h_c=)", Fw(6, 1, m.hc), R"(,\ h_t=)", Fw(6, 1, m.ht), R"(mm$\\[9pt])");
    const Field hc = substitutedFor(Fw(5, 0, m.hc), hcRatio, 2, [&m](double shown) { return shown / m.h; });
    WR(9, "$d_0/h=", Iw(4, m.IDH), "/", Iw(4, m.IH), "=", Fw(5, 2, dRatio), R"(,\ h_c/h=)", hc, "/", Iw(4, m.IH), "=",
       Fw(5, 2, hcRatio), R"($\\[9pt])");
    WR(8, " b=", Iw(4, m.IB), "; h=", Iw(5, m.IH), "; a=", Iw(3, m.IA), "; d0=", Iw(4, m.IDH), "mm; C",
       Iw(2, m.ICS), "; Fyd=", Fw(5, 0, m.fyd), "; Fyv=", Fw(5, 0, m.fyv));
    WR(8, " T形截面梁，翼缘宽=", Iw(5, m.IBF), "; 翼缘厚=", Iw(4, m.LHF), " mm");
    WR(8, " λ=", Fw(7, 2, XLAMB), "; V=", Fw(7, 2, m.V), " kN; M=", Fw(7, 2, m.XM), " kN-m");
    WR(8, " 1.检验孔洞尺寸,Hc=", Fw(6, 1, m.hc), "; Ht=", Fw(6, 1, m.ht), " mm");
}

// The step of the dialogue from the areas placed and the A_v,min last
// reported: none placed starts it afresh.
void settleStep(int32_t& KSTEP, const REAL& AVR, const REAL& ADR) {
    if (AVR <= 0.0f) {
        KSTEP = 0;
        rememberedAvMin = 0.0f;
    } else if (AVR > 0.001f) {
        if (AVR > rememberedAvMin) KSTEP = 1;
        if (ADR > 0.001f) KSTEP = 2;
    }
}

// The opening's size and place hold for every step of the dialogue: an A_v
// or A_d entered later changes neither (d_0/h <= 0.35 and h_c/h >= 0.35
// were tested on the first step only, and a 300 mm opening in a 600 mm beam
// got a design from the second). 0.35 is 7/20, compared exactly. False
// after the stop.
bool openingFits(const Beam& m) {
    int32_t failed = 0;
    if (m.hc < 150.0f) {
        bothReports("孔洞上受压肢高不应小于150mm！", kSheetLine, SheetLead::Blank);
        ++failed;
    }
    if (m.ht < 150.0f) {
        bothReports("孔洞下受拉肢高不应小于150mm！", kSheetLine, SheetLead::Blank);
        ++failed;
    }
    if (20.0 * m.IDH > 7.0 * m.IH) {
        WR(8, " Hh/H=", Fw(5, 3, REAL(m.d0 / m.h)), "＞0.35");
        ++failed;
    }
    if (20.0 * static_cast<double>(m.hc) < 7.0 * m.IH) {
        WR(8, " Hc/H=", Fw(5, 3, REAL(m.hc / m.h)), "＜0.35");
        ++failed;
    }
    if (failed == 0) return true;
    bothReports("孔洞尺寸不符合要求！", kSheetLine, SheetLead::Blank);
    stop("孔洞尺寸不符合要求！");
    return false;
}

// Step 0: the opening passes, and A_v,min from the concrete's shear with
// the beam's shear span. False where the call asks for A_v: the sheet of a
// call that asks for more is a complete document all the same, and both
// files are left for the viewer.
bool leastStirrupsStep(const Beam& m, int32_t& KSTEP, REAL& XLAMB) {
    // The sheet's relations in mathematics: its text font has no ≤ or ≥
    // (the page had read "0.300 0.35").
    const REAL dRatio = m.d0 / m.h, hcRatio = m.hc / m.h;
    WR(8, " Hh/H=", Fw(5, 3, dRatio), "≤0.35; Hc/H=", Fw(5, 3, hcRatio), "≥0.35,孔洞尺寸符合要求！");
    WR(9, R"( $d_0/h=)", Fw(5, 3, dRatio), R"(\leq0.35;\ h_c/h=)", Fw(5, 3, hcRatio),
       R"(\geq0.35$,孔洞尺寸符合要求！\\[9pt])");
    designTitle();
    XLAMB = concentratedLoadShearSpan(XLAMB);   // GB50010-2010 6.3.4
    const REAL Vc = spanShear(m, XLAMB);
    const REAL AvMin = leastStirrups(m.vAbs, Vc, m.fyv);
    leastStirrupsLine(m.vAbs, Vc, m.fyv, AvMin);
    // No area below nil is asked for (an A_v,min of -40.1 had been): the
    // concrete carrying the shear asks none by calculation, and the A_v the
    // detailing places is the next step's.
    const bool none = noStirrupsNeeded(AvMin);
    rememberedAvMin = none ? REAL(0.0f) : AvMin;
    WDialogPutString(1025, none ? std::string("计算不需要垂直箍筋(V≤Vc),按构造配置Av")
                                : rec("垂直箍筋截面积至少为Avmin=", Fw(6, 1, AvMin), "mm^2"));
    if (!(m.AVR < 0.001f)) return true;
    if (none)
        WR(8, " V≤Vc,计算不需要垂直箍筋,按构造配置;请输入实配垂直钢筋截面积Av");
    else
        WR(8, " 垂直箍筋截面积至少为Avmin=", Fw(6, 1, AvMin), " mm^2,请输入实配垂直钢筋截面积Av");
    prompt("请输入实配垂直钢筋截面积Av，再计算...！");
    KSTEP = 1;
    closeReports();
    return false;
}

// Step 1: the A_v placed against A_v,min (a flanged beam without the shear
// span), and A_d,min from it. False where the call asks for A_d.
bool leastInclinedBarsStep(const Beam& m, int32_t& KSTEP, REAL& XLAMB) {
    designTitle();
    REAL Vc;
    if (m.IBF <= m.IB) {
        XLAMB = concentratedLoadShearSpan(XLAMB);   // GB50010-2010 6.3.4
        Vc = spanShear(m, XLAMB);
    } else {
        Vc = flangedShear(m);
    }
    const REAL AvMin = leastStirrups(m.vAbs, Vc, m.fyv);
    leastStirrupsLine(m.vAbs, Vc, m.fyv, AvMin);
    if (m.AVR < AvMin) prompt("输入的Av小于需要的最小值，请重新输入！");
    WR(8, " 输入的实配垂直钢筋截面积Avr=", Fw(6, 1, m.AVR), " mm^2");
    // Placed by the detailing where none is needed: no least to compare.
    if (noStirrupsNeeded(AvMin)) {
        WR(8, " V≤Vc,计算不需要垂直箍筋,Av按构造配置");
        WR(9, R"(实配垂直箍筋$A_v=)", Fw(6, 1, m.AVR), R"(mm^2$\\[9pt])");
    } else {
        placedAreaLine("实配垂直箍筋", "A_v", "A_{v,min}", m.AVR, AvMin);
    }
    const REAL AdMin = leastInclinedBars(m.fyv, m.AVR, m.fyd);
    inclinedBarsLine(m.fyv, m.AVR, m.fyd, AdMin);
    WR(8, " Vc=", Fw(8, 2, Vc / 1000.0), " kN; Admin=", Fw(7, 1, AdMin), " mm^2,请输入实配倾斜钢筋截面积Ad");
    WDialogPutString(1025, rec("倾斜钢筋截面积至少为Admin=", Fw(6, 1, AdMin), "mm^2"));
    if (!(m.ADR < 0.001f)) return true;
    prompt("请输入实配倾斜钢筋截面积Ad，再计算...！");
    KSTEP = 2;
    closeReports();
    return false;
}

// Step 2: the areas placed beside the opening, as the rest of the design
// takes them: A_d from the A_v placed, and the A_d placed in the chord's
// stirrups below.
void placedBarsStep(const Beam& m) {
    designTitle();
    WR(8, " 输入的实配垂直钢筋截面积Avr=", Fw(6, 1, m.AVR), " mm^2");
    WR(9, R"(实配垂直箍筋$A_v=)", Fw(6, 1, m.AVR), R"(mm^2$\\[9pt])");
    const REAL AdMin = leastInclinedBars(m.fyv, m.AVR, m.fyd);
    inclinedBarsLine(m.fyv, m.AVR, m.fyd, AdMin);
    if (m.ADR < AdMin) prompt("输入的Ad小于需要的最小值，请重新输入！");
    WR(8, " Admin=2Fyv×Av/Fy=", Fw(7, 1, AdMin), " mm^2");
    WR(8, " 输入的实配倾斜钢筋截面积Adr=", Fw(6, 1, m.ADR), " mm^2");
    placedAreaLine("实配倾斜钢筋", "A_d", "A_{d,min}", m.ADR, AdMin);
}

// GB50010-2010 6.3.1: section limit of the web beside the opening, with
// beta_c below 1 above C50 (it was left out: a C80 web passed at 1.25 times
// its limit); at or below C50 the lines read as they always did. True where
// the section is too small for the shear.
bool sectionFails(const Beam& m) {
    const REAL betac = concreteBetaC(m.grade);
    const bool flanged = m.IBF > m.IB;
    const char* factor = flanged ? "0.30" : "0.25";
    // 0.30 of a flanged web, as the opening's rule takes it
    const auto limit = [&m, flanged](double beta, double fc) {
        return (flanged ? 0.30 : 0.25) * beta * fc * m.b * (m.h0 - m.d0);
    };
    const REAL limitV = limit(betac, m.fc);
    const std::vector<Field> f = substitutedOperands(
        {{6, 4, betac}, {4, 1, m.fc}}, limitV, 0,
        [&limit, betac](const std::vector<double>& n) { return limit(betac < 1.0f ? n[0] : 1.0, n[1]); });
    const std::string betaSym = betac < 1.0f ? "\\beta_c" : "";
    const std::string betaVal = betac < 1.0f ? rec(f[0], "\\times") : "";
    WR(9, "$[V]=", factor, betaSym, R"(f_cb(h_0-d_0)=)", factor, R"(\times)", betaVal, f[1], R"(\times)", Iw(4, m.IB),
       R"(\times()", Iw(4, m.IH - m.IA), "-", Iw(4, m.IDH), ")=", Fw(9, 0, limitV), R"(N$\\[9pt])");
    const bool fails = !(1000.0 * m.vAbs <= limitV);
    if (!fails) {
        WR(8, " V≤[V]满足截面尺寸要求！[V]=", Fw(9, 0, limitV));
        WR(9, R"($V\leq [V]$,\ 满足截面尺寸要求！\\[9pt])");
    } else {
        WR(8, " V>[V],不满足截面尺寸要求！[V]=", Fw(9, 0, limitV));
        WR(9, R"($V>[V]$,\ 不满足截面尺寸要求！\\[9pt])");
    }
    return fails;
}

// Step ③'s chord force by GB50906-2013 (P.0.4-3), and what of it the
// chord's stirrups take: at most 0.3 f_c A (GB50010-2010 6.3.12), on both
// reports (the sheet printed the limit beside N_c with no relation when N_c
// was below it). The chord designed here is the compression chord above the
// opening: a hogging moment puts it in tension, where the axial force takes
// off shear strength instead of adding to it. False after the stop.
bool chordForce(const Beam& m, REAL& NcLim) {
    WR(9, R"(③受压弦杆箍筋$A^c_{sv}$\\[9pt])");
    WR(8, " 3.受压弦杆箍筋AsvC");
    WR(9, R"(按机械工业工厂结构设计规范GB50906-2013式(P.0.4-3)\\[9pt])");
    const auto force = [&m](double M, double hc, double ht) { return M * 1.0e6 / (0.5 * hc + m.d0 + 0.55 * ht); };
    const REAL Nc = force(m.XM, m.hc, m.ht);
    const std::vector<Field> f = substitutedOperands(
        {{10, 2, m.XM}, {5, 0, m.hc}, {5, 0, m.ht}}, Nc, 0,
        [&force](const std::vector<double>& n) { return force(n[0], n[1], n[2]); });
    WR(9, R"($N_c=N_t=\frac{M}{0.5h_c+h_h+0.55h_t}=\frac{)", f[0], R"(\times10^6}{0.5\times)", f[1], "+",
       Iw(4, m.IDH), R"(+0.55\times)", f[2], "}=", Fw(10, 0, Nc), R"(N$\\[9pt])");
    const REAL hc0 = m.hc - m.IA;
    const REAL chordShear = 800.0 * m.vAbs;   // 0.8 V in N
    WR(8, " Vc=", Fw(12, 0, chordShear), " N; Nc=", Fw(10, 1, Nc), " N; Hc0=", Fw(6, 1, hc0), " mm");
    if (m.XM < 0.0f) {
        bothReports("孔洞中心处弯矩M<0，孔洞上方弦杆受拉，软件还不能算！", kSheetLine, SheetLead::Blank);
        stop("孔洞中心处弯矩M<0，孔洞上方弦杆受拉，软件还不能算！");
        return false;
    }
    // GB50010-2010 6.3.12: a compression counted at most 0.3 f_c A, of the
    // chord's gross section b h_c.
    const AxialShear held = axialShear(kStaticAxialShear, false, Nc, m.fc, m.b * m.hc);
    const auto cap = [&m](double fc, double hc) { return compressionCounted(fc, m.b * hc); };
    const REAL nLimit = held.n03;
    const std::vector<Field> g = substitutedOperands(
        {{4, 1, m.fc}, {5, 0, m.hc}}, nLimit, 0, [&cap](const std::vector<double>& n) { return cap(n[0], n[1]); });
    WR(9, R"($0.3f_cbh_c=0.3\times)", g[0], R"(\times)", Iw(4, m.IB), R"(\times)", g[1], "=", Fw(10, 0, nLimit),
       R"(N$\\[9pt])");
    WR(8, " 0.3*B*HC*FC=", Fw(9, 1, nLimit));
    NcLim = held.n;
    if (held.held) {
        WR(9, R"($N_c>0.3f_cbh_c$取$N_c=0.3f_cbh_c=)", Fw(10, 0, nLimit), R"(N$\\[9pt])");
        WR(8, " Nc>0.3*B*HC*FC,取Nc=", Fw(10, 0, nLimit), " N");
    } else {
        WR(9, "$N_c=", Fw(10, 0, Nc), R"(N\leq0.3f_cbh_c=)", Fw(10, 0, nLimit), R"(N$,\ 取$N_c=)", Fw(10, 0, Nc),
           R"(N$\\[9pt])");
        WR(8, " Nc≤0.3*B*HC*FC,取Nc=", Fw(10, 0, Nc), " N");
    }
    return true;
}

// What the chord's concrete (of the flange too) carries, on the sheet.
REAL chordConcreteShear(const Beam& m, REAL hc0) {
    const bool flanged = m.IBF > m.IB;
    const auto vc = [&m, flanged](double ft, double h) {
        return flanged ? 0.9 * ft * (m.b * h + m.hf * (m.bf - m.b)) : 0.9 * ft * m.b * h;
    };
    const REAL Vcc = vc(m.ft, hc0);
    const std::vector<Field> f = substitutedOperands(
        {{4, 2, m.ft}, {5, 0, hc0}}, Vcc, 0, [&vc](const std::vector<double>& n) { return vc(n[0], n[1]); });
    if (!flanged) {
        WR(9, R"($V_c=0.9f_tbh_{c0}=0.9\times)", f[0], R"(\times)", Iw(4, m.IB), R"(\times)", f[1], "=",
           Fw(9, 0, Vcc), R"(N$\\[9pt])");
    } else {
        WR(9, R"($V_c=0.9f_t[bh_{c0}+h"_f(b"_f-b)]=0.9\times)", f[0], R"(\times[)", Iw(4, m.IB), R"(\times)", f[1],
           "+", Iw(3, m.LHF), R"(\times()", Iw(4, m.IBF), "-", Iw(4, m.IB), ")]=", Fw(9, 0, Vcc), R"(N$\\[9pt])");
    }
    return Vcc;
}

// The chord's stirrups for its spacing, A_sv^c, what the concrete and the
// inclined bars leave of 0.8 V and of 0.07 N_c; its line on the sheet.
// The inclined bars cross the chord at 45 degrees (sin 45 = 0.7071).
REAL chordStirrupArea(const Beam& m, REAL chordShear, REAL Vcc, REAL NcLim, REAL hc0) {
    const auto perSpacing = [&m](double v, double vc, double ad, double nc, double h) {
        return (v - vc - 0.7071 * m.fyd * ad - axialForceShear(kStaticAxialShear, false, nc)) / (m.fyv * h);
    };
    const REAL Acsv = m.IST * perSpacing(chordShear, Vcc, m.ADR, NcLim, hc0);
    const double shown = Acsv / m.IST;
    const std::vector<Field> f = substitutedOperands(
        {{9, 0, chordShear}, {9, 0, Vcc}, {6, 1, m.ADR}, {9, 0, NcLim}, {5, 0, hc0}}, shown, 2,
        [&perSpacing](const std::vector<double>& n) { return perSpacing(n[0], n[1], n[2], n[3], n[4]); });
    WR(9, R"(\indent$=\frac{)", f[0], "-", f[1], R"(-0.7071\times)", Fw(4, 0, m.fyd), R"(\times)", f[2],
       R"(-0.07\times)", f[3], "}{", Fw(4, 0, m.fyv), R"(\times)", f[4], "}=", Fw(5, 2, shown), R"(mm^2/mm$\\[9pt])");
    return Acsv;
}

// The compression chord's stirrups for one spacing, with what the concrete
// (of the flange too) and the inclined bars carry; the result text. False
// after the stop.
bool chordStirrups(const Beam& m, REAL NcLim, std::string& text) {
    const REAL hc0 = m.hc - m.IA;
    const REAL chordShear = 800.0 * m.vAbs;
    const REAL Vcc = chordConcreteShear(m, hc0);
    WR(9, R"($\frac{A^c_{sv}}{s_c}=\frac{0.8V-V_c-f_{yd}A_dsin\alpha-0.07N_c}{f_{yv}h_{c0}}$\\[9pt])");
    REAL Acsv = chordStirrupArea(m, chordShear, Vcc, NcLim, hc0);
    // Concrete and inclined bars carrying the chord's shear need no
    // stirrups by calculation: the chord gets the least bar, never a
    // negative area.
    if (Acsv < 0.0f) {
        WR(9, R"($A^c_{sv}<0$,\ 计算不需要,\ 取$A^c_{sv}=0$（按构造配置）\\[9pt])");
        Acsv = 0.0f;
    }
    WR(8, " AsvC=", Fw(7, 1, Acsv), " mm^2");
    const int32_t diameter = IFINDSD(REAL(0.5 * Acsv));
    if (diameter <= 50) {
        WR(9, "$A^c_{sv}=", Fw(7, 1, Acsv), R"(mm^2$,\ 箍筋直径可选用)", Iw(2, diameter), R"($mm$\\[9pt])");
        WR(8, " 孔侧垂直箍Av=", Fw(5, 1, m.AVR), ";斜筋Ad=", Fw(5, 1, m.ADR), ";AsvC=", Fw(5, 1, Acsv),
           ",可配二肢箍φ", Iw(2, diameter));
        text = rec("孔侧垂直箍Av=", Fw(5, 1, m.AVR), ";斜筋Ad=", Fw(5, 1, m.ADR), ";AsvC=", Fw(5, 1, Acsv),
                   ",可配二肢箍φ", Iw(2, diameter));
    } else {
        bothReports(R"(算出的箍筋直径过大(>50mm),\ 可能求解失败！)");
        text = R"(算出的箍筋直径过大(>50mm),\ 可能求解失败！)";
    }
    return true;
}

}  // namespace

void ZUNBMHC(int32_t& KSTEP, const int32_t& IB, const int32_t& IH, const int32_t& ICS,
             const int32_t& ISS, const int32_t& JSS, const int32_t& IA, const int32_t& IBF,
             const int32_t& LHF, const int32_t& IDH, const int32_t& IE, const int32_t& IST,
             const REAL& XM, const REAL& ADR, const REAL& AVR, REAL& XLAMB, const REAL& V) {
    // The arguments no step of the dialogue can take, each with the range its
    // tables and clauses hold for: a size of nothing, a grade or steel code the
    // strength tables lack (a steel code 0 had printed "Fyd= NaN"), a flange or
    // an area placed of less than nothing, a value that is no number. a is less
    // than half the compression chord, whose stirrups are sized on h_c - a;
    // where that chord is shallower than 150 mm the opening's own check refuses
    // it. Every size is a length of the shared rule, the stirrups' spacing
    // among them (the chord's stirrups are sized for it); the opening's
    // proportions and a hogging moment keep the design's own refusals; KSTEP
    // is the dialogue's, settled from the areas placed.
    const opening::BeamArguments beam{IB, IH, ICS, ISS, JSS, IA, IST, IE, XM, V,
                                      {"钢筋合力点至截面边缘距离a", "钢筋合力点至截面边缘距离$a$"}};
    const ArgumentCheck args("ZUNBMHC", opening::argumentTable(beam, {
        {{"翼缘宽度b'f", R"(翼缘宽度$b"_f$)"}, IBF, rule::wholeLengthOrNil()},
        {{"翼缘厚度h'f", R"(翼缘厚度$h"_f$)"}, LHF, rule::wholeLengthOrNil()},
        {{"孔洞直径d0", "孔洞直径$d_0$"}, IDH, rule::wholeLength()},
    }, chordCover(IH, IDH, IE), {
        {{"实配倾斜钢筋截面积Ad", "实配倾斜钢筋截面积$A_d$"}, ADR, rule::atLeast(0.0f)},
        {{"实配垂直箍筋截面积Av", "实配垂直箍筋截面积$A_v$"}, AVR, rule::atLeast(0.0f)},
        {{"梁剪跨比λ", R"(梁剪跨比$\lambda$)"}, XLAMB, rule::finite()},
    }));
    if (opening::refusedWithHeading(args, 1203, "zun1203.pdf", "有圆形孔洞梁配筋计算")) return;
    Beam m{};
    m.IB = IB, m.IH = IH, m.IA = IA, m.IDH = IDH, m.ICS = ICS, m.ISS = ISS, m.JSS = JSS, m.IBF = IBF;
    m.LHF = LHF, m.IE = IE, m.IST = IST, m.XM = XM, m.ADR = ADR, m.AVR = AVR, m.V = V;
    m.b = IB, m.h = IH, m.d0 = IDH, m.e0 = IE, m.bf = IBF, m.hf = LHF, m.grade = ICS;
    m.fc = GETFC(m.grade);
    m.ft = GETFT(m.grade);
    m.fyv = GETFYV(JSS);   // GB50010-2010 4.2.3: at most 360 in shear, whatever the grade
    m.fyd = GETFY(ISS);
    m.h0 = m.h - IA;
    m.hc = (m.h - m.d0) / 2 + m.e0;   // compression chord, above the opening
    m.ht = m.h - m.d0 - m.hc;         // tension chord, below it
    m.vAbs = std::fabs(static_cast<double>(V));

    inputLines(m, XLAMB);
    settleStep(KSTEP, AVR, ADR);
    if (!openingFits(m)) return;
    if (KSTEP == 0) {
        if (!leastStirrupsStep(m, KSTEP, XLAMB)) return;
    } else if (KSTEP == 1) {
        if (!leastInclinedBarsStep(m, KSTEP, XLAMB)) return;
    } else if (KSTEP == 2) {
        placedBarsStep(m);
    }
    const bool tooSmall = sectionFails(m);
    REAL NcLim = 0.0f;
    std::string text;
    if (!chordForce(m, NcLim) || !chordStirrups(m, NcLim, text)) return;
    // A section too small for the shear is no design, whatever the stirrups.
    if (tooSmall) text = "V>[V],不满足截面尺寸要求！";
    WDialogPutString(1025, Chars<95>(text).str());
    WDialogPutString(1026, " ");
    closeReports();
}

}  // namespace woj

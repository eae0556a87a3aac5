#include "columns/colshear.h"

#include <cmath>
#include <limits>
#include <string>

#include "basis/concreteshear.h"
#include "basis/materials.h"
#include "basis/seismicfactors.h"
#include "columns/refusal.h"
#include "columns/seismic.h"
#include "report/arguments.h"
#include "report/finish.h"
#include "report/lookups.h"
#include "report/report.h"
#include "report/places.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

// The sheet's completion of a "\lambda=..." record: the clamp (side -1
// raised to 1, +1 cut to 3), or none.
void lambdaTail(int side) {
    if (side < 0) WR(9, R"(<1$,\ 取$\lambda=1$\\[9pt])");
    else if (side > 0) WR(9, R"(>3$,\ 取$\lambda=3$\\[9pt])");
    else WR(9, R"($\\[9pt])");
}

// The sheet's "\lambda=\frac{H_n}{2h_0}=..." up to lambda, the record left
// open for its completion or closed here.
void lambdaLine(const REAL& Hn, const REAL& h0, const REAL& lam, bool close) {
    WR(9, R"($\lambda=\frac{H_n}{2h_0}=\frac{)", substitutedValue(7, 0, Hn), R"(}{2\times)", Fw(6, 1, h0), "}=",
       Fw(6, 2, lam), close ? R"($\\[9pt])" : "");
}

// GB50010-2010 6.3.12, 11.4.7: a compression above 0.3 fc A counts as
// 0.3 fc A; both reports say so where it is held (NN and N03 in N).
void heldCompression(const REAL& NN, const REAL& N03) {
    if (!(NN > N03)) return;
    WR(9, "$N=", Fw(12, 0, NN), R"(N>0.3f_cA=)", Fw(9, 0, N03), R"(N$,\ 取$N=0.3f_cA$\\[9pt])");
    WR(8, " N=", Fw(12, 0, NN), "N>0.3fcA=", Fw(9, 0, N03), "N, 取N=0.3fcA");
}

// The brief report's Vcal line, Vc + Vn + Vs (over gamma_RE on the seismic
// road) in kN: its terms as printed give its total as printed, to its last
// place, a half where it rounds away from zero to it. Terms and total print
// with 2 places, or where those do not add up with more, the terms a place
// first, then the total (2 and 2, 3 and 2, 3 and 3, ... up to 8); past that
// the total printed is the printed terms' sum (86.41 - 300.00 + 174.18 had
// stood beside -39.42, one run in four).
void vcalSumLine(const REAL& Vc, const REAL& Vn, const REAL& Vs, const REAL& Vcal, bool tension, bool seismic) {
    const double c = Vc / 1000.0f, n = std::fabs(static_cast<double>(Vn)) / 1000.0f, s = Vs / 1000.0f;
    const double k = seismic ? 1.0 / kGammaREShear : 1.0, sign = tension ? -k : k;
    const PrintedSum p = printedSum({{k, c}, {sign, n}, {k, s}}, Vcal / 1000.0f, 2, 2, 8);
    WR(8, seismic ? " Vcal=(Vc+Vn+Vs)/γRE=(" : " Vcal=Vc+Vn+Vs=", p.term(9, c), tension ? "-" : "+", p.term(9, n), "+",
       p.term(9, s), seismic ? ")/" + gammaREText(kGammaREShear) + "=" : "=", p.printedTotal(9), "kN");
}

// The brief report's substituted beta_c where the section limit's line
// counts one below 1 (above C50): "0.9667×"; at 1 the line reads as before.
std::string briefBetaC(const REAL& bc) { return bc == 1.0f ? std::string() : rec(substitutedValue(4, 2, bc), "×"); }

// The axial force both shear routines take, in kN.
constexpr Argument kAxialForce{"轴向力N", "轴向力$N$"};

// The hoop: a bar of the hoop table (both roads count the area of one leg)
// with at least the two legs of a closed hoop across the shear (the leg
// factors start at 2).
constexpr Argument kHoop{"箍筋直径", "箍筋直径"}, kLegs{"箍筋肢数", "箍筋肢数"};

// Each argument RCVPJC's table refused named on both reports under the
// sheet's heading, the first in field 1025; both units closed.
bool argumentsRefused(const ArgumentCheck& c) {
    if (!c.refused()) return false;
    sheetHeading(502, "zun0502.pdf", "柱单向受剪承载力复核");
    c.report();
    // Whole, as the brief report has it: a 95-byte result text could cut it.
    WDialogPutString(1025, c.first());
    WDialogPutString(1026, " ");
    closeReports();
    return true;
}

// One call's section, materials and stirrups (forces in N, lengths in mm).
struct Shear {
    REAL fc, ft, bc, fyv, leg, Asv;
    REAL b, h, A, h0, Hn, lam;
    bool tension;
    REAL absN;
};

// What RCVPJC is given, by its arguments' names.
struct ShearInputs {
    int32_t IB, IH, IA, ICS, IDG, ISS, NLEGS, KGRADE;
    REAL HN, N, S;
};

// The brief report's first line, the sheet's heading, picture and input
// block, the materials and the section; what the roads work with.
Shear inputLines(const ShearInputs& in) {
    Shear v;
    v.tension = in.N < 0.0f;
    v.absN = std::fabs(static_cast<double>(in.N));
    WR(8, v.tension ? " 轴向拉力N=" : " 轴向压力N=", Fw(9, 2, v.tension ? v.absN : in.N), "kN; 箍筋间距s=",
       Fw(5, 0, in.S), "mm");

    const int32_t num = 502;
    sheetHeading(num, "zun0502.pdf", "柱单向受剪承载力复核");
    TEXFIG0101(8, in.IB, in.IH, 0, 0, 0, 1, 1.0f);

    WR(9, R"(\indent\heiti【输入信息】\songti\\[9pt])");
    WR(9, "$b=", Iw(5, in.IB), R"(mm,\ h=)", Iw(5, in.IH), R"(mm,\ a=)", Iw(3, in.IA), R"(mm,\ H_n=)",
       Fw(6, 2, in.HN), R"(m$\\[9pt])");
    if (in.IDG == 7)
        WR(9, "混凝土C", Iw(2, in.ICS), R"(,\ 箍筋强度等级)", Iw(3, in.ISS), R"(MPa,\ 直径6.5mm,\)",
           Iw(2, in.NLEGS), R"(肢,\ 间距$s=)", Fw(5, 0, in.S), R"(mm$,\ )");
    else
        WR(9, "混凝土C", Iw(2, in.ICS), R"(,\ 箍筋强度等级)", Iw(3, in.ISS), R"(MPa,\ 直径)", Iw(2, in.IDG),
           R"(mm,\)", Iw(2, in.NLEGS), R"(肢,\ 间距$s=)", Fw(5, 0, in.S), R"(mm$,\ )");
    if (in.KGRADE <= 4) WR(9, "抗震等级=", Iw(2, in.KGRADE), R"(\\[9pt])");
    else WR(9, R"(非抗震设计\\[9pt])");
    WR(9, v.tension ? "轴向拉力$N=" : "轴向压力$N=", Fw(11, 2, v.tension ? v.absN : in.N), R"(kN$\\[9pt])");
    WR(9, R"(\indent\heiti【解】\songti\\[9pt])");

    const REAL fcu = static_cast<double>(in.ICS);
    v.fc = GETFC(fcu);
    v.ft = GETFT(fcu);
    v.bc = concreteBetaC(static_cast<double>(in.ICS));
    v.fyv = GETFYV(in.ISS);
    v.leg = FASGJ(in.IDG);
    v.Asv = in.NLEGS * v.leg;
    WR(8, " C", Iw(2, in.ICS), "; Fc=", Fw(5, 1, v.fc), "; Ft=", Fw(5, 2, v.ft), "MPa; βc=", Fw(5, 2, v.bc),
       "; Fyv=", Fw(4, 0, v.fyv), "MPa");

    v.b = static_cast<double>(in.IB);
    v.h = static_cast<double>(in.IH);
    v.A = v.b * v.h;
    v.h0 = static_cast<double>(in.IH - in.IA);
    const REAL n = 1000.0f * in.N / (v.fc * v.A);
    WR(8, " 轴压比n=", Fw(6, 3, n), " 柱截面x,y方向尺寸=", Fw(6, 0, v.b), "mm;", Fw(6, 0, v.h), "mm; a=",
       Iw(3, in.IA), "mm");
    WR(9, "$h_0=", Iw(4, in.IH), "-", Iw(3, in.IA), "=", Iw(5, in.IH - in.IA), R"(mm,\ A_{sv}=)", Iw(2, in.NLEGS),
       R"(\times)", Fw(6, 1, v.leg), "=", Fw(6, 1, v.Asv), R"(mm^2$\\[9pt])");

    v.Hn = 1000.0f * in.HN;
    v.lam = 0.5f * v.Hn / v.h0;
    WR(8, " 柱净高Hn=", Fw(8, 1, v.Hn), "mm; λy=0.5Hn/h0=", Fw(7, 2, v.lam));
    return v;
}

// GB50010-2010 6.3.1: the section limit of non-seismic design in both
// reports and field 1025 (N).
REAL staticSectionLimit(const Shear& v, const int32_t& IB, const int32_t& IH, const int32_t& IA) {
    WR(8, " 非抗震设计");
    bothReports("①计算静载下柱斜截面受剪尺寸限制条件");
    // A deep section (h_w/b over 4, h_w = h0 here) takes a smaller factor;
    // it took 0.25 whatever the depth (25 % over the limit at h0/b 6.24).
    const REAL k = shearSectionFactor(v.h0 / v.b);
    const REAL Vlim = shearSectionLimit(v.bc, v.fc, v.b, v.h0, k);
    const bool deep = k < 0.25f;
    if (deep) {
        WR(9, R"($h_w/b=h_0/b=)", Fw(6, 1, v.h0), "/", Fw(6, 1, v.b), "=", Fw(5, 2, v.h0 / v.b), R"(>4$\\[9pt])");
        WR(8, " hw/b=h0/b=", Fw(5, 2, v.h0 / v.b), ">4");
    }
    const std::string kText = deep ? rec(substitutedValue(5, 3, k)) : std::string("0.25");
    WR(9, R"($[V]=)", kText, R"(\beta_cf_cbh_0=)", kText, R"(\times)", substitutedValue(4, 2, v.bc), R"(\times)",
       substitutedValue(4, 1, v.fc), R"(\times)", Iw(4, IB), R"(\times)", Iw(4, IH - IA), "=",
       Fw(7, 1, Vlim / 1000.0f), R"(kN$\\[9pt])");
    WR(8, " [V]=", kText, "βc×fc×b×h0=", kText, "×", briefBetaC(v.bc), substitutedValue(4, 1, v.fc), "×",
       Fw(5, 0, v.b), "×", Fw(5, 0, v.h0), "=", Fw(12, 1, Vlim), "N");
    putResult(1025, rec(" [Vy]=", Fw(6, 1, Vlim / 1000.0f), "kN"), 0);
    return Vlim;
}

// GB50010-2010 11.4.6: the section limit of seismic design in both reports
// and field 1025 (N).
REAL seismicSectionLimit(const Shear& v) {
    WR(8, " 抗震设计");
    bothReports("①计算地震下柱斜截面受剪尺寸限制条件");
    lambdaLine(v.Hn, v.h0, v.lam, true);
    // [V] = c beta_c fc b h0 / gamma_RE, and which factor that is on both
    // reports: lambda's side of 2 and, past it, which column's (at or below
    // 2 the 0.15 had been taken without a word, and the brief had named the
    // factor only past 2).
    const SeismicShearLimit limit = seismicShearLimit(v.lam, v.bc, v.fc, v.b, v.h0);
    seismicShearFactorLines("", limit, "", true);
    const REAL c = limit.c;
    const REAL Vlim = limit.bound / kGammaREShear;
    const std::string gamma = gammaREText(kGammaREShear);
    WR(8, " [Vy]=s×βc×Fc×b×h0/γRE=", Fw(4, 2, c), "×", briefBetaC(v.bc), substitutedValue(4, 1, v.fc), "×",
       Fw(5, 0, v.b), "×", Fw(5, 0, v.h0), "/", gamma, "=", Fw(12, 1, Vlim), "N");
    WR(9, "$[V]=", Fw(4, 2, c), R"(\beta_cf_cbh_0/\gamma_{RE}=)", Fw(4, 2, c), R"(\times)",
       substitutedValue(4, 2, v.bc), R"(\times)", substitutedValue(4, 1, v.fc), R"(\times)", Fw(6, 1, v.b),
       R"(\times)", Fw(6, 1, v.h0), "/", gamma, "=", Fw(7, 1, Vlim / 1000.0f), R"(kN$\\[9pt])");
    putResult(1025, rec(" 截面限制条件! [Vy]=", Fw(6, 1, Vlim / 1000.0f), "kN"), 0);
    return Vlim;
}

// The brief report's stirrup share, fyv Asv h0 / s (N).
void stirrupShareLine(const Shear& v, const REAL& S, const REAL& Vs) {
    WR(8, " Vs=Fyv×Asv×h0/s=", Fw(5, 0, v.fyv), "×", Fw(7, 1, v.Asv), "×", Fw(5, 0, v.h0), "/",
       substitutedValue(6, 1, S), "=", Fw(9, 2, Vs), "N");
}

// GB50010-2010 11.4.8 where the tension takes the concrete's term V_cN below
// nil: V_cN is held at nil, as the stirrup design of CALVCRE holds it, and
// the capacity is the stirrups' own over gamma_RE, which is the floor the
// clause sets (the formula's right side had been printed as a capacity below
// nil before that floor was taken). Both reports give V_cN and the capacity
// from it.
REAL heldSeismicCapacity(const Shear& v, const SeismicConcreteShear& cs, const REAL& S, const REAL& Vs) {
    seismicConcreteShearLine("", cs);
    stirrupShareLine(v, S, Vs);
    const double c = cs.vc / 1000.0f, pull = -cs.vn / 1000.0f;   // Vc and 0.2N, kN
    const PrintedSum raw = printedSum({SumTerm(c), SumTerm(-pull)}, cs.raw / 1000.0f, 2, 2, 8);
    WR(8, " VcN=Vc-0.2N=", raw.term(9, c), "-", raw.term(9, pull), "=", raw.printedTotal(9), "kN<0, 取VcN=0");
    const REAL Vcal = (cs.vcn + Vs) / kGammaREShear;
    const std::string gamma = gammaREText(kGammaREShear);
    WR(9, R"($V_{cal}=\frac{1}{\gamma_{RE}}(V_{cN}+f_{yv}\frac{A_{sv}}{s}h_0)=\frac{1}{)", gamma, R"(}(0+)",
       Fw(4, 0, v.fyv), R"(\times\frac{)", Fw(7, 1, v.Asv), "}{", substitutedValue(4, 0, S), R"(}\times)",
       Fw(6, 1, v.h0), R"()$\\[9pt])");
    WR(9, R"(\indent$=)", Fw(9, 2, Vcal / 1000.0f), R"(kN$\\[9pt])");
    const double k = 1.0 / kGammaREShear, s = Vs / 1000.0f;
    const PrintedSum p = printedSum({{k, 0.0}, {k, s}}, Vcal / 1000.0f, 2, 2, 8);
    WR(8, " Vcal=(VcN+Vs)/γRE=(", p.term(9, 0.0), "+", p.term(9, s), ")/", gamma, "=", p.printedTotal(9), "kN");
    return Vcal;
}

// GB50010-2010 11.4.7, 11.4.8: the seismic capacity in both reports (N).
REAL seismicCapacity(const Shear& v, const REAL& N, const REAL& S) {
    bothReports("②计算受剪承载力");
    lambdaLine(v.Hn, v.h0, v.lam, false);
    // The tension's size, or the compression (N in kN, compression positive).
    const REAL force = 1000.0f * (v.tension ? REAL(v.absN) : N);
    const SeismicConcreteShear cs =
        seismicConcreteShear(v.lam, static_cast<double>(v.ft) * v.b * v.h0, v.tension, force, v.fc, v.A);
    const REAL Vc = cs.vc;
    // V_c as its line gives it, worked in double from the operands it prints
    // (lambda with the places that come nearest the V_c the design takes): a
    // REAL's last digits had printed 851199.9 beside operands giving 5.4 N
    // more.
    const Field ft = substitutedValue(4, 1, v.ft);
    const double ftbh0 = 1.05 * printedValue(ft) * static_cast<double>(v.b) * static_cast<double>(v.h0);
    const auto vcTail = [&](const char* div, double by) {
        WR(8, " Vc=1.05×Ft×b×h0/", div, "=1.05×", ft, "×", Fw(5, 0, v.b), "×", Fw(5, 0, v.h0), "/", div, "=",
           Fw(12, 1, ftbh0 / by), "N");
    };
    if (cs.lambdaSide < 0) {
        vcTail("(2.0)", 2.0);
    } else if (cs.lambdaSide > 0) {
        vcTail("(4.0)", 4.0);
    } else {
        const auto redo = [&](double shown) { return ftbh0 / (shown + 1.0); };
        const Field lambda = substitutedFor(substitutedValue(5, 3, v.lam), Vc, 1, redo);
        WR(8, " Vc=1.05×Ft×b×h0/(λ+1)=1.05×", ft, "×", Fw(5, 0, v.b), "×", Fw(5, 0, v.h0), "/(", lambda, "+1)=",
           Fw(12, 1, redo(printedValue(lambda))), "N");
    }
    lambdaTail(cs.lambdaSide);

    WR(9, R"($0.3f_cA=0.3\times)", substitutedValue(4, 1, v.fc), R"(\times)", Fw(6, 1, v.b), R"(\times)",
       Fw(6, 1, v.h), "=", Fw(9, 0, cs.n03), R"(N$\\[9pt])");
    if (!v.tension) heldCompression(force, cs.n03);
    const REAL Vs = v.fyv * v.Asv * v.h0 / S;
    if (cs.held) return heldSeismicCapacity(v, cs, S, Vs);
    WR(9, R"($V_{cal}=\frac{1}{\gamma_{RE}}[\frac{1.05}{\lambda+1}f_tbh_0+f_{yv}\frac{A_{sv}}{s}h_0)");
    WR(9, v.tension ? R"(-0.2N]$\\[9pt])" : R"(+0.056N]$\\[9pt])");
    const REAL Vn = cs.vn;
    stirrupShareLine(v, S, Vs);
    const REAL Vcal = (Vc + Vn + Vs) / kGammaREShear;
    WR(9, R"(\indent$=\frac{1}{)", gammaREText(kGammaREShear), R"(}[\frac{1.05}{)", substitutedValue(4, 2, cs.lambda),
       R"(+1}\times)", substitutedValue(4, 2, v.ft), R"(\times)", Fw(6, 1, v.b), R"(\times)", Fw(6, 1, v.h0), "+",
       Fw(4, 0, v.fyv), R"(\times\frac{)", Fw(7, 1, v.Asv), "}{", substitutedValue(4, 0, S), R"(}\times)",
       Fw(6, 1, v.h0), v.tension ? R"(-0.2\times)" : R"(+0.056\times)", Fw(12, 0, cs.n), "]$\\\\[9pt]");
    WR(9, R"(\indent$=)", Fw(9, 2, Vcal / 1000.0f), R"(kN$\\[9pt])");
    vcalSumLine(Vc, Vn, Vs, Vcal, v.tension, true);
    return Vcal;
}

// GB50010-2010 6.3.14, 11.4.8 under tension: the least stirrups, and
// without seismic design the capacity not below the stirrups' own share.
void tensionFloor(const Shear& v, const REAL& S, bool seismic, REAL& Vcal) {
    const REAL Vs = v.fyv * v.Asv * v.h0 / S;
    // fyv Asv h0 / s at least 0.36 ft b h0.
    if (v.fyv * (v.Asv / S) * v.h0 < 0.36f * v.ft * v.b * v.h0) {
        const REAL q = 0.36f * v.ft * v.b * v.h0 / (v.fyv * v.h0);
        WR(8, " y方向箍筋不满足0.36Ft×b×ho,应按此配箍, Asv/sY=", Fw(5, 3, q));
        WR(9, R"(y方向箍筋不满足$0.36f_tbh_0$,\ 应按此配箍$A_{sv}/s=)", Fw(5, 3, q), R"(mm^2/mm$\\[9pt])");
    }
    // 11.4.8's floor, the stirrups' share over gamma_RE, is where the
    // seismic capacity holds V_cN at nil (heldSeismicCapacity).
    if (!seismic && Vcal < Vs) {
        Vcal = Vs;
        WR(8, " 公式右端小于FyvAsvh0/sY=", Fw(9, 2, Vs / 1000.0f), "kN, 取此值做为抗力值");
        WR(9, R"(公式右端小于$f_{yv}A_{sv}h_0/s=)", Fw(9, 2, Vs / 1000.0f), R"(kN$,\ 取此值做为抗力值\\[9pt])");
    }
}

// GB50010-2010 6.3.14 where the tension takes the concrete's term below
// nil: the right side is then below f_yv A_sv h0 / s, which the clause takes
// instead, so V_cN = 1.75/(lambda+1) f_t b h0 - 0.2N is held at nil and the
// capacity is the stirrups' own, on both reports as the seismic road holds
// its V_cN (the right side had been printed as a capacity below nil, -82.40
// kN, before the caller's floor).
void heldStaticCapacity(const ConcreteShear& cs, const REAL& FYV, const REAL& asvShown, const REAL& S, const REAL& H0,
                        const REAL& Vs, REAL& VCAL) {
    const double ftbh0 = printedAt(cs.ftbh0, 0), n = printedAt(cs.n, 0);
    const Field lambda = substitutedFor(Fw(5, 2, cs.lambda), cs.raw, 0, [&](double shown) {
        return spanConcreteShear(kStaticAxialShear, shown, ftbh0) + axialForceShear(kStaticAxialShear, true, n);
    });
    WR(9, R"($V_{cN}=\frac{1.75}{\lambda+1}f_tbh_0-0.2N=\frac{1.75}{)", lambda, R"(+1}\times)", Fw(9, 0, cs.ftbh0),
       R"(-0.2\times)", Fw(9, 0, cs.n), "=", Fw(12, 0, cs.raw), R"(N<0$,\ 取$V_{cN}=0$\\[9pt])");
    VCAL = cs.vcn + Vs;
    WR(9, R"($V_{cal}=V_{cN}+f_{yv}\frac{A_{sv}}{s}h_0=0+)", Fw(4, 0, FYV), R"(\times\frac{)", Fw(7, 1, asvShown), "}{",
       substitutedValue(4, 0, S), R"(}\times)", Fw(6, 1, H0), R"($\\[9pt])");
    WR(9, R"(\indent$=)", Fw(9, 2, VCAL / 1000.0f), R"(kN$\\[9pt])");
    const double c = cs.vc / 1000.0f, pull = -cs.vn / 1000.0f, s = Vs / 1000.0f;   // Vc, 0.2N and Vs, kN
    const PrintedSum raw = printedSum({SumTerm(c), SumTerm(-pull)}, cs.raw / 1000.0f, 2, 2, 8);
    WR(8, " VcN=Vc-0.2N=", raw.term(9, c), "-", raw.term(9, pull), "=", raw.printedTotal(9), "kN<0, 取VcN=0");
    const PrintedSum p = printedSum({{1.0, 0.0}, {1.0, s}}, VCAL / 1000.0f, 2, 2, 8);
    WR(8, " Vcal=VcN+Vs=", p.term(9, 0.0), "+", p.term(9, s), "=", p.printedTotal(9), "kN");
}

}  // namespace

void CALCRVNE(const int32_t& IDG, const int32_t& NLEGS, const REAL& A, const REAL& B, const REAL& /*H*/,
              const REAL& H0, const REAL& FC, const REAL& FT, const REAL& FYV, const REAL& HNMM,
              const REAL& ASV, const REAL& S, const REAL& N, REAL& VCAL) {
    // A section, its h0 and clear height above nil, f_c and f_t of C15 to
    // C80 (Table 4.1.4), f_yv and a spacing above nil, stirrups of no less
    // than no area, a force that is a number. H is not read.
    const ArgumentCheck c("CALCRVNE", {
        {kHoop, IDG, rule::hoopDiameter()},
        {kLegs, NLEGS, rule::wholeAtLeast(2)},
        {{"截面面积A", "截面面积$A$"}, A, rule::above(0.0f)},
        {{"截面宽度b", "截面宽度$b$"}, B, rule::length(LengthUnit::Millimetre)},
        {{"截面有效高度h0", "截面有效高度$h_0$"}, H0, rule::length(LengthUnit::Millimetre)},
        {kConcreteFc, FC, rule::concreteFc()},
        {{"混凝土抗拉强度设计值ft", "混凝土抗拉强度设计值$f_t$"}, FT, rule::concreteFt()},
        {{"箍筋强度设计值fyv", R"(箍筋强度设计值$f_{yv}$)"}, FYV, rule::above(0.0f)},
        {{"柱净高Hn", "柱净高$H_n$"}, HNMM, rule::length(LengthUnit::Millimetre)},
        {{"箍筋面积Asv", "箍筋面积$A_{sv}$"}, ASV, rule::atLeast(0.0f)},
        {{"箍筋间距s", "箍筋间距$s$"}, S, rule::length(LengthUnit::Millimetre)},
        {kAxialForce, N, rule::force()},
    });
    if (refusedInField(c)) {
        VCAL = std::numeric_limits<float>::quiet_NaN();
        return;
    }
    const REAL ftbh0 = FT * B * H0;
    const REAL lam = 0.5f * HNMM / H0;
    const REAL Nn = 1000.0f * N;
    WR(8, " N/(Fc×A)=", Fw(6, 3, Nn / (FC * A)), "; Ft×b×h0y=", Fw(9, 1, ftbh0));

    // GB50010-2010 6.3.12, 6.3.14: lambda within 1..3, a compression counted
    // at most 0.3 fc A, a tension taking 0.2 N off.
    const bool tension = N < 0.0f;
    const REAL force = tension ? REAL(std::fabs(static_cast<double>(Nn))) : Nn;
    const ConcreteShear cs = staticConcreteShear(lam, ftbh0, tension, force, FC, A);
    lambdaLine(HNMM, H0, lam, false);
    lambdaTail(cs.lambdaSide);

    WR(9, R"($0.3f_cA=0.3\times)", substitutedValue(4, 1, FC), R"(\times)", Fw(12, 1, A), "=", Fw(9, 0, cs.n03),
       R"(N$\\[9pt])");
    if (!tension) heldCompression(Nn, cs.n03);

    const REAL asvShown = NLEGS * FASGJ(IDG);
    const REAL Vs = FYV * ASV * H0 / S;
    if (cs.held) {
        heldStaticCapacity(cs, FYV, asvShown, S, H0, Vs, VCAL);
        return;
    }
    WR(9, R"($V_{cal}=\frac{1.75}{\lambda+1}f_tbh_0+f_{yv}\frac{A_{sv}}{s}h_0)");
    WR(9, tension ? R"(-0.2N$\\[9pt])" : R"(+0.07N$\\[9pt])");
    WR(9, R"(\indent$=\frac{1.75}{)", substitutedValue(4, 2, cs.lambda), R"(+1}\times)", substitutedValue(4, 2, FT),
       R"(\times)", Fw(6, 1, B), R"(\times)", Fw(6, 1, H0), "+", Fw(4, 0, FYV), R"(\times\frac{)",
       Fw(7, 1, asvShown), "}{", substitutedValue(4, 0, S), R"(}\times)", Fw(6, 1, H0),
       tension ? R"(-0.2\times)" : R"(+0.07\times)", Fw(12, 0, cs.n), "$\\\\[9pt]");
    VCAL = cs.vc + cs.vn + Vs;
    WR(9, R"(\indent$=)", Fw(9, 2, VCAL / 1000.0f), R"(kN$\\[9pt])");
    vcalSumLine(cs.vc, cs.vn, Vs, VCAL, tension, false);
}

void RCVPJC(const int32_t& IB, const int32_t& IH, const int32_t& IA, const int32_t& ICS,
            const int32_t& IDG, const int32_t& ISS, const int32_t& NLEGS, const int32_t& KGRADE,
            const REAL& HN, const REAL& N, const REAL& S) {
    // What the check holds for: a section b x h with its bars a inside each
    // face (0 < a < h/2, so h0 > 0), concrete C15 to C80 (Table 4.1.4), the
    // hoop with a strength of Table 4.2.3-1, a spacing and a clear height
    // above nil, a seismic grade 1 to 4 (11.1.3) or 5 and above for
    // non-seismic design, and an axial force that is a number (any
    // compression is held at 0.3 fc A, any tension floored by the stirrups).
    const ArgumentCheck args("RCVPJC", {
        {{"截面宽度b", "截面宽度$b$"}, IB, rule::wholeLength()},
        {{"截面高度h", "截面高度$h$"}, IH, rule::wholeLength()},
        {kBarCentre, IA, rule::barCentre(IH, "h")},
        {kConcreteGrade, ICS, rule::concreteGrade()},
        {kHoop, IDG, rule::hoopDiameter()},
        {kLegs, NLEGS, rule::wholeAtLeast(2)},
        {{"箍筋强度等级", "箍筋强度等级"}, ISS, rule::steelGrade()},
        {kSeismicGrade, KGRADE, rule::seismicGrade()},
        {{"柱净高Hn", "柱净高$H_n$"}, HN, rule::length(LengthUnit::Metre)},
        {kAxialForce, N, rule::force()},
        {{"箍筋间距s", "箍筋间距$s$"}, S, rule::length(LengthUnit::Millimetre)},
    });
    if (argumentsRefused(args)) return;
    const Shear v = inputLines({.IB = IB, .IH = IH, .IA = IA, .ICS = ICS, .IDG = IDG, .ISS = ISS, .NLEGS = NLEGS,
                                .KGRADE = KGRADE, .HN = HN, .N = N, .S = S});
    const bool seismic = KGRADE <= 4;
    REAL Vlim, Vcal;
    if (!seismic) {
        Vlim = staticSectionLimit(v, IB, IH, IA);
        bothReports("②计算受剪承载力");
        // The stirrup term counts the area the sheet shows and substitutes
        // (legs x one bar), as on the seismic road; the halved two-leg table
        // area would make the printed result disagree with its own formula.
        CALCRVNE(IDG, NLEGS, v.A, v.b, v.h, v.h0, v.fc, v.ft, v.fyv, v.Hn, v.Asv, S, N, Vcal);
    } else {
        Vlim = seismicSectionLimit(v);
        Vcal = seismicCapacity(v, N, S);
    }
    if (v.tension) tensionFloor(v, S, seismic, Vcal);

    putResult(1025, rec(" [Vy]=", Fw(8, 1, Vlim / 1000.0f), " kN; 计算值Vcal=", Fw(8, 1, Vcal / 1000.0f), "kN"), 2);

    const REAL Vu = Vlim <= Vcal ? Vlim : Vcal;
    // The section limit by the name each report gave it.
    WR(8, seismic ? " Vu取[Vy]和计算值Vcal的较小者，即Vu=" : " Vu取[V]和计算值Vcal的较小者，即Vu=", Fw(9, 2, Vu / 1000.0f),
       "kN");
    WR(9, R"($V_u$取$[V]$和计算值$V_{cal}$的较小者，即$V_{u}=)", Fw(9, 2, Vu / 1000.0f), R"(kN$\\[9pt])");
    putResult(1026, rec("Vu取[Vy]和Vcal的较小者,即Vu=", Fw(9, 2, Vu / 1000.0f), "kN"), 1);

    closeReports();
}

}  // namespace woj

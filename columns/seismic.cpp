#include "columns/seismic.h"

#include <cmath>
#include <limits>
#include <string>

#include "basis/bars.h"
#include "basis/materials.h"
#include "basis/seismicfactors.h"
#include "columns/refusal.h"
#include "columns/stirspace.h"
#include "report/finish.h"
#include "report/lookups.h"
#include "report/places.h"
#include "runtime/format.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// GB50010-2010 Table 11.4.17 (ordinary and compound hoops): λv by grade, a
// row for n up to its own bound. The table gives no value between two rows:
// n between them takes the next row up, the larger λv. Grade 1 has no value
// past 0.90 (its last two rows are blank), grades 2 to 4 none past 1.05.
// (Each bound had been read 0.001 further out, 0.301 for grade 1's first:
// n 0.9009 took the 0.9 row, and grade 1 a λv of 0.30 the table lacks.)
const float kRatioBounds[9] = {0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.05f};
const float kLambdaV[3][9] = {
    {0.10f, 0.11f, 0.13f, 0.15f, 0.17f, 0.20f, 0.23f, kNaN, kNaN},
    {0.08f, 0.09f, 0.11f, 0.13f, 0.15f, 0.17f, 0.19f, 0.22f, 0.24f},
    {0.06f, 0.07f, 0.09f, 0.11f, 0.13f, 0.15f, 0.17f, 0.20f, 0.22f},
};

// The stirrup diameters offered, the last reached only by a spacing below
// 80 mm.
const int32_t kStirrupDiameters[6] = {6, 8, 10, 12, 14, 16};

}  // namespace

// rho_v to five places: at four (0.0080 for 0.00804) the line redid to
// another spacing than it printed.
REAL volumeRatioSpacing(int32_t d, const REAL& suml, const REAL& acor, const REAL& rhov) {
    const REAL as1 = barArea(d);
    const REAL s = as1 * suml / (acor * rhov);
    std::string area = rec(Fw(6, 1, as1));
    area.erase(0, area.find_first_not_of(' '));
    WR(9, "箍筋直径", Iw(1, d), R"(mm，则$s=\frac{A_s\sum l}{A_{cor}\rho_v}=\frac{)", area, R"(\times)", Fw(9, 0, suml), "}{",
       Fw(9, 0, acor), R"(\times)", Fw(7, 5, rhov), "}=", Fw(6, 1, s), R"(mm$\\[9pt])");
    return s;
}

void tensionFloor(const char* dir, const REAL& ftbh0, const REAL& fyv, const REAL& h0, REAL& asvs) {
    const REAL least = tensionStirrupFloor(ftbh0, fyv, h0);
    const bool governs = asvs < least;
    const REAL used = governs ? least : asvs;
    WR(9, R"(受拉,\ )", dir, R"($f_{yv}A_{sv}h_0/s\geq0.36f_tbh_0$,\ $(\frac{A_{sv}}{s})_{min}=\frac{0.36\times)",
       Fw(9, 0, ftbh0), "}{", Fw(4, 0, fyv), R"(\times)", Fw(5, 0, h0), "}=", Fw(6, 3, least), governs ? ">" : R"(\leq)",
       Fw(6, 3, asvs), R"($,\ 取$A_{sv}/s=)", Fw(6, 3, used), R"(mm^2/mm$\\[9pt])");
    WR(8, " 受拉", dir, "0.36Ft×b×h0/(Fyv×h0)=0.36×", Fw(9, 0, ftbh0), "/(", Fw(4, 0, fyv), "×", Fw(5, 0, h0), ")=",
       Fw(6, 3, least), governs ? ">" : "≤", Fw(6, 3, asvs), ", 取Asv/s=", Fw(6, 3, used));
    asvs = used;
}

REAL tensionStirrupFloor(const REAL& ftbh0, const REAL& fyv, const REAL& h0) { return 0.36f * ftbh0 / (fyv * h0); }

REAL confinedSpacingLimit(const int32_t& KGRADE) { return KGRADE <= 2 ? 100.0f : 150.0f; }

const char* confinedSpacingRule(const int32_t& KGRADE) {
    if (KGRADE <= 1) return "一级抗震柱端加密区箍筋最大间距100mm(且不大于6d, d为纵筋最小直径)";
    if (KGRADE == 2) return "二级抗震柱端加密区箍筋最大间距100mm(且不大于8d, d为纵筋最小直径)";
    if (KGRADE == 3) return "三级抗震柱端加密区箍筋最大间距150mm(柱根100mm, 且不大于8d, d为纵筋最小直径)";
    return "四级抗震柱端加密区箍筋最大间距150mm(柱根100mm, 且不大于8d, d为纵筋最小直径)";
}

void capConfinedSpacing(const ConfinedHoops& HOOPS, const char* SHORTCAPPED, REAL& S, REAL& RHOV, REAL& ALAMV) {
    const REAL limit = confinedSpacingLimit(HOOPS.KGRADE);
    const char* rule = confinedSpacingRule(HOOPS.KGRADE);
    if (S > limit) {
        const REAL found = S;
        S = limit;
        RHOV = HOOPS.AS1 * HOOPS.SUML / (HOOPS.ACOR * S);
        ALAMV = HOOPS.FYV * RHOV / HOOPS.FCUSED;
        WR(9, rule, R"(:\ 箍筋直径)", Iw(2, HOOPS.IDG), R"(mm时$s=)", Fw(6, 1, found), "mm>", Fw(4, 0, limit),
           R"(mm$,\ 取$s=)", Fw(4, 0, S), R"(mm,\ \rho_v=\frac{A_s\sum l}{A_{cor}s}=\frac{)", Fw(5, 1, HOOPS.AS1),
           R"(\times)", Fw(9, 0, HOOPS.SUML), "}{", Fw(9, 0, HOOPS.ACOR), R"(\times)", Fw(4, 0, S), "}=",
           Fw(7, 5, RHOV), R"($\\[9pt])");
        WR(8, " ", rule, ": 箍筋直径", Iw(2, HOOPS.IDG), "mm时s=", Fw(6, 1, found), "mm>", Fw(4, 0, limit), "mm, 取s=",
           Fw(4, 0, S), "mm, ρv=", Fw(7, 5, RHOV));
        return;
    }
    const std::string why = SHORTCAPPED ? rec("已按", SHORTCAPPED, "取100mm") : std::string("由体积配箍率控制");
    WR(9, rule, R"(:\ 箍筋直径)", Iw(2, HOOPS.IDG), R"(mm时$s=)", Fw(6, 1, S), R"(mm\leq)", Fw(4, 0, limit),
       R"(mm$,\ )", why, R"(\\[9pt])");
    WR(8, " ", rule, ": 箍筋直径", Iw(2, HOOPS.IDG), "mm时s=", Fw(6, 1, S), "mm≤", Fw(4, 0, limit), "mm, ", why);
}

REAL FDALMDR(const int32_t& KGRADE, const REAL& AN) {
    // The table has the rows of the seismic grades 1 to 4, each from n = 0
    // to its end: past it, or a ratio that is no number, it gives no λv.
    const ArgumentCheck c("FDALMDR", {
        {kSeismicGrade, KGRADE, confinementGrade()},
        {kAxialRatio, AN, [&KGRADE](ArgumentCheck& k, const Argument& a, const REAL& n) {
             if (KGRADE >= 1 && KGRADE <= 4) k.within(a, n, 0.0f, lambdaVTableEnd(KGRADE));
         }},
    });
    if (refusedInField(c)) return kNaN;
    const float* row = kLambdaV[KGRADE <= 2 ? KGRADE - 1 : 2];
    for (int k = 0; k < 9; ++k)
        if (AN <= kRatioBounds[k]) return row[k];
    return kNaN;
}

REAL lambdaVTableEnd(const int32_t& KGRADE) { return KGRADE == 1 ? 0.9f : 1.05f; }

// GB50010-2010 11.4.17-2 and -4 (short columns at the stricter value).
REAL FDPVMINR(const int32_t& KSHORT, const int32_t& KGRADE) {
    // Every whole number has its row and column (a flag other than 0 and 1,
    // a grade other than 1 to 4, the floor of neither): there is nothing to
    // refuse; its callers hold the flag and the grade to their own rules.
    if (KSHORT == 0) {
        if (KGRADE == 1) return 0.008f;
        if (KGRADE == 2) return 0.006f;
    } else if (KSHORT == 1) {
        if (KGRADE == 1) return 0.015f;
        if (KGRADE >= 2 && KGRADE <= 4) return 0.012f;
    }
    return 0.004f;
}

REAL shearSize(const char* dir, const REAL& V) {
    const REAL v = std::fabs(static_cast<double>(V));
    if (V < 0.0f) {
        WR(8, " ", dir, "剪力V=", Fw(11, 0, V), "N为负, 按其大小计算");
        WR(9, dir, "剪力$V=", Fw(11, 0, V), R"(N<0$,\ 按其大小$|V|=)", Fw(11, 0, v), R"(N$计算\\[9pt])");
    }
    return v;
}

void seismicConcreteShearLine(const char* dir, const SeismicConcreteShear& s) {
    const std::string head = *dir ? rec(dir, R"(:\ )") : std::string();
    // lambda with the places at which the line gives the V_cN it prints.
    const double ftbh0 = printedAt(s.ftbh0, 0), n = printedAt(s.n, 0);
    const Field lambda = substitutedFor(Fw(5, 2, s.lambda), s.raw, 0, [&](double shown) {
        return spanConcreteShear(kSeismicAxialShear, shown, ftbh0) + axialForceShear(kSeismicAxialShear, s.tension, n);
    });
    WR(9, head, R"($V_{cN}=\frac{1.05}{\lambda+1}f_tbh_0)", s.tension ? "-0.2N" : "+0.056N", R"(=\frac{1.05}{)",
       lambda, R"(+1}\times)", Fw(9, 0, s.ftbh0), s.tension ? R"(-0.2\times)" : R"(+0.056\times)",
       Fw(9, 0, s.n), "=", Fw(12, 0, s.raw), s.held ? R"(N<0$,\ 取$V_{cN}=0$\\[9pt])" : R"(N$\\[9pt])");
}

namespace {

// One direction's A_sv/s = (gamma_RE V - V_cN)/(f_yv h0) (GB50010-2010
// 11.4.7, gamma_RE of Table 11.1.6's shear row), on the sheet as the formula
// gives it; none where the concrete carries the shear.
REAL seismicStirrups(const char* dir, const REAL& v, const REAL& vcn, const REAL& fyv, const REAL& h0) {
    const REAL q = (kGammaREShear * v - vcn) / (fyv * h0);
    const bool none = !(q > 0.0f);
    WR(9, dir, R"(:\ $\frac{A_{sv}}{s}=\frac{\gamma_{RE}V-V_{cN}}{f_{yv}h_0}=\frac{)", gammaREText(kGammaREShear),
       R"(\times)", Fw(12, 0, v), "-", Fw(12, 0, vcn), "}{", Fw(4, 0, fyv), R"(\times)", Fw(5, 0, h0), "}=",
       Fw(6, 3, q), none ? R"(\leq0$,\ 取$\frac{A_{sv}}{s}=0$\\[9pt])" : R"(mm^2/mm$\\[9pt])");
    return none ? REAL(0.0f) : q;
}

}  // namespace

REAL concreteGradeOfFc(const REAL& FC) {
    double lo = 15.0, hi = 80.0;
    if (!(FC > concreteFc(15.0f))) return 15.0f;
    if (!(FC < concreteFc(80.0f))) return 80.0f;
    for (int k = 0; k < 60; ++k) {
        const double mid = 0.5 * (lo + hi);
        (concreteFc(static_cast<float>(mid)) < FC ? lo : hi) = mid;
    }
    // A table row's f_c comes back as its own grade, not a hair past it.
    const double whole = std::round(hi);
    return std::fabs(hi - whole) < 0.01 ? whole : hi;
}

SeismicShearLimit seismicShearLimit(const REAL& lambda, const REAL& betac, const REAL& fc, const REAL& B,
                                    const REAL& H0) {
    SeismicShearLimit l{};
    l.frame = lambda > 2.0f;
    l.c = l.frame ? 0.20f : 0.15f;
    l.bound = static_cast<double>(l.c) * betac * fc * B * H0;
    return l;
}

void seismicShearFactorLines(const char* dir, const SeismicShearLimit& limit, const std::string& WORK,
                             bool BRIEFBOTHSIDES) {
    // At or below lambda 2 a frame column and a frame-supporting one alike
    // take 0.15; past it the kind decides, which is not seen here.
    const char* frame = "按框架柱取0.20(框支柱应取0.15)";
    WR(9, dir, R"(截面限制条件(规范11.4.6):\ )", WORK, R"($\lambda)", limit.frame ? R"(>2$,\ )" : R"(\leq2$)",
       limit.frame ? frame : "", R"(\\[9pt])");
    if (limit.frame) WR(8, " ", dir, "截面限制条件(规范11.4.6): λ>2, ", frame);
    else if (BRIEFBOTHSIDES) WR(8, " ", dir, "截面限制条件(规范11.4.6): λ≤2, 取0.15");
}

SeismicShearSection seismicShearSection(const REAL& lambda, const REAL& FC, const REAL& FTBH0, const REAL& V) {
    SeismicShearSection s{};
    s.FC = FC;
    s.FTBH0 = FTBH0;
    s.V = V;
    const REAL grade = concreteGradeOfFc(FC);
    s.ft = concreteFt(grade);
    s.betac = concreteBetaC(grade);
    s.bh0 = FTBH0 / s.ft;
    // b h0 known as one product.
    const SeismicShearLimit limit = seismicShearLimit(lambda, s.betac, FC, s.bh0, 1.0f);
    s.frame = limit.frame;
    s.c = limit.c;
    s.limit = limit.bound;
    s.acting = kGammaREShear * V;
    s.holds = !(s.acting > s.limit);
    return s;
}

std::string seismicShearSectionRefusal(const char* dir) {
    return rec(dir, "剪力超过截面限制条件(规范11.4.6), 截面尺寸不足, 不设计箍筋; 应加大截面或提高混凝土强度等级");
}

void seismicShearSectionLines(const char* dir, const SeismicShearSection& s) {
    seismicShearFactorLines(dir, {s.c, s.frame, s.limit},
                            rec(R"($bh_0=f_tbh_0/f_t=)", Fw(9, 0, s.FTBH0), "/", Fw(4, 2, s.ft), "=", Fw(9, 0, s.bh0),
                                R"(mm^2$,\ )"));
    WR(9, R"($\gamma_{RE}V=)", gammaREText(kGammaREShear), R"(\times)", Fw(12, 0, s.V), "=", Fw(12, 0, s.acting), "N", s.holds ? R"(\leq)" : ">",
       Fw(4, 2, s.c), R"(\beta_cf_cbh_0=)", Fw(4, 2, s.c), R"(\times)", Fw(4, 2, s.betac), R"(\times)",
       Fw(4, 1, s.FC), R"(\times)", Fw(9, 0, s.bh0), "=", Fw(12, 0, s.limit), R"(N$\\[9pt])");
    // The brief report names the limit where it stops the design.
    if (!s.holds) {
        WR(8, " ", dir, "γRE×V=", gammaREText(kGammaREShear), "×", Fw(12, 0, s.V), "=", Fw(12, 0, s.acting), "N>", Fw(4, 2, s.c), "βc×fc×b×h0=",
           Fw(4, 2, s.c), "×", Fw(4, 2, s.betac), "×", Fw(4, 1, s.FC), "×", Fw(9, 0, s.bh0), "=", Fw(12, 0, s.limit),
           "N");
        bothReports(seismicShearSectionRefusal(dir));
    }
}

namespace {

// The width f_t b h0 implies, b = f_t b h0 / (f_t h0), a length not past the
// longest: a section of 1e60 mm (f_t b h0 of 1e30 on h0 of 1e-30) had passed
// its limit and made A_sv/s infinite.
RealRule widthWithinLongest(const REAL& FC, const REAL& H0) {
    return [&FC, &H0](ArgumentCheck& c, const Argument& a, const REAL& FTBH0) {
        const bool taken = FTBH0 > 0.0f && std::isfinite(FTBH0.f()) && H0 > 0.0f && std::isfinite(H0.f()) &&
                           FC >= concreteFc(15.0f) && FC <= concreteFc(80.0f);
        if (!taken) return;
        const double most = static_cast<double>(concreteFt(concreteGradeOfFc(FC))) * H0 * kLongestCalculationLength;
        const std::string shown = argumentValue(REAL(most));
        c.require(!(FTBH0 > most), a, FTBH0,
                  {"不应大于ft×h0×100000=" + shown, R"(不应大于$f_th_0\times100000=)" + shown + "$"});
    };
}

}  // namespace

void CALVCRE(const int32_t& KPRINT, const REAL& A, const REAL& FC, REAL& ALAMX, REAL& ALAMY,
             const REAL& FTBH0X, const REAL& FTBH0Y, const REAL& FYV, const REAL& FN, const REAL& H0X,
             const REAL& H0Y, REAL& ASVSX, REAL& ASVSY, const REAL& VX, const REAL& VY) {
    // What CALVCRE works with, against its ranges: a section and its sizes
    // above nil (the depths not past the longest length), concrete C15 to C80
    // (Table 4.1.4-1's f_c), shear span ratios not below nil (each held to
    // 1..3 after), stirrups of the bar table's strengths and forces that are
    // numbers, the width f_t b h0 implies not past the longest length: a
    // stirrup strength near nil, or a section of 1e60 mm, had divided the
    // stirrups' need by next to nothing and handed back no number.
    const ArgumentCheck c("CALVCRE", {
        {{"截面面积A", "截面面积$A$"}, A, rule::above(0.0f)},
        {kConcreteFc, FC, rule::concreteFc()},
        {kHoopStrength, FYV, rule::barStrength()},
        {{"x向剪跨比λx", R"(x向剪跨比$\lambda_x$)"}, ALAMX, rule::atLeast(0.0f)},
        {{"y向剪跨比λy", R"(y向剪跨比$\lambda_y$)"}, ALAMY, rule::atLeast(0.0f)},
        {{"x向ftbh0", "x向$f_tbh_0$"}, FTBH0X, rule::above(0.0f)},
        {{"y向ftbh0", "y向$f_tbh_0$"}, FTBH0Y, rule::above(0.0f)},
        {{"轴向力N", "轴向力$N$"}, FN, rule::finite()},
        {{"x向截面有效高度h0", "x向截面有效高度$h_0$"}, H0X, rule::length(LengthUnit::Millimetre)},
        {{"y向截面有效高度h0", "y向截面有效高度$h_0$"}, H0Y, rule::length(LengthUnit::Millimetre)},
        {{"x向ftbh0", "x向$f_tbh_0$"}, FTBH0X, widthWithinLongest(FC, H0X)},
        {{"y向ftbh0", "y向$f_tbh_0$"}, FTBH0Y, widthWithinLongest(FC, H0Y)},
        {{"x向剪力V", "x向剪力$V$"}, VX, rule::finite()},
        {{"y向剪力V", "y向剪力$V$"}, VY, rule::finite()},
    });
    if (refusedInField(c)) {
        ASVSX = ASVSY = kNaN;
        return;
    }
    const bool tension = FN > 0.0f;
    const REAL absN = std::fabs(FN);
    const SeismicConcreteShear cx = seismicConcreteShear(ALAMX, FTBH0X, tension, absN, FC, A);
    const SeismicConcreteShear cy = seismicConcreteShear(ALAMY, FTBH0Y, tension, absN, FC, A);
    ALAMX = cx.lambda;
    ALAMY = cy.lambda;
    WR(8, " VCx=1.05Ft×h×bo/(λ+1)=", Fw(11, 1, cx.vc), "; VCy=1.05Ft×b×ho/(λ+1)=", Fw(11, 1, cy.vc));
    // Both directions on the sheet: each verdict below compares values a
    // line above shows (the x direction's had been worked without a line).
    // N is named by its sense and given by its size, as 11.4.7 and 11.4.8
    // take it (a signed force beside "-0.2N" read as a compression).
    WR(9, tension ? "轴向拉力：$N=" : "轴向压力：$N=", Fw(12, 0, absN), R"(N$\\[9pt])");
    if (!tension) {
        // GB50010-2010 11.4.7: compression adds 0.056N, N not above 0.3 fc A.
        WR(9, R"($0.3f_cA=0.3\times)", Fw(4, 1, FC), R"(\times)", Fw(12, 0, A), "=", Fw(12, 0, cx.n03),
           R"(N$\\[9pt])");
        WR(9, absN >= cx.n03 ? R"($N\ge 0.3f_cA$,\ 取$N=0.3f_cA$\\[9pt])" : R"($N<0.3f_cA$\\[9pt])");
    }
    // GB50010-2010 11.4.8: tension takes 0.2N off, not below zero.
    seismicConcreteShearLine("x向", cx);
    seismicConcreteShearLine("y向", cy);
    if (KPRINT > 0) WR(8, " 考虑轴压力修正后 Vcnx=", Fw(11, 1, cx.vcn), "; Vcny=", Fw(11, 1, cy.vcn));
    // GB50010-2010 11.4.7: γRE V <= Vc,N + fyv Asv/s h0, γRE of the shear
    // row. The shear's size counts: its sign only says which way it acts (a
    // negative shear asked no stirrups).
    const REAL vx = shearSize("x向", VX), vy = shearSize("y向", VY);
    const REAL dx = kGammaREShear * vx - cx.vcn;
    const REAL dy = kGammaREShear * vy - cy.vcn;
    // GB50010-2010 11.4.6 first: a section too small gets no stirrups.
    const SeismicShearSection sectionX = seismicShearSection(ALAMX, FC, FTBH0X, vx);
    seismicShearSectionLines("x向", sectionX);
    const SeismicShearSection sectionY = seismicShearSection(ALAMY, FC, FTBH0Y, vy);
    seismicShearSectionLines("y向", sectionY);
    const bool holdsX = sectionX.holds, holdsY = sectionY.holds;
    if (!holdsX || !holdsY) refusalInField(seismicShearSectionRefusal(holdsX ? "y向" : "x向"));
    ASVSX = holdsX ? seismicStirrups("x向", vx, cx.vcn, FYV, H0X) : REAL(kNaN);
    ASVSY = holdsY ? seismicStirrups("y向", vy, cy.vcn, FYV, H0Y) : REAL(kNaN);
    if (tension) {
        if (holdsX) tensionFloor("x向", FTBH0X, FYV, H0X, ASVSX);
        if (holdsY) tensionFloor("y向", FTBH0Y, FYV, H0Y, ASVSY);
    }
    if (KPRINT > 0) {
        const auto asvs = [](bool holds, const REAL& q) {
            return holds ? rec(Fw(5, 2, q)) : std::string("截面不足");
        };
        const std::string gamma = gammaREText(kGammaREShear);
        WR(8, " Vx=", Fw(11, 0, vx), "; ", gamma, "Vx-Vc=", Fw(11, 0, dx), "; Asvx/s=", asvs(holdsX, ASVSX));
        WR(8, Xn(15), "; ", gamma, "Vy-Vc=", Fw(11, 0, dy), "; Asvy/s=", asvs(holdsY, ASVSY));
    }
}

ConfinementRatio confinementRatio(const int32_t& KGRADE, const int32_t& KCOL, const REAL& AN) {
    ConfinementRatio r{};
    if (KGRADE < 1 || KGRADE > 4) return r;   // FDALMDR says so itself
    r.tableEnd = lambdaVTableEnd(KGRADE);
    r.pastTable = AN > r.tableEnd;
    r.frameSupporting = KCOL >= 20;
    if (r.frameSupporting) r.fs = frameSupportingRatio(KGRADE, AN);
    return r;
}

void confinementRatioLines(const int32_t& KGRADE, const REAL& AN, const ConfinementRatio& r) {
    if (!r.pastTable) {
        if (r.frameSupporting) frameSupportingRatioLines(KGRADE, AN, r.fs);
        return;
    }
    const char* end = KGRADE == 1 ? "0.90" : "1.05";
    const char* why = "不满足规范11.4.16的轴压比限值, 未设计箍筋; 应加大截面或提高混凝土强度等级";
    // n with the places that show it past the bound (0.9004 is not "0.900").
    const int d = comparisonDecimals(AN, r.tableEnd, 3);
    WR(8, " ", Iw(1, KGRADE), "级抗震, 轴压比n=", Fw(2 + d, d, AN), "超过", end, ", 表11.4.17无λv值, ", why);
    WR(9, Iw(1, KGRADE), R"(级抗震,\ 轴压比$n=)", Fw(2 + d, d, AN), "$超过", end, R"(,\ 表11.4.17无$\lambda_v$值,\ )", why,
       R"(\\[9pt])");
}

std::string confinementLambdaV(const int32_t& KCOL, REAL& ALAMV) {
    if (KCOL < 20) return rec(Fw(4, 2, ALAMV));
    const REAL table = ALAMV;
    ALAMV = ALAMV + 0.02f;
    return rec(Fw(4, 2, table), "+0.02=", Fw(4, 2, ALAMV));
}

const char* confinementCapKind(const int32_t& KSHORT, const int32_t& KCOL, bool THICK) {
    if (KSHORT == 1) return "短柱";
    return KCOL >= 20 && THICK ? "框支柱" : nullptr;
}

FrameSupportingRatio frameSupportingRatio(const int32_t& KGRADE, const REAL& AN) {
    FrameSupportingRatio r{};
    r.ofGrade2 = KGRADE != 1 && KGRADE != 2;
    r.limit = KGRADE == 1 ? 0.60f : 0.70f;
    r.most = KGRADE == 1 ? 0.75f : 0.85f;
    r.within = AN <= r.limit;
    r.refused = !(AN <= r.most);
    return r;
}

void frameSupportingRatioLines(const int32_t& KGRADE, const REAL& AN, const FrameSupportingRatio& r) {
    if (r.ofGrade2)
        bothReports(rec("框支柱, ", Iw(1, KGRADE), "级抗震: 表11.4.16无此抗震等级框支柱的轴压比限值, 按二级取0.70"));
    const std::string head = rec("框支柱, ", Iw(1, KGRADE), "级抗震, 轴压比");
    const std::string sheetHead = rec("框支柱,\\ ", Iw(1, KGRADE), "级抗震,\\ 轴压比");
    if (r.refused) {
        const int d = comparisonDecimals(AN, r.most, 3);
        const char* why = "不满足规范11.4.16的轴压比限值, 未设计箍筋; 应加大截面或提高混凝土强度等级";
        WR(8, " ", head, "n=", Fw(2 + d, d, AN), ">", Fw(4, 2, r.limit), "+0.15=", Fw(4, 2, r.most),
           "(表11.4.16及其注4、注5), ", why);
        WR(9, sheetHead, "$n=", Fw(2 + d, d, AN), ">", Fw(4, 2, r.limit), "+0.15=", Fw(4, 2, r.most),
           R"($(表11.4.16及其注4、注5),\ )", why, R"(\\[9pt])");
        return;
    }
    const int d = comparisonDecimals(AN, r.limit, 3);
    if (r.within) {
        WR(8, " ", head, "n=", Fw(2 + d, d, AN), "≤", Fw(4, 2, r.limit), "(表11.4.16)");
        WR(9, sheetHead, "$n=", Fw(2 + d, d, AN), R"(\leq)", Fw(4, 2, r.limit), R"($(表11.4.16)\\[9pt])");
        return;
    }
    const char* only = "仅在采取表11.4.16注4、注5的箍筋或芯柱措施(限值至多增加0.15)时可用";
    WR(8, " ", head, "n=", Fw(2 + d, d, AN), ">", Fw(4, 2, r.limit), "(表11.4.16), ", only);
    WR(9, sheetHead, "$n=", Fw(2 + d, d, AN), ">", Fw(4, 2, r.limit), R"($(表11.4.16),\ )", only, R"(\\[9pt])");
}

int32_t leastConfinementHoop(const int32_t& KGRADE, const int32_t& IDG, const REAL& B, const REAL& H,
                             bool STRICTER) {
    const int32_t least = seismicHoopLeastDiameter(KGRADE, B, H, STRICTER);
    if (!(IDG < least)) return IDG;
    bothReports(rec("箍筋直径", Iw(2, IDG), "mm小于表11.4.12-2的最小直径(", Iw(1, KGRADE), "级抗震)", Iw(2, least),
                    "mm, 取", Iw(2, least), "mm"));
    return least;
}

WholeRule confinementGrade() { return rule::wholeWithin(1, 4); }

WholeRule shortColumnFlag() {
    return rule::wholeWhere([](int32_t k) { return k == 0 || k == 1; }, {"应为0或1", "应为$0$或$1$"});
}

bool confinementRefused(const ArgumentCheck& c, const int32_t& KGRADE, const int32_t& KCOL, const REAL& AN,
                        int32_t& KERR) {
    KERR = c.refused() ? kArgumentRefused : kArgumentsTaken;
    if (c.report()) return true;
    const ConfinementRatio ratio = confinementRatio(KGRADE, KCOL, AN);
    confinementRatioLines(KGRADE, AN, ratio);
    if (ratio.refused()) KERR = kArgumentRefused;
    return ratio.refused();
}

void PVMINR1(const int32_t& KGRADE, const int32_t& KCOL, const int32_t& IDG, int32_t& IDGOUT,
             const int32_t& KSHORT, const REAL& FC, const REAL& FYV, const REAL& AN, const REAL& B,
             const REAL& H, REAL& SUML, REAL& ALAMV, REAL& RHOV, REAL& S) {
    int32_t kerr = kArgumentsTaken;
    PVMINR1(KGRADE, KCOL, IDG, IDGOUT, KSHORT, FC, FYV, AN, B, H, SUML, ALAMV, RHOV, S, kerr);
}

void PVMINR1(const int32_t& KGRADE, const int32_t& KCOL, const int32_t& IDG, int32_t& IDGOUT,
             const int32_t& KSHORT, const REAL& FC, const REAL& FYV, const REAL& AN, const REAL& B,
             const REAL& H, REAL& SUML, REAL& ALAMV, REAL& RHOV, REAL& S, int32_t& KERR) {
    // The core is (b - 60) x (h - 60); a side that is no finite number leaves
    // no core either.
    const RealRule core = rule::where([](const REAL& v) { return std::isfinite(v.f()) && v > 60.0f; },
                                      {"应大于60, 核心为(b-60)(h-60)", R"(应大于$60$,\ 核心为$(b-60)(h-60)$)"});
    const ArgumentCheck c("PVMINR1", {
        {kSeismicGrade, KGRADE, confinementGrade()},
        {kShortColumn, KSHORT, shortColumnFlag()},
        {kConcreteFc, FC, rule::concreteFc()},
        {kHoopStrength, FYV, rule::above(0.0f)},
        {kAxialRatio, AN, rule::atLeast(0.0f)},
        {{"截面宽度b", "截面宽度$b$"}, B, core},
        {{"截面高度h", "截面高度$h$"}, H, core},
    });
    if (confinementRefused(c, KGRADE, KCOL, AN, KERR)) {
        IDGOUT = IDG;
        ALAMV = RHOV = S = kNaN;
        return;
    }
    ALAMV = FDALMDR(KGRADE, AN);
    RHOV = 0.004f;
    // GB50010-2010 11.4.17-3: frame-supporting columns 0.02 more.
    const std::string table = confinementLambdaV(KCOL, ALAMV);
    const char* kind = KCOL >= 20 ? "的框支柱" : "的柱";
    WR(8, Iw(2, KGRADE), "级抗震, n=", Fw(5, 3, AN), kind, "λv,min=", table);
    // The sheet's record goes on with ρmin below, after the raise.
    const std::string head = rec(Iw(1, KGRADE), R"(级抗震,\ n=)", Fw(5, 3, AN), kind, R"($\lambda_{v,min}=)", table);
    // GB50010-2010 11.4.17-1: fc not below C35's.
    const REAL fcUsed = confinementFc(FC);
    REAL fyvUsed = FYV;
    if (FYV < 210.0f) {
        WEditPutTextPart(" ERROR! FJC小于210 in PVMINR\r\n", 1);
        WR(8, " ERROR!!! FJC<210.0 in PVMINR,软件取210");
        fyvUsed = 210.0f;
    }
    const REAL rhoMin = ALAMV * fcUsed / fyvUsed;
    WR(9, head, R"(,\ \rho_{min}=\lambda_vf_c/f_{yv}=)", Fw(4, 2, ALAMV), R"(\times)", Fw(4, 1, fcUsed), "/",
       Fw(4, 0, fyvUsed), "=", Fw(6, 4, rhoMin), R"($\\[9pt])");
    WR(8, Iw(2, KGRADE), "级抗震等级要求加密区的λv=", Fw(5, 3, ALAMV), " 相应的配箍率ρv=", Fw(5, 3, 100.0f * rhoMin),
       " %");
    RHOV = FDPVMINR(KSHORT, KGRADE);
    if (KCOL >= 20) RHOV = 0.015f;
    if (rhoMin > RHOV) {
        RHOV = rhoMin;
        WR(9, R"(现在的配箍小于规范要求的配箍率,\ 选两者的大值$\rho_v=)", Fw(8, 4, RHOV), R"($\\[9pt])");
    } else if (rhoMin < RHOV) {
        ALAMV = FYV * RHOV / fcUsed;
    }
    FINDCL(B, H, SUML);
    WR(8, " Σl=", Fw(12, 0, SUML), "mm");
    WR(9, R"($\sum l=)", Fw(12, 0, SUML), R"(mm,\ )");
    const REAL acor = (B - 60.0f) * (H - 60.0f);
    WR(9, R"(A_{cor}=(h-60)\times(b-60)=)", Fw(12, 0, acor), R"(mm^2$\\[9pt])");

    int k = -1;
    for (int i = 0; i < 6; ++i)
        if (kStirrupDiameters[i] == IDG) k = i;
    if (k < 0) {
        // No spacing can be worked out for a bar this routine has no row
        // for: say so, rather than hand back the spacing of another column.
        IDGOUT = IDG;
        S = kNaN;
        KERR = kArgumentRefused;
        bothReports("箍筋直径" + wholeGiven(3, IDG) + "mm 不是6、8、10、12、14、16mm，未能确定箍筋间距");
        return;
    }
    // GB50010-2010 Table 11.4.12-2 before the spacing: a 6 or 8 mm hoop the
    // grade does not allow had been designed and called sufficient.
    const int32_t idg = leastConfinementHoop(KGRADE, IDG, B, H, KSHORT == 1);
    for (int i = 0; i < 6; ++i)
        if (kStirrupDiameters[i] == idg) k = i;
    IDGOUT = idg;
    REAL as = barArea(idg);
    S = volumeRatioSpacing(idg, SUML, acor, RHOV);
    // Closer than 80 mm: the next bar up at the same volume.
    if (k < 5 && S < 80.0f) {
        IDGOUT = kStirrupDiameters[k + 1];
        const REAL bigger = barArea(IDGOUT);
        S = S * bigger / as;
        as = bigger;
    }
    capShortColumnSpacing(confinementCapKind(KSHORT, KCOL, idg >= 10), idg,
                          {.KGRADE = KGRADE, .IDG = IDGOUT, .AS1 = as, .SUML = SUML, .ACOR = acor, .FYV = FYV,
                           .FCUSED = fcUsed},
                          S, RHOV, ALAMV);
}

void capShortColumnSpacing(const char* CAPPEDAS, const int32_t& IDG, const ConfinedHoops& HOOPS, REAL& S, REAL& RHOV,
                           REAL& ALAMV) {
    const bool shortCapped = S > 100.0f && CAPPEDAS;
    if (shortCapped) {
        S = 100.0f;
        RHOV = HOOPS.AS1 * HOOPS.SUML / (HOOPS.ACOR * 100.0f);
        ALAMV = HOOPS.FYV * RHOV / HOOPS.FCUSED;
        if (IDG == 10) WR(9, CAPPEDAS, R"(且箍筋间距s>100mm，则取$s=100mm$\\[9pt])");
    }
    capConfinedSpacing(HOOPS, shortCapped ? CAPPEDAS : nullptr, S, RHOV, ALAMV);
}

}  // namespace woj

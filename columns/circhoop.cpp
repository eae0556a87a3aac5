#include "columns/circhoop.h"

#include <cmath>
#include <limits>
#include <string>

#include "basis/bars.h"
#include "basis/materials.h"
#include "basis/seismicfactors.h"
#include "columns/refusal.h"
#include "columns/seismic.h"
#include "report/arguments.h"
#include "report/finish.h"
#include "runtime/format.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {

namespace {

// The ties a hoop layer carries, by layout: what they add as a multiple of
// the inner diameter D - 2c.
void addTies(int32_t layout, int32_t C, int32_t D, REAL& suml) {
    const int32_t inner = D - 2 * C;
    const REAL before = suml;
    switch (layout) {
    case 3:
        suml = before + 2.0f * inner;
        WR(8, " Lx=Lx+2(D-2c)=", Fw(8, 0, before), "+2×(", Iw(4, D), "-2×", Iw(3, C), ")=", Fw(12, 0, suml),
           "mm");
        bothReports("箍筋长=外圈筋长+二直径长拉筋的长度");
        WR(9, R"($l_x=l_x+2(D-2c)=)", Fw(8, 0, before), R"(+2\times()", Iw(4, D), R"(-2\times)", Iw(3, C), ")=",
           Fw(12, 0, suml), R"(mm$\\[9pt])");
        break;
    case 4:
        suml = before + 3.6f * inner;
        WR(8, " Lx=Lx+4×0.9×(D-2c)=", Fw(8, 0, before), "+3.6×(", Iw(4, D), "-2×", Iw(3, C), ")=",
           Fw(8, 0, suml), "mm");
        bothReports("箍筋长=外圈筋长+四根0.9直径长拉筋的长度");
        WR(9, R"($l_x=l_x+4\times0.9\times(D-2c)=)", Fw(8, 0, before), R"(+3.6\times()", Iw(4, D), R"(-2\times)",
           Iw(3, C), ")=", Fw(8, 0, suml), R"(mm$\\[9pt])");
        break;
    case 5:
        suml = before + 5.464f * inner;
        WR(8, " Lx=Lx+(2+4×0.866)×(D-2c)=", Fw(8, 0, before), "+(2+4×0.866)×(", Iw(4, D), "-2×", Iw(3, C),
           ")=", Fw(8, 0, suml), "mm");
        bothReports("箍筋长=外圈筋长+二直径长拉筋+四根0.866直径长拉筋的长度");
        WR(9, R"($l_x=l_x+5.464\times(D-2c)=)", Fw(8, 0, before), R"(+5.464\times()", Iw(4, D), R"(-2\times)",
           Iw(3, C), ")=", Fw(8, 0, suml), R"(mm$\\[9pt])");
        break;
    default:
        break;   // the outer hoop alone
    }
}

// What the cover c of a circular column is, in both reports: the cover of the
// longitudinal bars, from the column face to the hoops' inner face, so that
// the core within the hoops is D - 2c across and the hoops' centre line
// D - 2c + d. (FNDCLC and PVMINC took c to the hoops' outer face, CCPVE to
// their inner face: one c gave two cores.)
void coverMeaning() {
    WR(8, " c为纵筋保护层厚度(柱表面至箍筋内表面): 核心直径D-2c, 箍筋中心线直径D-2c+d");
    WR(9, R"($c$为纵筋保护层厚度(柱表面至箍筋内表面):\ 核心直径$D-2c$,\ 箍筋中心线直径$D-2c+d$\\[9pt])");
}

// The offered diameters, then 14 mm, which only a spacing below 80 mm reaches.
const int32_t kHoopDiameters[5] = {6, 8, 10, 12, 14};

// No spacing can be worked out for a bar PVMINC has no row for: say so
// rather than hand back a spacing from another column.
void refuseUnofferedHoop(int32_t IDG, int32_t& IDGOUT, REAL& S, int32_t& KERR) {
    IDGOUT = IDG;
    S = std::numeric_limits<float>::quiet_NaN();
    KERR = kArgumentRefused;
    bothReports("箍筋直径" + wholeGiven(3, IDG) + "mm 不是6、8、10、12mm，未能确定箍筋间距");
}

// A hoop bar above nil and no thicker than the bar table's 50 mm (a hoop
// that is no number had printed "NaN" in every length).
const Requirement kHoopBar{"应大于0且不大于50", "应大于$0$且不大于$50$"};
const Argument kHoopDiameter{"箍筋直径d", "箍筋直径$d$"};
RealRule hoopBar() {
    return rule::where([](const REAL& d) { return std::isfinite(d.f()) && d > 0.0f && d <= 50.0f; }, kHoopBar);
}

// The section every circular hoop routine takes: a cover C above nil and a
// diameter D that leaves the core D - 2c across.
const Argument kCover{"保护层厚度c", "保护层厚度$c$"}, kDiameter{"柱直径D", "柱直径$D$"};
WholeRule coreDiameter(int32_t C) {
    return [C](ArgumentCheck& c, const Argument& a, int32_t D) {
        const int64_t least = C > 0 ? 2 * static_cast<int64_t>(C) : 0;
        const std::string core = (C > 0 ? "2c=" : "") + std::to_string(least);
        c.require(D > least, a, D, {"应大于" + core + ", 核心直径为D-2c", "应大于$" + core + R"($,\ 核心直径为$D-2c$)"});
    };
}

}  // namespace


REAL FNDCLC(const int32_t& C, const int32_t& D, const REAL& DG) {
    const ArgumentCheck c("FNDCLC", {
        {kCover, C, rule::wholeLength()},
        {kDiameter, D, coreDiameter(C)},
        {kHoopDiameter, DG, hoopBar()},
    });
    if (refusedInField(c)) return std::numeric_limits<float>::quiet_NaN();
    // One more layout step per 200 mm of diameter from 390 mm on.
    const int32_t layout = (D - 190) / 200 + 2;
    const REAL centre = D - 2 * C + DG;
    REAL suml = 3.1416f * centre;
    coverMeaning();
    WR(9, R"(外圈筋长$l_x=\pi (D-2c+d)=\pi \times()", Iw(5, D), R"(-2\times)", Iw(3, C), "+", Fw(4, 1, DG),
       R"()=3.1416\times)", Fw(12, 1, centre), "=", Fw(12, 0, suml), R"(mm$\\[9pt])");
    WR(8, " 外圈筋长Lx=π(D-2c+d)=3.1416×(", Iw(4, D), "-2×", Iw(3, C), "+", Fw(4, 1, DG), ")=",
       Fw(12, 0, suml), "mm");
    addTies(layout, C, D, suml);
    return suml;
}

void CALCCRSV(const int32_t& C, const int32_t& DG, const int32_t& DC, const REAL& S, REAL& RHOV) {
    const ArgumentCheck c("CALCCRSV", {
        {kCover, C, rule::wholeLength()},
        {kDiameter, DC, coreDiameter(C)},
        {kHoopDiameter, DG, rule::wholeWhere([](int32_t d) { return d > 0 && d <= 50; }, kHoopBar)},
        {{"箍筋间距s", "箍筋间距$s$"}, S, rule::length(LengthUnit::Millimetre)},
    });
    if (refusedInField(c)) {
        RHOV = std::numeric_limits<float>::quiet_NaN();
        return;
    }
    const REAL as1 = 3.1416f * DG * DG / 4.0f;
    const int32_t dcor = DC - 2 * C;
    const REAL acor = 0.7854f * (double(dcor) * dcor);
    WR(8, " Dc=", Iw(6, DC), "mm; 纵筋保护层厚=", Iw(3, C), "mm; 箍筋内表面Dcor=", Iw(4, dcor), "mm");
    const REAL d = DG;
    const REAL suml = FNDCLC(C, DC, d);
    // GB50010-2010 11.4.17: ρv = Σ l As1 / (Acor s).
    RHOV = suml * as1 / (acor * S);
    WR(8, " dg=", Iw(2, DG), "mm;As1=", Fw(7, 1, as1), "mm^2;CL=", Fw(9, 0, suml), "mm;Acor=", Fw(9, 0, acor),
       "mm^2;s=", Fw(7, 1, S), "mm;ρV=", Fw(9, 5, RHOV));
}

void CCPVE(const int32_t& C, const REAL& DG, const int32_t& D, const int32_t& S, const int32_t& N,
           REAL& RHOVE) {
    const ArgumentCheck c("CCPVE", {
        {kCover, C, rule::wholeLength()},
        {kDiameter, D, coreDiameter(C)},
        {kHoopDiameter, DG, hoopBar()},
        {{"箍筋间距s", "箍筋间距$s$"}, S, rule::wholeLength()},
    });
    if (refusedInField(c)) {
        RHOVE = std::numeric_limits<float>::quiet_NaN();
        return;
    }
    coverMeaning();
    bothReports("外圈筋长");
    const REAL centre = D - 2 * C + DG;
    REAL suml = 3.1416f * centre;
    WR(9, R"($l_x=\pi (D-2c+d)=\pi \times()", Iw(5, D), R"(-2\times)", Iw(3, C), "+", Fw(4, 1, DG),
       R"()=3.1416\times)", Fw(12, 1, centre), "=", Fw(12, 0, suml), R"(mm$\\[9pt])");
    WR(8, " Lx=π(D-2c+d)=3.1416×(", Iw(4, D), "-2×", Iw(3, C), "+", Fw(4, 1, DG), ")=", Fw(12, 0, suml), "mm");
    addTies(N, C, D, suml);
    const double inner = D - 2 * C;
    const REAL acor = 0.7854f * (inner * inner);
    WR(8, " Acor=π(D-2c)^2/4=", Fw(12, 0, acor), "mm^2");
    WR(9, R"($A_{cor}=\pi (D-2c)^2/4=3.1416\times()", Iw(5, D), R"(-2\times)", Iw(3, C), ")^2/4=",
       Fw(12, 0, acor), R"(mm^2$\\[9pt])");
    RHOVE = suml * DG * DG * 3.1416f / (4.0f * acor * S);
    const REAL pct = 100.0f * RHOVE;
    WR(9, R"($\rho_{v,e}=\frac{l_xd^2\pi}{4A_{cor}s}=\frac{)", Fw(7, 0, suml), R"(\times)", Fw(4, 1, DG),
       R"(^2\pi}{4\times)", Fw(12, 0, acor), R"(\times)", Iw(3, S), "}=", Fw(8, 4, pct), R"(\%$\\[9pt])");
    WR(8, " ρ_{v,e}=Lx×d^2π/(4A_{cor}s)");
    WR(8, " =", Fw(7, 0, suml), "×", Fw(4, 1, DG), "^2π/(4×", Fw(12, 0, acor), "×", Iw(3, S), ")=", Fw(8, 4, pct),
       "%");
}

void PVMINC(const int32_t& KGRADE, const int32_t& D, const int32_t& C, const int32_t& KCOL,
            const int32_t& IDG, int32_t& IDGOUT, const int32_t& KSHORT, REAL& ACOR, const REAL& FC,
            const REAL& FYV, const REAL& AN, REAL& ALAMV, REAL& RHOV, REAL& S) {
    int32_t kerr = kArgumentsTaken;
    PVMINC(KGRADE, D, C, KCOL, IDG, IDGOUT, KSHORT, ACOR, FC, FYV, AN, ALAMV, RHOV, S, kerr);
}

void PVMINC(const int32_t& KGRADE, const int32_t& D, const int32_t& C, const int32_t& KCOL,
            const int32_t& IDG, int32_t& IDGOUT, const int32_t& KSHORT, REAL& ACOR, const REAL& FC,
            const REAL& FYV, const REAL& AN, REAL& ALAMV, REAL& RHOV, REAL& S, int32_t& KERR) {
    const ArgumentCheck c("PVMINC", {
        {kSeismicGrade, KGRADE, confinementGrade()},
        {kShortColumn, KSHORT, shortColumnFlag()},
        {kConcreteFc, FC, rule::concreteFc()},
        {kHoopStrength, FYV, rule::above(0.0f)},
        {kAxialRatio, AN, rule::atLeast(0.0f)},
        {kCover, C, rule::wholeLength()},
        {kDiameter, D, coreDiameter(C)},
    });
    if (confinementRefused(c, KGRADE, KCOL, AN, KERR)) {
        IDGOUT = IDG;
        ALAMV = RHOV = S = std::numeric_limits<float>::quiet_NaN();
        return;
    }
    ALAMV = FDALMDR(KGRADE, AN);
    // GB50010-2010 11.4.17-3: frame-supporting columns 0.02 more.
    const std::string table = confinementLambdaV(KCOL, ALAMV);
    WR(9, Iw(1, KGRADE), R"(级抗震,\ n=)", Fw(5, 3, AN), KCOL >= 20 ? "的圆形框支柱" : "的圆形柱",
       R"($\lambda_{v,min}=)", table, R"($\\[9pt])");
    // GB50010-2010 11.4.17-1: fc not below C35's.
    const REAL fcUsed = confinementFc(FC);
    REAL f = FYV;
    if (FYV < 210.0f) {
        f = 210.0f;
        WEditPutTextPart(" ERROR! FJC小于210 in PVMINR\r\n", 1);
    }
    const REAL rhoMin = ALAMV * fcUsed / f;
    WR(9, R"(相应的配箍率$\rho_{min}=\lambda_vf_c/f_{yv}=)", Fw(4, 2, ALAMV), R"(\times)", Fw(4, 1, fcUsed), "/",
       Fw(4, 0, f), "=", Fw(6, 4, rhoMin), R"($\\[9pt])");
    WR(8, Iw(2, KGRADE), "级抗震等级要求加密区的λv=", Fw(5, 3, ALAMV), " 相应的配箍率ρv=", Fw(5, 3, 100.0f * rhoMin),
       "%");
    RHOV = FDPVMINR(KSHORT, KGRADE);
    if (KCOL >= 20) RHOV = 0.015f;
    WR(9, R"(再据规范11.4.17-2和11.4.17-4确定最小配箍率$\rho_{min}=)", Fw(7, 4, RHOV), R"($\\[9pt])");
    WR(8, " 再据规范11.4.17-2和11.4.17-4确定最小配箍率ρv,min=", Fw(7, 4, RHOV));
    if (rhoMin > RHOV) {
        RHOV = rhoMin;
        WR(9, R"(现在的配箍小于规范要求的配箍率,\ 选两者的大值$\rho_v=)", Fw(8, 4, RHOV), R"($\\[9pt])");
    } else if (rhoMin < RHOV) {
        ALAMV = FYV * RHOV / fcUsed;
    }
    // GB50010-2010 Table 11.4.12-2 before the spacing (a diameter this
    // routine has no row for is refused below as it stands, at once where
    // it is no bar to take a hoop's length of).
    const bool offered = IDG == 6 || IDG == 8 || IDG == 10 || IDG == 12;
    if (!offered && !(IDG > 0 && IDG <= 50)) {
        refuseUnofferedHoop(IDG, IDGOUT, S, KERR);
        return;
    }
    const REAL side = static_cast<double>(D);
    const int32_t idg = offered ? leastConfinementHoop(KGRADE, IDG, side, side, KSHORT == 1) : IDG;
    const REAL d = idg;
    const REAL suml = FNDCLC(C, D, d);
    const REAL dcor = D - 2 * C;
    WR(8, " dcor=D-2c=", Iw(5, D), "-2×", Iw(3, C), "=", Fw(9, 0, dcor), "mm");
    WR(9, R"($d_{cor}=D-2c=)", Iw(5, D), R"(-2\times)", Iw(3, C), "=", Fw(9, 0, dcor), R"(mm$\\[9pt])");
    ACOR = 3.1416f * 0.25f * dcor * dcor;
    WR(9, R"($\sum l=)", Fw(12, 0, suml), R"(mm,\ )");
    WR(9, R"(A_{cor}=\frac{\pi d_{cor}^2}{4}=\frac{3.1416\times)", Fw(5, 0, dcor), "^2}{4}=", Fw(9, 0, ACOR),
       R"(mm^2$\\[9pt])");

    int k = -1;
    for (int i = 0; i < 4; ++i)
        if (kHoopDiameters[i] == idg) k = i;
    if (k < 0) {
        refuseUnofferedHoop(IDG, IDGOUT, S, KERR);
        return;
    }
    IDGOUT = idg;
    REAL as1 = barArea(idg);
    S = volumeRatioSpacing(idg, suml, ACOR, RHOV);
    // Closer than 80 mm: the next bar up at the same volume.
    if (S < 80.0f) {
        IDGOUT = kHoopDiameters[k + 1];
        const REAL bigger = barArea(IDGOUT);
        S = S * bigger / as1;
        as1 = bigger;
    }
    capShortColumnSpacing(confinementCapKind(KSHORT, KCOL, idg == 10 || idg == 12), idg,
                          {.KGRADE = KGRADE, .IDG = IDGOUT, .AS1 = as1, .SUML = suml, .ACOR = ACOR, .FYV = FYV,
                           .FCUSED = fcUsed},
                          S, RHOV, ALAMV);
}

void CALVCRCE(const int32_t& KPRINT, const REAL& FC, const REAL& A, const REAL& LAMBDA,
              const REAL& FTBH0, const REAL& FYV, const REAL& N, const REAL& H0, REAL& ASVS,
              const REAL& V) {
    // What CALVCRCE works with, against its ranges: concrete C15 to C80
    // (Table 4.1.4-1's f_c), a section, f_t b h0 and h0 above nil, a shear
    // span ratio not below nil (held to 1..3 after), hoops of a strength
    // above nil and forces that are numbers.
    const ArgumentCheck c("CALVCRCE", {
        {kConcreteFc, FC, rule::concreteFc()},
        {kHoopStrength, FYV, rule::above(0.0f)},
        {{"截面面积A", "截面面积$A$"}, A, rule::above(0.0f)},
        {{"剪跨比λ", R"(剪跨比$\lambda$)"}, LAMBDA, rule::atLeast(0.0f)},
        {{"ftbh0", "$f_tbh_0$"}, FTBH0, rule::above(0.0f)},
        {{"轴向力N", "轴向力$N$"}, N, rule::finite()},
        {{"截面有效高度h0", "截面有效高度$h_0$"}, H0, rule::length(LengthUnit::Millimetre)},
        {{"剪力V", "剪力$V$"}, V, rule::finite()},
    });
    if (refusedInField(c)) {
        ASVS = std::numeric_limits<float>::quiet_NaN();
        return;
    }
    // GB50010-2010 11.4.7 and 11.4.8, λ within 1..3; only 0.3 fc A of a
    // compression counts, a tension takes 0.2N off, not below zero.
    const SeismicConcreteShear cs = seismicConcreteShear(LAMBDA, FTBH0, N > 0.0f, std::fabs(N), FC, A);
    WR(8, " VCy=1.05Ft×b×ho/(λ+1)=", Fw(11, 1, cs.vc));
    seismicConcreteShearLine("", cs);
    const REAL vcn = cs.vcn;
    if (KPRINT > 0) WR(8, " 考虑轴压力修正后 Vcny=", Fw(11, 1, vcn));
    // GB50010-2010 11.4.7 with the shear's size: its sign only says which
    // way it acts (a negative shear asked no hoops).
    const REAL v = shearSize("", V);
    const REAL need = kGammaREShear * v - vcn;
    // GB50010-2010 11.4.6 first: a section too small gets no hoops.
    const SeismicShearSection section = seismicShearSection(cs.lambda, FC, FTBH0, v);
    seismicShearSectionLines("", section);
    if (!section.holds) {
        ASVS = std::numeric_limits<float>::quiet_NaN();
        refusalInField(seismicShearSectionRefusal(""));
        if (KPRINT > 0) WR(8, " Vy=", Fw(11, 0, v), " 截面不足, 未设计箍筋");
        return;
    }
    const std::string gamma = gammaREText(kGammaREShear);
    ASVS = need > 0.0f ? REAL(need / (FYV * H0)) : REAL(0.0f);
    WR(9, R"($\frac{A_{sv}}{s}=\frac{\gamma_{RE}V-V_{cN}}{f_{yv}h_0}=\frac{)", gamma, R"(\times)", Fw(12, 0, v), "-",
       Fw(12, 0, vcn), "}{", Fw(4, 0, FYV), R"(\times)", Fw(5, 0, H0), "}=", Fw(6, 3, ASVS), R"(mm^2/mm$\\[9pt])");
    if (N > 0.0f) tensionFloor("", FTBH0, FYV, H0, ASVS);
    if (KPRINT > 0) WR(8, " Vy=", Fw(11, 0, v), " ", gamma, "Vy-Vc,Asvy/s=", Fw(11, 0, need), ";", Fw(5, 2, ASVS));
}

}  // namespace woj

#include "columns/axial.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "basis/axialcapacity.h"
#include "basis/materials.h"
#include "columns/axialphi.h"
#include "columns/barlimits.h"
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

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kPi = 3.1415925f;

// GB50010-2010 4.2.3: f'y in axial compression (the 500 and 600 bars held
// at 400) and fyk, the grade itself, by grade code.
struct AxialSteel { REAL fy, fyk; };
AxialSteel axialSteel(int32_t ISS) {
    const int32_t grade = ISS <= 235 ? 235 : ISS;
    const REAL fy = axialCompressionFyc(grade);
    if (std::isnan(double(fy))) return {kNaN, kNaN};
    return {fy, static_cast<double>(grade)};
}

// f'y of the plain variant: 235 and 600 as in the full check.
REAL plainSteel(int32_t ISS) { return axialCompressionFyc(ISS <= 235 ? 235 : (ISS < 310 ? 300 : ISS)); }

// The section: a circle of diameter IH when IB <= 0, else IB x IH, with
// its slenderness and φ. The rectangle's slenderness is over its shorter
// side (GB50010-2010 Table 6.2.15, b the short side).
struct Section {
    bool circular;
    REAL A;        // mm2
    int32_t side;  // D, or the shorter side of the rectangle, mm
};
Section section(int32_t IB, int32_t IH) {
    if (IB <= 0) {
        const REAL A = kPi * double(IH) * IH / 4.0f;
        return {true, A, IH};
    }
    const REAL A = double(IB) * IH;
    return {false, A, std::min(IB, IH)};
}

// Whether the slenderness X lies past Table 6.2.15: l0/d from 43 on (the
// circle's formula starts there), l0/b beyond 50.
bool pastTable(const Section& s, const REAL& X) { return s.circular ? X >= 43.0f : pastRectangleTable(X); }

// φ of the section at the slenderness X (l0/d or l0/b). Past the table a
// rectangle goes on by the code commentary's formula as a circle does (it
// held the table's end, 0.19, at any length: a 400 x 300 column of 16 to 26 m
// carried 409.42 kN at every length), with its line on unit 8.
REAL stability(const Section& s, const REAL& X) {
    if (s.circular) return GETPHIC(X);
    if (pastTable(s, X)) WR(8, " 砼轴心受压构件长细比=", Fw(7, 1, X), " > 50,按砼规条文说明计算");
    return rectangleStability(X);
}

// GB50010-2010 6.2.15 in kN (above 3 % of bars the concrete area is net of
// the bars, as the callers' lines say).
REAL capacity(REAL phi, REAL fc, REAL A, REAL fy, REAL As) {
    const REAL Nu = axialCapacity(phi, fc, A, As, fy * As) / 1000.0f;
    return Nu;
}

// Field 1017 shows the ratio 100 A's/A. The dialog refuses bars of the
// whole section or more, so it stays below 100 % and at four places rounds
// to 100.0000 at most: F8.4 shows every such ratio (F6.4 had shown 50.9 %
// as "******").
constexpr const char* kRatioFormat = "(F8.4)";

void closeBoth() {
    closeUnit(8);
    closeUnit(9);
}

}  // namespace

REAL axialSectionArea(int32_t IB, int32_t IH) { return section(IB, IH).A; }

// GB50010-2010 Table 6.2.15 by l0/d, neighbours on one line merged.
REAL GETPHIC(const REAL& X) {
    if (slendernessRefused("GETPHIC", "l0/d", "l_0/d", X)) return kNaN;
    const REAL x = X;
    REAL phi;
    if (x <= 7.0f) phi = 1.0f;
    else if (x <= 8.5f) phi = 1.0f - 0.013333f * (x - 7.0f);
    else if (x <= 10.5f) phi = 0.98f - 0.015f * (x - 8.5f);
    else if (x <= 12.0f) phi = 0.95f - 0.02f * (x - 10.5f);
    else if (x <= 14.0f) phi = 0.92f - 0.025f * (x - 12.0f);
    else if (x <= 15.5f) phi = 0.87f - 0.04f * (x - 14.0f);
    else if (x <= 17.0f) phi = 0.81f - 0.04f * (x - 15.5f);
    else if (x < 21.0f) phi = 0.75f - 0.025f * (x - 17.0f);
    else if (x < 22.5f) phi = 0.65f - 0.033333f * (x - 21.0f);
    else if (x < 24.0f) phi = 0.60f - 0.026666f * (x - 22.5f);
    else if (x < 28.0f) phi = 0.56f - 0.02f * (x - 24.0f);
    else if (x < 31.0f) phi = 0.48f - 0.026666f * (x - 28.0f);
    else if (x < 33.0f) phi = 0.40f - 0.02f * (x - 31.0f);
    else if (x < 34.5f) phi = 0.36f - 0.026666f * (x - 33.0f);
    else if (x < 36.5f) phi = 0.32f - 0.015f * (x - 34.5f);
    else if (x < 38.0f) phi = 0.29f - 0.02f * (x - 36.5f);
    else if (x < 40.0f) phi = 0.26f - 0.015f * (x - 38.0f);
    else if (x < 43.0f) phi = 0.23f - 0.013333f * (x - 40.0f);
    else {
        WR(8, " 圆柱长细比=", Fw(7, 1, x), " > 43,按砼规条文说明计算");
        // A circle of diameter d taken as the square of the same radius of
        // gyration, b = 0.866 d.
        phi = stabilityPastTable(x / 0.866f);
    }
    return phi;
}

namespace {

// What the axial checks cannot work with: a section of no size, a concrete
// grade outside Table 4.1.4's C15 to C80, a steel code the table of f'_y
// lacks (they had printed "长细比= Inf", "Fyk= NaN" and a 1017 of
// asterisks). A width below 0 is the circle of diameter h, drawn nowhere.
constexpr Argument kDepth{"截面高度(圆截面直径)h", "截面高度(圆截面直径)$h$"};
constexpr Argument kBarGradeOfBars{"纵筋强度等级", "纵筋强度等级"};
constexpr Argument kLength{"计算长度l0", "计算长度$l_0$"};
// A width of nil or less is the circle of diameter h; a rectangle's width is
// a size, held to the longest length as h is (b = 2^31 - 1 had printed
// "Ac=644245094400.mm^2").
constexpr Argument kWidth{"截面宽度b", "截面宽度$b$"};
WholeRule widthOrCircle() {
    return [](ArgumentCheck& c, const Argument& a, int32_t IB) {
        if (IB > 0) calculationLengthArgument(c, a, IB);
    };
}

// The bars: a number, below the whole section (no concrete is left
// otherwise), and none or more where NONE is taken (CENTPJC words no bars
// itself).
constexpr Argument kBars{"纵筋总面积A's", "纵筋总面积$A'_s$"};
RealRule barsInSection(int32_t IB, int32_t IH, bool none) {
    return [IB, IH, none](ArgumentCheck& c, const Argument& bars, const REAL& ZL) {
        if (!std::isfinite(static_cast<float>(ZL))) return c.finite(bars, ZL);
        if (none) c.atLeast(bars, ZL, 0.0f);
        if (IH <= 0 || ZL < 0.0f) return;
        const REAL A = section(IB, IH).A;
        c.require(ZL < A, bars, ZL, {"应小于截面面积A=" + givenValue(A), "应小于截面面积$A=" + givenValue(A) + "$"});
    };
}

// The sheet's heading, the section's picture and the inputs.
void inputLines(const int32_t& IB, const int32_t& IH, const int32_t& ICC, const int32_t& ISS, const int32_t& LH0,
                const REAL& ZL, const Section& s) {
    if (IB == 0) TEXZDCFIG(0, IH, 0, IH, 0);
    else if (IB > 0) TEXFIG0101(8, IB, IH, 0, 0, 0, 1, 1.0f);
    WR(9, R"(\indent\heiti【输入信息】\songti\\[9pt])");
    // A circular section (b 0) is given by its diameter, which h holds.
    if (s.circular)
        WR(9, R"(\indent 圆形截面,\ $D=)", Iw(5, IH), R"(mm,\ l_0=)", Iw(7, LH0), R"(mm$,\ 混凝土C)", Iw(2, ICC),
           R"(,\ 纵筋)", Iw(3, ISS), R"(MPa,\ $A'_s=)", Fw(9, 1, ZL), R"(mm^2$\\[9pt])");
    else
        WR(9, R"(\indent $b=)", Iw(5, IB), R"(mm,\ h=)", Iw(5, IH), R"(mm,\ l_0=)", Iw(7, LH0), R"(mm$,\ 混凝土C)",
           Iw(2, ICC), R"(,\ 纵筋)", Iw(3, ISS), R"(MPa,\ $A'_s=)", Fw(9, 1, ZL), R"(mm^2$\\[9pt])");
    WR(9, R"(\indent\heiti【解】\songti\\[9pt])");
}

// One capacity of 6.2.15 as its lines substitute it: the concrete's and the
// bars' strengths.
struct AxialStrengths {
    REAL fc, fy;
};

// The capacity's line worked from its operands as printed (f_c F4.1, A F9.0,
// f'_y F4.0, A'_s F9.1), phi as SHOWN, in kN.
double capacityRedone(double shown, const AxialStrengths& st, const REAL& A, const REAL& ZL) {
    const double fc = printedAt(st.fc, 1), area = printedAt(A, 0), bars = printedAt(ZL, 1);
    const double concrete = axialNetArea(ZL, A) ? area - bars : area;
    return 0.9 * shown * (fc * concrete + printedAt(st.fy, 0) * bars) / 1000.0;
}

// The places phi is substituted with: 3, or as many more as both lines need
// to give the capacities they print (a slender column's phi 0.0279 printed
// 0.028 redid N to 8.98 against 8.95).
int phiPlaces(const REAL& phi, const REAL& A, const REAL& ZL, const AxialStrengths& design,
              const AxialStrengths& characteristic) {
    int places = 3;
    for (const AxialStrengths* st : {&design, &characteristic}) {
        const REAL N = capacity(phi, st->fc, A, st->fy, ZL);
        const Field f = substitutedFor(Fw(5, 3, phi), N, 2,
                                       [&](double shown) { return capacityRedone(shown, *st, A, ZL); });
        places = std::max(places, f.d);
    }
    return places;
}

// Both capacities, on both reports, the concrete area less the bars past 3 %;
// the result line's text.
std::string capacityLines(const Section& s, const REAL& ZL, const REAL& phi, const AxialStrengths& d,
                          const AxialStrengths& k) {
    const REAL A = s.A;
    const REAL pct = 100.0f * ZL / A;
    const int dphi = phiPlaces(phi, A, ZL, d, k);
    const REAL Nu = capacity(phi, d.fc, A, d.fy, ZL);
    const REAL Nuk = capacity(phi, k.fc, A, k.fy, ZL);
    const Field f = Fw(dphi + 2, dphi, phi);
    if (axialNetArea(ZL, A)) {
        WR(8, " 配筋率=", Fw(5, 2, pct), "% 大于 3%, 截面积扣除钢筋面积计算");
        WR(8, " Nu=0.9φ[Fc×(Ac-A\"s)+Fy×A\"s]");
        WR(8, "  =0.9×", f, "×[", Fw(4, 1, d.fc), "×(", Fw(9, 0, A), "-", Fw(9, 1, ZL), ")+", Fw(4, 0, d.fy), "×",
           Fw(11, 1, ZL), "]=", Fw(11, 2, Nu), "kN");
        WR(8, " Nuk=0.9φ[Fck×(Ac-A\"s)+Fyk×A\"s]");
        WR(8, "  =0.9×", f, "×[", Fw(4, 1, k.fc), "×(", Fw(9, 0, A), "-", Fw(9, 1, ZL), ")+", Fw(4, 0, k.fy), "×",
           Fw(9, 1, ZL), "]=", Fw(11, 2, Nuk), "kN");
        WR(9, R"($N_u=0.9\varphi[f_c(A_c-A'_s)+f'_yA'_s]$\\[9pt])");
        WR(9, R"($=0.9\times)", f, R"(\times[)", Fw(4, 1, d.fc), R"(\times()", Fw(9, 0, A), "-", Fw(9, 1, ZL), ")+",
           Fw(4, 0, d.fy), R"(\times)", Fw(9, 1, ZL), "]=", Fw(11, 2, Nu), R"(\ kN$\\[9pt])");
        WR(9, R"($N_{uk}=0.9\varphi[f_{ck}(A_c-A'_s)+f'_{yk}A'_s]$\\[9pt])");
        WR(9, R"($=0.9\times)", f, R"(\times[)", Fw(4, 1, k.fc), R"(\times()", Fw(9, 0, A), "-", Fw(9, 1, ZL), ")+",
           Fw(4, 0, k.fy), R"(\times)", Fw(9, 1, ZL), "]=", Fw(11, 2, Nuk), R"(\ kN$\\[9pt])");
        return rec("Nu=0.9φ[Fc×(Ac-A\"s)+A\"s×Fy]=", Fw(11, 1, Nu), "kN,Nuk=", Fw(11, 2, Nuk), "kN");
    }
    WR(8, " Nu=0.9φ[Fc×Ac+Fy×A\"s]");
    WR(8, "  =0.9×", f, "×(", Fw(4, 1, d.fc), "×", Fw(9, 0, A), "+", Fw(4, 0, d.fy), "×", Fw(7, 1, ZL), ")=",
       Fw(11, 2, Nu), "kN");
    WR(8, " Nuk=0.9φ[Fck×Ac+Fyk×A\"s]");
    WR(8, "  =0.9×", f, "×(", Fw(4, 1, k.fc), "×", Fw(9, 0, A), "+", Fw(4, 0, k.fy), "×", Fw(7, 1, ZL), ")=",
       Fw(11, 2, Nuk), "kN");
    WR(9, R"($N_u=0.9\varphi(f_cA+f'_yA'_s)$\\[9pt])");
    WR(9, R"($=0.9\times)", f, R"(\times()", Fw(4, 1, d.fc), R"(\times)", Fw(9, 0, A), "+", Fw(4, 0, d.fy), R"(\times)",
       Fw(7, 1, ZL), ")=", Fw(11, 2, Nu), R"(\ kN$\\[9pt])");
    WR(9, R"($N_{uk}=0.9\varphi(f_{ck}A+f'_{yk}A'_s)$\\[9pt])");
    WR(9, R"($=0.9\times)", f, R"(\times()", Fw(4, 1, k.fc), R"(\times)", Fw(9, 0, A), "+", Fw(4, 0, k.fy), R"(\times)",
       Fw(7, 1, ZL), ")=", Fw(11, 2, Nuk), R"(\ kN$\\[9pt])");
    // N_uk is named as the sheet names it: the same formula with the
    // characteristic strengths, no characteristic load.
    return rec("Nu=0.9φ(Fc×Ac+A\"s×Fy)=", Fw(11, 2, Nu), "kN,Nuk=", Fw(11, 2, Nuk), "kN");
}

}  // namespace

void CENTPJC(const int32_t& IB, const int32_t& IH, const int32_t& ICC, const int32_t& ISS, int32_t& IERR,
             const int32_t& LH0, const REAL& /*PJLMIN*/, const REAL& ZL) {
    if (ZL <= 0.0f) {
        const char* msg = " 纵筋面积不能小于等于0！";
        WR(8, msg);
        WDialogPutString(1025, padTo(msg, 95));
        closeBoth();
        return;
    }
    const ArgumentCheck args("CENTPJC", {
        {kWidth, IB, widthOrCircle()},
        {kDepth, IH, rule::wholeLength()},
        {kConcreteGrade, ICC, rule::concreteGrade()},
        {kBarGradeOfBars, ISS, rule::steelGrade()},
        {kLength, LH0, rule::wholeLength()},
        {kBars, ZL, barsInSection(IB, IH, false)},
    });
    sheetHeading(202, "zun0202.pdf", "受轴压(拉)柱复核");
    if (args.refused()) {
        IERR = kArgumentRefused;
        args.report();
        WDialogPutString(1025, args.first());
        closeReports();
        return;
    }
    IERR = 0;
    const REAL grade = ICC;
    const AxialSteel steel = axialSteel(ISS);
    const AxialStrengths design{GETFC(grade), steel.fy}, characteristic{GETFCK(grade), steel.fyk};
    const Section s = section(IB, IH);
    inputLines(IB, IH, ICC, ISS, LH0, ZL, s);

    const REAL x = REAL(LH0) / REAL(s.side);
    const REAL phi = stability(s, x);
    const int dphi = phiPlaces(phi, s.A, ZL, design, characteristic);
    // The slenderness is over the shorter side, which the line names (b=450,
    // h=350 had printed l_0/b=5600/350).
    WR(9, "长细比$l_0/", s.circular ? "d" : shorterSideName(IB, IH), "=", Iw(7, LH0), "/", Iw(4, s.side), "=", Fw(6, 1, x),
       R"(,\ \varphi=)", Fw(dphi + 2, dphi, phi), R"($\\[9pt])");
    if (pastTable(s, x)) {
        if (s.circular)
            WR(9, R"(长细比超出规范表6.2.15，按条文说明$\varphi=1/[1+0.002(l_0/b-8)^2]$，$b=0.866d$，且不大于表末的0.19\\[9pt])");
        else
            WR(9, R"(长细比超出规范表6.2.15，按条文说明$\varphi=1/[1+0.002(l_0/b-8)^2]$，且不大于表末的0.19\\[9pt])");
    }

    const REAL A = s.A;
    const REAL pct = 100.0f * ZL / A;
    WR(8, " 轴心受压柱承载力复核");
    if (s.circular)
        WR(8, " 圆形截面D=", Fw(7, 0, IH), "mm; Ac=", Fw(9, 0, A), "mm^2; Lo=", Iw(7, LH0), "mm;A\"s=", Fw(11, 1, ZL),
           " mm^2");
    else
        WR(8, " B,H=", Fw(7, 0, IB), ",", Fw(7, 0, IH), "mm; Ac=", Fw(9, 0, A), "mm^2; Lo=", Iw(7, LH0), "mm;A\"s=",
           Fw(11, 1, ZL), " mm^2");
    WR(8, " C", Iw(2, ICC), "; Fyk=", Fw(4, 0, steel.fyk), " N/mm^2; 配筋率=", Fw(5, 3, pct), "%");
    WR(8, " φ=", Fw(7, 4, phi));
    // The bars given against GB50010-2010 8.5.1 and 9.3.1.
    const GivenBars limits = givenBarLimits("A\"s", "A'_s", ZL, A, grade, ISS);
    const std::string result = capacityLines(s, ZL, phi, design, characteristic);
    // N_uk is no capacity of the code: the same formula, its 0.9 included,
    // with the characteristic strengths.
    WR(9, R"($N_{uk}$为以材料强度标准值$f_{ck}$、$f_{yk}$代入同一公式（含系数0.9）所得，并非承载力设计值，仅供参考\\[9pt])");
    WDialogPutReal(1017, pct, kRatioFormat);
    showResult(result + limits.tag());
    closeReports();
}

void CENTCPJC(const int32_t& IB, const int32_t& IH, const int32_t& ICC, const int32_t& ISS, int32_t& IERR,
              const REAL& L0, const REAL& AS) {
    const ArgumentCheck args("CENTCPJC", {
        {kWidth, IB, widthOrCircle()},
        {kDepth, IH, rule::wholeLength()},
        {kConcreteGrade, ICC, rule::concreteGrade()},
        {kBarGradeOfBars, ISS, rule::steelGrade()},
        {kLength, L0, rule::length(LengthUnit::Metre)},
        {kBars, AS, barsInSection(IB, IH, true)},
    });
    if (args.reportBrief()) {
        IERR = kArgumentRefused;
        WDialogPutString(1028, args.first());
        closeUnit(8);
        return;
    }
    IERR = 0;
    const REAL fc = GETFC(REAL(ICC));
    WR(8, " C", Iw(2, ICC), "; Fc=", Fw(5, 1, fc), "MPa; Lo=", Fw(10, 3, L0), "m");
    const REAL fy = plainSteel(ISS);
    const Section s = section(IB, IH);
    const REAL x = 1000.0f * L0 / REAL(s.side);
    const REAL phi = stability(s, x);
    const REAL A = s.A;
    const REAL pct = 100.0f * AS / A;
    if (s.circular)
        WR(8, " 圆形截面D=", Fw(7, 0, IH), " mm; Ac=", Fw(9, 0, A), " mm^2; As=", Fw(7, 1, AS), "mm^2");
    else
        WR(8, " B,H=", Fw(7, 0, IB), ",", Fw(7, 0, IH), " mm; Ac=", Fw(9, 0, A), " mm^2; As=", Fw(7, 1, AS), "mm^2");
    WR(8, " 配筋率=", Fw(5, 2, pct), "%");
    WDialogPutReal(1017, pct, kRatioFormat);
    const REAL fcA = fc * A;
    WR(8, s.circular ? " Lo/D=" : IB <= IH ? " Lo/b=" : " Lo/h=", Fw(7, 2, x), "; φ=", Fw(7, 4, phi));
    WR(8, " Ac=", Fw(9, 0, A), "mm^2, Fc×Ac=", Fw(11, 1, fcA), "N");
    std::string result;
    if (axialNetArea(AS, A)) {
        WR(8, " 配筋率=", Fw(5, 2, pct), "% 大于 3%, 截面积扣除钢筋面积计算");
        const REAL N = capacity(phi, fc, A, fy, AS);
        WR(8, " N=0.9φ(FC*(AC-AS)+AS*FY)=", Fw(11, 2, N), "kN");
        result = rec("N=0.9φ(FC*(AC-AS)+AS*FY)=", Fw(11, 2, N), "kN");
    } else {
        const REAL N = capacity(phi, fc, A, fy, AS);
        WR(8, " N=0.9φ(Fc*Ac+As*Fy)=", Fw(11, 2, N), "kN");
        result = rec("N=0.9φ(Fc*Ac+As*Fy)=", Fw(11, 2, N), "kN");
    }
    WDialogPutString(1028, padTo(result, 95));
    closeUnit(8);
}

}  // namespace woj

/*
 * Writes the report lines the crack-width checks share and works the numbers those lines depend
 * on. Formula lines are built as Statement values and sent to the sheet (writeSheet), the brief
 * report (writeBrief) or both (write). A stress is first tested against a single f_yk taken from
 * E_s by crackBarsYield; barsPastYield refuses the run past it. Below that, yieldedBars and
 * lowerGradesYielded name lower grades that have yielded, and yieldedBarsVerdict and
 * yieldedBarsResult qualify the verdict afterwards. psiLineOperands and widthLineOperands choose
 * how many places the substituted operands show, so that the line reproduces the printed result.
 */
#include "serviceability/crackshare.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>
#include <string>

#include "basis/flangedsection.h"
#include "report/finish.h"
#include "report/places.h"
#include "report/report.h"
#include "report/statement.h"
#include "runtime/units.h"

namespace woj {

namespace {

// Each symbol pairs its plain-text form for the brief report with its TeX form for the sheet.
constexpr Symbol kRhoTe{"ρte", R"(\rho_{te})"};
constexpr Symbol kSigmaSq{"σsq", R"(\sigma_{sq})"};
constexpr Symbol kFyk{"fyk", "f_{yk}"};
constexpr Symbol kEs{"Es", "E_s"};

}  // namespace

void crackSheetHeading(int32_t NUM, const char* DOCNAME, const char* TITLE) {
    sheetHeading(NUM, DOCNAME, TITLE);
}

// Both branches write the same grade, E_s and A_s text; only the load symbol and its unit differ.
void crackMaterialLine(int32_t ICS, REAL ES, REAL AS, REAL MorN, bool moment) {
    if (moment)
        WR(9, "混凝土C", Iw(2, ICS), R"(,\ $E_s=)", Fw(8, 0, ES), R"(MPa,\ A_s=)", Fw(6, 1, AS),
           R"(mm^2,\ $弯矩$M_q=)", Fw(9, 2, MorN), R"(kN\bullet m$\\[9pt])");
    else
        WR(9, "混凝土C", Iw(2, ICS), R"(,\ $E_s=)", Fw(8, 0, ES), R"(MPa,\ A_s=)", Fw(6, 1, AS),
           R"(mm^2,\ $轴拉力$N_q=)", Fw(9, 2, MorN), R"(kN$\\[9pt])");
}

// rho is supplied by the caller, not worked here; the line prints A_s/(0.5·IB·IH) beside it to
// four places.
void crackRhoHalfLine(REAL AS, int32_t IB, int32_t IH, REAL rho) {
    Statement{kRhoTe, "=", frac({"A_s"}, {"0.5bh"}), "=",
              frac({Fw(7, 1, AS)}, {"0.5", kTimes, Iw(4, IB), kTimes, Iw(4, IH)}), "=", Fw(7, 4, rho)}
        .writeSheet();
}

// A rho that is not a number fails the test, so it is left unchanged and no note is written. On
// true, rho holds heldTensionBarRatio's result.
bool crackRhoMinimum(REAL& rho) {
    if (!(rho < 0.01f)) return false;
    Statement{kRhoTe, "<0.01", words(", 取", R"(,\ 取)"), kRhoTe, "=0.01"}.writeSheet();
    rho = heldTensionBarRatio(rho);
    return true;
}

// The moment in kN·m is shown times 10^6 to give N·mm, and h0 prints as a whole number.
void crackSigmaMomentLine(REAL MorN, int32_t h0, REAL AS, REAL sigma) {
    Statement{kSigmaSq, "=", frac({"M"}, {"0.87h_0A_s"}), "=",
              frac({Fw(8, 2, MorN), kTimes, "10^6"}, {"0.87", kTimes, Iw(4, h0), kTimes, Fw(7, 1, AS)}), "=",
              Fw(7, 1, sigma), kStressUnit}
        .writeSheet();
}

namespace {

// GB50010-2010 7.1.2-1 as both reports state it: the sheet divides sigma_s
// by E_s where it stands, the brief report at the end.
Statement widthFormula() {
    return {Symbol{"Wmax", "w_{max}"}, "=", Symbol{"αcr", R"(\alpha_{cr})"}, kBy, Symbol{"ψ", R"(\psi)"}, kBy,
            Symbol{"σsq", R"(\frac{\sigma_s}{E_s})"}, "(1.9", Symbol{"Cs", "c_s"}, "+0.08",
            frac({Symbol{"deq", "d_{eq}"}}, {kRhoTe}), ")", Symbol{"/Es", ""}};
}

}  // namespace

void crackWmaxFormula() { widthFormula().writeSheet(); }

// A change made by crackCover is reported with write, so it reaches both reports. c > IC means the
// input was raised from below 20 mm; otherwise it was lowered from above 65 mm.
int32_t heldCrackCover(int32_t IC) {
    const int32_t c = crackCover(IC);
    constexpr Symbol kCs{"cs", "c_s"};
    if (c != IC)
        Statement{kCs, "=", Iw(1, IC), c > IC ? "mm<20mm" : "mm>65mm", words(",按GB50010-2010第7.1.2条取"), kCs, "=",
                  Iw(1, c), "mm"}
            .write();
    return c;
}

PsiLine psiLineOperands(REAL ftk, const LineOperand& rho, const LineOperand& sigma, REAL psi, int PSI_PLACES) {
    // f_tk and psi are compared as printed, f_tk to two places and psi to PSI_PLACES.
    const double f = printedAt(ftk, 2), shown = printedAt(psi, PSI_PLACES);
    // Takes the first k from 0 up to kMostExtraPlaces at which psi, recomputed from rho and sigma
    // shown with k extra places, rounds to the printed psi.
    const int k = fewestPlaces(0, kMostExtraPlaces, [&](int k) {
        return redoesTo(1.1 - 0.65 * f / (rho.shown(k) * sigma.shown(k)), shown, PSI_PLACES);
    });
    // Both operands take the same k.
    return {rho.field(k), sigma.field(k)};
}

WidthLine widthLineOperands(REAL alphaCr, const LineOperand& psi, const LineOperand& sigma, int32_t c,
                            const LineOperand& deq, const LineOperand& rho, REAL Es, REAL w, int W_PLACES) {
    // alpha_cr enters at one place, as the line prints it; c and E_s are whole numbers.
    const double alpha = printedAt(alphaCr, 1), shown = printedAt(w, W_PLACES);
    const int k = fewestPlaces(0, kMostExtraPlaces, [&](int k) {
        const double bracket = 1.9 * c + 0.08 * deq.shown(k) / rho.shown(k);
        return redoesTo(alpha * psi.shown(k) * sigma.shown(k) * bracket / double(Es), shown, W_PLACES);
    });
    return {psi.field(k), sigma.field(k), deq.field(k), rho.field(k)};
}

namespace {

// One ordinary bar grade and its characteristic yield strength.
struct BarGrade {
    const char* name;
    float fyk;   // N/mm2
};
// GB50010-2010 Table 4.2.5: the ordinary bars by their modulus, each with its
// f_yk of Table 4.2.2-1, in rising order.
struct GradesOfModulus {
    float Es;
    std::span<const BarGrade> grades;
};
constexpr BarGrade kPlain[] = {{"HPB300", 300.0f}};
constexpr BarGrade kRibbed[] = {{"HRB335", 335.0f}, {"HRB400", 400.0f}, {"RRB400", 400.0f}, {"HRB500", 500.0f}};
// crackBarsYield uses kPlain[0] and the last entry of kRibbed. yieldedBars relies on each list
// rising in f_yk.
constexpr GradesOfModulus kModuli[] = {{210000.0f, kPlain}, {200000.0f, kRibbed}};

// The grades that have the dialog's E_s; none for a modulus no ordinary bar
// has (the prestressing steels' 1.95e5 and 2.05e5).
GradesOfModulus gradesWithModulus(REAL Es) {
    // A tolerance of 1 N/mm2 lets, for example, 200000.4 match the ribbed bars.
    for (const GradesOfModulus& m : kModuli)
        if (std::fabs(Es - m.Es) < 1.0) return m;
    // The empty span makes yieldedBars return nothing. lowerGradesYielded only reaches its own
    // call after y.any(), so m.Es is never this zero there.
    return {0.0f, {}};
}

// sigma_sq past the f_yk of the bars, each with the places that show how
// they stand: "σsq=450.0>fyk=400MPa".
Statement pastYield(const Field& stress, const Field& yield) {
    return {kSigmaSq, "=", stress, ">", kFyk, "=", yield, kStressUnit};
}

std::string joined(std::span<const BarGrade> grades) {
    std::string out;
    // "、" goes between names only, never before the first.
    for (const BarGrade& g : grades) out += (out.empty() ? "" : "、") + std::string(g.name);
    return out;
}

}  // namespace

CrackBarsYield crackBarsYield(REAL Es) {
    // Any modulus other than 210000, prestressing moduli included, takes HRB500's 500.
    if (std::fabs(Es - 210000.0) < 1.0)
        return {kPlain[0].fyk, {kEs, "=210000", kStressUnit, words("为HPB300钢筋(GB50010-2010表4.2.5),"), kFyk,
                                words("取其屈服强度标准值(表4.2.2-1)")}};
    return {kRibbed[std::size(kRibbed) - 1].fyk,
            {words("本计算不输入钢筋牌号,"), kFyk, words("取GB50010-2010表4.2.2-1普通钢筋屈服强度标准值的最高值(HRB500)")}};
}

// Example with E_s 200000 and sigma 420: HRB335, HRB400 and RRB400 have yielded and HRB500 holds.
// That gives yieldedGrades "335/400", holdingGrades "500", fyk 400 and nextFyk 500.
YieldedBars yieldedBars(REAL sigma, REAL Es) {
    YieldedBars y;
    const std::span<const BarGrade> grades = gradesWithModulus(Es).grades;
    // A NaN sigma, or a stress at or below the lowest f_yk, gives nothing. So does a stress past
    // the highest, which barsPastYield handles. HPB300's single grade can never fall between
    // these, so 210000 always gives nothing.
    if (grades.empty() || !(sigma > grades.front().fyk) || sigma > grades.back().fyk) return y;
    for (const BarGrade& g : grades) {
        const bool past = sigma > g.fyk;
        std::string& list = past ? y.yielded : y.holding;
        list += (list.empty() ? "" : "、") + std::string(g.name);
        std::string& byStrength = past ? y.yieldedGrades : y.holdingGrades;
        const std::string strength = std::to_string(int(g.fyk));
        // ends_with removes only repeats that follow each other, which the rising order guarantees
        // (RRB400 after HRB400).
        if (!byStrength.ends_with(strength)) byStrength += (byStrength.empty() ? "" : "/") + strength;
        // Because the grades rise, fyk ends as the highest strength passed and nextFyk as the
        // first strength held.
        if (past) y.fyk = g.fyk;
        else if (y.nextFyk == 0.0f) y.nextFyk = g.fyk;
    }
    return y;
}

YieldedBars lowerGradesYielded(REAL sigma, REAL Es) {
    const YieldedBars y = yieldedBars(sigma, Es);
    if (!y.any()) return y;
    const GradesOfModulus m = gradesWithModulus(Es);
    // sigma_sq with the places that show it past the one f_yk and within the next
    const int past = comparisonDecimals(sigma, y.fyk, 1);
    const Field stress = withPlaces(1, 1, std::max(past, comparisonDecimals(sigma, y.nextFyk, 1)), sigma);
    // f_yk prints as an integer unless more than one place is needed to separate it from sigma.
    const Field yield = past > 1 ? withPlaces(1, 1, past, y.fyk) : Iw(1, INT(y.fyk));
    const Field modulus = Iw(1, INT(m.Es));
    const std::string all = joined(m.grades);
    (pastYield(stress, yield) + Statement{words("," + y.yielded + "钢筋在荷载准永久组合下已屈服,截面不能承受该荷载," +
                                                 "不满足要求！以下计算仅适用于" + y.holding + "钢筋")})
        .write(kSheetLineTight);
    Statement{words("(本计算不输入钢筋牌号,"), kEs, "=", modulus, kStressUnit,
              words("为" + all + "等钢筋(GB50010-2010表4.2.5),"), kFyk, words("取各自的屈服强度标准值(表4.2.2-1))")}
        .write();
    return y;
}

void yieldedBarsVerdict(const YieldedBars& bars, bool passed) {
    // A failed verdict needs no qualification, so nothing is written.
    if (!bars.any() || !passed) return;
    Statement{words("注意:以上验算仅对" + bars.holding + "钢筋满足要求," + bars.yielded + "钢筋已屈服,不满足要求！")}.write(
        kSheetLineTight);
}

std::string yieldedBarsResult(const YieldedBars& bars, RunVerdict verdict) {
    if (!bars.any()) return {};
    // RunVerdict::None leaves only the yielded grades after the value.
    const std::string said = verdict == RunVerdict::Passed   ? ",仅" + bars.holdingGrades + "级满足"
                             : verdict == RunVerdict::Failed ? std::string(",不满足要求")
                                                             : std::string();
    return said + "," + bars.yieldedGrades + "级屈服";
}

bool barsPastYield(REAL sigma, REAL Es, const PastYieldEnd& end) {
    const CrackBarsYield bars = crackBarsYield(Es);
    // A NaN stress fails this test, so nothing is written.
    if (!(sigma > bars.fyk)) return false;
    const int places = comparisonDecimals(sigma, bars.fyk, 1);
    const Field stress = withPlaces(1, 1, places, sigma);
    const Field yield = places > 1 ? withPlaces(1, 1, places, bars.fyk) : Iw(1, INT(bars.fyk));
    const Statement past = pastYield(stress, yield);
    (past + Statement{words(",荷载准永久组合下钢筋应力已超过其屈服强度标准值,截面不能承受该荷载,不处于正常使用状态,"),
                      words(end.brief, end.sheet)})
        .write(kSheetLineTight);
    (Statement{words("(")} + bars.said + Statement{words(")")}).write();
    // The brief result restates the comparison with its own short verdict.
    showResult((past + Statement{words(",钢筋已屈服,不满足要求！")}).brief());
    return true;
}

bool crackRunEndsPastYield(REAL sigma, REAL Es) {
    if (!barsPastYield(sigma, Es, kNoCrackWidth)) return false;
    // The reports are closed only on refusal; otherwise the caller keeps writing.
    closeReports();
    return true;
}

void crackWmaxBrief() { widthFormula().writeBrief(); }

TensionFaceStress tensionFaceStress(double b, double h, double bf, double hf, double bfa, double hfa, double M,
                                    double N) {
    TensionFaceStress t;
    // Overhangs and thicknesses are clamped at zero, so a flange no wider than the web adds
    // nothing.
    const double top = std::max(0.0, bfa - b), topT = std::max(0.0, hfa);
    const double bottom = std::max(0.0, bf - b), bottomT = std::max(0.0, hf);
    t.yc = centroidDepth(b, h, bf, hf, bfa, hfa);
    t.area = b * h + top * topT + bottom * bottomT;
    // Parallel-axis theorem: the part's own inertia plus its area times the squared distance from
    // its centre to the centroid.
    const auto part = [&](double width, double depth, double centre) {
        const double d = centre - t.yc;
        return width * depth * depth * depth / 12.0 + width * depth * d * d;
    };
    // Centres are measured from the top face, with the bottom flange at h - bottomT/2. For a bare
    // rectangle with yc = h/2, this reduces to b·h³/12.
    t.inertia = part(b, h, h / 2.0) + part(top, topT, topT / 2.0) + part(bottom, bottomT, h - bottomT / 2.0);
    // With mm, N·mm and N, the result is in MPa. Compression N is positive and lowers the
    // tension-face stress.
    t.sigma = M * (h - t.yc) / t.inertia - N / t.area;
    return t;
}

}  // namespace woj

#include "columns/stirspace.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "columns/refusal.h"
#include "report/arguments.h"
#include "report/lookups.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

REAL rmin(const REAL& a, double b) { return b < a ? REAL(b) : a; }

// A leg factor of a band table. The tables leave some large sections
// without a factor; those take the factor of their neighbours (6 between the
// 5 and 7 of the bands around it, 7 beyond the last height band), and the
// caller's report says so.
struct Leg {
    float factor;
    bool taken;
};

// Rows by B: up to 235, 405, 610, 810, above; columns by H up to the bounds.
int row(double b) {
    if (b <= 235.0f) return 0;
    if (b <= 405.0f) return 1;
    if (b <= 610.0f) return 2;
    if (b <= 810.0f) return 3;
    return 4;
}
template <std::size_t N>
int column(double h, const float (&bounds)[N]) {
    for (std::size_t k = 0; k < N; ++k)
        if (h <= bounds[k]) return static_cast<int>(k);
    return static_cast<int>(N);
}

constexpr float kBoundsX[] = {410.0f, 610.0f, 810.0f, 1010.0f, 1210.0f};
constexpr Leg kLegX[5][6] = {
    {{3, false}, {4, false}, {5, false}, {5, false}, {5, false}, {5, false}},
    {{3.414f, false}, {4, false}, {5, false}, {6, false}, {7, false}, {3.414f, false}},
    {{4, false}, {4, false}, {5, false}, {6, false}, {7, false}, {4, false}},
    {{5, false}, {5, false}, {5, false}, {6, true}, {7, false}, {7, true}},
    {{5, false}, {5, false}, {5, false}, {6, false}, {7, false}, {7, true}},
};
constexpr float kBoundsY[] = {410.0f, 810.0f, 1010.0f, 1210.0f};
constexpr Leg kLegY[5][5] = {
    {{2, false}, {2, false}, {2, false}, {2, false}, {2, false}},
    {{3.414f, false}, {3, false}, {3, false}, {3, false}, {3, false}},
    {{4, false}, {4, false}, {4, false}, {4, false}, {4, false}},
    {{5, false}, {5, false}, {6, true}, {7, false}, {7, true}},
    {{5, false}, {5, false}, {6, false}, {7, false}, {7, true}},
};

REAL legFactor(const char* name, const Leg& leg, const REAL& B, const REAL& H) {
    if (leg.taken)
        WR(8, " ", name, ": 箍筋肢数表无此截面, B=", Fw(7, 1, B), " H=", Fw(7, 1, H), " 取=", Fw(6, 3, leg.factor));
    return leg.factor;
}

}  // namespace

REAL RJFZSOFGZ(const REAL& B, const REAL& H) {
    if (B <= 251.0f) return 2.0f;
    if (B <= 405.0f) return H > 410.0f ? 4.0f : 3.414f;
    if (B <= 610.0f) return 4.0f;
    if (B <= 810.0f) return 5.0f;
    if (B <= 1010.0f) return 6.0f;
    if (B <= 1210.0f) return 7.0f;
    if (B <= 1410.0f) return 8.0f;
    return 9.0f;
}

namespace {

// A section's sides, each above nil and finite.
constexpr Argument kSideB{"截面宽度B", "截面宽度$B$"}, kSideH{"截面高度H", "截面高度$H$"};
constexpr Argument kHoopCode{"箍筋直径", "箍筋直径"}, kFactor{"系数FAC", "系数FAC"};
// The column's bars, their ratio (%) and the hoop given, as the spacing
// routines take them: a bar of the bar table's 6 to 50 mm (d/4 of a bar of
// 99 mm had asked a 26 mm hoop), a ratio of 0 to 100 %, a hoop code no
// larger than the largest bar.
constexpr Argument kBarDiameter{"纵筋直径d", "纵筋直径$d$"};
constexpr Argument kBarRatio{"纵筋配筋率(%)", R"(纵筋配筋率(\%))"};
WholeRule barOfTheTable() { return rule::wholeWithin(6, 50); }
RealRule barRatio() { return rule::within(0.0f, 100.0f); }
WholeRule hoopGiven() { return rule::wholeAtMost(50); }

}  // namespace

REAL FRGJZSX(const REAL& B, const REAL& H) {
    const ArgumentCheck c("FRGJZSX", {
        {kSideB, B, rule::length(LengthUnit::Millimetre)},
        {kSideH, H, rule::length(LengthUnit::Millimetre)},
    });
    if (refusedInField(c)) return std::numeric_limits<float>::quiet_NaN();
    return legFactor("FRGJZSX", kLegX[row(B)][column(H, kBoundsX)], B, H);
}

REAL FRGJZSY(const REAL& B, const REAL& H) {
    const ArgumentCheck c("FRGJZSY", {
        {kSideB, B, rule::length(LengthUnit::Millimetre)},
        {kSideH, H, rule::length(LengthUnit::Millimetre)},
    });
    if (refusedInField(c)) return std::numeric_limits<float>::quiet_NaN();
    return legFactor("FRGJZSY", kLegY[row(B)][column(H, kBoundsY)], B, H);
}

namespace {

// GB50010-2010 9.3.2: a hoop at least a quarter of the largest bar's
// diameter. A thinner hoop takes the least of the sizes 8, 10, 12, 14 ... mm
// that is not below it (the steps 6 -> 8 -> 10 stopped at 10 mm, short of the
// 12.5 mm a 50 mm bar asks; a 6.5 mm hoop was kept whatever the bar).
void atLeastAQuarterOfTheBar(int32_t& IDG, int32_t IDM) {
    const double quarter = 0.25 * IDM;
    const double given = IDG == 7 ? 6.5 : static_cast<double>(IDG);   // code 7 is the 6.5 mm bar
    if (!(given < quarter)) return;
    const double even = 2.0 * std::ceil(quarter / 2.0);
    IDG = even < 8.0 ? 8 : INT(even);
}

// GB50010-2010 9.3.2's least hoop diameter: 6 mm, 8 mm with more than 3 %
// longitudinal steel, and a quarter of the largest bar.
void leastHoopOfTheBars(int32_t& IDG, int32_t IDM, const REAL& RHOL) {
    IDG = std::max(IDG, RHOL > 3.0f ? 8 : 6);
    atLeastAQuarterOfTheBar(IDG, IDM);
}

}  // namespace

// GB50010-2010 11.4.18: outside the confined zone at most 10 d (grades 1, 2)
// or 15 d (grades 3, 4); 9.3.2 for more than 3 % steel and for the hoop's
// least diameter, 6 mm and d/4 (a 32 mm bar had kept a 6 mm hoop, a 12 mm
// bar a 4 mm one).
void SMAXRND(const int32_t& KGRADE, const int32_t& IDM, int32_t& IDG, const REAL& RHOL, const REAL& S0,
             REAL& SMAX) {
    int32_t kerr = kArgumentsTaken;
    SMAXRND(KGRADE, IDM, IDG, RHOL, S0, SMAX, kerr);
}

void SMAXRND(const int32_t& KGRADE, const int32_t& IDM, int32_t& IDG, const REAL& RHOL, const REAL& S0,
             REAL& SMAX, int32_t& KERR) {
    const ArgumentCheck c("SMAXRND", {
        {kSeismicGrade, KGRADE, rule::wholeWithin(1, 4)},
        {kBarDiameter, IDM, barOfTheTable()},
        {kHoopCode, IDG, hoopGiven()},
        {kBarRatio, RHOL, barRatio()},
        {{"加密区箍筋间距s0", "加密区箍筋间距$s_0$"}, S0, rule::length(LengthUnit::Millimetre)},
    });
    KERR = c.refused() ? kArgumentRefused : kArgumentsTaken;
    if (c.report()) {
        SMAX = std::numeric_limits<float>::quiet_NaN();
        return;
    }
    SMAX = 2.0f * S0;
    const int32_t L = KGRADE <= 2 ? 10 * IDM : 15 * IDM;
    SMAX = rmin(SMAX, L);
    if (RHOL > 3.0f) {
        SMAX = rmin(SMAX, 10 * IDM);
        SMAX = rmin(SMAX, 200.0f);
    }
    leastHoopOfTheBars(IDG, IDM, RHOL);
}


// GB50010-2010 9.3.2: at most 400, the short side and 15 d; at least d/4 and
// 6 mm; with more than 3 % steel at least 8 mm, at most 10 d and 200.
void SMAXR5(const int32_t& IDM, const REAL& B, const REAL& H, const REAL& RHOL, int32_t& IDG, int32_t& ISMAX) {
    const ArgumentCheck c("SMAXR5", {
        {kBarDiameter, IDM, barOfTheTable()},
        {kSideB, B, rule::length(LengthUnit::Millimetre)},
        {kSideH, H, rule::length(LengthUnit::Millimetre)},
        {kBarRatio, RHOL, barRatio()},
        {kHoopCode, IDG, hoopGiven()},
    });
    if (refusedInField(c)) {
        ISMAX = 0;
        return;
    }
    ISMAX = 400;
    if (ISMAX > H) ISMAX = INT(H + 0.5f);
    if (ISMAX > B) ISMAX = INT(B + 0.5f);
    if (RHOL > 3.0f)
        ISMAX = std::min({ISMAX, 10 * IDM, 200});
    else
        ISMAX = std::min(ISMAX, 15 * IDM);
    leastHoopOfTheBars(IDG, IDM, RHOL);
}

// GB50010-2010 11.4.12 (Table 11.4.12-2) by grade; 9.3.2 without seismic
// design and for more than 3 % steel.
void SMAXDENR(const int32_t& KPOS, const int32_t& KGRADE, const int32_t& IDM, const REAL& B, const REAL& H,
              const REAL& RHOL, int32_t& IDG, REAL& SMAX) {
    // KPOS and KGRADE take any code: 1 (grade 3), 1 and less (grade 4) are
    // the stricter positions, any other the ordinary; a grade other than 1 to
    // 4 is non-seismic design.
    const ArgumentCheck c("SMAXDENR", {
        {kBarDiameter, IDM, barOfTheTable()},
        {kSideB, B, rule::length(LengthUnit::Millimetre)},
        {kSideH, H, rule::length(LengthUnit::Millimetre)},
        {kBarRatio, RHOL, barRatio()},
    });
    if (refusedInField(c)) {
        SMAX = std::numeric_limits<float>::quiet_NaN();
        return;
    }
    switch (KGRADE) {
        case 1:
            SMAX = std::min(6 * IDM, 100);
            IDG = seismicHoopLeastDiameter(KGRADE, B, H, false);
            break;
        case 2:
            SMAX = std::min(8 * IDM, 100);
            IDG = seismicHoopLeastDiameter(KGRADE, B, H, false);
            break;
        case 3:
            SMAX = std::min(8 * IDM, 150);
            if (KPOS == 1) SMAX = rmin(SMAX, 100.0f);
            IDG = seismicHoopLeastDiameter(KGRADE, B, H, false);
            break;
        case 4:
            SMAX = std::min(8 * IDM, 150);
            IDG = seismicHoopLeastDiameter(KGRADE, B, H, KPOS <= 1);
            if (KPOS <= 1) SMAX = rmin(SMAX, 100.0f);
            break;
        default:
            SMAX = std::min(15 * IDM, 400);
            IDG = IDM > 40 ? 10 : IDM > 24 ? 8 : 6;
            break;
    }
    // The seismic grades' table diameters do not replace d/4 (a 28 mm bar
    // took 6 mm hoops in grades 3 and 4, a 40 mm bar 8 mm without seismic
    // design).
    leastHoopOfTheBars(IDG, IDM, RHOL);
    if (RHOL > 3.0f) {
        SMAX = rmin(SMAX, 10 * IDM);
        SMAX = rmin(SMAX, 200.0f);
    }
    SMAX = rmin(SMAX, B);
    SMAX = rmin(SMAX, H);
}

int32_t seismicHoopLeastDiameter(const int32_t& KGRADE, const REAL& B, const REAL& H, bool STRICTER) {
    switch (KGRADE) {
        case 1: return 10;
        case 2: return 8;
        // The table allows 6 mm at "not above 400"; below 400 is kept.
        case 3: return (B < 400.0f && H < 400.0f) ? 6 : 8;
        case 4: return STRICTER ? 8 : 6;
        default: return 6;
    }
}

void SMAXR4(const int32_t& IDG, const REAL& B, const REAL& H, const REAL& S, const REAL& FAC, REAL& ASVX,
            REAL& ASVY) {
    // A hoop of the table, a section, a factor of no less than nil, and a
    // spacing that is a number (one of nil or less has its own message).
    const ArgumentCheck c("SMAXR4", {
        {kHoopCode, IDG, rule::hoopDiameter()},
        {kSideB, B, rule::length(LengthUnit::Millimetre)},
        {kSideH, H, rule::length(LengthUnit::Millimetre)},
        {{"箍筋间距S", "箍筋间距$S$"}, S, rule::finite()},
        {kFactor, FAC, rule::atLeast(0.0f)},
    });
    if (refusedInField(c)) return;
    const REAL FX = FRGJZSX(B, H);
    const REAL FY = FRGJZSY(B, H);
    const REAL A1 = FASGJ(IDG);
    if (S > 0.0f) {
        ASVX = FX * A1 * FAC / S;
        ASVY = FY * A1 * FAC / S;
    } else {
        WEditPutTextPart(" Error SMAX=0 in SMAXR4\r\n", 1);
        WR(8, " SMAX=0 in SMAXR4");
        refusalInField("SMAX=0 in SMAXR4");
    }
}

// GB50010-2010 11.4.18: outside the confined zone at least half the ratio
// required inside it.
void SMAXSPR(const int32_t& IDG, const REAL& B, const REAL& H, const REAL& FAC, REAL& S, const REAL& RREQ,
             REAL& R) {
    // A hoop of the table, a section, a factor and a required ratio of no
    // less than nil, a spacing above it (a hoop code of 0 or a spacing of 0
    // had handed back a ratio that is no number, with no word).
    const ArgumentCheck c("SMAXSPR", {
        {kHoopCode, IDG, rule::hoopDiameter()},
        {kSideB, B, rule::length(LengthUnit::Millimetre)},
        {kSideH, H, rule::length(LengthUnit::Millimetre)},
        {kFactor, FAC, rule::atLeast(0.0f)},
        {{"箍筋间距S", "箍筋间距$S$"}, S, rule::length(LengthUnit::Millimetre)},
        {{"所需配箍率RREQ", "所需配箍率RREQ"}, RREQ, rule::atLeast(0.0f)},
    });
    if (refusedInField(c)) {
        R = std::numeric_limits<float>::quiet_NaN();
        return;
    }
    const REAL A1 = FASGJ(IDG);
    const REAL F = RJFZSOFGZ(B, H);
    const REAL s0 = S;
    R = F * A1 * FAC / s0;
    if (R < 0.5f * RREQ) {
        R = 0.5f * RREQ;
        S = F * A1 * FAC / R;
    }
}

}  // namespace woj

/*
 * Gives concrete and steel strengths, moduli and derived design constants from the concrete grade
 * f_cu and a steel grade code. Concrete values are piecewise-linear in f_cu and held at their C15
 * and C80 values outside that range. Steel values come from exact-code lookups in private tables,
 * where a code with no row gives NaN, as does a NaN f_cu. CKMAX draws on the stress-block, strain
 * and steel functions once f_cu passes 50.
 */
#include "basis/materials.h"

#include <cmath>
#include <limits>


namespace woj {

namespace {

// Returned where no row or piece matches, so the gap shows as NaN rather than a plausible number.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

}  // namespace

// Under 15 the strength functions take the C15 value and over 80 the C80 value; 15 and 80
// themselves fall inside.
GradeClamp concreteGradeClamp(REAL fcu) {
    if (fcu < 15.0f) return GradeClamp::belowC15;
    if (fcu > 80.0f) return GradeClamp::aboveC80;
    return GradeClamp::none;
}

StrengthEnds concreteFcEnds() { return {7.2f, 35.9f}; }
StrengthEnds concreteFtEnds() { return {0.91f, 2.22f}; }

// The pieces meet at every boundary and reach 7.2 at 15 and 35.9 at 80, so the clamp leaves no
// jump; C30 gives 0.48 x 30 - 0.1 = 14.3.
REAL concreteFc(REAL FCU) {
    const double f = FCU;
    if (f < 15.0f) return concreteFcEnds().c15;
    if (f > 80.0f) return concreteFcEnds().c80;
    // Stays NaN only when f_cu is NaN, since every comparison then fails.
    REAL r = kNaN;
    if (f >= 15.0f && f < 20.0f) r = 0.48f * f;
    else if (f >= 20.0f && f < 25.0f) r = 0.46f * f + 0.4f;
    else if (f >= 25.0f && f < 40.0f) r = 0.48f * f - 0.1f;
    else if (f >= 40.0f && f <= 50.0f) r = 0.4f * f + 3.1f;
    else if (f > 50.0f && f <= 65.0f) r = 0.44f * f + 1.1f;
    else if (f > 65.0f && f <= 70.0f) r = (f - 65.0f) * 0.42f + 29.7f;
    else if (f > 70.0f && f <= 75.0f) r = (f - 70.0f) * 0.4f + 31.8f;
    else if (f > 75.0f && f <= 80.0f) r = (f - 75.0f) * 0.42f + 33.8f;
    return r;
}

// Same scheme as concreteFc, with the ends 10.0 and 50.2 written in place; C30 gives 20.1.
REAL concreteFck(REAL FCU) {
    const double f = FCU;
    if (f < 15.0f) return 10.0f;
    if (f > 80.0f) return 50.2f;
    REAL r = kNaN;
    if (f >= 15.0f && f < 20.0f) r = (f - 15.0f) * 0.68f + 10.0f;
    else if (f >= 20.0f && f < 25.0f) r = (f - 20.0f) * 0.66f + 13.4f;
    // C25 to C40 in three pieces through the table's 20.1 and 23.4: one line
    // from C25 to C40 gave 23.5 at C35, above GB50010-2010 Table 4.1.3.
    else if (f >= 25.0f && f < 30.0f) r = (f - 25.0f) * 0.68f + 16.7f;
    else if (f >= 30.0f && f < 35.0f) r = (f - 30.0f) * 0.66f + 20.1f;
    else if (f >= 35.0f && f < 40.0f) r = (f - 35.0f) * 0.68f + 23.4f;
    else if (f >= 40.0f && f <= 50.0f) r = (f - 40.0f) * 0.56f + 26.8f;
    else if (f > 50.0f && f <= 55.0f) r = (f - 50.0f) * 0.62f + 32.4f;
    else if (f > 55.0f && f <= 70.0f) r = (f - 55.0f) * 0.6f + 35.5f;
    else if (f > 70.0f && f <= 75.0f) r = (f - 70.0f) * 0.58f + 44.5f;
    else if (f > 75.0f && f <= 80.0f) r = (f - 75.0f) * 0.56f + 47.4f;
    return r;
}

// Each piece is slope over its grade step; C35 gives 1.43 + 5 x 0.028 = 1.57.
REAL concreteFt(REAL FCU) {
    const double f = FCU;
    if (f < 15.0f) return concreteFtEnds().c15;
    if (f > 80.0f) return concreteFtEnds().c80;
    REAL r = kNaN;
    if (f >= 15.0f && f < 20.0f) r = (f - 15.0f) * 0.19f / 5.0f + 0.91f;
    else if (f >= 20.0f && f < 25.0f) r = (f - 20.0f) * 0.17f / 5.0f + 1.10f;
    else if (f >= 25.0f && f < 30.0f) r = (f - 25.0f) * 0.16f / 5.0f + 1.27f;
    else if (f >= 30.0f && f <= 40.0f) r = (f - 30.0f) * 0.28f / 10.0f + 1.43f;
    else if (f > 40.0f && f <= 50.0f) r = (f - 40.0f) * 0.18f / 10.0f + 1.71f;
    else if (f > 50.0f && f <= 55.0f) r = (f - 50.0f) * 0.07f / 5.0f + 1.89f;
    else if (f > 55.0f && f <= 60.0f) r = (f - 55.0f) * 0.08f / 5.0f + 1.96f;
    else if (f > 60.0f && f <= 70.0f) r = (f - 60.0f) * 0.10f / 10.0f + 2.04f;
    else if (f > 70.0f && f <= 80.0f) r = (f - 70.0f) * 0.08f / 10.0f + 2.14f;
    return r;
}

// Continuous at each joint; C45 gives 2.39 + 5 x 0.024 = 2.51.
REAL concreteFtk(REAL FCU) {
    const double f = FCU;
    if (f < 15.0f) return 1.27f;
    if (f > 80.0f) return 3.11f;
    REAL r = kNaN;
    if (f >= 15.0f && f < 20.0f) r = (f - 15.0f) * 0.054f + 1.27f;
    else if (f >= 20.0f && f < 25.0f) r = (f - 20.0f) * 0.048f + 1.54f;
    else if (f >= 25.0f && f < 30.0f) r = (f - 25.0f) * 0.046f + 1.78f;
    else if (f >= 30.0f && f <= 40.0f) r = (f - 30.0f) * 0.038f + 2.01f;
    else if (f > 40.0f && f <= 45.0f) r = (f - 40.0f) * 0.024f + 2.39f;
    else if (f > 45.0f && f <= 50.0f) r = (f - 45.0f) * 0.026f + 2.51f;
    else if (f > 50.0f && f <= 55.0f) r = (f - 50.0f) * 0.02f + 2.64f;
    else if (f > 55.0f && f <= 60.0f) r = (f - 55.0f) * 0.022f + 2.74f;
    else if (f > 60.0f && f <= 65.0f) r = (f - 60.0f) * 0.016f + 2.85f;
    else if (f > 65.0f && f <= 80.0f) r = (f - 65.0f) * 0.012f + 2.93f;
    return r;
}

// Works in units of 10^4 N/mm2; the clamps sit in the same chain, so v is set unless f_cu is NaN.
// C30 gives 3.0 x 10000 = 30000.
REAL concreteEc(REAL FCU) {
    const double f = FCU;
    REAL v = kNaN;
    if (f < 15.0f) v = 2.20f;
    else if (f > 80.0f) v = 3.80f;
    else if (f >= 15.0f && f < 20.0f) v = (f - 15.0f) * 0.35f / 5.0f + 2.20f;
    else if (f >= 20.0f && f < 25.0f) v = (f - 20.0f) * 0.25f / 5.0f + 2.55f;
    else if (f >= 25.0f && f < 30.0f) v = (f - 25.0f) * 0.2f / 5.0f + 2.80f;
    else if (f >= 30.0f && f < 35.0f) v = (f - 30.0f) * 0.15f / 5.0f + 3.0f;
    else if (f >= 35.0f && f <= 55.0f) v = (f - 35.0f) * 0.1f / 5.0f + 3.15f;
    else if (f > 55.0f && f <= 80.0f) v = (f - 55.0f) * 0.05f / 5.0f + 3.55f;
    // v is stored first, so the modulus carries its single-precision rounding.
    return REAL(v * 10000.0f);
}

// GB50010-2010 表 4.2.5, by the grade's code: plain bars 2.1e5, ribbed
// bars 2.0e5, and 2.05e5 above them.
REAL GETES(const int32_t& KSTEEL) {
    // Codes 235 and 300 meet the first test and 335 to 600 the second, so only codes above 600
    // reach 205000.
    if (KSTEEL <= 300) return 210000.0f;
    if (KSTEEL <= 600) return 200000.0f;
    return 205000.0f;
}

namespace {

// GB50010-2010 (2015 edition) 表 4.2.3-1: f_y and f'_y; f_yv per 4.2.3, at
// most 360 N/mm2. f'_y of HRB500 is its f_y, 435 (the 2010 printing gave
// 410); members in axial compression take 400 (`axialCompressionFyc`). The
// 600 bars, which the table does not hold, keep 410.
struct SteelRow { int32_t code; float fy, fyv, fyc; };
constexpr SteelRow kSteel[] = {
    {235, 210.0f, 210.0f, 210.0f}, {300, 270.0f, 270.0f, 270.0f}, {335, 300.0f, 300.0f, 300.0f},
    {400, 360.0f, 360.0f, 360.0f}, {500, 435.0f, 360.0f, 435.0f}, {600, 520.0f, 360.0f, 410.0f},
};

// Exact match on the code; one between rows, such as 250, finds nothing.
const SteelRow* steelRow(int32_t code) {
    for (const auto& r : kSteel)
        if (r.code == code) return &r;
    return nullptr;
}

// Prestressing steel, GB50010-2010 表 4.2.3-2: f_py, and f'_py = 410 for
// every wire (800, 970, 1270 medium-strength; 1470, 1570, 1860 stress-relieved),
// 390 for every strand (1577 and 1866 mark the 1570 and 1860 strands), 400 for
// the threaded bars; E_p by 表 4.2.5 where the reports name the kind; f_pyk of
// the threaded bars by 表 4.2.2-2 (their control stress is bounded by it,
// 10.1.3).
constexpr PrestressingSteel kTendon[] = {
    {650, 430.0f, 410.0f, kNaN, nullptr, nullptr, false, kNaN},
    {800, 510.0f, 410.0f, kNaN, nullptr, nullptr, false, kNaN},
    {970, 650.0f, 410.0f, kNaN, nullptr, nullptr, false, kNaN},
    {980, 650.0f, 400.0f, 200000.0f, "预应力螺纹钢筋", "980", true, 785.0f},
    {1080, 770.0f, 400.0f, 200000.0f, "预应力螺纹钢筋", "1080", true, 930.0f},
    {1230, 900.0f, 400.0f, 200000.0f, "预应力螺纹钢筋", "1230", true, 1080.0f},
    {1270, 810.0f, 410.0f, kNaN, nullptr, nullptr, false, kNaN},
    {1470, 1040.0f, 410.0f, 205000.0f, "消除应力钢丝", "1470", false, kNaN},
    {1570, 1110.0f, 410.0f, 205000.0f, "消除应力钢丝", "1570", false, kNaN},
    {1577, 1110.0f, 390.0f, 195000.0f, "钢绞线", "1570", false, kNaN},
    {1720, 1220.0f, 390.0f, 195000.0f, "钢绞线", "1720", false, kNaN},
    {1860, 1320.0f, 410.0f, 205000.0f, "消除应力钢丝", "1860", false, kNaN},
    {1866, 1320.0f, 390.0f, 195000.0f, "钢绞线", "1860", false, kNaN},
    {1960, 1390.0f, 390.0f, 195000.0f, "钢绞线", "1960", false, kNaN},
};

}  // namespace

// NaN for a code with no row; GETFYC and GETFYV do the same.
REAL GETFY(const int32_t& KSTEEL) {
    const SteelRow* r = steelRow(KSTEEL);
    return r ? REAL(r->fy) : REAL(kNaN);
}

REAL GETFYC(const int32_t& KSTEEL) {
    const SteelRow* r = steelRow(KSTEEL);
    return r ? REAL(r->fyc) : REAL(kNaN);
}

REAL GETFYV(const int32_t& KSTEEL) {
    const SteelRow* r = steelRow(KSTEEL);
    return r ? REAL(r->fyv) : REAL(kNaN);
}

// Exact match, so 1577 and 1866 are entries apart from the 1570 and 1860 wires.
const PrestressingSteel* prestressingSteel(int32_t code) {
    for (const PrestressingSteel& r : kTendon)
        if (r.code == code) return &r;
    return nullptr;
}

REAL tendonFpy(int32_t code) {
    const PrestressingSteel* r = prestressingSteel(code);
    return r ? REAL(r->fpy) : REAL(kNaN);
}

REAL tendonFpyb(int32_t code) {
    const PrestressingSteel* r = prestressingSteel(code);
    return r ? REAL(r->fpyb) : REAL(kNaN);
}

// A base per bar grade, lowered linearly past C50; codes up to 300 share the first row. HRB400 at
// C60 gives 0.384 - 10 x 0.000933 = 0.3747; an unlisted code such as 450 gives NaN.
REAL ALFSMAX(const REAL& FCU, const int32_t& KSTEEL) {
    float base, step;
    if (KSTEEL <= 300) { base = 0.41f; step = 0.000867f; }
    else if (KSTEEL == 335) { base = 0.399f; step = 0.000933f; }
    else if (KSTEEL == 400) { base = 0.384f; step = 0.000933f; }
    else if (KSTEEL == 500) { base = 0.366f; step = 0.000967f; }
    else if (KSTEEL == 600) { base = 0.347f; step = 0.000633f; }
    else return kNaN;
    if (FCU > 50.0f) return base - (FCU - 50.0f) * step;
    return base;
}

REAL CKMAX(const REAL& FCU, const int32_t& KSTEEL) {
    const REAL beta1 = stressBlockBeta1(FCU);
    const REAL ecu = ultimateStrain(FCU);
    // The lowest row covers every code up to 235 (callers pass 0 for plain
    // bars): take grade 235's steel there, as its fixed value up to C50 does.
    const int32_t code = KSTEEL <= 235 ? 235 : KSTEEL;
    const REAL es = GETES(code);
    const REAL fy = GETFY(code);
    const bool high = FCU > 50.0f;
    // Up to C50 the fixed value per grade is returned; above it the depth is worked from beta_1,
    // epsilon_cu and the steel. Code 400 at C60: 0.78 / (1 + 360 / (200000 x 0.0032)) = 0.4992.
    float fixed;
    double f = fy;
    if (KSTEEL <= 235) fixed = 0.614f;
    else if (KSTEEL <= 300) fixed = 0.576f;
    else if (KSTEEL == 335) fixed = 0.55f;
    else if (KSTEEL == 400) fixed = 0.518f;
    else if (KSTEEL == 500) { fixed = 0.482f; f = 435.0f; }
    else if (KSTEEL == 600) { fixed = 0.447f; f = 520.0f; }
    else return kNaN;
    if (!high) return fixed;
    return beta1 / (1.0f + f / (es * ecu));
}

// C65 gives 1 - 15 x 0.002 = 0.97.
REAL stressBlockAlpha1(REAL fcu) {
    if (fcu <= 50.0f) return 1.0f;
    if (fcu >= 80.0f) return 0.94f;
    return 1.0f - (fcu - 50.0f) * 0.06f / 30.0f;
}

// C65 gives 0.77.
REAL stressBlockBeta1(REAL fcu) {
    if (fcu <= 50.0f) return 0.8f;
    if (fcu >= 80.0f) return 0.74f;
    return 0.8f - (fcu - 50.0f) * 0.06f / 30.0f;
}

REAL confinementFc(REAL fc) { return fc < 16.7f ? REAL(16.7f) : fc; }

// Needs rhoTe x sigmaS nonzero. With ftk 2.01, rhoTe 0.01 and sigmaS 200: 1.1 - 0.65 x 2.01 / 2 =
// 0.447; the result is unbounded until heldCrackStrainFactor holds it.
REAL crackStrainFactor(REAL ftk, REAL rhoTe, REAL sigmaS) { return 1.1f - 0.65f * ftk / (rhoTe * sigmaS); }
double crackStrainFactorWorked(double ftk, double rhoTe, double sigmaS) { return 1.1 - 0.65 * ftk / (rhoTe * sigmaS); }

REAL heldCrackStrainFactor(REAL psi) {
    if (psi < 0.2f) return 0.2f;
    if (psi > 1.0f) return 1.0f;
    return psi;
}

// A ratio held here keeps crackWidth's deq / rhoTe finite when passed on.
REAL heldTensionBarRatio(REAL rhoTe) { return rhoTe < 0.01f ? REAL(0.01f) : rhoTe; }
double heldTensionBarRatioWorked(double rhoTe) { return rhoTe < 0.01 ? 0.01 : rhoTe; }

int32_t crackCover(int32_t cs) {
    if (cs < 20) return 20;
    if (cs > 65) return 65;
    return cs;
}

REAL reinforcedCrackWidthLimit(bool repeatedLoad) { return repeatedLoad ? 0.20f : 0.30f; }

// With alphaCr 1.9, psi 0.45, sigmaS 200, cs 25, deq 20, rhoTe 0.01 and Es 200000: 171 x (47.5 +
// 160) / 200000 = 0.177 mm.
REAL crackWidth(REAL alphaCr, REAL psi, REAL sigmaS, int32_t cs, REAL deq, REAL rhoTe, REAL Es) {
    return alphaCr * psi * sigmaS * (1.9f * double(cs) + 0.08f * deq / rhoTe) / Es;
}

// h = 600 gives 20 and h = 900 gives 30.
REAL accidentalEccentricity(REAL h) {
    const REAL ea = h / 30.0f;
    return ea < 20.0f ? REAL(20.0f) : ea;
}

// Grade 500's 435 becomes 400; a code with no row stays NaN because NaN > 400 is false.
REAL axialCompressionFyc(int32_t code) {
    const REAL fyc = GETFYC(code);
    return fyc > 400.0f ? REAL(400.0f) : fyc;
}

// Rounds down to a listed grade: 0 or anything under 300 gives 235, 350 gives 335, 600 and up give
// 600.
int32_t barGradeAtOrBelow(int32_t code) {
    if (code < 300) return 235;
    if (code < 335) return 300;
    if (code < 400) return 335;
    if (code < 500) return 400;
    if (code < 600) return 500;
    return 600;
}

// About 0.80 at C80; nothing holds it past C80.
REAL concreteBetaC(REAL fcu) {
    if (fcu <= 50.0f) return 1.0f;
    return 1.0f - (fcu - 50.0f) * 0.00667f;
}

REAL shearSectionLimit(REAL betac, REAL fc, REAL b, REAL h0, REAL factor) { return factor * betac * fc * b * h0; }

REAL concentratedLoadShearSpan(REAL lambda) {
    if (lambda < 1.5f) return 1.5f;
    if (lambda > 3.0f) return 3.0f;
    return lambda;
}

// The line meets both ends; 5 gives 0.025 x 9 = 0.225.
REAL shearSectionFactor(REAL hwOverB) {
    if (hwOverB <= 4.0f) return 0.25f;
    if (hwOverB >= 6.0f) return 0.2f;
    return 0.025f * (14.0f - hwOverB);
}

// C60 gives 0.0032, C80 0.0030.
REAL ultimateStrain(REAL fcu) {
    if (fcu <= 50.0f) return 0.0033f;
    return 0.0033f - (fcu - 50.0f) / 100000.0f;
}

// As balancedDepthOfBars with an added 0.002 / ecu and the tendon's stress beyond sigmaP0 in place
// of fy.
REAL balancedDepthOfTendons(REAL beta1, REAL ecu, REAL fpy, REAL sigmaP0, REAL Ep) {
    return beta1 / (1.0f + 0.002f / ecu + (fpy - sigmaP0) / (Ep * ecu));
}

// C30 with 360 N/mm2 bars and Es 200000: 0.8 / (1 + 360 / 660) = 0.518, the value CKMAX fixes for
// code 400.
REAL balancedDepthOfBars(REAL beta1, REAL ecu, REAL fy, REAL Es) {
    return beta1 / (1.0f + fy / (Es * ecu));
}

}  // namespace woj

/*
 * Works out the serviceability and stage checks of a prestressed member: control-stress limits and
 * bands, steel stress in the tension zone at cracking, the plasticity factor and cracking moment,
 * edge stresses while tensioning, the least tension-zone steel and the short-term stiffness. Each
 * routine fills a result struct that keeps its inputs and intermediate values beside the result.
 * The tensioning routines build on one another: tensioningStageSections runs tensioningStageCheck
 * at the end and at midspan, and that runs edgeStress on each edge.
 */
#include "basis/prestressing.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "basis/materials.h"

namespace woj {

// An unknown code gives NaN for every numeric field and false for both flags. Example: a
// medium-strength wire 800 with no kind and no class gives a strength of 800, a limit of 0.70 x
// 800 = 560, a raised limit of 600 and a floor of 320.
ControlStressLimit controlStressLimit(int32_t code) {
    ControlStressLimit L{};
    const PrestressingSteel* r = prestressingSteel(code);
    const double nan = std::nan("");
    if (!r) {
        L.strength = L.factor = L.limit = L.raisedFactor = L.raised = L.floorFactor = L.floor = nan;
        return L;
    }
    L.yield = r->threaded;
    // The class a named kind is made in (1577 is the 1570 strand); a
    // medium-strength wire's code is its class.
    L.strength = r->threaded ? double(r->fpyk) : (r->cls ? std::atof(r->cls) : double(code));
    const double factor = r->threaded ? 0.85 : (r->kind ? 0.75 : 0.70);
    L.factor = factor;
    L.limit = factor * L.strength;
    L.raisedFactor = factor + 0.05;
    L.raised = (factor + 0.05) * L.strength;
    L.floorFactor = r->threaded ? 0.5 : 0.4;
    L.floor = (r->threaded ? 0.5 : 0.4) * L.strength;
    L.floorAdvised = r->threaded;
    return L;
}

// A value within 0.005 of the floor counts as at it, not below it.
bool belowControlFloor(REAL sigcon, const ControlStressLimit& limit) {
    constexpr double kPrinted = 0.005;
    return double(sigcon) < double(limit.floor) - kPrinted;
}

// The raised bound is tested first, so a stress past both bounds reads Beyond. Each comparison has
// the same 0.005 margin as the floor.
ControlStressBand controlStressBand(REAL sigcon, const ControlStressLimit& limit) {
    constexpr double kPrinted = 0.005;
    if (double(sigcon) > double(limit.raised) + kPrinted) return ControlStressBand::Beyond;
    if (double(sigcon) > double(limit.limit) + kPrinted) return ControlStressBand::Raised;
    return ControlStressBand::Within;
}

// This is the force-weighted mean of a_p and a_s. With no steel in either layer it is 0/0.
double tensionResultantDepth(REAL fpy, REAL Ap, REAL ap, REAL fy, REAL As, REAL as) {
    return (double(fpy) * Ap * ap + double(fy) * As * as) / (double(fpy) * Ap + double(fy) * As);
}

// The stress is linear in xi, equal to f at xi = xib and to sigma0 at xi = beta1. It is then
// clamped between sigma0 - fc and f.
double steelStressAtDepth(REAL f, REAL fc, REAL sigma0, double xi, REAL xib, REAL beta1) {
    const double s = (double(f) - sigma0) * (xi - beta1) / (double(xib) - beta1) + sigma0;
    if (s > f) return f;
    if (s < double(sigma0) - fc) return double(sigma0) - fc;
    return s;
}

// h'_f is capped at 0.2 h0. Example: b'_f 600, b 200, h'_f 120, h0 460 caps h'_f at 92, giving 400
// x 92 / (200 x 460) = 0.4.
REAL compressionFlangeRatio(REAL bfp, REAL b, REAL hfp, REAL h0) {
    if (!(bfp > b) || !(hfp > 0.0f)) return 0.0f;
    const double hf = std::fmin(double(hfp), 0.2 * h0);
    return (double(bfp) - b) * hf / (double(b) * h0);
}

// For gamma'_f above 1 the formula exceeds 0.87 h0; z is then held there and `held` is set.
CrackLeverArm crackLeverArm(REAL h0, double e, REAL gammaf) {
    const double r = double(h0) / e;
    const double z = (0.87 - 0.12 * (1.0 - double(gammaf)) * r * r) * h0;
    CrackLeverArm arm;
    arm.formula = z;
    arm.held = z > 0.87 * h0;
    arm.z = arm.held ? 0.87 * h0 : z;
    return arm;
}

TensionSteelEccentricity tensionSteelEccentricity(REAL y0, REAL a, REAL ep0) {
    TensionSteelEccentricity t;
    t.yps = double(y0) - a;
    t.ep = double(y0) - a - ep0;
    return t;
}

// `kept` rounds each stored step to a REAL unless Held::InDouble is passed. An e below eMin is
// replaced by eMin before z and sigma are worked from it.
PrestressedSteelStress prestressedSteelStress(double Mk, double Np0, REAL ep, REAL h0, REAL gammaf, REAL area,
                                              Held held) {
    const auto kept = [&](double v) { return held == Held::InDouble ? v : double(REAL(v)); };
    PrestressedSteelStress s{};
    s.e = kept(double(ep) + Mk / Np0);
    // z' = 0.24 (1 - gamma'_f) h0^3 / e^3; (e/z)' = 0 where z = e z', that is
    // 0.87 = 0.36 (1 - gamma'_f)(h0/e)^2. With gamma'_f >= 1 z only grows.
    const double c = 0.12 * (1.0 - double(gammaf));
    s.eMin = kept(c > 0.0 ? double(h0) * std::sqrt(3.0 * c / 0.87) : 0.0);
    s.eUsed = s.e < s.eMin ? s.eMin : s.e;
    const CrackLeverArm arm = crackLeverArm(h0, s.eUsed, gammaf);
    s.zHeld = arm.held;
    s.z = kept(arm.z);
    s.sigma = kept(Np0 * (s.eUsed - s.z) / (double(area) * s.z));
    return s;
}

// h is clamped to 400..1600 mm before use. Example: h 300 works as 400, so gamma = (0.7 + 0.3)
// gammaM = gammaM.
PlasticityCoefficient plasticityCoefficient(double gammaM, REAL h) {
    PlasticityCoefficient p{};
    p.held = h < 400.0f || h > 1600.0f;
    p.h = h < 400.0f ? REAL(400.0f) : h > 1600.0f ? REAL(1600.0f) : h;
    p.gamma = (0.7 + 120.0 / p.h) * gammaM;
    return p;
}

// l0 is in metres. Exactly 9 m still falls in the 250 band.
DeflectionLimit floorDeflectionLimit(REAL l0) {
    if (l0 < 7.0f) return {200, "l0<7m", "l_0<7m"};
    if (l0 <= 9.0f) return {250, "7m≤l0≤9m", R"(7m\leq l_0\leq 9m)"};
    return {300, "l0>9m", "l_0>9m"};
}

// Unlike concreteFck and concreteFtk, which clamp, a grade outside C15..C80 or one that is no
// number gives NaN here.
ConstructionStrengths constructionStrengths(REAL fcuPrime) {
    ConstructionStrengths s{};
    s.fcu = fcuPrime;
    s.inTable = fcuPrime >= 15.0f && fcuPrime <= 80.0f;
    const REAL nan = std::numeric_limits<float>::quiet_NaN();
    s.fck = s.inTable ? concreteFck(fcuPrime) : nan;
    s.ftk = s.inTable ? concreteFtk(fcuPrime) : nan;
    return s;
}

namespace {

// Compression is positive. A negative sum is a tension and is judged against the tension limit by
// its magnitude.
EdgeStress edgeStress(double axial, double bending, double load, REAL compressionLimit, REAL tensionLimit) {
    EdgeStress e{};
    e.axial = axial;
    e.bending = bending;
    e.load = load;
    e.sigma = axial + bending + load;
    e.tension = e.sigma < 0.0f;
    e.magnitude = e.tension ? REAL(-e.sigma) : e.sigma;
    e.limit = e.tension ? tensionLimit : compressionLimit;
    e.holds = e.magnitude <= e.limit;
    return e;
}

}  // namespace

REAL prestressingCompressionLimit(REAL fckPrime) { return 0.8f * fckPrime; }

// The end of a simply supported member takes the raised 1.2 f'_tk tension limit. The prestress N e
// acts on the prestressed section's properties and the load moment M on the loaded section's, with
// opposite signs at each edge.
TensioningStageCheck tensioningStageCheck(REAL N, REAL e, const SectionEdges& prestressed, REAL M,
                                          const SectionEdges& loaded, REAL fckPrime, REAL ftkPrime,
                                          bool endOfSimplySupported) {
    TensioningStageCheck c{};
    c.fck = fckPrime;
    c.ftk = ftkPrime;
    c.endOfSimplySupported = endOfSimplySupported;
    c.compressionLimit = prestressingCompressionLimit(fckPrime);
    c.tensionLimit = endOfSimplySupported ? REAL(1.2f * ftkPrime) : ftkPrime;
    const double axial = double(N) / prestressed.A;
    const double moment = double(N) * e;
    c.bottom = edgeStress(axial, moment * prestressed.yBottom / prestressed.I, -double(M) * loaded.yBottom / loaded.I,
                          c.compressionLimit, c.tensionLimit);
    c.top = edgeStress(axial, -moment * prestressed.yTop / prestressed.I, double(M) * loaded.yTop / loaded.I,
                       c.compressionLimit, c.tensionLimit);
    return c;
}

CrackSteelModulus crackSteelModulus(REAL Ap, REAL Ep, REAL As, REAL Es) {
    // With no bars the modulus is E_p, even when both areas are zero.
    if (!(As > 0.0f)) return {Ep, "受拉钢筋仅为预应力筋,Es取Ep", R"(受拉钢筋仅为预应力筋，$E_s$取$E_p)"};
    if (!(Ap > 0.0f)) return {Es, "受拉钢筋仅为普通钢筋,取其Es", R"(受拉钢筋仅为普通钢筋，取其$E_s)"};
    if (Ep <= Es)
        return {Ep, "预应力筋与普通钢筋共同受拉,Es取两者较小值Ep", R"(预应力筋与普通钢筋共同受拉，$E_s$取两者较小值$E_p)"};
    return {Es, "预应力筋与普通钢筋共同受拉,取两者较小值Es", R"(预应力筋与普通钢筋共同受拉，取两者较小值$E_s)"};
}

// The area is divided by 1e6 before the unit weight is applied, and M is g l0^2 / 8.
SelfWeightMoment selfWeightMoment(double area, REAL l0) {
    SelfWeightMoment w{};
    w.area = area;
    w.l0 = l0;
    w.g = kMemberUnitWeight * area / 1.0e6;
    w.M = double(w.g) * l0 * l0 / 8.0;
    return w;
}

TensioningStageSections tensioningStageSections(REAL N, REAL e, const SectionEdges& prestressed,
                                                const SectionEdges& loaded, double grossArea, REAL l0,
                                                REAL fckPrime, REAL ftkPrime) {
    TensioningStageSections t{};
    t.weight = selfWeightMoment(grossArea, l0);
    t.end = tensioningStageCheck(N, e, prestressed, 0.0f, loaded, fckPrime, ftkPrime, true);
    // The end is checked with no moment. The midspan self-weight moment is scaled by 1e6 to the
    // units the section properties take.
    t.midspan = tensioningStageCheck(N, e, prestressed, double(t.weight.M) * 1.0e6, loaded, fckPrime, ftkPrime, false);
    return t;
}

CrackingMomentCheck crackingMomentCheck(REAL spcII, double gamma, REAL ftk, double W0, double Mu) {
    CrackingMomentCheck c{};
    c.spcII = spcII;
    c.gamma = gamma;
    c.ftk = ftk;
    c.W0 = W0;
    c.Mu = Mu;
    c.Mcr = crackingMoment(spcII, gamma, ftk, W0);
    // A zero Mcr makes the ratio infinite or NaN; `holds` is still set from the direct comparison.
    c.ratio = Mu / c.Mcr;
    c.holds = Mu >= c.Mcr;
    return c;
}

double crackingMoment(REAL spcII, double gamma, REAL ftk, double W0) {
    return (double(spcII) + gamma * ftk) * W0;
}

SectionCrackingMoment sectionCrackingMoment(double gammaM, REAL h, REAL spcII, REAL ftk, double W0) {
    SectionCrackingMoment m{};
    m.gammaM = gammaM;
    m.pc = plasticityCoefficient(gammaM, h);
    m.spcII = spcII;
    m.ftk = ftk;
    m.W0 = W0;
    m.Mcr = crackingMoment(spcII, m.pc.gamma, ftk, W0);
    return m;
}

CrackingMomentCheck crackingMomentCheck(const SectionCrackingMoment& m, double Mu) {
    return crackingMomentCheck(m.spcII, m.pc.gamma, m.ftk, m.W0, Mu);
}

TensionZoneSteel tensionZoneSteel(double area, REAL bars, REAL tendons, bool postTensioned) {
    TensionZoneSteel z{};
    z.area = area;
    z.bars = bars;
    z.tendons = tendons;
    z.tendonsCounted = !postTensioned;
    // Tendons count toward the 0.15 % only when the member is not post-tensioned.
    z.provided = double(bars) + (postTensioned ? 0.0 : double(tendons));
    z.wanted = 0.0015 * area;
    z.enough = z.provided >= z.wanted;
    return z;
}

// kappa is held to 0..1. Example: kappa 0.6 and omega 2 give d = 1.4, so Bs = 0.85 Ec I0 / 1.4. A
// d below 1 keeps the uncracked 0.85 Ec I0.
CrackedStiffness crackedStiffness(double Mcr, double Mk, REAL omega, REAL Ec, REAL I0) {
    CrackedStiffness c{};
    c.kappa = Mcr / Mk;
    c.kappaUsed = c.kappa > 1.0 ? 1.0 : c.kappa < 0.0 ? 0.0 : c.kappa;
    c.kappaHeld = c.kappaUsed != c.kappa;
    const REAL uncracked = 0.85f * Ec * I0;
    const double d = c.kappaUsed + (1.0 - c.kappaUsed) * omega;
    c.uncrackedHeld = d < 1.0f;
    c.Bs = c.uncrackedHeld ? uncracked : REAL(uncracked / d);
    return c;
}

}  // namespace woj

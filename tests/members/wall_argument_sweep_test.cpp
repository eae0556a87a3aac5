// Every argument of the wall routines taken to what a caller can hand it by
// mistake (tests/support/argsweep.h): each call is refused with a line
// naming the argument, or worked to finite values; no report or result
// shows a number that is not one. An axial force that is no compression is
// refused in the walls' own words ("不是偏心受压"), so N is swept on its own.
#include <vector>

#include "members/wall.h"
#include "tests/support/argsweep.h"

namespace woj::test {
namespace {

// gamma_0 of a design without seismic design, 0.9 to 1.5 (GB50068's
// classes, the project's cap), the eighth argument of both walls.
std::vector<SweptBound> importanceFactorBounds() {
    return joined({bothSides(8, 0.9, 0.89, "重要性系数γ0"), bothSides(8, 1.5, 1.51, "重要性系数γ0")});
}

// The longest length either wall takes, 100 m, of b, h, a, a' and the
// flanges' sizes (at the same places in both walls' arguments): at it the
// size's own rule takes it (h - a - a' or the flanges' thickness may still
// refuse the call), a millimetre past it refuses it.
std::vector<SweptBound> longestLengths() {
    return joined({bothSides(0, 100000, 100001, "墙厚b"), bothSides(1, 100000, 100001, "墙长h"),
                   bothSides(5, 100000, 100001, "受拉筋合力点至截面边缘a"),
                   bothSides(6, 100000, 100001, "受压筋合力点至截面边缘a'"),
                   bothSides(9, 100000, 100001, "受拉端翼缘宽bf"), bothSides(10, 100000, 100001, "受拉端翼缘厚hf"),
                   bothSides(11, 100000, 100001, "受压端翼缘宽b'f"), bothSides(12, 100000, 100001, "受压端翼缘厚h'f")});
}

// WALLCM: 200 x 2000, C30, HRB400 end bars, 0.25 % of HRB300 over h_sw
// 1600, a = a' = 100, gamma_0 1.0 without seismic design, M 1500, N 1000
// (large eccentricity, 905.8 mm2).
struct WebBarWall {
    int32_t IB = 200, IH = 2000, ICS = 30, ISS = 400, ISW = 300, IA = 100, IAB = 100, KGRADE = 5;
    REAL GAMMA0 = 1.0f, BF = 0.0f, HF = 0.0f, BFA = 0.0f, HFA = 0.0f, HSW = 1600.0f, RHOSW = 0.25f, XM = 1500.0f,
         XN = 1000.0f;
    static std::vector<SweptArgument> arguments() {
        return {{"IB", true},  {"IH", true},         {"ICS", true, {}, kGradesTaken, kGradesRefused}, {"ISS", true, {450}, kSteelTaken, kSteelRefused},
                {"ISW", true, {450}, kSteelTaken, kSteelRefused}, {"IA", true}, {"IAB", true}, {"KGRADE", true, {4, 5}},
                {"GAMMA0"}, {"BF"}, {"HF"}, {"BFA"}, {"HFA"}, {"HSW"}, {"RHOSW", false, {100.0}, {}, {101.0}}, {"XM"}};
    }
    void set(int arg, double v) {
        int32_t* whole[] = {&IB, &IH, &ICS, &ISS, &ISW, &IA, &IAB, &KGRADE};
        REAL* real[] = {&GAMMA0, &BF, &HF, &BFA, &HFA, &HSW, &RHOSW, &XM, &XN};
        if (arg < 8) *whole[arg] = static_cast<int32_t>(v);
        else *real[arg - 8] = v;
    }
    // The walls' own bounds (GB50010-2010 and the walls' clauses, written
    // here, not read from the routine): gamma_0, a grade of
    // Table 4.1.4, sizes and covers above nil, room between the bars (h - a
    // - a' above nil), the web bars' zone within h0 - a' and a ratio of at
    // most 100 %.
    static std::vector<SweptBound> bounds() {
        return joined({
            importanceFactorBounds(),
            gradeBounds(2, "混凝土强度等级C"),
            bothSides(0, 1, 0, "墙厚b"),
            bothSides(1, 2000, 0, "墙长h"),
            bothSides(5, 1, 0, "受拉筋合力点至截面边缘a"),
            bothSides(6, 1, 0, "受压筋合力点至截面边缘a'"),
            bothSides(6, 1899, 1900, "h-a-a'"),
            bothSides(5, 1899, 1900, "h-a-a'"),
            bothSides(9, 0, -1, "受拉端翼缘宽bf"),
            bothSides(11, 0, -1, "受压端翼缘宽b'f"),
            bothSides(13, 1800, 1800.5, "分布筋区段高hsw"),
            bothSides(13, 1, 0.5, "分布筋区段高hsw"),
            bothSides(14, 100, 101, "分布筋配筋率ρsw(%)"),
            longestLengths(),
        });
    }
    SweptOutcome run() {
        REAL alpha1 = 0.0f, asw = 0.0f, as = 0.0f;
        int32_t kerr = kWallDesigned;
        WALLCM(alpha1, GAMMA0, IB, IH, BF, HF, BFA, HFA, HSW, ICS, ISS, ISW, IA, IAB, KGRADE, asw, RHOSW, XM, XN, as,
               kerr);
        return {kerr == kWallRefused, {alpha1, asw, as}};
    }
};

// The same wall, its axial force alone.
struct WebBarWallForce : WebBarWall {
    static std::vector<SweptArgument> arguments() { return {{"XN"}}; }
    static std::vector<SweptBound> bounds() { return {}; }
    void set(int, double v) { XN = v; }
};

// WALLHM: 200 x 2000 with 600 x 200 flanges at both ends, C30, HRB400 end
// bars, A_sw 1000 of HRB300, a = a' = 200, gamma_0 1.0 without seismic
// design, M 1000, N 3000 (large eccentricity); the two arguments after A_sw
// are not read.
struct FlangedWall {
    int32_t IB = 200, IH = 2000, ICS = 30, ISS = 400, ISW = 300, IA = 200, IAB = 200, KGRADE = 5;
    REAL GAMMA0 = 1.0f, BF = 600.0f, HF = 200.0f, BFA = 600.0f, HFA = 200.0f, ASW = 1000.0f, U1 = 0.0f, U2 = 0.0f,
         XM = 1000.0f, XN = 3000.0f;
    static std::vector<SweptArgument> arguments() {
        return {{"IB", true},  {"IH", true},         {"ICS", true, {}, kGradesTaken, kGradesRefused}, {"ISS", true, {450}, kSteelTaken, kSteelRefused},
                {"ISW", true, {450}, kSteelTaken, kSteelRefused}, {"IA", true}, {"IAB", true}, {"KGRADE", true, {4, 5}},
                {"GAMMA0", false, {1.5, 1.6}}, {"BF"}, {"HF"}, {"BFA"}, {"HFA"},
                {"ASW", false, {360000.0}, {}, {360001.0}}, {"UNUSED1"}, {"UNUSED2"}, {"XM"}};
    }
    void set(int arg, double v) {
        int32_t* whole[] = {&IB, &IH, &ICS, &ISS, &ISW, &IA, &IAB, &KGRADE};
        REAL* real[] = {&GAMMA0, &BF, &HF, &BFA, &HFA, &ASW, &U1, &U2, &XM, &XN};
        if (arg < 8) *whole[arg] = static_cast<int32_t>(v);
        else *real[arg - 8] = v;
    }
    // The flanged wall's own bounds: gamma_0 as above, room between the bars,
    // the flanges together thinner than the wall (h_f + h'_f below h) and
    // each flange's sizes not below nil.
    static std::vector<SweptBound> bounds() {
        return joined({
            importanceFactorBounds(),
            bothSides(6, 1799, 1800, "h-a-a'"),
            bothSides(10, 1799, 1800, "两端翼缘厚hf+h'f"),
            bothSides(12, 1799, 1800, "两端翼缘厚hf+h'f"),
            bothSides(10, 0, -1, "受拉端翼缘厚hf"),
            bothSides(12, 0, -1, "受压端翼缘厚h'f"),
            longestLengths(),
        });
    }
    SweptOutcome run() {
        REAL alpha1 = 0.0f, as = 0.0f;
        int32_t kerr = kWallDesigned;
        WALLHM(alpha1, GAMMA0, IB, IH, BF, HF, BFA, HFA, ICS, ISS, ISW, IA, IAB, KGRADE, ASW, U1, U2, XM, XN, as, kerr);
        return {kerr == kWallRefused, {alpha1, as}};
    }
};

struct FlangedWallForce : FlangedWall {
    static std::vector<SweptArgument> arguments() { return {{"XN"}}; }
    static std::vector<SweptBound> bounds() { return {}; }
    void set(int, double v) { XN = v; }
};

TEST_F(ArgumentSweepTest, WallRoutinesRefuseOrWorkEveryArgument) {
    sweep<WebBarWall>("WALLCM");
    sweep<WebBarWallForce>("WALLCM", {}, true);
    sweep<FlangedWall>("WALLHM");
    sweep<FlangedWallForce>("WALLHM", {}, true);
}

// The same walls in seismic design (grade 2, gamma_0 not read) and in small
// eccentricity (M 300, N 6000), where the web bars, the solved balances and
// the check out of the plane of bending are worked.
// The walls without their moment, the last argument swept, and with it
// alone: in small eccentricity a moment of 1e30 kN.m asks for end bars past
// the section's area, which is no design, refused in the walls' own words
// ("截面太小").
template <class Wall>
struct WithoutMoment : Wall {
    static std::vector<SweptArgument> arguments() {
        std::vector<SweptArgument> a = Wall::arguments();
        a.pop_back();
        return a;
    }
    // Seismic design, which reads no gamma_0: the bounds are the worked
    // walls'.
    static std::vector<SweptBound> bounds() { return {}; }
};
template <class Wall>
struct MomentAlone : Wall {
    static std::vector<SweptArgument> arguments() { return {{"XM"}}; }
    static std::vector<SweptBound> bounds() { return {}; }
    void set(int, double v) { this->XM = v; }
};

TEST_F(ArgumentSweepTest, WallRoutinesInSmallEccentricityRefuseOrWorkEveryArgument) {
    WithoutMoment<WebBarWall> plain;
    plain.KGRADE = 2;
    plain.XM = 300.0f;
    plain.XN = 6000.0f;
    sweep<WithoutMoment<WebBarWall>>("WALLCM", plain);
    MomentAlone<WebBarWall> plainMoment;
    static_cast<WebBarWall&>(plainMoment) = plain;
    sweep<MomentAlone<WebBarWall>>("WALLCM", plainMoment, true);
    WithoutMoment<FlangedWall> flanged;
    flanged.KGRADE = 2;
    flanged.XM = 300.0f;
    flanged.XN = 6000.0f;
    sweep<WithoutMoment<FlangedWall>>("WALLHM", flanged);
    MomentAlone<FlangedWall> flangedMoment;
    static_cast<FlangedWall&>(flangedMoment) = flanged;
    sweep<MomentAlone<FlangedWall>>("WALLHM", flangedMoment, true);
}

}  // namespace
}  // namespace woj::test

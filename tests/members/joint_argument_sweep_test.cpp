// Every argument of the joint routines taken to what a caller can hand it by
// mistake (tests/support/argsweep.h): each call is refused with a line naming
// the argument, or worked to finite values; no report, field or box shows a
// number that is not one.
#include <vector>

#include "members/joint.h"
#include "tests/support/argsweep.h"
#include "tests/support/fields.h"

namespace woj::test {
namespace {

// A routine without an error flag says it refused in field 1025, which the
// sweep blanks before each call.
bool refusedInField1025() {
    WDialogSelect(991);
    return !text(1025).empty();
}

// ZUNJPJ9: the dialog's worked joint, 600 x 600, beams 300 x 700 on both
// sides, C40, hoops HRB400 phi 10, beam bars 400 with A_s 1964 and A's 982,
// a_s = a's = 40, eta_j 1.25, H_c 3.6 m.
struct NineJoint {
    int32_t IB = 600, IH = 600, Bb = 300, Hb = 700, ICS = 40, JSS = 400, IDG = 10, IE = 0, ISS = 400, IA = 40,
            IAB = 40, KBEAM = 0;
    REAL ETAJ = 1.25f, HC = 3.6f, AS = 1964.0f, ASBAR = 982.0f;
    static std::vector<SweptArgument> arguments() {
        return {{"IB", true, {60, 61, 250}}, {"IH", true, {60, 61, 400}}, {"Bb", true}, {"Hb", true, {80}},
                {"ICS", true, {15, 80, 81, 14, 55}}, {"JSS", true, {450, 500}}, {"IDG", true, {9, 51, 7}},
                {"IE", true, {150, 151}},    {"ISS", true, {450}, kSteelTaken, kSteelRefused},      {"IA", true, {620}},
                {"IAB", true, {620}},        {"KBEAM", true, {1}},      {"ETAJ", false, {1.5, 1.5000001}},
                {"HC", false, {0.1, 0.7}},   {"AS"},                    {"ASBAR"}};
    }
    // GB50010-2010 11.6.3's eta_j (0 < eta_j <= 1.5), a column wider than its
    // covers (or IB 0, circular), the beam's sizes, covers not below nil,
    // H_c none or a length in m, every size not past 100 m.
    static std::vector<SweptBound> bounds() {
        return joined({bothSides(0, 61, 60, "柱截面宽度bc"), bothSides(0, 100000, 100001, "柱截面宽度bc"),
                       bothSides(1, 61, 60, "柱截面高度hc"), bothSides(1, 100000, 100001, "柱截面高度hc"),
                       lengthBounds(2, "梁宽bb"), lengthBounds(3, "梁高hb"), gradeBounds(4, "混凝土强度等级C"),
                       bothSides(9, 0, -1, "梁纵筋合力点至边缘as"), bothSides(10, 0, -1, "梁纵筋合力点至边缘a's"),
                       bothSides(10, 100000, 100001, "梁纵筋合力点至边缘a's"), bothSides(12, 1.5, 1.5000001, "约束影响系数ηj"),
                       bothSides(12, 1e-30, 0, "约束影响系数ηj"), bothSides(13, 0, -0.001, "柱反弯点间距离Hc"),
                       bothSides(13, 100, 100.01, "柱反弯点间距离Hc")});
    }
    void set(int arg, double v) {
        int32_t* const whole[] = {&IB, &IH, &Bb, &Hb, &ICS, &JSS, &IDG, &IE, &ISS, &IA, &IAB, &KBEAM};
        REAL* const real[] = {&ETAJ, &HC, &AS, &ASBAR};
        setSwept(whole, real, arg, v);
    }
    SweptOutcome run() {
        int32_t ierr = 0;
        ZUNJPJ9(IB, IH, Bb, Hb, ICS, JSS, IDG, IE, ISS, IA, IAB, KBEAM, ETAJ, HC, AS, ASBAR, ierr);
        return {ierr != 0};
    }
};

// RNDPJR9: the core of that joint, V_j 1420.58 kN.
struct NineCore {
    int32_t IAB = 40, IDG = 10, IDUM = 0, IE = 0;
    REAL FC = 19.1f, FT = 1.71f, FYV = 360.0f, HB0 = 660.0f, VJ = 1420580.0f, Bb = 300.0f, BCOL = 600.0f,
         HCOL = 600.0f, ETAJ = 1.25f, BETAC = 1.0f;
    static std::vector<SweptArgument> arguments() {
        return {{"IAB", true, {660}}, {"IDG", true, {9, 7}}, {"IDUM", true}, {"IE", true, {150, 151}},
                {"FC"},  {"FT"},  {"FYV"}, {"HB0"}, {"VJ"}, {"Bb"}, {"BCOL", false, {60, 61}},
                {"HCOL", false, {60, 61}}, {"ETAJ"}, {"BETAC", false, {0.7999, 0.79989994}}};
    }
    // The core within its 30 mm covers, f_c, f_t of Table 4.1.4, f_yv of
    // 210 to 360 (shear takes no more), h_b0 above a's, eta_j of 11.6.3,
    // beta_c of 6.3.1 not above 1, every size not past 100 m.
    static std::vector<SweptBound> bounds() {
        return joined({fcBounds(4, "混凝土抗压强度fc"), ftBounds(5, "混凝土抗拉强度ft"), bothSides(6, 210, 209.9, "箍筋抗拉强度fyv"),
                       bothSides(6, 360, 360.1, "箍筋抗拉强度fyv"), bothSides(7, 41, 40, "梁有效高度hb0"),
                       bothSides(7, 100000, 100001, "梁有效高度hb0"), lengthBounds(9, "梁宽bb"),
                       bothSides(10, 61, 60, "柱截面宽度bc"), bothSides(10, 100000, 100001, "柱截面宽度bc"),
                       bothSides(11, 61, 60, "柱截面高度hc"), bothSides(11, 100000, 100001, "柱截面高度hc"),
                       bothSides(12, 1.5, 1.5000001, "约束影响系数ηj"), bothSides(12, 1e-30, 0, "约束影响系数ηj"),
                       bothSides(13, 1.0, 1.0001, "混凝土强度影响系数βc"), bothSides(0, 0, -1, "梁纵筋合力点至边缘a's")});
    }
    void set(int arg, double v) {
        int32_t* const whole[] = {&IAB, &IDG, &IDUM, &IE};
        REAL* const real[] = {&FC, &FT, &FYV, &HB0, &VJ, &Bb, &BCOL, &HCOL, &ETAJ, &BETAC};
        setSwept(whole, real, arg, v);
    }
    SweptOutcome run() {
        int32_t is = -5, ierr = -5;
        RNDPJR9(IAB, IDG, IDUM, is, FC, FT, FYV, HB0, VJ, Bb, BCOL, HCOL, IE, ETAJ, ierr, BETAC);
        return {ierr != 0, {static_cast<double>(is)}};
    }
};

// RNDPJR: column 600 x 600, beam 300 wide, h_b0 660, a's 40, C40, phi 10 of
// f_yv 360, eta_j 1.5, N 3000 kN, V_j 1800 kN, grade 2.
struct GradeCore {
    int32_t IAB = 40, IDG = 10, KGRADE = 2, IE = 0;
    REAL AC = 360000.0f, BETAC = 1.0f, FC = 19.1f, N = 3000000.0f, FT = 1.71f, FYV = 360.0f, HB0 = 660.0f,
         VJ = 1800000.0f, Bb = 300.0f, BCOL = 600.0f, HCOL = 600.0f, ETAJ = 1.5f;
    static std::vector<SweptArgument> arguments() {
        return {{"IAB", true, {660}}, {"IDG", true, {9, 7}}, {"KGRADE", true, {5}}, {"IE", true, {150, 151}},
                {"AC"},  {"BETAC"}, {"FC"}, {"N"}, {"FT"}, {"FYV"}, {"HB0"}, {"VJ"}, {"Bb"},
                {"BCOL", false, {60, 61}}, {"HCOL", false, {60, 61}}, {"ETAJ"}};
    }
    // As RNDPJR9's, its rows shared.
    static std::vector<SweptBound> bounds() {
        return joined({fcBounds(6, "混凝土抗压强度fc"), ftBounds(8, "混凝土抗拉强度ft"), bothSides(9, 360, 360.1, "箍筋抗拉强度fyv"),
                       bothSides(10, 41, 40, "梁有效高度hb0"), lengthBounds(12, "梁宽bb"),
                       bothSides(13, 61, 60, "柱截面宽度bc"), bothSides(13, 100000, 100001, "柱截面宽度bc"),
                       bothSides(14, 100000, 100001, "柱截面高度hc"), bothSides(15, 1.5, 1.5000001, "约束影响系数ηj"),
                       bothSides(15, 1e-30, 0, "约束影响系数ηj"), bothSides(5, 1.0, 1.0001, "混凝土强度影响系数βc")});
    }
    void set(int arg, double v) {
        int32_t* const whole[] = {&IAB, &IDG, &KGRADE, &IE};
        REAL* const real[] = {&AC, &BETAC, &FC, &N, &FT, &FYV, &HB0, &VJ, &Bb, &BCOL, &HCOL, &ETAJ};
        setSwept(whole, real, arg, v);
    }
    SweptOutcome run() {
        int32_t is = -5, ierr = -5;
        RNDPJR(IAB, IDG, KGRADE, is, AC, BETAC, FC, N, FT, FYV, HB0, VJ, Bb, BCOL, HCOL, IE, ETAJ, ierr);
        return {ierr != 0, {static_cast<double>(is)}};
    }
};

// RNDPJC: D 600, beam 300 wide, h_b0 660, a's 35, C40, f_yv 360, eta_j 1.5,
// N 2000 kN, V_j 1500 kN, grade 2, phi 10.
struct CircularCore {
    int32_t ID = 600, IDG = 10, JZSOFGZ = 0, KGRADE = 2;
    REAL BETAC = 1.0f, FC = 19.1f, N = 2000000.0f, FT = 1.71f, FYV = 360.0f, HB0 = 660.0f, VJ = 1500000.0f,
         Bb = 300.0f, ETAJ = 1.5f, ASB = 35.0f;
    static std::vector<SweptArgument> arguments() {
        return {{"ID", true, {60, 61}}, {"IDG", true, {9, 7}}, {"JZSOFGZ", true}, {"KGRADE", true, {5}},
                {"BETAC"}, {"FC"}, {"N"}, {"FT"}, {"FYV"}, {"HB0"}, {"VJ"}, {"Bb"}, {"ETAJ"}, {"ASB"}};
    }
    // D wider than its covers and not past 100 m, eta_j of 11.6.3, a's a
    // length, the beam not past 100 m.
    static std::vector<SweptBound> bounds() {
        return joined({bothSides(0, 61, 60, "柱直径D"), bothSides(0, 100000, 100001, "柱直径D"),
                       bothSides(12, 1.5, 1.5000001, "约束影响系数ηj"), bothSides(12, 1e-30, 0, "约束影响系数ηj"),
                       bothSides(11, 100000, 100001, "梁宽bb"), bothSides(13, 1, 0, "梁纵筋合力点至边缘a's"),
                       fcBounds(5, "混凝土抗压强度fc"), ftBounds(7, "混凝土抗拉强度ft")});
    }
    void set(int arg, double v) {
        int32_t* const whole[] = {&ID, &IDG, &JZSOFGZ, &KGRADE};
        REAL* const real[] = {&BETAC, &FC, &N, &FT, &FYV, &HB0, &VJ, &Bb, &ETAJ, &ASB};
        setSwept(whole, real, arg, v);
    }
    SweptOutcome run() {
        int32_t jz = JZSOFGZ, ierr = -5;
        RNDPJC(ID, IDG, jz, KGRADE, BETAC, FC, N, FT, FYV, HB0, VJ, Bb, ETAJ, ierr, ASB);
        return {ierr != 0, {static_cast<double>(jz)}};
    }
};

// CALRSV: a 400 x 600 core within 30 mm, phi 8 at 100.
struct RectangularRatio {
    int32_t KHOOP = 4, IDG = 8;
    REAL B = 400.0f, H = 600.0f, C = 30.0f, S = 100.0f;
    static std::vector<SweptArgument> arguments() {
        return {{"KHOOP", true}, {"IDG", true, {9, 7}}, {"B", false, {60, 61}}, {"H", false, {60, 61}}, {"C"},
                {"S"}};
    }
    void set(int arg, double v) {
        int32_t* const whole[] = {&KHOOP, &IDG};
        REAL* const real[] = {&B, &H, &C, &S};
        setSwept(whole, real, arg, v);
    }
    SweptOutcome run() {
        REAL rhov = -5.0f;
        CALRSV(KHOOP, IDG, B, H, C, S, rhov);
        return {refusedInField1025(), {rhov}};
    }
};

// CALRSVC: a circular core of D 600 within 30 mm, phi 10 at 100.
struct CircularRatio {
    int32_t IDG = 10;
    REAL D = 600.0f, C = 30.0f, S = 100.0f;
    static std::vector<SweptArgument> arguments() {
        return {{"IDG", true, {9, 7}}, {"D", false, {60, 61}}, {"C"}, {"S"}};
    }
    void set(int arg, double v) {
        REAL* real[] = {&D, &C, &S};
        if (arg == 0) IDG = static_cast<int32_t>(v);
        else *real[arg - 1] = v;
    }
    SweptOutcome run() {
        REAL rhov = -5.0f;
        CALRSVC(IDG, D, C, S, rhov);
        return {refusedInField1025(), {rhov}};
    }
};

// CALRSVCZ writes nothing: whatever it is given, the ratio it hands back is
// a number.
struct SilentCircularRatio {
    int32_t IDG = 10, KTIE = 5;
    REAL D = 700.0f, C = 30.0f, S = 100.0f;
    static std::vector<SweptArgument> arguments() {
        return {{"IDG", true, {9, 7}}, {"KTIE", true, {3, 4, 6, 7, 8}}, {"D", false, {60, 61}}, {"C"}, {"S"}};
    }
    void set(int arg, double v) {
        int32_t* const whole[] = {&IDG, &KTIE};
        REAL* const real[] = {&D, &C, &S};
        setSwept(whole, real, arg, v);
    }
    SweptOutcome run() {
        REAL rhov = -5.0f;
        CALRSVCZ(IDG, KTIE, D, C, S, rhov);
        return {false, {rhov}};
    }
};

// DEGREE6GZ caps a spacing of 180 by 7 bar diameters of 20 and case 4.
struct SpacingCap {
    int32_t IDB = 20, IN1 = 5, IN2 = 4, KCASE = 4, IS = 180;
    static std::vector<SweptArgument> arguments() {
        return {{"IDB", true}, {"IN1", true}, {"IN2", true}, {"KCASE", true, {3, 5}}, {"IS", true}};
    }
    // A bar of the bar table's 6 to 50 mm, a spacing that is a length.
    static std::vector<SweptBound> bounds() {
        return joined({bothSides(0, 6, 5, "纵筋直径d"), bothSides(0, 50, 51, "纵筋直径d"), lengthBounds(4, "箍筋间距s")});
    }
    void set(int arg, double v) {
        int32_t* whole[] = {&IDB, &IN1, &IN2, &KCASE, &IS};
        *whole[arg] = static_cast<int32_t>(v);
    }
    SweptOutcome run() {
        int32_t is = IS;
        DEGREE6GZ(IDB, IN1, IN2, KCASE, is);
        return {refusedInField1025(), {static_cast<double>(is)}};
    }
};

// JCFZSOFGZ counts the legs of a circular column of D 600.
struct CircularLegs {
    REAL D = 600.0f;
    static std::vector<SweptArgument> arguments() { return {{"D", false, {250, 400, 601}}}; }
    static std::vector<SweptBound> bounds() { return lengthBounds(0, "柱直径D"); }
    void set(int, double v) { D = v; }
    SweptOutcome run() {
        const int32_t legs = JCFZSOFGZ(D);
        return {refusedInField1025(), {static_cast<double>(legs)}};
    }
};

TEST_F(ArgumentSweepTest, JointRoutinesRefuseOrWorkEveryArgument) {
    // An argument the routine cannot work with is named in the shared words;
    // the joint routines keep their own for what their clauses refuse (eta_j
    // past 11.6.3's range, e_0 past b_c/4, a section too small, a beam
    // narrower than 0.4 D) and ZUNJPJ9 for a beam without a lever arm or an
    // inflection-point distance that leaves no joint shear.
    sweep<NineJoint>("ZUNJPJ9", {}, true);
    sweep<NineCore>("RNDPJR9", {}, true);
    sweep<GradeCore>("RNDPJR", {}, true);
    sweep<CircularCore>("RNDPJC", {}, true);
    sweep<RectangularRatio>("CALRSV");
    sweep<CircularRatio>("CALRSVC");
    sweep<SilentCircularRatio>("CALRSVCZ");
    sweep<SpacingCap>("DEGREE6GZ");
    sweep<CircularLegs>("JCFZSOFGZ");
}

}  // namespace
}  // namespace woj::test

// Every argument of the column routines taken to what a caller can hand it
// by mistake (tests/support/argsweep.h): each call is refused with a line
// naming the argument, or worked to finite values; no report, field or box
// shows a number that is not one.
#include <vector>

#include "columns/barcheck.h"
#include "columns/biaxial.h"
#include "columns/circbend.h"
#include "columns/circhoop.h"
#include "columns/circn.h"
#include "columns/colshear.h"
#include "columns/momtable.h"
#include "columns/ring.h"
#include "columns/seismic.h"
#include "columns/stability.h"
#include "columns/stirratio.h"
#include "columns/stirspace.h"
#include "tests/support/argsweep.h"

namespace woj::test {
namespace {

// A routine without KERR says that it refused in field 1025 (the first line
// it wrote): a worked call of a body-line routine leaves the field as it was.
bool fieldRefused() {
    WDialogSelect(991);
    return !text(1025).empty();
}

// A complete calculation fills field 1025 with its result: refused where the
// field holds a line refusing an argument of ROUTINE.
bool fieldRefuses(const char* routine) {
    WDialogSelect(991);
    return !refusalLines({text(1025)}, routine).empty();
}

// PVMINR1: grade 1, n 0.5, 500 x 500, f_c 16.7, f_yv 270, 8 mm, not short.
struct RectangularConfinement {
    int32_t grade = 1, kcol = 0, idg = 8, kshort = 0;
    REAL fc = 16.7f, fyv = 270.0f, n = 0.5f, b = 500.0f, h = 500.0f;
    static std::vector<SweptArgument> arguments() {
        return {{"KGRADE", true, {5}}, {"KCOL", true, {20}}, {"IDG", true, {7, 18}}, {"KSHORT", true, {2}},
                {"FC"}, {"FYV"}, {"AN"}, {"B"}, {"H"}};
    }
    void set(int arg, double v) {
        int32_t* whole[] = {&grade, &kcol, &idg, &kshort};
        REAL* real[] = {&fc, &fyv, &n, &b, &h};
        if (arg < 4) *whole[arg] = static_cast<int32_t>(v);
        else *real[arg - 4] = v;
    }
    SweptOutcome run() {
        int32_t out = 0, kerr = 0;
        REAL suml = 0.0f, lambda = 0.0f, rho = 0.0f, s = 0.0f;
        PVMINR1(grade, kcol, idg, out, kshort, fc, fyv, n, b, h, suml, lambda, rho, s, kerr);
        return {kerr != kArgumentsTaken, {suml, lambda, rho, s}};
    }
};

// PVMINC: grade 1, D 600, c 30, 8 mm offered, n 0.5, f_c 16.7, f_yv 270.
struct CircularConfinement {
    int32_t grade = 1, D = 600, c = 30, kcol = 0, idg = 8, kshort = 0;
    REAL fc = 16.7f, fyv = 270.0f, n = 0.5f;
    static std::vector<SweptArgument> arguments() {
        return {{"KGRADE", true, {5}}, {"D", true}, {"C", true, {300}}, {"KCOL", true, {20}},
                {"IDG", true, {7, 14}}, {"KSHORT", true, {2}}, {"FC"}, {"FYV"}, {"AN"}};
    }
    void set(int arg, double v) {
        int32_t* whole[] = {&grade, &D, &c, &kcol, &idg, &kshort};
        REAL* real[] = {&fc, &fyv, &n};
        if (arg < 6) *whole[arg] = static_cast<int32_t>(v);
        else *real[arg - 6] = v;
    }
    SweptOutcome run() {
        int32_t out = 0, kerr = 0;
        REAL acor = 0.0f, lambda = 0.0f, rho = 0.0f, s = 0.0f;
        PVMINC(grade, D, c, kcol, idg, out, kshort, acor, fc, fyv, n, lambda, rho, s, kerr);
        return {kerr != kArgumentsTaken, {acor, lambda, rho, s}};
    }
};

// CALVCRE: 500 x 500, h0 460, C30 (f_c 14.3, f_t 1.43), lambda 2 both
// ways, f_yv 270, a compression of 1000 kN, V 300 kN both ways.
struct RectangularSeismicShear {
    int32_t kprint = 1;
    REAL A = 250000.0f, fc = 14.3f, lamx = 2.0f, lamy = 2.0f, ftbh0x = 328900.0f, ftbh0y = 328900.0f,
         fyv = 270.0f, fn = -1.0e6f, h0x = 460.0f, h0y = 460.0f, vx = 3.0e5f, vy = 3.0e5f;
    static std::vector<SweptArgument> arguments() {
        return {{"KPRINT", true}, {"A"}, {"FC"}, {"ALAMX"}, {"ALAMY"}, {"FTBH0X"}, {"FTBH0Y"},
                {"FYV"}, {"FN"}, {"H0X"}, {"H0Y"}, {"VX"}, {"VY"}};
    }
    // f_c of Table 4.1.4-1, f_yv of the bar table, the depths lengths.
    static std::vector<SweptBound> bounds() {
        return joined({fcBounds(2, "混凝土强度设计值fc"), fyBounds(7, "箍筋强度设计值fyv"),
                       lengthBounds(9, "x向截面有效高度h0"), lengthBounds(10, "y向截面有效高度h0")});
    }
    void set(int arg, double v) {
        REAL* real[] = {&A, &fc, &lamx, &lamy, &ftbh0x, &ftbh0y, &fyv, &fn, &h0x, &h0y, &vx, &vy};
        if (arg == 0) kprint = static_cast<int32_t>(v);
        else *real[arg - 1] = v;
    }
    SweptOutcome run() {
        REAL asvsx = 0.0f, asvsy = 0.0f;
        CALVCRE(kprint, A, fc, lamx, lamy, ftbh0x, ftbh0y, fyv, fn, h0x, h0y, asvsx, asvsy, vx, vy);
        return {fieldRefused(), {asvsx, asvsy, lamx, lamy}};
    }
};

// CALVCRCE: D 500 (A 196350), C30, lambda 2, f_t b h0 = 1.43 x 400 x 360,
// f_yv 270, a compression of 1000 kN, V 250 kN.
struct CircularSeismicShear {
    int32_t kprint = 1;
    REAL fc = 14.3f, A = 196350.0f, lambda = 2.0f, ftbh0 = 205920.0f, fyv = 270.0f, n = -1.0e6f, h0 = 360.0f,
         v = 2.5e5f;
    static std::vector<SweptArgument> arguments() {
        return {{"KPRINT", true}, {"FC"}, {"A"}, {"LAMBDA"}, {"FTBH0"}, {"FYV"}, {"N"}, {"H0"}, {"V"}};
    }
    void set(int arg, double x) {
        REAL* real[] = {&fc, &A, &lambda, &ftbh0, &fyv, &n, &h0, &v};
        if (arg == 0) kprint = static_cast<int32_t>(x);
        else *real[arg - 1] = x;
    }
    SweptOutcome run() {
        REAL asvs = 0.0f;
        CALVCRCE(kprint, fc, A, lambda, ftbh0, fyv, n, h0, asvs, v);
        return {fieldRefused(), {asvs}};
    }
};

// FNDCLC(30, 600, 8): the outer hoop and four ties of 0.9 D.
struct CircularHoopLength {
    int32_t c = 30, D = 600;
    REAL dg = 8.0f;
    static std::vector<SweptArgument> arguments() { return {{"C", true, {300}}, {"D", true}, {"DG"}}; }
    void set(int arg, double v) {
        if (arg == 0) c = static_cast<int32_t>(v);
        else if (arg == 1) D = static_cast<int32_t>(v);
        else dg = v;
    }
    SweptOutcome run() {
        const REAL suml = FNDCLC(c, D, dg);
        return {fieldRefused(), {suml}};
    }
};

// CALCCRSV(30, 8, 600, 100).
struct CircularHoopRatio {
    int32_t c = 30, dg = 8, D = 600;
    REAL s = 100.0f;
    static std::vector<SweptArgument> arguments() { return {{"C", true, {300}}, {"DG", true}, {"DC", true}, {"S"}}; }
    void set(int arg, double v) {
        int32_t* whole[] = {&c, &dg, &D};
        if (arg < 3) *whole[arg] = static_cast<int32_t>(v);
        else s = v;
    }
    SweptOutcome run() {
        REAL rhov = 0.0f;
        CALCCRSV(c, dg, D, s, rhov);
        return {fieldRefused(), {rhov}};
    }
};

// CCPVE(30, 8, 600, 100, layout 4).
struct CircularTieRatio {
    int32_t c = 30, D = 600, s = 100, layout = 4;
    REAL dg = 8.0f;
    static std::vector<SweptArgument> arguments() {
        return {{"C", true, {300}}, {"DG"}, {"D", true}, {"S", true}, {"N", true, {3, 5}}};
    }
    void set(int arg, double v) {
        if (arg == 1) {
            dg = v;
            return;
        }
        int32_t* whole[] = {&c, nullptr, &D, &s, &layout};
        *whole[arg] = static_cast<int32_t>(v);
    }
    SweptOutcome run() {
        REAL rhove = 0.0f;
        CCPVE(c, dg, D, s, layout, rhove);
        return {fieldRefused(), {rhove}};
    }
};

// RCVPJC: 400 x 600, a 40, C30, 8 mm hoops of 300 steel, 4 legs at 100,
// grade 2, H_n 3 m, a compression of 1000 kN. A complete calculation.
struct RectangularColumnShear {
    int32_t IB = 400, IH = 600, IA = 40, ICS = 30, IDG = 8, ISS = 300, NLEGS = 4, KGRADE = 2;
    REAL HN = 3.0f, N = 1000.0f, S = 100.0f;
    static std::vector<SweptArgument> arguments() {
        return {{"IB", true}, {"IH", true}, {"IA", true, {300}}, {"ICS", true, {85}, kGradesTaken, kGradesRefused}, {"IDG", true, {9}},
                {"ISS", true, {450}, kSteelTaken, kSteelRefused}, {"NLEGS", true}, {"KGRADE", true, {5}}, {"HN", false, {}, kLengthMTaken, kLengthMRefused}, {"N"}, {"S"}};
    }
    // The sizes, a inside the section (0 < a < h/2), two legs at least, a
    // hoop of the two-leg table, a seismic grade from 1, the spacing.
    static std::vector<SweptBound> bounds() {
        return joined({lengthBounds(0, "截面宽度b"), lengthBounds(1, "截面高度h"),
                       bothSides(2, 1, 0, "钢筋合力点至截面边缘距离a"), bothSides(2, 299, 300, "钢筋合力点至截面边缘距离a"),
                       gradeBounds(3, "混凝土强度等级C"), bothSides(4, 6, 5, "箍筋直径"), bothSides(4, 16, 17, "箍筋直径"),
                       bothSides(6, 2, 1, "箍筋肢数"), bothSides(7, 1, 0, "抗震等级"), lengthBounds(10, "箍筋间距s")});
    }
    void set(int arg, double v) {
        int32_t* whole[] = {&IB, &IH, &IA, &ICS, &IDG, &ISS, &NLEGS, &KGRADE};
        REAL* real[] = {&HN, &N, &S};
        if (arg < 8) *whole[arg] = static_cast<int32_t>(v);
        else *real[arg - 8] = v;
    }
    SweptOutcome run() {
        RCVPJC(IB, IH, IA, ICS, IDG, ISS, NLEGS, KGRADE, HN, N, S);
        return {fieldRefuses("RCVPJC")};
    }
};

// CALCRVNE: the non-seismic road of the same column, its values as RCVPJC
// hands them.
struct RectangularStaticShear {
    int32_t IDG = 8, NLEGS = 4;
    REAL A = 240000.0f, B = 400.0f, H = 600.0f, H0 = 560.0f, FC = 14.3f, FT = 1.43f, FYV = 270.0f,
         HNMM = 3000.0f, ASV = 201.2f, S = 100.0f, N = 1000.0f;
    static std::vector<SweptArgument> arguments() {
        return {{"IDG", true, {9}}, {"NLEGS", true}, {"A"}, {"B"}, {"H"}, {"H0"}, {"FC"}, {"FT"}, {"FYV"},
                {"HNMM", false, {}, kLengthMmTaken, kLengthMmRefused}, {"ASV"}, {"S"}, {"N"}};
    }
    // GB50010-2010 6.3.12's closed hoop of two legs at least, a hoop of the
    // two-leg table, the sizes, f_c and f_t of Table 4.1.4, H_n and s lengths,
    // stirrups of no less than no area.
    static std::vector<SweptBound> bounds() {
        return joined({bothSides(1, 2, 1, "箍筋肢数"), bothSides(0, 6, 5, "箍筋直径"), bothSides(0, 16, 17, "箍筋直径"),
                       lengthBounds(3, "截面宽度b"), lengthBounds(5, "截面有效高度h0"),
                       fcBounds(6, "混凝土强度设计值fc"), ftBounds(7, "混凝土抗拉强度设计值ft"), lengthBounds(9, "柱净高Hn"),
                       bothSides(10, 0, -1, "箍筋面积Asv"), lengthBounds(11, "箍筋间距s")});
    }
    void set(int arg, double v) {
        REAL* real[] = {&A, &B, &H, &H0, &FC, &FT, &FYV, &HNMM, &ASV, &S, &N};
        if (arg == 0) IDG = static_cast<int32_t>(v);
        else if (arg == 1) NLEGS = static_cast<int32_t>(v);
        else *real[arg - 2] = v;
    }
    SweptOutcome run() {
        REAL vcal = 0.0f;
        CALCRVNE(IDG, NLEGS, A, B, H, H0, FC, FT, FYV, HNMM, ASV, S, N, vcal);
        return {fieldRefused(), {vcal}};
    }
};

// SMAXRND: grade 2, 20 mm bars, 8 mm hoops, 1.5 %, s0 100 mm.
struct SpacingOutsideTheZone {
    int32_t grade = 2, idm = 20, idg = 8;
    REAL rhol = 1.5f, s0 = 100.0f;
    static std::vector<SweptArgument> arguments() {
        return {{"KGRADE", true, {5}}, {"IDM", true, {51}}, {"IDG", true, {51}}, {"RHOL"}, {"S0"}};
    }
    // Grades 1 to 4, a bar of the bar table's 6 to 50 mm, a hoop not past
    // 50, a ratio of 0 to 100 %, the zone's spacing a length.
    static std::vector<SweptBound> bounds() {
        return joined({bothSides(0, 1, 0, "抗震等级"), bothSides(0, 4, 5, "抗震等级"), bothSides(1, 6, 5, "纵筋直径d"),
                       bothSides(1, 50, 51, "纵筋直径d"), bothSides(2, 50, 51, "箍筋直径"),
                       bothSides(3, 0, -0.001, "纵筋配筋率(%)"), bothSides(3, 100, 100.1, "纵筋配筋率(%)"),
                       lengthBounds(4, "加密区箍筋间距s0")});
    }
    void set(int arg, double v) {
        int32_t* whole[] = {&grade, &idm, &idg};
        REAL* real[] = {&rhol, &s0};
        if (arg < 3) *whole[arg] = static_cast<int32_t>(v);
        else *real[arg - 3] = v;
    }
    SweptOutcome run() {
        int32_t kerr = 0;
        REAL smax = 0.0f;
        SMAXRND(grade, idm, idg, rhol, s0, smax, kerr);
        return {kerr != kArgumentsTaken, {smax}};
    }
};

// SMAXR4: 8 mm hoops round 500 x 500 at 100 mm, the factor 1.
struct StirrupsByLegs {
    int32_t idg = 8;
    REAL B = 500.0f, H = 500.0f, S = 100.0f, fac = 1.0f;
    static std::vector<SweptArgument> arguments() {
        return {{"IDG", true, {9}}, {"B"}, {"H"}, {"S"}, {"FAC"}};
    }
    static std::vector<SweptBound> bounds() {
        return joined({bothSides(0, 6, 5, "箍筋直径"), bothSides(0, 16, 17, "箍筋直径"), lengthBounds(1, "截面宽度B"),
                       lengthBounds(2, "截面高度H"), bothSides(4, 0, -1, "系数FAC")});
    }
    void set(int arg, double v) {
        REAL* real[] = {&B, &H, &S, &fac};
        if (arg == 0) idg = static_cast<int32_t>(v);
        else *real[arg - 1] = v;
    }
    SweptOutcome run() {
        REAL asvx = 0.0f, asvy = 0.0f;
        SMAXR4(idg, B, H, S, fac, asvx, asvy);
        return {fieldRefused(), {asvx, asvy}};
    }
};

// FRGJZSX and FRGJZSY of 500 x 500.
template <bool X>
struct LegFactor {
    REAL B = 500.0f, H = 500.0f;
    static std::vector<SweptArgument> arguments() { return {{"B"}, {"H"}}; }
    static std::vector<SweptBound> bounds() {
        return joined({lengthBounds(0, "截面宽度B"), lengthBounds(1, "截面高度H")});
    }
    void set(int arg, double v) { (arg == 0 ? B : H) = v; }
    SweptOutcome run() {
        const REAL f = X ? FRGJZSX(B, H) : FRGJZSY(B, H);
        return {fieldRefused(), {f}};
    }
};

// RCALPSV: kind 1 (hoops and ties), an 8 mm bar at 100 mm round 500 x 600.
struct VolumetricRatio {
    int32_t kind = 1, js = 0, B = 500, H = 600;
    REAL as1 = 50.3f, s = 100.0f;
    static std::vector<SweptArgument> arguments() {
        return {{"KIND", true, {3, 15}}, {"JS", true}, {"AS1"}, {"S"}, {"B", true}, {"H", true}};
    }
    void set(int arg, double v) {
        switch (arg) {
            case 0: kind = static_cast<int32_t>(v); break;
            case 1: js = static_cast<int32_t>(v); break;
            case 2: as1 = v; break;
            case 3: s = v; break;
            case 4: B = static_cast<int32_t>(v); break;
            default: H = static_cast<int32_t>(v); break;
        }
    }
    SweptOutcome run() {
        REAL rhov = 0.0f;
        RCALPSV(kind, js, as1, s, B, H, rhov);
        return {fieldRefused(), {rhov}};
    }
};

// RCALCLA0: kind 3, a circle of 600.
struct HoopLengthAndCore {
    int32_t kind = 3, js = 0, B = 600, H = 600;
    static std::vector<SweptArgument> arguments() {
        return {{"KIND", true, {1, 15}}, {"JS", true}, {"B", true}, {"H", true}};
    }
    void set(int arg, double v) {
        int32_t* whole[] = {&kind, &js, &B, &H};
        *whole[arg] = static_cast<int32_t>(v);
    }
    SweptOutcome run() {
        REAL cl = 0.0f, acor = 0.0f;
        RCALCLA0(kind, js, B, H, cl, acor);
        return {fieldRefused(), {cl, acor}};
    }
};

// RCCPJ: the ordinary column, D 600, a_s 50, C30, 400 bars, non-seismic,
// l_c 6 m, 0.6 %, N 1000 kN, M1 150, M2 300 kN.m. A complete calculation.
struct CircularColumnDesign {
    int32_t kcase = 0, IA = 50, ID = 600, ICS = 30, ISS = 400, KZ = 0;
    REAL XLC = 6.0f, RHOMIN = 0.6f, N = 1000.0f, ZM1 = 150.0f, ZM2 = 300.0f;
    static std::vector<SweptArgument> arguments() {
        return {{"KCASE", true, {1, 2}}, {"IA", true, {300}}, {"ID", true}, {"ICS", true, {85}, kGradesTaken, kGradesRefused},
                {"ISS", true, {450, 700}, kSteelTaken, kSteelRefused}, {"KZ", true, {1}}, {"XLC", false, {}, kLengthMTaken, kLengthMRefused}, {"RHOMIN"}, {"N"}, {"ZM1"}, {"ZM2"}};
    }
    void set(int arg, double v) {
        int32_t* whole[] = {&kcase, &IA, &ID, &ICS, &ISS, &KZ};
        REAL* real[] = {&XLC, &RHOMIN, &N, &ZM1, &ZM2};
        if (arg < 6) *whole[arg] = static_cast<int32_t>(v);
        else *real[arg - 6] = v;
    }
    SweptOutcome run() {
        RCCPJ(kcase, IA, ID, ICS, ISS, KZ, XLC, RHOMIN, N, ZM1, ZM2);
        return {fieldRefuses("RCCPJ")};
    }
};

// RCCPJFH: D 600, a_s 50, C30 (f_c 14.3), f_y 360, N 1000 kN, 3000 mm2.
struct CircularColumnCheck {
    int32_t IA = 50, ID = 600, ICS = 30;
    REAL FC = 14.3f, FY = 360.0f, N = 1000.0f, AS = 3000.0f;
    static std::vector<SweptArgument> arguments() {
        return {{"IA", true, {300}}, {"ID", true}, {"ICS", true, {85}, kGradesTaken, kGradesRefused}, {"FC"}, {"FY"}, {"N"}, {"AS"}};
    }
    void set(int arg, double v) {
        int32_t* whole[] = {&IA, &ID, &ICS};
        REAL* real[] = {&FC, &FY, &N, &AS};
        if (arg < 3) *whole[arg] = static_cast<int32_t>(v);
        else *real[arg - 3] = v;
    }
    SweptOutcome run() {
        REAL as = AS, emax = 0.0f;
        RCCPJFH(IA, ID, ICS, FC, FY, N, as, emax);
        // Worked, its field gives the moment it carries; else it says why not.
        WDialogSelect(991);
        return {text(1025).rfind("可承担", 0) != 0, {as, emax}};
    }
};

// GETRN1 at alpha 0.4, e_i/r_s 0.5.
struct RingForceRatio {
    REAL alpha = 0.4f, ratio = 0.5f;
    static std::vector<SweptArgument> arguments() { return {{"ALPHA"}, {"RATIO"}}; }
    void set(int arg, double v) { (arg == 0 ? alpha : ratio) = v; }
    SweptOutcome run() {
        const REAL n1 = GETRN1(alpha, ratio);
        return {fieldRefused(), {n1}};
    }
};

// RCPDELTA: a ring of D 600 (A 150000, i 180), a 50, C30, l_c 9 m, N 1000
// kN, M1 100, M2 200 kN.m: the second-order effect counts.
struct RingSecondOrder {
    int32_t IA = 50, IH = 600;
    REAL AREA = 150000.0f, B = 0.0f, SLEN = 0.0f, FC = 14.3f, XLC = 9000.0f, RI = 180.0f, N = 1000.0f,
         ZM1 = 100.0f, ZM2 = 200.0f;
    static std::vector<SweptArgument> arguments() {
        return {{"IA", true, {600}}, {"AREA"}, {"B"}, {"IH", true}, {"SLEN"}, {"FC"}, {"XLC", false, {}, kLengthMmTaken, kLengthMmRefused}, {"RI"}, {"N"},
                {"ZM1"}, {"ZM2"}};
    }
    void set(int arg, double v) {
        switch (arg) {
            case 0: IA = static_cast<int32_t>(v); return;
            case 3: IH = static_cast<int32_t>(v); return;
            default: break;
        }
        REAL* real[] = {nullptr, &AREA, &B, nullptr, &SLEN, &FC, &XLC, &RI, &N, &ZM1, &ZM2};
        *real[arg] = v;
    }
    SweptOutcome run() {
        REAL etans = 0.0f, cm = 0.0f, cmeta = 0.0f;
        RCPDELTA(IA, AREA, B, IH, SLEN, FC, XLC, RI, N, ZM1, ZM2, etans, cm, cmeta);
        return {fieldRefused(), {etans, cm, cmeta}};
    }
};

// BECPDELTA: 400 x 600 (a 40), lambda 50 and 75 about x and y, C30, l_c
// 9 m, N 1000 kN, M_x 100 and 200, M_y 50 and 100 kN.m.
struct BiaxialSecondOrder {
    int32_t IA = 40;
    REAL AREA = 240000.0f, HY = 400.0f, HX = 600.0f, SLX = 52.0f, SLY = 78.0f, FC = 14.3f, XLC = 9000.0f,
         XN = 1000.0f, XM1 = 100.0f, XM2 = 200.0f, YM1 = 50.0f, YM2 = 100.0f;
    static std::vector<SweptArgument> arguments() {
        return {{"IA", true, {400}}, {"AREA"}, {"HY"}, {"HX"}, {"SLX"}, {"SLY"}, {"FC"}, {"XLC", false, {}, kLengthMmTaken, kLengthMmRefused}, {"XN"},
                {"XM1"}, {"XM2"}, {"YM1"}, {"YM2"}};
    }
    void set(int arg, double v) {
        REAL* real[] = {&AREA, &HY, &HX, &SLX, &SLY, &FC, &XLC, &XN, &XM1, &XM2, &YM1, &YM2};
        if (arg == 0) IA = static_cast<int32_t>(v);
        else *real[arg - 1] = v;
    }
    SweptOutcome run() {
        REAL xm1 = XM1, xm2 = XM2, ym1 = YM1, ym2 = YM2;
        BECPDELTA(IA, AREA, HY, HX, SLX, SLY, FC, XLC, XN, xm1, xm2, ym1, ym2);
        return {fieldRefused(), {xm1, xm2, ym1, ym2}};
    }
};

// GTS5RMXY: the fits of 300 x 400 (KSSCH 300040) by intercept and slope,
// KMUL 2, C30, T 0.5.
struct FittedMoments {
    int32_t kssch = 300040, kbf = 1, kmul = 2, iprint = 1;
    REAL fcu = 30.0f, t = 0.5f;
    static std::vector<SweptArgument> arguments() {
        return {{"KSSCH", true, {200020, 1200120}}, {"KBF", true, {2}}, {"KMUL", true}, {"IPRINT", true},
                {"FCU"}, {"T"}};
    }
    void set(int arg, double v) {
        int32_t* whole[] = {&kssch, &kbf, &kmul, &iprint};
        if (arg < 4) *whole[arg] = static_cast<int32_t>(v);
        else (arg == 4 ? fcu : t) = v;
    }
    SweptOutcome run() {
        REAL xm0 = 0.0f, ym9 = 0.0f;
        GTS5RMXY(kssch, kbf, kmul, iprint, fcu, t, xm0, ym9);
        return {fieldRefused(), {xm0, ym9}};
    }
};

// FDALMDR: grade 2 at n 0.5.
struct LambdaVTable {
    int32_t grade = 2;
    REAL n = 0.5f;
    static std::vector<SweptArgument> arguments() { return {{"KGRADE", true, {5}, {1, 4}, {0, 5}}, {"AN"}}; }
    void set(int arg, double v) {
        if (arg == 0) grade = static_cast<int32_t>(v);
        else n = v;
    }
    SweptOutcome run() {
        const REAL lv = FDALMDR(grade, n);
        return {fieldRefused(), {lv}};
    }
};

// SMAXSPR: 8 mm hoops round 500 x 500 at 100 mm, the factor 1, half of
// 1 % asked.
struct SpacingForHalfTheRatio {
    int32_t idg = 8;
    REAL B = 500.0f, H = 500.0f, fac = 1.0f, S = 100.0f, rreq = 1.0f;
    static std::vector<SweptArgument> arguments() {
        return {{"IDG", true, {}, {6, 16}, {0, 9, 18}}, {"B", false, {}, {1e-30, 100000}, {-1e-30, 100001}},
                {"H", false, {}, {1e-30, 100000}, {-1e-30, 100001}}, {"FAC", false, {}, {0, 1e30}, {-1e-30}},
                {"S", false, {}, {1e-30, 100000}, {0, 100001}}, {"RREQ", false, {}, {0, 1e30}, {-1e-30}}};
    }
    void set(int arg, double v) {
        REAL* real[] = {&B, &H, &fac, &S, &rreq};
        if (arg == 0) idg = static_cast<int32_t>(v);
        else *real[arg - 1] = v;
    }
    SweptOutcome run() {
        REAL s = S, r = 0.0f;
        SMAXSPR(idg, B, H, fac, s, rreq, r);
        return {fieldRefused(), {s, r}};
    }
};

// BCHECKPR: 300 x 500 (10 bars) at 1 %, all eleven diameters tried.
struct CatalogueBars {
    int32_t ntry = 11;
    REAL B = 300.0f, H = 500.0f, rho = 1.0f;
    static std::vector<SweptArgument> arguments() {
        return {{"NTRY", true}, {"B", false, {}, {1e-30, 100000}, {0, 100001}}, {"H", false, {}, {1e-30, 100000}, {0, 100001}},
                {"RHO", false, {}, {0, 1e30}, {-1e-30}}};
    }
    void set(int arg, double v) {
        REAL* real[] = {&B, &H, &rho};
        if (arg == 0) ntry = static_cast<int32_t>(v);
        else *real[arg - 1] = v;
    }
    SweptOutcome run() {
        int32_t ibar = 0;
        REAL r = rho;
        BCHECKPR(ibar, ntry, B, H, r);
        return {fieldRefused(), {static_cast<double>(ibar), r}};
    }
};

// GETEI: 300 x 900 at an angle of 0, N -100000, M1 9e6, M2 9e6.
struct InitialEccentricities {
    REAL theta = 0.0f, N = -1.0e5f, M1 = 9.0e6f, M2 = 9.0e6f, B = 300.0f, H = 900.0f;
    static std::vector<SweptArgument> arguments() {
        return {{"THETA"}, {"N"}, {"M1"}, {"M2"}, {"B", false, {}, {1e-30, 100000}, {0, 100001}},
                {"H", false, {}, {1e-30, 100000}, {0, 100001}}};
    }
    void set(int arg, double v) {
        REAL* real[] = {&theta, &N, &M1, &M2, &B, &H};
        *real[arg] = v;
    }
    SweptOutcome run() {
        REAL ei1 = 0.0f, ei2 = 0.0f;
        GETEI(theta, N, M1, M2, B, H, ei1, ei2);
        return {fieldRefused(), {ei1, ei2}};
    }
};

// PJLSIDEMIN: 12 bars on a side of 400, 1200 mm2 in all.
struct ShareOnASide {
    int32_t nb = 12;
    REAL B = 400.0f, xtot = 1200.0f;
    static std::vector<SweptArgument> arguments() {
        return {{"NB", true, {}, {4, 22, 24, 2147483647}, {3, 23, 2}}, {"B"}, {"XTOT"}};
    }
    void set(int arg, double v) {
        if (arg == 0) nb = static_cast<int32_t>(v);
        else (arg == 1 ? B : xtot) = v;
    }
    SweptOutcome run() {
        const REAL share = PJLSIDEMIN(nb, B, xtot);
        return {fieldRefused(), {share}};
    }
};

// CALZLK: alpha 0.4 of a section with alpha_1 f_c A 4043230 N and f_y A_s
// 1080000 N.
struct CircularResistance {
    REAL alpha = 0.4f, a1fca = 4043230.0f, fyas = 1080000.0f;
    static std::vector<SweptArgument> arguments() {
        return {{"ALPHA", false, {}, {1e-30, 0.625, 1}, {0, 1.0000001}}, {"A1FCA", false, {}, {0, 1e30}, {-1e-30}},
                {"FYAS", false, {}, {0, 1e30}, {-1e-30}}};
    }
    void set(int arg, double v) {
        REAL* real[] = {&alpha, &a1fca, &fyas};
        *real[arg] = v;
    }
    SweptOutcome run() {
        const REAL n = CALZLK(alpha, a1fca, fyas);
        return {fieldRefused(), {n}};
    }
};

// SMAXR5: 20 mm bars, 500 x 600, 1.5 %, a 6 mm hoop offered.
struct NonSeismicSpacing {
    int32_t idm = 20, idg = 6;
    REAL B = 500.0f, H = 600.0f, rhol = 1.5f;
    static std::vector<SweptArgument> arguments() {
        return {{"IDM", true, {51, 99}}, {"IDG", true, {51}}, {"B"}, {"H"}, {"RHOL"}};
    }
    // GB50010-2010 9.3.2 with the bar table's 6 to 50 mm bars, a section
    // of lengths, a ratio of 0 to 100 %, a hoop offered not past 50.
    static std::vector<SweptBound> bounds() {
        return joined({bothSides(0, 6, 5, "纵筋直径d"), bothSides(0, 50, 51, "纵筋直径d"), bothSides(1, 50, 51, "箍筋直径"),
                       lengthBounds(2, "截面宽度B"), lengthBounds(3, "截面高度H"), bothSides(4, 0, -0.001, "纵筋配筋率(%)"),
                       bothSides(4, 100, 100.1, "纵筋配筋率(%)")});
    }
    void set(int arg, double v) {
        int32_t* whole[] = {&idm, &idg};
        REAL* real[] = {&B, &H, &rhol};
        if (arg < 2) *whole[arg] = static_cast<int32_t>(v);
        else *real[arg - 2] = v;
    }
    SweptOutcome run() {
        int32_t g = idg, ismax = -5;
        SMAXR5(idm, B, H, rhol, g, ismax);
        return {fieldRefused(), {static_cast<double>(g), static_cast<double>(ismax)}};
    }
};

// SMAXDENR: the confined zone of grade 2, 20 mm bars, 500 x 600, 1.5 %.
struct ConfinedZoneSpacing {
    int32_t kpos = 0, grade = 2, idm = 20;
    REAL B = 500.0f, H = 600.0f, rhol = 1.5f;
    static std::vector<SweptArgument> arguments() {
        return {{"KPOS", true}, {"KGRADE", true, {3, 4, 5}, {-2147483648.0, 0, 1, 4, 5}}, {"IDM", true, {51, 99}}, {"B"},
                {"H"}, {"RHOL"}};
    }
    // Any grade (other than 1 to 4 non-seismic), the bars, sides and ratio
    // as SMAXR5's.
    static std::vector<SweptBound> bounds() {
        return joined({bothSides(2, 6, 5, "纵筋直径d"), bothSides(2, 50, 51, "纵筋直径d"),
                       lengthBounds(3, "截面宽度B"), lengthBounds(4, "截面高度H"), bothSides(5, 0, -0.001, "纵筋配筋率(%)"),
                       bothSides(5, 100, 100.1, "纵筋配筋率(%)")});
    }
    void set(int arg, double v) {
        int32_t* whole[] = {&kpos, &grade, &idm};
        REAL* real[] = {&B, &H, &rhol};
        if (arg < 3) *whole[arg] = static_cast<int32_t>(v);
        else *real[arg - 3] = v;
    }
    SweptOutcome run() {
        int32_t g = -5;
        REAL smax = 0.0f;
        SMAXDENR(kpos, grade, idm, B, H, rhol, g, smax);
        return {fieldRefused(), {static_cast<double>(g), smax}};
    }
};

// FDPVMINR of a column that is not short, grade 1: its table holds a floor
// for every whole number of either argument.
struct RatioFloor {
    int32_t kshort = 0, grade = 1;
    static std::vector<SweptArgument> arguments() {
        return {{"KSHORT", true, {}, {0, 1, 2}}, {"KGRADE", true, {}, {0, 1, 4, 5}}};
    }
    void set(int arg, double v) { (arg == 0 ? kshort : grade) = static_cast<int32_t>(v); }
    SweptOutcome run() {
        const REAL rho = FDPVMINR(kshort, grade);
        return {fieldRefused(), {rho}};
    }
};

TEST_F(ArgumentSweepTest, NonSeismicSpacing) { sweep<NonSeismicSpacing>("SMAXR5"); }
TEST_F(ArgumentSweepTest, ConfinedZoneSpacing) { sweep<ConfinedZoneSpacing>("SMAXDENR"); }
TEST_F(ArgumentSweepTest, RatioFloor) { sweep<RatioFloor>("FDPVMINR"); }
TEST_F(ArgumentSweepTest, SpacingForHalfTheRatio) { sweep<SpacingForHalfTheRatio>("SMAXSPR"); }
TEST_F(ArgumentSweepTest, CatalogueBars) { sweep<CatalogueBars>("BCHECKPR"); }
TEST_F(ArgumentSweepTest, InitialEccentricities) { sweep<InitialEccentricities>("GETEI"); }
TEST_F(ArgumentSweepTest, ShareOnASide) { sweep<ShareOnASide>("PJLSIDEMIN"); }
TEST_F(ArgumentSweepTest, CircularResistance) { sweep<CircularResistance>("CALZLK"); }

TEST_F(ArgumentSweepTest, RectangularConfinement) { sweep<RectangularConfinement>("PVMINR1", {}, true); }
TEST_F(ArgumentSweepTest, CircularConfinement) { sweep<CircularConfinement>("PVMINC", {}, true); }
TEST_F(ArgumentSweepTest, RectangularSeismicShear) { sweep<RectangularSeismicShear>("CALVCRE", {}, true); }
TEST_F(ArgumentSweepTest, CircularSeismicShear) { sweep<CircularSeismicShear>("CALVCRCE", {}, true); }
TEST_F(ArgumentSweepTest, CircularHoopLength) { sweep<CircularHoopLength>("FNDCLC"); }
TEST_F(ArgumentSweepTest, CircularHoopRatio) { sweep<CircularHoopRatio>("CALCCRSV"); }
TEST_F(ArgumentSweepTest, CircularTieRatio) { sweep<CircularTieRatio>("CCPVE"); }
TEST_F(ArgumentSweepTest, RectangularColumnShear) { sweep<RectangularColumnShear>("RCVPJC"); }
TEST_F(ArgumentSweepTest, RectangularStaticShear) { sweep<RectangularStaticShear>("CALCRVNE"); }
TEST_F(ArgumentSweepTest, SpacingOutsideTheZone) { sweep<SpacingOutsideTheZone>("SMAXRND"); }
TEST_F(ArgumentSweepTest, StirrupsByLegs) { sweep<StirrupsByLegs>("SMAXR4", {}, true); }
TEST_F(ArgumentSweepTest, LegFactorAcrossX) { sweep<LegFactor<true>>("FRGJZSX"); }
TEST_F(ArgumentSweepTest, LegFactorAcrossY) { sweep<LegFactor<false>>("FRGJZSY"); }
TEST_F(ArgumentSweepTest, VolumetricRatio) { sweep<VolumetricRatio>("RCALPSV"); }
TEST_F(ArgumentSweepTest, HoopLengthAndCore) { sweep<HoopLengthAndCore>("RCALCLA0"); }
TEST_F(ArgumentSweepTest, CircularColumnDesign) { sweep<CircularColumnDesign>("RCCPJ"); }
TEST_F(ArgumentSweepTest, CircularColumnCheck) { sweep<CircularColumnCheck>("RCCPJFH", {}, true); }
TEST_F(ArgumentSweepTest, RingForceRatio) { sweep<RingForceRatio>("GETRN1"); }
TEST_F(ArgumentSweepTest, RingSecondOrder) { sweep<RingSecondOrder>("RCPDELTA"); }
TEST_F(ArgumentSweepTest, BiaxialSecondOrder) { sweep<BiaxialSecondOrder>("BECPDELTA"); }
TEST_F(ArgumentSweepTest, FittedMoments) { sweep<FittedMoments>("GTS5RMXY", {}, true); }
TEST_F(ArgumentSweepTest, LambdaVTable) { sweep<LambdaVTable>("FDALMDR", {}, true); }

}  // namespace
}  // namespace woj::test

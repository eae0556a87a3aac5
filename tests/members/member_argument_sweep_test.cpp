// Every argument of the beam-opening, joint-sliding, slab and embedded-part
// routines taken to what a caller can hand it by mistake
// (tests/support/argsweep.h): each call is refused with a line naming the
// argument, or worked to finite values; no report, field or box shows a
// number that is not one.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "shell/options.h"
#include "members/embed.h"
#include "members/embed_dialog.h"
#include "members/gpdlgbmt.h"
#include "members/opening.h"
#include "members/slab.h"
#include "members/slab_dialog.h"
#include "members/slide.h"
#include "runtime/units.h"
#include "tests/support/argsweep.h"
#include "tests/support/fields.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

// What a call wrote so far for its caller to read: the brief report's lines
// (read from its file, unit 8 closed as result() would close it), or, for a
// routine that closed the unit itself, the result field 1025, which holds its
// first refusal.
std::vector<std::string> sweptLines() {
    const std::string file = unitFile(8);
    if (file.empty()) {
        WDialogSelect(991);
        return {text(1025)};
    }
    closeUnit(8);
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
    }
    return lines;
}

bool holds(const std::vector<std::string>& lines, const char* words) {
    for (const std::string& l : lines)
        if (l.find(words) != std::string::npos) return true;
    return false;
}

// Whether a routine without KERR refused an argument.
bool sweptRoutineRefused(const std::string& routine) { return namesRefusal(sweptLines(), routine); }

// ZUNBMHR: the worked beam, b 200, h 600, C30, bars 400, stirrups 300, a 35,
// e_0 0, opening 150 x 300, s 100, M 50, V_1 80, V 60.
struct SweptRectangularOpening {
    int32_t IB = 200, IH = 600, ICS = 30, ISS = 400, JSS = 300, IA = 35, IE = 0, IHH = 150, ILH = 300, IST = 100;
    REAL XM = 50.0f, V1 = 80.0f, V = 60.0f;
    static std::vector<SweptArgument> arguments() {
        return {{"IB", true},  {"IH", true},  {"ICS", true, {}, kGradesTaken, kGradesRefused}, {"ISS", true, {450}, kSteelTaken, kSteelRefused},
                {"JSS", true, {450}, kSteelTaken, kSteelRefused}, {"IA", true, {112, 113}}, {"IE", true, {30, -30}}, {"IHH", true},
                {"ILH", true}, {"IST", true}, {"XM"}, {"V1"}, {"V"}};
    }
    // The sizes and the stirrups' spacing lengths, a within the chords (a <
    // min(h_c, h_t)/2 = 112.5), a grade of Table 4.1.4.
    static std::vector<SweptBound> bounds() {
        return joined({lengthBounds(0, "截面宽度b"), bothSides(1, 100000, 100001, "截面高度h"), gradeBounds(2, "混凝土强度等级C"),
                       bothSides(5, 1, 0, "钢筋合力点至弦杆边缘距离a"), bothSides(5, 112, 113, "钢筋合力点至弦杆边缘距离a"),
                       lengthBounds(7, "孔洞高度hh"), lengthBounds(8, "孔洞长度lh"), lengthBounds(9, "箍筋间距s")});
    }
    void set(int arg, double v) {
        int32_t* const whole[] = {&IB, &IH, &ICS, &ISS, &JSS, &IA, &IE, &IHH, &ILH, &IST};
        REAL* const real[] = {&XM, &V1, &V};
        setSwept(whole, real, arg, v);
    }
    SweptOutcome run() {
        ZUNBMHR(IB, IH, ICS, ISS, JSS, IA, IE, IHH, ILH, IST, XM, V1, V);
        return {sweptRoutineRefused("ZUNBMHR")};
    }
};

// ZUNBMHC at each step of its dialogue: b 200, h 500, C30, bars 400,
// stirrups 300, a 35, no flange, opening 150 at mid-depth, s 100, M 50,
// lambda 2, V 100; A_v 60 placed for the second step, A_d 100 for the third.
struct SweptCircularOpening {
    int32_t KSTEP = 0, IB = 200, IH = 500, ICS = 30, ISS = 400, JSS = 300, IA = 35, IBF = 0, LHF = 0, IDH = 150,
            IE = 0, IST = 100;
    REAL XM = 50.0f, ADR = 0.0f, AVR = 0.0f, XLAMB = 2.0f, V = 100.0f;
    static std::vector<SweptArgument> arguments() {
        return {{"KSTEP", true, {1, 2, 3}}, {"IB", true},  {"IH", true}, {"ICS", true, {}, kGradesTaken, kGradesRefused},
                {"ISS", true, {450}, kSteelTaken, kSteelRefused},  {"JSS", true, {450}, kSteelTaken, kSteelRefused}, {"IA", true, {87, 88}}, {"IBF", true, {400}},
                {"LHF", true, {100}},       {"IDH", true},  {"IE", true, {30}}, {"IST", true}, {"XM"}, {"ADR"},
                {"AVR"}, {"XLAMB"}, {"V"}};
    }
    // The sizes and spacing lengths, the flange none (0) or a length, a
    // within the compression chord (87.5).
    static std::vector<SweptBound> bounds() {
        return joined({lengthBounds(1, "截面宽度b"), bothSides(2, 100000, 100001, "截面高度h"),
                       bothSides(6, 87, 88, "钢筋合力点至截面边缘距离a"), bothSides(7, 0, -1, "翼缘宽度b'f"),
                       bothSides(7, 100000, 100001, "翼缘宽度b'f"), bothSides(8, 0, -1, "翼缘厚度h'f"),
                       bothSides(8, 100000, 100001, "翼缘厚度h'f"), lengthBounds(9, "孔洞直径d0"), lengthBounds(11, "箍筋间距s")});
    }
    void set(int arg, double v) {
        int32_t* const whole[] = {&KSTEP, &IB, &IH, &ICS, &ISS, &JSS, &IA, &IBF, &LHF, &IDH, &IE, &IST};
        REAL* const real[] = {&XM, &ADR, &AVR, &XLAMB, &V};
        setSwept(whole, real, arg, v);
    }
    SweptOutcome run() {
        ZUNBMHC(KSTEP, IB, IH, ICS, ISS, JSS, IA, IBF, LHF, IDH, IE, IST, XM, ADR, AVR, XLAMB, V);
        return {sweptRoutineRefused("ZUNBMHC"), {static_cast<double>(KSTEP), XLAMB}};
    }
};

// ZUNSLIDE: HRB400 throughout, 6 bars of 16 at each end, two rows of ten
// 10 mm bars, 500 kN of compression, the concrete code. KERR 1 without a
// refused argument is the joint without sliding resistance, a result.
struct SweptSliding {
    int32_t ISSE = 400, ISSF = 400, IDGE = 16, IDGF = 10, NBE = 6, NROW = 2, NPER = 10, KPC = 0;
    REAL N = 500.0f;
    static std::vector<SweptArgument> arguments() {
        return {{"ISSE", true, {450}, kSteelTaken, kSteelRefused}, {"ISSF", true, {450}, kSteelTaken, kSteelRefused}, {"IDGE", true, {7, 9, 51}},
                {"IDGF", true, {7, 9, 51}}, {"NBE", true}, {"NROW", true}, {"NPER", true}, {"KPC", true, {1}},
                {"N"}};
    }
    void set(int arg, double v) {
        int32_t* const whole[] = {&ISSE, &ISSF, &IDGE, &IDGF, &NBE, &NROW, &NPER, &KPC};
        REAL* const real[] = {&N};
        setSwept(whole, real, arg, v);
    }
    SweptOutcome run() {
        int32_t kerr = -1;
        ZUNSLIDE(ISSE, ISSF, IDGE, IDGF, NBE, NROW, NPER, KPC, N, kerr);
        const std::vector<std::string> said = sweptLines();
        const bool named = namesRefusal(said, "ZUNSLIDE");
        EXPECT_EQ(kerr, named || holds(said, "无抗滑移能力") ? 1 : 0);
        return {named};
    }
};

// PLAS: C30, HRB400, h_0 100, M 10 on a slab 120 thick. KERR 1 without a
// refused argument is its own verdict: a strip too thin for the moment.
struct SweptStrip {
    int32_t ICS = 30, ISS = 400;
    REAL H0 = 100.0f, XMS = 10.0f, H = 120.0f;
    static std::vector<SweptArgument> arguments() {
        return {{"ICS", true, {}, kGradesTaken, kGradesRefused}, {"ISS", true, {450}, kSteelTaken, kSteelRefused}, {"H0"}, {"XMS"}, {"H"}};
    }
    void set(int arg, double v) {
        int32_t* const whole[] = {&ICS, &ISS};
        REAL* const real[] = {&H0, &XMS, &H};
        setSwept(whole, real, arg, v);
    }
    SweptOutcome run() {
        REAL as = 0.0f;
        int32_t kerr = -1;
        PLAS(ICS, ISS, H0, XMS, as, kerr, H);
        const std::vector<std::string> said = sweptLines();
        const bool named = namesRefusal(said, "PLAS");
        // A strip too thin for the moment, the strip's own verdict.
        EXPECT_EQ(kerr, named || holds(said, "说明板太薄或荷载过大") ? 1 : 0);
        return {named, {as}};
    }
};

// SM2 and SOFM on a column XM(k) = k/100, at a ratio between two steps.
struct SweptCoefficient {
    bool byLyOverLx = true;
    REAL ratio = 0.72f;
    SlabCoefficients xm{};
    SweptCoefficient() {
        for (int k = 0; k < 21; ++k) xm[k] = (k + 1) / 100.0f;
    }
    static std::vector<SweptArgument> arguments() {
        return {{"ratio", false, {0.5, 1.0, 0.49, 1.01}}, {"XM(1)"}, {"XM(5)"}, {"XM(11)"}, {"XM(15)"}, {"XM(21)"}};
    }
    void set(int arg, double v) {
        const int at[] = {0, 4, 10, 14, 20};
        if (arg == 0) ratio = v;
        else xm[at[arg - 1]] = v;
    }
    SweptOutcome run() {
        const REAL r = byLyOverLx ? SM2(ratio, xm) : SOFM(ratio, xm);
        return {sweptRoutineRefused(byLyOverLx ? "SM2" : "SOFM"), {r}};
    }
};

// IFDITYP: left and right edges fixed (case 7).
struct SweptSupportCase {
    int32_t k[4] = {1, 0, 1, 0};
    static std::vector<SweptArgument> arguments() {
        return {{"K1", true, {2}}, {"K2", true, {2}}, {"K3", true, {2}}, {"K4", true, {2}}};
    }
    void set(int arg, double v) { k[arg] = static_cast<int32_t>(v); }
    SweptOutcome run() {
        const int32_t c = IFDITYP(k[0], k[1], k[2], k[3]);
        return {sweptRoutineRefused("IFDITYP"), {static_cast<double>(c)}};
    }
};

// FDGANDS: 1000 mm2/m on a 120 mm slab.
struct SweptBarChoice {
    REAL ASR = 1000.0f, H = 120.0f;
    static std::vector<SweptArgument> arguments() { return {{"ASR"}, {"H"}}; }
    // A thickness not given (0) or a length.
    static std::vector<SweptBound> bounds() {
        return joined({bothSides(1, 0, -1, "板厚h"), bothSides(1, 100000, 100001, "板厚h")});
    }
    void set(int arg, double v) { (arg == 0 ? ASR : H) = v; }
    SweptOutcome run() {
        int32_t idr = -1, isr = -1;
        FDGANDS(ASR, idr, isr, H);
        return {sweptRoutineRefused("FDGANDS"), {static_cast<double>(idr), static_cast<double>(isr)}};
    }
};

// The pictures of the opening: the worked beam on the sheet and on the
// screen, and the flanged beam with its circular opening on the screen and
// on the sheet.
struct SweptOpeningPictures {
    int32_t IB = 250, IH = 800, IHH = 200, ILH = 400, IE = 30, IBF = 600, LHF = 120;
    static std::vector<SweptArgument> arguments() {
        return {{"IB", true}, {"IH", true}, {"IHH", true}, {"ILH", true}, {"IE", true}, {"IBF", true}, {"LHF", true}};
    }
    void set(int arg, double v) {
        int32_t* const whole[] = {&IB, &IH, &IHH, &ILH, &IE, &IBF, &LHF};
        *whole[arg] = static_cast<int32_t>(v);
    }
    SweptOutcome run() {
        TEXFIGBHOLE(IB, IH, IHH, ILH, IE);
        IGrSelect(3, 1003);
        FIGBHOLE(IB, IH, IHH, ILH, IE);
        FIGBHOLC(IB, IH, IHH, LHF, IBF, IE);
        TEXFIGBHOLC(IB, IH, IHH, LHF, IBF, IE);
        return {false};
    }
};

// The embedded-part pictures and previews: four rows of three straight bars
// under M, V and N; two bent-up bars.
struct SweptEmbedPictures {
    int32_t NRMJ = 4, NCMJ = 3, NBMJ = 2;
    REAL M = 10.0f, V = 20.0f, N = 30.0f;
    static std::vector<SweptArgument> arguments() {
        return {{"NRMJ", true, {1, 6}}, {"NCMJ", true, {1, 5}}, {"NBMJ", true, {1, 4}}, {"M"}, {"V"}, {"N"}};
    }
    void set(int arg, double v) {
        int32_t* const whole[] = {&NRMJ, &NCMJ, &NBMJ};
        REAL* const real[] = {&M, &V, &N};
        setSwept(whole, real, arg, v);
    }
    SweptOutcome run() {
        TEXFIGEMBED(NRMJ, NCMJ, M, V, N);
        TEXFIGEMBEB(NRMJ, NCMJ, NBMJ, V);
        IGrSelect(3, 1003);
        FIGEMBED(NRMJ, NCMJ, M, V, N);
        FIGEMBEB(NRMJ, NCMJ, NBMJ, M, V, N);
        return {false};
    }
};

// The option lists of the slab (six values) and of the anchor bars: a value
// put and read back through a field, the list's first entry for any value
// or field it does not hold.
struct SweptLists {
    int32_t IVAL = 240, IDMJ = 16, IFIELD = 1017;
    static std::vector<SweptArgument> arguments() {
        return {{"IVAL", true, {160, 300}}, {"IDMJ", true, {8, 28}}, {"IFIELD", true, {1025}}};
    }
    void set(int arg, double v) { (arg == 0 ? IVAL : arg == 1 ? IDMJ : IFIELD) = static_cast<int32_t>(v); }
    SweptOutcome run() {
        int32_t six = -1, bar = -1;
        STCOMBMB(IVAL, IFIELD, ListTexts{"160180200240250300"});
        GTCOMBMB(IFIELD, ListTexts{}, six);
        STCOMBMJ(IDMJ, IFIELD, ListTexts{"  8 10 12 14 16 18 20 22 25 28"});
        GTCOMBMJ(IFIELD, ListTexts{}, bar);
        return {false, {static_cast<double>(six), static_cast<double>(bar)}};
    }
};

// The flanged-beam dialog 105 read (MODE 0) and filled (MODE 1) for 105 to
// 108 in a project folder of 11 characters.
struct SweptFlangedBeamDialog {
    int32_t MODE = 0, NPATH = 11, KEYID = 105;
    static std::vector<SweptArgument> arguments() {
        return {{"MODE", true, {1, 2}}, {"NPATH", true, {100, 101}}, {"KEYID", true, {106, 108, 109}}};
    }
    void set(int arg, double v) { (arg == 0 ? MODE : arg == 1 ? NPATH : KEYID) = static_cast<int32_t>(v); }
    SweptOutcome run() {
        WDialogLoad(105);
        WDialogSelect(105);
        PathText PATH{"D:\\ZORERIR\\"};
        int32_t DZ = 0, IERR = -1, Bb = 0, Hb = 0, CC = 0, Fy = 0, FYBAR = 0, a = 0, ABAR = 0, bf = 0;
        REAL hf = 0.0f, ASBAR = 0.0f, M = 0.0f;
        GPDLGBMT(MODE, NPATH, PATH, DZ, KEYID, IERR, Bb, Hb, CC, Fy, FYBAR, a, ABAR, bf, hf, ASBAR, M);
        WDialogUnload();
        return {false, {hf, ASBAR, M}};
    }
};

TEST_F(ArgumentSweepTest, OpeningRoutinesRefuseOrWorkEveryArgument) {
    sweep<SweptRectangularOpening>("ZUNBMHR");
    SweptCircularOpening circular;
    sweep<SweptCircularOpening>("ZUNBMHC", circular);
    circular.KSTEP = 1;
    circular.AVR = 60.0f;
    sweep<SweptCircularOpening>("ZUNBMHC", circular);
    circular.KSTEP = 2;
    circular.ADR = 100.0f;
    sweep<SweptCircularOpening>("ZUNBMHC", circular);
    sweep<SweptOpeningPictures>("TEXFIGBHOLE");
}

TEST_F(ArgumentSweepTest, SlidingSlabAndEmbeddedPartRoutinesRefuseOrWorkEveryArgument) {
    sweep<SweptSliding>("ZUNSLIDE");
    sweep<SweptStrip>("PLAS");
    sweep<SweptCoefficient>("SM2");
    SweptCoefficient byLxOverLy;
    byLxOverLy.byLyOverLx = false;
    sweep<SweptCoefficient>("SOFM", byLxOverLy);
    sweep<SweptSupportCase>("IFDITYP");
    sweep<SweptBarChoice>("FDGANDS");
    sweep<SweptEmbedPictures>("TEXFIGEMBED");
    sweep<SweptLists>("STCOMBMB");
}

TEST_F(ArgumentSweepTest, FlangedBeamDialogTakesEveryArgument) { sweep<SweptFlangedBeamDialog>("GPDLGBMT"); }

}  // namespace
}  // namespace woj::test

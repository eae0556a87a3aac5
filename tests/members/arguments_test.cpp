// Arguments outside what a member routine can take. Each argument of a
// worked call of WALLHM, WALLCM and RNDPJC is taken in turn to 0, to -1 and
// past its table or range: the routine refuses it with its error flag and a
// line naming it on both reports, or, where the routine takes the value as
// it stands (no flange, no web bars, no moment), still designs. No report holds NaN, an infinity or asterisks.
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "basis/materials.h"
#include "members/joint.h"
#include "members/wall.h"
#include "tests/members/wallsupport.h"
#include "tests/support/refusals.h"

namespace woj::test {
namespace {

// A quiet NaN fed to M, N, V_j and h_sw; the expected refusal names it in words ("非数值") instead of
// printing the value, so no report carries a NaN.
constexpr float kNaNArgument = std::numeric_limits<float>::quiet_NaN();
// Positive infinity, used as N in WALLHM and negated for h_sw in the magnitude test; each sign
// gets its own wording on the refusal line.
constexpr float kInfArgument = std::numeric_limits<float>::infinity();

// One argument taken out of its range, or to a value the routine takes as it
// stands (`named` null).
template <class In>
struct ArgumentCase {
    // Label handed to SCOPED_TRACE, so a failing expectation says which case it came from.
    const char* what;
    // Edits a default-built input from the worked call. Some cases touch two fields: the γ0 cases
    // on the flanged wall also set KGRADE 5, because with KGRADE left at 2 the same γ0 of 0 or
    // 3.4e38 still designs.
    std::function<void(In&)> set;
    // Non-null means the case must be refused with KERR at kWallRefused and AS 0. Null means it
    // must design with AS above 0. "不是偏心受压" counts as a refusal text here.
    const char* named;   // a text of the refusal's line (expectArgumentCase)
};

// ---- WALLHM ---------------------------------------------------------------

// The report's wall: 200 x 2000 with 600 x 200 flanges at both ends, C30,
// HRB400 end bars, A_sw 1000 of HRB300, a = a' = 200, grade 2, M 1000,
// N 3000 (no bars by calculation, the least 6 of 12).
struct FlangedWall {
    REAL GAMMA0 = 1.0f;
    int32_t IB = 200, IH = 2000;
    REAL BF = 600.0f, HF = 200.0f, BFA = 600.0f, HFA = 200.0f;
    // KGRADE 2 is seismic design. Grades 1 to 4 and any grade of 5 or more are accepted; 0 and -1
    // are refused.
    int32_t ICS = 30, ISS = 400, ISW = 300, IA = 200, IAB = 200, KGRADE = 2;
    // N is 3000, positive. Taking it to 0 or -1 gives the "不是偏心受压" line and a refusal, while M at
    // 0 or -1 still designs.
    REAL ASW = 1000.0f, U1 = 0.0f, U2 = 0.0f, XM = 1000.0f, XN = 3000.0f;
};

// Holds the arguments that are not members of the wall structs and the two outputs checked after
// each call, shared by the WALLHM and WALLCM tests.
class WallArguments : public MemberSheetTest {
protected:
    // AS starts at 123 so a refused call must write 0 to pass. ASW stays 0 and is passed as
    // WALLCM's area argument, since that wall's web bars come from RHOSW.
    REAL ALPHA1 = 0.0f, ASW = 0.0f, AS = 123.0f;
    // KERR starts at -1, and each case resets both outputs before its call.
    int32_t KERR = -1;
    template <class In, class Call>
    void expectCases(const char* routine, const std::vector<ArgumentCase<In>>& cases, Call call) {
        // Cases run in vector order. Each one is independent, because the sheet is reopened and
        // the input rebuilt from its defaults.
        for (const ArgumentCase<In>& c : cases) {
            SCOPED_TRACE(c.what);
            // A fresh report per case, so a line left by the previous case cannot satisfy or spoil
            // this case's search.
            reopen();
            In in;
            c.set(in);
            // AS and KERR are fixture members that survive the loop, so they are reset here.
            // Without this, one case's output would leak into the next case's check.
            AS = 123.0f;
            KERR = -1;
            // Runs the call and collects what it wrote to the reports into r for the checks that
            // follow.
            const LibraryResult r = runBody([&] { call(in); });
            // Passes `named` as it stands, null included, so the same helper handles both the
            // refused and the designed outcome.
            expectArgumentCase(c.named, r, routine);
            // Even zero or negative moments must design here: the worked wall already gets the
            // least bars, so AS stays above 0.
            if (c.named) {
                EXPECT_EQ(KERR, kWallRefused);
                EXPECT_EQ(AS, 0.0f);
            } else {
                EXPECT_NE(KERR, kWallRefused);
                EXPECT_GT(AS, 0.0f);
            }
        }
    }
};

// Walks WALLHM's 19 inputs through 0, -1 and their limits. Float bounds are probed with nextafter:
// 0.9 and 1.5 pass while 0.8999999 and 1.5000001 are refused. A γ0 of 3.4e38 is refused by the
// 1e30 magnitude rule rather than the 1.5 bound, because each argument gets only the first rule it
// fails.
TEST_F(WallArguments, FlangedWall) {
    using C = ArgumentCase<FlangedWall>;
    // Worked limits: hf+h'f = 1000+1000 = 2000 is not less than h = 2000 and is refused, while
    // 999+1000 = 1999 designs. IA 1800 leaves h-a-a' = 2000-1800-200 = 0 and is refused. ASW is
    // capped at b(h-a) = 200 x 1800 = 360000. Concrete grades 15 and 80 pass, 14 and 85 do not.
    // Bar grades must be in the six-entry table, so 450 and 700 fail.
    const std::vector<C> cases = {
        {"GAMMA0 0", [](FlangedWall& w) { w.GAMMA0 = 0.0f; w.KGRADE = 5; }, "重要性系数γ0=0超出适用范围(不应小于0.9), WALLHM未计算"},
        {"GAMMA0 -1", [](FlangedWall& w) { w.GAMMA0 = -1.0f; w.KGRADE = 5; }, "重要性系数γ0=-1超出适用范围(不应小于0.9), WALLHM未计算"},
        {"GAMMA0 below 0.9", [](FlangedWall& w) { w.GAMMA0 = std::nextafter(0.9f, 0.0f); w.KGRADE = 5; },
         "重要性系数γ0=0.8999999超出适用范围(不应小于0.9), WALLHM未计算"},
        {"GAMMA0 0.9", [](FlangedWall& w) { w.GAMMA0 = 0.9f; w.KGRADE = 5; }, nullptr},
        // past any safety class (a factor of 3.4e38 had overflowed the lines)
        {"GAMMA0 1.5", [](FlangedWall& w) { w.GAMMA0 = 1.5f; w.KGRADE = 5; }, nullptr},
        {"GAMMA0 above 1.5", [](FlangedWall& w) { w.GAMMA0 = std::nextafter(1.5f, 2.0f); w.KGRADE = 5; },
         "重要性系数γ0=1.5000001超出适用范围(不应大于1.5), WALLHM未计算"},
        // One line an argument: the first of its rules it fails names it.
        {"GAMMA0 3.4e38", [](FlangedWall& w) { w.GAMMA0 = 3.4e38f; w.KGRADE = 5; },
         "重要性系数γ0=3.4e38超出适用范围(绝对值不应大于1e30), WALLHM未计算"},
        {"GAMMA0 1.6", [](FlangedWall& w) { w.GAMMA0 = 1.6f; w.KGRADE = 5; },
         "重要性系数γ0=1.6超出适用范围(不应大于1.5), WALLHM未计算"},
        {"GAMMA0 3.4e38 in seismic design", [](FlangedWall& w) { w.GAMMA0 = 3.4e38f; }, nullptr},
        {"GAMMA0 0 in seismic design", [](FlangedWall& w) { w.GAMMA0 = 0.0f; }, nullptr},
        {"IB 0", [](FlangedWall& w) { w.IB = 0; }, "墙厚b=0超出适用范围(应大于0), WALLHM未计算"},
        {"IB -1", [](FlangedWall& w) { w.IB = -1; }, "墙厚b=-1超出适用范围(应大于0), WALLHM未计算"},
        {"IH 0", [](FlangedWall& w) { w.IH = 0; }, "墙长h=0超出适用范围(应大于0), WALLHM未计算"},
        {"IH -1", [](FlangedWall& w) { w.IH = -1; }, "墙长h=-1超出适用范围(应大于0), WALLHM未计算"},
        {"BF 0", [](FlangedWall& w) { w.BF = 0.0f; }, nullptr},
        {"BF -1", [](FlangedWall& w) { w.BF = -1.0f; }, "受拉端翼缘宽bf=-1超出适用范围(不应小于0), WALLHM未计算"},
        {"HF 0", [](FlangedWall& w) { w.HF = 0.0f; }, nullptr},
        {"HF -1", [](FlangedWall& w) { w.HF = -1.0f; }, "受拉端翼缘厚hf=-1超出适用范围(不应小于0), WALLHM未计算"},
        {"BFA 0", [](FlangedWall& w) { w.BFA = 0.0f; w.HFA = 0.0f; }, nullptr},
        {"BFA -1", [](FlangedWall& w) { w.BFA = -1.0f; }, "受压端翼缘宽b'f=-1超出适用范围(不应小于0), WALLHM未计算"},
        {"HFA 0", [](FlangedWall& w) { w.HFA = 0.0f; }, nullptr},
        {"HFA -1", [](FlangedWall& w) { w.HFA = -1.0f; }, "受压端翼缘厚h'f=-1超出适用范围(不应小于0), WALLHM未计算"},
        {"flanges as deep as the wall", [](FlangedWall& w) { w.HF = 1000.0f; w.HFA = 1000.0f; },
         "两端翼缘厚hf+h'f=2000超出适用范围(应小于h=2000), WALLHM未计算"},
        {"flanges short of the wall's depth", [](FlangedWall& w) { w.HF = 999.0f; w.HFA = 1000.0f; }, nullptr},
        {"ICS 0", [](FlangedWall& w) { w.ICS = 0; }, "混凝土强度等级C=0超出适用范围(应在15至80之间), WALLHM未计算"},
        {"ICS -1", [](FlangedWall& w) { w.ICS = -1; }, "混凝土强度等级C=-1超出适用范围(应在15至80之间), WALLHM未计算"},
        {"ICS below C15", [](FlangedWall& w) { w.ICS = 14; }, "混凝土强度等级C=14超出适用范围(应在15至80之间), WALLHM未计算"},
        {"ICS C15", [](FlangedWall& w) { w.ICS = 15; }, nullptr},
        {"ICS C80", [](FlangedWall& w) { w.ICS = 80; }, nullptr},
        {"ICS above C80", [](FlangedWall& w) { w.ICS = 85; }, "混凝土强度等级C=85超出适用范围(应在15至80之间), WALLHM未计算"},
        {"ISS 0", [](FlangedWall& w) { w.ISS = 0; },
         "端部纵筋强度等级=0超出适用范围(应在钢筋强度等级表(235,300,335,400,500,600)中), WALLHM未计算"},
        {"ISS -1", [](FlangedWall& w) { w.ISS = -1; },
         "端部纵筋强度等级=-1超出适用范围(应在钢筋强度等级表(235,300,335,400,500,600)中), WALLHM未计算"},
        {"ISS past the table", [](FlangedWall& w) { w.ISS = 450; },
         "端部纵筋强度等级=450超出适用范围(应在钢筋强度等级表(235,300,335,400,500,600)中), WALLHM未计算"},
        {"ISW 0", [](FlangedWall& w) { w.ISW = 0; },
         "分布筋强度等级=0超出适用范围(应在钢筋强度等级表(235,300,335,400,500,600)中), WALLHM未计算"},
        {"ISW -1", [](FlangedWall& w) { w.ISW = -1; },
         "分布筋强度等级=-1超出适用范围(应在钢筋强度等级表(235,300,335,400,500,600)中), WALLHM未计算"},
        {"ISW past the table", [](FlangedWall& w) { w.ISW = 700; },
         "分布筋强度等级=700超出适用范围(应在钢筋强度等级表(235,300,335,400,500,600)中), WALLHM未计算"},
        {"IA 0", [](FlangedWall& w) { w.IA = 0; }, "受拉筋合力点至截面边缘a=0超出适用范围(应大于0), WALLHM未计算"},
        {"IA -1", [](FlangedWall& w) { w.IA = -1; }, "受拉筋合力点至截面边缘a=-1超出适用范围(应大于0), WALLHM未计算"},
        {"IA past the section", [](FlangedWall& w) { w.IA = 1800; }, "h-a-a'=2000-1800-200=0超出适用范围(应大于0), WALLHM未计算"},
        {"IAB 0", [](FlangedWall& w) { w.IAB = 0; }, "受压筋合力点至截面边缘a'=0超出适用范围(应大于0), WALLHM未计算"},
        {"IAB -1", [](FlangedWall& w) { w.IAB = -1; }, "受压筋合力点至截面边缘a'=-1超出适用范围(应大于0), WALLHM未计算"},
        {"KGRADE 0", [](FlangedWall& w) { w.KGRADE = 0; },
         "抗震等级=0超出适用范围(应为1至4(抗震设计)或5及以上(非抗震设计)), WALLHM未计算"},
        {"KGRADE -1", [](FlangedWall& w) { w.KGRADE = -1; },
         "抗震等级=-1超出适用范围(应为1至4(抗震设计)或5及以上(非抗震设计)), WALLHM未计算"},
        {"KGRADE 1", [](FlangedWall& w) { w.KGRADE = 1; }, nullptr},
        {"KGRADE 9", [](FlangedWall& w) { w.KGRADE = 9; }, nullptr},
        {"ASW 0", [](FlangedWall& w) { w.ASW = 0.0f; }, nullptr},
        {"ASW -1", [](FlangedWall& w) { w.ASW = -1.0f; }, "分布筋面积Asw=-1超出适用范围(不应小于0), WALLHM未计算"},
        // no more bars than the web b h_w0 = 200 x 1800 they lie in (1e7 mm2
        // had been designed on a wall of 480000)
        {"ASW the whole web", [](FlangedWall& w) { w.ASW = 360000.0f; }, nullptr},
        {"ASW past the web", [](FlangedWall& w) { w.ASW = std::nextafter(360000.0f, 4.0e5f); },
         "分布筋面积Asw=360000.03超出适用范围(不应大于bhw0=360000), WALLHM未计算"},
        {"ASW 1e7", [](FlangedWall& w) { w.ASW = 1.0e7f; },
         "分布筋面积Asw=10000000超出适用范围(不应大于bhw0=360000), WALLHM未计算"},
        {"unused 0", [](FlangedWall& w) { w.U1 = 0.0f; w.U2 = 0.0f; }, nullptr},
        {"unused -1", [](FlangedWall& w) { w.U1 = -1.0f; w.U2 = -1.0f; }, nullptr},
        {"XM 0", [](FlangedWall& w) { w.XM = 0.0f; }, nullptr},
        {"XM -1", [](FlangedWall& w) { w.XM = -1.0f; }, nullptr},
        {"XM no number", [](FlangedWall& w) { w.XM = kNaNArgument; }, "弯矩M=非数值超出适用范围(应为有限的数), WALLHM未计算"},
        {"XN 0", [](FlangedWall& w) { w.XN = 0.0f; }, "不是偏心受压"},
        {"XN -1", [](FlangedWall& w) { w.XN = -1.0f; }, "不是偏心受压"},
        {"XN infinite", [](FlangedWall& w) { w.XN = kInfArgument; }, "轴力N=无穷大超出适用范围(应为有限的数), WALLHM未计算"},
    };
    // The lambda captures the fixture by reference, so ALPHA1, AS and KERR are the members that
    // expectCases resets and checks. Only the wall's own fields come from the case.
    expectCases("WALLHM", cases, [&](FlangedWall& w) {
        WALLHM(ALPHA1, w.GAMMA0, w.IB, w.IH, w.BF, w.HF, w.BFA, w.HFA, w.ICS, w.ISS, w.ISW, w.IA, w.IAB, w.KGRADE,
               w.ASW, w.U1, w.U2, w.XM, w.XN, AS, KERR);
    });
}

// ---- WALLCM ---------------------------------------------------------------

// A 200 x 2000 wall, C30, HRB400 end bars, 0.25 % of HRB300 over h_sw 1600,
// a = a' = 100, gamma_0 1.0 without seismic design, M 1500, N 1000.
struct WebBarWall {
    // γ0 1.0 with KGRADE 5 below means the γ0 bounds apply directly: 0 and 1.6 are refused, while
    // 1.1 and 1.5 design.
    REAL GAMMA0 = 1.0f;
    int32_t IB = 200, IH = 2000;
    // No flanges, a rectangular wall. h_sw may reach h0 - a' = (2000-100) - 100 = 1800, so 1800
    // designs and 1800.5 is refused. Zero is refused but 1 designs.
    REAL BF = 0.0f, HF = 0.0f, BFA = 0.0f, HFA = 0.0f, HSW = 1600.0f;
    int32_t ICS = 30, ISS = 400, ISW = 300, IA = 100, IAB = 100, KGRADE = 5;
    // RHOSW is a percentage: 0 designs, 100 is the largest taken, and nextafter(100) prints as
    // 100.00001 when refused.
    REAL RHOSW = 0.25f, XM = 1500.0f, XN = 1000.0f;
};

// Same walk for WALLCM, which adds h_sw and takes a web ratio instead of an area.
TEST_F(WallArguments, WebBarWall) {
    using C = ArgumentCase<WebBarWall>;
    // Integer extremes: an IA of INT32_MIN fails the a>0 rule first and is named by itself. An IAB
    // of INT32_MAX passes a'>0 and is named through h-a-a' = 2000-100-2147483647 = -2147481747,
    // printed without wrapping.
    const std::vector<C> cases = {
        {"GAMMA0 0", [](WebBarWall& w) { w.GAMMA0 = 0.0f; }, "重要性系数γ0=0超出适用范围(不应小于0.9), WALLCM未计算"},
        {"GAMMA0 -1", [](WebBarWall& w) { w.GAMMA0 = -1.0f; }, "重要性系数γ0=-1超出适用范围(不应小于0.9), WALLCM未计算"},
        {"GAMMA0 1.1", [](WebBarWall& w) { w.GAMMA0 = 1.1f; }, nullptr},
        {"IB 0", [](WebBarWall& w) { w.IB = 0; }, "墙厚b=0超出适用范围(应大于0), WALLCM未计算"},
        {"IB -1", [](WebBarWall& w) { w.IB = -1; }, "墙厚b=-1超出适用范围(应大于0), WALLCM未计算"},
        {"IH 0", [](WebBarWall& w) { w.IH = 0; }, "墙长h=0超出适用范围(应大于0), WALLCM未计算"},
        {"IH -1", [](WebBarWall& w) { w.IH = -1; }, "墙长h=-1超出适用范围(应大于0), WALLCM未计算"},
        {"BF -1", [](WebBarWall& w) { w.BF = -1.0f; }, "受拉端翼缘宽bf=-1超出适用范围(不应小于0), WALLCM未计算"},
        {"HF -1", [](WebBarWall& w) { w.HF = -1.0f; }, "受拉端翼缘厚hf=-1超出适用范围(不应小于0), WALLCM未计算"},
        {"BFA -1", [](WebBarWall& w) { w.BFA = -1.0f; }, "受压端翼缘宽b'f=-1超出适用范围(不应小于0), WALLCM未计算"},
        {"HFA -1", [](WebBarWall& w) { w.HFA = -1.0f; }, "受压端翼缘厚h'f=-1超出适用范围(不应小于0), WALLCM未计算"},
        {"flanges 0", [](WebBarWall& w) { w.BF = w.HF = w.BFA = w.HFA = 0.0f; }, nullptr},
        {"HSW 0", [](WebBarWall& w) { w.HSW = 0.0f; }, "分布筋区段高hsw=0超出适用范围(应大于0), WALLCM未计算"},
        {"HSW -1", [](WebBarWall& w) { w.HSW = -1.0f; }, "分布筋区段高hsw=-1超出适用范围(应大于0), WALLCM未计算"},
        {"HSW 1", [](WebBarWall& w) { w.HSW = 1.0f; }, nullptr},
        {"HSW h0 - a'", [](WebBarWall& w) { w.HSW = 1800.0f; }, nullptr},
        {"HSW past h0 - a'", [](WebBarWall& w) { w.HSW = 1800.5f; },
         "分布筋区段高hsw=1800.5超出适用范围(不应大于h0-a'=1800), WALLCM未计算"},
        {"ICS 0", [](WebBarWall& w) { w.ICS = 0; }, "混凝土强度等级C=0超出适用范围(应在15至80之间), WALLCM未计算"},
        {"ICS -1", [](WebBarWall& w) { w.ICS = -1; }, "混凝土强度等级C=-1超出适用范围(应在15至80之间), WALLCM未计算"},
        {"ISS 0", [](WebBarWall& w) { w.ISS = 0; },
         "端部纵筋强度等级=0超出适用范围(应在钢筋强度等级表(235,300,335,400,500,600)中), WALLCM未计算"},
        {"ISS -1", [](WebBarWall& w) { w.ISS = -1; },
         "端部纵筋强度等级=-1超出适用范围(应在钢筋强度等级表(235,300,335,400,500,600)中), WALLCM未计算"},
        {"ISW 0", [](WebBarWall& w) { w.ISW = 0; },
         "分布筋强度等级=0超出适用范围(应在钢筋强度等级表(235,300,335,400,500,600)中), WALLCM未计算"},
        {"ISW -1", [](WebBarWall& w) { w.ISW = -1; },
         "分布筋强度等级=-1超出适用范围(应在钢筋强度等级表(235,300,335,400,500,600)中), WALLCM未计算"},
        {"IA 0", [](WebBarWall& w) { w.IA = 0; }, "受拉筋合力点至截面边缘a=0超出适用范围(应大于0), WALLCM未计算"},
        {"IA -1", [](WebBarWall& w) { w.IA = -1; }, "受拉筋合力点至截面边缘a=-1超出适用范围(应大于0), WALLCM未计算"},
        {"IAB 0", [](WebBarWall& w) { w.IAB = 0; }, "受压筋合力点至截面边缘a'=0超出适用范围(应大于0), WALLCM未计算"},
        {"IAB -1", [](WebBarWall& w) { w.IAB = -1; }, "受压筋合力点至截面边缘a'=-1超出适用范围(应大于0), WALLCM未计算"},
        {"IAB past the section", [](WebBarWall& w) { w.IAB = 1900; },
         "h-a-a'=2000-100-1900=0超出适用范围(应大于0), WALLCM未计算"},
        {"KGRADE 0", [](WebBarWall& w) { w.KGRADE = 0; },
         "抗震等级=0超出适用范围(应为1至4(抗震设计)或5及以上(非抗震设计)), WALLCM未计算"},
        {"KGRADE -1", [](WebBarWall& w) { w.KGRADE = -1; },
         "抗震等级=-1超出适用范围(应为1至4(抗震设计)或5及以上(非抗震设计)), WALLCM未计算"},
        {"KGRADE 1", [](WebBarWall& w) { w.KGRADE = 1; }, nullptr},
        {"ICS C80", [](WebBarWall& w) { w.ICS = 80; }, nullptr},
        {"ICS C99", [](WebBarWall& w) { w.ICS = 99; }, "混凝土强度等级C=99超出适用范围(应在15至80之间), WALLCM未计算"},
        {"RHOSW 0", [](WebBarWall& w) { w.RHOSW = 0.0f; }, nullptr},
        {"RHOSW -1", [](WebBarWall& w) { w.RHOSW = -1.0f; }, "分布筋配筋率ρsw(%)=-1超出适用范围(不应小于0), WALLCM未计算"},
        // no more bars than the concrete they lie in (1000 % had been designed)
        {"RHOSW 100", [](WebBarWall& w) { w.RHOSW = 100.0f; }, nullptr},
        {"RHOSW past 100", [](WebBarWall& w) { w.RHOSW = std::nextafter(100.0f, 200.0f); },
         "分布筋配筋率ρsw(%)=100.00001超出适用范围(不应大于100), WALLCM未计算"},
        {"RHOSW 1000", [](WebBarWall& w) { w.RHOSW = 1000.0f; },
         "分布筋配筋率ρsw(%)=1000超出适用范围(不应大于100), WALLCM未计算"},
        {"GAMMA0 1.5", [](WebBarWall& w) { w.GAMMA0 = 1.5f; }, nullptr},
        {"GAMMA0 1.6", [](WebBarWall& w) { w.GAMMA0 = 1.6f; }, "重要性系数γ0=1.6超出适用范围(不应大于1.5), WALLCM未计算"},
        // h - a - a' in double: a of -2^31 had overflowed it
        {"IA -2^31", [](WebBarWall& w) { w.IA = std::numeric_limits<int32_t>::min(); },
         "受拉筋合力点至截面边缘a=-2147483648超出适用范围(应大于0), WALLCM未计算"},
        {"IAB 2^31 - 1", [](WebBarWall& w) { w.IAB = std::numeric_limits<int32_t>::max(); },
         "h-a-a'=2000-100-2147483647=-2147481747超出适用范围(应大于0), WALLCM未计算"},
        {"XM 0", [](WebBarWall& w) { w.XM = 0.0f; }, nullptr},
        {"XM -1", [](WebBarWall& w) { w.XM = -1.0f; }, nullptr},
        {"XN 0", [](WebBarWall& w) { w.XN = 0.0f; }, "不是偏心受压"},
        {"XN -1", [](WebBarWall& w) { w.XN = -1.0f; }, "不是偏心受压"},
        {"XN no number", [](WebBarWall& w) { w.XN = kNaNArgument; }, "轴力N=非数值超出适用范围(应为有限的数), WALLCM未计算"},
    };
    // WALLCM gets the fixture's ASW (0) in the area slot, so only RHOSW sets the web bars in these
    // cases.
    expectCases("WALLCM", cases, [&](WebBarWall& w) {
        WALLCM(ALPHA1, w.GAMMA0, w.IB, w.IH, w.BF, w.HF, w.BFA, w.HFA, w.HSW, w.ICS, w.ISS, w.ISW, w.IA, w.IAB,
               w.KGRADE, ASW, w.RHOSW, w.XM, w.XN, AS, KERR);
    });
}

// An argument past what a REAL holds, or no number, is named once, in words:
// an infinite h_sw had a second line "hsw=inf超出适用范围…" ("$h_{sw}=inf$"
// on the sheet), and 1e30 and past by all their digits.
TEST_F(WallArguments, AnArgumentPastItsMagnitudeIsNamedOnceInWords) {
    // One h_sw and the exact brief line it must produce. Brief lines begin with a space, as the
    // expected lines show.
    struct Case {
        float hsw;
        const char* line;
    };
    // Infinity of either sign and NaN are named in words. 3.4e38 breaks the 1e30 magnitude rule.
    // -1e30 is not above 1e30 in magnitude, so it passes that rule and is caught by h_sw > 0
    // instead, again on a single line.
    for (const Case& c : {Case{kInfArgument, " 分布筋区段高hsw=无穷大超出适用范围(应为有限的数), WALLCM未计算"},
                          Case{-kInfArgument, " 分布筋区段高hsw=负无穷大超出适用范围(应为有限的数), WALLCM未计算"},
                          Case{kNaNArgument, " 分布筋区段高hsw=非数值超出适用范围(应为有限的数), WALLCM未计算"},
                          Case{3.4e38f, " 分布筋区段高hsw=3.4e38超出适用范围(绝对值不应大于1e30), WALLCM未计算"},
                          Case{-1.0e30f, " 分布筋区段高hsw=-1e30超出适用范围(应大于0), WALLCM未计算"}}) {
        SCOPED_TRACE(c.line);
        // Each value gets a fresh sheet and a fresh wall, as in expectCases.
        reopen();
        WebBarWall w;
        w.HSW = c.hsw;
        const LibraryResult r = runBody([&] {
            WALLCM(ALPHA1, w.GAMMA0, w.IB, w.IH, w.BF, w.HF, w.BFA, w.HFA, w.HSW, w.ICS, w.ISS, w.ISW, w.IA, w.IAB,
                   w.KGRADE, ASW, w.RHOSW, w.XM, w.XN, AS, KERR);
        });
        // Neither report may carry NaN, an infinity or asterisks, even though h_sw itself is one
        // of these.
        expectNoNonNumbers(r);
        // The brief must hold exactly this one WALLCM refusal line: a second line for the same
        // argument would make the vector longer and fail.
        EXPECT_EQ(refusalLines(r.brief, "WALLCM"), (std::vector<std::string>{c.line}));
        // The sheet is split with the given separator pattern, and again only one refusal line for
        // WALLCM may come out of it.
        EXPECT_EQ(refusalLines(sheetLines(r), "WALLCM", R"(\\[9pt])").size(), 1u);
    }
}

// ---- RNDPJC ---------------------------------------------------------------

// Column D = 600, beam 300 wide with h_b0 = 660 and a's 35, C40 (f_c 19.1,
// f_t 1.71), f_yv 360, eta_j 1.5, N = 2000 kN, V_j = 1500 kN, grade 2,
// hoops phi 10: hoops from the formula, at the detailing 100 mm.
struct CircularJoint {
    // D = 600 puts 0.4D at 240, so the 300 beam passes the width check. Bb 0 and -1 fail it with a
    // "<0.4D=240." line instead of a range refusal. JZSOFGZ and KGRADE are not range-checked: 0,
    // -1 and 5 all design.
    int32_t ID = 600, IDG = 10, JZSOFGZ = 0, KGRADE = 2;
    // N and V_j are in newtons (2000 kN = 2000000). β_c, f_c, f_t and f_yv are each held between
    // the C15/C80 or 210/360 values in the refusal texts.
    REAL BETAC = 1.0f, FC = 19.1f, N = 2000000.0f, FT = 1.71f, FYV = 360.0f, HB0 = 660.0f, VJ = 1500000.0f,
         Bb = 300.0f, ETAJ = 1.5f, ASB = 35.0f;
};

// Adds nothing to the sheet fixture. RNDPJC's flag is a local IERR, not a member.
class JointArguments : public MemberSheetTest {};

TEST_F(JointArguments, CircularColumn) {
    using C = ArgumentCase<CircularJoint>;
    // D must exceed 60: 60 is refused. The D 61 case also cuts Bb to 30 (0.4 x 61 = 24.4) and V_j
    // to 1000 so that small joint designs. h_b0 must exceed a's, so an a's of 660 against h_b0 660
    // is refused, and that line names h_b0. Bar diameter 7 is accepted as 6.5, while 9 is outside
    // the table.
    const std::vector<C> cases = {
        {"ID 0", [](CircularJoint& j) { j.ID = 0; }, "柱直径D=0超出适用范围(应大于60), RNDPJC未计算"},
        {"ID -1", [](CircularJoint& j) { j.ID = -1; }, "柱直径D=-1超出适用范围(应大于60), RNDPJC未计算"},
        {"ID no core", [](CircularJoint& j) { j.ID = 60; }, "柱直径D=60超出适用范围(应大于60), RNDPJC未计算"},
        {"ID a core", [](CircularJoint& j) { j.ID = 61; j.Bb = 30.0f; j.VJ = 1000.0f; }, nullptr},
        {"IDG 0", [](CircularJoint& j) { j.IDG = 0; },
         "箍筋直径=0超出适用范围(应在钢筋直径表(6,7即6.5,8,10,12,14,16,18,20,22,25,28,32,36,40,50)中), RNDPJC未计算"},
        {"IDG -1", [](CircularJoint& j) { j.IDG = -1; },
         "箍筋直径=-1超出适用范围(应在钢筋直径表(6,7即6.5,8,10,12,14,16,18,20,22,25,28,32,36,40,50)中), RNDPJC未计算"},
        {"IDG past the table", [](CircularJoint& j) { j.IDG = 9; },
         "箍筋直径=9超出适用范围(应在钢筋直径表(6,7即6.5,8,10,12,14,16,18,20,22,25,28,32,36,40,50)中), RNDPJC未计算"},
        {"IDG 6.5", [](CircularJoint& j) { j.IDG = 7; }, nullptr},
        {"JZSOFGZ 0", [](CircularJoint& j) { j.JZSOFGZ = 0; }, nullptr},
        {"JZSOFGZ -1", [](CircularJoint& j) { j.JZSOFGZ = -1; }, nullptr},
        {"KGRADE 0", [](CircularJoint& j) { j.KGRADE = 0; }, nullptr},
        {"KGRADE -1", [](CircularJoint& j) { j.KGRADE = -1; }, nullptr},
        {"KGRADE 5", [](CircularJoint& j) { j.KGRADE = 5; }, nullptr},
        {"BETAC 0", [](CircularJoint& j) { j.BETAC = 0.0f; }, "混凝土强度影响系数βc=0超出适用范围(应在0.7999至1之间), RNDPJC未计算"},
        {"BETAC -1", [](CircularJoint& j) { j.BETAC = -1.0f; }, "混凝土强度影响系数βc=-1超出适用范围(应在0.7999至1之间), RNDPJC未计算"},
        // C80's beta_c, 1 - 30 x 0.00667, is the least (0.8 had refused it)
        {"BETAC below C80's", [](CircularJoint& j) { j.BETAC = std::nextafter(0.7999f, 0.0f); },
         "混凝土强度影响系数βc=0.79989994超出适用范围(应在0.7999至1之间), RNDPJC未计算"},
        {"BETAC above 1", [](CircularJoint& j) { j.BETAC = 1.0000001f; },
         "混凝土强度影响系数βc=1.0000001超出适用范围(应在0.7999至1之间), RNDPJC未计算"},
        {"BETAC of C80", [](CircularJoint& j) { j.BETAC = concreteBetaC(80.0f); }, nullptr},
        {"FC 0", [](CircularJoint& j) { j.FC = 0.0f; }, "混凝土抗压强度fc=0超出适用范围(应在7.2至35.9之间), RNDPJC未计算"},
        {"FC -1", [](CircularJoint& j) { j.FC = -1.0f; }, "混凝土抗压强度fc=-1超出适用范围(应在7.2至35.9之间), RNDPJC未计算"},
        {"FC past C80", [](CircularJoint& j) { j.FC = 36.0f; }, "混凝土抗压强度fc=36超出适用范围(应在7.2至35.9之间), RNDPJC未计算"},
        {"FC of C80", [](CircularJoint& j) { j.FC = 35.9f; j.FT = 2.22f; }, nullptr},
        {"FC of C15", [](CircularJoint& j) { j.FC = 7.2f; j.FT = 0.91f; j.VJ = 500000.0f; }, nullptr},
        {"N 0", [](CircularJoint& j) { j.N = 0.0f; }, nullptr},
        {"N -1", [](CircularJoint& j) { j.N = -1.0f; }, nullptr},
        {"FT 0", [](CircularJoint& j) { j.FT = 0.0f; }, "混凝土抗拉强度ft=0超出适用范围(应在0.91至2.22之间), RNDPJC未计算"},
        {"FT -1", [](CircularJoint& j) { j.FT = -1.0f; }, "混凝土抗拉强度ft=-1超出适用范围(应在0.91至2.22之间), RNDPJC未计算"},
        {"FT past C80", [](CircularJoint& j) { j.FT = 2.23f; }, "混凝土抗拉强度ft=2.23超出适用范围(应在0.91至2.22之间), RNDPJC未计算"},
        {"FYV 0", [](CircularJoint& j) { j.FYV = 0.0f; }, "箍筋抗拉强度fyv=0超出适用范围(应在210至360之间), RNDPJC未计算"},
        {"FYV -1", [](CircularJoint& j) { j.FYV = -1.0f; }, "箍筋抗拉强度fyv=-1超出适用范围(应在210至360之间), RNDPJC未计算"},
        {"FYV past 360", [](CircularJoint& j) { j.FYV = 435.0f; }, "箍筋抗拉强度fyv=435超出适用范围(应在210至360之间), RNDPJC未计算"},
        {"FYV 210", [](CircularJoint& j) { j.FYV = 210.0f; }, nullptr},
        {"HB0 0", [](CircularJoint& j) { j.HB0 = 0.0f; }, "梁有效高度hb0=0超出适用范围(应大于a's=35), RNDPJC未计算"},
        {"HB0 -1", [](CircularJoint& j) { j.HB0 = -1.0f; }, "梁有效高度hb0=-1超出适用范围(应大于a's=35), RNDPJC未计算"},
        {"VJ 0", [](CircularJoint& j) { j.VJ = 0.0f; }, nullptr},
        {"VJ -1", [](CircularJoint& j) { j.VJ = -1.0f; }, nullptr},
        {"VJ no number", [](CircularJoint& j) { j.VJ = kNaNArgument; }, "节点剪力Vj=非数值超出适用范围(应为有限的数), RNDPJC未计算"},
        {"Bb 0", [](CircularJoint& j) { j.Bb = 0.0f; }, "梁宽bb=     0.<0.4D=   240."},
        {"Bb -1", [](CircularJoint& j) { j.Bb = -1.0f; }, "梁宽bb=    -1.<0.4D=   240."},
        {"ETAJ 0", [](CircularJoint& j) { j.ETAJ = 0.0f; }, "约束影响系数ηj=0超出适用范围(应大于0且不大于1.5), RNDPJC未计算"},
        {"ETAJ -1", [](CircularJoint& j) { j.ETAJ = -1.0f; }, "约束影响系数ηj=-1超出适用范围(应大于0且不大于1.5), RNDPJC未计算"},
        {"ETAJ past 1.5", [](CircularJoint& j) { j.ETAJ = 1.5000001f; }, "约束影响系数ηj=1.5000001超出适用范围(应大于0且不大于1.5), RNDPJC未计算"},
        {"ASB 0", [](CircularJoint& j) { j.ASB = 0.0f; }, "梁纵筋合力点至边缘a's=0超出适用范围(应大于0), RNDPJC未计算"},
        {"ASB -1", [](CircularJoint& j) { j.ASB = -1.0f; }, "梁纵筋合力点至边缘a's=-1超出适用范围(应大于0), RNDPJC未计算"},
        {"ASB past h_b0", [](CircularJoint& j) { j.ASB = 660.0f; }, "梁有效高度hb0=660超出适用范围(应大于a's=660), RNDPJC未计算"},
    };
    // Its own loop instead of expectCases, because RNDPJC reports through IERR and result fields
    // rather than AS and KERR.
    for (const C& c : cases) {
        SCOPED_TRACE(c.what);
        reopen();
        CircularJoint j;
        c.set(j);
        // -5 is neither 0 nor 1, so both branches confirm that RNDPJC wrote the flag.
        int32_t IERR = -5;
        const LibraryResult r = runBody([&] {
            RNDPJC(j.ID, j.IDG, j.JZSOFGZ, j.KGRADE, j.BETAC, j.FC, j.N, j.FT, j.FYV, j.HB0, j.VJ, j.Bb, j.ETAJ,
                   IERR, j.ASB);
        });
        expectArgumentCase(c.named, r, "RNDPJC");
        // A refusal, the beam-width line included, must set IERR 1, fill field1025 and leave
        // field1026 and field1028 empty.
        if (c.named) {
            EXPECT_EQ(IERR, 1);
            EXPECT_NE(r.field1025, "");
            EXPECT_EQ(r.field1026, "");
            EXPECT_EQ(r.field1028, "");
        } else {
            // A design sets IERR 0 and must fill field1028.
            EXPECT_EQ(IERR, 0);
            EXPECT_NE(r.field1028, "");
        }
    }
}

// Several arguments out at once: a line for each, and the sheet typesets.
TEST_F(WallArguments, EveryArgumentOutOfRangeIsNamed) {
    // Four WALLCM arguments out at once, with KGRADE 5 left so the γ0 rule applies.
    WebBarWall w;
    w.GAMMA0 = 0.0f;
    w.HSW = 0.0f;
    w.RHOSW = -1.0f;
    w.ISW = 450;
    const LibraryResult r = runBody([&] {
        WALLCM(ALPHA1, w.GAMMA0, w.IB, w.IH, w.BF, w.HF, w.BFA, w.HFA, w.HSW, w.ICS, w.ISS, w.ISW, w.IA, w.IAB,
               w.KGRADE, ASW, w.RHOSW, w.XM, w.XN, AS, KERR);
    });
    // The order follows the routine's checks rather than the argument list: the web bar grade
    // comes before h_sw although HSW is passed earlier. There is exactly one line per argument,
    // each starting with a space.
    EXPECT_EQ(r.brief, (std::vector<std::string>{
        " 重要性系数γ0=0超出适用范围(不应小于0.9), WALLCM未计算",
        " 分布筋强度等级=450超出适用范围(应在钢筋强度等级表(235,300,335,400,500,600)中), WALLCM未计算",
        " 分布筋区段高hsw=0超出适用范围(应大于0), WALLCM未计算",
        " 分布筋配筋率ρsw(%)=-1超出适用范围(不应小于0), WALLCM未计算",
    }));
    // One refusal flag covers all four lines. AS is not checked here.
    EXPECT_EQ(KERR, kWallRefused);
    // The refused sheet must still typeset.
    expectTypesets(r, "wallcm-refused");
}

TEST_F(JointArguments, EveryArgumentOutOfRangeIsNamed) {
    CircularJoint j;
    // β_c 0.7 is below 0.7999 and f_yv 435 above 360. a's 700 exceeds h_b0 660, so the third line
    // names h_b0=660 against a's=700.
    j.BETAC = 0.7f;
    j.FYV = 435.0f;
    j.ASB = 700.0f;
    int32_t IERR = -5;
    const LibraryResult r = runBody([&] {
        RNDPJC(j.ID, j.IDG, j.JZSOFGZ, j.KGRADE, j.BETAC, j.FC, j.N, j.FT, j.FYV, j.HB0, j.VJ, j.Bb, j.ETAJ, IERR,
               j.ASB);
    });
    EXPECT_EQ(r.brief, (std::vector<std::string>{
        " 混凝土强度影响系数βc=0.7超出适用范围(应在0.7999至1之间), RNDPJC未计算",
        " 箍筋抗拉强度fyv=435超出适用范围(应在210至360之间), RNDPJC未计算",
        " 梁有效高度hb0=660超出适用范围(应大于a's=700), RNDPJC未计算",
    }));
    // field1025 holds the first refusal line alone, the same text as the first brief line without
    // its leading space.
    EXPECT_EQ(r.field1025, "混凝土强度影响系数βc=0.7超出适用范围(应在0.7999至1之间), RNDPJC未计算");
    // Several refusals still give IERR 1, the same flag as a single refusal.
    EXPECT_EQ(IERR, 1);
    expectTypesets(r, "jointc-refused");
}

}  // namespace
}  // namespace woj::test

// Arguments outside what a member routine can take. Each argument of a
// worked call of WALLHM, WALLCM and RNDPJC is taken in turn to 0, to -1 and
// past its table or range: the routine refuses it with its error flag and a
// line naming it on both reports, or, where the routine takes the value as
// it stands (no flange, no web bars, no moment, a seismic grade below 1 as
// grade 1), still designs. No report holds NaN, an infinity or asterisks.
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "members/arguments.h"
#include "members/joint.h"
#include "members/wall.h"
#include "tests/members/wallsupport.h"

namespace woj::test {
namespace {

constexpr float kNaNArgument = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfArgument = std::numeric_limits<float>::infinity();

// The value as the caller gave it, and so two values either side of a bound
// printed apart.
TEST(GivenValue, FewestPlacesThatGiveTheValueBack) {
    struct Case { float v; int least; const char* text; int places; };
    const Case cases[] = {
        {0.8f, 0, "0.8", 1},
        {std::nextafter(0.8f, 0.0f), 0, "0.79999995", 8},
        {319.92f, 0, "319.92", 2},
        {320.0f, 0, "320", 0},
        {-1.0f, 0, "-1", 0},
        {1.5000001f, 2, "1.5000001", 7},
        {0.0f, 2, "0.00", 2},
        {1.0e20f, 0, "100000002004087734272", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(member::givenValue(c.v, c.least), c.text);
        EXPECT_EQ(member::givenPlaces(c.v, c.least), c.places);
    }
}

// Nothing a report or a result field shows is a number that is not one.
void expectNoNonNumbers(const LibraryResult& r) {
    std::vector<std::string> all = r.brief;
    all.push_back(r.sheet);
    all.push_back(r.field1025);
    all.push_back(r.field1026);
    all.push_back(r.field1028);
    for (const std::string& s : all)
        for (const char* w : {"NaN", "Inf", "***"}) EXPECT_EQ(s.find(w), std::string::npos) << w << " in " << s;
}

// The sheet names a refused argument as the brief report does, "(IB)" after
// its words; a refusal of the routine's own (N that is no compression) is
// checked in the brief report alone.
void expectSheetNames(const LibraryResult& r, const std::string& named) {
    const std::size_t open = named.find('('), close = named.find(')');
    if (open == std::string::npos || close == std::string::npos) return;
    const std::string name = named.substr(open, close - open + 1);
    EXPECT_NE(r.sheet.find(name), std::string::npos) << name;
}

// One argument taken out of its range, or to a value the routine takes as it
// stands (`named` null).
template <class In>
struct ArgumentCase {
    const char* what;
    std::function<void(In&)> set;
    const char* named;   // a text of the refusal's line, on both reports
};

// ---- WALLHM ---------------------------------------------------------------

// The report's wall: 200 x 2000 with 600 x 200 flanges at both ends, C30,
// HRB400 end bars, A_sw 1000 of HRB300, a = a' = 200, grade 2, M 1000,
// N 3000 (no bars by calculation, the least 6 of 12).
struct FlangedWall {
    REAL GAMMA0 = 1.0f;
    int32_t IB = 200, IH = 2000;
    REAL BF = 600.0f, HF = 200.0f, BFA = 600.0f, HFA = 200.0f;
    int32_t ICS = 30, ISS = 400, ISW = 300, IA = 200, IAB = 200, KGRADE = 2;
    REAL ASW = 1000.0f, U1 = 0.0f, U2 = 0.0f, XM = 1000.0f, XN = 3000.0f;
};

class WallArguments : public MemberSheetTest {
protected:
    REAL ALPHA1 = 0.0f, ASW = 0.0f, AS = 123.0f;
    int32_t KERR = -1;
    template <class In, class Call>
    void expectCases(const std::vector<ArgumentCase<In>>& cases, Call call) {
        for (const ArgumentCase<In>& c : cases) {
            SCOPED_TRACE(c.what);
            reopen();
            In in;
            c.set(in);
            AS = 123.0f;
            KERR = -1;
            const LibraryResult r = runBody([&] { call(in); });
            expectNoNonNumbers(r);
            if (c.named) {
                EXPECT_EQ(KERR, kWallRefused);
                EXPECT_EQ(AS, 0.0f);
                bool brief = false;
                for (const auto& l : r.brief) brief = brief || l.find(c.named) != std::string::npos;
                EXPECT_TRUE(brief) << c.named;
                expectSheetNames(r, c.named);
            } else {
                EXPECT_NE(KERR, kWallRefused);
                EXPECT_GT(AS, 0.0f);
            }
        }
    }
};

TEST_F(WallArguments, FlangedWall) {
    using C = ArgumentCase<FlangedWall>;
    const std::vector<C> cases = {
        {"GAMMA0 0", [](FlangedWall& w) { w.GAMMA0 = 0.0f; w.KGRADE = 5; }, "(GAMMA0)=0,应≥0.9"},
        {"GAMMA0 -1", [](FlangedWall& w) { w.GAMMA0 = -1.0f; w.KGRADE = 5; }, "(GAMMA0)=-1,应≥0.9"},
        {"GAMMA0 below 0.9", [](FlangedWall& w) { w.GAMMA0 = std::nextafter(0.9f, 0.0f); w.KGRADE = 5; },
         "(GAMMA0)=0.8999999,应≥0.9"},
        {"GAMMA0 0.9", [](FlangedWall& w) { w.GAMMA0 = 0.9f; w.KGRADE = 5; }, nullptr},
        {"GAMMA0 0 in seismic design", [](FlangedWall& w) { w.GAMMA0 = 0.0f; }, nullptr},
        {"IB 0", [](FlangedWall& w) { w.IB = 0; }, "墙厚b(IB)=0,应>0"},
        {"IB -1", [](FlangedWall& w) { w.IB = -1; }, "墙厚b(IB)=-1,应>0"},
        {"IH 0", [](FlangedWall& w) { w.IH = 0; }, "墙长h(IH)=0,应>0"},
        {"IH -1", [](FlangedWall& w) { w.IH = -1; }, "墙长h(IH)=-1,应>0"},
        {"BF 0", [](FlangedWall& w) { w.BF = 0.0f; }, nullptr},
        {"BF -1", [](FlangedWall& w) { w.BF = -1.0f; }, "(BF)=-1,应≥0"},
        {"HF 0", [](FlangedWall& w) { w.HF = 0.0f; }, nullptr},
        {"HF -1", [](FlangedWall& w) { w.HF = -1.0f; }, "(HF)=-1,应≥0"},
        {"BFA 0", [](FlangedWall& w) { w.BFA = 0.0f; w.HFA = 0.0f; }, nullptr},
        {"BFA -1", [](FlangedWall& w) { w.BFA = -1.0f; }, "(BFA)=-1,应≥0"},
        {"HFA 0", [](FlangedWall& w) { w.HFA = 0.0f; }, nullptr},
        {"HFA -1", [](FlangedWall& w) { w.HFA = -1.0f; }, "(HFA)=-1,应≥0"},
        {"flanges as deep as the wall", [](FlangedWall& w) { w.HF = 1000.0f; w.HFA = 1000.0f; },
         "(HF+HFA)=2000,应<h=2000"},
        {"flanges short of the wall's depth", [](FlangedWall& w) { w.HF = 999.0f; w.HFA = 1000.0f; }, nullptr},
        {"ICS 0", [](FlangedWall& w) { w.ICS = 0; }, "(ICS)=0,应≥15"},
        {"ICS -1", [](FlangedWall& w) { w.ICS = -1; }, "(ICS)=-1,应≥15"},
        {"ICS below C15", [](FlangedWall& w) { w.ICS = 14; }, "(ICS)=14,应≥15"},
        {"ICS C15", [](FlangedWall& w) { w.ICS = 15; }, nullptr},
        {"ICS above C80", [](FlangedWall& w) { w.ICS = 85; }, nullptr},
        {"ISS 0", [](FlangedWall& w) { w.ISS = 0; }, "(ISS)=0,不在钢筋强度等级表"},
        {"ISS -1", [](FlangedWall& w) { w.ISS = -1; }, "(ISS)=-1,不在钢筋强度等级表"},
        {"ISS past the table", [](FlangedWall& w) { w.ISS = 450; }, "(ISS)=450,不在钢筋强度等级表"},
        {"ISW 0", [](FlangedWall& w) { w.ISW = 0; }, "(ISW)=0,不在钢筋强度等级表"},
        {"ISW -1", [](FlangedWall& w) { w.ISW = -1; }, "(ISW)=-1,不在钢筋强度等级表"},
        {"ISW past the table", [](FlangedWall& w) { w.ISW = 700; }, "(ISW)=700,不在钢筋强度等级表"},
        {"IA 0", [](FlangedWall& w) { w.IA = 0; }, "(IA)=0,应>0"},
        {"IA -1", [](FlangedWall& w) { w.IA = -1; }, "(IA)=-1,应>0"},
        {"IA past the section", [](FlangedWall& w) { w.IA = 1800; }, "(IH-IA-IAB)=2000-1800-200=0,应>0"},
        {"IAB 0", [](FlangedWall& w) { w.IAB = 0; }, "(IAB)=0,应>0"},
        {"IAB -1", [](FlangedWall& w) { w.IAB = -1; }, "(IAB)=-1,应>0"},
        {"KGRADE 0", [](FlangedWall& w) { w.KGRADE = 0; }, nullptr},
        {"KGRADE -1", [](FlangedWall& w) { w.KGRADE = -1; }, nullptr},
        {"KGRADE 9", [](FlangedWall& w) { w.KGRADE = 9; }, nullptr},
        {"ASW 0", [](FlangedWall& w) { w.ASW = 0.0f; }, nullptr},
        {"ASW -1", [](FlangedWall& w) { w.ASW = -1.0f; }, "(ASW)=-1,应≥0"},
        {"unused 0", [](FlangedWall& w) { w.U1 = 0.0f; w.U2 = 0.0f; }, nullptr},
        {"unused -1", [](FlangedWall& w) { w.U1 = -1.0f; w.U2 = -1.0f; }, nullptr},
        {"XM 0", [](FlangedWall& w) { w.XM = 0.0f; }, nullptr},
        {"XM -1", [](FlangedWall& w) { w.XM = -1.0f; }, nullptr},
        {"XM no number", [](FlangedWall& w) { w.XM = kNaNArgument; }, "弯矩M(XM)不是有限的数"},
        {"XN 0", [](FlangedWall& w) { w.XN = 0.0f; }, "不是偏心受压"},
        {"XN -1", [](FlangedWall& w) { w.XN = -1.0f; }, "不是偏心受压"},
        {"XN infinite", [](FlangedWall& w) { w.XN = kInfArgument; }, "轴力N(XN)不是有限的数"},
    };
    expectCases(cases, [&](FlangedWall& w) {
        WALLHM(ALPHA1, w.GAMMA0, w.IB, w.IH, w.BF, w.HF, w.BFA, w.HFA, w.ICS, w.ISS, w.ISW, w.IA, w.IAB, w.KGRADE,
               w.ASW, w.U1, w.U2, w.XM, w.XN, AS, KERR);
    });
}

// ---- WALLCM ---------------------------------------------------------------

// A 200 x 2000 wall, C30, HRB400 end bars, 0.25 % of HRB300 over h_sw 1600,
// a = a' = 100, gamma_0 1.0 without seismic design, M 1500, N 1000.
struct WebBarWall {
    REAL GAMMA0 = 1.0f;
    int32_t IB = 200, IH = 2000;
    REAL BF = 0.0f, HF = 0.0f, BFA = 0.0f, HFA = 0.0f, HSW = 1600.0f;
    int32_t ICS = 30, ISS = 400, ISW = 300, IA = 100, IAB = 100, KGRADE = 5;
    REAL RHOSW = 0.25f, XM = 1500.0f, XN = 1000.0f;
};

TEST_F(WallArguments, WebBarWall) {
    using C = ArgumentCase<WebBarWall>;
    const std::vector<C> cases = {
        {"GAMMA0 0", [](WebBarWall& w) { w.GAMMA0 = 0.0f; }, "(GAMMA0)=0,应≥0.9"},
        {"GAMMA0 -1", [](WebBarWall& w) { w.GAMMA0 = -1.0f; }, "(GAMMA0)=-1,应≥0.9"},
        {"GAMMA0 1.1", [](WebBarWall& w) { w.GAMMA0 = 1.1f; }, nullptr},
        {"IB 0", [](WebBarWall& w) { w.IB = 0; }, "墙厚b(IB)=0,应>0"},
        {"IB -1", [](WebBarWall& w) { w.IB = -1; }, "墙厚b(IB)=-1,应>0"},
        {"IH 0", [](WebBarWall& w) { w.IH = 0; }, "墙长h(IH)=0,应>0"},
        {"IH -1", [](WebBarWall& w) { w.IH = -1; }, "墙长h(IH)=-1,应>0"},
        {"BF -1", [](WebBarWall& w) { w.BF = -1.0f; }, "(BF)=-1,应≥0"},
        {"HF -1", [](WebBarWall& w) { w.HF = -1.0f; }, "(HF)=-1,应≥0"},
        {"BFA -1", [](WebBarWall& w) { w.BFA = -1.0f; }, "(BFA)=-1,应≥0"},
        {"HFA -1", [](WebBarWall& w) { w.HFA = -1.0f; }, "(HFA)=-1,应≥0"},
        {"flanges 0", [](WebBarWall& w) { w.BF = w.HF = w.BFA = w.HFA = 0.0f; }, nullptr},
        {"HSW 0", [](WebBarWall& w) { w.HSW = 0.0f; }, "(HSW)=0,应>0"},
        {"HSW -1", [](WebBarWall& w) { w.HSW = -1.0f; }, "(HSW)=-1,应>0"},
        {"HSW 1", [](WebBarWall& w) { w.HSW = 1.0f; }, nullptr},
        {"HSW h0 - a'", [](WebBarWall& w) { w.HSW = 1800.0f; }, nullptr},
        {"HSW past h0 - a'", [](WebBarWall& w) { w.HSW = 1800.5f; }, "(HSW)=1800.5,应≤h0-a'=1800"},
        {"ICS 0", [](WebBarWall& w) { w.ICS = 0; }, "(ICS)=0,应≥15"},
        {"ICS -1", [](WebBarWall& w) { w.ICS = -1; }, "(ICS)=-1,应≥15"},
        {"ISS 0", [](WebBarWall& w) { w.ISS = 0; }, "(ISS)=0,不在钢筋强度等级表"},
        {"ISS -1", [](WebBarWall& w) { w.ISS = -1; }, "(ISS)=-1,不在钢筋强度等级表"},
        {"ISW 0", [](WebBarWall& w) { w.ISW = 0; }, "(ISW)=0,不在钢筋强度等级表"},
        {"ISW -1", [](WebBarWall& w) { w.ISW = -1; }, "(ISW)=-1,不在钢筋强度等级表"},
        {"IA 0", [](WebBarWall& w) { w.IA = 0; }, "(IA)=0,应>0"},
        {"IA -1", [](WebBarWall& w) { w.IA = -1; }, "(IA)=-1,应>0"},
        {"IAB 0", [](WebBarWall& w) { w.IAB = 0; }, "(IAB)=0,应>0"},
        {"IAB -1", [](WebBarWall& w) { w.IAB = -1; }, "(IAB)=-1,应>0"},
        {"IAB past the section", [](WebBarWall& w) { w.IAB = 1900; }, "(IH-IA-IAB)=2000-100-1900=0,应>0"},
        {"KGRADE 0", [](WebBarWall& w) { w.KGRADE = 0; }, nullptr},
        {"KGRADE -1", [](WebBarWall& w) { w.KGRADE = -1; }, nullptr},
        {"RHOSW 0", [](WebBarWall& w) { w.RHOSW = 0.0f; }, nullptr},
        {"RHOSW -1", [](WebBarWall& w) { w.RHOSW = -1.0f; }, "(RHOSW)=-1,应≥0"},
        {"XM 0", [](WebBarWall& w) { w.XM = 0.0f; }, nullptr},
        {"XM -1", [](WebBarWall& w) { w.XM = -1.0f; }, nullptr},
        {"XN 0", [](WebBarWall& w) { w.XN = 0.0f; }, "不是偏心受压"},
        {"XN -1", [](WebBarWall& w) { w.XN = -1.0f; }, "不是偏心受压"},
        {"XN no number", [](WebBarWall& w) { w.XN = kNaNArgument; }, "轴力N(XN)不是有限的数"},
    };
    expectCases(cases, [&](WebBarWall& w) {
        WALLCM(ALPHA1, w.GAMMA0, w.IB, w.IH, w.BF, w.HF, w.BFA, w.HFA, w.HSW, w.ICS, w.ISS, w.ISW, w.IA, w.IAB,
               w.KGRADE, ASW, w.RHOSW, w.XM, w.XN, AS, KERR);
    });
}

// ---- RNDPJC ---------------------------------------------------------------

// Column D = 600, beam 300 wide with h_b0 = 660 and a's 35, C40 (f_c 19.1,
// f_t 1.71), f_yv 360, eta_j 1.5, N = 2000 kN, V_j = 1500 kN, grade 2,
// hoops phi 10: hoops from the formula, at the detailing 100 mm.
struct CircularJoint {
    int32_t ID = 600, IDG = 10, JZSOFGZ = 0, KGRADE = 2;
    REAL BETAC = 1.0f, FC = 19.1f, N = 2000000.0f, FT = 1.71f, FYV = 360.0f, HB0 = 660.0f, VJ = 1500000.0f,
         Bb = 300.0f, ETAJ = 1.5f, ASB = 35.0f;
};

class JointArguments : public MemberSheetTest {};

TEST_F(JointArguments, CircularColumn) {
    using C = ArgumentCase<CircularJoint>;
    const std::vector<C> cases = {
        {"ID 0", [](CircularJoint& j) { j.ID = 0; }, "柱直径D(ID)=0,应>60"},
        {"ID -1", [](CircularJoint& j) { j.ID = -1; }, "柱直径D(ID)=-1,应>60"},
        {"ID no core", [](CircularJoint& j) { j.ID = 60; }, "柱直径D(ID)=60,应>60"},
        {"ID a core", [](CircularJoint& j) { j.ID = 61; j.Bb = 30.0f; j.VJ = 1000.0f; }, nullptr},
        {"IDG 0", [](CircularJoint& j) { j.IDG = 0; }, "箍筋直径(IDG)=0,不在钢筋直径表"},
        {"IDG -1", [](CircularJoint& j) { j.IDG = -1; }, "箍筋直径(IDG)=-1,不在钢筋直径表"},
        {"IDG past the table", [](CircularJoint& j) { j.IDG = 9; }, "箍筋直径(IDG)=9,不在钢筋直径表"},
        {"IDG 6.5", [](CircularJoint& j) { j.IDG = 7; }, nullptr},
        {"JZSOFGZ 0", [](CircularJoint& j) { j.JZSOFGZ = 0; }, nullptr},
        {"JZSOFGZ -1", [](CircularJoint& j) { j.JZSOFGZ = -1; }, nullptr},
        {"KGRADE 0", [](CircularJoint& j) { j.KGRADE = 0; }, nullptr},
        {"KGRADE -1", [](CircularJoint& j) { j.KGRADE = -1; }, nullptr},
        {"KGRADE 5", [](CircularJoint& j) { j.KGRADE = 5; }, nullptr},
        {"BETAC 0", [](CircularJoint& j) { j.BETAC = 0.0f; }, "(BETAC)=0,应在0.8~1之间"},
        {"BETAC -1", [](CircularJoint& j) { j.BETAC = -1.0f; }, "(BETAC)=-1,应在0.8~1之间"},
        {"BETAC below 0.8", [](CircularJoint& j) { j.BETAC = std::nextafter(0.8f, 0.0f); },
         "(BETAC)=0.79999995,应在0.8~1之间"},
        {"BETAC above 1", [](CircularJoint& j) { j.BETAC = 1.0000001f; }, "(BETAC)=1.0000001,应在0.8~1之间"},
        {"BETAC 0.8", [](CircularJoint& j) { j.BETAC = 0.8f; }, nullptr},
        {"FC 0", [](CircularJoint& j) { j.FC = 0.0f; }, "(FC)=0,应在7.2~35.9之间"},
        {"FC -1", [](CircularJoint& j) { j.FC = -1.0f; }, "(FC)=-1,应在7.2~35.9之间"},
        {"FC past C80", [](CircularJoint& j) { j.FC = 36.0f; }, "(FC)=36,应在7.2~35.9之间"},
        {"FC of C80", [](CircularJoint& j) { j.FC = 35.9f; j.FT = 2.22f; }, nullptr},
        {"FC of C15", [](CircularJoint& j) { j.FC = 7.2f; j.FT = 0.91f; j.VJ = 500000.0f; }, nullptr},
        {"N 0", [](CircularJoint& j) { j.N = 0.0f; }, nullptr},
        {"N -1", [](CircularJoint& j) { j.N = -1.0f; }, nullptr},
        {"FT 0", [](CircularJoint& j) { j.FT = 0.0f; }, "(FT)=0,应在0.91~2.22之间"},
        {"FT -1", [](CircularJoint& j) { j.FT = -1.0f; }, "(FT)=-1,应在0.91~2.22之间"},
        {"FT past C80", [](CircularJoint& j) { j.FT = 2.23f; }, "(FT)=2.23,应在0.91~2.22之间"},
        {"FYV 0", [](CircularJoint& j) { j.FYV = 0.0f; }, "(FYV)=0,应在210~360之间"},
        {"FYV -1", [](CircularJoint& j) { j.FYV = -1.0f; }, "(FYV)=-1,应在210~360之间"},
        {"FYV past 360", [](CircularJoint& j) { j.FYV = 435.0f; }, "(FYV)=435,应在210~360之间"},
        {"FYV 210", [](CircularJoint& j) { j.FYV = 210.0f; }, nullptr},
        {"HB0 0", [](CircularJoint& j) { j.HB0 = 0.0f; }, "(HB0)=0,应>a's=35"},
        {"HB0 -1", [](CircularJoint& j) { j.HB0 = -1.0f; }, "(HB0)=-1,应>a's=35"},
        {"VJ 0", [](CircularJoint& j) { j.VJ = 0.0f; }, nullptr},
        {"VJ -1", [](CircularJoint& j) { j.VJ = -1.0f; }, nullptr},
        {"VJ no number", [](CircularJoint& j) { j.VJ = kNaNArgument; }, "节点剪力Vj(VJ)不是有限的数"},
        {"Bb 0", [](CircularJoint& j) { j.Bb = 0.0f; }, "梁宽bb=     0.<0.4D=   240."},
        {"Bb -1", [](CircularJoint& j) { j.Bb = -1.0f; }, "梁宽bb=    -1.<0.4D=   240."},
        {"ETAJ 0", [](CircularJoint& j) { j.ETAJ = 0.0f; }, "约束影响系数ηj= 0.00超出"},
        {"ETAJ -1", [](CircularJoint& j) { j.ETAJ = -1.0f; }, "约束影响系数ηj=-1.00超出"},
        {"ETAJ past 1.5", [](CircularJoint& j) { j.ETAJ = 1.5000001f; }, "约束影响系数ηj=1.5000001超出"},
        {"ASB 0", [](CircularJoint& j) { j.ASB = 0.0f; }, "(ASB)=0,应>0"},
        {"ASB -1", [](CircularJoint& j) { j.ASB = -1.0f; }, "(ASB)=-1,应>0"},
        {"ASB past h_b0", [](CircularJoint& j) { j.ASB = 660.0f; }, "(HB0)=660,应>a's=660"},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.what);
        reopen();
        CircularJoint j;
        c.set(j);
        int32_t IERR = -5;
        const LibraryResult r = runBody([&] {
            RNDPJC(j.ID, j.IDG, j.JZSOFGZ, j.KGRADE, j.BETAC, j.FC, j.N, j.FT, j.FYV, j.HB0, j.VJ, j.Bb, j.ETAJ,
                   IERR, j.ASB);
        });
        expectNoNonNumbers(r);
        if (c.named) {
            EXPECT_EQ(IERR, 1);
            bool brief = false;
            for (const auto& l : r.brief) brief = brief || l.find(c.named) != std::string::npos;
            EXPECT_TRUE(brief) << c.named;
            expectSheetNames(r, c.named);
            EXPECT_NE(r.field1025, "");
            EXPECT_EQ(r.field1026, "");
            EXPECT_EQ(r.field1028, "");
        } else {
            EXPECT_EQ(IERR, 0);
            EXPECT_NE(r.field1028, "");
        }
    }
}

// Several arguments out at once: a line for each, and the sheet typesets.
TEST_F(WallArguments, EveryArgumentOutOfRangeIsNamed) {
    WebBarWall w;
    w.GAMMA0 = 0.0f;
    w.HSW = 0.0f;
    w.RHOSW = -1.0f;
    w.ISW = 450;
    const LibraryResult r = runBody([&] {
        WALLCM(ALPHA1, w.GAMMA0, w.IB, w.IH, w.BF, w.HF, w.BFA, w.HFA, w.HSW, w.ICS, w.ISS, w.ISW, w.IA, w.IAB,
               w.KGRADE, ASW, w.RHOSW, w.XM, w.XN, AS, KERR);
    });
    EXPECT_EQ(r.brief, (std::vector<std::string>{
        " 重要性系数γ0(GAMMA0)=0,应≥0.9,不能计算",
        " 分布筋强度等级(ISW)=450,不在钢筋强度等级表(235,300,335,400,500,600)中,不能计算",
        " 分布筋区段高hsw(HSW)=0,应>0,不能计算",
        " 分布筋配筋率ρsw(%)(RHOSW)=-1,应≥0,不能计算",
    }));
    EXPECT_EQ(KERR, kWallRefused);
    expectTypesets(r, "wallcm-refused");
}

TEST_F(JointArguments, EveryArgumentOutOfRangeIsNamed) {
    CircularJoint j;
    j.BETAC = 0.7f;
    j.FYV = 435.0f;
    j.ASB = 700.0f;
    int32_t IERR = -5;
    const LibraryResult r = runBody([&] {
        RNDPJC(j.ID, j.IDG, j.JZSOFGZ, j.KGRADE, j.BETAC, j.FC, j.N, j.FT, j.FYV, j.HB0, j.VJ, j.Bb, j.ETAJ, IERR,
               j.ASB);
    });
    EXPECT_EQ(r.brief, (std::vector<std::string>{
        " 混凝土强度影响系数βc(BETAC)=0.7,应在0.8~1之间,不能计算",
        " 箍筋抗拉强度fyv(FYV)=435,应在210~360之间,不能计算",
        " 梁有效高度hb0(HB0)=660,应>a's=700,不能计算",
    }));
    EXPECT_EQ(r.field1025, "混凝土强度影响系数βc(BETAC)=0.7,应在0.8~1之间,不能计算");
    EXPECT_EQ(IERR, 1);
    expectTypesets(r, "jointc-refused");
}

}  // namespace
}  // namespace woj::test

// WOJ-203: capacity of a prestressed member in eccentric tension.
#include <algorithm>
#include <cmath>

#include "prestressed/zun203.h"
#include "report/lookups.h"
#include "tests/prestressed/pc_fixture.h"
#include "tests/prestressed/sheet_redo.h"

namespace woj::test {
namespace {

class Zun203 : public PrestressedTest {
protected:
    // b x h = 300 x 400, C30, HRB300 (fy 270), strand 1720 (fpy 1220),
    // as = a's = 40, ap = a'p = 80, e = 10, sigma_pe = 800,
    // Ap = 500, A'p = 200, As = 600, A's = 300.
    struct In {
        int32_t IB = 300, IH = 400, ICS = 30, ISS = 300, JSS = 1720, IA = 40, IAB = 40, IAP = 80, IAPB = 80,
                IE = 10, IXGM = 800;
        REAL AP = 500.0f, APB = 200.0f, AS = 600.0f, ASBAR = 300.0f;
    } in;
    void run() {
        const int32_t keyid = 203;
        ZUN1503P(keyid, in.IB, in.IH, in.ICS, in.ISS, in.JSS, in.IA, in.IAB, in.IAP, in.IAPB, in.IE, in.IXGM,
                 in.AP, in.APB, in.AS, in.ASBAR);
    }
    // Runs again on freshly opened units.
    void rerun() {
        reopen();
        run();
    }
};

// Worked independently in single precision:
// a = (1220x500x80 + 270x600x40) / (1220x500 + 270x600) = 55280000 / 772000 = 71.6062;
// h0 = 328.3938;
// a' = (1220x200x80 + 270x300x40) / (244000 + 81000) = 70.0308, so e = 10 <= h0 - a' = 258.36: small;
// Nu1 = (81000 x 288.3938 + 244000 x 248.3938) / 10 = 8396798;
// GB50010 6.2.23-2 takes moments about the resultant of A's and A'p, a' below
// the top: e' = 400 - 71.6062 - 10 - 70.0308 = 248.3630, h'0 = 400 - 70.0308 =
// 329.9692, Nu2 = (162000 x 289.9692 + 610000 x 249.9692) / 248.3630 =
// 803083.6, the smaller. (About the line of A's, with e' = 278.39 and h'0 =
// 360, it was 799730.4: A'p, 40 mm below that line, was left out there.)
TEST_F(Zun203, HandChecked) {
    run();
    EXPECT_FALSE(isOpen(8));
    EXPECT_FALSE(isOpen(9));
    const std::vector<std::string> expected = {
        " b= 300;h= 400;as= 40;a\"s= 40;ap= 80;a\"p= 80mm",
        " C30; Fpy=1220.MPa; e=  10mm;σpe=  800MPa",
        // every area the formulas take, listed among the inputs
        " As=  600.0;A\"s=  300.0;Ap=  500.0;A\"p=  200.0mm^2",
        // sigma_pe serves the 10.1.3 check only; the capacity does not take it
        " (σpe仅用于核对第10.1.3条张拉控制应力限值,小偏心受拉承载力(第6.2.23条)不含σpe)",
        " ①确定As与Ap的合力点距底边距离",
        " a=(Fpy×Ap×ap+Fy×As×as)/(Fpy×Ap+Fy×As)",
        " =(1220.×  500.0× 80+270.×  600.0× 40)/(1220.×  500.0+270.×  600.0)= 71.6mm",
        " h0=h-a= 400- 71.6= 328.4mm",
        " a\"=(Fpy×A\"p×a\"p+Fy×A\"s×a\"s)/(Fpy×A\"p+Fy×A\"s)",
        " =(1220.×  200.0× 80+270.×  300.0× 40)/(1220.×  200.0+270.×  300.0)= 70.0mm",
        " e\"=h-a-e-a\"= 400-  71.6-  10-  70.0=  248.4mm; h\"0=h-a\"= 400-  70.0= 330.0mm",
        " IH/2-A=  128.4;IH/2-IAB=  160.0mm",
        // the test of small eccentricity with its numbers
        " e=10mm≤h0-a\"= 328.4-  70.0= 258.4mm,属于小偏心受拉",
        " Nu1=[Fy×A\"s×(h0-a\"s)+Fpy×A\"p×(h0-a\"p)]/e",
        // h0, h'0 and e' with the places N_u1 and N_u2 are redone from
        // (328.39 gave 8396675; 329.97 and 248.36 gave 803095.7)
        " =[270.×  300.0×( 328.39378-  40)+1220.×  200.0×( 328.39378-  80)]/   10= 8396798.N",
        " Nu2=[Fy×As×(h\"0-as)+Fpy×Ap×(h\"0-ap)]/e\"",
        " =[270.×  600.0×( 329.96923-  40)+1220.×  500.0×( 329.96923-80.0)]/   248.363=  803084.N",
        " 小偏心受拉，取二者较小值，Nu=   803.08kN",
        " 偏心距e=10mm处构件可承受的轴向拉力设计值N≤Nu=   803.08kN",
    };
    EXPECT_EQ(lines(8), expected);
    // the verdict loses the blanks of its F9.2 field
    EXPECT_EQ(status(), "小偏心受拉，Nu=803.08kN");

    const auto u9 = lines(9);
    ASSERT_FALSE(u9.empty());
    EXPECT_EQ(u9.back(), "\\end{document}");
    for (const char* l : {
             "混凝土C30,\\ 普通纵筋 300,\\ 预应力筋1720$MPa$,\\ 有效预应力$\\sigma_{pe}=    800.0MPa$\\\\[9pt]",
             "$A_s=  600.0,\\ A\"_s=  300.0,\\ A_p=  500.0,\\ A\"_p=  200.0mm^2$\\\\[9pt]",
             "$a_s= 40,\\ a\"_s= 40,\\ a_p=     80,\\ a\"_p= 80mm$\\\\[9pt]",
             // e defined as the dialog measures it
             "轴向拉力$N$至$A_s$与$A_p$合力点的距离（偏向$A\"_s$一侧）$e=  10mm$\\\\[9pt]",
             "$e\"=h-a-e-a\"= 400-  71.6-  10-  70.0=  248.4mm,\\ h\"_0=h-a\"= 400-  70.0= 330.0mm$\\\\[9pt]",
             "$e=10mm\\leq h_0-a\"= 328.4-  70.0= 258.4mm$,\\ $N$作用于$A_s$与$A_p$合力点和$A\"_s$与$A\"_p$"
             "合力点之间，属于小偏心受拉\\\\[9pt]",
             "$=\\frac{270.\\times  300.0\\times( 328.39378- 40)+1220.\\times  200.0\\times( 328.39378-  80)}{   10}= "
             "8396798.N$\\\\[9pt]",
             "$=\\frac{270.\\times  600.0\\times( 329.96923- 40)+1220.\\times  500.0\\times( 329.96923-   80.0)}{   248.363}=  "
             "803084.N$\\\\[9pt]",
             "小偏心受拉，取二者较小值，$N_u=   803.08kN$\\\\[9pt]",
             "偏心距$e=10mm$处构件可承受的轴向拉力设计值$N\\leq N_u=   803.08kN$\\\\[9pt]",
         })
        EXPECT_TRUE(hasLine(u9, l)) << l;
    // No stray A_l = b_1 h_1 (b_1, h_1 undefined, A_l unused).
    EXPECT_FALSE(std::any_of(u9.begin(), u9.end(), [](const std::string& l) { return l.find("A_l") != std::string::npos; }));
}

// Which case applies and which capacity governs.
TEST_F(Zun203, EccentricityAndGoverningCapacity) {
    struct Case {
        const char* what;
        int32_t IE, IH;
        float AP, APB, AS, ASBAR;
        const char* verdict;
        const char* briefLine;   // a further brief line that must be there, or null
    };
    const Case cases[] = {
        // without tendons a = as and a' = a's: N on the line of A's (e = h0 - a' = 320) is
        // small, with e' = 0 and Nu2 infinite; one mm more is large
        // e' = 0: N on the top resultant; the moments about it set no limit
        // (they printed an infinite Nu2), Nu1 governs
        {"e = h0 - a'", 320, 400, 0, 0, 600, 300, "小偏心受拉，Nu=81.00kN",
         " e\"=0，N作用于A\"s与A\"p的合力点上，对该点的力矩平衡式不控制"},
        {"e = h0 - a' + 1", 321, 400, 0, 0, 600, 300, "大偏心受拉，暂不能算！", nullptr},
        // N above the top steel but below h - a' (330): e' < 0 would give a negative Nu2
        {"N beyond the top steel", 300, 400, 500, 200, 600, 300, "大偏心受拉，暂不能算！", nullptr},
        // a large e makes Nu1 the smaller
        {"Nu1 governs", 200, 400, 500, 200, 600, 300, "小偏心受拉，Nu=419.84kN", nullptr},
        // no tendons, A's = As and e = e': the two equilibria agree
        {"tie", 160, 400, 0, 0, 600, 600, "小偏心受拉，Nu=324.00kN", nullptr},
        // e = 0: N on the bottom resultant; Nu1 sets no limit (it printed
        // infinite), Nu2 governs
        {"e = 0", 0, 400, 500, 200, 600, 300, "小偏心受拉，Nu=772.00kN",
         " e=0，N作用于As与Ap的合力点上，对该点的力矩平衡式不控制"},
        // no top steel: a' is not a number, which answers no comparison
        {"no top steel", 10, 400, 500, 0, 600, 0, "大偏心受拉，暂不能算！", nullptr},
        // an odd h: the first half is truncated, the second is not; Nu2 about
        // the top resultant (799.63 kN about the line of A's before): e' =
        // 249.36, h'0 = 330.97, (162000 x 290.97 + 610000 x 250.97)/249.36
        {"odd h", 10, 401, 500, 200, 600, 300, "小偏心受拉，Nu=802.96kN", " IH/2-A=  128.4;IH/2-IAB=  160.5mm"},
    };
    for (const Case& c : cases) {
        reopen();
        in.IE = c.IE;
        in.IH = c.IH;
        in.AP = c.AP;
        in.APB = c.APB;
        in.AS = c.AS;
        in.ASBAR = c.ASBAR;
        run();
        EXPECT_EQ(status(), c.verdict) << c.what;
        const auto u8 = lines(8);
        const auto u9 = lines(9);
        if (c.briefLine) {
            EXPECT_TRUE(hasLine(u8, c.briefLine)) << c.what;
        }
        ASSERT_GE(u9.size(), 3u) << c.what;
        // A lever arm of 0 gives no infinite capacity on either report.
        for (const auto* u : {&u8, &u9})
            for (const std::string& l : *u) EXPECT_EQ(l.find("Inf"), std::string::npos) << c.what << ": " << l;
        if (std::string(c.verdict).starts_with("大")) {
            // the sheet ends right after the test of e with its numbers,
            // which follows the e' line, the brief after it and IH/2-A
            EXPECT_EQ(u9[u9.size() - 2], "大偏心受拉，暂不能算！\\\\[9pt]") << c.what;
            EXPECT_NE(u9[u9.size() - 3].find("mm>h_0-a\"="), std::string::npos) << c.what;
            EXPECT_EQ(u9[u9.size() - 4].substr(0, 3), "$e\"") << c.what;
            ASSERT_GE(u8.size(), 3u);
            EXPECT_EQ(u8.back(), " 大偏心受拉，暂不能算！") << c.what;
            EXPECT_EQ(u8[u8.size() - 2].rfind(" e=" + std::to_string(c.IE) + "mm>h0-a\"=", 0), 0u) << c.what;
            EXPECT_EQ(u8[u8.size() - 3].substr(0, 8), " IH/2-A=") << c.what;
        }
        EXPECT_EQ(u9.back(), "\\end{document}") << c.what;
    }
}

// The brief's Nu2 line gives ap four places: 100 mm and more grows the
// field (it printed "****" there before); the sheet's wider field shows it too.
TEST_F(Zun203, TendonDepthOf100GrowsTheBriefsField) {
    in.IAP = 100;
    run();
    const auto u8 = lines(8);
    const std::string u9 = report(9);
    bool found = false;
    for (const auto& l : u8)
        if (l.find("-100.0)]/") != std::string::npos) found = true;
    EXPECT_TRUE(found);
    EXPECT_NE(u9.find("( 329.9692-  100.0)}{"), std::string::npos);
}

// GB50010 6.2.23-2 with the tendons A'p nearer the top than the bars A's
// (a'p = 30 < a's = 50): a' = (1220x200x30 + 270x300x50)/325000 = 34.985,
// e' = 400 - 71.606 - 10 - 34.985 = 283.409, h'0 = 365.015; Nu2 =
// (162000 x 325.015 + 610000 x 285.015)/283.409 = 799239.7 N, below Nu1 =
// 9535798. About the line of A's (e' = 268.39, h'0 = 350) A'p pulled 20 mm
// above the moment point unaccounted: Nu2 = 214920000/268.39 = 800763.7, high.
TEST_F(Zun203, FarSideAboutTheTopResultant) {
    in.IAB = 50;
    in.IAPB = 30;
    run();
    EXPECT_EQ(status(), "小偏心受拉，Nu=799.24kN");
    const auto u8 = lines(8);
    EXPECT_TRUE(hasLine(u8, " e\"=h-a-e-a\"= 400-  71.6-  10-  35.0=  283.4mm; h\"0=h-a\"= 400-  35.0= 365.0mm"));
    // h'_0 and e' to the places N_u2 is redone from (365.02 and 283.41 gave
    // 799250.0)
    EXPECT_TRUE(hasLine(u8, " =[270.×  600.0×( 365.0154-  40)+1220.×  500.0×( 365.0154-80.0)]/   283.409=  799240.N"));
    const auto u9 = lines(9);
    EXPECT_TRUE(hasLine(u9, "$=\\frac{270.\\times  600.0\\times( 365.0154- 40)+1220.\\times  500.0\\times( 365.0154-   "
                            "80.0)}{   283.409}=  799240.N$\\\\[9pt]"));

    // The function alone, with a' = a's (no A'p to move the resultant): the
    // two levers agree, 270 x 600 x (360 - 40) / (400 - 40 - 10 - 40) = 167226 N.
    const FarSide f = farSide(400, 40.0f, 10, 40.0f);
    EXPECT_FLOAT_EQ(f.ep, 310.0f);
    EXPECT_FLOAT_EQ(f.h0p, 360.0f);
    EXPECT_NEAR(double(farSideCapacity(270.0f, 600.0f, 40, 1220.0f, 0.0f, 80, f)), 167225.8, 0.1);
}

// The effective prestress is echoed, never used (up to the limit of the
// control stress, which the reports compare it with: GB50010-2010 10.1.3).
TEST_F(Zun203, EffectivePrestressChangesNoResult) {
    in.IXGM = 0;
    run();
    auto first = lines(8);
    const std::string verdict = status();
    in.IXGM = 1200;
    rerun();
    auto second = lines(8);
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(second[1], " C30; Fpy=1220.MPa; e=  10mm;σpe= 1200MPa");
    first.erase(first.begin() + 1);
    second.erase(second.begin() + 1);
    EXPECT_EQ(first, second);
    EXPECT_EQ(status(), verdict);
}


// Every substituted line of both reports, and every sum and difference they
// print, redone from the numbers it shows: the hand-checked member and inputs
// whose resultants fall between tenths (376.5 - 62.8 = 313.8 did not add; h0
// to the tenth put N_u1 2e-4 out).
const std::vector<RedoneLine> kRedone203 = {
    {"a", 9, R"($a=\frac{F_{py}A_pa_p)", "", false, R"({F_{py}A_p+F_yA_s}=\frac{)", 11, -1, false,
     [](const std::vector<double>& n) { return (n[0] * n[1] * n[2] + n[3] * n[4] * n[5]) / (n[6] * n[7] + n[8] * n[9]); }},
    {"a, brief", 8, " =(", "", false, " =(", 11, -1, false,
     [](const std::vector<double>& n) { return (n[0] * n[1] * n[2] + n[3] * n[4] * n[5]) / (n[6] * n[7] + n[8] * n[9]); }},
    {"h_0", 9, "$h_0=h-a=", "", false, "$h_0=h-a=", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] - n[1]; }},
    {"h_0, brief", 8, " h0=h-a=", "", false, " h0=h-a=", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] - n[1]; }},
    {"e'", 9, R"(=h-a-e-a)", "", false, R"(=h-a-e-a)", 9, 4, true,
     [](const std::vector<double>& n) { return n[0] - n[1] - n[2] - n[3]; }},
    {"e', brief", 8, R"x( e"=h-a-e-a")x", "", false, R"x( e"=h-a-e-a"=)x", 9, 4, true,
     [](const std::vector<double>& n) { return n[0] - n[1] - n[2] - n[3]; }},
    {"h'_0", 9, R"(=h-a-e-a)", "", false, R"(_0=h-a)", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] - n[1]; }},
    {"h'_0, brief", 8, R"x( e"=h-a-e-a")x", "", false, R"x(h"0=h-a")x", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] - n[1]; }},
    {"h_0 - a'", 9, R"(mm\leq h_0-a)", "", false, R"(mm\leq h_0-a)", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] - n[1]; }},
    {"h_0 - a', brief", 8, "mm≤h0-a", "", false, "mm≤h0-a", 3, -1, true,
     [](const std::vector<double>& n) { return n[0] - n[1]; }},
    {"N_u1", 9, R"($N_{u1}=\frac)", "", true, R"($=\frac{)", 10, -1, false,
     [](const std::vector<double>& n) { return (n[0] * n[1] * (n[2] - n[3]) + n[4] * n[5] * (n[6] - n[7])) / n[8]; }},
    {"N_u1, brief", 8, " Nu1=", "", true, " =[", 10, -1, false,
     [](const std::vector<double>& n) { return (n[0] * n[1] * (n[2] - n[3]) + n[4] * n[5] * (n[6] - n[7])) / n[8]; }},
    {"N_u2", 9, R"($N_{u2}=\frac)", "", true, R"($=\frac{)", 10, -1, false,
     [](const std::vector<double>& n) { return (n[0] * n[1] * (n[2] - n[3]) + n[4] * n[5] * (n[6] - n[7])) / n[8]; }},
    {"N_u2, brief", 8, " Nu2=", "", true, " =[", 10, -1, false,
     [](const std::vector<double>& n) { return (n[0] * n[1] * (n[2] - n[3]) + n[4] * n[5] * (n[6] - n[7])) / n[8]; }},
};

TEST_F(Zun203, EveryLineRedoesFromWhatItPrints) {
    const std::vector<InputCase<In>> cases = {
        {"the hand-checked member", [](In&) {}},
        {"h 450, e 50", [](In& v) { v.IH = 450; v.IE = 50; v.AS = 628.0f; v.ASBAR = 402.0f; }},
        {"h 500, e 2, A'p 140", [](In& v) { v.IH = 500; v.IE = 2; v.APB = 140.0f; v.IAPB = 65; v.IA = 35; }},
        {"h 600, e 180", [](In& v) { v.IH = 600; v.IE = 180; v.AP = 840.0f; v.APB = 280.0f; v.IAB = 45; }},
    };
    expectCasesRedo(in, cases, [&] { rerun(); }, [&](int unit) { return lines(unit); }, kRedone203, 14);
}

// Over depths, eccentricities from 1 mm (where N_u1 takes h_0 past the
// digits a REAL holds) to the far resultant's neighbourhood (where e' is
// small), areas with the places typed, each layer with or without bars or
// tendons, two bar grades and three steels, and the covers of each layer
// nearer and farther than the other's (a < a' and a > a', and a_s, a_p
// apart within a layer): both capacities redo in both reports from the
// numbers they print, to the newton (h_0 to the hundredth put N_u1 137 N out,
// and N_u2 missed in 7 of 10 members; held to a REAL's seven digits N_u1
// missed by 4.4 N at 10 MN and 44 N at e 1 mm), and each is what 6.2.23
// gives from the inputs, the moments about each layer's resultant with the
// other layer's covers.
TEST_F(Zun203, CapacityLinesRedoOverAGrid) {
    const auto rows = rowsNamed(kRedone203, {"N_u1", "N_u1, brief", "N_u2", "N_u2, brief"});
    const auto resultants = rowsNamed(kRedone203, {"a", "a, brief"});
    struct Covers {
        int32_t as, ap, asp, app;   // a_s, a_p, a'_s, a'_p
    };
    struct Area {
        float held;      // as the dialog hands it
        double typed;    // as typed: the capacities take it so
    };
    int cases = 0, small = 0;
    for (const Covers& c : {Covers{40, 80, 35, 70}, Covers{35, 50, 60, 90}, Covers{70, 45, 30, 40}})
        for (const int32_t h : {300, 600, 1500})
            for (const int32_t e : {1, 3, 10, 150})
                for (const Area As : {Area{0.0f, 0.0}, Area{314.16f, 314.16}})
                    for (const Area topAs : {Area{300.0f, 300.0}, Area{201.06f, 201.06}, Area{6434.0f, 6434.0}})
                        for (const Area Ap : {Area{500.0f, 500.0}, Area{139.5f, 139.5}})
                            for (const Area topAp : {Area{0.0f, 0.0}, Area{98.7f, 98.7}, Area{3892.5f, 3892.5}})
                                for (const int32_t steel : {1720, 1080}) {
                                    const int32_t bars = topAs.typed > 1000.0 ? 400 : 300;
                                    in = In{};
                                    in.IH = h;
                                    in.IE = e;
                                    in.AS = As.held;
                                    in.ASBAR = topAs.held;
                                    in.AP = Ap.held;
                                    in.APB = topAp.held;
                                    in.ISS = bars;
                                    in.JSS = steel;
                                    in.IA = c.as;
                                    in.IAP = c.ap;
                                    in.IAB = c.asp;
                                    in.IAPB = c.app;
                                    SCOPED_TRACE(testing::Message() << "a_s " << c.as << ", a_p " << c.ap << ", a'_s "
                                                                    << c.asp << ", a'_p " << c.app << ", h " << h
                                                                    << ", e " << e << ", A_s " << As.typed << ", A'_s "
                                                                    << topAs.typed << ", A_p " << Ap.typed << ", A'_p "
                                                                    << topAp.typed << ", HRB" << bars << ", " << steel);
                                    rerun();
                                    ++cases;
                                    const auto u8 = lines(8), u9 = lines(9);
                                    // a member whose e passes h_0 - a' has no capacity lines
                                    if (lineWith(u8, " Nu1=").empty()) continue;
                                    ++small;
                                    EXPECT_EQ(expectLinesRedo(u8, u9, rows, RedoReading{.strict = true}), 4);
                                    // the resultants' lines with the areas as typed
                                    expectLinesRedo(u8, u9, resultants, RedoReading{.every = true, .strict = true});
                                    if (As.typed == 314.16)
                                        EXPECT_NE(lineWith(u9, R"($a=\frac{F_{py}A_pa_p)").find("314.16"), std::string::npos);
                                    // 6.2.23 from the inputs, the resultants in double
                                    // of the areas as handed over, the moments of
                                    // the areas as typed
                                    const double fy = GETFY(bars), fpy = GETFPY(steel);
                                    const double a = (fpy * Ap.held * c.ap + fy * As.held * c.as) /
                                                     (fpy * Ap.held + fy * As.held),
                                                 aTop = (fpy * topAp.held * c.app + fy * topAs.held * c.asp) /
                                                        (fpy * topAp.held + fy * topAs.held);
                                    const double h0 = h - a, h0p = h - aTop, ep = h - a - e - aTop;
                                    const double nu1 = (fy * topAs.typed * (h0 - c.asp) + fpy * topAp.typed * (h0 - c.app)) / e,
                                                 nu2 = (fy * As.typed * (h0p - c.as) + fpy * Ap.typed * (h0p - c.ap)) / ep;
                                    const std::string taken = " 小偏心受拉，取二者较小值，Nu=";
                                    const auto stated = redoNumbers(lineWith(u8, taken), taken);
                                    ASSERT_EQ(stated.size(), 1u);
                                    EXPECT_NEAR(stated[0], std::min(nu1, nu2) / 1000.0, 0.0051) << nu1 << ", " << nu2;
                                    // each capacity's line gives it to the newton
                                    const auto nu = [&](const char* name) {
                                        std::vector<std::string> found;
                                        for (std::size_t i = 0; i + 1 < u8.size(); ++i)
                                            if (u8[i].rfind(name, 0) == 0) found.push_back(u8[i + 1]);
                                        return found.empty() ? std::vector<double>{} : redoNumbers(found[0], " =[");
                                    };
                                    const auto n1 = nu(" Nu1="), n2 = nu(" Nu2=");
                                    ASSERT_FALSE(n1.empty());
                                    EXPECT_EQ(n1.back(), std::round(nu1)) << nu1;
                                    if (ep > 0.0) {
                                        ASSERT_FALSE(n2.empty());
                                        EXPECT_EQ(n2.back(), std::round(nu2)) << nu2;
                                    }
                                }
    EXPECT_EQ(cases, 2592);
    EXPECT_GT(small, 1000);
}

}  // namespace
}  // namespace woj::test

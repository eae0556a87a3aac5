// Prestressing data by code and the option lists of the prestressed dialogs.

#include "prestressed/pcoptions.h"
#include "prestressed/zunpc0.h"
#include "tests/prestressed/pc_fixture.h"
#include "tests/prestressed/sheet_redo.h"

namespace woj::test {
namespace {

using Helpers = PrestressedTest;

// For each code, SUBGETFPY with a first argument of 1 sets fpy and Ep and writes one line to unit
// 8 and one to unit 9, so the i-th report line is checked against the i-th case below.
TEST_F(Helpers, SteelKindGivesStrengthModulusAndNamesItsClass) {
    struct Case { int32_t jss; float fpy, ep; const char* u8; const char* u9; };
    const Case cases[] = {
        {1866, 1320, 195000, " 钢绞线1860MPa, 设计值Fpy=1320.MPa", "钢绞线1860MPa,\\ 设计值$f_{py}=1320.MPa$\\\\[9pt]"},
        {1577, 1110, 195000, " 钢绞线1570MPa, 设计值Fpy=1110.MPa", "钢绞线1570MPa,\\ 设计值$f_{py}=1110.MPa$\\\\[9pt]"},
        {1080, 770, 200000, " 预应力螺纹钢筋1080MPa, 设计值Fpy= 770.MPa", "预应力螺纹钢筋1080MPa,\\ 设计值$f_{py}= 770.MPa$\\\\[9pt]"},
        {1720, 1220, 195000, " 钢绞线1720MPa, 设计值Fpy=1220.MPa", "钢绞线1720MPa,\\ 设计值$f_{py}=1220.MPa$\\\\[9pt]"},
    };
    for (const Case& c : cases) {
        REAL ep = 0.0f, fpy = 0.0f;
        SUBGETFPY(1, c.jss, ep, fpy);
        EXPECT_EQ(fpy, c.fpy) << c.jss;
        EXPECT_EQ(ep, c.ep) << c.jss;
    }
    // Exactly four lines per unit: each call writes one line and nothing else.
    auto u8 = lines(8), u9 = lines(9);
    ASSERT_EQ(u8.size(), 4u);
    ASSERT_EQ(u9.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(u8[i], cases[i].u8);
        EXPECT_EQ(u9[i], cases[i].u9);
    }
}

// Under a first argument of 2, the 1470 line gains the "\hspace{2em}3、" prefix and drops the [9pt]
// spacing, while the 1570 line keeps the form used under argument 1.
TEST_F(Helpers, WireOf1470WithOtherLayoutIsAnEnumeratedItem) {
    REAL ep, fpy;
    SUBGETFPY(2, 1470, ep, fpy);
    SUBGETFPY(2, 1570, ep, fpy);
    auto u9 = lines(9);
    ASSERT_EQ(u9.size(), 2u);
    EXPECT_EQ(u9[0], "\\hspace{2em}3、消除应力钢丝1470MPa,\\ 设计值$f_{py}=1040.MPa$\\\\");
    EXPECT_EQ(u9[1], "消除应力钢丝1570MPa,\\ 设计值$f_{py}=1110.MPa$\\\\[9pt]");
}

// ep and fpy start non-zero, so any write to them by an unknown code such as 650 would show.
TEST_F(Helpers, UnknownSteelKindWritesNothingAndKeepsValues) {
    REAL ep = 1.0f, fpy = 2.0f;
    SUBGETFPY(1, 650, ep, fpy);
    EXPECT_EQ(ep, 1.0f);
    EXPECT_EQ(fpy, 2.0f);
    EXPECT_TRUE(report(8).empty());
}

// Four calls give three unit-9 lines, so one of these calls writes nothing.
TEST_F(Helpers, DuctAndMethodLine) {
    WRT9(5, 2);
    WRT9(3, 0);
    WRT9(1, 1);
    WRT9(6, 1);
    auto u9 = lines(9);
    ASSERT_EQ(u9.size(), 3u);
    EXPECT_EQ(u9[0], "孔成型方式和张拉法：无粘结预应力筋;\\ 后张法\\\\[5pt]");
    EXPECT_EQ(u9[1], "孔成型方式和张拉法：预埋钢管;\\ 后张法\\\\[5pt]");
    EXPECT_EQ(u9[2], "孔成型方式和张拉法：预埋金属波纹管;\\ 先张法\\\\[5pt]");
}

// Valid pairs only return the coefficient; unit 8 stays empty until it is opened below.
TEST_F(Helpers, FrictionAndWobbleCoefficients) {
    EXPECT_FLOAT_EQ(GETRMU(1230, 4), 0.60f);
    EXPECT_FLOAT_EQ(GETRMU(980, 1), 0.50f);
    EXPECT_FLOAT_EQ(GETRMU(1866, 2), 0.15f);
    EXPECT_FLOAT_EQ(GETRMU(1470, 5), 0.09f);
    EXPECT_EQ(report(8), "");
    // Only after unit 8 is opened does the pair 980/5, which has no value, show its error on both
    // units.
    openWrite(8, kOut);
    GETRMU(980, 5);
    auto u8 = lines(8), u9 = lines(9);
    EXPECT_EQ(u8, std::vector<std::string>{" 错误！！！预应力螺纹钢筋,\\ 没有无粘结预应力筋相应的μ值"});
    EXPECT_EQ(u9, std::vector<std::string>{"错误！！！预应力螺纹钢筋,\\ 没有无粘结预应力筋相应的$\\mu$值\\\\[9pt]"});
    // k starts at 7 so each lookup must overwrite it; code 9 yields the same 0.0014 as code 4.
    REAL k = 7.0f;
    GTKAPPA(4, k);
    EXPECT_FLOAT_EQ(k, 0.0014f);
    GTKAPPA(9, k);
    EXPECT_FLOAT_EQ(k, 0.0014f);
}

// 0.75 × 1860 = 1395.0 is both returned and echoed in one unit-9 line.
TEST_F(Helpers, ControlStressFromClassAndCoefficient) {
    EXPECT_FLOAT_EQ(CSIGCON(1860, 0.75f), 1395.0f);
    EXPECT_EQ(lines(9), std::vector<std::string>{
                            "\\hspace{3.5em}预应力水平0.75张拉控制应力$\\sigma_{con}=0.75\\times 1860= 1395.0N/mm^2$\\\\"});
}

// With no entry chosen, each getter falls back: concrete 30, Ep 190000, steel code 980, duct kind
// 1.
TEST_F(Helpers, ListsWithNoSelectionReadAsTheirDefaults) {
    int32_t ics = 0, jss = 0, kd = 0;
    REAL ep;
    GTCOMBPC(1035, listConcretePC(), ics);
    GTCOMBEP(1051, listEp(), ep);
    GTCOMPCJ(1037, listSteelKind(), jss);
    GTCOMKD(1039, listDuctKind(), kd);
    EXPECT_EQ(ics, 30);
    EXPECT_EQ(ep, 190000.0f);
    EXPECT_EQ(jss, 980);
    EXPECT_EQ(kd, 1);
}

TEST_F(Helpers, SettersSelectTheEntryOfACode) {
    struct Case { double ep; int32_t entry; };
    for (Case c : {Case{199999.9, 3}, Case{199999.7, 1}, Case{195000.0, 2}, Case{205000.1, 4}}) {
        STCOMBEP(c.ep, 1051, listEp());
        int32_t n = 0;
        WDialogGetMenu(1051, n);
        EXPECT_EQ(n, c.entry) << c.ep;
    }
    struct Code { int32_t jss, entry; };
    // Code 650 selects entry 8 yet reads back as 980; the other codes read back as set.
    for (Code c : {Code{1570, 2}, Code{1577, 4}, Code{1866, 6}, Code{650, 8}, Code{1230, 10}}) {
        STCOMPCJ(c.jss, 1037, listSteelKind());
        int32_t n = 0, back = 0;
        WDialogGetMenu(1037, n);
        EXPECT_EQ(n, c.entry) << c.jss;
        GTCOMPCJ(1037, listSteelKind(), back);
        EXPECT_EQ(back, c.jss == 650 ? 980 : c.jss);
    }
    // Grades 25 and 32 read back as 30.
    for (int32_t grade : {25, 32}) {
        STCOMBPC(grade, 1035, listConcretePC());
        int32_t back = 0;
        GTCOMBPC(1035, listConcretePC(), back);
        EXPECT_EQ(back, 30) << grade;
    }
    // After 45 and then 80, the list still has 11 entries and 80 selects the last one.
    STCOMBPC(45, 1035, listConcretePC());
    STCOMBPC(80, 1035, listConcretePC());
    const tk::Field* f = tk::model().currentDialog()->field(1035);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->entries.size(), 11u);
    EXPECT_EQ(f->selected, 11);
    // Duct kind 3 is shown by the entry at index 2, padded with spaces.
    STCOMKD(3, 1039, listDuctKind());
    f = tk::model().currentDialog()->field(1039);
    EXPECT_EQ(f->entries[2], "      预埋钢管");
}


// The stage of tensioning at both sections in the reports' words: the
// section of the basis test (A 1e5, I 1e9, y 200/250), N 400000 above the
// centroid at e -30, f'_ck 20, f'_tk 2.0, l0 8 m (M_g 20 kN.m). Each verdict
// names its section and its limit, and the sheet's mid-span bottom line
// redoes: 4.00 + (-2.40) - 20 x 200 / 1000 = -2.40.
TEST_F(Helpers, StageOfTensioningLinesNameSectionAndLimit) {
    // Both sections are the same: A 1e5 mm², I 1e9 mm⁴, y 200 to the bottom and y' 250 to the top.
    const SectionEdges sec{100000.0f, 1.0e9f, 200.0f, 250.0f};
    // At the end, 400000/1e5 = 4.00; the eccentric part is -2.40 at the bottom and +3.00 at the
    // top (400000 × 30 × 250/1e9), giving 1.60 and 7.00. At mid-span the top adds 20e6 × 250/1e9 =
    // 5.00, giving 12.00.
    const TensioningStageSections t = tensioningStageSections(400000.0f, -30.0f, sec, sec, 100000.0, 8.0f, 20.0f, 2.0f);
    const StageSymbols y{"N_{p0I}", "e_{p0I}", "A_0", "I_0", "y_0", "y^’_0", "I_0", "y_0", "y^’_0"};
    tensioningStageSectionLines(t, 400000.0f, -30.0f, sec, sec, y);
    const std::vector<std::string> u8 = lines(8);
    EXPECT_EQ(u8, (std::vector<std::string>{
                      " 端截面(M=0):",
                      " 下边缘受压σcc=  1.60MPa≤0.8F\"ck=0.8×20.00=16.00MPa(端截面),满足混凝土压应力要求",
                      " 上边缘受压σcc=  7.00MPa≤0.8F\"ck=0.8×20.00=16.00MPa(端截面),满足混凝土压应力要求",
                      " 跨中截面:自重g=25A=25× 0.1000= 2.500kN/m,Mg=gl0^2/8= 2.500× 8.000^2/8=  20.00kN·m",
                      " 下边缘受拉σct=  2.40MPa>F\"tk=2.00MPa(跨中截面),不满足混凝土拉应力要求",
                      " 上边缘受压σcc= 12.00MPa≤0.8F\"ck=0.8×20.00=16.00MPa(跨中截面),满足混凝土压应力要求",
                  }));
    // Unit 9 is searched for the mid-span bottom formula rather than compared line by line.
    const std::string u9 = report(9);
    EXPECT_NE(u9.find(R"(\indent$=\frac{     400000.}{  100000.}+\frac{     400000.\times(  -30.00)}{1.0000\times10^{9}}\times 200.0-\frac{  20.00\times10^6}{1.0000\times10^{9}}\times 200.0= -2.40N/mm^2$)"),
              std::string::npos)
        << u9;
}

// The end's tension takes 1.2 f'_tk and says so.
TEST_F(Helpers, StageOfTensioningEndTensionTakesTheRaisedLimit) {
    // 134000/1e5 = 1.34 and 134000 × 100 × 250/1e9 = 3.35, so the top edge is at 1.34 - 3.35 =
    // -2.01, tension within 1.2 × 2.0 = 2.40.
    const SectionEdges sec{100000.0f, 1.0e9f, 200.0f, 250.0f};
    const TensioningStageSections t = tensioningStageSections(134000.0f, 100.0f, sec, sec, 100000.0, 8.0f, 20.0f, 2.0f);
    const StageSymbols y{"N", "e", "A", "I", "y", "y'", "I", "y", "y'"};
    tensioningStageSectionLines(t, 134000.0f, 100.0f, sec, sec, y);
    const std::vector<std::string> u8 = lines(8);
    ASSERT_GE(u8.size(), 3u);
    EXPECT_EQ(u8[2], " 上边缘受拉σct=  2.01MPa≤1.2F\"tk=1.2×2.000=2.40MPa(简支构件端截面),满足混凝土拉应力要求");
}

// GB50010-2010 10.1.17 in both reports, failed and met.
TEST_F(Helpers, CrackingMomentLinesCarryTheVerdict) {
    // Each call writes two unit-8 lines, and the verdict is the second. The printed Mcr of 243.66
    // kN·m equals (3.15 + 1.19 × 2.39) × 40.65e6 N·mm, and 192.32/243.66 rounds to 0.79.
    crackingMomentLines(crackingMomentCheck(3.15f, 1.19f, 2.39f, 40.65e6, 192.32e6));
    crackingMomentLines(crackingMomentCheck(3.15f, 1.19f, 2.39f, 40.65e6, 250.0e6));
    const std::vector<std::string> u8 = lines(8);
    ASSERT_EQ(u8.size(), 4u);
    EXPECT_EQ(u8[1], " Mu=   192.32<Mcr=   243.66kN·m(Mu/Mcr= 0.79),不满足GB50010-2010第10.1.17条Mu≥Mcr的要求！");
    EXPECT_EQ(u8[3], " Mu=   250.00≥Mcr=   243.66kN·m,满足GB50010-2010第10.1.17条要求");
}

// GB50010-2010 10.1.12: a warning only where the steel is short.
TEST_F(Helpers, TensionZoneSteelWarnsOnlyWhenShort) {
    // The limit is 0.0015 × 250000 = 375 mm². The first call's 375 meets it and writes nothing, so
    // the second call's 226 writes the only line.
    tensionZoneSteelLines(tensionZoneSteel(250000.0, 375.0f, 0.0f, false), "上边缘", "A\"s+A\"p", "A^’_s+A^’_p");
    tensionZoneSteelLines(tensionZoneSteel(250000.0, 226.0f, 150.0f, true), "上边缘", "A\"s", "A^’_s");
    EXPECT_EQ(lines(8), std::vector<std::string>{
                            " 注意:施工阶段上边缘受拉,预拉区纵向钢筋A\"s=  226.0mm^2<0.15%A=0.0015×  250000.=  375.0mm^2,"
                            "后张法构件不计预应力筋(GB50010-2010第10.1.12条:不宜小于),宜配置不少于  375.0mm^2"});
}

// The self-weight and its mid-span moment, both reports: A, g and l0 with
// the places M_g redoes from, to its last place (A = 151253 mm2 printed
// 0.1513 m2 gave g = 3.7825 for 3.7813; g 3.781 gave 17.01 for 17.02), and
// M_g to a place more where they give it only so (1.650 x 6.000^2/8 is the
// 7.425 the single precision g printed 7.42), the sheet's A named where the
// caller says what it is made of.
TEST_F(Helpers, SelfWeightLinesRedo) {
    // Each call writes one unit-8 line and two unit-9 lines, g first and then M_g.
    selfWeightLines(selfWeightMoment(240000.0, 12.0f), " 跨中截面:");
    selfWeightLines(selfWeightMoment(151253.0, 6.0f), " ", "bh=");
    selfWeightLines(selfWeightMoment(66000.0, 6.0f), " ");
    const auto u8 = lines(8), u9 = lines(9);
    ASSERT_EQ(u8.size(), 3u);
    ASSERT_EQ(u9.size(), 6u);
    EXPECT_EQ(u8[0], " 跨中截面:自重g=25A=25× 0.2400= 6.000kN/m,Mg=gl0^2/8= 6.000×12.000^2/8= 108.00kN·m");
    EXPECT_EQ(u9[0], R"(截面面积$A= 0.2400m^2$，构件自重（钢筋混凝土重度$25kN/m^3$）$g=25A=25\times 0.2400= 6.000kN/m$\\[9pt])");
    EXPECT_EQ(u9[1], R"($M_g=\frac{1}{8}gl_0^2=\frac{1}{8}\times 6.000\times12.000^2= 108.00kN\bullet m$\\[9pt])");
    EXPECT_EQ(u8[1], " 自重g=25A=25× 0.15125= 3.7813kN/m,Mg=gl0^2/8= 3.7813× 6.000^2/8=  17.02kN·m");
    EXPECT_EQ(u8[2], " 自重g=25A=25× 0.0660= 1.650kN/m,Mg=gl0^2/8= 1.650× 6.000^2/8=   7.425kN·m");
    // The "bh=" argument puts its text into the area term of the second call's unit-9 line.
    EXPECT_EQ(u9[2].rfind(R"(截面面积$A=bh= 0.15125m^2$)", 0), 0u) << u9[2];
    // Indices 2 and 4 hold the g lines of the second and third calls, and at + 1 holds their M_g
    // lines.
    for (const int at : {2, 4}) {
        const auto g = printedNumbers(u9[at], "g=25A=");   // 25, A, g
        ASSERT_EQ(g.size(), 3u);
        // The product must round to g at the places printed: 25 × 0.15125 = 3.78125, printed
        // 3.7813.
        EXPECT_TRUE(redoesTo(g[0].value * g[1].value, g[2].value, g[2].places)) << u9[at];
        const auto m = printedNumbers(u9[at + 1], "gl_0^2=");   // 1, 8, g, l0, 2, M_g
        ASSERT_EQ(m.size(), 6u);
        // M_g is redone from the printed g and l0: 3.7813 × 6.000² / 8 = 17.016, printed 17.02.
        EXPECT_TRUE(redoesTo(m[2].value * m[3].value * m[3].value / 8.0, m[5].value, m[5].places)) << u9[at + 1];
    }
}

}  // namespace
}  // namespace woj::test

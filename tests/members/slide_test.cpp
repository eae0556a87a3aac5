// ZUN-907: sliding resistance at a horizontal construction joint of a wall.
#include "members/slide.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include "report/arguments.h"
#include "tests/members/wallsupport.h"
#include "tests/prestressed/sheet_redo.h"
#include "tests/support/library.h"
#include "tests/support/refusals.h"

namespace woj::test {
namespace {

class Zunslide : public MemberSheetTest {
protected:
    // The worked wall: HRB400 throughout, 6 bars of 16 at each end, two rows
    // of ten 10 mm distributed bars, 500 kN compression, the concrete code.
    struct In {
        int32_t ISSE = 400, ISSF = 400, IDGE = 16, IDGF = 10, NBE = 6, NROW = 2, NPER = 10, KPC = 0;
        REAL N = 500.0f;
    } in;
    LibraryResult run() {
        ZUNSLIDE(in.ISSE, in.ISSF, in.IDGE, in.IDGF, in.NBE, in.NROW, in.NPER, in.KPC, in.N);
        return result();
    }
};

// As = 2 x 6 x 201.1 = 2413.2, Asf = 20 x 78.5 = 1570.0;
// Vu = (0.6 x 360 x 2413.2 + 0.6 x 360 x 1570.0 + 0.8 x 500000) / 0.85
//    = (521251.2 + 339120.0 + 400000) / 0.85 = 1482789.6 N.
TEST_F(Zunslide, WorkedExampleEveryLine) {
    auto r = run();
    EXPECT_FALSE(isOpen(8));
    EXPECT_FALSE(isOpen(9));
    EXPECT_EQ(r.brief, (std::vector<std::string>{
        " 一个墙端纵筋：强度等级400MPa, d=16mm; 根数=  6; As1=   1206.6mm^2; 两个墙端As=2× 1206.6=   2413.2mm^2",
        " 墙身竖向分布钢筋：强度等级400MPa, d=10mm; 排数= 2; 每排的根数= 10, Asf=   1570.0mm^2",
        " 轴向力（负为拉力）N=   500.0kN",
        " 解：据《混凝土结构设计规范》式(11.7.6)",
        " Vu=(0.6Fy×As+0.6Fyf×Asf+0.8N)/0.85",
        " =(0.6×360.× 2413.2+0.6×360.× 1570.0+0.8×  500000.)/0.85=  1482.79kN",
    }));
    EXPECT_EQ(r.field1025, "据《混规》Vu=(0.6FyAs+0.8N)/0.85= 1482.8kN");

    const auto sheet = sheetLines(r);
    EXPECT_NE(r.sheet.find("zun0907.pdf"), std::string::npos);
    EXPECT_NE(r.sheet.find("{墙施工缝滑移复核"), std::string::npos);
    // The fixed wall strip: 200 x 1700 at 0.05, no dimension lines.
    EXPECT_TRUE(hasLine(sheet, R"(\begin{picture}(120,120)(-10,-10))"));
    EXPECT_EQ(r.sheet.find(R"(\thinlines)"), std::string::npos);
    const std::vector<std::string> body = {
        R"(\indent\heiti【输入信息】\songti\\[9pt])",
        R"(一个墙端纵筋：强度等级400MPa,直径=16mm; 根数=  6,\ $A_{s1}=   1206.6mm^2$,\ 两个墙端$A_s=2A_{s1}=2\times 1206.6=   2413.2mm^2$\\[9pt])",
        R"(墙身竖向分布钢筋：强度等级400MPa,直径=10mm; 排数= 2; 每排的根数= 10\\[9pt])",
        R"($A_{sf}=   1570.0mm^2$,\ 轴向力（负为拉力）N=   500.0kN\\[9pt])",
        R"(\indent\heiti【解】\songti\\[9pt])",
        R"(据《混凝土结构设计规范》式(11.7.6)\\[9pt])",
        R"($V_u=(0.6f_yA_s+0.6f_{yf}A_{sf}+0.8N)/0.85$\\[9pt])",
        R"(\indent$=(0.6\times360.\times 2413.2+0.6\times360.\times 1570.0+0.8\times  500000.)/0.85=  1482.79kN$\\[9pt])",
        R"(\end{document})",
    };
    ASSERT_GE(sheet.size(), body.size());
    EXPECT_EQ(std::vector<std::string>(sheet.end() - body.size(), sheet.end()), body);
    expectTypesets(r, "zunslide");
}

// The formula by code, and N substituted with its sign: GB50010-2010 11.7.6
// (and JGJ 1-2014 8.3.7) write +0.8N with N negative in tension, so a
// tension reads "+0.8×(-50000.)" under the same formula (it read "-0.8N"
// with +50000, which a checker takes as a compression). Under the precast
// rule 50 kN of tension is 40 kN less than none (860371.2 - 40000 =
// 820371.2 N).
TEST_F(Zunslide, FormulaFormsBySignAndCode) {
    struct Case {
        int32_t kpc; float n;
        const char* formula; const char* numbers; const char* sheetNumbers; const char* field;
    };
    const Case cases[] = {
        {1, 0.0f, " Vu=0.6Fy×As+0.6Fyf×Asf+0.8N",
         " =0.6×360.× 2413.2+0.6×360.× 1570.0+0.8×       0.=   860.37kN",
         R"(\indent$=0.6\times360.\times 2413.2+0.6\times360.\times 1570.0+0.8\times       0.=   860.37kN$\\[9pt])",
         "据《装配式混规》Vu=0.6FyAs+0.8N=  860.4kN"},
        {1, -50.0f, " Vu=0.6Fy×As+0.6Fyf×Asf+0.8N",
         " =0.6×360.× 2413.2+0.6×360.× 1570.0+0.8×(-50000.)=   820.37kN",
         R"(\indent$=0.6\times360.\times 2413.2+0.6\times360.\times 1570.0+0.8\times(-50000.)=   820.37kN$\\[9pt])",
         "据《装配式混规》Vu=0.6FyAs+0.8N=  820.4kN"},
        // (860371.2 - 40000) / 0.85 = 965142.6
        {0, -50.0f, " Vu=(0.6Fy×As+0.6Fyf×Asf+0.8N)/0.85",
         " =(0.6×360.× 2413.2+0.6×360.× 1570.0+0.8×(-50000.))/0.85=   965.14kN",
         R"(\indent$=(0.6\times360.\times 2413.2+0.6\times360.\times 1570.0+0.8\times(-50000.))/0.85=   965.14kN$\\[9pt])",
         "据《混规》Vu=(0.6FyAs+0.8N)/0.85=  965.1kN"},
        // Any code other than 0 is the precast rule.
        {7, 0.0f, " Vu=0.6Fy×As+0.6Fyf×Asf+0.8N",
         " =0.6×360.× 2413.2+0.6×360.× 1570.0+0.8×       0.=   860.37kN",
         R"(\indent$=0.6\times360.\times 2413.2+0.6\times360.\times 1570.0+0.8\times       0.=   860.37kN$\\[9pt])",
         "据《装配式混规》Vu=0.6FyAs+0.8N=  860.4kN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        reopen();
        in.KPC = c.kpc;
        in.N = c.n;
        auto r = run();
        ASSERT_EQ(r.brief.size(), 6u);
        EXPECT_EQ(r.brief[3], c.kpc == 0 ? " 解：据《混凝土结构设计规范》式(11.7.6)"
                                         : " 解：据《装配式混凝土结构设计规程》式(8.3.7)");
        EXPECT_EQ(r.brief[4], c.formula);
        EXPECT_EQ(r.brief[5], c.numbers);
        EXPECT_EQ(r.field1025, c.field);
        const auto sheet = sheetLines(r);
        EXPECT_TRUE(hasLine(sheet, c.sheetNumbers));
        EXPECT_TRUE(hasLine(sheet, c.kpc == 0 ? R"(据《混凝土结构设计规范》式(11.7.6)\\[9pt])"
                                              : R"(据《装配式混凝土结构设计规程》式(8.3.7)\\[9pt])"));
        // The sheet sets the formula in mathematics, the brief in its own
        // plain words (it had printed the sheet's TeX).
        EXPECT_TRUE(hasLine(sheet, c.kpc == 0 ? R"($V_u=(0.6f_yA_s+0.6f_{yf}A_{sf}+0.8N)/0.85$\\[9pt])"
                                              : R"($V_u=0.6f_yA_s+0.6f_{yf}A_{sf}+0.8N$\\[9pt])"));
    }
}

// No line of the brief report holds TeX ("_", "{", "}", "\\", "$"), under
// either rule, for compression, tension and a tension that takes all the bars
// give, with either bar's 6.5 mm code.
TEST_F(Zunslide, BriefReportHoldsNoTeX) {
    for (const int32_t kpc : {0, 1})
        for (const float n : {0.0f, 500.0f, -50.0f, -5000.0f})
            for (const int32_t idg : {7, 10}) {
                SCOPED_TRACE(testing::Message() << "KPC " << kpc << " N " << n << " d " << idg);
                reopen();
                in.KPC = kpc;
                in.N = n;
                in.IDGE = idg;
                in.IDGF = idg;
                const LibraryResult r = run();
                ASSERT_GE(r.brief.size(), 6u);
                for (const std::string& l : r.brief) EXPECT_EQ(l.find_first_of("_{}\\$"), std::string::npos) << l;
            }
}

// The 6.5 mm bar prints as such among the distributed bars, as its code 7
// at the wall ends; grades 500 and 600 count as 360 for the distributed bars
// only. As = 2 x 4 x 33.2 = 265.6, Asf = 2 x 8 x 33.2 = 531.2;
// Vu = (0.6 x 435 x 265.6 + 0.6 x 360 x 531.2 + 0) / 0.85
//    = (69321.6 + 114739.2) / 0.85 = 216542.1 N.
TEST_F(Zunslide, SmallBarsAndHighGrades) {
    in = {500, 600, 7, 7, 4, 2, 8, 0, 0.0f};
    auto r = run();
    EXPECT_EQ(r.brief, (std::vector<std::string>{
        " 一个墙端纵筋：强度等级500MPa, d= 7mm; 根数=  4; As1=    132.8mm^2; 两个墙端As=2×  132.8=    265.6mm^2",
        " 墙身竖向分布钢筋：强度等级600MPa, d=6.5mm; 排数= 2; 每排的根数=  8, Asf=    531.2mm^2",
        " 轴向力（负为拉力）N=     0.0kN",
        " 解：据《混凝土结构设计规范》式(11.7.6)",
        " Vu=(0.6Fy×As+0.6Fyf×Asf+0.8N)/0.85",
        " =(0.6×435.×  265.6+0.6×360.×  531.2+0.8×       0.)/0.85=   216.54kN",
    }));
    const auto sheet = sheetLines(r);
    EXPECT_TRUE(hasLine(sheet, R"(一个墙端纵筋：强度等级500MPa,直径= 7mm; 根数=  4,\ $A_{s1}=    132.8mm^2$,\ 两个墙端$A_s=2A_{s1}=2\times  132.8=    265.6mm^2$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"(墙身竖向分布钢筋：强度等级600MPa,直径=6.5mm; 排数= 2; 每排的根数=  8\\[9pt])"));
}

// Each line redone from the sheet's own inputs, as a checker with the sheet
// and GB50010-2010 11.7.6 would: one end's bars from their count and bar,
// the two ends' A_s, A_sf from the rows, the strengths from the grades, the
// force as the input line gives it (signed) and V_u from the numbers the
// formula line substitutes.
TEST_F(Zunslide, EveryLineRedoneFromTheSheet) {
    const auto barArea = [](double d) {
        return d == 6.5 ? 33.2 : d == 10 ? 78.5 : d == 16 ? 201.1 : d == 20 ? 314.2 : NAN;
    };
    const auto endStrength = [](double grade) { return grade == 400 ? 360.0 : grade == 500 ? 435.0 : NAN; };
    struct Case { In in; };
    const Case cases[] = {
        {{400, 400, 16, 10, 6, 2, 10, 0, 500.0f}},
        {{400, 400, 20, 10, 10, 2, 15, 0, -2000.0f}},
        {{400, 400, 20, 10, 10, 2, 15, 1, -2000.0f}},
        {{500, 600, 7, 7, 4, 2, 8, 1, 80.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.KPC << " " << c.in.N);
        reopen();
        in = c.in;
        const auto sheet = sheetLines(run());
        const std::string ends = lineStarting(sheet, "一个墙端纵筋");
        const std::string web = lineStarting(sheet, "墙身竖向分布钢筋");
        const std::string force = lineStarting(sheet, "$A_{sf}=");
        const std::string numbers = lineStarting(sheet, R"(\indent$=)");
        ASSERT_FALSE(ends.empty() || web.empty() || force.empty() || numbers.empty());

        const double grade = numbersAfter(ends, "强度等级")[0], d = numbersAfter(ends, "直径=")[0];
        const double count = numbersAfter(ends, "根数=")[0], as1 = numbersAfter(ends, "A_{s1}=")[0];
        const double as = numbersAfter(ends, R"(2\times)")[1];
        EXPECT_NEAR(as1, count * barArea(d == 7 ? 6.5 : d), 0.051);
        EXPECT_NEAR(as, 2.0 * as1, 0.051);
        const double webGrade = numbersAfter(web, "强度等级")[0], webD = numbersAfter(web, "直径=")[0];
        const double rows = numbersAfter(web, "排数=")[0], perRow = numbersAfter(web, "每排的根数=")[0];
        const double asf = numbersAfter(force, "A_{sf}=")[0], n = numbersAfter(force, "N=")[0];
        EXPECT_NEAR(asf, rows * perRow * barArea(webD), 0.051);

        const std::vector<double> v = numbersAfter(numbers, "=");
        const bool concreteCode = c.in.KPC == 0;
        ASSERT_EQ(v.size(), concreteCode ? 10u : 9u) << numbers;
        EXPECT_EQ(v[1], endStrength(grade));
        EXPECT_NEAR(v[2], as, 0.051);
        EXPECT_EQ(v[4], std::min(360.0, webGrade == 300 ? 270.0 : 360.0));
        EXPECT_NEAR(v[5], asf, 0.051);
        EXPECT_EQ(v[7], n * 1000.0);   // the signed force of the input line
        const double sum = 0.6 * v[1] * v[2] + 0.6 * v[4] * v[5] + 0.8 * v[7];
        const double vu = (concreteCode ? sum / 0.85 : sum) / 1000.0;
        EXPECT_NEAR(v.back(), vu, 0.03) << numbers;
        EXPECT_NE(numbers.find(R"(+0.8\times)"), std::string::npos) << numbers;
    }
}

// V_u's lines on both reports as a checker redoes them from the numbers they
// print, to their last place (a REAL's seven digits where they print past
// them): (0.6 f_y A_s + 0.6 f_yf A_sf + 0.8 N) / gamma_RE, the precast rule
// without gamma_RE, and A_s = 2 A_s1; where tension takes all the bars give,
// the line ends in "<=0" and the sum it substitutes is so, and the line below
// it gives both parts as the formula's numbers do. Over every grade, bars
// from 6.5 to 50 mm, counts from none to many and forces typed with more
// places than the lines print, either sign.
TEST_F(Zunslide, SubstitutedLinesRedoToTheirLastPlace) {
    const RedoReading strict{.signs = true, .every = true, .strict = true, .real = true};
    using N = const std::vector<double>&;
    const std::vector<RedoneLine> ends = {
        {"As = 2 As1", 9, "$A_s=2A_{s1}=", "", 0, "2A_{s1}=", 3, 2, false, [](N n) { return n[0] * n[1]; }},
        {"As = 2 As1, brief", 8, "两个墙端As=2×", "", 0, "两个墙端As=", 3, 2, false, [](N n) { return n[0] * n[1]; }},
    };
    int checked = 0, none = 0;
    const std::pair<int32_t, int32_t> grades[] = {{235, 600}, {400, 300}, {500, 335}, {600, 400}};
    const std::pair<int32_t, int32_t> bars[] = {{7, 6}, {16, 7}, {25, 10}, {50, 14}};
    const std::array<int32_t, 3> counts[] = {{0, 1, 0}, {6, 2, 10}, {17, 3, 23}};
    for (const auto& [isse, issf] : grades)
        for (const auto& [idge, idgf] : bars)
            for (const auto& c : counts)
                for (int32_t kpc : {0, 1})
                    for (float n : {500.0f, 123.4567f, 0.0f, -50.05f, -987.654f, 98765.43f, -4321.987f}) {
                        SCOPED_TRACE(testing::Message() << isse << "/" << issf << " d " << idge << "/" << idgf
                                                        << " n " << c[0] << "," << c[1] << "," << c[2]
                                                        << " KPC " << kpc << " N " << n);
                        reopen();
                        in = {isse, issf, idge, idgf, c[0], c[1], c[2], kpc, n};
                        const LibraryResult r = run();
                        const auto sheet = sheetLines(r);
                        EXPECT_EQ(expectLinesRedo(r.brief, sheet, ends, strict), 2);
                        for (int unit : {8, 9}) {
                            const std::vector<std::string>& ls = unit == 8 ? r.brief : sheet;
                            const std::string line = lineStarting(ls, unit == 8 ? " =" : R"(\indent$=)");
                            ASSERT_FALSE(line.empty());
                            const auto p = printedNumbers(line, "=", true);
                            // 0.6, f_y, A_s, 0.6, f_yf, A_sf, 0.8, N(, gamma_RE), V_u
                            ASSERT_EQ(p.size(), kpc == 0 ? 10u : 9u) << line;
                            const double bars = p[0].value * p[1].value * p[2].value + p[3].value * p[4].value * p[5].value;
                            const double sum = bars + p[6].value * p[7].value;
                            const double vu = (kpc == 0 ? sum / p[8].value : sum) / 1000.0;
                            const bool leq0 = line.find(unit == 8 ? "≤0" : R"(\leq0$)") != std::string::npos;
                            if (leq0) {
                                EXPECT_LE(sum, 0.0) << line;
                                const std::string parts = lineStarting(ls, unit == 8 ? " 0.6Fy×As" : "$0.6f_yA_s");
                                const auto q = printedNumbers(parts, unit == 8 ? "Asf=" : "A_{sf}=", true);
                                ASSERT_GE(q.size(), 3u) << parts;   // the bars, 0.8, |N|
                                EXPECT_TRUE(redoesToReal(bars / 1000.0, q[0].value, q[0].places)) << parts;
                                EXPECT_TRUE(redoesToReal(p[6].value * std::fabs(p[7].value) / 1000.0, q[2].value,
                                                         q[2].places)) << parts;
                                ++none;
                            } else {
                                EXPECT_TRUE(redoesToReal(vu, p.back().value, p.back().places))
                                    << vu << " does not give " << p.back().value << ": " << line;
                                ++checked;
                            }
                        }
                    }
    EXPECT_GT(checked, 100);
    EXPECT_GT(none, 10);
}

// The distributed bars' own strength rule: below 240 is 210, 300 and 335
// their table values, 400 and above capped at 360.
TEST_F(Zunslide, DistributedBarStrengthByGrade) {
    const std::pair<int32_t, const char*> grades[] = {
        {235, "210."}, {300, "270."}, {335, "300."}, {400, "360."}, {500, "360."}, {600, "360."}};
    for (auto [grade, fyf] : grades) {
        SCOPED_TRACE(grade);
        reopen();
        in.ISSF = grade;
        auto r = run();
        ASSERT_EQ(r.brief.size(), 6u);
        EXPECT_NE(r.brief[5].find(std::string("+0.6×") + fyf + "×"), std::string::npos) << r.brief[5];
    }
}

// Each argument at both sides of its range: refused by name before anything
// is worked, on both reports and in field 1025, with KERR 1 (a steel code 0
// had given V_u = 0.0 kN with KERR 0); or checked. A code of either bar
// group outside the grade table is refused, the distributed bars' too (any
// code below 240 had been taken as the 235 grade).
// The distributed bars count rows times bars a row as a number: 65536 rows
// of 65536 bars are 2^32 bars, which an INTEGER had wrapped to none
// ("Asf=      0.0mm^2", V_u without them).
TEST_F(Zunslide, DistributedBarCountPastAnInteger) {
    in.NROW = 65536;
    in.NPER = 65536;
    const auto r = run();
    ASSERT_GE(r.brief.size(), 2u);
    EXPECT_EQ(r.brief[1], " 墙身竖向分布钢筋：强度等级400MPa, d=10mm; 排数=65536; 每排的根数=65536, Asf=337154932736.0mm^2");
}

TEST_F(Zunslide, ArgumentsOutsideTheirRangesAreNamed) {
    struct Case {
        const char* what;
        void (*set)(In&);
        const char* named;   // the brief line's text, nullptr where the joint is checked
    };
    const char* grades = "(应在钢筋强度等级表(235,300,335,400,500,600)中), ZUNSLIDE未计算";
    const char* bars = "(应在钢筋直径表(6,7即6.5,8,10,12,14,16,18,20,22,25,28,32,36,40,50)中), ZUNSLIDE未计算";
    const std::string endCode0 = std::string("墙端纵筋强度等级=0超出适用范围") + grades;
    const std::string webCode99 = std::string("竖向分布钢筋强度等级=99超出适用范围") + grades;
    const std::string endBar9 = std::string("墙端纵筋直径=9超出适用范围") + bars;
    const std::string webBar51 = std::string("竖向分布钢筋直径=51超出适用范围") + bars;
    const Case cases[] = {
        {"end bars grade 0", [](In& i) { i.ISSE = 0; }, endCode0.c_str()},
        {"end bars grade 600", [](In& i) { i.ISSE = 600; }, nullptr},
        {"web bars grade 99", [](In& i) { i.ISSF = 99; }, webCode99.c_str()},
        {"web bars grade 235", [](In& i) { i.ISSF = 235; }, nullptr},
        {"end bars 9 mm", [](In& i) { i.IDGE = 9; }, endBar9.c_str()},
        {"end bars 50 mm", [](In& i) { i.IDGE = 50; }, nullptr},
        {"web bars 51 mm", [](In& i) { i.IDGF = 51; }, webBar51.c_str()},
        {"web bars 6.5 mm", [](In& i) { i.IDGF = 7; }, nullptr},
        {"no end bars", [](In& i) { i.NBE = 0; }, nullptr},
        {"end bars -1", [](In& i) { i.NBE = -1; }, "墙端纵筋根数=-1超出适用范围(不应小于0), ZUNSLIDE未计算"},
        {"rows -1", [](In& i) { i.NROW = -1; }, "竖向分布钢筋排数=-1超出适用范围(不应小于0), ZUNSLIDE未计算"},
        {"per row -1", [](In& i) { i.NPER = -1; },
         "每排竖向分布钢筋根数=-1超出适用范围(不应小于0), ZUNSLIDE未计算"},
        {"precast code -1", [](In& i) { i.KPC = -1; }, nullptr},
        {"N no number", [](In& i) { i.N = std::nanf(""); }, "轴向力N=非数值超出适用范围(应为有限的数), ZUNSLIDE未计算"},
        {"N -infinite", [](In& i) { i.N = -INFINITY; },
         "轴向力N=负无穷大超出适用范围(应为有限的数), ZUNSLIDE未计算"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reopen();
        in = In{};
        c.set(in);
        int32_t kerr = -1;
        ZUNSLIDE(in.ISSE, in.ISSF, in.IDGE, in.IDGF, in.NBE, in.NROW, in.NPER, in.KPC, in.N, kerr);
        const LibraryResult r = result();
        expectArgumentCase(c.named, r, "ZUNSLIDE");
        EXPECT_EQ(kerr, c.named ? kArgumentRefused : kArgumentsTaken);
        if (c.named) {
            EXPECT_EQ(r.brief, std::vector<std::string>{std::string(" ") + c.named});
            EXPECT_EQ(r.field1025, c.named);
        } else {
            EXPECT_EQ(r.field1025.rfind("据《", 0), 0u) << r.field1025;
        }
    }
    reopen();
    int32_t kerr = -1;
    ZUNSLIDE(601, 400, 16, 0, 6, 2, 10, 0, 500.0f, kerr);
    const LibraryResult r = result();
    EXPECT_EQ(kerr, kArgumentRefused);
    EXPECT_EQ(r.brief.size(), 2u);
    EXPECT_TRUE(hasLine(sheetLines(r), R"X(竖向分布钢筋直径$=0$超出适用范围(应在钢筋直径表(6,7即6.5,8,10,12,14,16,18,20,22,25,28,32,36,40,50)中),\ ZUNSLIDE未计算\\[9pt])X"));
    expectTypesets(r, "zunslide-refused");
}

}  // namespace
}  // namespace woj::test

namespace woj::test {
namespace {

class ZunslideTension : public MemberSheetTest {
protected:
    // 10 bars of 20 at each wall end (As = 2 x 10 x 314.2 = 6284.0), two rows
    // of 15 bars of 10 (Asf = 2355.0), all HRB400: the bars give
    // 0.6 x 360 x (6284.0 + 2355.0) = 1866024 N.
    int32_t kerr = -1;
    LibraryResult run(int32_t kpc, float n) {
        ZUNSLIDE(400, 400, 20, 10, 10, 2, 15, kpc, n, kerr);
        return result();
    }
};

// GB50010-2010 11.7.6 (and JGJ 1-2014 8.3.7) take tension as negative N, so
// 0.8 x 3000 kN = 2400 kN of tension takes more than the bars' 1866.02 kN:
// the joint has no sliding resistance. It
// printed V_u = (1866024 - 2400000) / 0.85 = -628.2 kN (precast: -534.0);
// now V_u = 0 with KERR 1 and both reports say why. 2332 kN of tension
// leaves (1866024 - 1865600) / 0.85 = 0.50 kN.
TEST_F(ZunslideTension, TensionPastTheBarsLeavesNoResistance) {
    struct Case { int32_t kpc; float n; int32_t kerr; const char* field; const char* brief; };
    const Case cases[] = {
        {0, -3000.0f, 1, "据《混规》Vu=0,轴向拉力过大,施工缝无抗滑移能力！",
         " =(0.6×360.× 6284.0+0.6×360.× 2355.0+0.8×(-3000000.))/0.85≤0"},
        {1, -3000.0f, 1, "据《装配式混规》Vu=0,轴向拉力过大,施工缝无抗滑移能力！",
         " =0.6×360.× 6284.0+0.6×360.× 2355.0+0.8×(-3000000.)≤0"},
        {0, -2332.0f, 0, "据《混规》Vu=(0.6FyAs+0.8N)/0.85=    0.5kN",
         " =(0.6×360.× 6284.0+0.6×360.× 2355.0+0.8×(-2332000.))/0.85=     0.50kN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        reopen();
        auto r = run(c.kpc, c.n);
        EXPECT_EQ(kerr, c.kerr);
        EXPECT_EQ(r.field1025, c.field);
        EXPECT_EQ(lineStarting(r.brief, " ="), c.brief);
        if (c.kerr == 1) {
            EXPECT_EQ(r.brief.back(), " 0.6Fy×As+0.6Fyf×Asf=  1866.02kN≤0.8|N|=  2400.00kN, "
                                      "轴向拉力抵消了钢筋的抗滑移作用, 施工缝无抗滑移能力, 取Vu=0");
            EXPECT_TRUE(hasLine(sheetLines(r), R"($0.6f_yA_s+0.6f_{yf}A_{sf}=  1866.02kN\leq0.8|N|=  2400.00kN$,\ 轴向拉力抵消了钢筋的抗滑移作用,\ 施工缝无抗滑移能力,\ 取$V_u=0$\\[9pt])"));
            if (c.kpc == 0) expectTypesets(r, "zunslide-tension");
        }
        for (const auto& l : r.brief) EXPECT_EQ(l.find("-6"), std::string::npos) << l;
    }
}

// A sweep of the axial force from 2000 kN of compression to 4000 kN of
// tension under both rules against the clause worked here: V_u = max(0,
// (bars + 0.8 N) / 0.85) (no 0.85 for the precast rule), never negative,
// never more for more tension; KERR 1 exactly where it is 0.
TEST_F(ZunslideTension, SweepOfTheAxialForce) {
    const double bars = 0.6 * 360.0 * (6284.0 + 2355.0);
    for (int32_t kpc : {0, 1}) {
        double previous = 1.0e300;
        for (int32_t k = 40; k >= -80; --k) {
            const float n = 50.0f * k;
            SCOPED_TRACE(n);
            reopen();
            auto r = run(kpc, n);
            const double sum = bars + 800.0 * n;
            const double expected = sum > 0.0 ? (kpc == 0 ? sum / 0.85 : sum) / 1000.0 : 0.0;
            const std::string text = r.field1025;
            const auto eq = text.rfind('=');
            const double shown = kerr == 0 ? std::stod(text.substr(eq + 1)) : 0.0;
            EXPECT_NEAR(shown, expected, 0.051);
            EXPECT_EQ(kerr, sum > 0.0 ? 0 : 1);
            EXPECT_GE(shown, 0.0);
            EXPECT_LE(shown, previous + 1e-9);
            previous = shown;
        }
    }
}

}  // namespace
}  // namespace woj::test

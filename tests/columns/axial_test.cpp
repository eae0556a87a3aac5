// Axial compression of rectangular and circular columns: the stability
// factor of circular columns, the check of calculation 202 (brief report,
// sheet, result fields) and its plain variant.
//
// Every expected number is worked by hand from GB50010-2010 6.2.15 in
// single precision, with fc/fck from Table 4.1.4 (C30 14.3/20.1, C35
// 16.7/23.4, C40 19.1) and f'y/fyk by grade (300 270/300, 400 360/400,
// 500 400/500 in axial compression, 600 400/600).
#include <algorithm>
#include <cmath>

#include "columns/axial.h"
#include "report/arguments.h"
#include "tests/support/library.h"
#include "tests/support/refusals.h"

namespace woj::test {
namespace {

class AxialTest : public LibraryTest {
protected:
    LibraryResult check(int32_t b, int32_t h, int32_t grade, int32_t steel, int32_t l0, float area,
                        int32_t ierr = 7) {
        ierr_ = ierr;
        const REAL pjlmin = 0.0f, zl = area;
        CENTPJC(b, h, grade, steel, ierr_, l0, pjlmin, zl);
        return result();
    }
    LibraryResult plain(int32_t b, int32_t h, int32_t grade, int32_t steel, float l0m, float area) {
        const REAL L0 = l0m, AS = area;
        ierr_ = 7;
        CENTCPJC(b, h, grade, steel, ierr_, L0, AS);
        return result();
    }
    int32_t ierr_ = 0;
};

// ---- GETPHIC ---------------------------------------------------------------

TEST_F(AxialTest, CircularStabilityFollowsTheTableByDiameter) {
    // Table 6.2.15 by l0/d: up to 17 a bound belongs to the row below it,
    // from 17 on to the row above.
    struct Case { float x; float phi; };
    const Case cases[] = {
        {-3.0f, 1.0f},   {7.0f, 1.0f},     {8.5f, 0.98f},   {10.0f, 0.9575f},  // 0.98 - 0.015 x 1.5
        {12.0f, 0.92f},  {14.0f, 0.87f},   {17.0f, 0.75f},  {19.0f, 0.70f},
        {21.0f, 0.65f},  {22.5f, 0.60f},   {26.0f, 0.52f},  {29.5f, 0.44f},
        {34.5f, 0.32f},  {40.0f, 0.23f},   {41.5f, 0.21f},  {42.9f, 0.191334f},  // 0.23 - 0.013333 x 2.9
    };
    for (const Case& c : cases) {
        const REAL x = c.x;
        EXPECT_NEAR(GETPHIC(x), c.phi, 2e-5) << c.x;
    }
    EXPECT_TRUE(result().brief.empty());
}

// From 43 on: the commentary's φ = 1/[1 + 0.002 (l0/b - 8)^2] with the
// equivalent width b = 0.866 d, never above the table's end 0.19. The old
// rule, 1/sqrt(1 + 0.002 (0.866 x - 8)^2), gave 0.61 at 43.
TEST_F(AxialTest, CircularStabilityPastTheTableFallsOnFromItsEnd) {
    struct Case { float x; float phi; const char* line; };
    const Case cases[] = {
        // 43/0.866 = 49.65: 1/(1 + 0.002 x 41.65^2) = 0.224, held at 0.19
        {43.0f, 0.19f, " 圆柱长细比=   43.0 > 43,按砼规条文说明计算"},
        // 50/0.866 = 57.74: 1/(1 + 0.002 x 49.74^2) = 0.1681
        {50.0f, 0.16814f, " 圆柱长细比=   50.0 > 43,按砼规条文说明计算"},
        // 60/0.866 = 69.28: 1/(1 + 0.002 x 61.28^2) = 0.1175
        {60.0f, 0.11749f, " 圆柱长细比=   60.0 > 43,按砼规条文说明计算"},
    };
    for (const Case& c : cases) {
        const REAL x = c.x;
        EXPECT_NEAR(GETPHIC(x), c.phi, 2e-5) << c.x;
    }
    auto r = result();
    ASSERT_EQ(r.brief.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r.brief[i], cases[i].line);
}

// ---- CENTPJC ---------------------------------------------------------------

// 400 x 300, l0 = 4200: l0/b over the shorter side, 4200/300 = 14,
// φ = 0.98 - 0.015 x 4 = 0.92. A = 120000, ρ = 1884/120000 = 1.570 %.
// Nu = 0.9 x 0.92 x (14.3 x 120000 + 360 x 1884)/1000 = 0.828 x 2394.24 = 1982.43
// Nuk = 0.828 x (20.1 x 120000 + 400 x 1884)/1000 = 0.828 x 3165.6 = 2621.12
TEST_F(AxialTest, RectangularColumnWithoutDeduction) {
    auto r = check(400, 300, 30, 400, 4200, 1884.0f);
    const std::vector<std::string> brief = {
        " 轴心受压柱承载力复核",
        " B,H=   400.,   300.mm; Ac=  120000.mm^2; Lo=   4200mm;A\"s=     1884.0 mm^2",
        " C30; Fyk=400. N/mm^2; 配筋率=1.570%",
        " φ= 0.9200",
        " Nu=0.9φ[Fc×Ac+Fy×A\"s]",
        "  =0.9×0.920×(14.3×  120000.+360.× 1884.0)=    1982.43kN",
        " Nuk=0.9φ[Fck×Ac+Fyk×A\"s]",
        "  =0.9×0.920×(20.1×  120000.+400.× 1884.0)=    2621.12kN",
    };
    EXPECT_EQ(r.brief, brief);
    EXPECT_EQ(r.field1025, "Nu=0.9φ(Fc×Ac+A\"s×Fy)=1982.43kN,Nuk=2621.12kN");
    EXPECT_EQ(r.field1017, "1.5700");
    EXPECT_EQ(ierr_, 0);
    const auto tex = sheetLines(r);
    EXPECT_TRUE(hasLine(tex, R"(\indent $b=  400mm,\ h=  300mm,\ l_0=   4200mm$,\ 混凝土C30,\ 纵筋400MPa,\ $A'_s=   1884.0mm^2$\\[9pt])"));
    // the shorter side is h, and the line names it (l_0/b had stood over 300)
    EXPECT_TRUE(hasLine(tex, R"(长细比$l_0/h=   4200/ 300=  14.0,\ \varphi=0.920$\\[9pt])"));
    EXPECT_TRUE(hasLine(tex, R"($N_u=0.9\varphi(f_cA+f'_yA'_s)$\\[9pt])"));
    EXPECT_TRUE(hasLine(tex, R"($=0.9\times0.920\times(14.3\times  120000.+360.\times 1884.0)=    1982.43\ kN$\\[9pt])"));
    EXPECT_TRUE(hasLine(tex, R"($=0.9\times0.920\times(20.1\times  120000.+400.\times 1884.0)=    2621.12\ kN$\\[9pt])"));
    EXPECT_EQ(tex.back(), R"(\end{document})");
    EXPECT_NE(r.sheet.find(R"(\begin{picture})"), std::string::npos);
    EXPECT_TRUE(r.boxes.empty());
    expectTypesets(r, "centpjc-rect");
}

// 300 x 300, l0 = 3000: φ = 1 - 0.01 x 2 = 0.98; C35, grade 500 (f'y = 400,
// fyk = 500). ρ = 3000/90000 = 3.33 % > 3 %: the concrete is net of bars.
// Nu = 0.9 x 0.98 x [16.7 x 87000 + 400 x 3000]/1000 = 0.882 x 2652.9 = 2339.86
// Nuk = 0.882 x [23.4 x 87000 + 500 x 3000]/1000 = 0.882 x 3535.8 = 3118.58
TEST_F(AxialTest, RectangularColumnAboveThreePerCentDeductsTheBars) {
    auto r = check(300, 300, 35, 500, 3000, 3000.0f);
    const std::vector<std::string> brief = {
        " 轴心受压柱承载力复核",
        " B,H=   300.,   300.mm; Ac=   90000.mm^2; Lo=   3000mm;A\"s=     3000.0 mm^2",
        " C35; Fyk=500. N/mm^2; 配筋率=3.333%",
        " φ= 0.9800",
        " 配筋率= 3.33% 大于 3%, 截面积扣除钢筋面积计算",
        " Nu=0.9φ[Fc×(Ac-A\"s)+Fy×A\"s]",
        "  =0.9×0.980×[16.7×(   90000.-   3000.0)+400.×     3000.0]=    2339.86kN",
        " Nuk=0.9φ[Fck×(Ac-A\"s)+Fyk×A\"s]",
        "  =0.9×0.980×[23.4×(   90000.-   3000.0)+500.×   3000.0]=    3118.58kN",
    };
    EXPECT_EQ(r.brief, brief);
    EXPECT_EQ(r.field1025, "Nu=0.9φ[Fc×(Ac-A\"s)+A\"s×Fy]=2339.9kN,Nuk=3118.58kN");
    EXPECT_EQ(r.field1017, "3.3333");
    const auto tex = sheetLines(r);
    EXPECT_TRUE(hasLine(tex, R"($N_u=0.9\varphi[f_c(A_c-A'_s)+f'_yA'_s]$\\[9pt])"));
    EXPECT_TRUE(hasLine(tex, R"($=0.9\times0.980\times[16.7\times(   90000.-   3000.0)+400.\times   3000.0]=    2339.86\ kN$\\[9pt])"));
    EXPECT_TRUE(hasLine(tex, R"($N_{uk}=0.9\varphi[f_{ck}(A_c-A'_s)+f'_{yk}A'_s]$\\[9pt])"));
    EXPECT_TRUE(hasLine(tex, R"($=0.9\times0.980\times[23.4\times(   90000.-   3000.0)+500.\times   3000.0]=    3118.58\ kN$\\[9pt])"));
    expectTypesets(r, "centpjc-net");
}

// Exactly 3 % keeps the gross area; the next millimetre deducts.
TEST_F(AxialTest, ThreePerCentItselfKeepsTheGrossArea) {
    const std::string deduction = " 配筋率= 3.00% 大于 3%, 截面积扣除钢筋面积计算";
    auto atLimit = check(300, 300, 30, 400, 2400, 2700.0f);
    EXPECT_EQ(lineStarting(atLimit.brief, " 配筋率="), "");
    EXPECT_EQ(lineStarting(atLimit.brief, " Nu="), " Nu=0.9φ[Fc×Ac+Fy×A\"s]");
    reopen();
    auto above = check(300, 300, 30, 400, 2400, 2701.0f);
    EXPECT_EQ(lineStarting(above.brief, " 配筋率="), deduction);
    EXPECT_EQ(lineStarting(above.brief, " Nu="), " Nu=0.9φ[Fc×(Ac-A\"s)+Fy×A\"s]");
}

// D = 400 (b = 0), l0 = 4400: l0/d = 11, φ = 0.95 - 0.02 x 0.5 = 0.94.
// A = 3.1415925 x 400^2/4 = 125663.7, ρ = 2000/125663.7 = 1.592 %.
// Nu = 0.846 x (14.3 x 125663.7 + 360 x 2000)/1000 = 0.846 x 2516.99 = 2129.37
// Nuk = 0.846 x (20.1 x 125663.7 + 400 x 2000)/1000 = 0.846 x 3325.84 = 2813.66
TEST_F(AxialTest, CircularColumn) {
    auto r = check(0, 400, 30, 400, 4400, 2000.0f);
    const std::vector<std::string> brief = {
        " 轴心受压柱承载力复核",
        " 圆形截面D=   400.mm; Ac=  125664.mm^2; Lo=   4400mm;A\"s=     2000.0 mm^2",
        " C30; Fyk=400. N/mm^2; 配筋率=1.592%",
        " φ= 0.9400",
        " Nu=0.9φ[Fc×Ac+Fy×A\"s]",
        "  =0.9×0.940×(14.3×  125664.+360.× 2000.0)=    2129.37kN",
        " Nuk=0.9φ[Fck×Ac+Fyk×A\"s]",
        "  =0.9×0.940×(20.1×  125664.+400.× 2000.0)=    2813.66kN",
    };
    EXPECT_EQ(r.brief, brief);
    EXPECT_EQ(r.field1025, "Nu=0.9φ(Fc×Ac+A\"s×Fy)=2129.37kN,Nuk=2813.66kN");
    const auto tex = sheetLines(r);
    EXPECT_TRUE(hasLine(tex, R"(长细比$l_0/d=   4400/ 400=  11.0,\ \varphi=0.940$\\[9pt])"));
    // The section says it is circular and gives its diameter (it printed
    // "b=    0mm,\ h=  400mm").
    EXPECT_TRUE(hasLine(tex, R"(\indent 圆形截面,\ $D=  400mm,\ l_0=   4400mm$,\ 混凝土C30,\ 纵筋400MPa,\ $A'_s=   2000.0mm^2$\\[9pt])"));
    EXPECT_NE(r.sheet.find(R"(\begin{picture})"), std::string::npos);
    expectTypesets(r, "centpjc-circle");
}

// A negative width is taken as a circle of diameter h, without a picture.
TEST_F(AxialTest, NegativeWidthIsACircleWithoutPicture) {
    auto r = check(-100, 400, 30, 400, 4400, 2000.0f);
    EXPECT_EQ(r.brief[1], " 圆形截面D=   400.mm; Ac=  125664.mm^2; Lo=   4400mm;A\"s=     2000.0 mm^2");
    EXPECT_EQ(r.field1025, "Nu=0.9φ(Fc×Ac+A\"s×Fy)=2129.37kN,Nuk=2813.66kN");
    EXPECT_EQ(r.sheet.find(R"(\begin{picture})"), std::string::npos);
    EXPECT_TRUE(hasLine(sheetLines(r), R"(长细比$l_0/d=   4400/ 400=  11.0,\ \varphi=0.940$\\[9pt])"));
}

// l0/d = 17200/400 = 43: the commentary's line comes first, φ = 0.19
// (the old rule's 0.61 would have tripled the capacity).
// Nu = 0.9 x 0.19 x 2516.99 = 430.41, Nuk = 0.171 x 3325.84 = 568.72
TEST_F(AxialTest, SlenderCircularColumnTakesTheTablesEnd) {
    auto r = check(0, 400, 30, 400, 17200, 2000.0f);
    ASSERT_GE(r.brief.size(), 9u);
    EXPECT_EQ(r.brief[0], " 圆柱长细比=   43.0 > 43,按砼规条文说明计算");
    EXPECT_EQ(r.brief[1], " 轴心受压柱承载力复核");
    EXPECT_EQ(r.brief[4], " φ= 0.1900");
    EXPECT_EQ(r.brief[6], "  =0.9×0.190×(14.3×  125664.+360.× 2000.0)=     430.41kN");
    EXPECT_EQ(r.field1025, "Nu=0.9φ(Fc×Ac+A\"s×Fy)=430.41kN,Nuk=568.72kN");
}

// Slenderness past 50 of a rectangle: the code commentary's phi = 1/[1 +
// 0.002 (l0/b - 8)^2], as the circular column goes on, not the table's end
// 0.19 held at any length (the record said "取=50 计算": the capacity of a
// shorter column). 300 x 300 at 18 m: l0/b 60, phi = 1/(1 + 0.002 x 52^2)
// = 0.15605 (0.19 before: +22 %).
TEST_F(AxialTest, SlenderRectangleGoesOnPastTheTable) {
    auto r = check(300, 300, 30, 400, 18000, 2000.0f);
    EXPECT_EQ(r.brief[0], " 砼轴心受压构件长细比=   60.0 > 50,按砼规条文说明计算");
    EXPECT_EQ(r.brief[4], " φ= 0.1561");
    const auto sheet = sheetLines(r);
    EXPECT_TRUE(hasLine(sheet, R"(长细比$l_0/b=  18000/ 300=  60.0,\ \varphi=0.156055$\\[9pt])"));
    EXPECT_TRUE(hasLine(
        sheet, R"(长细比超出规范表6.2.15，按条文说明$\varphi=1/[1+0.002(l_0/b-8)^2]$，且不大于表末的0.19\\[9pt])"));
    expectTypesets(r, "zun202slender");
}

// Button 1027's 400 x 300, C30, 400 bars, A's 1884, l0 from 16 to
// 26 m gave N 409.42 kN at every length (phi held at 0.19). GB50010-2010 6.2.15
// with the commentary's phi past l0/b 50 (b = 300):
//   l0 15 m: l0/b 50, the table's 0.19: Nu = 0.9 x 0.19 x 2394.24 = 409.42;
//   16 m: 53.3, phi = 1/(1 + 0.002 x 45.33^2) = 0.19 (0.1957 held at 0.19): 409.42;
//   20 m: 66.7, phi = 1/(1 + 0.002 x 58.67^2) = 0.12685: 273.33;
//   25 m: 83.3, phi = 1/(1 + 0.002 x 75.33^2) = 0.08097: 174.48;
//   26 m: 86.7, phi = 1/(1 + 0.002 x 78.67^2) = 0.07476: 161.08.
// N_u never rises with length, in both variants and for a circle past l0/d 43.
TEST_F(AxialTest, CapacityFallsWithLengthPastTheTable) {
    struct Case { int32_t l0; const char* result; };
    const Case cases[] = {
        {15000, "Nu=0.9φ(Fc×Ac+A\"s×Fy)=409.42kN,Nuk=541.32kN"},
        {16000, "Nu=0.9φ(Fc×Ac+A\"s×Fy)=409.42kN,Nuk=541.32kN"},
        {20000, "Nu=0.9φ(Fc×Ac+A\"s×Fy)=273.33kN,Nuk=361.39kN"},
        {25000, "Nu=0.9φ(Fc×Ac+A\"s×Fy)=174.48kN,Nuk=230.69kN"},
        {26000, "Nu=0.9φ(Fc×Ac+A\"s×Fy)=161.08kN,Nuk=212.98kN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.l0);
        reopen();
        EXPECT_EQ(check(400, 300, 30, 400, c.l0, 1884.0f).field1025, c.result);
    }
    for (int32_t b : {300, 0}) {   // a 400 x 300 rectangle, a circle of 300
        double last = HUGE_VAL, lastPlain = HUGE_VAL;
        for (int32_t l0 = 3000; l0 <= 30000; l0 += 250) {
            SCOPED_TRACE(testing::Message() << b << " " << l0);
            reopen();
            const auto r = check(b == 0 ? 0 : 400, 300, 30, 400, l0, 1884.0f);
            const double nu = std::atof(r.field1025.c_str() + r.field1025.find('=', 10) + 1);
            EXPECT_LE(nu, last);
            EXPECT_GT(nu, 0.0);
            last = nu;
            reopen();
            const auto p = plain(b == 0 ? 0 : 300, b == 0 ? 300 : 400, 30, 400, l0 / 1000.0f, 1884.0f);
            const double np = std::atof(p.field1028.c_str() + p.field1028.find('=', 10) + 1);
            EXPECT_LE(np, lastPlain);
            lastPlain = np;
        }
    }
}

TEST_F(AxialTest, NoBarAreaStopsWithItsLineAndAnEmptySheet) {
    for (float area : {0.0f, -5.0f}) {
        auto r = check(300, 300, 30, 400, 3000, area, 7);
        EXPECT_EQ(r.brief, std::vector<std::string>{" 纵筋面积不能小于等于0！"});
        EXPECT_EQ(r.field1025, "纵筋面积不能小于等于0！");
        EXPECT_TRUE(r.sheet.empty());
        EXPECT_EQ(ierr_, 7);   // left as it was
        reopen();
    }
}

// An argument CENTPJC cannot work with is refused under the sheet's heading,
// on both reports and in 1025, before any line works from it; IERR says so
// (a depth of 0 had printed "长细比= Inf", steel 601 "Fyk= NaN", bars of
// 1e30 a 1017 of asterisks). Several out at once are each named.
TEST_F(AxialTest, ArgumentsOutsideTheirRangesAreRefused) {
    const float nan = std::nanf("");
    struct Case {
        const char* name;
        int32_t b, h, grade, steel, l0;
        float area;
        std::vector<const char*> brief;
    };
    const Case cases[] = {
        {"depth 0", 300, 0, 30, 400, 3000, 1884.0f, {" 截面高度(圆截面直径)h=0超出适用范围(应大于0), CENTPJC未计算"}},
        {"C14", 300, 300, 14, 400, 3000, 1884.0f, {" 混凝土强度等级C=14超出适用范围(应在15至80之间), CENTPJC未计算"}},
        {"C81", 300, 300, 81, 400, 3000, 1884.0f, {" 混凝土强度等级C=81超出适用范围(应在15至80之间), CENTPJC未计算"}},
        {"steel 601", 300, 300, 30, 601, 3000, 1884.0f,
         {" 纵筋强度等级=601超出适用范围(应在钢筋强度等级表(235,300,335,400,500,600)中), CENTPJC未计算"}},
        {"l0 0", 300, 300, 30, 400, 0, 1884.0f, {" 计算长度l0=0超出适用范围(应大于0), CENTPJC未计算"}},
        {"bars no number", 300, 300, 30, 400, 3000, nan, {" 纵筋总面积A's=非数值超出适用范围(应为有限的数), CENTPJC未计算"}},
        {"bars of the whole section", 300, 300, 30, 400, 3000, 90000.0f,
         {" 纵筋总面积A's=90000超出适用范围(应小于截面面积A=90000), CENTPJC未计算"}},
        {"all at once", 0, -1, 90, 0, -5, 1884.0f,
         {" 截面高度(圆截面直径)h=-1超出适用范围(应大于0), CENTPJC未计算",
          " 混凝土强度等级C=90超出适用范围(应在15至80之间), CENTPJC未计算",
          " 纵筋强度等级=0超出适用范围(应在钢筋强度等级表(235,300,335,400,500,600)中), CENTPJC未计算",
          " 计算长度l0=-5超出适用范围(应大于0), CENTPJC未计算"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        const auto r = check(c.b, c.h, c.grade, c.steel, c.l0, c.area);
        EXPECT_EQ(ierr_, kArgumentRefused);
        EXPECT_EQ(r.brief, std::vector<std::string>(c.brief.begin(), c.brief.end()));
        EXPECT_EQ(refusalLines(sheetLines(r), "CENTPJC", R"(\\[9pt])").size(), c.brief.size());
        EXPECT_EQ(r.field1025, std::string(c.brief.front()).substr(1));
        EXPECT_EQ(r.field1017, "");
        EXPECT_EQ(sheetLines(r).back(), R"(\end{document})");
        expectNoNonNumbers(r);
        if (c.brief.size() > 1) expectTypesets(r, "zun202-refused");
    }
    // Just inside each range the check is worked.
    reopen();
    EXPECT_EQ(check(300, 300, 15, 235, 1, 89999.0f).field1025.find("未计算"), std::string::npos);
    EXPECT_EQ(ierr_, 0);
}

// The plain variant refuses on its brief report alone (it writes no sheet),
// the first line in 1028; bars of none are taken, below none refused.
TEST_F(AxialTest, PlainVariantRefusesOnItsBriefReport) {
    auto r = plain(400, 300, 30, 601, -1.0f, -2.0f);
    EXPECT_EQ(r.brief, (std::vector<std::string>{
                           " 纵筋强度等级=601超出适用范围(应在钢筋强度等级表(235,300,335,400,500,600)中), CENTCPJC未计算",
                           " 计算长度l0=-1超出适用范围(应大于0), CENTCPJC未计算",
                           " 纵筋总面积A's=-2超出适用范围(不应小于0), CENTCPJC未计算"}));
    EXPECT_TRUE(r.sheet.empty());
    EXPECT_EQ(r.field1028, r.brief.front().substr(1));
    EXPECT_EQ(ierr_, kArgumentRefused);
    reopen();
    r = plain(400, 300, 30, 400, 4.2f, 0.0f);
    EXPECT_EQ(r.field1028, "N=0.9φ(Fc*Ac+As*Fy)=    1420.85kN");   // 0.828 x 14.3 x 120000/1000
    EXPECT_EQ(ierr_, 0);
}

// ---- CENTCPJC --------------------------------------------------------------

// 400 x 300 at 4.2 m: the slenderness is over the shorter side, 4200/300 = 14,
// φ = 0.92 (over the width, 4200/400 = 10.5, it was 0.9725: more than the
// code allows). N = 0.828 x (14.3 x 120000 + 360 x 1884)/1000 = 1982.43
TEST_F(AxialTest, PlainVariantTakesTheShorterSide) {
    auto r = plain(400, 300, 30, 400, 4.2f, 1884.0f);
    const std::vector<std::string> brief = {
        " C30; Fc= 14.3MPa; Lo=     4.200m",
        " B,H=   400.,   300. mm; Ac=  120000. mm^2; As= 1884.0mm^2",
        " 配筋率= 1.57%",
        " Lo/h=  14.00; φ= 0.9200",   // over h, the shorter side, and named so
        " Ac=  120000.mm^2, Fc×Ac=  1715999.9N",   // fc = 0.48 x 30 - 0.1 = 14.2999992 in single precision
        " N=0.9φ(Fc*Ac+As*Fy)=    1982.43kN",
    };
    EXPECT_EQ(r.brief, brief);
    EXPECT_EQ(r.field1028, "N=0.9φ(Fc*Ac+As*Fy)=    1982.43kN");
    EXPECT_EQ(r.field1017, "1.5700");
    EXPECT_EQ(ierr_, 0);
}

// Above 3 %: 300 x 300 at 3 m, C35, grade 500: as the full check, 2339.86.
TEST_F(AxialTest, PlainVariantAboveThreePerCent) {
    auto r = plain(300, 300, 35, 500, 3.0f, 3000.0f);
    EXPECT_EQ(r.brief[2], " 配筋率= 3.33%");
    EXPECT_EQ(r.brief[5], " 配筋率= 3.33% 大于 3%, 截面积扣除钢筋面积计算");
    EXPECT_EQ(r.brief[6], " N=0.9φ(FC*(AC-AS)+AS*FY)=    2339.86kN");
    EXPECT_EQ(r.field1028, "N=0.9φ(FC*(AC-AS)+AS*FY)=    2339.86kN");
}

// Grade 600 takes f'y = 400 in axial compression, as grade 500 does (the
// concrete's 0.002 strain bounds any bar at 400; 420 before overstated N by
// 51.71 kN); grade 235 its own 210, not 270.
// Circle D = 500 at 5 m: l0/d = 10, φ = 0.9575, A = 196349.5;
// N = 0.9 x 0.9575 x (19.1 x 196349.5 + 400 x 3000)/1000 = 4265.90.
// 400 x 400 at 3.2 m: φ = 1; N = 0.9 x (14.3 x 160000 + 210 x 1600)/1000 = 2361.60
TEST_F(AxialTest, PlainVariantSteelOfEveryListedGrade) {
    auto r = plain(0, 500, 40, 600, 5.0f, 3000.0f);
    const std::vector<std::string> brief = {
        " C40; Fc= 19.1MPa; Lo=     5.000m",
        " 圆形截面D=   500. mm; Ac=  196350. mm^2; As= 3000.0mm^2",
        " 配筋率= 1.53%",
        " Lo/D=  10.00; φ= 0.9575",
        " Ac=  196350.mm^2, Fc×Ac=  3750276.0N",
        " N=0.9φ(Fc*Ac+As*Fy)=    4265.90kN",
    };
    EXPECT_EQ(r.brief, brief);
    reopen();
    auto old = plain(400, 400, 30, 235, 3.2f, 1600.0f);
    EXPECT_EQ(old.brief.back(), " N=0.9φ(Fc*Ac+As*Fy)=    2361.60kN");
}

// The bars given against GB50010-2010 8.5.1 (0.55 % in all for 400 bars,
// shall) and 9.3.1 (5 %, should), 300 x 300 (A = 90000), C30, l0 3 m: the
// capacity is worked as before and the result line and the brief say which
// limit fails; the sheet states the ratio either way. 9000 mm2 (10 %) had
// given 3879.30 kN without a word, 198 mm2 (0.22 %) 1198.64 kN.
TEST_F(AxialTest, GivenBarsAgainstTheLeastAndLargestRatios) {
    struct Case { float area; const char* tag; const char* brief; };
    const Case cases[] = {
        {9000.0f, "(ρ>5%,9.3.1)",
         " 全部纵筋配筋率ρ=A\"s/A=   9000.0/    90000.=10.00%>5.00%, 超过规范9.3.1全部纵向钢筋配筋率不宜大于5%的规定"},
        {4510.0f, "(ρ>5%,9.3.1)",
         " 全部纵筋配筋率ρ=A\"s/A=   4510.0/    90000.= 5.01%>5.00%, 超过规范9.3.1全部纵向钢筋配筋率不宜大于5%的规定"},
        // 4501 is 5.0011 %: the ratio and its bound to the places that show
        // how they compare (it had read "5.00%>5.00%"); 494.9 likewise
        // against 0.55 % ("0.55%<0.55%").
        {4501.0f, "(ρ>5%,9.3.1)",
         " 全部纵筋配筋率ρ=A\"s/A=   4501.0/    90000.= 5.001%>5.000%, 超过规范9.3.1全部纵向钢筋配筋率不宜大于5%的规定"},
        {4500.0f, "", nullptr},
        {495.0f, "", nullptr},
        {494.9f, "(不满足8.5.1)",
         " 全部纵筋配筋率ρ=A\"s/A=    494.9/    90000.= 0.5499%<0.5500%, 不满足规范8.5.1全部纵向钢筋的最小配筋率"},
        {490.0f, "(不满足8.5.1)",
         " 全部纵筋配筋率ρ=A\"s/A=    490.0/    90000.= 0.54%<0.55%, 不满足规范8.5.1全部纵向钢筋的最小配筋率"},
        {198.0f, "(不满足8.5.1)",
         " 全部纵筋配筋率ρ=A\"s/A=    198.0/    90000.= 0.22%<0.55%, 不满足规范8.5.1全部纵向钢筋的最小配筋率"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        reopen();
        auto r = check(300, 300, 30, 400, 3000, c.area);
        const std::string tag = c.tag;
        EXPECT_EQ(r.field1025.size() >= tag.size() ? r.field1025.substr(r.field1025.size() - tag.size()) : "", tag)
            << r.field1025;
        if (!tag.empty()) {
            EXPECT_EQ(r.field1025.find("(", r.field1025.find("kN,")), r.field1025.size() - tag.size());
        }
        const bool said = c.brief != nullptr;
        EXPECT_EQ(said, std::any_of(r.brief.begin(), r.brief.end(),
                                    [](const std::string& l) { return l.find("全部纵筋配筋率ρ=") != std::string::npos; }));
        if (said) { EXPECT_TRUE(hasLine(r.brief, c.brief)); }
        const auto tex = sheetLines(r);
        EXPECT_TRUE(std::any_of(tex.begin(), tex.end(),
                                [](const std::string& l) { return l.rfind(R"(全部纵筋配筋率$\rho=A'_s/A=)", 0) == 0; }));
        if (c.area == 4501.0f) {
            EXPECT_TRUE(hasLine(tex, R"(全部纵筋配筋率$\rho=A'_s/A=   4501.0/    90000.= 5.001\%>5.000\%$,\ 超过规范9.3.1全部纵向钢筋配筋率不宜大于5\%的规定\\[9pt])"));
        }
        if (c.area == 9000.0f) {
            EXPECT_EQ(r.field1017, "10.0000");   // F6.4 had room for 9.9999 at most
            EXPECT_NE(r.field1025.find("=3879.3kN,"), std::string::npos) << r.field1025;
            expectTypesets(r, "centpjc-past-five");
        }
    }
}

// Field 1017 shows the ratio whole up to the most the dialog takes, bars just
// short of the section: 89999.99 of 90000 is 99.99999 %, 100.0000 at four
// places, which F6.4 (and F7.4) showed as asterisks.
TEST_F(AxialTest, TheRatioFieldShowsEveryRatioTheDialogTakes) {
    struct Case { float area; const char* shown; };
    for (const Case& c : {Case{89999.99f, "100.0000"}, Case{45838.0f, "50.9311"}, Case{900.0f, "1.0000"}}) {
        reopen();
        EXPECT_EQ(check(300, 300, 30, 400, 3000, c.area).field1017, c.shown) << c.area;
    }
}

}  // namespace
}  // namespace woj::test

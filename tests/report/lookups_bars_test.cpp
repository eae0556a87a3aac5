// Bar areas, bar choice, hoop lengths and minimum column steel.
#include <cmath>
#include <string>

#include "basis/bars.h"
#include "report/lookups.h"
#include "tests/basis/basis_fixture.h"

namespace woj::test {
namespace {

using BarsTest = BasisTest;

// Each row is a diameter code and its one-bar area. EXPECT_EQ compares the float exactly, so every
// stored area must equal its literal to the last bit. A known code must write nothing to the text
// window or to unit 8.
TEST_F(BarsTest, OneBarAreaByCode) {
    const struct { int32_t idg; float area; } rows[] = {
        {6, 28.3f},   {7, 33.2f},   {8, 50.3f},   {10, 78.5f},   {12, 113.1f},  {14, 153.9f},
        {16, 201.1f}, {18, 254.5f}, {20, 314.2f}, {22, 380.1f},  {25, 490.9f},  {28, 615.8f},
        {32, 804.2f}, {36, 1017.9f}, {40, 1256.6f}, {50, 1963.5f},
    };
    for (const auto& r : rows) EXPECT_EQ(FASGJ(r.idg).f(), r.area) << r.idg;
    EXPECT_EQ(textWindow(), "");
    EXPECT_EQ(report(8), "");
}

// Codes 9 and 60 are not in the table, so each call gives NaN. The text window gets one line per
// call without the code. Unit 8 gets one line per call with the code right-justified in five
// columns ("    9", "   60").
TEST_F(BarsTest, OneBarAreaOfAnUnknownCodeIsReportedAndNaN) {
    EXPECT_TRUE(std::isnan(FASGJ(9)));
    EXPECT_TRUE(std::isnan(FASGJ(60)));
    EXPECT_EQ(textWindow(), " ERROR ! in FASGJ\r\n ERROR ! in FASGJ\r\n");
    EXPECT_EQ(report(8), " ERROR ! in FASGJ,idg=    9\r\n ERROR ! in FASGJ,idg=   60\r\n");
}

// The first argument, 3, is the column number that an error record names. Code 0 gives 1.0, not an
// error. The other areas are mostly the doubled one-bar areas rounded to whole units: for code 8,
// 2 × 50.3 = 100.6 is stored as 101. Code 7 keeps 66.4.
TEST_F(BarsTest, TwoStirrupLegsByCode) {
    const struct { int32_t idg; float area; } rows[] = {
        {0, 1.0f}, {6, 57.0f}, {7, 66.4f}, {8, 101.0f}, {10, 157.0f}, {12, 226.0f}, {14, 308.0f}, {16, 402.0f},
    };
    for (const auto& r : rows) EXPECT_EQ(GETAS2G(3, r.idg).f(), r.area) << r.idg;
    EXPECT_EQ(report(8), "");
}

// Code 18 is past the last stirrup row, 16. The record names column 3 and appends the bad code
// right after the message text.
TEST_F(BarsTest, TwoStirrupLegsOfAnUnknownCodeIsReportedAndNaN) {
    EXPECT_TRUE(std::isnan(GETAS2G(3, 18)));
    EXPECT_EQ(textWindow(), " 柱箍筋直径有误！可能是纵筋配筋失败引起。\r\n");
    EXPECT_EQ(report(8), " GETAS2G, 第   3 号柱箍筋直径有误18 可能是纵筋配筋失败引起。\r\n");
}

// Each bound is the top of a diameter's area band. An area equal to the bound picks that diameter,
// and 0.1 more picks the next one. No row returns code 7. The 28 and 32 bounds (615.3, 804.3) are
// not the one-bar areas tested above (615.8, 804.2).
TEST_F(BarsTest, BarForAnAreaAtEachBound) {
    const struct { float bound; int32_t dia, next; } rows[] = {
        {28.3f, 6, 8},     {50.3f, 8, 10},    {78.5f, 10, 12},    {113.1f, 12, 14},  {153.9f, 14, 16},
        {201.1f, 16, 18},  {254.5f, 18, 20},  {314.2f, 20, 22},   {380.1f, 22, 25},  {490.9f, 25, 28},
        {615.3f, 28, 32},  {804.3f, 32, 36},  {1017.9f, 36, 40},  {1256.6f, 40, 50},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(IFINDSD(r.bound), r.dia) << r.bound;
        EXPECT_EQ(IFINDSD(r.bound + 0.1f), r.next) << r.bound;
    }
    EXPECT_EQ(IFINDSD(615.5f), 32);   // above the 28 mm bound, though below its bar's area
    EXPECT_EQ(IFINDSD(1963.5f), 50);
    // Zero and negative areas fall into the first band and give the smallest bar, 6.
    EXPECT_EQ(IFINDSD(0.0f), 6);
    EXPECT_EQ(IFINDSD(-10.0f), 6);
    EXPECT_EQ(report(8), "");
}

// Above the 50 mm bound of 1963.5 the result is 60, which FASGJ treats as unknown. Each call
// writes its own unit-8 record, so two calls give two identical lines.
TEST_F(BarsTest, BarForAnAreaBeyondTheLargestGives60WithItsRecord) {
    EXPECT_EQ(IFINDSD(1963.6f), 60);
    EXPECT_EQ(IFINDSD(2000.0f), 60);
    EXPECT_EQ(report(8), " WRONG for FINDSD, THE STEEL BAR\"S DIAMETER > 50\r\n"
                         " WRONG for FINDSD, THE STEEL BAR\"S DIAMETER > 50\r\n");
}

// The rows show an outer hoop 2[(h-52)+(b-52)] plus inner legs that depend on the width and height
// band. For 500 × 700: 2(648+448) = 2192, plus 2·648 + 3·448 = 4832. For 200 × 900 and 300 × 1300
// only the outer hoop remains. Width 235 adds one b-52 leg (1082 + 183 = 1265), while 236 adds a
// diagonal hoop instead.
TEST_F(BarsTest, HoopLengthByBandOfWidthAndHeight) {
    const struct { float b, h; double len; } rows[] = {
        {200, 400, 1140},  {235, 410, 1265},  {200, 500, 1488},   {200, 700, 2036},  {200, 900, 1992},
        {300, 500, 2336},  {300, 700, 3184},  {300, 900, 4032},   {300, 1100, 4880}, {300, 1300, 2992},
        {500, 605, 4004},  {500, 700, 4832},  {500, 900, 6080},   {700, 900, 8128},
        {900, 1100, 12224}, {1100, 1100, 14672}, {1300, 1300, 4992},
        // The diamond hoop of a square core: 2 x sqrt(2) x 348 added.
        {400, 400, 1392 + 2 * std::sqrt(2.0) * 348},
        {236, 410, 1084 + 2 * std::sqrt(184.0 * 184 + 358.0 * 358)},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.b) + " x " + std::to_string(r.h));
        EXPECT_NEAR(FNDCL(r.b, r.h), r.len, 0.01);
        REAL cl = 0.0f;
        FINDCL(r.b, r.h, cl);
        // FINDCL writes through its reference argument and must agree bit for bit with FNDCL's
        // return value.
        EXPECT_EQ(cl.f(), FNDCL(r.b, r.h).f());
    }
}

// Unit 9 gets three lines: the heading, the outer hoop 2[(700-52)+(500-52)] = 2192, and the total
// with 2 and 3 inner legs, 2192 + 1296 + 1344 = 4832. Unit 8 stays empty.
TEST_F(BarsTest, HoopDerivationRecords) {
    REAL cl = 0.0f;
    FINDCL(500.0f, 700.0f, cl);
    EXPECT_EQ(cl.f(), 4832.0f);
    EXPECT_EQ(report(9),
              "计算矩形截面箍筋长度\\\\[9pt]\r\n"
              "外围矩形箍筋长度$l_c=2[(h-52)+(b-52)]=    2192.mm$\\\\[9pt]\r\n"
              "加内部两方向2和3肢箍筋长$l=l_c+2(h-52)+3(b-52)=    4832.mm$\\\\[9pt]\r\n");
    EXPECT_EQ(report(8), "");
}

TEST_F(BarsTest, HoopDerivationRowsByBand) {
    const struct { float b, h; const char* row; } cases[] = {
        {500, 500, "各二肢箍筋长$l=l_c+2[(h-52)+(b-52)]="},
        {500, 900, "2和4肢箍筋长$l=l_c+2(h-52)+4(b-52)="},
        {500, 1100, "2和5肢箍筋长$l=l_c+2(h-52)+5(b-52)="},
        {700, 700, "各三肢箍筋长$l=l_c+3[(h-52)+(b-52)]="},
        {700, 900, "3和4肢箍筋长$l=l_c+3(h-52)+4(b-52)="},
        {700, 1100, "3和5肢箍筋长$l=l_c+3(h-52)+5(b-52)="},
        {900, 900, "各四肢箍筋长$l=l_c+4[(h-52)+(b-52)]="},
        {900, 1100, "4和5肢箍筋长$l=l_c+4(h-52)+5(b-52)="},
        {1100, 1300, "各五肢箍筋长$l=l_c+5[(h-52)+(b-52)]="},
        // No third record: narrow sections, and heights outside the band's rows.
        {400, 400, nullptr}, {200, 700, nullptr}, {500, 605, nullptr}, {500, 400, nullptr},
        {700, 1300, nullptr}, {1300, 1300, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.b) + " x " + std::to_string(c.h));
        // Unit 9 is reopened for each case, so report(9) holds only this call's lines.
        ASSERT_EQ(openWrite(9, kTex), IOS_OK);
        REAL cl = 0.0f;
        FINDCL(c.b, c.h, cl);
        const std::string tex = report(9);
        const std::size_t third = tex.find("加内部两方向");
        if (c.row) {
            ASSERT_NE(third, std::string::npos);
            // The third line must match exactly, with the length printed by fmtF(9, 0, cl) and the
            // same LaTeX line break as the other lines.
            EXPECT_EQ(tex.substr(third), "加内部两方向" + std::string(c.row) + fmtF(9, 0, cl) + "mm$\\\\[9pt]\r\n");
        } else {
            EXPECT_EQ(third, std::string::npos);
        }
        // The heading must start the report in every case, whether or not a third line follows.
        EXPECT_EQ(tex.rfind("计算矩形截面箍筋长度", 0), 0u);
    }
}

// The gross area is 250000 for every row, so the expected steel area is 250000 × ratio. Grades 0
// and 6 fall back to 0.006 whatever the corner flag. A flag of 2 with grade 1 gives the flag-0
// ratio.
TEST_F(BarsTest, MinimumColumnSteelByGrade) {
    const struct { int32_t grade, corner; float ratio; } rows[] = {
        {1, 0, 0.01f},  {1, 1, 0.012f}, {2, 0, 0.008f}, {2, 1, 0.01f},  {3, 0, 0.007f}, {3, 1, 0.009f},
        {4, 0, 0.006f}, {4, 1, 0.008f}, {5, 0, 0.006f}, {5, 1, 0.008f}, {0, 0, 0.006f}, {0, 1, 0.006f},
        {6, 1, 0.006f}, {1, 2, 0.01f},
    };
    for (const auto& r : rows) {
        // The output starts at -1, so a call that never wrote it would fail the comparison.
        REAL asmin = -1.0f;
        CPMIN(r.grade, r.corner, 250000.0f, asmin);
        EXPECT_FLOAT_EQ(asmin.f(), 250000.0f * r.ratio) << r.grade << "/" << r.corner;
    }
}

}  // namespace
}  // namespace woj::test

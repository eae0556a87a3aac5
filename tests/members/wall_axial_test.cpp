// Walls as axial members: a small eccentricity is also checked out of the
// plane of bending (GB50010-2010 6.2.17 with 6.2.15, at phi = 1 since the
// routines have no height), and a seismic wall of grade 1 to 3 names the
// axial-ratio limit of 11.7.16.
#include <cmath>

#include "members/wall.h"
#include "tests/members/wallsupport.h"

namespace woj::test {
namespace {

class WallAxial : public MemberSheetTest {
protected:
    // A 200 x 2000 wall, C30 (f_c 14.3), HRB400 end and web bars
    // (f'_y 360), a = a' = 200, M = 100 kN m, gamma_0 = 1.0.
    struct In {
        int32_t IB = 200, IH = 2000, KGRADE = 5;
        REAL XM = 100.0f, XN = 6000.0f, ASW = 800.0f, RHOSW = 0.25f, HSW = 1600.0f;
    } in;
    REAL ALPHA1 = 0.0f, AS = 123.0f, ASWOUT = 0.0f;
    int32_t KERR = -1;
    // WALLHM with the web bars' area ASW.
    LibraryResult flanged() {
        reopen();
        return runBody([&] {
            const REAL g0 = 1.0f, zero = 0.0f, un = 0.0f;
            WALLHM(ALPHA1, g0, in.IB, in.IH, zero, zero, zero, zero, 30, 400, 400, 200, 200, in.KGRADE, in.ASW, un,
                   un, in.XM, in.XN, AS, KERR);
        });
    }
    // WALLCM with web bars of ratio RHOSW over HSW (0.25 % x 200 x 1600 = 800 mm2).
    LibraryResult plain() {
        reopen();
        return runBody([&] {
            const REAL g0 = 1.0f, zero = 0.0f;
            WALLCM(ALPHA1, g0, in.IB, in.IH, zero, zero, zero, zero, in.HSW, 30, 400, 400, 200, 200, in.KGRADE,
                   ASWOUT, in.RHOSW, in.XM, in.XN, AS, KERR);
        });
    }
    // 0.9 phi (f_c A + f'_y (2 A_s + A_sw)) at phi = 1, worked here, kN.
    static double axialCapacity(double as, double asw) {
        const double a = 200.0 * 2000.0, bars = 2.0 * as + asw;
        const double area = bars > 0.03 * a ? a - bars : a;
        return 0.9 * (14.3 * area + 360.0 * bars) / 1000.0;
    }
};

// The cases of the fault, worked by hand:
//   N 6000, gamma_0 1: the moment balance gave 759.6 mm2 (KERR 0), while
//     0.9 (14.3 x 400000 + 360 x (2 x 759.6 + 800)) = 5899.4 kN < 6000;
//     A_s = (6e6 / 0.9 - 5720000 - 360 x 800) / 720 = 914.8 mm2
//   seismic grade 2, N 7000: gamma_RE N = 5950 kN;
//     A_s = (5.95e6 / 0.9 - 5720000 - 288000) / 720 = 837.7 mm2
TEST_F(WallAxial, SmallEccentricityIsCheckedOutOfPlane) {
    struct Case {
        int32_t grade;
        float xn, as;
        int32_t kerr;
    };
    const Case cases[] = {{5, 6000.0f, 914.8f, kWallAxialGoverns}, {2, 7000.0f, 837.7f, kWallAxialGoverns}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "grade " << k.grade << " N " << k.xn);
        in.KGRADE = k.grade;
        in.XN = k.xn;
        auto r = plain();
        EXPECT_NEAR(AS, k.as, 0.05);
        EXPECT_EQ(KERR, k.kerr);
        EXPECT_EQ(lineStarting(r.brief, " 小偏心受压,按轴心受压验算垂直于弯矩作用平面"),
                  " 小偏心受压,按轴心受压验算垂直于弯矩作用平面(规范6.2.17、6.2.15),无构件高度取φ=1.0,"
                  "按l0/b的φ由调用者验算");
        EXPECT_NE(lineStarting(r.brief, " 垂直于弯矩作用平面受压承载力不足,按此取As=A's="), "");
        if (k.grade == 5) expectTypesets(r, "wall-out-of-plane");
    }
    // The flanged wall's own formula gives 1195.1 mm2 at N 6000 (e = 883.3 as
    // printed): the check is met, 0.9 (5720000 + 360 x (2 x 1195.1 + 800)) =
    // 6181.6 kN, and says so.
    in.KGRADE = 5;
    in.XN = 6000.0f;
    auto r = flanged();
    EXPECT_NEAR(AS, 1195.1, 0.05);
    EXPECT_EQ(KERR, kWallDesigned);
    EXPECT_NE(lineStarting(r.brief, " 小偏心受压,按轴心受压验算"), "");
    EXPECT_EQ(lineStarting(r.brief, " 垂直于弯矩作用平面受压承载力不足"), "");
    EXPECT_NE(lineStarting(r.brief, " A's=2As+Asw=   3190.2mm^2"), "");
    EXPECT_GE(axialCapacity(AS, 800.0), 6000.0);
}

// Past 3 % of bars the concrete area is A less A'_s (6.2.15): a 200 x 1000
// wall under N 5000, M 100, web bars 1 % over 400 mm (800 mm2). The moment
// balance gives 3676.81 mm2 a side (e = 353.3 as printed), 2 x 3676.81 +
// 800 = 8153.6 mm2 > 3 % of 200000: 0.9 (14.3 x (200000 - 8153.6) + 360 x
// 8153.6) = 5110.8 kN >= 5000. The reports add the total from the terms as
// they print them: 2 x 3676.8 + 800.0 = 8153.6.
TEST_F(WallAxial, PastThreePerCentTheBarsLeaveTheConcreteArea) {
    in.IH = 1000;
    in.HSW = 400.0f;
    in.RHOSW = 1.0f;
    struct Case { float xn, as; int32_t kerr; };
    for (const Case& k : {Case{5000.0f, 3676.8f, kWallDesigned}}) {
        SCOPED_TRACE(k.xn);
        in.XN = k.xn;
        auto r = plain();
        EXPECT_NEAR(AS, k.as, 0.1);
        EXPECT_EQ(KERR, k.kerr);
        EXPECT_NE(r.sheet.find(R"(0.9\varphi[f_c(A-A^,_s)+)"), std::string::npos);
        EXPECT_NE(lineStarting(r.brief, " A's=2As+Asw=   8153.6mm^2(ρ'= 4.08%); 0.9φ(fc(A-A's)+f'y×2As+f'yw×Asw)=   5110.8kN≥γ0N="), "");
    }
}

// Sweep of N across the check on both routines: wherever the design is a
// small eccentricity the bars it returns carry gamma N out of the plane at
// phi = 1, and more N never gives fewer bars.
TEST_F(WallAxial, SweepCarriesTheLoadOutOfPlane) {
    for (int32_t grade : {5, 2})
        for (int road = 0; road < 2; ++road) {
            double last = 0.0;
            for (int step = 0; step <= 40; ++step) {
                in.KGRADE = grade;
                in.XN = 3000.0f + 150.0f * step;
                SCOPED_TRACE(testing::Message() << "grade " << grade << " road " << road << " N " << in.XN);
                auto r = road == 0 ? flanged() : plain();
                const bool small = lineStarting(r.brief, " 小偏心受压,按轴心受压验算") != "";
                const double gn = (grade < 5 ? 0.85 : 1.0) * in.XN;
                if (small) {
                    EXPECT_GE(axialCapacity(AS, 800.0), gn * (1.0 - 1e-6));
                }
                EXPECT_GE(double(AS), last - 0.05);
                last = AS;
            }
        }
}

// GB50010-2010 11.7.16: N / (f_c A) of a seismic wall against 0.5 (grade 1)
// or 0.6 (grades 2, 3), named on both reports; grade 4 and non-seismic
// design have no limit. 0.6 x 14.3 x 400000 = 3432 kN: 3431 meets it, 3433
// does not; 0.5 x 14.3 x 400000 = 2860 kN for grade 1: 2859 meets it, 2861
// does not.
TEST_F(WallAxial, AxialRatioOfSeismicWalls) {
    struct Case {
        int32_t grade;
        float xn;
        const char* line;   // the brief line, or nullptr for none
    };
    const Case cases[] = {
        {2, 3431.0f, " 轴压比N/(fcA)=  3431000./(14.3×  400000.)=0.5998≤0.6(规范11.7.16,二级);"
                     "N应取重力荷载代表值作用下的设计值,此处按输入N,由设计者核定"},
        {3, 3433.0f, " 轴压比N/(fcA)=  3433000./(14.3×  400000.)=0.6002>0.6(规范11.7.16,三级),超过限值;"
                     "N应取重力荷载代表值作用下的设计值,此处按输入N,由设计者核定"},
        {1, 2859.0f, " 轴压比N/(fcA)=  2859000./(14.3×  400000.)=0.4998≤0.5(规范11.7.16,一级,9度时0.4);"
                     "N应取重力荷载代表值作用下的设计值,此处按输入N,由设计者核定"},
        {1, 2861.0f, " 轴压比N/(fcA)=  2861000./(14.3×  400000.)=0.5002>0.5(规范11.7.16,一级,9度时0.4),超过限值;"
                     "N应取重力荷载代表值作用下的设计值,此处按输入N,由设计者核定"},
        {2, 7000.0f, " 轴压比N/(fcA)=  7000000./(14.3×  400000.)=1.224>0.6(规范11.7.16,二级),超过限值;"
                     "N应取重力荷载代表值作用下的设计值,此处按输入N,由设计者核定"},
        {4, 7000.0f, nullptr},
        {5, 7000.0f, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "grade " << k.grade << " N " << k.xn);
        in.KGRADE = k.grade;
        in.XN = k.xn;
        for (int road = 0; road < 2; ++road) {
            auto r = road == 0 ? flanged() : plain();
            EXPECT_EQ(lineStarting(r.brief, " 轴压比N/(fcA)="), k.line ? k.line : "") << road;
            EXPECT_EQ(lineStarting(sheetLines(r), R"(轴压比$\frac{N}{f_cA}=)") != "", k.line != nullptr);
        }
    }
}

// End and web bars as much as the section or more leave it no concrete:
// no capacity is stated (f_c (A - A'_s) had printed 14.3 x -48373. and a
// verdict), and there is no design. A 200 x 2000 wall with flanges 600 x
// 200 at both ends (A = 560000), a = a' = 200, A_sw 360000 (all that the web
// b h_w0 takes), M 100: N 60000 designs A_s = 79041.2 (A'_s = 518082.4, 92.5 %
// of A, checked); N 90000 asks A_s = 124186.5, A'_s = 608373.0 > A: refused.
TEST_F(WallAxial, BarsAsMuchAsTheSectionAreNoDesign) {
    for (const float n : {60000.0f, 90000.0f}) {
        SCOPED_TRACE(n);
        reopen();
        const LibraryResult r = runBody([&] {
            const REAL g0 = 1.0f, bf = 600.0f, hf = 200.0f, asw = 360000.0f, un = 0.0f, m = 100.0f, xn = n;
            WALLHM(ALPHA1, g0, in.IB, in.IH, bf, hf, bf, hf, 30, 400, 300, 200, 200, 5, asw, un, un, m, xn, AS, KERR);
        });
        if (n < 70000.0f) {
            EXPECT_NE(KERR, kWallRefused);
            EXPECT_NE(lineStarting(r.brief, " A's=2As+Asw= 518082.4mm^2(ρ'=92.51%)"), "");
            continue;
        }
        EXPECT_EQ(lineStarting(r.brief, " A's=2As+Asw="),
                  " A's=2As+Asw= 608373.0mm^2≥A=  560000.mm^2,钢筋不能多于截面,截面太小,请增大后再算,未求出A\"s");
        EXPECT_TRUE(hasLine(sheetLines(r), R"($A^,_s=2A_s+A_{sw}= 608373.0mm^2\geq A=  560000.mm^2$,\ 钢筋不能多于截面,\ 截面太小,\ 请增大后再算,\ 未求出$A^,_s$\\[9pt])"));
        EXPECT_EQ(lineStarting(sheetLines(r), R"($0.9\varphi)"), "");
        EXPECT_EQ(AS, 0.0f);
        EXPECT_EQ(KERR, kWallRefused);
    }
}

}  // namespace
}  // namespace woj::test

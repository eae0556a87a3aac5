// Circular column under a given axial force: the compression zone found by
// the search, the moment and eccentricity at it, the section too small, and
// a force the search cannot meet.
#include "columns/circn.h"

#include <cmath>
#include <limits>

#include "report/givenvalue.h"
#include "runtime/format.h"
#include "tests/support/library.h"

namespace woj::test {
namespace {

// The column of the worked cases: D = 600, as = 40, C30 (fc = 14.3), bars
// of fy = 360 with As = 3000 mm², on their own circle rs = 300 − 40 = 260 as
// GB50010-2010 E.0.4 has them (the area was first converted to a circle of
// 0.86 r: 3000 × 0.866667/0.86 = 3023.26, 0.8 % more steel than given):
//   A = 3.141593 × 600² / 4 = 282743.4 mm²; α1 fc A = 4043230 N;
//   fy As = 360 × 3000 = 1080000 N.
// Axial resistance N(α) = α α1 fc A (1 − sin 2πα / 2πα) + (3α − 1.25 or α) fy As:
//   N(0.1) = −999917, N(0.3625) = 800850, N(0.625) = 3657042,
//   N(0.8125) = 4757141, N(1.0) = 5123230 (N).
struct Column {
    int32_t ia = 40, id = 600, ics = 30;
    float fc = 14.3f, fy = 360.0f, as0 = 3000.0f;
};

class CircnTest : public LibraryTest {
protected:
    LibraryResult run(float nkN, const Column& c = Column{}) {
        const int32_t ics = c.ics;
        const REAL fc = c.fc, fy = c.fy, n = nkN;
        as = c.as0;
        return runBody([&] { RCCPJFH(c.ia, c.id, ics, fc, fy, n, as, emax); });
    }
    static std::vector<std::string> body(const LibraryResult& r) {
        auto ls = sheetLines(r);
        size_t from = 0;
        while (from < ls.size() && ls[from] != R"(三、示意图\\)") ++from;
        return {ls.begin() + static_cast<std::ptrdiff_t>(from + 1), ls.end() - 1};
    }
    REAL as = 0.0f, emax = -1.0f;
};

// The lines every run opens with.
const std::vector<std::string> kBriefHead{
    " 纵筋按实际位置rs=r-as=   300- 40=   260mm计算, As=      3000.0mm^2",
    " A=0.25πD^2=0.25×3.1416×  600^2=     282743.mm^2",
    " 设α2=0.625则Nk=α×α1×FcA(1-(sin2πα)/{2πα}+(3α-1.25)Fy×As=  3657.04kN≥N",
};
const std::vector<std::string> kSheetHead{
    R"(纵筋按实际位置$r_s=r-a_s=   300- 40=   260mm$计算,\ $A_s=      3000.0mm^2$\\[9pt])",
    R"($A=0.25\pi D^2=0.25\times3.1416\times  600^2=     282743.mm^2$\\[9pt])",
    R"($\alpha_1Af_c= 1.00\times     282743.\times 14.3=    4043230.N$\\[9pt])",
    R"($f_yA_s= 360.\times   3000.0=    1080000.N$\\[9pt])",
    R"(设$\alpha_2=0.625$则$N_k=\alpha\alpha_1f_cA(1-{sin2\pi\alpha}/{2\pi\alpha})+(3\alpha-1.25)f_yA_s=  3657.04kN\geq N$\\[9pt])",
};

std::vector<std::string> joined(std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// N = 800.85 kN: N(0.625) is above it, so the search runs in [0.1, 0.625];
// the first halving, α = 0.3625, gives 800850 N, within 20 N.
//   αt = 1.25 − 0.725 = 0.525; sin πα = 0.90814, sin παt = 0.99692;
//   M = 2/3 × 4043230 × 300 × 0.90814³ / π + 1080000 × 260 × (0.90814 + 0.99692) / π
//     = 192.78 + 170.28 = 363.06 kN·m (0.667 in place of 2/3 gave 0.05 % more);
//   e_max = 363.06e6 / 800850 = 453.34 mm.
TEST_F(CircnTest, CompressionZoneBelowFiveEighths) {
    auto r = run(800.85f);
    EXPECT_EQ(r.brief, joined(kBriefHead, {
        " 迭代至抗力与作用力相差不到20N, α= 0.3625",
        " 求解得α=    0.3625, Nr=     800850.N",
        " M=2/3×α1×Fc×A×r×sin^3(πα)/π+Fy×As×rs×[sin(πα)+sin(παt)]/π",
        " =(2/3×1.00×14.30×     282743.× 300× 0.908^3+ 360.×   3000.0× 260×[ 0.908+( 0.997)])/3.1416",
        " =      363.06kN·m",
        " α=0.3625",
        " Emax(=η×e0+ea)=Mmax/N=       363.1×10^6/     800850.=    453.3mm",
    }));
    EXPECT_EQ(body(r), joined(kSheetHead, {
        R"(抗力与作用力相差不到$20N,\ \alpha= 0.3625$\\[9pt])",
        R"(求解得$\alpha=    0.3625,\ N_R=     800850.N$\\[9pt])",
        R"($\pi\alpha= 1.139,\ sin\pi\alpha= 0.908,\ \alpha_t=1.25-2\alpha= 0.525,\ sin\pi\alpha_t= 0.997$\\[9pt])",
        R"($M=\frac{2}{3}\alpha_1f_cAr\frac{sin^3\pi\alpha}{\pi}+f_yA_sr_s\frac{sin\pi\alpha+sin\pi\alpha_t}{\pi}$\\[9pt])",
        R"($=(\frac{2}{3}\times1.00\times14.30\times     282743.\times 300\times 0.908^3+ 360.\times   3000.0\times 260\times[ 0.908+( 0.997)])/3.1416$\\[9pt])",
        R"($=      363.06kN\bullet m$\\[9pt])",
        R"(偏安全取$e_1=e_2$则\\[9pt])",
        R"($e_{max}(=\eta e_2+e_a)=M_{max}/N=       363.1\times10^6/     800850.=    453.3mm$\\[9pt])",
    }));
    EXPECT_EQ(r.field1025, "可承担Mmax=363.06kN·m或Emax=    453.3mm");
    EXPECT_EQ(r.field1028, "");
    EXPECT_NEAR(emax, 453.345, 0.01);
    EXPECT_FLOAT_EQ(as, 3000.0f);   // the area as given
    expectTypesets(r, "rccpjfh");
}

// N = 4757.14 kN lies between N(0.625) and N(1.0): the search runs in
// [0.625, 1.0] and its first value, α = 0.8125, gives 4757141 N.
//   sin πα = 0.55557; M = 2/3 × 4043230 × 300 × 0.55557³ / π
//     + 1080000 × 260 × 0.55557 / π = 93.80 kN·m;  e_max = 93.80e6 / 4757140 = 19.72 mm.
TEST_F(CircnTest, CompressionZoneAboveFiveEighths) {
    auto r = run(4757.14f);
    EXPECT_EQ(r.brief, joined(kBriefHead, {
        " 迭代至抗力与作用力相差不到20N, α= 0.8125",
        " 求解得α=    0.8125, Nr=    4757141.N",
        " M=2/3×α1×Fc×A×r×sin^3(πα)/π+Fy×As×rs×sin(πα)/π",
        " =(2/3×1.00×14.30×     282743.× 300× 0.556^3+ 360.×   3000.0× 260× 0.556)/3.1416",
        " =       93.80kN·m",
        " α=0.8125",
        " Emax(=η×e0+ea)=Mmax/N=        93.8×10^6/    4757140.=     19.7mm",
    }));
    EXPECT_EQ(body(r), joined(kSheetHead, {
        R"(抗力与作用力相差不到$20N,\ \alpha= 0.8125$\\[9pt])",
        R"(求解得$\alpha=    0.8125,\ N_R=    4757141.N$\\[9pt])",
        R"($\pi\alpha= 2.553,\ sin\pi\alpha= 0.556,\ \alpha_t=0$\\[9pt])",
        R"($M=\frac{2}{3}\alpha_1f_cAr\frac{sin^3\pi\alpha}{\pi}+f_yA_sr_s\frac{sin\pi\alpha}{\pi}$\\[9pt])",
        R"($=[\frac{2}{3}\times1.00\times14.30\times     282743.\times 300\times 0.556^3+ 360.\times   3000.0\times 260\times 0.556]/3.1416$\\[9pt])",
        R"($=       93.80kN\bullet m$\\[9pt])",
        R"(偏安全取$e_1=e_2$则\\[9pt])",
        R"($e_{max}(=\eta e_2+e_a)=M_{max}/N=        93.8\times10^6/    4757140.=     19.7mm$\\[9pt])",
    }));
    EXPECT_EQ(r.field1025, "可承担Mmax=93.80kN·m或Emax=     19.7mm");
    EXPECT_NEAR(emax, 19.717, 0.001);
}

// N = 3657.04 kN is within 20 N of N(0.625) = 3657042: the search stops at
// once, and the moment takes αt = 1.25 − 1.25 = 0.
//   sin πα = 0.92388; M = 2/3 × 4043230 × 300 × 0.92388³ / π
//     + 1080000 × 260 × 0.92388 / π = 285.56 kN·m;  e_max = 285.56e6 / 3657040 = 78.08 mm.
TEST_F(CircnTest, ForceAtFiveEighthsStopsAtOnce) {
    auto r = run(3657.04f);
    const auto b = body(r);
    EXPECT_EQ(b[5], R"(抗力与作用力相差不到$20N,\ \alpha= 0.6250$\\[9pt])");
    EXPECT_EQ(b[6], R"(求解得$\alpha=    0.6250,\ N_R=    3657042.N$\\[9pt])");
    EXPECT_EQ(b[7], R"($\pi\alpha= 1.963,\ sin\pi\alpha= 0.924,\ \alpha_t=1.25-2\alpha= 0.000,\ sin\pi\alpha_t= 0.000$\\[9pt])");
    EXPECT_EQ(b[10], R"($=      285.56kN\bullet m$\\[9pt])");
    EXPECT_EQ(r.brief.back(), " Emax(=η×e0+ea)=Mmax/N=       285.6×10^6/    3657040.=     78.1mm");
    EXPECT_NEAR(emax, 78.085, 0.001);
}

// Which bracket a force falls in, and where the search ends: found by the
// search itself, α is checked against the root of N(α) = N worked apart, to
// the four decimals the reports print, and the resistance against the force.
TEST_F(CircnTest, SearchEndsWithinTwentyNewtonsOfTheForce) {
    struct Case { float n; const char* alpha; bool above; };
    const Case cases[] = {
        {2000.0f, " 0.4742", false},
        {3657.06f, " 0.6250", true},    // just above N(0.625): the upper bracket, α > 0.625
        {5000.0f, " 0.9060", true},
        {5123.23f, " 1.0000", true},    // N(1.0) itself is carried
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.n);
        reopen();
        WDialogPutString(1025, "");
        auto r = run(k.n);
        const std::string stop = lineStarting(r.brief, " 迭代至");
        ASSERT_FALSE(stop.empty());
        EXPECT_EQ(stop.substr(stop.size() - 7), k.alpha);
        const std::string found = lineStarting(r.brief, " 求解得");
        const double nr = std::stod(found.substr(found.find("Nr=") + 3));
        EXPECT_LE(std::fabs(nr - 1000.0 * k.n), 20.5);
        EXPECT_EQ(hasLine(body(r), R"($M=\frac{2}{3}\alpha_1f_cAr\frac{sin^3\pi\alpha}{\pi}+f_yA_sr_s\frac{sin\pi\alpha}{\pi}$\\[9pt])"),
                  k.above);
        EXPECT_EQ(r.field1025.rfind("可承担Mmax=", 0), 0u) << r.field1025;
    }
}

// No compression, no e_max = M/N: a force of nil had given an infinite
// eccentricity ("Infinitymm"), a tension a search below its bracket. Both
// are refused, named on both reports and in field 1025, before any line;
// e_max is no number and the area as given.
TEST_F(CircnTest, NoCompressionIsRefused) {
    for (float n : {0.0f, -1100.0f}) {
        SCOPED_TRACE(n);
        reopen();
        auto r = run(n);
        const std::string named = rec("轴向压力N=", givenValue(REAL(n)), "超出适用范围(应大于0), RCCPJFH未计算");
        EXPECT_EQ(r.brief, std::vector<std::string>{" " + named});
        EXPECT_EQ(body(r), std::vector<std::string>{rec("轴向压力$N=", givenValue(REAL(n)),
                                                        R"($超出适用范围(应大于$0$),\ RCCPJFH未计算\\[9pt])")});
        EXPECT_EQ(r.field1025, named);
        EXPECT_TRUE(std::isnan(emax.f()));
        EXPECT_FLOAT_EQ(as, 3000.0f);
        if (n < 0.0f) expectTypesets(r, "rccpjfh-refused");
    }
}

// Above N(1.0) = 5123230 N the section cannot carry the force: the sheet
// says so with the resistance at α = 1, and the caller's area is as given. e_max is not a number: it used to be left as
// the caller had it (-1 here, or the eccentricity of an earlier column),
// a value that could be taken for this column's.
TEST_F(CircnTest, SectionTooSmall) {
    auto r = run(6000.0f);
    EXPECT_EQ(r.brief, joined(kBriefHead, {" 圆柱截面太小，承载力不足！"}));
    EXPECT_EQ(body(r), joined(kSheetHead, {
        R"(抗力$N_R=  5123.23kN$＜作用力,\ $\alpha= 1.0000$\\[9pt])",
        R"(圆柱截面太小，承载力不足！\\[9pt])",
    }));
    EXPECT_EQ(r.field1025, "圆柱截面太小，承载力不足！");
    EXPECT_EQ(r.field1028, "");
    EXPECT_TRUE(std::isnan(emax.f()));
    EXPECT_FLOAT_EQ(as, 3000.0f);
}

// A force below N(0.1), the low end of the bracket, is never met: without
// bars N(0.1) = 4043230 x 0.1 (1 - sin 0.2 pi/(0.2 pi)) = 26083 N, above a
// compression of 10 kN. The search stops after its passes and says so in
// both reports and the result field, and e_max is not a number rather than
// a value that could be taken for a result.
TEST_F(CircnTest, ForceOutsideTheBracketIsReportedAsUnsolved) {
    Column bare;
    bare.as0 = 0.0f;
    auto r = run(10.0f, bare);
    EXPECT_EQ(r.brief.back(), " 迭代 100次后抗力Nr=      26083.N与作用力N=      10000.N仍相差超过20N, α= 0.1000，未能求解！");
    EXPECT_EQ(body(r).back(),
              R"(迭代 100次后抗力$N_R=      26083.N$与作用力$N=      10000.N$仍相差超过$20N,\ \alpha= 0.1000$，未能求解！\\[9pt])");
    EXPECT_EQ(r.field1025, "迭代不收敛，求不出Mmax和Emax！");
    EXPECT_EQ(r.field1028, "");
    EXPECT_TRUE(std::isnan(emax.f()));
}

// An odd diameter: the lever arms print the truncated half (300, 260), the
// area and the moment take r = 300.5.
//   A = 3.141593 × 601² / 4 = 283686.6; α1 fc A = 4056719; N(0.625) = 3666990 N;
//   N = 3666.98 kN stops at α = 0.625:
//   M = 2/3 × 4056719 × 300.5 × 0.92388³ / π + 360 × 3000 × 260.5 × 0.92388 / π
//     = 286.73 kN·m;  e_max = 286.73e6 / 3666980 = 78.19 mm.
TEST_F(CircnTest, OddDiameterTruncatesOnlyThePrintedHalf) {
    Column c;
    c.id = 601;
    auto r = run(3666.98f, c);
    EXPECT_EQ(r.brief[0], " 纵筋按实际位置rs=r-as=   300- 40=   260mm计算, As=      3000.0mm^2");
    EXPECT_EQ(r.brief[1], " A=0.25πD^2=0.25×3.1416×  601^2=     283687.mm^2");
    EXPECT_EQ(lineStarting(r.brief, " =("),
              " =(2/3×1.00×14.30×     283687.× 300× 0.924^3+ 360.×   3000.0× 260×[ 0.924+( 0.000)])/3.1416");
    EXPECT_EQ(lineStarting(r.brief, " =  "), " =      286.73kN·m");
    EXPECT_NEAR(emax, 78.192, 0.002);
}

// A column of D 1200, a_s 50, fc 19.1, fy 360, N 8000 kN, As 12000 mm²
// at rs = 550 (it was taken as 12000 × (550/600)/0.86 = 12790.7):
//   α1 fc A = 19.1 × 1130973.5 = 21601593, fy As = 4320000; N(0.625) = 18632 kN
//   above N, so α ≤ 0.625: α = 0.4300 (αt = 0.3899), sin πα = 0.97595,
//   sin παt = 0.94079; M = 2/3 × 21601593 × 600 × 0.97595³ / π
//   + 4320000 × 550 × (0.97595 + 0.94079) / π = 2556.67 + 1449.63 = 4006.30 kN·m
//   (4102.22 before, 2.4 % high); e_max = 500.79 mm.
// The other side, N = 20000 kN above N(0.625): α = 0.6597 with αt = 0,
//   M = 2/3 × 21601593 × 600 × 0.87675³ / π + 4320000 × 550 × 0.87675 / π = 2516.73 kN·m.
TEST_F(CircnTest, AreaAsGivenOnTheBarsCircle) {
    struct Case { float n; const char* moment; double emax; };
    const Case cases[] = {
        {8000.0f, " =     4006.30kN·m", 500.79},
        {20000.0f, " =     2516.73kN·m", 125.84},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.n);
        reopen();
        Column c;
        c.id = 1200;
        c.ia = 50;
        c.fc = 19.1f;
        c.as0 = 12000.0f;
        auto r = run(k.n, c);
        EXPECT_EQ(r.brief[0], " 纵筋按实际位置rs=r-as=   600- 50=   550mm计算, As=     12000.0mm^2");
        EXPECT_EQ(lineStarting(r.brief, " =  "), k.moment);
        EXPECT_NEAR(emax, k.emax, 0.01);
        EXPECT_FLOAT_EQ(as, 12000.0f);
    }
}

// alpha_1 by the grade (GB50010-2010 6.2.6): the column above at C60 (fc 27.5,
// alpha_1 = 0.98) under N = 8000 kN. With alpha_1 = 1, as every grade took
// before, M_max = 4650.56 kN.m; with 0.98, 4617.99 kN.m (0.7 % less). Up to
// C50 alpha_1 stays 1. A = 1130974 mm2: alpha_1 A fc = 31101772 and 30479736 N
// (single precision).
TEST_F(CircnTest, AlphaOneByGradeAboveC50) {
    struct Case { int32_t ics; const char* a1fca; const char* moment; const char* a1; };
    const Case cases[] = {{50, R"($\alpha_1Af_c= 1.00\times    1130974.\times 27.5=   31101772.N$\\[9pt])",
                           " =     4650.56kN·m", " =(2/3×1.00×27.50×"},
                          {60, R"($\alpha_1Af_c= 0.98\times    1130974.\times 27.5=   30479736.N$\\[9pt])",
                           " =     4617.99kN·m", " =(2/3×0.98×27.50×"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.ics);
        reopen();
        Column c;
        c.id = 1200;
        c.ia = 50;
        c.ics = k.ics;
        c.fc = 27.5f;
        c.as0 = 12000.0f;
        auto r = run(8000.0f, c);
        EXPECT_EQ(lineStarting(sheetLines(r), R"($\alpha_1Af_c=)"), k.a1fca);
        EXPECT_EQ(lineStarting(r.brief, " =  "), k.moment);
        EXPECT_EQ(lineStarting(r.brief, " =(2/3").rfind(k.a1, 0), 0u);
    }
}

// The resistance function itself at the ends of its two branches.
TEST_F(CircnTest, AxialResistanceByBranch) {
    const REAL a1fca = 4.0e6f, fyas = 1.0e6f;
    struct Case { float alpha; double n; };
    const Case cases[] = {
        // α = 0.5: 0.5 (1 − sin π / π) = 0.5; (1.5 − 1.25) fy As
        {0.5f, 0.5 * 4.0e6 + 0.25e6},
        // α = 0.625: 0.625 (1 + 0.70711/3.92699) = 0.737540; 0.625 fy As either way
        {0.625f, 0.737540 * 4.0e6 + 0.625e6},
        // α = 0.75: 0.75 (1 + 1/4.71239) = 0.909155; α fy As, αt = 0
        {0.75f, 0.909155 * 4.0e6 + 0.75e6},
        // α = 1: the whole section, 4e6 + 1e6
        {1.0f, 5.0e6},
    };
    for (const Case& k : cases) {
        const REAL alpha = k.alpha;
        EXPECT_NEAR(CALZLK(alpha, a1fca, fyas), k.n, 5.0) << k.alpha;
    }
}

// GB50010-2010 E.0.4 by number. alpha_t = 1.25 - 2 alpha, 0 above 0.625.
// The moment of the worked case below 5/8 (alpha 0.3625, alpha_1 fc A =
// 4043230 N, fy As = 1080000 N, r 300, r_s 260): 192.78 + 170.28 = 363.06 kN.m.
TEST(CircularFormulas, TensionAngleAndMomentByNumber) {
    struct Case { float alpha, alphaT; };
    for (const Case& c : {Case{0.3f, 0.65f}, Case{0.5f, 0.25f}, Case{0.625f, 0.0f}, Case{0.63f, 0.0f}})
        EXPECT_NEAR(double(tensionAngleRatio(c.alpha)), c.alphaT, 1e-6) << c.alpha;
    EXPECT_NEAR(double(circularMoment(0.3625f, 4043230.0f, 1080000.0f, 300.0f, 260.0f)) / 1e6, 363.06, 0.01);
}

// Eccentric tension, GB50010-2010 E.0.5 with 6.2.25-1: the least As with
// 1/(1/(fy As) + e0/M_u) >= N, M_u by E.0.4 with N = 0. Column D 600,
// a_s 50 (r 300, r_s 250), C30: alpha_1 fc A = 4043230 N; fy 360; N = 500 kN.
//   e0 = 0: N/fy = 1388.9, steel alone.
//   e0 = 200, by hand: As = 2593.9, fy As = 933805; E.0.4-1 with N = 0 at
//     alpha = 0.26418 (alpha_t = 0.72164): 4043230 x 0.26418 x (1 - sin 1.65988
//     /1.65988) = 427168 against (0.26418 - 0.72164) x 933805 = -427178;
//     M_u = (2/3 x 4043230 x 300 x 0.73789^3 + 933805 x 250 x (0.73789
//     + 0.76721))/pi = 215.26 kN.m; 1/(1/933805 + 200/215.26e6) = 500.00 kN.
//     (The interaction once used gave 0.86 x 2703.7 x 300/250 = 2790.2, 7.6 %
//     more here.)
//   e0 = 3000: the moment governs (e0/M_u is 94 % of the sum): M_u = 1587.97
//     kN.m at alpha 0.37697, As = 25071.2, where the old interaction's
//     0.819 fy As r_s took 21786.7, 13 % short.
// The sign of e0 does not count; an eccentricity that is no finite number,
// or no force, gives no area.
TEST(CircularFormulas, EccentricTensionLeastArea) {
    const REAL a1fca = 4043230.0f, fy = 360.0f, r = 300.0f, rs = 250.0f;
    struct Case { float n, e0; double as, alpha, mu; };
    const Case cases[] = {
        {500.0e3f, 0.0f, 1388.89, 0.22770, 122.65e6},
        {500.0e3f, 200.0f, 2593.90, 0.26418, 215.26e6},
        {500.0e3f, -200.0f, 2593.90, 0.26418, 215.26e6},
        {500.0e3f, 3000.0f, 25071.19, 0.37697, 1587.97e6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.e0);
        const REAL n = c.n, e0 = c.e0;
        const CircularTension t = circularTensionSteel(n, e0, a1fca, fy, r, rs);
        EXPECT_NEAR(double(t.as), c.as, 0.01);
        EXPECT_NEAR(double(t.alpha), c.alpha, 1e-5);
        EXPECT_NEAR(double(t.mu), c.mu, 0.01e6);
        EXPECT_EQ(float(t.nu0), float(REAL(fy * t.as)));
        // It carries N, and the next smaller area does not.
        EXPECT_GE(double(t.nu), double(n));
        const REAL less = std::nextafter(t.as.f(), 0.0f);
        EXPECT_LT(double(circularTensionCapacity(less, e0, a1fca, fy, r, rs).nu), double(n));
    }
    // Without eccentricity the bars take N/fy as it stands, also where fy
    // times it rounds a hair below N (101 kN: 360 x 280.55554 = 100999.99).
    for (const float force : {500.0e3f, 101.0e3f}) {
        const REAL n = force, none = 0.0f;
        EXPECT_EQ(float(circularTensionSteel(n, none, a1fca, fy, r, rs).as), float(REAL(n / fy))) << force;
    }

    struct Bad { float n, e0; };
    const Bad bad[] = {{500.0e3f, std::numeric_limits<float>::infinity()},
                       {500.0e3f, std::numeric_limits<float>::quiet_NaN()},
                       {0.0f, 200.0f}};
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.e0);
        const CircularTension t = circularTensionSteel(b.n, b.e0, a1fca, fy, r, rs);
        EXPECT_TRUE(std::isnan(double(t.as)));
        EXPECT_TRUE(std::isnan(double(t.mu)));
    }
}

}  // namespace
}  // namespace woj::test

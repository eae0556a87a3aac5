// Circular column under a given axial force: the compression zone found by
// the search, the moment and eccentricity at it, the section too small, and
// a force the search cannot meet.
#include "columns/circn.h"

#include <cmath>

#include "tests/support/library.h"

namespace woj::test {
namespace {

// The column of the worked cases: D = 600, as = 40, C30 (fc = 14.3), bars
// of fy = 360 with As0 = 3000 mm².
//   rs/r = 260/300 = 0.866667; As = 3000 × 0.866667 / 0.86 = 3023.26 mm²;
//   A = 3.141593 × 600² / 4 = 282743.4 mm²; α1 fc A = 4043230 N;
//   fy As = 360 × 3023.26 = 1088372 N.
// Axial resistance N(α) = α α1 fc A (1 − sin 2πα / 2πα) + (3α − 1.25 or α) fy As:
//   N(0.1) = −1007870, N(0.3625) = 799489, N(0.625) = 3662275,
//   N(0.8125) = 4763943, N(1.0) = 5131602 (N).
// In single precision N(0.625) is 3662275.0 (printed 3662.28 kN) and
// N(0.8125) is 4763943.5 (printed 4763944.).
struct Column {
    int32_t ia = 40, id = 600;
    float fc = 14.3f, fy = 360.0f, as0 = 3000.0f;
};

class CircnTest : public LibraryTest {
protected:
    LibraryResult run(float nkN, const Column& c = Column{}) {
        const int32_t ics = 30;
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
    " 折减系数C=0.86/(rs/r)=0.86/(   260/   300)=0.86/0.867",
    " 折减前纵筋面积As=As0×C/0.86=      3000.0×  0.867/0.86=      3023.3mm^2",
    " A=0.25πD^2=0.25×3.1416×  600^2=     282743.mm^2",
    " 设α2=0.625则Nk=α×α1×FcA(1-(sin2πα)/{2πα}+(3α-1.25)Fy×As=  3662.28kN≥N",
};
const std::vector<std::string> kSheetHead{
    R"(折减系数$C=0.86/(r_s/r)=0.86/(   260/   300)=0.86/       0.867$\\[9pt])",
    R"(折减前纵筋面积$A_s=A_{s0}\times C/0.86=      3000.0\times  0.867/0.86=      3023.3mm^2$\\[9pt])",
    R"($A=0.25\pi D^2=0.25\times3.1416\times  600^2=     282743.mm^2$\\[9pt])",
    R"($\alpha_1Af_c= 1.00\times     282743.\times 14.3=    4043230.N$\\[9pt])",
    R"($f_yA_s= 360.\times   3023.3=    1088372.N$\\[9pt])",
    R"(设$\alpha_2=0.625$则$N_k=\alpha\alpha_1f_cA(1-{sin2\pi\alpha}/{2\pi\alpha})+(3\alpha-1.25)f_yA_s=  3662.28kN\geq N$\\[9pt])",
};

std::vector<std::string> joined(std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// N = 799.49 kN: N(0.625) is above it, so the search runs in [0.1, 0.625];
// the first halving, α = 0.3625, gives 799489 N, within 20 N.
//   αt = 1.25 − 0.725 = 0.525; sin πα = 0.90814, sin παt = 0.99692;
//   M = 0.667 × 4043230 × 300 × 0.90814³ / π + 1088372 × 260 × (0.90814 + 0.99692) / π
//     = 364.478 kN·m;  e_max = 364.478e6 / 799490 = 455.89 mm.
TEST_F(CircnTest, CompressionZoneBelowFiveEighths) {
    auto r = run(799.49f);
    EXPECT_EQ(r.brief, joined(kBriefHead, {
        " 迭代至抗力与作用力相差不到20N, α= 0.3625",
        " 求解得α=    0.3625, Nr=     799489.N",
        " M=0.667α1×Fc×A×r×sin^3(πα)/π+Fy×As×rs×[sin(πα)+sin(παt)]/π",
        " =(0.667×1.00×14.30×     282743.× 300× 0.908^3+ 360.×   3023.3× 260×[ 0.908+( 0.997)])/3.1416",
        " =      364.48kN·m",
        " α=0.3625",
        " Emax(=η×e0+ea)=Mmax/N=       364.5×10^6/     799490.=    455.9mm",
    }));
    EXPECT_EQ(body(r), joined(kSheetHead, {
        R"(抗力与作用力相差不到$20N,\ \alpha= 0.3625$\\[9pt])",
        R"(求解得$\alpha=    0.3625,\ N_R=     799489.N$\\[9pt])",
        R"($\pi\alpha= 1.139,\ sin\pi\alpha= 0.908,\ \alpha_t=1.25-2\alpha= 0.525,\ sin\pi\alpha_t= 0.997$\\[9pt])",
        R"($M=\frac{2}{3}\alpha_1f_cAr\frac{sin^3\pi\alpha}{\pi}+f_yA_sr_s\frac{sin\pi\alpha+sin\pi\alpha_t}{\pi}$\\[9pt])",
        R"($=(0.667\times1.00\times14.30\times     282743.\times 300\times 0.908^3+ 360.\times   3023.3\times 260\times[ 0.908+( 0.997)])/3.1416$\\[9pt])",
        R"($=      364.48kN\bullet m$\\[9pt])",
        R"(偏安全取$e_1=e_2$则\\[9pt])",
        R"($e_{max}(=\eta e_2+e_a)=M_{max}/N=       364.5\times10^6/     799490.=    455.9mm$\\[9pt])",
    }));
    EXPECT_EQ(r.field1025, "可承担Mmax=364.48kN·m或Emax=    455.9mm");
    EXPECT_EQ(r.field1028, "");
    EXPECT_NEAR(emax, 455.888, 0.01);
    EXPECT_NEAR(as, 3023.256, 0.01);
    expectTypesets(r, "rccpjfh");
}

// N = 4763.94 kN lies between N(0.625) and N(1.0): the search runs in
// [0.625, 1.0] and its first value, α = 0.8125, gives 4763943 N.
//   sin πα = 0.55557; M = 0.667 × 4043230 × 300 × 0.55557³ / π
//     + 1088372 × 260 × 0.55557 / π = 94.204 kN·m;  e_max = 94.204e6 / 4763940 = 19.77 mm.
TEST_F(CircnTest, CompressionZoneAboveFiveEighths) {
    auto r = run(4763.94f);
    EXPECT_EQ(r.brief, joined(kBriefHead, {
        " 迭代至抗力与作用力相差不到20N, α= 0.8125",
        " 求解得α=    0.8125, Nr=    4763944.N",
        " M=0.667α1×Fc×A×r×sin^3(πα)/π+Fy×As×rs×sin(πα)/π",
        " =(0.667×1.00×14.30×     282743.× 300× 0.556^3+ 360.×   3023.3× 260× 0.556)/3.1416",
        " =       94.20kN·m",
        " α=0.8125",
        " Emax(=η×e0+ea)=Mmax/N=        94.2×10^6/    4763940.=     19.8mm",
    }));
    EXPECT_EQ(body(r), joined(kSheetHead, {
        R"(抗力与作用力相差不到$20N,\ \alpha= 0.8125$\\[9pt])",
        R"(求解得$\alpha=    0.8125,\ N_R=    4763944.N$\\[9pt])",
        R"($\pi\alpha= 2.553,\ sin\pi\alpha= 0.556,\ \alpha_t=0$\\[9pt])",
        R"($M=\frac{2}{3}\alpha_1f_cAr\frac{sin^3\pi\alpha}{\pi}+f_yA_sr_s\frac{sin\pi\alpha}{\pi}$\\[9pt])",
        R"($=[0.667\times1.00\times14.30\times     282743.\times 300\times 0.556^3+ 360.\times   3023.3\times 260\times 0.556]/3.1416$\\[9pt])",
        R"($=       94.20kN\bullet m$\\[9pt])",
        R"(偏安全取$e_1=e_2$则\\[9pt])",
        R"($e_{max}(=\eta e_2+e_a)=M_{max}/N=        94.2\times10^6/    4763940.=     19.8mm$\\[9pt])",
    }));
    EXPECT_EQ(r.field1025, "可承担Mmax=94.20kN·m或Emax=     19.8mm");
    EXPECT_NEAR(emax, 19.774, 0.001);
}

// N = 3662.27 kN is within 20 N of N(0.625) = 3662275: the search stops at
// once, and the moment takes αt = 1.25 − 1.25 = 0.
//   sin πα = 0.92388; M = 0.667 × 4043230 × 300 × 0.92388³ / π
//     + 1088372 × 260 × 0.92388 / π = 286.300 kN·m;  e_max = 286.300e6 / 3662270 = 78.18 mm.
TEST_F(CircnTest, ForceAtFiveEighthsStopsAtOnce) {
    auto r = run(3662.27f);
    const auto b = body(r);
    EXPECT_EQ(b[6], R"(抗力与作用力相差不到$20N,\ \alpha= 0.6250$\\[9pt])");
    EXPECT_EQ(b[7], R"(求解得$\alpha=    0.6250,\ N_R=    3662275.N$\\[9pt])");
    EXPECT_EQ(b[8], R"($\pi\alpha= 1.963,\ sin\pi\alpha= 0.924,\ \alpha_t=1.25-2\alpha= 0.000,\ sin\pi\alpha_t= 0.000$\\[9pt])");
    EXPECT_EQ(b[11], R"($=      286.30kN\bullet m$\\[9pt])");
    EXPECT_EQ(r.brief.back(), " Emax(=η×e0+ea)=Mmax/N=       286.3×10^6/    3662270.=     78.2mm");
    EXPECT_NEAR(emax, 78.176, 0.001);
}

// Which bracket a force falls in, and where the search ends: found by the
// search itself, α is checked against the root of N(α) = N worked apart, to
// the four decimals the reports print, and the resistance against the force.
TEST_F(CircnTest, SearchEndsWithinTwentyNewtonsOfTheForce) {
    struct Case { float n; const char* alpha; bool above; };
    const Case cases[] = {
        {0.0f, " 0.2733", false},       // N(0.2733) = 0: bars in tension balance the concrete
        {2000.0f, " 0.4741", false},
        {3662.30f, " 0.6250", true},    // just above N(0.625): the upper bracket, α > 0.625
        {5000.0f, " 0.9018", true},
        {5131.602f, " 1.0000", true},   // N(1.0) itself is carried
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

// No force: the eccentricity is infinite and prints as such.
TEST_F(CircnTest, NoForceGivesAnInfiniteEccentricity) {
    auto r = run(0.0f);
    EXPECT_TRUE(std::isinf(emax.f()));
    EXPECT_EQ(r.brief.back().substr(r.brief.back().size() - 11), " Infinitymm");
}

// Above N(1.0) = 5131602 N the section cannot carry the force: the sheet
// says so with the resistance at α = 1, and the caller's area is the
// converted one all the same. e_max is not a number: it used to be left as
// the caller had it (-1 here, or the eccentricity of an earlier column),
// a value that could be taken for this column's.
TEST_F(CircnTest, SectionTooSmall) {
    auto r = run(6000.0f);
    EXPECT_EQ(r.brief, joined(kBriefHead, {" 圆柱截面太小，承载力不足！"}));
    EXPECT_EQ(body(r), joined(kSheetHead, {
        R"(抗力$N_R=  5131.60kN$＜作用力,\ $\alpha= 1.0000$\\[9pt])",
        R"(圆柱截面太小，承载力不足！\\[9pt])",
    }));
    EXPECT_EQ(r.field1025, "圆柱截面太小，承载力不足！");
    EXPECT_EQ(r.field1028, "");
    EXPECT_TRUE(std::isnan(emax.f()));
    EXPECT_NEAR(as, 3023.256, 0.01);
}

// A force below N(0.1) = −1007870 N, the low end of the bracket, is never
// met: the search stops after its passes and says so in both reports and
// the result field, and e_max is not a number rather than a value that
// could be taken for a result.
TEST_F(CircnTest, ForceOutsideTheBracketIsReportedAsUnsolved) {
    auto r = run(-1100.0f);
    EXPECT_EQ(r.brief, joined(kBriefHead, {
        " 迭代 100次后抗力Nr=   -1007870.N与作用力N=   -1100000.N仍相差超过20N, α= 0.1000，未能求解！",
    }));
    EXPECT_EQ(body(r), joined(kSheetHead, {
        R"(迭代 100次后抗力$N_R=   -1007870.N$与作用力$N=   -1100000.N$仍相差超过$20N,\ \alpha= 0.1000$，未能求解！\\[9pt])",
    }));
    EXPECT_EQ(r.field1025, "迭代不收敛，求不出Mmax和Emax！");
    EXPECT_EQ(r.field1028, "");
    EXPECT_TRUE(std::isnan(emax.f()));
}

// An odd diameter: the reduction and the lever arms print the truncated
// half (300, 260), the area and the moment take r = 300.5.
//   A = 3.141593 × 601² / 4 = 283686.6; α1 fc A = 4056719; N(0.625) = 3672223 N;
//   N = 3672.22 kN stops at α = 0.625:
//   M = 0.667 × 4056719 × 300.5 × 0.92388³ / π + 360 × 3023.26 × 260.5 × 0.92388 / π
//     = 287.477 kN·m;  e_max = 287.477e6 / 3672220 = 78.28 mm.
TEST_F(CircnTest, OddDiameterTruncatesOnlyThePrintedHalf) {
    Column c;
    c.id = 601;
    auto r = run(3672.22f, c);
    EXPECT_EQ(r.brief[0], " 折减系数C=0.86/(rs/r)=0.86/(   260/   300)=0.86/0.867");
    EXPECT_EQ(r.brief[2], " A=0.25πD^2=0.25×3.1416×  601^2=     283687.mm^2");
    EXPECT_EQ(lineStarting(r.brief, " =("),
              " =(0.667×1.00×14.30×     283687.× 300× 0.924^3+ 360.×   3023.3× 260×[ 0.924+( 0.000)])/3.1416");
    EXPECT_EQ(lineStarting(r.brief, " =  "), " =      287.48kN·m");
    EXPECT_NEAR(emax, 78.284, 0.001);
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

}  // namespace
}  // namespace woj::test

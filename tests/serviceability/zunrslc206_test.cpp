// Calculation 206: the tensile capacity of a rectangular member with given
// bars, by small eccentricity and the three large-eccentricity cases.
#include "serviceability/zunrslc.h"
#include "tests/prestressed/sheet_redo.h"
#include "tests/serviceability/enm_fixture.h"
#include "tests/serviceability/tension_capacity.h"
#include "tests/support/library.h"

#include <regex>

namespace woj::test {
namespace {

using Check206 = EccentricTensionTest;

// Hand-checked: b 400, h 600, a 40, C30, steel 400 (fy = f'y = 360).
// e0 = 50000/500 = 100 <= 260: small; e = 160, e' = 360;
// Nu = 360 x 500 x 520 / 160 = 585000 N, Nu1 = 360 x 1000 x 520 / 360 = 520000 N.
TEST_F(Check206, SmallEccentricityHandChecked) {
    ZUNRSLC(40, 400, 600, 30, 400, 0, 1000.0f, 500.0f, 50.0f, 500.0f);
    EXPECT_EQ(lines(8), (std::vector<std::string>{
                            " 矩形单向偏心受拉构件承载力复核",
                            " N=  500.00 kN; M=   50.00 kN-m; As= 1000.0; A\"s=  500.0 mm^2",
                            " b= 400.mm; a=a\"= 40.mm; h=  600.mm; h0=  560.mm",
                            " C30 Fy=F\"y= 360 N/mm^2; Fc=14.3 N/mm^2; ξb=0.518",
                            " e0= 100.0 mm; e= 160.0 mm; e\"= 360.0 mm",
                            " Nu=    585000.0,Nu1=    520000.0N, 取小者",
                            " 小偏心受拉e0=   100.0 mm; Nu=      520.00kN≥N满足。"}));
    EXPECT_EQ(status(), "小偏心受拉e0=100.0 mm; Nu=520.00kN≥N满足。");
    const auto sheet = lines(9);
    EXPECT_TRUE(hasLine(sheet, R"($e_0\leq 0.5(h_0-a"_s)=0.5\times( 560- 40)= 260mm$属于小偏心受拉\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($N_{u1}=\frac{f_yA_s(h"_0-a_s)}{e"}=\frac{360.\times 1000.0\times( 560- 40)}{  360.0}=  520.00kN$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"(取两者较小者，得$N_u=  520.00kN$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($N=  500.00kN\leq N_u=  520.00kN$,\ 满足承载力要求\\[9pt])"));
    EXPECT_EQ(sheet.back(), R"(\end{document})");
    EXPECT_FALSE(isOpen(8) || isOpen(9));
}

// Both branches state N against N_u (the small one had printed N_u beside
// N with no comparison): each case redone from the sheet, N from the input
// line, N_u from the line that closes its working, the verdict from the
// two. The hand-checked member (N_u 520.00 kN, small) under 500 and 530 kN
// (M 50 and 53: e0 100), and at e0 1000 (large, N_u 148.57) under 100 and
// 200 kN, seismic too; the verdict turns where N passes N_u, never back.
TEST_F(Check206, EitherBranchComparesNWithNu) {
    struct Case { float N, M; int32_t KZ; bool small, met; };
    const Case cases[] = {{500.0f, 50.0f, 0, true, true},    {530.0f, 53.0f, 0, true, false},
                          {520.0f, 52.0f, 0, true, true},    {100.0f, 100.0f, 0, false, true},
                          {200.0f, 200.0f, 0, false, false}, {170.0f, 170.0f, 1, false, true},
                          {180.0f, 180.0f, 1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.N << " " << c.M << " " << c.KZ);
        reopen();
        ZUNRSLC(40, 400, 600, 30, 400, c.KZ, 1000.0f, 500.0f, c.M, c.N);
        const auto sheet = lines(9);
        const double N = numbersAfter(lineStarting(sheet, "$A_s="), R"(\ N=)")[0];
        std::size_t at = 0;
        while (at < sheet.size() && sheet[at].rfind("$N=", 0) != 0) ++at;
        ASSERT_LT(at, sheet.size());
        const std::vector<double> before = numbersAfter(sheet[at - 1], "=");
        const double nu = before.back();   // the N_u the working closes with
        const std::vector<double> v = numbersAfter(sheet[at], "$N=");
        ASSERT_GE(v.size(), 2u);
        EXPECT_EQ(v[0], N);
        EXPECT_EQ(v.back(), nu);
        const bool met = N <= nu;
        EXPECT_EQ(met, c.met);
        EXPECT_NE(sheet[at].find(met ? R"(kN\leq N_u=)" : "kN>N_u="), std::string::npos) << sheet[at];
        EXPECT_NE(sheet[at].find(met ? ",\\ 满足承载力要求" : ",\\ 不满足承载力要求"), std::string::npos) << sheet[at];
        EXPECT_NE(status().find(met ? "≥N满足" : "＜N不满足"), std::string::npos) << status();
        EXPECT_EQ(status().rfind(c.small ? "小偏心受拉" : "大偏拉", 0), 0u) << status();
    }
}

// e0 = 1000 mm, e = 740, e' = 1260 in every case; the status carries the verdict.
TEST_F(Check206, LargeEccentricityCases) {
    struct Case {
        const char* name;
        float AS, ASBAR, N;
        int32_t KZ;
        const char* status;
    };
    const Case cases[] = {
        // xi = 0.010 < 2a/h0: Nu = 360 x 1000 x 520 / 1260.
        {"xi below 2a/h0", 1000.0f, 500.0f, 100.0f, 0, "大偏拉e0=1000.0mm;Nu=148.57kN≥N满足。"},
        {"not enough", 1000.0f, 500.0f, 200.0f, 0, "大偏拉e0=1000.0mm;Nu=148.57kN＜N不满足。"},
        // xi = 0.211: Nu = 360 x 4000 - 360 x 500 - 14.3 x 400 x 0.211 x 560.
        {"xi between 2a/h0 and xi_b", 4000.0f, 500.0f, 100.0f, 0, "大偏拉e0=1000.0mm;Nu=584.05kN≥N满足。"},
        // xi = 0.586 > xi_b: the moment about As governs,
        // 14.3 x 400 x 0.518 x 560^2 x 0.741 / 740 = 930.44 kN.
        {"xi beyond xi_b", 8000.0f, 0.0f, 100.0f, 0, "大偏拉e0=1000.0mm;Nu=930.44kN≥N满足。"},
        {"xi beyond xi_b, seismic", 8000.0f, 0.0f, 100.0f, 1, "大偏拉e0=1000.0mm;Nu=1094.64kN≥N满足。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        ZUNRSLC(40, 400, 600, 30, 400, c.KZ, c.AS, c.ASBAR, c.N, c.N);
        EXPECT_EQ(status(), c.status);
        EXPECT_EQ(lines(9).back(), R"(\end{document})");
    }
}

// A root with a negative argument leaves no real xi: the concrete governs,
// as beyond xi_b, and the verdict still stands on a capacity.
TEST_F(Check206, NoRealXiIsCheckedAsBeyondXib) {
    ZUNRSLC(40, 400, 600, 30, 400, 0, 20000.0f, 0.0f, 100.0f, 100.0f);
    const auto brief = lines(8);
    EXPECT_TRUE(hasLine(brief, " ξ方程无实根，按ξ>ξb计算"));
    EXPECT_EQ(status(), "大偏拉e0=1000.0mm;Nu=930.44kN≥N满足。");
}

TEST_F(Check206, NoTensionIsRefused) {
    for (float N : {0.0f, -10.0f}) {
        reopen();
        ZUNRSLC(40, 400, 600, 30, 400, 0, 1000.0f, 500.0f, 50.0f, N);
        EXPECT_EQ(status(), "受拉复核，拉力应填正数！");
        EXPECT_EQ(lines(8).back(), " 受拉复核，拉力应填正数！");
        const auto sheet = lines(9);
        ASSERT_GE(sheet.size(), 2u);
        EXPECT_EQ(sheet[sheet.size() - 2], R"(\indent\heiti【解】\songti\\[9pt])");
    }
}

// Grade 500 takes fy 435 and f'y 435 (GB50010-2010 表 4.2.3-1, 2015 edition;
// 400 is for members in axial compression); M = 0 gives e = e' = h/2 - a.
TEST_F(Check206, Grade500AndNoMoment) {
    ZUNRSLC(40, 400, 600, 30, 500, 0, 1000.0f, 1000.0f, 0.0f, 500.0f);
    const auto brief = lines(8);
    EXPECT_TRUE(hasLine(brief, " C30 Fy= 435, F\"y= 435 N/mm^2; Fc=14.3 N/mm^2; ξb=0.482"));
    EXPECT_TRUE(hasLine(brief, " e0=   0.0 mm; e= 260.0 mm; e\"= 260.0 mm"));
}

// HRB500 in large eccentric tension: A's counts at f'y = 435 (GB50010-2010
// 6.2.23-3 with 表 4.2.3-1 of the 2015 edition). 400 x 600, a 40, C30, As
// 4000, A's 500, N 100, M 100: e = 740, e' = 1260, k = 1 + 740/560;
// xi = k - sqrt(k^2 - 2 (435 x 4000 x 740 - 435 x 500 x 1260) / (14.3 x 400 x
// 560^2)) = 0.258 within 2a/h0 and xi_b; Nu = 435 x 4000 - 435 x 500 - 14.3 x
// 400 x 0.257702 x 560 = 697.03 kN (the moments about As give the same; the
// axial-compression 400 gave 695.42). The sheet gives xi with the places at
// which the line redoes: with 0.258 it came to 696.07, with 0.2577 to 697.04.
TEST_F(Check206, Grade500CompressionBarsAtTheirDesignStrength) {
    ZUNRSLC(40, 400, 600, 30, 500, 0, 4000.0f, 500.0f, 100.0f, 100.0f);
    EXPECT_EQ(status(), "大偏拉e0=1000.0mm;Nu=697.03kN≥N满足。");
    EXPECT_TRUE(hasLine(lines(9), R"($N_u=f_yA_s-f"_yA"_s-\alpha_1f_cb\xi h_0=435.\times 4000.0-435.\times  500.0-1.00\times14.3\times 400\times0.257702\times 560=  697.03kN$\\[9pt])"));
}

// The capacity of a result text ("...Nu=148.57kN...").
double statedCapacity(const std::string& status) {
    static const std::regex nu(R"(Nu=\s*(-?[0-9.]+)kN)");
    std::smatch m;
    return std::regex_search(status, m, nu) ? std::stod(m[1].str()) : std::nan("");
}

// x < 0 (A's = As with N far out): the x < 2a' formula takes over, and
// both reports say so instead of printing xi = -.045 beside 2a'/h0.
// 400 x 600, a 40, C30, steel 400, As = A's = 1000, N 100, M 100: e0 1000,
// e 740, e' 1260; xi = (1 + 740/560) - sqrt((1 + 740/560)^2 - 2 x 360 x 1000
// x (740 - 1260) / (14.3 x 400 x 560^2)) = 2.3214 - 2.3659 = -0.045;
// Nu = 360 x 1000 x 520 / 1260 = 148.57 kN (moments about A's).
TEST_F(Check206, NoCompressionZoneSaysXBelowZero) {
    ZUNRSLC(40, 400, 600, 30, 400, 0, 1000.0f, 1000.0f, 100.0f, 100.0f);
    EXPECT_EQ(status(), "大偏拉e0=1000.0mm;Nu=148.57kN≥N满足。");
    EXPECT_TRUE(hasLine(lines(8), " e0=1000.0 mm; e= 740.0 mm; e\"=1260.0 mm,ξ=-0.045<0,即x<0,按x<2a\"的公式计算Nu"));
    const auto sheet = lines(9);
    EXPECT_TRUE(hasLine(sheet, R"x(<0$，即$x=\xi h_0<0$，受压区不存在，按$x<2a"_s$的公式（对$A"_s$合力点取矩）计算$N_u$\\[9pt])x"));
    EXPECT_TRUE(hasLine(sheet, R"($N_u=\frac{f_yA_s(h_0-a"_s)}{e"}=\frac{360.\times 1000.0\times( 560- 40)}{ 1260.0}=  148.57kN$\\[9pt])"));
    for (const auto& l : sheet) EXPECT_EQ(l.find(R"(<\frac{2a"_s}{h_0})"), std::string::npos) << l;
}

// A moment of the other sign checks the same member with its faces
// exchanged: As 1000, A's 500, N 100, M -100 is As 500, A's 1000 under
// M +100 (Nu = 360 x 500 x 520 / 1260 = 74.29 kN). The small case took it,
// with e' = 300 - 1000 - 40 = -740 and Nu = -252.97 kN.
TEST_F(Check206, OtherSignExchangesTheFaces) {
    ZUNRSLC(40, 400, 600, 30, 400, 0, 1000.0f, 500.0f, -100.0f, 100.0f);
    const std::string negative = status();
    EXPECT_EQ(negative, "大偏拉e0=1000.0mm;Nu=74.29kN＜N不满足。");
    EXPECT_TRUE(hasLine(lines(8), " M<0,|e0|>h/2-a:N偏向A\"s一侧,按|e0|计算,As与A\"s互换:As=  500.0; A\"s= 1000.0 mm^2"));
    reopen();
    ZUNRSLC(40, 400, 600, 30, 400, 0, 500.0f, 1000.0f, 100.0f, 100.0f);
    EXPECT_EQ(status(), negative);
}

// Moments of both signs from the small case to far beyond, over bar
// layouts from A's = 0 to A's = 2 As and two forces: the stated N_u is the
// independent working's, a pair of moments of opposite sign with the faces
// exchanged states the same N_u, and beyond the small case (N outside the
// bars) a larger moment never raises it.
TEST_F(Check206, SweepAgainstAnIndependentWorking) {
    const TensionMember m;
    struct Bars { float As, Asp; };
    for (const Bars bars : {Bars{1000, 500}, Bars{1000, 1000}, Bars{500, 1000}, Bars{4000, 500}, Bars{8000, 0}})
        for (float N : {100.0f, 500.0f}) {
            double last = 1e30;
            for (int k = 0; k <= 30; ++k) {
                const float M = 50.0f * k;
                SCOPED_TRACE(testing::Message() << bars.As << "/" << bars.Asp << " N " << N << " M " << M);
                reopen();
                ZUNRSLC(40, 400, 600, 30, 400, 0, bars.As, bars.Asp, M, N);
                const double nu = statedCapacity(status());
                EXPECT_NEAR(nu, tensionCapacity(m, bars.As, bars.Asp, M * 1000.0 / N), 0.02 + 2e-5 * std::fabs(nu));
                if (M * 1000.0 / N > 260.0) {
                    EXPECT_LE(nu, last + 0.02);
                    last = nu;
                }
                reopen();
                ZUNRSLC(40, 400, 600, 30, 400, 0, bars.Asp, bars.As, -M, N);
                EXPECT_NEAR(statedCapacity(status()), nu, 0.011);
            }
        }
}

// 206 by GB50010-2010 6.2.23 with N on a line of bars: 400 x 600, a 40, C30,
// steel 400 (fy 360), As 1000, A's 500, N 500, so that h/2 - a = 260 and
// h0 - a' = 520.
//  M 130: e0 = 260, e = 0, e' = 520: N on As, the moments about As hold for
//    any N (6.2.23-1 sets no limit); Nu = 360 x 1000 x 520/520 = 360.00 kN
//    (6.2.23-2). It was refused over the infinity of the other condition.
//  M 130 seismic: 360/0.85 = 423.53 kN.
//  M -130: e0 = -260, e = 520, e' = 0: N on A's; Nu = 360 x 500 x 520/520
//    = 180.00 kN (6.2.23-1).
//  M 129.99: e = 0.02 (float: 0.0200), e' = 519.98: Nu1 = 360.01 kN governs.
//  M 130.01: large, e = 0.02, e' = 520.02, x < 2a': 359.99 kN.
TEST_F(Check206, BarLineByGb6_2_23) {
    struct Case {
        const char* name;
        float M;
        int32_t KZ;
        std::vector<std::string> brief;   // present
        std::vector<std::string> sheet;   // present
        const char* status;
    };
    const std::vector<Case> cases = {
        {"N on As", 130.0f, 0,
         {" e0= 260.0 mm; e=   0.0 mm; e\"= 520.0 mm", " e=0，N作用于As合力点上，对该点的力矩平衡式不控制",
          " Nu=Nu1=    360000.0N"},
         {R"($e=0$，$N$作用于$A_s$合力点上，对该点的力矩平衡式不控制\\[9pt])",
          R"($N_{u1}=\frac{f_yA_s(h"_0-a_s)}{e"}=\frac{360.\times 1000.0\times( 560- 40)}{  520.0}=  360.00kN$\\[9pt])",
          R"(得$N_u=N_{u1}=  360.00kN$\\[9pt])"},
         "小偏心受拉e0=260.0 mm; Nu=360.00kN＜N不满足。"},
        {"N on As, seismic", 130.0f, 1,
         {" Nu=Nu1=    423529.4N"},
         {R"($N_{u1}=\frac{f_yA_s(h"_0-a_s)}{\gamma_{RE}e"}=\frac{360.\times 1000.0\times( 560- 40)}{0.85\times  520.0}=  423.53kN$\\[9pt])"},
         "小偏心受拉e0=260.0 mm; Nu=423.53kN＜N不满足。"},
        {"N on A's", -130.0f, 0,
         {" e0=-260.0 mm; e= 520.0 mm; e\"=   0.0 mm", " e\"=0，N作用于A\"s合力点上，对该点的力矩平衡式不控制",
          " Nu=    180000.0N"},
         {R"x($e"=0$，$N$作用于$A"_s$合力点上，对该点的力矩平衡式不控制\\[9pt])x",
          R"($N_u=\frac{f_yA"_s(h_0-a"_s)}{e}=\frac{360.\times  500.0\times( 560- 40)}{  520.0}=  180.00kN$\\[9pt])",
          R"(得$N_u=  180.00kN$\\[9pt])"},
         "小偏心受拉e0=-260.0 mm; Nu=180.00kN＜N不满足。"},
        {"just inside", 129.99f, 0, {}, {}, "小偏心受拉e0=260.0 mm; Nu=360.01kN＜N不满足。"},
        {"just beyond", 130.01f, 0, {}, {}, "大偏拉e0=260.0mm;Nu=359.99kN＜N不满足。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        ZUNRSLC(40, 400, 600, 30, 400, c.KZ, 1000.0f, 500.0f, c.M, 500.0f);
        EXPECT_EQ(status(), c.status);
        const auto brief = lines(8);
        const auto sheet = lines(9);
        for (const std::string& l : c.brief) EXPECT_TRUE(hasLine(brief, l)) << l;
        for (const std::string& l : c.sheet) EXPECT_TRUE(hasLine(sheet, l)) << l;
        for (const auto* report : {&brief, &sheet})
            for (const std::string& l : *report) EXPECT_EQ(l.find("Inf"), std::string::npos) << l;
        EXPECT_EQ(sheet.back(), R"(\end{document})");
    }
}

// M across the line of As (e0 = h/2 - a = 260 at M 130 under N 500), both
// signs with the faces exchanged: the stated N_u is the independent
// working's, and where A's holds N's moment about As (A's > 0: the
// condition about A's governs near that line) a larger moment never raises
// N_u. Without A's no force off the line of As is held there (6.2.23-1
// gives 0) while one on it or beyond is: the clause's own step, checked
// against the working only.
TEST_F(Check206, MomentAcrossTheBarLine) {
    const TensionMember m;
    struct Bars { float As, Asp; };
    for (const Bars bars : {Bars{1000, 500}, Bars{1000, 1000}, Bars{500, 1000}, Bars{4000, 500}, Bars{1000, 0}}) {
        double last = 1e30;
        for (int k = -40; k <= 40; ++k) {
            const float M = 130.0f + 0.05f * float(k);
            SCOPED_TRACE(testing::Message() << bars.As << "/" << bars.Asp << " M " << M);
            reopen();
            ZUNRSLC(40, 400, 600, 30, 400, 0, bars.As, bars.Asp, M, 500.0f);
            const double nu = statedCapacity(status());
            EXPECT_NEAR(nu, tensionCapacity(m, bars.As, bars.Asp, double(REAL(M * 1000.0f / 500.0f))), 0.011);
            if (bars.Asp > 0.0f) {
                EXPECT_LE(nu, last + 0.011);
                last = nu;
            }
            reopen();
            ZUNRSLC(40, 400, 600, 30, 400, 0, bars.Asp, bars.As, -M, 500.0f);
            EXPECT_NEAR(statedCapacity(status()), nu, 0.011);
        }
    }
}

}  // namespace
}  // namespace woj::test

namespace woj::test {
namespace {

// The sheet names what it uses: the input M (not the column's end moment
// M_2), e = e0 - h/2 + a_s measured to A_s (it wrote a'_s), e' = h/2 + e0 -
// a'_s to A'_s, and the lever arms h0 - a'_s and h'0 - a_s of 6.2.23.
TEST_F(Check206, SheetNamesTheMomentAndTheCoversItUses) {
    const auto holds = [](const std::vector<std::string>& sheet, const std::string& start) {
        for (const auto& l : sheet)
            if (l.rfind(start, 0) == 0) return true;
        return false;
    };
    ZUNRSLC(40, 400, 600, 30, 400, 0, 1000.0f, 500.0f, 100.0f, 100.0f);   // M 100, N 100, e0 1000: large
    auto sheet = lines(9);
    EXPECT_TRUE(holds(sheet, R"($A_s= 1000.0mm^2,\ A"_s=  500.0mm^2,\ N= 100.00kN,\ M=100.00kN\bullet m$)"));
    EXPECT_TRUE(holds(sheet, R"($e=e_0-h/2+a_s=)"));
    EXPECT_TRUE(holds(sheet, R"($e"=e_0+h/2-a"_s=)"));
    for (const auto& l : sheet) EXPECT_EQ(l.find("M_2"), std::string::npos) << l;
    reopen();
    ZUNRSLC(40, 400, 600, 30, 400, 0, 1000.0f, 500.0f, 50.0f, 500.0f);   // M 50, N 500, e0 100: small
    sheet = lines(9);
    EXPECT_TRUE(holds(sheet, R"($e=h/2-e_0-a_s=)"));
    EXPECT_TRUE(holds(sheet, R"($e"=h/2+e_0-a"_s=)"));
    EXPECT_TRUE(holds(sheet, R"($N_u=\frac{f_yA"_s(h_0-a"_s)}{e}=)"));
    EXPECT_TRUE(holds(sheet, R"($N_{u1}=\frac{f_yA_s(h"_0-a_s)}{e"}=)"));
}

// Every substituted line and printed sum of both reports redone from the
// numbers it prints: e to 0.1 mm put N_u 0.1 % out beside its two places,
// xi to four places the force capacity, and 0.5 x (415 - 40) read 187.
struct Check206In {
    int32_t IA = 40, IB = 400, IH = 600, ICS = 30, ISS = 400, KZ = 0;
    REAL AS = 1000.0f, ASBAR = 500.0f, XM = 50.0f, ZL = 500.0f;
};
using Numbers = const std::vector<double>&;
// f_y, A, h0, a, [0.85,] e, N_u (kN)
double momentCapacity(Numbers n) { return n[0] * n[1] * (n[2] - n[3]) / n[n.size() - 2] / (n.size() == 7 ? 0.85 : 1.0) / 1000.0; }
// f_y, As, f'_y, A's, alpha1, f_c, b, xi, h0, [0.85,] N_u (kN)
double forceCapacity206(Numbers n) {
    return (n[0] * n[1] - n[2] * n[3] - n[4] * n[5] * n[6] * n[7] * n[8]) / (n.size() == 11 ? 0.85 : 1.0) / 1000.0;
}
const std::vector<RedoneLine> kRedone206 = {
    {"e0", 9, R"($e_0=\frac{M}{N}=)", "", false, R"({N}=\frac{)", 3, -1, false, [](Numbers n) { return n[0] / n[1]; }},
    {"h/2 - a, small", 9, R"($e_0\leq 0.5(h_0-a"_s)=)", "", false, R"(=0.5\times()", 3, -1, true,
     [](Numbers n) { return 0.5 * (n[0] - n[1]); }},
    {"h/2 - a, large", 9, R"($e_0>0.5(h_0-a"_s)=)", "", false, R"(=0.5\times()", 3, -1, true,
     [](Numbers n) { return 0.5 * (n[0] - n[1]); }},
    {"e, small", 9, R"($e=h/2-e_0-a_s=)", "", false, "-a_s=", 5, -1, true,
     [](Numbers n) { return n[0] * n[1] - n[2] - n[3]; }},
    {"e', small", 9, R"($e"=h/2+e_0-a"_s=)", "", false, R"(-a"_s=)", 5, -1, true,
     [](Numbers n) { return n[0] * n[1] + n[2] - n[3]; }},
    {"e, large", 9, R"($e=e_0-h/2+a_s=)", "", false, "+a_s=", 5, -1, true,
     [](Numbers n) { return n[0] - n[1] * n[2] + n[3]; }},
    {"e', large", 9, R"($e"=e_0+h/2-a"_s=)", "", false, R"(-a"_s=)", 5, -1, true,
     [](Numbers n) { return n[0] + n[1] * n[2] - n[3]; }},
    {"N_u, moments about A's", 9, R"($N_u=\frac{f_yA"_s(h_0-a"_s)}{e})", "", false, R"(e}=\frac{)", 6, -1, false,
     momentCapacity},
    {"N_u, moments about A's, seismic", 9, R"($N_u=\frac{f_yA"_s(h_0-a"_s)}{\gamma)", "", false, R"(e}=\frac{)", 7, -1,
     false, momentCapacity},
    {"N_u1, moments about As", 9, R"x($N_{u1}=\frac{f_yA_s(h"_0-a_s)}{e"})x", "", false, R"x(e"}=\frac{)x", 6, -1, false,
     momentCapacity},
    {"N_u1, moments about As, seismic", 9, R"($N_{u1}=\frac{f_yA_s(h"_0-a_s)}{\gamma)", "", false, R"x(e"}=\frac{)x", 7,
     -1, false, momentCapacity},
    {"N_u, moments about A's, large", 9, R"x($N_u=\frac{f_yA_s(h_0-a"_s)}{e"})x", "", false, R"x(e"}=\frac{)x", 6, -1,
     false, momentCapacity},
    {"N_u, moments about A's, large, seismic", 9, R"($N_u=\frac{f_yA_s(h_0-a"_s)}{\gamma)", "", false,
     R"x(e"}=\frac{)x", 7, -1, false, momentCapacity},
    {"2a/h0, below", 9, R"(<\frac{2a"_s}{h_0}=\frac{2\times)", "", false, R"(=\frac{2\times)", 3, -1, false,
     [](Numbers n) { return 2.0 * n[0] / n[1]; }},
    {"2a/h0, above", 9, R"(\geq\frac{2a"_s}{h_0}=\frac{2\times)", "", false, R"(=\frac{2\times)", 4, 2, false,
     [](Numbers n) { return 2.0 * n[0] / n[1]; }},
    {"N_u by forces", 9, R"($N_u=f_yA_s-f"_yA"_s-)", "", false, "h_0=", 10, -1, false, forceCapacity206},
    {"N_u by forces, seismic", 9, R"($N_u=(f_yA_s-f"_yA"_s-)", "", false, R"(/\gamma_{RE}=()", 11, -1, false,
     forceCapacity206},
    // alpha1, f_c, b, xi_b, h0, 2, 1, 0.5, xi_b, f'_y, A's, h0, a, [0.85,] e, N_u1 (kN)
    {"N_u1 about As", 9, R"($N_{u1}=\frac{\alpha_1)", "", false, R"(e}=\frac{)", 15, -1, false,
     [](Numbers n) {
         const double seismic = n.size() == 16 ? 0.85 : 1.0;
         return (n[0] * n[1] * n[2] * n[3] * std::pow(n[4], n[5]) * (n[6] - n[7] * n[8]) + n[9] * n[10] * (n[11] - n[12])) /
                (seismic * n[n.size() - 2]) / 1000.0;
     }},
};

TEST_F(Check206, EveryLineRedoesFromWhatItPrints) {
    Check206In v;
    const std::vector<InputCase<Check206In>> cases = {
        {"the hand-checked small eccentricity", [](Check206In&) {}},
        {"small, M 37.3, h 455", [](Check206In& x) { x.XM = 37.3f; x.IH = 455; }},
        {"small, seismic", [](Check206In& x) { x.KZ = 1; x.XM = 61.7f; x.ZL = 433.0f; }},
        {"large, xi below 2a/h0", [](Check206In& x) { x.XM = 100.0f; x.ZL = 100.0f; }},
        {"large, xi between", [](Check206In& x) { x.AS = 4000.0f; x.XM = 100.0f; x.ZL = 100.0f; }},
        {"large, xi between, h 455, M 123.4", [](Check206In& x) {
             x.IH = 455; x.AS = 3217.0f; x.XM = 123.4f; x.ZL = 157.0f; }},
        {"large, xi between, seismic", [](Check206In& x) {
             x.KZ = 1; x.AS = 3217.0f; x.XM = 211.0f; x.ZL = 190.0f; }},
        {"large, xi between, C60, HRB500", [](Check206In& x) {
             x.ICS = 60; x.ISS = 500; x.AS = 3217.0f; x.XM = 173.0f; x.ZL = 151.0f; }},
    };
    expectCasesRedo(v, cases, [&] { reopen(); ZUNRSLC(v.IA, v.IB, v.IH, v.ICS, v.ISS, v.KZ, v.AS, v.ASBAR, v.XM, v.ZL); },
                    [&](int unit) { return lines(unit); }, kRedone206, 4);
    const std::vector<InputCase<Check206In>> beyond = {
        {"large, xi beyond xi_b", [](Check206In& x) { x.AS = 8000.0f; x.ASBAR = 0.0f; x.XM = 100.0f; x.ZL = 100.0f; }},
        {"large, xi beyond xi_b, seismic, A's 402, C60", [](Check206In& x) {
             x.KZ = 1; x.ICS = 60; x.AS = 8000.0f; x.ASBAR = 402.0f; x.XM = 97.3f; x.ZL = 101.0f; }},
    };
    std::vector<RedoneLine> table = kRedone206;
    table.back().count = 16;   // the seismic N_u1 over 0.85 e
    expectCasesRedo(v, {beyond[1]}, [&] { reopen(); ZUNRSLC(v.IA, v.IB, v.IH, v.ICS, v.ISS, v.KZ, v.AS, v.ASBAR, v.XM, v.ZL); },
                    [&](int unit) { return lines(unit); }, table, 4);
    expectCasesRedo(v, {beyond[0]}, [&] { reopen(); ZUNRSLC(v.IA, v.IB, v.IH, v.ICS, v.ISS, v.KZ, v.AS, v.ASBAR, v.XM, v.ZL); },
                    [&](int unit) { return lines(unit); }, kRedone206, 4);
    // xi over two lines: the substituted line, then xi itself
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        v = Check206In{};
        c.change(v);
        reopen();
        ZUNRSLC(v.IA, v.IB, v.IH, v.ICS, v.ISS, v.KZ, v.AS, v.ASBAR, v.XM, v.ZL);
        const std::vector<std::string> sheet = lines(9);
        for (std::size_t i = 0; i + 1 < sheet.size(); ++i) {
            if (sheet[i].rfind(R"(\indent$=(1+\frac{)", 0) != 0) continue;
            // 1, e, h0, 1, e, h0, 2, 2, f_y, As, e, f'_y, A's, e', alpha1, f_c, b, h0, 2
            const auto n = redoNumbers(sheet[i], R"($=()");
            ASSERT_EQ(n.size(), 19u) << sheet[i];
            const double k = n[0] + n[1] / n[2];
            const double xi = k - std::sqrt(std::pow(n[3] + n[4] / n[5], n[6]) -
                                            n[7] * (n[8] * n[9] * n[10] - n[11] * n[12] * n[13]) /
                                                (n[14] * n[15] * n[16] * std::pow(n[17], n[18])));
            const auto shown = printedNumbers(sheet[i + 1], R"(\indent$=)");
            ASSERT_FALSE(shown.empty()) << sheet[i + 1];
            EXPECT_NEAR(xi, shown[0].value, std::pow(10.0, -shown[0].places)) << sheet[i];
        }
    }
}

}  // namespace
}  // namespace woj::test

// Flexural capacity of an existing prestressed beam (the capacity chapter of
// WOJ-103): the rectangle and the flanged section through their branches.
#include "basis/materials.h"
#include "prestressed/rbmmu0.h"

#include <cmath>

#include "tests/prestressed/pc_fixture.h"

namespace woj::test {
namespace {

// b x h = 300 x 700, a_p = 100, a_s = a' = 40, C40 (fc 19.1, alpha1 1.0,
// xi_b 0.614), fpy = 1320, fy = 360, unless a case says otherwise.
struct Case {
    const char* name;
    int32_t IBB;
    REAL HFA, AP, AS, ASB;
    int32_t ICS;
    double mu0;              // kN.m, worked independently
    const char* lastBrief;   // the last record of the brief report
    const char* status;      // field 1025 afterwards ("" when untouched)
};

class Rbmmu0 : public PrestressedTest {
protected:
    REAL run(const Case& c) {
        WDialogPutString(1025, "");
        const REAL XA = 40.0f, FPY = 1320.0f, FY = 360.0f;
        const int32_t IAB = 40, IAP = 100, IB = 300, IH = 700;
        REAL mu0 = -1.0f;
        RBMMU0(XA, IAB, IAP, IB, IH, c.IBB, c.HFA, c.ICS, FPY, FY, c.AP, c.AS, c.ASB, mu0);
        return mu0;
    }
};

TEST_F(Rbmmu0, Branches) {
    const Case cases[] = {
        // a = 100, h0 = 600, x = 230.4 <= 368.4
        {"rectangle", 0, 0.0f, 1000.0f, 0.0f, 0.0f, 40, 639.96, " 原梁能承担弯矩 Mu0=    640.0kN·m",
         "x= 230.37 mm; ξ=0.384"},
        // a = 71.4, h0 = 628.6, x = 69.1 < 2a' = 80: fpy Ap (h0 - a')
        {"rectangle below 2a'", 0, 0.0f, 300.0f, 1000.0f, 500.0f, 40, 233.07, " 原梁能承担弯矩 Mu0=    233.1kN·m",
         "算出的x=  69.11mm,取x=2a\"=  80.00mm"},
        // b'f = b is a rectangle
        {"b'f equal to b", 300, 100.0f, 1000.0f, 0.0f, 0.0f, 40, 639.96, " 原梁能承担弯矩 Mu0=    640.0kN·m",
         "x= 230.37 mm; ξ=0.384"},
        // A' = 0.01 exactly skips the 2a' test: the compression-zone formula
        {"A' at 0.01", 0, 0.0f, 300.0f, 1000.0f, 0.01f, 40, 235.23, " 原梁能承担弯矩 Mu0=    235.2kN·m",
         "x=  69.11 mm; ξ=0.110"},
        // neutral axis in the flange: a = 92.8, h0 = 607.2, x = 98.2
        {"flanged, axis in the flange", 800, 120.0f, 1000.0f, 500.0f, 0.0f, 40, 837.17,
         " Mu=α1×Fc×b\"f×x(h0-0.5x)=1.00×19.1×  800× 98.17×( 607.2-0.5× 98.17)=  837.17kN·m", ""},
        // x = 188.5 > h'f, recomputed 297.0 <= 371.5
        {"flanged, axis in the web", 600, 80.0f, 1500.0f, 500.0f, 0.0f, 40, 1035.81,
         " Mu=α1×Fc×b×x(h0-0.5x)+α1×Fc(b\"f-b)h\"f(h0-0.5h\"f)= 1035.81kN·m", ""},
        // A' = 0.05 below 0.1: the concrete terms alone
        {"flanged, tiny A'", 600, 80.0f, 1500.0f, 500.0f, 0.05f, 40, 1035.80,
         " Mu=α1×Fc×b×x(h0-0.5x)+α1×Fc(b\"f-b)h\"f(h0-0.5h\"f)= 1035.80kN·m", ""},
        // A' = 300 and x = 278.1 >= 2a': fy A' (h0 - a') joins the concrete
        {"flanged with A'", 600, 80.0f, 1500.0f, 500.0f, 300.0f, 40, 1062.54,
         " Mu=α1×Fc×b×x(h0-0.5x)+α1×Fc(b\"f-b)h\"f(h0-0.5h\"f)+F\"y×A\"s(h0-a\"s)= 1062.54kN·m", ""},
        // thin flange, x = 36.5 < 2a' = 80: the tendon force over h0 - a',
        // f_py A_p (h0 - a') = 1320 x 300 x 560 = 221.76 kN.m, with the formula
        // printed as used (it read fy(h0-a") before, without A_p)
        {"flanged below 2a'", 600, 20.0f, 300.0f, 0.0f, 200.0f, 40, 221.76,
         " Mu=Fpy×Ap(h0-a\")=1320.×  300.0×( 600.0- 40)= 221.76kN·m", ""},
        // x = 642 cut to xi_b h0 = 370.0: A' = 0.05 now adds f'py A' (h0 - a')
        {"flanged over xi_b h0, tiny A'", 600, 80.0f, 3000.0f, 500.0f, 0.05f, 40, 1143.29,
         " Mu=α1×Fc×b×x(h0-0.5x)+α1×Fc(b\"f-b)h\"f(h0-0.5h\"f)+F\"py×A\"p(h0-a\"p)= 1143.29kN·m", ""},
        {"flanged over xi_b h0", 600, 80.0f, 3000.0f, 500.0f, 0.0f, 40, 1143.27,
         " Mu=α1×Fc×b×x(h0-0.5x)+α1×Fc(b\"f-b)h\"f(h0-0.5h\"f) 1143.27kN·m", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        const REAL mu0 = run(c);
        EXPECT_NEAR(mu0 / 1.0e6, c.mu0, 0.006);
        const auto brief = lines(8);
        ASSERT_FALSE(brief.empty());
        EXPECT_EQ(brief.front(), " a\"=a\"p= 40mm");
        EXPECT_EQ(brief.back(), c.lastBrief);
        EXPECT_EQ(status(), c.status);
        lines(9);
    }
}

// Below 2a' the rectangle's sheet line shows f_py in a field it fits:
// 1320 x 300 x (628.6 - 40) = 233.07 kN.m (f_py printed as "****" before).
TEST_F(Rbmmu0, RectangleBelowTwiceAPrintsTheStrength) {
    const Case c = {"rectangle below 2a'", 0, 0.0f, 300.0f, 1000.0f, 500.0f, 40, 233.07, "", ""};
    run(c);
    lines(8);
    const auto sheet = lines(9);
    EXPECT_TRUE(hasLine(sheet, "$M_{u0}=f_{py}A_p(h_0-a^’_p)=1320.\\times  300.0\\times( 628.6- 40)= 233.07kN\\bullet m$\\\\[9pt]"));
}

// Up to C50 the existing beam takes xi_b = 0.614; above it the same row's
// formula goes on (the steel code 0 has no yield strength of its own).
TEST_F(Rbmmu0, BalancedDepthAboveC50) {
    EXPECT_FLOAT_EQ(CKMAX(40.0f, 0), 0.614f);
    EXPECT_FLOAT_EQ(CKMAX(50.0f, 0), 0.614f);
    const REAL xib60 = CKMAX(60.0f, 0);
    EXPECT_TRUE(std::isfinite(double(xib60)));
    // beta1 = 0.78, eps_cu = 0.0032, fy / Es = 210 / 210000
    EXPECT_NEAR(double(xib60), 0.78 / (1.0 + 0.001 / 0.0032), 1e-4);
}

}  // namespace
}  // namespace woj::test

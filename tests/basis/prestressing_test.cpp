// The clauses the prestressed flexural members share: the tension steel's
// resultant, the steel stress past the balanced depth, the service stress
// under M_k and the deflection limit of floor and roof members.
#include "basis/prestressing.h"

#include <cmath>

#include <gtest/gtest.h>

namespace woj::test {
namespace {

// GB50010-2010 10.1.3 by kind, worked from the clause and Table 4.2.2-2:
// wires and strands 0.75 f_ptk (raised 0.80), medium-strength wires 0.70
// f_ptk (0.75), threaded bars 0.85 f_pyk (0.90) with f_pyk 785, 930, 1080
// for f_ptk 980, 1080, 1230. The strand codes stand for their classes.
TEST(Prestressing, ControlStressLimitByKind) {
    struct Case { int32_t code; bool yield; double strength, limit, raised; };
    const Case cases[] = {
        {1470, false, 1470, 1102.5, 1176.0}, {1570, false, 1570, 1177.5, 1256.0},
        {1860, false, 1860, 1395.0, 1488.0}, {1577, false, 1570, 1177.5, 1256.0},
        {1720, false, 1720, 1290.0, 1376.0}, {1866, false, 1860, 1395.0, 1488.0},
        {1960, false, 1960, 1470.0, 1568.0},
        {650, false, 650, 455.0, 487.5},     {800, false, 800, 560.0, 600.0},
        {970, false, 970, 679.0, 727.5},     {1270, false, 1270, 889.0, 952.5},
        {980, true, 785, 667.25, 706.5},     {1080, true, 930, 790.5, 837.0},
        {1230, true, 1080, 918.0, 972.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const ControlStressLimit L = controlStressLimit(c.code);
        EXPECT_EQ(L.yield, c.yield);
        EXPECT_FLOAT_EQ(L.strength, float(c.strength));
        EXPECT_NEAR(double(L.limit), c.limit, 1e-3);
        EXPECT_NEAR(double(L.raised), c.raised, 1e-3);
        EXPECT_NEAR(double(L.raisedFactor) - double(L.factor), 0.05, 1e-6);
    }
    EXPECT_TRUE(std::isnan(double(controlStressLimit(1000).limit)));
}

// Either side of each limit, and at it as printed (psi x f_ptk as the
// calculations form it in single precision).
TEST(Prestressing, ControlStressBandAcrossBothLimits) {
    const ControlStressLimit strand = controlStressLimit(1866);
    const auto band = [&](float psi) { return controlStressBand(REAL(psi * 1860.0f), strand); };
    EXPECT_EQ(band(0.70f), ControlStressBand::Within);
    EXPECT_EQ(band(0.75f), ControlStressBand::Within);
    EXPECT_EQ(band(0.751f), ControlStressBand::Raised);
    EXPECT_EQ(band(0.80f), ControlStressBand::Raised);
    EXPECT_EQ(band(0.801f), ControlStressBand::Beyond);
    const ControlStressLimit bar = controlStressLimit(980);
    EXPECT_EQ(controlStressBand(667.2f, bar), ControlStressBand::Within);
    EXPECT_EQ(controlStressBand(686.0f, bar), ControlStressBand::Raised);   // psi 0.70 of 980
    EXPECT_EQ(controlStressBand(706.5f, bar), ControlStressBand::Raised);
    EXPECT_EQ(controlStressBand(707.0f, bar), ControlStressBand::Beyond);
    EXPECT_EQ(controlStressBand(std::nanf(""), bar), ControlStressBand::Within);
}

// GB50010-2010 6.2.10: a to the resultant of f_py A_p and f_y A_s. The T
// beam of issue 31, section 4: A_p 493.5 at 60 (f_py 1320), A_s 763 at 35
// (f_y 360): (651420 x 60 + 274680 x 35)/926100 = 52.585 mm, where the areas'
// centroid is 44.82 (h0 7.76 mm deeper, M_u 7.2 kN.m higher).
TEST(Prestressing, TensionResultantByForces) {
    EXPECT_NEAR(tensionResultantDepth(1320.0f, 493.5f, 60.0f, 360.0f, 763.0f, 35.0f), 52.585, 0.001);
    // one kind of steel alone lies where it is
    EXPECT_FLOAT_EQ(tensionResultantDepth(1320.0f, 560.0f, 80.0f, 360.0f, 0.0f, 45.0f), 80.0f);
    EXPECT_FLOAT_EQ(tensionResultantDepth(1320.0f, 0.0f, 80.0f, 360.0f, 942.0f, 45.0f), 45.0f);
}

// GB50010-2010 6.2.8-3/-4: f at xi_b, sigma0 at beta_1, linear between,
// held within sigma0 - f' and f (6.2.8, item 3).
TEST(Prestressing, SteelStressPastTheBalancedDepth) {
    struct Case { float f, fc, s0, xi, xib, beta1, sigma; };
    const Case cases[] = {
        {1320.0f, 390.0f, 1055.11f, 0.39649f, 0.39649f, 0.8f, 1320.0f},   // at xi_b: f_py
        {1320.0f, 390.0f, 1055.11f, 0.8f, 0.39649f, 0.8f, 1055.11f},      // at beta_1: sigma_p0
        {1320.0f, 390.0f, 1055.11f, 0.6f, 0.39649f, 0.8f, 1186.40f},      // 1055.11 + 264.89 x 0.2/0.40351
        {1320.0f, 390.0f, 1055.11f, 0.2f, 0.39649f, 0.8f, 1320.0f},       // under-reinforced: held to f_py
        {1320.0f, 390.0f, 1055.11f, 3.0f, 0.39649f, 0.8f, 665.11f},       // held to sigma_p0 - f'_py
        {360.0f, 360.0f, 0.0f, 0.42956f, 0.51765f, 0.8f, 360.0f},         // bars: 472.3 held to f_y
        {360.0f, 360.0f, 0.0f, 0.7f, 0.51765f, 0.8f, 127.50f},            // 360 x (-0.1)/(-0.28235)
    };
    for (const Case& c : cases)
        EXPECT_NEAR(steelStressAtDepth(c.f, c.fc, c.s0, c.xi, c.xib, c.beta1), c.sigma, 0.01) << c.xi;
}

// GB50010-2010 7.1.4: gamma'_f with h'_f at most 0.2 h0; no flange wider
// than the web gives 0.
TEST(Prestressing, CompressionFlangeRatio) {
    EXPECT_NEAR(compressionFlangeRatio(600.0f, 200.0f, 120.0f, 744.88f), 400.0 * 120.0 / (200.0 * 744.88), 1e-6);
    // h'_f 200 > 0.2 x 744.88 = 148.98: (600 - 200) x 148.98/(200 x 744.88) = 0.4
    EXPECT_NEAR(compressionFlangeRatio(600.0f, 200.0f, 200.0f, 744.88f), 0.4, 1e-6);
    EXPECT_EQ(compressionFlangeRatio(0.0f, 200.0f, 0.0f, 744.88f), 0.0f);
    EXPECT_EQ(compressionFlangeRatio(150.0f, 200.0f, 100.0f, 744.88f), 0.0f);
}

// GB50010-2010 7.1.4-11: e_p = y_ps - e_p0, y_ps = y0 - a. The WOJ-101 T
// beam (y0 182.06, a 32.57 by area, e_p0II 137.21): 149.49 and 12.28; the
// WOJ-104 beam (y_d 339.72, a 68.99, N_p0 at 88.23 from the bottom: e_p0 =
// 251.49): 270.73 and 19.24; with N_p0 at the resultant e_p is 0, below it
// negative, and an e_p0 above the centroid (negative) adds to y_ps.
TEST(Prestressing, TensionSteelEccentricity) {
    struct Case { float y0, a, ep0, yps, ep; };
    const Case cases[] = {
        {182.06f, 32.57f, 137.21f, 149.49f, 12.28f},
        {339.72f, 68.99f, 251.49f, 270.73f, 19.24f},
        {182.35f, 40.0f, 142.35f, 142.35f, 0.0f},
        {182.64f, 47.43f, 147.56f, 135.21f, -12.35f},
        {168.01f, 30.72f, -894.89f, 137.29f, 1032.18f},
    };
    for (const Case& c : cases) {
        const TensionSteelEccentricity t = tensionSteelEccentricity(c.y0, c.a, c.ep0);
        EXPECT_NEAR(t.yps, c.yps, 1e-3) << c.y0;
        EXPECT_NEAR(t.ep, c.ep, 1e-3) << c.y0;
    }
}

// GB50010-2010 7.1.4-10, -11, -5, the WOJ-104 beam worked by hand (N_p0 =
// 435959, e_p = 19.24, h0 = 631.01, A_p + A_s = 1502):
//  M_k 400: e = 936.76, z = [0.87 - 0.12 (631.01/936.76)^2] 631.01 = 514.63,
//           sigma_sk = 435959 (936.76 - 514.63)/(1502 x 514.63) = 238.08;
//  M_k 150: e = 363.31 < e_min = 631.01 sqrt(0.36/0.87) = 405.91: taken at
//           e_min, z = 0.58 h0 = 365.99, sigma_sk = 31.66. The formula at
//           e = 363.31 itself gives z = 320.56 and 38.71 (more for less
//           moment), at M_k 118 (e = 289.91) 152.05, and at e = 0.371 h0 =
//           234.35 its lever arm reaches 0 and the stress infinity.
TEST(Prestressing, ServiceSteelStressUnderMk) {
    const PrestressedSteelStress a = prestressedSteelStress(400.0e6, 435959.0f, 19.24f, 631.01f, 0.0f, 1502.0f);
    EXPECT_NEAR(a.e, 936.76, 0.01);
    EXPECT_EQ(a.eUsed, a.e);
    EXPECT_NEAR(a.eMin, 405.91, 0.01);
    EXPECT_NEAR(a.z, 514.63, 0.01);
    EXPECT_FALSE(a.zHeld);
    EXPECT_NEAR(a.sigma, 238.08, 0.02);
    const PrestressedSteelStress b = prestressedSteelStress(150.0e6, 435959.0f, 19.24f, 631.01f, 0.0f, 1502.0f);
    EXPECT_NEAR(b.e, 363.31, 0.01);
    EXPECT_NEAR(b.eUsed, 405.91, 0.01);
    EXPECT_NEAR(b.z, 0.58 * 631.01, 0.01);
    EXPECT_NEAR(b.sigma, 31.66, 0.01);
    // A compression flange with gamma'_f >= 1 makes z grow past 0.87 h0: held.
    const PrestressedSteelStress c = prestressedSteelStress(400.0e6, 435959.0f, 19.24f, 631.01f, 1.2f, 1502.0f);
    EXPECT_EQ(c.eMin, 0.0f);
    EXPECT_TRUE(c.zHeld);
    EXPECT_NEAR(c.z, 0.87 * 631.01, 0.01);
}

// The sweep: sigma_sk never falls as M_k grows, whatever the flange, and is
// never the formula's infinity near a zero lever arm.
TEST(Prestressing, ServiceSteelStressNeverFallsAsTheMomentGrows) {
    for (const float gf : {0.0f, 0.1f, 0.5f, 1.0f, 2.0f}) {
        double last = -1.0e30;
        for (double mk = 1.0e6; mk <= 2.0e9; mk += 1.0e6) {
            const PrestressedSteelStress s = prestressedSteelStress(mk, 435959.0f, 19.24f, 631.01f, gf, 1502.0f);
            ASSERT_TRUE(std::isfinite(s.sigma)) << gf << " " << mk;
            ASSERT_GT(s.z, 0.0f);
            ASSERT_GE(s.sigma, last) << gf << " " << mk;
            last = s.sigma;
        }
    }
}

// GB50010-2010 Table 3.4.3, roof, floor and stair members: l0/200 below
// 7 m, l0/250 from 7 to 9 m (both ends in), l0/300 above 9 m.
TEST(Prestressing, DeflectionLimitBySpan) {
    struct Case { float l0; int32_t divisor; };
    const Case cases[] = {{4.0f, 200}, {6.99f, 200}, {7.0f, 250}, {8.0f, 250}, {9.0f, 250},
                          {9.01f, 300}, {12.0f, 300}, {24.0f, 300}};
    for (const Case& c : cases) EXPECT_EQ(floorDeflectionLimit(c.l0).divisor, c.divisor) << c.l0;
    EXPECT_STREQ(floorDeflectionLimit(8.0f).brief, "7m≤l0≤9m");
}

// GB50010-2010 7.2.4: gamma = (0.7 + 120/h) gamma_m with h held to 400..1600
// mm. The depth sweeps across both bounds, each gamma against the clause
// worked here: below 400 the factor stays 1.0 (h itself gave 1.1 at 300 and
// 1.3 at 200), above 1600 it stays 0.775; on the way it falls with depth
// and has no step at either bound.
TEST(Prestressing, PlasticityCoefficientHoldsTheDepthWithin400To1600) {
    struct Case { float h, hTaken; bool held; float factor; };
    const Case cases[] = {
        {100.0f, 400.0f, true, 1.0f},     {300.0f, 400.0f, true, 1.0f},    {399.0f, 400.0f, true, 1.0f},
        {400.0f, 400.0f, false, 1.0f},    {401.0f, 401.0f, false, 0.7f + 120.0f / 401.0f},
        {800.0f, 800.0f, false, 0.85f},   {1599.0f, 1599.0f, false, 0.7f + 120.0f / 1599.0f},
        {1600.0f, 1600.0f, false, 0.775f}, {1601.0f, 1600.0f, true, 0.775f}, {3000.0f, 1600.0f, true, 0.775f},
    };
    for (const float gm : {1.35f, 1.45f, 1.50f, 1.55f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << gm << " " << c.h);
            const PlasticityCoefficient p = plasticityCoefficient(gm, c.h);
            EXPECT_EQ(p.h, c.hTaken);
            EXPECT_EQ(p.held, c.held);
            EXPECT_NEAR(p.gamma, double(c.factor) * gm, 1e-5);
        }
        double last = 10.0;
        for (float h = 100.0f; h <= 3000.0f; h += 1.0f) {
            const double g = plasticityCoefficient(gm, h).gamma;
            ASSERT_LE(g, last) << h;
            ASSERT_GE(g, 0.775 * gm - 1e-6) << h;
            ASSERT_LE(g, 1.0 * gm + 1e-6) << h;
            last = g;
        }
    }
    // A T section 300 deep (gamma_m 1.50): 1.50, where h itself gave 1.65.
    EXPECT_NEAR(plasticityCoefficient(1.50f, 300.0f).gamma, 1.50, 1e-6);
}

// GB50010-2010 10.1.11 on a section worked here by hand: A 100000 mm2, I
// 1.0e9 mm4, the centroid 200 mm above the bottom edge and 250 below the top,
// f'_ck 20 (0.8 f'_ck = 16) and f'_tk 2.0 (2.4 at the end of a simply
// supported member). N/A = N/1e5; the prestress's term N e y/I; the moment's
// M y/I on the section carrying it. Each edge is judged in the sense its
// stress has, against that sense's limit, the limit crossed from both sides.
TEST(Prestressing, ConstructionStageEdgesEachInItsOwnSense) {
    const SectionEdges sec{100000.0f, 1.0e9f, 200.0f, 250.0f};
    const SectionEdges other{110000.0f, 2.0e9f, 210.0f, 240.0f};
    struct Case {
        const char* what;
        float N, e, M;
        bool loadOnOther, end;
        float bottom, top;             // signed, compression positive
        bool bottomHolds, topHolds;
    };
    const Case cases[] = {
        // tendon below the centroid: 5 + 10 and 5 - 12.5
        {"e below", 500000.0f, 100.0f, 0.0f, false, false, 15.0f, -7.5f, true, false},
        // the other sign of e: the bottom in 5.0 tension, the top in 17.5
        // compression past 16
        {"e above", 500000.0f, -100.0f, 0.0f, false, false, -5.0f, 17.5f, false, false},
        {"e small", 500000.0f, 20.0f, 0.0f, false, false, 7.0f, 2.5f, true, true},
        {"on the centroid at the limit", 1600000.0f, 0.0f, 0.0f, false, false, 16.0f, 16.0f, true, true},
        // compression limit crossed: 3 N/A = 15.99 and 16.02
        {"bottom just within 0.8 f'ck", 533000.0f, 100.0f, 0.0f, false, false, 15.99f, -7.995f, true, false},
        {"bottom just past 0.8 f'ck", 534000.0f, 100.0f, 0.0f, false, false, 16.02f, -8.01f, false, false},
        // tension limit crossed: -1.5 N/A; exactly -2.0 at N 400000, e 60
        {"top at f'tk", 400000.0f, 60.0f, 0.0f, false, false, 8.8f, -2.0f, true, true},
        {"top just within f'tk", 133000.0f, 100.0f, 0.0f, false, false, 3.99f, -1.995f, true, true},
        {"top just past f'tk", 134000.0f, 100.0f, 0.0f, false, false, 4.02f, -2.01f, true, false},
        // the end of a simply supported member allows 1.2 f'tk = 2.4
        {"past f'tk, within 1.2 f'tk", 159000.0f, 100.0f, 0.0f, false, true, 4.77f, -2.385f, true, true},
        {"past 1.2 f'tk", 161000.0f, 100.0f, 0.0f, false, true, 4.83f, -2.415f, true, false},
        // a sagging moment relieves the bottom and presses the top: 15 - 20,
        // -7.5 + 25
        {"moment turns both edges", 500000.0f, 100.0f, 100.0e6f, false, false, -5.0f, 17.5f, false, false},
        // the moment on another section: 15 - 50e6 x 210/2e9, -7.5 + 6
        {"moment on its own section", 500000.0f, 100.0f, 50.0e6f, true, false, 9.75f, -1.5f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TensioningStageCheck t =
            tensioningStageCheck(c.N, c.e, sec, c.M, c.loadOnOther ? other : sec, 20.0f, 2.0f, c.end);
        EXPECT_FLOAT_EQ(t.compressionLimit, 16.0f);
        EXPECT_FLOAT_EQ(t.tensionLimit, c.end ? 2.4f : 2.0f);
        EXPECT_NEAR(t.bottom.sigma, c.bottom, 1e-4);
        EXPECT_NEAR(t.top.sigma, c.top, 1e-4);
        EXPECT_NEAR(t.bottom.axial + t.bottom.bending + t.bottom.load, t.bottom.sigma, 1e-4);
        for (const EdgeStress* edge : {&t.bottom, &t.top}) {
            EXPECT_EQ(edge->tension, edge->sigma < 0.0f);
            EXPECT_FLOAT_EQ(edge->magnitude, std::fabs(edge->sigma));
            EXPECT_FLOAT_EQ(edge->limit, edge->tension ? t.tensionLimit : t.compressionLimit);
        }
        EXPECT_EQ(t.bottom.holds, c.bottomHolds);
        EXPECT_EQ(t.top.holds, c.topHolds);
        EXPECT_EQ(t.holds(), c.bottomHolds && c.topHolds);
    }
    // No strength to check against (off Table 4.1.3): nothing holds.
    const TensioningStageCheck none = tensioningStageCheck(500000.0f, 20.0f, sec, 0.0f, sec, NAN, NAN, false);
    EXPECT_FALSE(none.bottom.holds);
    EXPECT_FALSE(none.top.holds);
}

// The tendon swept across the centroid (e from -150 to +150 mm, N 400000):
// each edge turns from compression to tension where its stress changes sign
// (the top at e = I/(A y') = 1e9/(1e5 x 250) = 40, the bottom at e = -I/(A
// y) = -50), and a verdict turns only where its stress crosses its own limit.
TEST(Prestressing, ConstructionStageSweptAcrossTheCentroid) {
    const SectionEdges sec{100000.0f, 1.0e9f, 200.0f, 250.0f};
    for (int i = -150; i <= 150; ++i) {
        SCOPED_TRACE(i);
        const double e = i, N = 400000.0;
        const double bottom = N / 1e5 + N * e * 200.0 / 1e9, top = N / 1e5 - N * e * 250.0 / 1e9;
        const TensioningStageCheck t = tensioningStageCheck(float(N), float(e), sec, 0.0f, sec, 20.0f, 2.0f, false);
        EXPECT_EQ(t.bottom.tension, bottom < 0.0) << bottom;
        EXPECT_EQ(t.top.tension, top < 0.0) << top;
        const auto within = [](double s) { return s < 0.0 ? -s <= 2.0 + 1e-6 : s <= 16.0 + 1e-6; };
        if (std::fabs(std::fabs(bottom) - 2.0) > 1e-4 && std::fabs(bottom - 16.0) > 1e-4) {
            EXPECT_EQ(t.bottom.holds, within(bottom)) << bottom;
        }
        if (std::fabs(std::fabs(top) - 2.0) > 1e-4 && std::fabs(top - 16.0) > 1e-4) {
            EXPECT_EQ(t.top.holds, within(top)) << top;
        }
    }
}

// f'_ck and f'_tk at f'_cu by Table 4.1.3, interpolated: 32 N/mm2 (C40 at
// beta 0.8) gives 20.1 + 2 x 0.66 = 21.42 between the table's C30 and C35
// and 2.01 + 2 x 0.038 = 2.086; each end of the table is in it (C15 10.0 and
// 1.27, C80 50.2 and 3.11), and past either end the table gives nothing.
TEST(Prestressing, ConstructionStrengthsFromTheGradeTable) {
    struct Case { float fcu; bool inTable; double fck, ftk; };
    const double none = std::nan("");
    const Case cases[] = {
        {32.0f, true, 21.42, 2.086}, {15.0f, true, 10.0, 1.27},  {80.0f, true, 50.2, 3.11},
        {14.9f, false, none, none},  {80.1f, false, none, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fcu);
        const ConstructionStrengths s = constructionStrengths(c.fcu);
        EXPECT_EQ(s.fcu, c.fcu);
        EXPECT_EQ(s.inTable, c.inTable);
        if (c.inTable) {
            EXPECT_NEAR(s.fck, c.fck, 1e-5);
            EXPECT_NEAR(s.ftk, c.ftk, 1e-5);
        } else {
            EXPECT_TRUE(std::isnan(s.fck));
            EXPECT_TRUE(std::isnan(s.ftk));
        }
    }
}

// GB50010-2010 7.1.2-1: E_s of the steel in tension; the smaller of the two
// where tendons and bars act together.
TEST(Prestressing, CrackSteelModulusOfTheTensionSteel) {
    struct Case { float Ap, Ep, As, Es, E; };
    const Case cases[] = {
        {560.0f, 195000.0f, 0.0f, 210000.0f, 195000.0f},     // strand alone
        {560.0f, 195000.0f, 942.0f, 200000.0f, 195000.0f},   // both: the strand's
        {560.0f, 205000.0f, 942.0f, 200000.0f, 200000.0f},   // both: the bars'
        {0.0f, 195000.0f, 942.0f, 200000.0f, 200000.0f},     // bars alone
    };
    for (const Case& c : cases) EXPECT_EQ(crackSteelModulus(c.Ap, c.Ep, c.As, c.Es).E, c.E) << c.Ap << " " << c.As;
}


// GB50010-2010 10.1.11 with the member's own weight: 250 x 500 (0.125 m2)
// at 25 kN/m3 is 3.125 kN/m, over a 6 m simple span 3.125 x 36 / 8 =
// 14.0625 kN.m.
TEST(Prestressing, SelfWeightMomentOfASimpleSpan) {
    const SelfWeightMoment w = selfWeightMoment(125000.0, 6.0f);
    EXPECT_NEAR(w.g, 3.125, 1e-6);
    EXPECT_NEAR(w.M, 14.0625, 1e-5);
    EXPECT_NEAR(selfWeightMoment(125000.0, 12.0f).M, 56.25, 1e-4);
}

// Both sections of the stage of tensioning, on the section of the edge test
// above (A 1e5, I 1e9, y 200 below and 250 above, f'_ck 20, f'_tk 2.0): the
// gross area 1e5 mm2 weighs 2.5 kN/m, over l0 8 m M = 20 kN.m, which takes
// 20e6 x 200/1e9 = 4.0 off the bottom and adds 5.0 to the top at mid-span.
// The end has no moment and allows a tension of 1.2 f'_tk = 2.4.
TEST(Prestressing, StageOfTensioningAtTheEndAndAtMidSpan) {
    const SectionEdges sec{100000.0f, 1.0e9f, 200.0f, 250.0f};
    struct Case {
        const char* what;
        float N, e;
        float endBottom, endTop, midBottom, midTop;
        bool endHolds, midHolds;
    };
    const Case cases[] = {
        // prestress above the centroid: 4 - 2.4 = 1.6 at the end, 1.6 - 4 =
        // -2.4 at mid-span (a tension past 2.0): mid-span governs
        {"e above, mid-span fails", 400000.0f, -30.0f, 1.6f, 7.0f, -2.4f, 12.0f, true, false},
        // 4 - 1.6 = 2.4, mid-span -1.6 within 2.0
        {"e above, mid-span within", 400000.0f, -20.0f, 2.4f, 6.0f, -1.6f, 11.0f, true, true},
        // the top at the end in 2.01 tension: past f'_tk, within 1.2 f'_tk
        {"end top within 1.2 f'tk", 134000.0f, 100.0f, 4.02f, -2.01f, 0.02f, 2.99f, true, true},
        // 1.61 - 4.025 = -2.415 past 2.4
        {"end top past 1.2 f'tk", 161000.0f, 100.0f, 4.83f, -2.415f, 0.83f, 2.585f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TensioningStageSections t = tensioningStageSections(c.N, c.e, sec, sec, 100000.0, 8.0f, 20.0f, 2.0f);
        EXPECT_NEAR(t.weight.M, 20.0, 1e-5);
        EXPECT_TRUE(t.end.endOfSimplySupported);
        EXPECT_FALSE(t.midspan.endOfSimplySupported);
        EXPECT_FLOAT_EQ(t.end.tensionLimit, 2.4f);
        EXPECT_FLOAT_EQ(t.midspan.tensionLimit, 2.0f);
        EXPECT_NEAR(t.end.bottom.sigma, c.endBottom, 1e-4);
        EXPECT_NEAR(t.end.top.sigma, c.endTop, 1e-4);
        EXPECT_NEAR(t.midspan.bottom.sigma, c.midBottom, 1e-4);
        EXPECT_NEAR(t.midspan.top.sigma, c.midTop, 1e-4);
        EXPECT_EQ(t.end.holds(), c.endHolds);
        EXPECT_EQ(t.midspan.holds(), c.midHolds);
        EXPECT_EQ(t.holds(), c.endHolds && c.midHolds);
    }
}

// The span swept with the prestress above the centroid (N 400000, e -30):
// the mid-span bottom is 1.6 - 2.5 l0^2/8 x 0.2 = 1.6 - 0.0625 l0^2, in
// tension past 2.0 from l0 = sqrt(57.6) = 7.589 m; a longer span never
// passes where a shorter one failed, and the end does not change.
TEST(Prestressing, StageOfTensioningSweptAcrossTheSpan) {
    const SectionEdges sec{100000.0f, 1.0e9f, 200.0f, 250.0f};
    bool failed = false;
    for (int i = 0; i <= 200; ++i) {
        const float l0 = 0.1f * i;
        SCOPED_TRACE(l0);
        const TensioningStageSections t = tensioningStageSections(400000.0f, -30.0f, sec, sec, 100000.0, l0, 20.0f, 2.0f);
        EXPECT_NEAR(t.end.bottom.sigma, 1.6, 1e-4);
        EXPECT_NEAR(t.midspan.bottom.sigma, 1.6 - 0.0625 * double(l0) * l0, 1e-3);
        if (failed) { EXPECT_FALSE(t.holds()); }
        if (!t.holds()) failed = true;
        if (l0 < 7.55f) { EXPECT_TRUE(t.holds()); }
        if (l0 > 7.65f) { EXPECT_FALSE(t.holds()); }
    }
    EXPECT_TRUE(failed);
}

// GB50010-2010 10.1.17 on the I beam of the issue: M_cr = (3.15 + 1.19 x
// 2.39) x 40.65e6 = 5.9941 x 40.65e6 = 243.66 kN.m; M_u 192.32 is 0.789 of
// it. At M_cr exactly the check holds; a capacity that is no number does
// not.
TEST(Prestressing, CrackingMomentAgainstTheCapacity) {
    struct Case { double Mu; bool holds; };
    const Case cases[] = {{192.32e6, false}, {243.60e6, false}, {243.70e6, true}, {300.0e6, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Mu);
        const CrackingMomentCheck k = crackingMomentCheck(3.15f, 1.19f, 2.39f, 40.65e6, c.Mu);
        EXPECT_NEAR(k.Mcr, 243.660e6, 2.0e3);
        EXPECT_NEAR(k.ratio, c.Mu / 243.660e6, 1e-5);
        EXPECT_EQ(k.holds, c.holds);
    }
    const CrackingMomentCheck at = crackingMomentCheck(3.15f, 1.19f, 2.39f, 40.65e6, 0.0);
    EXPECT_TRUE(crackingMomentCheck(3.15f, 1.19f, 2.39f, 40.65e6, at.Mcr).holds);
    EXPECT_FALSE(crackingMomentCheck(3.15f, 1.19f, 2.39f, 40.65e6, std::nan("")).holds);
}

// GB50010-2010 10.1.12: 0.15 % of A = 250000 mm2 is 375 mm2; the tendons
// count in a pretensioned member only.
TEST(Prestressing, SteelOfAZoneInTensionAtTensioning) {
    struct Case { float bars, tendons; bool post; double provided; bool enough; };
    const Case cases[] = {
        {226.0f, 0.0f, false, 226.0, false},  {226.0f, 150.0f, false, 376.0, true},
        {226.0f, 150.0f, true, 226.0, false}, {375.0f, 0.0f, true, 375.0, true},
        {374.0f, 0.0f, false, 374.0, false},  {0.0f, 0.0f, false, 0.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.provided);
        const TensionZoneSteel z = tensionZoneSteel(250000.0, c.bars, c.tendons, c.post);
        EXPECT_NEAR(z.wanted, 375.0, 1e-9);
        EXPECT_NEAR(z.provided, c.provided, 1e-9);
        EXPECT_EQ(z.tendonsCounted, !c.post);
        EXPECT_EQ(z.enough, c.enough);
    }
}

}  // namespace
}  // namespace woj::test

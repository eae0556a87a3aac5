// ZUN-805: crack width of eccentrically compressed members, on both report
// units with dialog 114 current.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "serviceability/zunecp.h"
#include "runtime/text.h"
#include "tests/serviceability/crack_redo.h"
#include "tests/support/library.h"
#include "tests/support/reports.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

struct EcpInputs {
    int32_t IB = 250, IH = 500, IA = 40, ICS = 30, Ic = 25;
    REAL AS = 1256.0f, ASBAR = 0.0f, BF = 0.0f, HF = 0.0f, BFA = 0.0f, HFA = 0.0f, DEQ = 20.0f, ES = 200000.0f;
    int32_t LH0 = 4000, KZY = 0;
    REAL XM2 = 150.0f, ZL = 500.0f;
};

class Zunecp : public ReportUnitsTest {
protected:
    void SetUp() override {
        ReportUnitsTest::SetUp();
        WDialogLoad(114);
    }
    void run(const EcpInputs& v) {
        ZUNECP(v.IB, v.IH, v.IA, v.ICS, v.Ic, v.AS, v.ASBAR, v.BF, v.HF, v.BFA, v.HFA, v.DEQ, v.ES, v.LH0, v.KZY,
               v.XM2, v.ZL);
    }
    static std::string status() {
        std::string s;
        WDialogGetString(1025, s);
        return trimRight(s);
    }
};

// Worked independently in single precision: h0 = 460, e0 = 300, eta_s = 1,
// e = 510, rho_te = 0.020096, z = 355.293, sigma_sq = 173.342, psi = 0.72494,
// w_max = 0.15175 mm.
TEST_F(Zunecp, RectangleHandChecked) {
    run(EcpInputs{});
    const auto brief = lines(8);
    const auto sheet = lines(9);
    EXPECT_EQ(brief.front(), " b=  250; h=  500; Cs= 25; a= 40mm; deq= 20.0mm; lo=  4000mm");
    EXPECT_TRUE(hasLine(brief, " e0=Mq/Nq=    150000./  500.00=  300.00mm"));
    EXPECT_TRUE(hasLine(brief, " lo/h=    8.00; ηs=    1.00"));
    EXPECT_TRUE(hasLine(brief, " e0/h0= 300.00/ 460.=0.652>0.55, 须验算裂缝宽度(GB50010-2010第7.1.2条)"));
    EXPECT_TRUE(hasLine(brief, " e=ηs×e0+0.5h-as=1.000× 300.00+0.5× 500- 40= 510.00mm"));
    EXPECT_TRUE(hasLine(brief, " ρte=As/[0.5*B*H+(Bf-B)*Hf]= 0.02010"));
    EXPECT_TRUE(hasLine(brief, " z=[0.87-0.12(h0/e)^2]h0=[0.87-0.12×( 460./ 510.00)^2]× 460.=   355.3mm"));
    EXPECT_TRUE(hasLine(brief, " Z=  355.3 σsq=   173.34MPa; ψ=   0.7249"));
    EXPECT_TRUE(hasLine(brief, " 偏压裂缝宽度Wmax=   0.1518mm"));
    // against 0.30 mm of GB50010-2010 Table 3.4.5 (environment class 一)
    EXPECT_EQ(brief.back(), " Wmax=   0.1518mm≤Wlim=0.30mm(一类环境,GB50010-2010表3.4.5,三级裂缝控制),裂缝宽度满足要求。");
    EXPECT_EQ(status(), "偏压裂缝宽度Wmax=0.1518mm≤0.30mm,满足要求");
    EXPECT_TRUE(hasLine(sheet, R"($\gamma"_f=0$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"(因为$l_0/h=   4000/ 500= 8.0\leq14$,\ 取$\eta_s=1$\\[9pt])"));
    // the span as l_0 ("\l" typeset a Polish l-slash there)
    EXPECT_TRUE(hasLine(sheet, R"($b= 250mm,\ h= 500mm,\ c_s= 25mm,\ d_{eq}=20.00mm,\ l_0=  4000mm$\\[9pt])"));
    EXPECT_EQ(sheet.back(), R"(\end{document})");
    EXPECT_FALSE(isOpen(8) || isOpen(9));
}

// GB50010-2010 7.1.4: e = eta_s e0 + y_s, y_s from the centroid of the
// section to the tension bars. Web 200 x 800, a 40, C35 (ftk 2.20), c_s 30,
// As = A's 1256, Mq 400, Nq 500, l0 4000 (eta_s 1), e0 = 800:
//  1. b'f 500, h'f 180: y_c = (200 x 800^2/2 + 300 x 180^2/2) / (160000 +
//     54000) = 321.78, y_s = 760 - 321.78 = 438.22, e = 1238.22 (1160.0 from
//     mid-depth); gamma'f = 0.2 x 300/200 = 0.30 (h'f/h0 = 0.237 > 0.2),
//     z = [0.87 - 0.12 x 0.70 (760/1238.22)^2] 760 = 637.1,
//     sigma_sq = 500000 (1238.22 - 637.1)/(1256 x 637.1) = 375.5 (330.5),
//     rho_te = 1256/80000 = 0.0157, psi = 1.1 - 0.65 x 2.2/(0.0157 x 375.5)
//     = 0.8575, w = 1.9 x 0.8575 x 375.5/200000 x (57 + 101.9) = 0.4861
//     (0.4113);
//  2. the same flange below as well (symmetric I): y_c = 400, e = 1160.0 as
//     before, by the mid-depth line;
//  3. the flange below only (inverted T): y_c = 478.22, y_s = 281.78,
//     e = 1081.78.
TEST_F(Zunecp, EccentricityFromTheCentroid) {
    struct Case {
        const char* name;
        float BF, HF, BFA, HFA;
        const char* eLine;
        const char* width;
    };
    const Case cases[] = {
        {"1: compression flange", 0.0f, 0.0f, 500.0f, 180.0f, " e=ηs×e0+ys=1.000× 800.00+ 438.22=1238.22mm",
         // sigma_sq 375.55 is past HRB335's 335
         "偏压裂缝宽度Wmax=0.4861mm,不满足要求,335级屈服"},
        {"2: symmetric I", 500.0f, 180.0f, 500.0f, 180.0f, " e=ηs×e0+0.5h-as=1.000× 800.00+0.5× 800- 40=1160.00mm",
         nullptr},
        {"3: tension flange", 500.0f, 180.0f, 0.0f, 0.0f, " e=ηs×e0+ys=1.000× 800.00+ 281.78=1081.78mm", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        EcpInputs v;
        v.IB = 200; v.IH = 800; v.ICS = 35; v.Ic = 30; v.AS = 1256.0f; v.ASBAR = 1256.0f;
        v.XM2 = 400.0f; v.ZL = 500.0f;
        v.BF = c.BF; v.HF = c.HF; v.BFA = c.BFA; v.HFA = c.HFA;
        run(v);
        const auto brief = lines(8);
        EXPECT_TRUE(hasLine(brief, c.eLine));
        if (c.width) {
            EXPECT_EQ(status(), c.width);
        }
    }
    // Case 1 on both reports: the centroid, y_s and the stress.
    reopen();
    EcpInputs v;
    v.IB = 200; v.IH = 800; v.ICS = 35; v.Ic = 30; v.AS = 1256.0f; v.ASBAR = 1256.0f;
    v.XM2 = 400.0f; v.ZL = 500.0f; v.BFA = 500.0f; v.HFA = 180.0f;
    run(v);
    const auto brief = lines(8);
    EXPECT_TRUE(hasLine(brief, " yc= 321.78mm; ys=h-as-yc= 800- 40- 321.78= 438.22mm"));
    EXPECT_TRUE(hasLine(brief, " Z=  637.1 σsq=   375.55MPa; ψ=   0.8575"));
    const auto sheet = lines(9);
    EXPECT_TRUE(hasLine(sheet, R"x(截面重心至受压边缘的距离$y_c=\frac{bh^2/2+(b"_f-b)h"^2_f/2}{bh+(b"_f-b)h"_f}$\\[9pt])x"));
    EXPECT_TRUE(hasLine(sheet, R"(\indent$=\frac{ 200\times 800^2/2+( 500.0- 200)\times180.0^2/2}{ 200\times 800+( 500.0- 200)\times180.0}= 321.78mm$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($y_s=h-a_s-y_c= 800- 40- 321.78= 438.22mm$\\[9pt])"));
    EXPECT_TRUE(hasLine(sheet, R"($e=\eta_se_0+y_s=1.000\times 800.00+ 438.22=1238.22mm$\\[9pt])"));
}

// GB50010-2010 7.1.2 and 7.1.4 worked again in double precision, another
// way than the calculation: the centroid by summing 1 mm strips of the
// section, then eta_s, z (7.1.4-5, at most 0.87 h0), sigma_sq, psi and w_max.
struct Worked {
    double z, sigma, w;
};
Worked workedWidth(const EcpInputs& v, double ftk) {
    const double b = v.IB, h = v.IH, a = v.IA, h0 = h - a;
    double area = 0, moment = 0;
    for (double y = 0.5; y < h; y += 1.0) {
        const double w = std::max({b, y < v.HFA ? double(v.BFA) : 0.0, y > h - v.HF ? double(v.BF) : 0.0});
        area += w;
        moment += w * y;
    }
    const double ys = h - a - moment / area;
    const double e0 = v.XM2 * 1000.0 / v.ZL, l0h = v.LH0 / h;
    const double etas = l0h <= 14 ? 1.0 : 1 + l0h * l0h / (4000 * e0 / h0);
    const double e = etas * e0 + ys;
    double gf = 0;
    if (v.BFA > b) gf = (v.BFA - b) * std::min(double(v.HFA), 0.2 * h0) / (b * h0);
    const double z = std::min(0.87 * h0, (0.87 - 0.12 * (1 - gf) * std::pow(h0 / e, 2)) * h0);
    const double sigma = v.ZL * 1000 * (e - z) / (v.AS * z);
    const double rho = std::max(0.01, v.AS / (0.5 * b * h + std::max(0.0, v.BF - b) * v.HF));
    const double psi = std::clamp(1.1 - 0.65 * ftk / (rho * sigma), 0.2, 1.0);
    const double c = std::clamp(v.Ic, 20, 65);
    return {z, sigma, 1.9 * psi * sigma / v.ES * (1.9 * c + 0.08 * v.DEQ / rho)};
}

// The crack width a status line states.
double statedWidth(const std::string& s) {
    const std::string head = "偏压裂缝宽度Wmax=";
    return s.rfind(head, 0) == 0 ? std::stod(s.substr(head.size())) : std::nan("");
}

// The lever arm of the brief report's " Z=" line.
double statedLeverArm(const std::vector<std::string>& brief) {
    for (const std::string& l : brief)
        if (l.rfind(" Z=", 0) == 0) return std::stod(l.substr(3));
    return std::nan("");
}

// Rectangles, T, inverted-T and I sections over loads and flange sizes: the
// crack width stated is the independent working's, to the digit printed.
TEST_F(Zunecp, SweepAgainstAnIndependentWorking) {
    struct Section { float BF, HF, BFA, HFA; };
    const Section sections[] = {{0, 0, 0, 0}, {0, 0, 500, 180}, {0, 0, 900, 100}, {500, 180, 0, 0},
                                {400, 120, 600, 150}, {500, 180, 500, 180}, {0, 0, 1500, 200}};
    for (const Section& sec : sections)
        for (float M : {150.0f, 300.0f, 600.0f})
            for (float N : {300.0f, 800.0f})
                for (int32_t l0 : {4000, 14000}) {
                    reopen();
                    EcpInputs v;
                    v.IB = 200; v.IH = 800; v.ICS = 35; v.Ic = 30; v.AS = 1964.0f; v.ASBAR = 1256.0f;
                    v.BF = sec.BF; v.HF = sec.HF; v.BFA = sec.BFA; v.HFA = sec.HFA;
                    v.XM2 = M; v.ZL = N; v.LH0 = l0;
                    run(v);
                    SCOPED_TRACE(testing::Message() << sec.BF << "/" << sec.BFA << " M " << M << " N " << N
                                                    << " l0 " << l0);
                    EXPECT_NEAR(statedWidth(status()), workedWidth(v, 2.2).w, 0.00015) << status();
                }
}

// ZUN-805 by GB50010-2010 7.1.4-5: z = [0.87 - 0.12 (1 - gamma'_f)(h0/e)^2] h0
// at most 0.87 h0. Web 200 x 800, h'f 200 (taken as 0.2 h0 = 152), a 40,
// c_s 30, C30 (ftk 2.01), As = A's 1256, d_eq 20, l0 6 m (eta_s 1), Mq 400,
// Nq 500: e0 = 800, rho_te = 1256/80000 = 0.01570.
//  b'f 1000: gamma'f = 800 x 152/(200 x 760) = 0.80, y_c = (64e6 + 800 x
//    200 x 100)/(160000 + 160000) = 250.00, e = 800 + 760 - 250 = 1310.00,
//    z = [0.87 - 0.12 x 0.2 (760/1310)^2] 760 = 655.1, sigma_sq = 500000 x
//    654.94/(1256 x 655.06) = 398.02, psi = 0.8909, w = 1.9 x 0.8909 x
//    398.02/200000 x (57 + 101.91) = 0.5353;
//  b'f 1200: gamma'f = 1.00, y_c = 233.33, e = 1326.67, z = 0.87 x 760 =
//    661.2 by the formula itself (not held), sigma_sq = 400.66, w = 0.5397;
//  b'f 1210: gamma'f = 1.01, y_c = 232.60, e = 1327.40, the formula gives
//    661.5 > 661.2: held, sigma_sq = 401.10, w = 0.5404 (the web's formula
//    took z = 631.3, sigma_sq 438.95, w 0.6033);
//  b'f 1300: gamma'f = 1.10, y_c = 226.32, e = 1333.68, the formula gives
//    [0.87 + 0.012 (760/1333.68)^2] 760 = 664.2: held at 661.2, sigma_sq =
//    500000 x 672.48/(1256 x 661.2) = 404.88, psi = 0.8945, w = 0.5467 (was
//    z 631.6, sigma_sq 442.53, w 0.6093).
// Each sigma_sq is past HRB335's 335 and the last three past the 400 of
// HRB400 and RRB400: the result line names those bars as yielded.
TEST_F(Zunecp, CompressionFlangeLeverArmByGb7_1_4) {
    struct Case {
        float BFA;
        const char* gammaLine;   // sheet
        const char* formula;     // sheet: z substituted
        const char* heldSheet;   // nullptr: the formula's z stands
        const char* heldBrief;
        const char* zLine;       // brief
        const char* width;
    };
    const Case cases[] = {
        {1000.0f, R"($\gamma"_f=\frac{0.2(b"_f-b)}{b}=\frac{0.2\times(1000.0- 200)}{ 200}=0.800$\\[9pt])",
         R"(\indent$=[0.87-0.12\times(1-0.800)\times(\frac{ 760}{1310.00})^2]\times 760=   655.1mm$\\[9pt])", nullptr, nullptr, " Z=  655.1 σsq=   398.02MPa; ψ=   0.8909",
         "偏压裂缝宽度Wmax=0.5353mm,不满足要求,335级屈服"},
        {1200.0f, R"($\gamma"_f=\frac{0.2(b"_f-b)}{b}=\frac{0.2\times(1200.0- 200)}{ 200}=1.000$\\[9pt])",
         R"(\indent$=[0.87-0.12\times(1-1.000)\times(\frac{ 760}{1326.67})^2]\times 760=   661.2mm$\\[9pt])", nullptr, nullptr, " Z=  661.2 σsq=   400.66MPa; ψ=   0.8923",
         "偏压裂缝宽度Wmax=0.5397mm,不满足要求,335/400级屈服"},
        {1210.0f, R"($\gamma"_f=\frac{0.2(b"_f-b)}{b}=\frac{0.2\times(1210.0- 200)}{ 200}=1.010$\\[9pt])",
         R"(\indent$=[0.87-0.12\times(1-1.010)\times(\frac{ 760}{1327.40})^2]\times 760=   661.5mm$\\[9pt])", R"($z>0.87h_0$，取$z=0.87h_0=0.87\times 760=   661.2mm$\\[9pt])",
         " γ\"f=1.010>1, z>0.87h0, 取z=0.87h0=0.87× 760=   661.2mm", " Z=  661.2 σsq=   401.10MPa; ψ=   0.8925",
         "偏压裂缝宽度Wmax=0.5404mm,不满足要求,335/400级屈服"},
        {1300.0f, R"($\gamma"_f=\frac{0.2(b"_f-b)}{b}=\frac{0.2\times(1300.0- 200)}{ 200}=1.100$\\[9pt])",
         R"(\indent$=[0.87-0.12\times(1-1.100)\times(\frac{ 760}{1333.68})^2]\times 760=   664.2mm$\\[9pt])",
         R"($z>0.87h_0$，取$z=0.87h_0=0.87\times 760=   661.2mm$\\[9pt])",
         " γ\"f=1.100>1, z>0.87h0, 取z=0.87h0=0.87× 760=   661.2mm", " Z=  661.2 σsq=   404.88MPa; ψ=   0.8945",
         "偏压裂缝宽度Wmax=0.5467mm,不满足要求,335/400级屈服"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.BFA);
        reopen();
        EcpInputs v;
        v.IB = 200; v.IH = 800; v.Ic = 30; v.ASBAR = 1256.0f; v.LH0 = 6000; v.XM2 = 400.0f;
        v.BFA = c.BFA; v.HFA = 200.0f;
        run(v);
        const auto brief = lines(8);
        const auto sheet = lines(9);
        EXPECT_TRUE(hasLine(sheet, c.gammaLine));
        EXPECT_TRUE(hasLine(sheet, c.formula));
        const auto held = [](const std::string& l) { return l.find("0.87h") != std::string::npos; };
        if (c.heldSheet) {
            EXPECT_TRUE(hasLine(sheet, c.heldSheet));
            EXPECT_TRUE(hasLine(brief, c.heldBrief));
        } else {
            EXPECT_TRUE(std::none_of(sheet.begin(), sheet.end(), held));
            EXPECT_TRUE(std::none_of(brief.begin(), brief.end(), held));
        }
        EXPECT_TRUE(hasLine(brief, c.zLine));
        EXPECT_EQ(status(), c.width);
    }
}

// b'f widened 10 mm at a time across gamma'f = 1 (b'f = 1200 on this web):
// the stated z and w_max are the independent working's, the lever arm
// never shortens as the flange widens and never passes 0.87 h0. The crack
// width itself still grows a little, as e runs from the centroid, which a
// wider flange raises (7.1.4-6). It once fell from z 661.2 to 631.3 at 1210.
TEST_F(Zunecp, FlangeWideningAcrossGammaOne) {
    double last = 0.0;
    for (int32_t bfa = 900; bfa <= 1500; bfa += bfa >= 1190 && bfa < 1210 ? 1 : 10) {
        SCOPED_TRACE(bfa);
        reopen();
        EcpInputs v;
        v.IB = 200; v.IH = 800; v.Ic = 30; v.ASBAR = 1256.0f; v.LH0 = 6000; v.XM2 = 400.0f;
        v.BFA = float(bfa); v.HFA = 200.0f;
        run(v);
        const Worked worked = workedWidth(v, 2.01);
        const double z = statedLeverArm(lines(8));
        EXPECT_NEAR(z, worked.z, 0.051);
        EXPECT_NEAR(statedWidth(status()), worked.w, 0.00006) << status();
        EXPECT_GE(z, last);
        EXPECT_LE(z, 0.87 * 760 + 0.05);
        last = z;
    }
}

// The bars at mid-depth, e0 just outside the core (the face of the bars in
// tension, 35e6 x 200 / 1333.33e6 - 500000 / 100000 = 0.25 MPa): e = 70 +
// 200 - 200 = 70 mm, h0 = 200, z = (0.87 - 0.12 x (200/70)^2) x 200 = -21.9
// mm. A lever arm below zero once gave sigma_sq < 0 and a negative w_max
// stated as the crack width; the steel is not in tension and the section
// does not crack (GB50010-2010 7.1.2): no width at all.
TEST_F(Zunecp, NoLeverArmNoCrackWidth) {
    EcpInputs v;
    v.IH = 400;
    v.IA = 200;
    v.XM2 = 35.0f;
    run(v);
    const auto brief = lines(8);
    ASSERT_FALSE(brief.empty());
    EXPECT_EQ(brief.back(), " z≤0，荷载准永久组合下截面不开裂，不需验算裂缝宽度（GB50010-2010第7.1.2条的裂缝宽度用于开裂截面）。");
    for (const std::string& l : brief) EXPECT_EQ(l.find("Wmax"), std::string::npos) << l;
    EXPECT_EQ(status(), "z≤0，荷载准永久组合下截面不开裂，不需验算裂缝宽度。");
    const auto sheet = lines(9);
    EXPECT_TRUE(hasLine(sheet, R"($z\leq 0$，荷载准永久组合下截面不开裂，不需验算裂缝宽度（GB50010-2010第7.1.2条的裂缝宽度用于开裂截面）。\\[9pt])"));
    EXPECT_EQ(sheet.back(), R"(\end{document})");
    EXPECT_FALSE(isOpen(8) || isOpen(9));
}

// The whole section in compression (e0 within the core): the section does
// not crack, and 7.1.4's sigma_sq, a cracked section's, states no width.
// 250 x 500 under N_q 500: N_q/A = 4.000 MPa; the face of the bars comes to
// tension at M_q = 4.0 x 250 x 500^2 / 6 = 41.667 kN·m (e0 = h/6 = 83.3 mm).
// Before, M_q 0.1 gave a reference width 0.2109 mm. With a compression flange
// 600 x 100 (A 160000, y_c 206.25, y_t 293.75, I 3727.083e6): the face of
// the bars reaches tension at M_q = 3727.083e6 / 293.75 x 500000 / 160000 =
// 39.650 kN·m. The moments are exact in single precision.
TEST_F(Zunecp, WholeSectionCompressedNoWidth) {
    struct Case {
        float m, bfa, hfa;
        const char* sigma;   // the brief's stress line; nullptr: cracked, a width follows
    };
    const Case cases[] = {
        {0.1f, 0.0f, 0.0f,
         " σt=Mq(h-yc)/I-Nq/A=    100000.× 250.00/(   2604.1667e6)-    500000./   125000.= -3.990MPa,全截面受压"},
        {41.5f, 0.0f, 0.0f,
         " σt=Mq(h-yc)/I-Nq/A=  41500000.× 250.00/(   2604.1667e6)-    500000./   125000.= -0.016MPa,全截面受压"},
        {41.75f, 0.0f, 0.0f, nullptr},   // +0.008 MPa
        {39.5f, 600.0f, 100.0f,
         " σt=Mq(h-yc)/I-Nq/A=  39500000.× 293.75/(   3727.0833e6)-    500000./   160000.= -0.012MPa,全截面受压"},
        {39.75f, 600.0f, 100.0f, nullptr},   // +0.008 MPa
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Mq " << c.m << " b'f " << c.bfa);
        reopen();
        EcpInputs v;
        v.XM2 = c.m;
        v.BFA = c.bfa;
        v.HFA = c.hfa;
        run(v);
        const auto brief = lines(8);
        const auto sheet = lines(9);
        bool width = false;
        for (const std::string& l : brief) width = width || l.find("Wmax") != std::string::npos;
        if (!c.sigma) {
            EXPECT_TRUE(width);
            EXPECT_NE(status().find("Wmax="), std::string::npos) << status();
            continue;
        }
        EXPECT_FALSE(width);
        ASSERT_GE(brief.size(), 2u);
        EXPECT_EQ(brief[brief.size() - 2], c.sigma);
        EXPECT_EQ(brief.back(),
                  " σt≤0，荷载准永久组合下截面不开裂，不需验算裂缝宽度（GB50010-2010第7.1.2条的裂缝宽度用于开裂截面）。");
        EXPECT_EQ(status(), "σt≤0，荷载准永久组合下截面不开裂，不需验算裂缝宽度。");
        EXPECT_TRUE(hasLine(sheet, R"($\sigma_t\leq 0$，荷载准永久组合下截面不开裂，不需验算裂缝宽度（GB50010-2010第7.1.2条的裂缝宽度用于开裂截面）。\\[9pt])"));
        EXPECT_EQ(lineStarting(sheet, "$e_0/h_0="), "");
        EXPECT_EQ(sheet.back(), R"(\end{document})");
    }
}

// The branches that change what is written, one case each.
TEST_F(Zunecp, BranchLines) {
    struct Case {
        const char* name;
        EcpInputs v;
        int unit;
        std::string line;
        bool present;
    };
    EcpInputs slender14, slender141, flange, repeated, cover15, gammaAt, oddFlange;
    slender14.LH0 = 7000;    // l0/h = 14 exactly
    slender141.LH0 = 7050;   // 14.1
    flange.BFA = 600.0f;
    flange.HFA = 100.0f;     // h'f/h0 = 0.217
    repeated.KZY = 1;
    cover15.Ic = 15;
    oddFlange.HF = 300.0f;   // thickness without a flange: the web alone
    const std::vector<Case> cases = {
        {"l0/h = 14", slender14, 9, R"(因为$l_0/h=   7000/ 500=14.0\leq14$,\ 取$\eta_s=1$\\[9pt])", true},
        {"l0/h = 14.1", slender141, 9, R"(因为$l_0/h=   7050/ 500=14.10>14$,\ 取\\[9pt])", true},
        {"flange clamp", flange, 9, R"($h"_f/h_0>0.2$,\ 取$h"_f=0.2h_0$\\[9pt])", true},
        {"flange factor", flange, 9, R"($\gamma"_f=\frac{0.2(b"_f-b)}{b}=\frac{0.2\times( 600.0- 250)}{ 250}=0.280$\\[9pt])", true},
        {"flange: no brief z line", flange, 8, " z=", false},
        {"repeated load", repeated, 9, R"(重复荷载作用下$\psi=1$\\[9pt])", true},
        {"repeated load: no psi formula", repeated, 9, R"($\psi=1.1-0.65\frac{f_{tk}}{\rho_{te}\sigma_{sq}})", false},
        {"repeated load: psi 1", repeated, 8, " Z=  355.3 σsq=   173.34MPa; ψ=   1.0000", true},
        {"c_s 15 printed", cover15, 8, " b=  250; h=  500; Cs= 15; a= 40mm; deq= 20.0mm; lo=  4000mm", true},
        {"odd tension flange", oddFlange, 9, R"($\rho_{te}=\frac{A_s}{0.5bh}=\frac{ 1256.0}{0.5\times 250\times 500}=0.02010$\\[9pt])", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        run(c.v);
        const auto ls = lines(c.unit);
        bool found = false;
        for (const auto& l : ls) found = found || l == c.line || (!c.present && l.rfind(c.line, 0) == 0);
        EXPECT_EQ(found, c.present);
    }
}

// GB50010-2010 7.1.2 exempts e0/h0 <= 0.55 from the crack check: both
// reports and field 1025 say so and give the width as information (it was
// worked at e0/h0 = 0.50 without a word). Each case redone from the sheet:
// e0 from its line, h0 from the line of a_s, the ratio and the side of 0.55
// from those. The hand-checked member (h0 460) under N_q 500 with M_q 115
// (e0 230, 0.500), 126.5 (e0 253, 0.550) and 127.5 (e0 255, 0.554).
TEST_F(Zunecp, SmallEccentricityExemptionOf712) {
    for (float m : {115.0f, 126.5f, 127.5f, 150.0f}) {
        SCOPED_TRACE(m);
        reopen();
        EcpInputs v;
        v.XM2 = m;
        run(v);
        const auto sheet = lines(9);
        const double e0 = numbersAfter(lineStarting(sheet, "$e_0=M_q/N_q="), "N_q=").back();
        const double h0 = numbersAfter(lineStarting(sheet, R"($a_s=a"_s=)"), "h_0=h-a_s=")[0];
        const std::string ratioLine = lineStarting(sheet, "$e_0/h_0=");
        const std::vector<double> r = numbersAfter(ratioLine, "h_0=");
        ASSERT_GE(r.size(), 4u);   // e0, h0, e0/h0, 0.55
        EXPECT_EQ(r[0], e0);
        EXPECT_EQ(r[1], h0);
        EXPECT_NEAR(r[2], e0 / h0, 0.0005);
        const bool exempt = e0 / h0 <= 0.55 + 1e-9;
        EXPECT_EQ(exempt, m < 127.0f);
        EXPECT_NE(ratioLine.find(exempt ? R"(\leq0.55$,\ 按GB50010-2010第7.1.2条可不验算裂缝宽度,\ 以下裂缝宽度仅供参考)"
                                        : R"(>0.55$,\ 须验算裂缝宽度(GB50010-2010第7.1.2条))"),
                  std::string::npos) << ratioLine;
        EXPECT_EQ(status().find("可不验算") != std::string::npos, exempt) << status();
        EXPECT_EQ(lines(8).back().find("可不验算") != std::string::npos, exempt);
        EXPECT_NE(status().find("Wmax="), std::string::npos);   // the width stays, as information
    }
}

// c_s below 20 enters w_max as 20; the repeated-load brief keeps its ratio line.
TEST_F(Zunecp, CoverClampAndRepeatedLoadRatioLine) {
    EcpInputs v;
    v.Ic = 15;
    v.KZY = 1;
    run(v);
    const auto brief = lines(8);
    bool ratio = false, cover = false;
    for (const auto& l : brief) {
        ratio = ratio || l.rfind(" 0.65×Ftk/(ρte×σsq)=", 0) == 0;
        cover = cover || l.find("×(1.9×20+0.08×") != std::string::npos;
    }
    EXPECT_TRUE(ratio);
    EXPECT_TRUE(cover);
}

// Every substituted line and printed sum of both reports redone from the
// numbers it prints: eta_s 1.078 x e0 300.00 gave e 323.40 for the 323.49
// printed; e - z with z to 0.1 mm put sigma_sq a unit of its last place out.
using Numbers = const std::vector<double>&;
double leverArm(Numbers n) { return (n[0] - n[1] * std::pow(n[2] / n[3], n[4])) * n[5]; }
double flangedLeverArm(Numbers n) { return (n[0] - n[1] * (n[2] - n[3]) * std::pow(n[4] / n[5], n[6])) * n[7]; }
double steelStress(Numbers n) { return n[0] * (n[1] - n[2]) / (n[3] * n[4]); }
double tensionFace(Numbers n) { return n[0] * n[1] / n[2] - n[3] / n[4]; }
const std::vector<RedoneLine> kRedone805 = {
    {"e0", 9, "$e_0=M_q/N_q=", "", false, "N_q=", 3, -1, false, [](Numbers n) { return n[0] / n[1]; }},
    {"e0, brief", 8, " e0=Mq/Nq=", "", false, "Nq=", 3, -1, false, [](Numbers n) { return n[0] / n[1]; }},
    {"e0/h0", 9, "$e_0/h_0=", "", false, "h_0=", 8, 2, false, [](Numbers n) { return n[0] / n[1]; }},
    {"e0/h0, brief", 8, " e0/h0=", "", false, "h0=", 8, 2, false, [](Numbers n) { return n[0] / n[1]; }},
    {"l0/h", 9, "因为$l_0/h=", ">14", false, "l_0/h=", 4, 2, false, [](Numbers n) { return n[0] / n[1]; }},
    {"eta_s", 9, R"($\eta_s=1+)", "", false, R"(^2=1+\frac{)", 6, -1, false,
     [](Numbers n) { return 1.0 + n[0] / (n[1] * n[2]) * std::pow(n[3], n[4]); }},
    {"e", 9, R"($e=\eta_se_0+0.5h-a_s=)", "", false, "-a_s=", 6, -1, true,
     [](Numbers n) { return n[0] * n[1] + n[2] * n[3] - n[4]; }},
    {"e, brief", 8, " e=ηs×e0+0.5h-as=", "", false, "-as=", 6, -1, true,
     [](Numbers n) { return n[0] * n[1] + n[2] * n[3] - n[4]; }},
    {"y_s", 9, "$y_s=h-a_s-y_c=", "", false, "-y_c=", 4, -1, true, [](Numbers n) { return n[0] - n[1] - n[2]; }},
    {"y_s, brief", 8, " yc=", "", false, "-yc=", 4, -1, true, [](Numbers n) { return n[0] - n[1] - n[2]; }},
    {"e, y_s", 9, R"($e=\eta_se_0+y_s=)", "", false, "+y_s=", 4, -1, true, [](Numbers n) { return n[0] * n[1] + n[2]; }},
    {"e, y_s, brief", 8, " e=ηs×e0+ys=", "", false, "+ys=", 4, -1, true, [](Numbers n) { return n[0] * n[1] + n[2]; }},
    {"rho_te", 9, R"($\rho_{te}=\frac{A_s}{0.5bh}=)", "", false, R"({0.5bh}=\frac{)", 5, -1, false,
     [](Numbers n) { return n[0] / (n[1] * n[2] * n[3]); }},
    {"rho_te, flange", 9, R"($\rho_{te}=\frac{A_s}{0.5bh+)", "", false, R"(h_f}=\frac{)", 8, -1, false,
     [](Numbers n) { return n[0] / (n[1] * n[2] * n[3] + (n[4] - n[5]) * n[6]); }},
    {"h'_f/h0", 9, R"x($h"_f/h_0=)x", "", false, "h_0=", 3, -1, false, [](Numbers n) { return n[0] / n[1]; }},
    {"gamma'_f", 9, R"x($\gamma"_f=\frac{h"_f)x", "", false, R"({bh_0}=\frac{)", 6, -1, false,
     [](Numbers n) { return n[0] * (n[1] - n[2]) / (n[3] * n[4]); }},
    {"gamma'_f, 0.2 h0", 9, R"x($\gamma"_f=\frac{0.2)x", "", false, R"({b}=\frac{)", 5, -1, false,
     [](Numbers n) { return n[0] * (n[1] - n[2]) / n[3]; }},
    {"z", 9, R"(\indent$=[0.87-0.12\times(\frac{)", "", false, "$=[", 7, -1, false, leverArm},
    {"z, brief", 8, " z=[0.87-0.12(h0/e)^2]h0=[", "", false, "h0=[", 7, -1, false, leverArm},
    {"z, flange", 9, R"(\indent$=[0.87-0.12\times(1-)", "", false, "$=[", 9, -1, false, flangedLeverArm},
    {"z held", 9, R"($z>0.87h_0$)", "", false, R"(=0.87\times)", 2, -1, false, [](Numbers n) { return 0.87 * n[0]; }},
    {"z held, brief", 8, ">1, z>0.87h0", "", false, "=0.87×", 2, -1, false, [](Numbers n) { return 0.87 * n[0]; }},
    {"sigma_sq", 9, R"($\sigma_{sq}=\frac{N_q(e-z)}{A_sz}=)", "", false, R"({A_sz}=\frac{)", 6, -1, false, steelStress},
    {"sigma_sq, brief", 8, " σsq=Nq×(e-z)/(As×z)=", "", false, "(As×z)=", 6, -1, false, steelStress},
    {"psi", 9, R"(=1.1-0.65\times\frac{)", "", false, R"(1.1-0.65\times\frac{)", 4, -1, false,
     crackPsiRedone},
    kCrackWidthSheet19,
    kCrackWidthBrief19,
    {"sigma_t", 9, "受拉钢筋一侧截面边缘的混凝土应力", "", false, R"({A}=\frac{)", 6, -1, false, tensionFace},
    {"sigma_t, brief", 8, " σt=Mq(h-yc)/I-Nq/A=", "", false, "/A=", 6, -1, false, tensionFace},
};
// The centroid of a section with one flange, by its moment over its area.
const std::vector<RedoneLine> kCentroid = {
    {"y_c, top flange", 9, R"(\indent$=\frac{)", "^2/2}{", false, R"($=\frac{)", 15, -1, false,
     [](Numbers n) {
         return (n[0] * n[1] * n[1] / n[3] + (n[4] - n[5]) * n[6] * n[6] / n[8]) / (n[9] * n[10] + (n[11] - n[12]) * n[13]);
     }},
    {"y_c, bottom flange", 9, R"(\indent$=\frac{)", "/2)}{", false, R"($=\frac{)", 16, -1, false,
     [](Numbers n) {
         return (n[0] * n[1] * n[1] / n[3] + (n[4] - n[5]) * n[6] * (n[7] - n[8] / n[9])) /
                (n[10] * n[11] + (n[12] - n[13]) * n[14]);
     }},
};

TEST_F(Zunecp, EveryLineRedoesFromWhatItPrints) {
    EcpInputs v;
    const std::vector<InputCase<EcpInputs>> cases = {
        {"the hand-checked rectangle", [](EcpInputs&) {}},
        {"l0 7.5 m: eta_s", [](EcpInputs& x) { x.LH0 = 7500; x.XM2 = 150.0f; }},
        {"l0 7.1 m, h 455, d_eq 22.6", [](EcpInputs& x) { x.LH0 = 7100; x.IH = 455; x.DEQ = 22.6f; x.XM2 = 133.3f; }},
        {"a compression flange", [](EcpInputs& x) {
             x.IB = 200; x.IH = 800; x.ICS = 35; x.Ic = 30; x.ASBAR = 1256.0f; x.XM2 = 400.0f; x.BFA = 500.0f; x.HFA = 180.0f; }},
        {"a compression flange held at 0.87 h0", [](EcpInputs& x) {
             x.IB = 200; x.IH = 800; x.AS = 1256.0f; x.XM2 = 400.0f; x.BFA = 1300.0f; x.HFA = 200.0f; x.LH0 = 6000; }},
        {"a thin compression flange, l0 12 m", [](EcpInputs& x) {
             x.IB = 200; x.IH = 800; x.XM2 = 350.0f; x.ZL = 700.0f; x.BFA = 400.0f; x.HFA = 100.0f; x.LH0 = 12000; }},
        {"a tension flange", [](EcpInputs& x) {
             x.IB = 200; x.IH = 800; x.ICS = 35; x.XM2 = 400.0f; x.BF = 500.0f; x.HF = 180.0f; }},
        {"e0/h0 within 0.55", [](EcpInputs& x) { x.XM2 = 120.0f; }},
        {"the whole section in compression", [](EcpInputs& x) { x.XM2 = 10.0f; }},
        {"repeated load, cover 15", [](EcpInputs& x) { x.KZY = 1; x.Ic = 15; x.XM2 = 210.0f; x.ZL = 420.0f; }},
    };
    expectCasesRedo(v, cases, [&] { reopen(); run(v); }, [&](int unit) { return lines(unit); }, kRedone805, 4);
    const std::vector<InputCase<EcpInputs>> flanged = {
        {"a compression flange", [](EcpInputs& x) {
             x.IB = 200; x.IH = 800; x.XM2 = 400.0f; x.BFA = 500.0f; x.HFA = 180.0f; }},
        {"a tension flange", [](EcpInputs& x) {
             x.IB = 200; x.IH = 800; x.ICS = 35; x.XM2 = 400.0f; x.BF = 500.0f; x.HF = 185.5f; }},
    };
    expectCasesRedo(v, flanged, [&] { reopen(); run(v); }, [&](int unit) { return lines(unit); }, kCentroid, 1);
}

}  // namespace
}  // namespace woj::test

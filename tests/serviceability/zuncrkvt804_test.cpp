// ZUN-804: crack width of I and inverted-T flexural members.
#include "serviceability/zuncrkvt.h"
#include "tests/serviceability/crack_redo.h"
#include "tests/serviceability/crack_fixture.h"

namespace woj::test {
namespace {

// Inputs in argument order; the dialog's defaults unless a test says otherwise.
struct In {
    int32_t IB = 250, IH = 600, IBF = 400;
    REAL HF = 150.0f;
    int32_t IA = 40, ICS = 25, IC = 30, KZY = 0;
    REAL AS = 800.0f, DEQ = 20.0f, ES = 200000.0f, MorN = 10.0f;
};

class ZunCrkvt : public CrackTest {
protected:
    In in;
    void run() {
        ZUNCRKVT(in.IB, in.IH, in.IBF, in.HF, in.IA, in.ICS, in.IC, in.KZY, in.AS, in.DEQ, in.ES, in.MorN);
    }
    void rerun() {
        reopen();
        run();
    }
};

// Worked by hand with M_q = 150 kN·m and A_s = 1200 mm2 (ftk of C25 = 1.78):
// A_te = 0.5x250x600 + (400-250)x150 = 97500, rho = 0.0123077,
// sigma = 150e6/(0.87x560x1200) = 256.568, psi = 1.1 - 1.157/3.15777 = 0.73360,
// w = 1.9 psi sigma (57 + 1.6/rho = 187.0)/200000 = 0.33437.
TEST_F(ZunCrkvt, HandCheckedBriefReport) {
    in.MorN = 150.0f;
    in.AS = 1200.0f;
    run();
    EXPECT_FALSE(isOpen(8) || isOpen(9));
    const std::vector<std::string> expected = {
        " b= 250.; h= 600; bf= 400; hf=150.0; a=40; ho= 560.; c= 30mm",
        " 混凝土C25, Es= 200000.MPa, As=1200.0mm^2, 弯矩Mq=   150.00kN·m",
        " ρte=As/[0.5bh+(bf-b)hf]= 1200.0/[0.5× 250× 600+( 400- 250)×150.0]=0.01231",
        " As= 1200.0mm^2; deq= 20.00mm; ρte=   0.0123",
        " σsq=Mq/(0.87h_0A_s)=   150.00×10^6/(0.87× 560× 1200.0)=256.6N/mm^2",
        // rho_te and sigma with the places psi redoes from (0.01231 x 256.6
        // gives 0.7337)
        " ψ=1.1-0.65F_tk/(ρte×σsq)=1.1-0.65×1.78/(0.012308×256.57)=   0.7336",
        " Es= 200000.MPa; Ftk=  1.78MPa; αcr=1.9",
        " Wmax=αcr×ψ×σsq(1.9Cs+0.08deq/ρte)/Es",
        " =1.9×   0.7336× 256.6×(1.9× 30+0.08×20.00/0.01231)/200000.=   0.3344mm",
        // above 0.30 mm of Table 3.4.5 (environment class 一)
        " Wmax=   0.3344mm>Wlim=0.30mm(一类环境,GB50010-2010表3.4.5,三级裂缝控制),裂缝宽度不满足要求！",
    };
    EXPECT_EQ(lines(8), expected);
    EXPECT_EQ(status(), "输出Wmax=0.3344 mm>0.30mm,不满足要求！");
    const std::vector<std::string> sheet = lines(9);
    EXPECT_EQ(sheet.back(), R"(\end{document})");
    EXPECT_EQ(linesWith(9, R"(\indent$=\frac{ 1200.0}{   97500.0}=0.01231$\\[9pt])").size(), 1u);
}

// The defaults give rho = 800/97500 = 0.0082: raised to 0.01 with a note in
// both reports; 975 mm2 gives exactly 0.01 and no note.
TEST_F(ZunCrkvt, RhoMinimum) {
    run();
    EXPECT_EQ(linesWith(8, " 取ρte=0.01").size(), 1u);
    EXPECT_EQ(linesWith(9, R"($\rho_{te}<0.01$)").size(), 1u);
    in.AS = 975.0f;
    rerun();
    EXPECT_EQ(linesWith(8, "取ρte").size(), 0u);
    EXPECT_EQ(linesWith(9, R"($\rho_{te}<0.01$)").size(), 0u);
}

// psi clamps: a low stress gives 0.2, a high one 1.0 (M 560 on A_s 2400:
// rho 0.024615, sigma 478.93 below the bars' yield, psi 1.0019); repeated
// load takes 1 and writes no formula.
TEST_F(ZunCrkvt, Psi) {
    struct Case { REAL MorN, AS; int32_t KZY; const char* brief; const char* sheet; };
    const Case cases[] = {
        {10.0f, 800.0f, 0, " ψ<0.2, 取ψ=0.2", R"($\psi<0.2$,\ 取$\psi=0.2$\\[9pt])"},
        {560.0f, 2400.0f, 0, " ψ>1.0, 取ψ=1.0", R"($\psi>1.0$,\ 取$\psi=1$\\[9pt])"},
        {150.0f, 800.0f, 1, " 重复荷载作用, 取ψ=1.0", R"(重复荷载作用,\ 取$\psi=1$\\[9pt])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.brief);
        in.MorN = c.MorN;
        in.AS = c.AS;
        in.KZY = c.KZY;
        rerun();
        EXPECT_EQ(linesWith(8, c.brief).size(), 1u);
        EXPECT_EQ(linesWith(9, c.sheet).size(), 1u);
        EXPECT_EQ(linesWith(8, "ψ=1.1-0.65").size(), c.KZY ? 0u : 1u);
    }
}

// Without a flange width the section is the web alone, also when a flange
// thickness was entered (the dialog only warns about that); the cover enters
// w_max within 20..65; a = 100 prints as asterisks in the sizes line.
TEST_F(ZunCrkvt, NoFlangeCoverAndWideItems) {
    in.IBF = 0;
    in.HF = 0.0f;
    run();
    const std::vector<std::string> rectangle = linesWith(8, "ρte=As/");
    ASSERT_EQ(rectangle.size(), 1u);
    EXPECT_NE(rectangle[0].find("=0.01067"), std::string::npos);   // 800 / 75000
    in.HF = 150.0f;
    rerun();
    EXPECT_EQ(linesWith(8, "=0.01067").size(), 1u);
    EXPECT_EQ(linesWith(9, R"(\indent$=\frac{  800.0}{   75000.0}=0.01067$\\[9pt])").size(), 1u);

    in = In{};
    in.IC = 15;
    in.IA = 100;
    rerun();
    // a = 100 grows its I2 field ("a=**" before).
    EXPECT_EQ(lines(8).front(), " b= 250.; h= 600; bf= 400; hf=150.0; a=100; ho= 500.; c= 15mm");
    EXPECT_EQ(linesWith(8, "(1.9× 20+").size(), 1u);
    in.IC = 80;
    rerun();
    EXPECT_EQ(linesWith(8, "(1.9× 65+").size(), 1u);
    EXPECT_EQ(linesWith(9, R"(c_s= 80mm)").size(), 1u);
}

// Every substituted line of both reports redone from the numbers it prints
// (sigma_sq 153.9 gave psi 0.3482 for the 0.3484 printed at M 60; 256.6 and
// 0.01231 gave 0.7337 for 0.7336).
double stressRedone(const std::vector<double>& n) { return n[0] / (n[1] * n[2] * n[3]); }
const std::vector<RedoneLine> kRedone804 = {
    {"rho_te", 9, R"(\indent$=\frac{)", "", false, R"($=\frac{)", 3, -1, false,
     [](const std::vector<double>& n) { return n[0] / n[1]; }},
    {"rho_te, brief", 8, " ρte=As/[", "", false, "hf]=", 8, -1, false,
     [](const std::vector<double>& n) { return n[0] / (n[1] * n[2] * n[3] + (n[4] - n[5]) * n[6]); }},
    {"sigma_sq", 9, R"($\sigma_{sq}=\frac{M}{0.87h_0A_s}=)", "", false, R"(A_s}=\frac{)", 5, -1, false, stressRedone},
    {"sigma_sq, brief", 8, " σsq=Mq/(0.87h_0A_s)=", "", false, "A_s)=", 5, -1, false, stressRedone},
    kCrackPsiSheet,
    kCrackPsiBrief,
    kCrackWidthSheet19,
    kCrackWidthBrief19,
};

TEST_F(ZunCrkvt, EveryLineRedoesFromWhatItPrints) {
    const std::vector<InputCase<In>> cases = {
        {"the defaults, rho_te and psi held", [](In&) {}},
        {"the hand-checked M 150, A_s 1200", [](In& v) { v.MorN = 150.0f; v.AS = 1200.0f; }},
        {"M 60", [](In& v) { v.MorN = 60.0f; }},
        {"M 60, A_s 1200", [](In& v) { v.MorN = 60.0f; v.AS = 1200.0f; }},
        {"C35, h_f 125.5, d_eq 22.6, M 215", [](In& v) {
             v.ICS = 35; v.HF = 125.5f; v.DEQ = 22.6f; v.AS = 1520.0f; v.MorN = 215.0f; }},
        {"no flange, cover 15", [](In& v) { v.IBF = 0; v.HF = 0.0f; v.IC = 15; v.MorN = 120.0f; }},
        {"repeated load", [](In& v) { v.KZY = 1; v.MorN = 110.0f; v.AS = 1017.0f; }},
        {"psi past 1", [](In& v) { v.MorN = 560.0f; v.AS = 2400.0f; }},
    };
    expectCasesRedo(in, cases, [&] { rerun(); }, [&](int unit) { return lines(unit); }, kRedone804, 5);
}

// The sheet's area A_te, worked in the line before the one that divides by
// it, is what its terms as printed give.
TEST_F(ZunCrkvt, TensionAreaRedoes) {
    for (const REAL hf : {150.0f, 125.5f}) {
        SCOPED_TRACE(hf);
        in.HF = hf;
        rerun();
        const std::vector<std::string> sheet = lines(9);
        const auto terms = redoNumbers(lineWith(sheet, R"($\rho_{te}=\frac{A_s}{0.5bh+)"), R"(h_f}=\frac{)");
        const auto area = printedNumbers(lineWith(sheet, R"(\indent$=\frac{)"), R"($=\frac{)");
        ASSERT_EQ(terms.size(), 7u);   // A_s, 0.5, b, h, b_f, b, h_f
        ASSERT_EQ(area.size(), 3u);    // A_s, A_te, rho_te
        expectSumGives(terms[1] * terms[2] * terms[3] + (terms[4] - terms[5]) * terms[6], area[1].value,
                       area[1].places, "A_te");
    }
}

}  // namespace
}  // namespace woj::test

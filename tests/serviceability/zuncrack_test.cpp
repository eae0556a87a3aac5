// ZUN-801 to 803: crack width of rectangular members.
#include "serviceability/zuncrack.h"
#include "tests/serviceability/crack_redo.h"
#include "tests/serviceability/crack_fixture.h"

namespace woj::test {
namespace {

// Inputs in argument order; the dialog's defaults unless a test says otherwise.
struct In {
    int32_t IB = 200, IH = 400, IA = 40, ICS = 25, IC = 30, KZY = 0;
    REAL AS = 800.0f, DEQ = 20.0f, ES = 200000.0f, MorN = 10.0f, E0 = 0.0f;
};

class ZunCrack : public CrackTest {
protected:
    In in;
    void run(int32_t keyid) {
        if (keyid == 801) ZUNCRAN(in.IB, in.IH, in.IA, in.ICS, in.IC, in.KZY, in.AS, in.DEQ, in.ES, in.MorN);
        else if (keyid == 802)
            ZUNCRANE(in.IB, in.IH, in.IA, in.ICS, in.IC, in.KZY, in.AS, in.DEQ, in.ES, in.MorN, in.E0);
        else ZUNCRACK(in.IB, in.IH, in.IA, in.ICS, in.IC, in.KZY, in.AS, in.DEQ, in.ES, in.MorN, in.E0);
    }
};

// Worked by hand from the formulas with N_q (M_q) = 150, e0 = 50, the rest
// the dialog's defaults (ftk of C25 = 1.78; 803 with A_s 1000, which keeps
// the bars below the 500 N/mm2 past which no width is worked), each width
// against 0.30 mm (GB50010-2010 Table 3.4.5, environment class 一):
// 801: rho = 800/80000 = 0.01 (stays, no note), sigma = 187.5,
//      psi = 1.1 - 0.65x1.78/1.875 = 0.48293, w = 2.7 psi sigma 217/200000 = 0.26527;
// 802: e' = 50 + 200 - 40 = 210, rho = 0.02, sigma = 150000x210/(800x320) = 123.047,
//      psi = 0.62985, w = 2.4 psi sigma 137/200000 = 0.12741;
// 803: rho = 1000/40000 = 0.025, sigma = 150e6/(0.87x360x1000) = 478.93,
//      past the 400 of HRB400 and RRB400 (and HRB335's 335), which have
//      E_s 2.0e5 as HRB500 has: those bars have yielded, and both reports
//      and the result line say so;
//      psi = 1.1 - 1.157/(0.025x478.93) = 1.00337 -> 1.0,
//      w = 1.9 sigma (57 + 0.08x20/0.025 = 121)/200000 = 0.55050.
TEST_F(ZunCrack, HandCheckedBriefReports) {
    struct Case {
        int32_t keyid;
        std::vector<std::string> brief;
        const char* status;
    };
    const Case cases[] = {
        {801,
         {" b= 200.; h= 400; ho= 360.; c= 30mm", " Nq=      150.00kN; ρte=  0.01000",
          " σsk=N/As=  150000./  800.0=   187.50 MPa",
          " ψ=1.1-0.65Ftk/(ρte×σsq)=1.1-0.65×1.78/(0.01000×    187.5)= 0.4829",
          " Wmax=αcr×ψ×σsq(1.9Cs+0.08deq/ρte)/Es",
          // psi to five places, as the width redoes from it (0.4829 gives 0.2652)
          " =2.7×   0.48293×    187.5×(1.9× 30+0.08×20.00/0.01000)/200000.=      0.2653mm",
          " Wmax=   0.2653mm≤Wlim=0.30mm(一类环境,GB50010-2010表3.4.5,三级裂缝控制),裂缝宽度满足要求。",
          // past 0.20 mm: the pass holds for the general member of class 一 only
          " 注意:Wmax>0.20mm,若为屋架、托架、需作疲劳验算的吊车梁(表3.4.5注2)或处于二a、二b、三a、三b类环境(Wlim=0.20mm),则不满足要求！"},
         "输出Wmax=0.2653mm≤0.30mm,一般构件满足要求"},
        {802,
         {" b= 200.; h= 400; ho= 360.; c= 30mm", " Nq=      150.00kN; e\"=e0+h/2-a\"s=   210.0mm",
          " ρte=As/(0.5bh)=  800.0/(0.5× 200× 400)= 0.0200",
          " σsq=(Ne\")/[As(h0-as)]=(  150.00×10^3×   210.)/[  800.0×( 360- 40)]=  123.0N/mm^2",
          // sigma to two places, as psi redoes from it (123.0 gives 0.6297)
          " ψ=1.1-0.65ftk/(ρte×σsq)=1.1-0.65×1.78/(0.02000×    123.05)= 0.6299",
          " ρte=   0.0200; ψ=   0.6299; αcr=2.40", " Wmax=αcr×ψ×σsq[1.9cs+0.08(deq/ρte)]/Es",
          " =2.4×  0.630×  123.0×[1.9×30+0.08×(20.00/0.02000)]/  200000.=   0.1274mm",
          " Wmax=   0.1274mm≤Wlim=0.30mm(一类环境,GB50010-2010表3.4.5,三级裂缝控制),裂缝宽度满足要求。"},
         "输出Wmax=0.1274mm≤0.30mm,满足要求"},
        {803,
         {" b= 200.; h= 400; a=40; ho= 360.; c=   30mm", " As= 1000.0mm^2; deq= 20.00mm",
          " ρte=AS/(0.5×b×h)=  1000.0/(0.5× 200× 400)=   0.0250",
          " σsk=M/(0.87h0×As)=  150.00×10^6/(0.87× 360× 1000.0)=  478.9N/mm^2",
          " σsq=478.9>fyk=400MPa,HRB335、HRB400、RRB400钢筋在荷载准永久组合下已屈服,截面不能承受该荷载,"
          "不满足要求！以下计算仅适用于HRB500钢筋",
          " (本计算不输入钢筋牌号,Es=200000MPa为HRB335、HRB400、RRB400、HRB500等钢筋(GB50010-2010表4.2.5),"
          "fyk取各自的屈服强度标准值(表4.2.2-1))",
          // the clamp's note as plain text (it carried a TeX "$")
          " ψ=1.1-0.65Ftk/(ρte×σsq)=1.1-0.65×1.78/(0.02500×    478.9)= 1.0034", " ψ>1.0,取ψ=1.0",
          " Es= 200000.MPa; Ftk= 1.78MPa; Mq=   150.00kN·m", " Wmax=1.9ψ×σsq(1.9Cs+0.08d_eq/ρte)/Es",
          " =1.9× 1.000×478.9×(1.9×30+0.08×20.00/0.02500)/  200000.=      0.5505mm",
          " Wmax=      0.5505mm>Wlim=0.30mm(一类环境,GB50010-2010表3.4.5,三级裂缝控制),裂缝宽度不满足要求！"},
         "输出Wmax=0.5505mm,不满足要求,335/400级屈服"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyid);
        in = In{};
        in.MorN = 150.0f;
        in.E0 = 50.0f;
        if (c.keyid == 803) in.AS = 1000.0f;
        reopen();
        run(c.keyid);
        EXPECT_FALSE(isOpen(8) || isOpen(9));
        EXPECT_EQ(lines(8), c.brief);
        EXPECT_EQ(status(), c.status);
        const std::vector<std::string> sheet = lines(9);
        ASSERT_FALSE(sheet.empty());
        EXPECT_EQ(sheet.back(), R"(\end{document})");
        // the tension N_q of 801 and 802 is named a tension on the input line
        const std::string all = report(9);
        EXPECT_EQ(all.find(R"(轴拉力$N_q=   150.00kN$)") != std::string::npos, c.keyid != 803);
        EXPECT_EQ(all.find("轴压力"), std::string::npos);
    }
}

// rho_te below 0.01 is raised with its note (in 802 in both reports);
// exactly 0.01 stays without one.
TEST_F(ZunCrack, RhoMinimum) {
    const std::string sheetNote = R"($\rho_{te}<0.01$,\ 取$\rho_{te}=0.01$\\[9pt])";
    struct Case { int32_t keyid; REAL AS; size_t sheetNotes, briefNotes; };
    const Case cases[] = {
        {801, 656.0f, 1, 0}, {801, 800.0f, 0, 0},   // 656/80000 = 0.0082
        {802, 328.0f, 1, 1}, {802, 400.0f, 0, 0},   // 328/40000 = 0.0082
        {803, 328.0f, 1, 0}, {803, 400.0f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyid * 10000 + int32_t(c.AS));
        in = In{};
        in.AS = c.AS;
        reopen();
        run(c.keyid);
        EXPECT_EQ(linesWith(9, sheetNote).size(), c.sheetNotes);
        EXPECT_EQ(linesWith(8, "取ρte=0.01").size(), c.briefNotes);
    }
}

// A small force leaves psi far below -1: 802 with N 10 kN, e0 0: e' = 160,
// sigma = 10000 x 160/(800 x 320) = 6.25, psi = 1.1 - 0.65 x 1.78/(0.02 x 6.25)
// = 1.1 - 9.256 = -8.156, printed as a number (it was "******") before the
// clamp line.
TEST_F(ZunCrack, PsiFarBelowZeroIsPrinted) {
    run(802);
    EXPECT_EQ(linesWith(9, R"(}=  -8.1560$\\[9pt])").size(), 1u);
    EXPECT_EQ(linesWith(9, "******").size(), 0u);
    EXPECT_EQ(linesWith(9, R"($\psi<0.2$,\ 取$\psi=0.2$\\[9pt])").size(), 1u);
}

// psi: a low stress clamps to 0.2, repeated load takes 1 without the
// formula; the cover enters w_max within 20..65 while the inputs show it as
// entered; 803 ignores e0.
TEST_F(ZunCrack, PsiCoverAndEccentricity) {
    in.KZY = 0;
    run(803);   // defaults: psi = 1.1 - 1.157/(0.02x39.91) = -0.35
    EXPECT_EQ(linesWith(8, " ψ<0.2,取ψ=0.2").size(), 1u);
    EXPECT_EQ(linesWith(9, R"($\psi<0.2$,\ 取$\psi=0.2$\\[9pt])").size(), 1u);

    for (int32_t keyid : {801, 802, 803}) {
        SCOPED_TRACE(keyid);
        in = In{};
        in.KZY = 1;
        reopen();
        run(keyid);
        EXPECT_EQ(linesWith(8, "ψ=1.1-0.65").size(), 0u);
        EXPECT_EQ(linesWith(9, R"(\psi=1.1-0.65)").size(), 0u);
        EXPECT_EQ(linesWith(8, " 重复荷载作用ψ=1").size(), 1u);
    }
    EXPECT_EQ(lines(8).front(), " b= 200.; h= 400; a=40; ho= 360.; c=   30mm受重复荷载构件");

    struct Cover { int32_t IC, used; };
    for (const Cover& k : {Cover{15, 20}, Cover{80, 65}, Cover{40, 40}}) {
        SCOPED_TRACE(k.IC);
        in = In{};
        in.IC = k.IC;
        in.MorN = 150.0f;
        in.AS = 1000.0f;
        reopen();
        run(803);
        const std::string shown = "c_s= " + std::to_string(k.IC) + "mm";
        EXPECT_EQ(linesWith(9, shown).size(), 1u);
        EXPECT_EQ(linesWith(8, "(1.9×" + std::to_string(k.used) + "+").size(), 1u);
    }

    in = In{};
    in.MorN = 150.0f;
    in.AS = 1000.0f;
    reopen();
    run(803);
    const std::vector<std::string> first = lines(8);
    in.E0 = 5000.0f;
    reopen();
    run(803);
    EXPECT_EQ(lines(8), first);
}

// e0 of 1000 mm or more grows its F4.0 items (they printed "****" before);
// the result stands.
TEST_F(ZunCrack, WideEccentricityGrowsItsFields) {
    in.E0 = 1000.0f;
    run(802);
    EXPECT_EQ(linesWith(9, R"(e_0=1000.mm)").size(), 1u);
    EXPECT_EQ(linesWith(9, R"($e"=e_0+h/2-a"_s=1000.+)").size(), 1u);
    EXPECT_EQ(linesWith(8, "1160.0mm").size(), 1u);
    // a typed e0 of 50.5 is echoed as typed (F4.0 showed it as 51., beside
    // the 50.5 the e' line works with)
    in.E0 = 50.5f;
    reopen();
    run(802);
    EXPECT_EQ(linesWith(9, R"(e_0= 50.5mm$)").size(), 1u);
    EXPECT_EQ(linesWith(9, R"($e"=e_0+h/2-a"_s= 50.5+ 400/2-  40= 210.5mm$\\[9pt])").size(), 1u);
}


// The width against Table 3.4.5's limit for environment class 一, grade 三:
// 0.30 mm, and 0.20 mm under repeated load (note 2, the crane girder that
// needs a fatigue check). 803 with the defaults (C25, f_tk 1.78, 200 x 400,
// a_s 40, A_s 800, d_eq 20, c 30): w = 1.9 psi sigma 137 / 200000,
// sigma = M 1e6 / (0.87 x 360 x 800), psi = 1.1 - 57.85 / sigma.
//   M 65: sigma 259.42, psi 0.8770, w 0.2961 <= 0.30;
//   M 67: sigma 267.40, psi 0.8837, w 0.3075 > 0.30;
//   repeated load (psi 1): M 38 gives w 0.1974 <= 0.20, M 39 0.2026 > 0.20.
// Table 3.4.5 gives 0.20 mm to the members of its note 2 and to classes 二a
// to 三b: a width between 0.20 and 0.30 mm (unticked) passes with a note
// naming them, on both reports, and the result line says whose pass it is.
TEST_F(ZunCrack, WidthAgainstTheLimitOfEnvironmentClassOne) {
    struct Case {
        float m;
        int32_t kzy;
        const char* verdict;
        bool note;   // the 0.30 mm pass holds for the general member of class 一 only
        const char* status;
    };
    const Case cases[] = {
        {65.0f, 0, " Wmax=      0.2961mm≤Wlim=0.30mm(一类环境,GB50010-2010表3.4.5,三级裂缝控制),裂缝宽度满足要求。", true,
         "输出Wmax=0.2961mm≤0.30mm,一般构件满足要求"},
        {67.0f, 0, " Wmax=      0.3075mm>Wlim=0.30mm(一类环境,GB50010-2010表3.4.5,三级裂缝控制),裂缝宽度不满足要求！",
         false, "输出Wmax=0.3075mm>0.30mm,不满足要求！"},
        // without the box, 0.20 mm either side: M 38 gives sigma 151.66, psi
        // 0.7186, w 0.1418; M 50 gives sigma 199.56, psi 0.8101, w 0.2104
        {38.0f, 0, " Wmax=      0.1418mm≤Wlim=0.30mm(一类环境,GB50010-2010表3.4.5,三级裂缝控制),裂缝宽度满足要求。", false,
         "输出Wmax=0.1418mm≤0.30mm,满足要求"},
        {50.0f, 0, " Wmax=      0.2104mm≤Wlim=0.30mm(一类环境,GB50010-2010表3.4.5,三级裂缝控制),裂缝宽度满足要求。", true,
         "输出Wmax=0.2104mm≤0.30mm,一般构件满足要求"},
        {38.0f, 1,
         " Wmax=      0.1974mm≤Wlim=0.20mm(一类环境,GB50010-2010表3.4.5,受重复荷载构件按需作疲劳验算的吊车梁取(表注2),"
         "三级裂缝控制),裂缝宽度满足要求。",
         false, "输出Wmax=0.1974mm≤0.20mm,满足要求"},
        {39.0f, 1,
         " Wmax=      0.2026mm>Wlim=0.20mm(一类环境,GB50010-2010表3.4.5,受重复荷载构件按需作疲劳验算的吊车梁取(表注2),"
         "三级裂缝控制),裂缝宽度不满足要求！",
         false, "输出Wmax=0.2026mm>0.20mm,不满足要求！"},
    };
    const std::string note =
        " 注意:Wmax>0.20mm,若为屋架、托架、需作疲劳验算的吊车梁(表3.4.5注2)或处于二a、二b、三a、三b类环境(Wlim=0.20mm),"
        "则不满足要求！";
    const std::string sheetNote = "注意：$w_{max}>0.20mm$，若为屋架、托架、需作疲劳验算的吊车梁（表3.4.5注2）或处于二a、二b、"
                                  "三a、三b类环境（$w_{lim}=0.20mm$），则不满足要求！\\\\[5pt]";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.m) + (c.kzy ? " repeated" : ""));
        in = In{};
        in.MorN = c.m;
        in.KZY = c.kzy;
        reopen();
        run(803);
        const std::vector<std::string> brief = lines(8);
        ASSERT_GE(brief.size(), 2u);
        EXPECT_EQ(brief[brief.size() - (c.note ? 2 : 1)], c.verdict);
        EXPECT_EQ(brief.back() == note, c.note);
        EXPECT_EQ(status(), c.status);
        const std::string sheet = report(9);
        EXPECT_NE(sheet.find(c.kzy ? "w_{lim}=0.20mm$" : "w_{lim}=0.30mm$"), std::string::npos);
        EXPECT_EQ(sheet.find(sheetNote) != std::string::npos, c.note);
    }
}

// GB50010-2010 7.1.2 takes c_s within 20..65 mm: an input outside is held,
// and both reports say so where the width takes it (the input lines keep
// what was typed); 20 itself is taken as it is, with no word.
TEST_F(ZunCrack, CoverHeldWithinItsRangeIsStated) {
    struct Case {
        int32_t cs;
        const char* brief;   // nullptr: no line
        const char* sheet;
        const char* substituted;
    };
    const Case cases[] = {
        {15, " cs=15mm<20mm,按GB50010-2010第7.1.2条取cs=20mm", "$c_s=15mm<20mm$，按GB50010-2010第7.1.2条取$c_s=20mm$\\\\[9pt]",
         "(1.9×20+"},
        {80, " cs=80mm>65mm,按GB50010-2010第7.1.2条取cs=65mm", "$c_s=80mm>65mm$，按GB50010-2010第7.1.2条取$c_s=65mm$\\\\[9pt]",
         "(1.9×65+"},
        {20, nullptr, nullptr, "(1.9×20+"},
    };
    for (int32_t keyid : {801, 802, 803}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(keyid) + " cs " + std::to_string(c.cs));
            in = In{};
            in.MorN = 150.0f;
            in.AS = 1000.0f;
            in.IC = c.cs;
            reopen();
            run(keyid);
            const std::string brief = report(8), sheet = report(9);
            EXPECT_EQ(brief.find("按GB50010-2010第7.1.2条取cs=") != std::string::npos, c.brief != nullptr);
            if (c.brief) {
                EXPECT_NE(brief.find(c.brief), std::string::npos);
                EXPECT_NE(sheet.find(c.sheet), std::string::npos);
            }
            // the width takes the held cover (801 prints it in I3, the others
            // in I2; 802 in square brackets)
            std::string sub = c.substituted;
            if (keyid == 801) sub.insert(sub.find("×") + 2, " ");
            if (keyid == 802) sub[0] = '[';
            EXPECT_NE(brief.find(sub), std::string::npos) << sub;
        }
    }
}

// Every substituted line of both reports redone from the numbers it prints,
// as a checker does: rho_te, sigma_sq, psi (sigma_sq 39.9 gave psi -0.3482
// for the -0.3495 printed; 123.0 gave 0.6297 for 0.6299), e' and w_max.
const RedoneLine kRhoHalf = {"rho_te", 9, R"($\rho_{te}=\frac{A_s}{0.5bh}=)", "", false, R"({0.5bh}=\frac{)", 5, -1,
                             false, [](const std::vector<double>& n) { return n[0] / (n[1] * n[2] * n[3]); }};
const RedoneLine kSigmaMoment = {"sigma_sq", 9, R"($\sigma_{sq}=\frac{M}{0.87h_0A_s}=)", "", false, R"(A_s}=\frac{)",
                                 5, -1, false,
                                 [](const std::vector<double>& n) { return n[0] / (n[1] * n[2] * n[3]); }};

const std::vector<RedoneLine> kRedone801 = {
    {"rho_te", 9, R"($\rho_{te}=\frac{A_s}{bh}=)", "", false, R"({bh}=\frac{)", 4, -1, false,
     [](const std::vector<double>& n) { return n[0] / (n[1] * n[2]); }},
    {"sigma_sq", 9, R"($\sigma_{sq}=\frac{N}{A_s}=)", "", false, R"({A_s}=\frac{)", 3, -1, false,
     [](const std::vector<double>& n) { return n[0] / n[1]; }},
    {"sigma_sq, brief", 8, " σsk=N/As=", "", false, "N/As=", 3, -1, false,
     [](const std::vector<double>& n) { return n[0] / n[1]; }},
    kCrackPsiSheet,
    kCrackPsiBrief,
    // the bracket's line: 2.7 psi sigma / E_s x (1.9 c + 0.08 d_eq / rho)
    {"w_max, bracket", 9, R"(\indent$=2.7\times)", R"(}\times)", false, R"($=2.7\times)", 5, -1, false,
     [](const std::vector<double>& n) { return 2.7 * n[0] * n[1] / n[2] * n[3]; }},
    {"w_max, brief", 8, " =2.7×", "", false, " =2.7×", 9, -1, false,
     [](const std::vector<double>& n) { return crackWidthBriefRedone(2.7, n); }},
};
const std::vector<RedoneLine> kRedone802 = {
    {"e'", 9, R"x($e"=e_0+h/2-a"_s=)x", "", false, R"x(a"_s=)x", 5, -1, true,
     [](const std::vector<double>& n) { return n[0] + n[1] / n[2] - n[3]; }},
    kRhoHalf,
    {"rho_te, brief", 8, " ρte=As/(0.5bh)=", "", false, "(0.5bh)=", 5, -1, false,
     [](const std::vector<double>& n) { return n[0] / (n[1] * n[2] * n[3]); }},
    {"sigma_sq", 9, R"($\sigma_{sq}=\frac{Ne)", "", false, R"((h_0-a_s)}=\frac{)", 6, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1] / (n[2] * (n[3] - n[4])); }},
    {"sigma_sq, brief", 8, " σsq=(Ne", "", false, "(h0-as)]=(", 6, -1, false,
     [](const std::vector<double>& n) { return n[0] * n[1] / (n[2] * (n[3] - n[4])); }},
    kCrackPsiSheet,
    kCrackPsiBrief,
    {"w_max", 9, R"(\indent$=2.4\times)", "", false, R"($=2.4\times)", 9, -1, false,
     [](const std::vector<double>& n) { return crackWidthSheetRedone(2.4, n); }},
    {"w_max, brief", 8, " =2.4×", "", false, " =2.4×", 9, -1, false,
     [](const std::vector<double>& n) { return crackWidthBriefRedone(2.4, n); }},
};
const std::vector<RedoneLine> kRedone803 = {
    kRhoHalf,
    {"rho_te, brief", 8, " ρte=AS/(0.5×b×h)=", "", false, "×h)=", 5, -1, false,
     [](const std::vector<double>& n) { return n[0] / (n[1] * n[2] * n[3]); }},
    kSigmaMoment,
    {"sigma_sq, brief", 8, " σsk=M/(0.87h0×As)=", "", false, "×As)=", 5, -1, false,
     [](const std::vector<double>& n) { return n[0] / (n[1] * n[2] * n[3]); }},
    kCrackPsiSheet,
    kCrackPsiBrief,
    kCrackWidthSheet19,
    kCrackWidthBrief19,
};

TEST_F(ZunCrack, EveryLineRedoesFromWhatItPrints) {
    const std::vector<InputCase<In>> cases = {
        {"the hand-checked load of 150", [](In& v) { v.MorN = 150.0f; v.E0 = 50.0f; v.AS = 1000.0f; }},
        {"the defaults, psi held at 0.2", [](In&) {}},
        {"a load of 60", [](In& v) { v.MorN = 60.0f; v.E0 = 30.0f; }},
        {"h 455, e0 50.5, A_s 1256, d_eq 22.6", [](In& v) {
             v.IH = 455; v.E0 = 50.5f; v.AS = 1256.0f; v.DEQ = 22.6f; v.MorN = 95.0f; }},
        {"C35, 250 x 500, A_s 942, a load of 180", [](In& v) {
             v.ICS = 35; v.IB = 250; v.IH = 500; v.AS = 942.0f; v.MorN = 180.0f; v.E0 = 120.0f; }},
        {"rho_te below 0.01, cover 15", [](In& v) { v.AS = 656.0f; v.IC = 15; v.MorN = 90.0f; v.E0 = 20.0f; }},
        {"repeated load, cover 80", [](In& v) { v.KZY = 1; v.IC = 80; v.MorN = 120.0f; v.E0 = 80.0f; }},
        {"psi past 1", [](In& v) { v.MorN = 260.0f; v.E0 = 150.0f; v.AS = 1700.0f; }},
    };
    for (const auto& [keyid, table, least] : {std::tuple{801, &kRedone801, 4}, std::tuple{802, &kRedone802, 5},
                                              std::tuple{803, &kRedone803, 5}}) {
        SCOPED_TRACE(keyid);
        expectCasesRedo(in, cases, [&, keyid = keyid] { reopen(); run(keyid); },
                        [&](int unit) { return lines(unit); }, *table, least);
    }
}

// 801's sheet works w_max in two lines: the first, with the bracket's
// operands, gives the bracket the second prints and the width it prints.
TEST_F(ZunCrack, TheBracketLinesOf801Redo) {
    for (const REAL n : {150.0f, 60.0f, 95.0f, 33.3f}) {
        SCOPED_TRACE(n);
        in = In{};
        in.MorN = n;
        in.AS = 942.0f;
        reopen();
        run(801);
        const std::vector<std::string> sheet = lines(9);
        const auto first = printedNumbers(lineWith(sheet, R"((1.9\times)"), R"($=2.7\times)");
        const auto second = printedNumbers(lineWith(sheet, R"(}\times)"), R"($=2.7\times)");
        ASSERT_EQ(first.size(), 8u);   // psi, sigma, E_s, 1.9, c, 0.08, d_eq, rho
        ASSERT_EQ(second.size(), 5u);  // psi, sigma, E_s, the bracket, w
        const double bracket = first[3].value * first[4].value + first[5].value * first[6].value / first[7].value;
        expectSumGives(bracket, second[3].value, second[3].places, "the bracket");
        const double w = 2.7 * first[0].value * first[1].value / first[2].value * bracket;
        expectSumGives(w, second[4].value, second[4].places, "w_max from the first line");
    }
}

}  // namespace
}  // namespace woj::test

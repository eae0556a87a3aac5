// ZUN-1203: the beam with a circular web opening, a dialogue of three calls,
// through the library harness. Values worked by hand in single precision.
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "members/opening.h"
#include "tests/members/wallsupport.h"
#include "tests/prestressed/sheet_redo.h"
#include "tests/support/library.h"
#include "tests/support/refusals.h"

namespace woj::test {
namespace {

class Zun1203 : public MemberSheetTest {
protected:
    // b 200, h 500, C30, bars 400 (f_y 360), stirrups 300 (f_yv 270), a 35,
    // no flange, opening 150 at mid-depth, s 100, M 50, lambda 2, V 100.
    struct In {
        int32_t KSTEP = 0;
        int32_t IB = 200, IH = 500, ICS = 30, ISS = 400, JSS = 300, IA = 35, IBF = 0, LHF = 0, IDH = 150,
                IE = 0, IST = 100;
        REAL XM = 50.0f, ADR = 0.0f, AVR = 0.0f, XLAMB = 2.0f, V = 100.0f;
    } in;
    LibraryResult call() {
        ZUNBMHC(in.KSTEP, in.IB, in.IH, in.ICS, in.ISS, in.JSS, in.IA, in.IBF, in.LHF, in.IDH, in.IE, in.IST,
                in.XM, in.ADR, in.AVR, in.XLAMB, in.V);
        // Every call leaves a whole sheet and both files closed.
        EXPECT_FALSE(isOpen(8));
        EXPECT_FALSE(isOpen(9));
        auto r = result();
        const auto ls = sheetLines(r);
        EXPECT_FALSE(ls.empty());
        if (!ls.empty()) {
            EXPECT_EQ(ls.back(), R"(\end{document})");
        }
        return r;
    }
    // The next call of the dialogue, on fresh files and without the boxes
    // of the calls before.
    LibraryResult next() {
        reopen();
        fe.clearLog();
        return call();
    }
    static std::vector<std::string> boxTexts(const LibraryResult& r) {
        std::vector<std::string> out;
        for (const auto& m : r.boxes) out.push_back(m.title + " | " + m.text);
        return out;
    }
    const std::vector<std::string> head = {
        " b= 200; h=  500; a= 35; d0= 150mm; C30; Fyd= 360.; Fyv= 270.",
        " T形截面梁，翼缘宽=    0; 翼缘厚=   0 mm",
        " λ=   2.00; V= 100.00 kN; M=  50.00 kN-m",
        " 1.检验孔洞尺寸,Hc= 175.0; Ht= 175.0 mm",
    };
    static std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
};

// Worked by hand: f_c 14.3, f_t 1.43, h_0 465, h_c = h_t = 175 (d_0/h 0.30,
// h_c/h 0.35, both at or inside their limits).
// Call 1: V_c = 1.75/3 x 1.43 x 200 x 465 x (1 - 1.61 x 0.3) = 40107.6 N,
//   A_v,min = (100000 - 40107.6) / (2 x 2.414 x 270) = 45.9: asks for A_v.
// Call 2, A_v 60: A_d,min = 2 x 270 x 60 / 360 = 90.0: asks for A_d.
// Call 3, A_d 100: [V] = 0.25 x 14.3 x 200 x (465 - 150) = 225225 N >= 100 kN;
//   N_c = 50e6 / (87.5 + 150 + 96.25) = 149812.7 N < 0.3 x 14.3 x 200 x 175
//   = 150150; h_c0 = 140, V_cc = 0.9 x 1.43 x 200 x 140 = 36036;
//   A^c_sv = 100 x (80000 - 36036 - 0.7071 x 360 x 100 - 0.07 x 149812.7)
//   / (270 x 140) = 21.2, half of it on a leg: the 6 mm bar.
TEST_F(Zun1203, ThreeCallDialogue) {
    auto r1 = call();
    EXPECT_EQ(in.KSTEP, 1);
    EXPECT_EQ(r1.brief, join(head, {" Hh/H=0.300≤0.35; Hc/H=0.350≥0.35,孔洞尺寸符合要求！",
                                    " 2.孔洞两侧的垂直箍筋Av和倾斜钢筋Ad",
                                    " 垂直箍筋截面积至少为Avmin=  45.9 mm^2,请输入实配垂直钢筋截面积Av"}));
    EXPECT_EQ(r1.field1025, "垂直箍筋截面积至少为Avmin=  45.9mm^2");
    EXPECT_EQ(boxTexts(r1), std::vector<std::string>{"提示！ | 请输入实配垂直钢筋截面积Av，再计算...！"});
    auto ls1 = sheetLines(r1);
    EXPECT_TRUE(hasLine(ls1, R"X($V_c=\frac{1.75}{\lambda+1}f_tbh_0(1-1.61d_0/h)=\frac{1.75}{ 2.00+1}\times1.43\times 200\times 465\times(1-1.61\times150/ 500)=   40108.N$\\[9pt])X"));
    EXPECT_TRUE(hasLine(ls1, R"X($A_{v,min}=\frac{V-V_c}{2\times2.414f_{yv}}=\frac{  100000.-   40108.}{2\times2.414\times270.}=  45.9mm^2$\\[9pt])X"));

    in.AVR = 60.0f;
    auto r2 = next();
    EXPECT_EQ(in.KSTEP, 2);
    EXPECT_EQ(r2.brief, join(head, {" 2.孔洞两侧的垂直箍筋Av和倾斜钢筋Ad", " 输入的实配垂直钢筋截面积Avr=  60.0 mm^2",
                                    " Vc=   40.11 kN; Admin=   90.0 mm^2,请输入实配倾斜钢筋截面积Ad"}));
    EXPECT_EQ(r2.field1025, "倾斜钢筋截面积至少为Admin=  90.0mm^2");
    EXPECT_EQ(boxTexts(r2), std::vector<std::string>{"提示！ | 请输入实配倾斜钢筋截面积Ad，再计算...！"});
    const auto ls2 = sheetLines(r2);
    EXPECT_TRUE(hasLine(ls2, R"X(实配垂直箍筋$A_v=  60.0mm^2\geq A_{v,min}=  45.9mm^2$\\[9pt])X"));

    in.ADR = 100.0f;
    auto r3 = next();
    EXPECT_EQ(r3.brief, join(head, {
                                       " 2.孔洞两侧的垂直箍筋Av和倾斜钢筋Ad",
                                       " 输入的实配垂直钢筋截面积Avr=  60.0 mm^2",
                                       " Admin=2Fyv×Av/Fy=   90.0 mm^2",
                                       " 输入的实配倾斜钢筋截面积Adr= 100.0 mm^2",
                                       " V≤[V]满足截面尺寸要求！[V]=  225225.",
                                       " 3.受压弦杆箍筋AsvC",
                                       " Vc=      80000. N; Nc=  149812.7 N; Hc0= 140.0 mm",
                                       " 0.3*B*HC*FC= 150150.0",
                                       " Nc≤0.3*B*HC*FC,取Nc=   149813. N",
                                       " AsvC=   21.2 mm^2",
                                       " 孔侧垂直箍Av= 60.0;斜筋Ad=100.0;AsvC= 21.2,可配二肢箍φ 6",
                                   }));
    EXPECT_EQ(r3.field1025, "孔侧垂直箍Av= 60.0;斜筋Ad=100.0;AsvC= 21.2,可配二肢箍φ 6");
    EXPECT_TRUE(r3.boxes.empty());
    const auto ls = sheetLines(r3);
    EXPECT_TRUE(hasLine(ls, R"( {文件名：zun1203.pdf}\\)"));
    EXPECT_TRUE(hasLine(ls, R"(\begin{picture}(200,120)(0,0))"));
    const std::vector<std::string> sheet = {
        R"X($b=  200mm,\ h=  500mm,\ b"_f=   0mm,\ h"_f=  0mm,\ a= 35mm,\ d_0=   150mm$\\[9pt])X",
        R"X($e_0=   0mm,\ h_c=(h-d_0)/2+e_0= 175.mm,\ h_t= 175.mm$,\ 混凝土C30,\ 纵筋400$MPa$\\[9pt])X",
        R"X(箍筋300MPa,\ 箍筋间距$s_t=s_c=100$mm,\ 梁剪跨比$\lambda=   2.00$\\[9pt])X",
        R"X(①检验孔洞尺寸,\ $h_c= 175.0,\ h_t= 175.0mm$\\[9pt])X",
        R"X($d_0/h= 150/ 500= 0.30,\ h_c/h= 175./ 500= 0.35$\\[9pt])X",
        R"X(②孔洞两侧的垂直箍筋$A_v$和倾斜钢筋$A_d$\\[9pt])X",
        R"X(实配垂直箍筋$A_v=  60.0mm^2$\\[9pt])X",
        R"X($A_d=2f_{yv}A_v/f_y=2\times270.\times   60.0/360.=  90.0mm^2$\\[9pt])X",
        R"X(实配倾斜钢筋$A_d= 100.0mm^2\geq A_{d,min}=  90.0mm^2$\\[9pt])X",
        R"X($[V]=0.25f_cb(h_0-d_0)=0.25\times14.3\times 200\times( 465- 150)=  225225.N$\\[9pt])X",
        R"X($V\leq [V]$,\ 满足截面尺寸要求！\\[9pt])X",
        R"X(③受压弦杆箍筋$A^c_{sv}$\\[9pt])X",
        R"X($N_c=N_t=\frac{M}{0.5h_c+h_h+0.55h_t}=\frac{     50.00\times10^6}{0.5\times 175.+ 150+0.55\times 175.}=   149813.N$\\[9pt])X",
        R"X($0.3f_cbh_c=0.3\times14.3\times 200\times 175.=   150150.N$\\[9pt])X",
        // which of the two the chord takes (the limit stood beside N_c with no relation)
        R"X($N_c=   149813.N\leq0.3f_cbh_c=   150150.N$,\ 取$N_c=   149813.N$\\[9pt])X",
        R"X($V_c=0.9f_tbh_{c0}=0.9\times1.43\times 200\times 140.=   36036.N$\\[9pt])X",
        R"X(\indent$=\frac{   80000.-   36036.-0.7071\times360.\times 100.0-0.07\times  149813.}{270.\times 140.}= 0.21mm^2/mm$\\[9pt])X",
        R"X($A^c_{sv}=   21.2mm^2$,\ 箍筋直径可选用 6$mm$\\[9pt])X",
    };
    for (const std::string& l : sheet) EXPECT_TRUE(hasLine(ls, l)) << l;
    EXPECT_FALSE(hasLine(ls, R"X($N_c>0.3f_cbh_c$取$N_c=0.3f_cbh_c=   150150.N$\\[9pt])X"));
    expectTypesets(r3, "zun1203");
}

// The first step's verdict on the opening's size sets its relations in
// mathematics: the sheet's text font has no ≤ or ≥, which had left
// "Hh/H=0.300 0.35" on the page (b 200, h 500, d_0 150 at mid-depth, a 35:
// d_0/h = 0.300, h_c/h = 0.350). The brief report keeps its words.
TEST_F(Zun1203, FirstStepSetsItsRelationsInMathematics) {
    in.IB = 200, in.IH = 500, in.ICS = 30, in.ISS = 400, in.JSS = 300, in.IA = 35, in.IBF = 0, in.LHF = 0;
    in.IDH = 150, in.IE = 0, in.IST = 100, in.XM = 50.0f, in.ADR = 0.0f, in.AVR = 0.0f, in.XLAMB = 2.0f;
    in.V = 100.0f;
    const LibraryResult r = call();
    EXPECT_TRUE(hasLine(r.brief, " Hh/H=0.300≤0.35; Hc/H=0.350≥0.35,孔洞尺寸符合要求！"));
    EXPECT_TRUE(hasLine(sheetLines(r), R"X( $d_0/h=0.300\leq0.35;\ h_c/h=0.350\geq0.35$,孔洞尺寸符合要求！\\[9pt])X"));
    expectTypesets(r, "zun1203-first-step");
}

// The chord force against 0.3 f_c b h_c = 150150 N (GB50010-2010 6.3.12), on
// both sides of it, both reports saying which the chord's stirrups take, and
// the stirrups taking it:
//   M 50: N_c = 50e6 / 333.75 = 149812.7 <= 150150: N_c itself;
//         A^c_sv = 100 (80000 - 36036 - 25455.6 - 0.07 x 149812.7) / 37800 = 21.22
//   M 60: N_c = 179775.3 > 150150: the limit;
//         A^c_sv = 100 (80000 - 36036 - 25455.6 - 0.07 x 150150) / 37800 = 21.16
//   M 90: the limit again: more moment never asks less past it.
TEST_F(Zun1203, ChordForceAgainstItsLimit) {
    struct Case { float m; const char* sheet; const char* brief; const char* used; };
    const Case cases[] = {
        {50.0f, R"X($N_c=   149813.N\leq0.3f_cbh_c=   150150.N$,\ 取$N_c=   149813.N$\\[9pt])X",
         " Nc≤0.3*B*HC*FC,取Nc=   149813. N", R"X(-0.07\times  149813.})X"},
        {60.0f, R"X($N_c>0.3f_cbh_c$取$N_c=0.3f_cbh_c=   150150.N$\\[9pt])X", " Nc>0.3*B*HC*FC,取Nc=   150150. N",
         R"X(-0.07\times  150150.})X"},
        {90.0f, R"X($N_c>0.3f_cbh_c$取$N_c=0.3f_cbh_c=   150150.N$\\[9pt])X", " Nc>0.3*B*HC*FC,取Nc=   150150. N",
         R"X(-0.07\times  150150.})X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m);
        in.XM = c.m;
        in.AVR = 60.0f;
        in.ADR = 100.0f;
        auto r = next();
        const auto ls = sheetLines(r);
        EXPECT_TRUE(hasLine(ls, c.sheet));
        EXPECT_TRUE(hasLine(r.brief, c.brief));
        EXPECT_NE(lineStarting(ls, R"(\indent$=\frac{)").find(c.used), std::string::npos);
    }
}

// d_0 200 in h 500: h_c = h_t = 150 pass the chord check, but d_0/h = 0.40
// and h_c/h = 0.30 fail the opening's: both listed, no design, KSTEP 0.
TEST_F(Zun1203, OpeningTooLarge) {
    in.IDH = 200;
    auto r = call();
    EXPECT_EQ(in.KSTEP, 0);
    const std::vector<std::string> tail(r.brief.begin() + 4, r.brief.end());
    EXPECT_EQ(tail, (std::vector<std::string>{" Hh/H=0.400＞0.35", " Hc/H=0.300＜0.35", " 孔洞尺寸不符合要求！"}));
    EXPECT_EQ(r.field1025, "孔洞尺寸不符合要求！");
    const auto ls = sheetLines(r);
    EXPECT_EQ(ls[ls.size() - 2], R"( 孔洞尺寸不符合要求！\\[9pt])");
}

// The opening's size and place (d_0/h <= 0.35, h_c/h >= 0.35, both chords
// at least 150 mm) hold at every step of the dialogue: a 300 mm opening in a
// 600 mm beam got a design once A_v and A_d were entered. Each limit on both
// sides, through the three calls (the areas placed, A_v 60 and A_d 100, do
// not change the verdict):
//   h 1000, d_0 350, e_0 25: d_0/h = 0.35, h_c = 325 + 25 = 350 = 0.35 h,
//     h_t = 300: passes; d_0 351: 0.351 fails; e_0 24: h_c/h 0.349 fails
//   h 500, d_0 150, e_0 25: h_c 200, h_t 150: passes; e_0 26: h_t 149 fails
//   h 600, d_0 300: d_0/h 0.5 fails
//   h 500, d_0 210: chords 145 fail (and d_0/h 0.42)
TEST_F(Zun1203, OpeningSizeHoldsAtEveryStep) {
    struct Case { int32_t ih, idh, ie; bool fits; };
    const Case cases[] = {
        {1000, 350, 25, true}, {1000, 351, 25, false}, {1000, 350, 24, false},
        {500, 150, 25, true},  {500, 150, 26, false},  {600, 300, 0, false}, {500, 210, 0, false},
    };
    for (const Case& k : cases) {
        in.IH = k.ih;
        in.IDH = k.idh;
        in.IE = k.ie;
        const struct { float av, ad; } steps[] = {{0.0f, 0.0f}, {60.0f, 0.0f}, {60.0f, 100.0f}};
        for (const auto& st : steps) {
            SCOPED_TRACE(testing::Message() << "h " << k.ih << " d0 " << k.idh << " e0 " << k.ie << " Av " << st.av
                                            << " Ad " << st.ad);
            in.AVR = st.av;
            in.ADR = st.ad;
            auto r = next();
            EXPECT_EQ(r.field1025 == "孔洞尺寸不符合要求！", !k.fits) << r.field1025;
            EXPECT_EQ(hasLine(r.brief, " 孔洞尺寸不符合要求！"), !k.fits);
            // no chord design for an opening that does not fit
            if (!k.fits) {
                EXPECT_FALSE(hasLine(r.brief, " 3.受压弦杆箍筋AsvC"));
            }
        }
    }
}

// Sweep of the opening's diameter and place across the limits, each call of
// the dialogue: refused exactly where d_0/h > 0.35, h_c/h < 0.35 or a chord
// is under 150 mm, worked here in whole numbers (h 1000: 20 d_0 > 7 h,
// 20 h_c < 7 h).
TEST_F(Zun1203, OpeningSizeSweep) {
    in.IH = 1000;
    for (int32_t d0 = 300; d0 <= 400; d0 += 10)
        for (int32_t e0 = -20; e0 <= 60; e0 += 20) {
            in.IDH = d0;
            in.IE = e0;
            const double hc = (1000.0 - d0) / 2.0 + e0, ht = 1000.0 - d0 - hc;
            const bool fits = !(20.0 * d0 > 7000.0) && !(20.0 * hc < 7000.0) && hc >= 150.0 && ht >= 150.0;
            const struct { float av, ad; } steps[] = {{0.0f, 0.0f}, {60.0f, 0.0f}, {60.0f, 100.0f}};
            for (const auto& st : steps) {
                SCOPED_TRACE(testing::Message() << "d0 " << d0 << " e0 " << e0 << " Av " << st.av << " Ad " << st.ad);
                in.AVR = st.av;
                in.ADR = st.ad;
                auto r = next();
                EXPECT_EQ(r.field1025 == "孔洞尺寸不符合要求！", !fits) << r.field1025;
            }
        }
}

// A flanged section (b'_f 600 x 100): the first call's A_v,min comes from the
// shear-span formula (45.9), the second's from 0.7 f_t b h_0 (1 - 1.61 d_0/h)
// = 48129 N, which asks for only (100000 - 48129) / 1303.56 = 39.8: A_v 42
// passes there. The final part takes [V] = 0.30 f_c b (h_0 - d_0) = 270270 N
// and V_cc = 0.9 x 1.43 x (200 x 140 + 100 x 400) = 87516 N, which leaves
// A^c_sv = -115.0: none required, the least bar.
TEST_F(Zun1203, FlangedSection) {
    in.IBF = 600;
    in.LHF = 100;
    auto r1 = call();
    EXPECT_EQ(r1.field1025, "垂直箍筋截面积至少为Avmin=  45.9mm^2");
    EXPECT_EQ(r1.brief[1], " T形截面梁，翼缘宽=  600; 翼缘厚= 100 mm");
    in.AVR = 42.0f;
    auto r2 = next();
    EXPECT_EQ(in.KSTEP, 2);
    EXPECT_TRUE(hasLine(sheetLines(r2), R"X($V_c=0.7f_tbh_0(1-1.61d_0/h)=0.7\times1.43\times 200\times 465\times(1-1.61\times150/ 500)=   48129.N$\\[9pt])X"));
    EXPECT_EQ(boxTexts(r2), std::vector<std::string>{"提示！ | 请输入实配倾斜钢筋截面积Ad，再计算...！"});
    const auto ls2 = sheetLines(r2);
    EXPECT_TRUE(hasLine(ls2, R"X(实配垂直箍筋$A_v=  42.0mm^2\geq A_{v,min}=  39.8mm^2$\\[9pt])X"));
    in.ADR = 100.0f;
    auto r3 = next();
    const auto ls = sheetLines(r3);
    EXPECT_TRUE(hasLine(ls, R"X($[V]=0.30f_cb(h_0-d_0)=0.30\times14.3\times 200\times( 465- 150)=  270270.N$\\[9pt])X"));
    EXPECT_TRUE(hasLine(ls, R"X($V_c=0.9f_t[bh_{c0}+h"_f(b"_f-b)]=0.9\times1.43\times[ 200\times 140.+100\times( 600- 200)]=   87516.N$\\[9pt])X"));
    EXPECT_TRUE(hasLine(ls, R"X($A^c_{sv}<0$,\ 计算不需要,\ 取$A^c_{sv}=0$（按构造配置）\\[9pt])X"));
    EXPECT_EQ(r3.field1025, "孔侧垂直箍Av= 42.0;斜筋Ad=100.0;AsvC=  0.0,可配二肢箍φ 6");
}

// lambda outside 1.5..3 is shown as given in B3 and L4, clamped in L14 and
// in the caller's variable (GB50010-2010 6.3.4; the floor had been 1), where
// the shear-span formula is used: not in the second step of a flanged
// section.
TEST_F(Zun1203, ShearSpanClamp) {
    struct Case { float lambda; int32_t IBF, KSTEP; float AVR; const char* shown; const char* used; float after; };
    const Case cases[] = {
        {0.5f, 0, 0, 0.0f, "   0.50", "{ 1.50+1}", 1.5f},
        {1.0f, 0, 0, 0.0f, "   1.00", "{ 1.50+1}", 1.5f},
        {1.5f, 0, 0, 0.0f, "   1.50", "{ 1.50+1}", 1.5f},
        {3.0f, 0, 0, 0.0f, "   3.00", "{ 3.00+1}", 3.0f},
        {4.0f, 0, 0, 0.0f, "   4.00", "{ 3.00+1}", 3.0f},
        {0.5f, 600, 1, 60.0f, "   0.50", "", 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lambda);
        reopen();
        in.XLAMB = c.lambda;
        in.IBF = c.IBF;
        in.LHF = c.IBF > 0 ? 100 : 0;
        in.KSTEP = c.KSTEP;
        in.AVR = c.AVR;
        auto r = call();
        EXPECT_EQ(r.brief[2].substr(0, 11), std::string(" λ=") + c.shown);
        EXPECT_NE(r.sheet.find(std::string(R"(梁剪跨比$\lambda=)") + c.shown), std::string::npos);
        if (*c.used) {
            EXPECT_NE(r.sheet.find(std::string(R"(=\frac{1.75})") + c.used), std::string::npos);
        }
        EXPECT_EQ(in.XLAMB, c.after);
    }
}

// The least stirrups beside the opening by the beam's shear span, GB50010-
// 2010 6.3.4 (lambda = a/h0 within 1.5 and 3) in V_c = 1.75/(lambda + 1)
// f_t b h0 (1 - 1.61 d0/h): f_t b h0 (1 - 1.61 x 0.3) = 1.43 x 200 x 465 x
// 0.517 = 68755.8 N, 2 x 2.414 f_yv = 1303.6 N/mm2.
//   lambda 0.5 and 1 (taken as 1.5): V_c = 0.7 x 68755.8 = 48129 N, A_v,min =
//     (100000 - 48129)/1303.6 = 39.8 (the floor of 1 gave 0.875 x 68755.8 =
//     60161 and 30.6);
//   lambda 2: 1.75/3 x 68755.8 = 40108, 45.9; lambda 3 and 4: 0.4375 x
//     68755.8 = 30081, 53.6.
// Swept from 0 to 4.5 the least area only grows, and matches the clause
// worked apart.
TEST_F(Zun1203, LeastStirrupsByShearSpan) {
    struct Case { float lambda; const char* field; };
    const Case cases[] = {
        {0.5f, "垂直箍筋截面积至少为Avmin=  39.8mm^2"}, {1.0f, "垂直箍筋截面积至少为Avmin=  39.8mm^2"},
        {2.0f, "垂直箍筋截面积至少为Avmin=  45.9mm^2"}, {3.0f, "垂直箍筋截面积至少为Avmin=  53.6mm^2"},
        {4.0f, "垂直箍筋截面积至少为Avmin=  53.6mm^2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lambda);
        reopen();
        in.KSTEP = 0;
        in.AVR = 0.0f;
        in.XLAMB = c.lambda;
        EXPECT_EQ(call().field1025, c.field);
    }
    const double base = 1.43 * 200.0 * 465.0 * (1.0 - 1.61 * 150.0 / 500.0);
    double last = -1.0e9;
    for (int k = 0; k <= 90; ++k) {
        const double lambda = 0.05 * k;
        SCOPED_TRACE(lambda);
        reopen();
        in.KSTEP = 0;
        in.AVR = 0.0f;
        in.XLAMB = static_cast<float>(lambda);
        const std::string f = call().field1025;
        const double avMin = std::strtod(f.c_str() + f.find('=') + 1, nullptr);
        const double used = lambda < 1.5 ? 1.5 : lambda > 3.0 ? 3.0 : lambda;
        EXPECT_NEAR(avMin, (100000.0 - 1.75 / (used + 1.0) * base) / (2.0 * 2.414 * 270.0), 0.06);
        EXPECT_GE(avMin, last);
        last = avMin;
    }
}

// Where the concrete beside the opening carries the shear (V <= V_c), no
// stirrups are needed by calculation: the brief report, field 1025 and the
// sheet say so and that the A_v placed is the detailing's, and the next step
// takes any A_v placed without a least to compare it with (an A_v,min of
// -7.8 had been asked for, and an A_v of 1.0 compared with it). The shear
// swept across V_c: the test beam's V_c = 40107.6 N by its shear span (a
// flanged beam's second step 0.7 f_t b h0 (1 - 1.61 d0/h) = 48129 N), V of
// nil, a hair, 10 N either side of V_c, and well past it:
//   V 40.2: A_v,min = (40200 - 40107.6)/1303.56 = 0.07, printed 0.1.
TEST_F(Zun1203, ConcreteCarryingTheShearAsksNoStirrups) {
    struct Case {
        int32_t ibf;   // 0: the shear-span formula at both steps
        float v;
        bool none;
        const char* field;   // the first step's, nullptr for a flanged beam's
    };
    const Case cases[] = {
        {0, 0.0f, true, "计算不需要垂直箍筋(V≤Vc),按构造配置Av"},
        {0, 0.01f, true, "计算不需要垂直箍筋(V≤Vc),按构造配置Av"},
        {0, 30.0f, true, "计算不需要垂直箍筋(V≤Vc),按构造配置Av"},
        {0, 40.09f, true, "计算不需要垂直箍筋(V≤Vc),按构造配置Av"},
        {0, 40.12f, false, "垂直箍筋截面积至少为Avmin=   0.0mm^2"},
        {0, 40.2f, false, "垂直箍筋截面积至少为Avmin=   0.1mm^2"},
        {0, 100.0f, false, "垂直箍筋截面积至少为Avmin=  45.9mm^2"},
        {600, 0.0f, true, nullptr},
        {600, 48.11f, true, nullptr},
        {600, 48.15f, false, nullptr},
        {600, 100.0f, false, nullptr},
    };
    const std::string ask = " V≤Vc,计算不需要垂直箍筋,按构造配置;请输入实配垂直钢筋截面积Av";
    const std::string placed = " V≤Vc,计算不需要垂直箍筋,Av按构造配置";
    const std::string sheetNone = R"X($A_{v,min}\leq0$,\ $V\leq V_c$,\ 计算不需要垂直箍筋,\ 按构造配置$A_v$\\[9pt])X";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "b'f " << c.ibf << " V " << c.v);
        in = In{};
        in.IBF = c.ibf;
        in.LHF = c.ibf > 0 ? 100 : 0;
        in.V = c.v;
        const LibraryResult r1 = next();
        EXPECT_EQ(in.KSTEP, 1);
        EXPECT_EQ(boxTexts(r1), std::vector<std::string>{"提示！ | 请输入实配垂直钢筋截面积Av，再计算...！"});
        if (c.field) {
            EXPECT_EQ(r1.field1025, c.field);
            EXPECT_EQ(r1.brief.back() == ask, c.none) << r1.brief.back();
            EXPECT_EQ(hasLine(sheetLines(r1), sheetNone), c.none);
        }
        // No report and no field asks for an area below nil.
        for (const std::string& l : r1.brief) EXPECT_EQ(l.find("Avmin= -"), std::string::npos) << l;
        EXPECT_EQ(r1.field1025.find("-"), std::string::npos) << r1.field1025;

        in.AVR = 1.0f;
        const LibraryResult r2 = next();
        EXPECT_EQ(in.KSTEP, 2);
        // A_v placed below a least where one is needed; none where it is not.
        const std::vector<std::string> boxes =
            c.none ? std::vector<std::string>{"提示！ | 请输入实配倾斜钢筋截面积Ad，再计算...！"}
                   : std::vector<std::string>{"提示！ | 输入的Av小于需要的最小值，请重新输入！",
                                              "提示！ | 请输入实配倾斜钢筋截面积Ad，再计算...！"};
        if (c.none || c.v >= 100.0f) {
            EXPECT_EQ(boxTexts(r2), boxes);
        }
        EXPECT_EQ(hasLine(r2.brief, placed), c.none);
        const auto ls2 = sheetLines(r2);
        EXPECT_EQ(hasLine(ls2, sheetNone), c.none);
        EXPECT_EQ(hasLine(ls2, R"X(实配垂直箍筋$A_v=   1.0mm^2$\\[9pt])X"), c.none);
        for (const std::string& l : ls2) EXPECT_EQ(l.find(R"(A_{v,min}=  -)"), std::string::npos) << l;

        // The final part designs the chord whichever it was.
        in.ADR = 100.0f;
        const LibraryResult r3 = next();
        EXPECT_TRUE(hasLine(r3.brief, " 3.受压弦杆箍筋AsvC"));
        EXPECT_EQ(r3.field1025.find("AsvC=-"), std::string::npos) << r3.field1025;
        expectNoNonNumbers(r3);
    }
}

// How KSTEP is settled from the areas: A_v up to 0.001 (but above 0) leaves
// it as passed; a step 0 with an A_v not above the remembered minimum runs
// the final part straight after the first step's lines.
TEST_F(Zun1203, StepSettling) {
    struct Case { int32_t passed; float AVR, ADR; int32_t after; bool final; };
    const Case cases[] = {
        {2, 0.0005f, 0.0f, 2, true},
        {1, 0.0005f, 0.0f, 2, false},   // step 1 again, asks for A_d
        {5, 0.0005f, 0.0f, 5, true},    // an unknown step: the final part
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passed);
        reopen();
        fe.clearLog();
        in.KSTEP = c.passed;
        in.AVR = c.AVR;
        in.ADR = c.ADR;
        auto r = call();
        EXPECT_EQ(in.KSTEP, c.after);
        EXPECT_EQ(hasLine(r.brief, " 3.受压弦杆箍筋AsvC"), c.final);
    }
    // The remembered 45.9 from a first call; then A_v 30 with KSTEP 0.
    reopen();
    in.KSTEP = 0;
    in.AVR = 0.0f;
    call();
    in.KSTEP = 0;
    in.AVR = 30.0f;
    auto r = next();
    EXPECT_EQ(in.KSTEP, 0);
    EXPECT_TRUE(hasLine(r.brief, " 2.孔洞两侧的垂直箍筋Av和倾斜钢筋Ad"));
    EXPECT_TRUE(hasLine(r.brief, " 3.受压弦杆箍筋AsvC"));
    EXPECT_TRUE(r.boxes.empty());
    EXPECT_EQ(r.field1025, "孔侧垂直箍Av= 30.0;斜筋Ad=  0.0;AsvC= 88.6,可配二肢箍φ 8");
}

// The shear goes by its size, whichever way it acts. V = -100 asks for the
// A_v,min of V = 100: (100000 - 40107.6) / (2 x 2.414 x 270) = 45.9 (it had
// been (-100000 - 40107.6) / 1303.56 = -107.5); with A_v 60 and A_d 100 the
// chord carries 0.8 x 100000 = 80000 N and A^c_sv = 21.2 as in the
// dialogue above (it had been 0.0 from a negative chord shear). V = -230
// exceeds [V] = 225225 N by its size.
TEST_F(Zun1203, ShearGoesByItsSize) {
    in.V = -100.0f;
    auto r1 = call();
    EXPECT_EQ(r1.field1025, "垂直箍筋截面积至少为Avmin=  45.9mm^2");
    in.AVR = 60.0f;
    in.ADR = 100.0f;
    auto r3 = next();
    EXPECT_TRUE(hasLine(r3.brief, " Vc=      80000. N; Nc=  149812.7 N; Hc0= 140.0 mm"));
    EXPECT_EQ(r3.field1025, "孔侧垂直箍Av= 60.0;斜筋Ad=100.0;AsvC= 21.2,可配二肢箍φ 6");
    in.V = -230.0f;
    auto r4 = next();
    EXPECT_TRUE(hasLine(r4.brief, " V>[V],不满足截面尺寸要求！[V]=  225225."));
    EXPECT_EQ(r4.field1025, "V>[V],不满足截面尺寸要求！");
}

// A hogging moment puts the chord above the opening in tension: M = -50
// gives N_c = -50e6 / (87.5 + 150 + 96.25) = -149812.7 N, and the design
// stops there with its reason (the compression formula had counted the
// tension as 0.07 x 149812.7 N of extra shear: A^c_sv = 77.0).
TEST_F(Zun1203, HoggingMomentStops) {
    in.XM = -50.0f;
    in.AVR = 60.0f;
    in.ADR = 100.0f;
    auto r = call();
    ASSERT_GE(r.brief.size(), 2u);
    const std::vector<std::string> tail(r.brief.end() - 2, r.brief.end());
    EXPECT_EQ(tail, (std::vector<std::string>{" Vc=      80000. N; Nc= -149812.7 N; Hc0= 140.0 mm",
                                              " 孔洞中心处弯矩M<0，孔洞上方弦杆受拉，软件还不能算！"}));
    EXPECT_EQ(r.field1025, "孔洞中心处弯矩M<0，孔洞上方弦杆受拉，软件还不能算！");
    const auto ls = sheetLines(r);
    ASSERT_GE(ls.size(), 2u);
    EXPECT_EQ(ls[ls.size() - 2], R"( 孔洞中心处弯矩M<0，孔洞上方弦杆受拉，软件还不能算！\\[9pt])");
    expectTypesets(r, "zun1203-hogging");
}

// Stirrups count at most 360 N/mm2 in shear (GB50010-2010 4.2.3): grade 500
// works with 360, not 435. A_v,min = (100000 - 40107.6) / (2 x 2.414 x 360)
// = 34.5 (with 435 it had been 28.5); A_v 60 then asks for A_d,min = 2 x 360
// x 60 / 360 = 120.0.
TEST_F(Zun1203, StirrupsCountAtMost360InShear) {
    in.JSS = 500;
    auto r1 = call();
    EXPECT_EQ(r1.brief[0], " b= 200; h=  500; a= 35; d0= 150mm; C30; Fyd= 360.; Fyv= 360.");
    EXPECT_EQ(r1.field1025, "垂直箍筋截面积至少为Avmin=  34.5mm^2");
    in.AVR = 60.0f;
    auto r2 = next();
    EXPECT_EQ(r2.field1025, "倾斜钢筋截面积至少为Admin= 120.0mm^2");
}

// No stirrup spacing: the chord's stirrups cannot be sized (s = 0 had made
// A^c_sv = 0 and offered the 6 mm bar). The spacing is a length of the
// shared rule: refused at any step, before anything is worked.
TEST_F(Zun1203, NoStirrupSpacingStops) {
    in.IST = 0;
    in.AVR = 60.0f;
    in.ADR = 100.0f;
    auto r = call();
    const std::string line = "箍筋间距s=0超出适用范围(应大于0), ZUNBMHC未计算";
    EXPECT_EQ(r.brief, (std::vector<std::string>{" " + line}));
    EXPECT_EQ(r.field1025, line);
    const auto ls = sheetLines(r);
    ASSERT_GE(ls.size(), 2u);
    EXPECT_EQ(ls[ls.size() - 2], R"(箍筋间距$s=0$超出适用范围(应大于$0$),\ ZUNBMHC未计算\\[9pt])");
}

// Each argument at both sides of its range, at the first step: refused by
// name before anything is worked (a steel code 0 had printed "Fyd= NaN"),
// the line on both reports and in field 1025, KSTEP as it was; or worked.
// The compression chord is 175 deep, so a = 87 leaves it a lever arm and
// 88 is past half of it.
TEST_F(Zun1203, ArgumentsOutsideTheirRangesAreNamed) {
    struct Case {
        const char* what;
        void (*set)(In&);
        const char* named;   // the brief line's text, nullptr where the step is worked
    };
    const Case cases[] = {
        {"b 0", [](In& i) { i.IB = 0; }, "截面宽度b=0超出适用范围(应大于0), ZUNBMHC未计算"},
        {"h 0", [](In& i) { i.IH = 0; }, "截面高度h=0超出适用范围(应大于0), ZUNBMHC未计算"},
        {"C14", [](In& i) { i.ICS = 14; }, "混凝土强度等级C=14超出适用范围(应在15至80之间), ZUNBMHC未计算"},
        {"C80", [](In& i) { i.ICS = 80; }, nullptr},
        {"bars 450", [](In& i) { i.ISS = 450; },
         "纵筋强度等级=450超出适用范围(应在钢筋强度等级表(235,300,335,400,500,600)中), ZUNBMHC未计算"},
        {"stirrups 0", [](In& i) { i.JSS = 0; },
         "箍筋强度等级=0超出适用范围(应在钢筋强度等级表(235,300,335,400,500,600)中), ZUNBMHC未计算"},
        {"stirrups 235", [](In& i) { i.JSS = 235; }, nullptr},
        {"a 0", [](In& i) { i.IA = 0; }, "钢筋合力点至截面边缘距离a=0超出适用范围(应大于0), ZUNBMHC未计算"},
        {"a 87", [](In& i) { i.IA = 87; }, nullptr},
        {"a 88", [](In& i) { i.IA = 88; },
         "钢筋合力点至截面边缘距离a=88超出适用范围(应小于hc/2=87.5), ZUNBMHC未计算"},
        {"flange -1 wide", [](In& i) { i.IBF = -1; }, "翼缘宽度b'f=-1超出适用范围(不应小于0), ZUNBMHC未计算"},
        {"flange -1 thick", [](In& i) { i.LHF = -1; }, "翼缘厚度h'f=-1超出适用范围(不应小于0), ZUNBMHC未计算"},
        {"opening 0 wide", [](In& i) { i.IDH = 0; }, "孔洞直径d0=0超出适用范围(应大于0), ZUNBMHC未计算"},
        {"M no number", [](In& i) { i.XM = std::nanf(""); },
         "孔洞中心处弯矩M=非数值超出适用范围(应为有限的数), ZUNBMHC未计算"},
        {"A_d -1", [](In& i) { i.ADR = -1.0f; }, "实配倾斜钢筋截面积Ad=-1超出适用范围(不应小于0), ZUNBMHC未计算"},
        {"A_v -1", [](In& i) { i.AVR = -1.0f; }, "实配垂直箍筋截面积Av=-1超出适用范围(不应小于0), ZUNBMHC未计算"},
        {"lambda infinite", [](In& i) { i.XLAMB = INFINITY; },
         "梁剪跨比λ=无穷大超出适用范围(应为有限的数), ZUNBMHC未计算"},
        {"lambda -1", [](In& i) { i.XLAMB = -1.0f; }, nullptr},
        {"V no number", [](In& i) { i.V = std::nanf(""); },
         "孔洞中心处剪力V=非数值超出适用范围(应为有限的数), ZUNBMHC未计算"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reopen();
        fe.clearLog();
        in = In{};
        c.set(in);
        in.KSTEP = 7;
        const LibraryResult r = call();
        expectArgumentCase(c.named, r, "ZUNBMHC");
        if (c.named) {
            EXPECT_EQ(r.brief, std::vector<std::string>{std::string(" ") + c.named});
            EXPECT_EQ(r.field1025, c.named);
            EXPECT_EQ(in.KSTEP, 7);
            EXPECT_TRUE(r.boxes.empty());
        } else {
            EXPECT_EQ(r.field1025.find("未计算"), std::string::npos) << r.field1025;
        }
    }
    reopen();
    in = In{};
    in.IB = -200;
    in.V = INFINITY;
    const LibraryResult r = call();
    EXPECT_EQ(r.brief, (std::vector<std::string>{" 截面宽度b=-200超出适用范围(应大于0), ZUNBMHC未计算",
                                                 " 孔洞中心处剪力V=无穷大超出适用范围(应为有限的数), ZUNBMHC未计算"}));
    EXPECT_TRUE(hasLine(sheetLines(r), R"X(孔洞中心处剪力$V$=无穷大超出适用范围(应为有限的数),\ ZUNBMHC未计算\\[9pt])X"));
    expectTypesets(r, "zun1203-refused");
}

// Areas below their minimum are told and the design goes on with them.
TEST_F(Zun1203, AreasBelowTheirMinimum) {
    call();   // remembers 45.9
    in.KSTEP = 1;
    in.AVR = 46.0f;
    in.ADR = 50.0f;   // A_d,min = 2 x 270 x 46 / 360 = 69.0
    in.V = 110.0f;    // A_v,min now 53.6, above the A_v given
    auto r = next();
    EXPECT_EQ(in.KSTEP, 2);
    EXPECT_EQ(boxTexts(r), std::vector<std::string>{"提示！ | 输入的Ad小于需要的最小值，请重新输入！"});
    in.KSTEP = 1;
    in.ADR = 0.0f;
    auto r2 = next();
    EXPECT_EQ(boxTexts(r2), (std::vector<std::string>{"提示！ | 输入的Av小于需要的最小值，请重新输入！",
                                                      "提示！ | 请输入实配倾斜钢筋截面积Ad，再计算...！"}));
}

// V 230 kN is above [V] = 225225 N: the verdict stands in the reports and
// the result field says so rather than giving a stirrup.
TEST_F(Zun1203, SectionTooSmallIsTheResult) {
    in.V = 230.0f;
    in.AVR = 150.0f;
    in.ADR = 100.0f;
    auto r = call();
    EXPECT_TRUE(hasLine(r.brief, " V>[V],不满足截面尺寸要求！[V]=  225225."));
    EXPECT_TRUE(hasLine(sheetLines(r), R"X($V>[V]$,\ 不满足截面尺寸要求！\\[9pt])X"));
    EXPECT_EQ(r.field1025, "V>[V],不满足截面尺寸要求！");
}

// A spacing of 20 m asks for 4244 mm2 per set, 2122 mm2 a leg: more than
// the 50 mm bar. The bar table's own line comes first.
TEST_F(Zun1203, StirrupBeyondTheLargestBar) {
    in.IST = 20000;
    in.AVR = 60.0f;
    in.ADR = 100.0f;
    auto r = call();
    const std::vector<std::string> tail(r.brief.end() - 3, r.brief.end());
    EXPECT_EQ(tail, (std::vector<std::string>{" AsvC= 4244.2 mm^2", " WRONG for FINDSD, THE STEEL BAR\"S DIAMETER > 50",
                                              R"( 算出的箍筋直径过大(>50mm),\ 可能求解失败！)"}));
    EXPECT_EQ(r.field1025, R"(算出的箍筋直径过大(>50mm),\ 可能求解失败！)");
}

}  // namespace
}  // namespace woj::test

namespace woj::test {
namespace {

// GB50010-2010 6.3.1 with beta_c: the test beam in C80 (f_c 35.9, beta_c
// 0.7999) holds [V] = 0.25 x 0.7999 x 35.9 x 200 x (465 - 150) = 452283 N,
// below V = 500 kN (without beta_c, 565425 N, it passed).
TEST_F(Zun1203, WebSectionLimitTakesBetaC) {
    in.ICS = 80;
    in.KSTEP = 2;
    in.AVR = 2000.0f;
    in.ADR = 2000.0f;
    in.V = 500.0f;
    auto r = call();
    EXPECT_EQ(lineStarting(sheetLines(r), "$[V]="), R"($[V]=0.25\beta_cf_cb(h_0-d_0)=0.25\times0.7999\times35.9\times 200\times( 465- 150)=  452283.N$\\[9pt])");
    EXPECT_EQ(r.field1025, "V>[V],不满足截面尺寸要求！");
}

// ZUNBMHC's substituted lines as a checker redoes them from the numbers they
// print: each line's operands, read with their signs, give the result it
// prints to its last place.
const std::vector<RedoneLine>& circularOpeningLines() {
    using N = const std::vector<double>&;
    static const std::vector<RedoneLine> table = {
        {"d0/h", 9, "$d_0/h=", R"(,\ h_c/h=)", 0, "$d_0/h=", 6, 2, false, [](N n) { return n[0] / n[1]; }},
        {"hc/h", 9, "$d_0/h=", R"(,\ h_c/h=)", 0, "h_c/h=", 3, 2, false, [](N n) { return n[0] / n[1]; }},
        // 1.75, lambda, 1, f_t, b, h_0, 1, 1.61, d_0, h, V_c
        {"Vc by the shear span", 9, R"($V_c=\frac{1.75})", "", 0, "(1-1.61d_0/h)=", 11, 10, false,
         [](N n) { return n[0] / (n[1] + 1.0) * n[3] * n[4] * n[5] * (1.0 - n[7] * n[8] / n[9]); }},
        // 0.7, f_t, b, h_0, 1, 1.61, d_0, h, V_c
        {"Vc of a flanged beam", 9, R"($V_c=0.7f_t)", "", 0, "(1-1.61d_0/h)=", 9, 8, false,
         [](N n) { return n[0] * n[1] * n[2] * n[3] * (1.0 - n[5] * n[6] / n[7]); }},
        // V, V_c, 2, 2.414, f_yv, A_v,min
        {"Av,min", 9, "$A_{v,min}=", "", 0, R"(f_{yv}}=\frac{)", 6, 5, false,
         [](N n) { return (n[0] - n[1]) / (n[2] * n[3] * n[4]); }},
        // 2, f_yv, A_v, f_y, A_d,min
        {"Ad,min", 9, "$A_d=2f_{yv}A_v/f_y=", "", 0, "A_v/f_y=", 5, 4, false,
         [](N n) { return n[0] * n[1] * n[2] / n[3]; }},
        // 0.25 or 0.30, (beta_c,) f_c, b, h_0, d_0, [V]
        {"[V]", 9, "$[V]=", "", 0, "(h_0-d_0)=", 0, -1, false,
         [](N n) {
             const std::size_t k = n.size() - 1;
             double p = 1.0;
             for (std::size_t i = 0; i + 2 < k; ++i) p *= n[i];
             return p * (n[k - 2] - n[k - 1]);
         }},
        // M x 10^6, 0.5, h_c, d_0, 0.55, h_t, N_c
        {"Nc", 9, "$N_c=N_t=", "", 0, R"(0.55h_t}=\frac{)", 7, 6, false,
         [](N n) { return n[0] / (n[1] * n[2] + n[3] + n[4] * n[5]); }},
        {"0.3 fc b hc", 9, "$0.3f_cbh_c=", "", 0, "$0.3f_cbh_c=", 5, 4, false,
         [](N n) { return n[0] * n[1] * n[2] * n[3]; }},
        {"Vc of the chord", 9, "$V_c=0.9f_tbh_{c0}=", "", 0, "h_{c0}=", 5, 4, false,
         [](N n) { return n[0] * n[1] * n[2] * n[3]; }},
        // 0.9, f_t, b, h_c0, h'_f, b'_f, b, V_c
        {"Vc of a flanged chord", 9, "$V_c=0.9f_t[", "", 0, R"((b"_f-b)]=)", 8, 7, false,
         [](N n) { return n[0] * n[1] * (n[2] * n[3] + n[4] * (n[5] - n[6])); }},
        // 0.8V, V_c, 0.7071, f_yd, A_d, 0.07, N_c, f_yv, h_c0, A_sv/s
        {"Acsv/s", 9, R"(\indent$=\frac{)", R"(-0.7071\times)", 0, R"(\indent$=\frac{)", 10, 9, false,
         [](N n) { return (n[0] - n[1] - n[2] * n[3] * n[4] - n[5] * n[6]) / (n[7] * n[8]); }},
    };
    return table;
}

// A line comparing two printed values shows how they stand: the relation it
// prints holds between the values as printed, and two that differ print
// apart.
void expectComparisonShown(const std::string& line, const char* marker, const char* holds, const char* fails) {
    const auto n = printedNumbers(line, marker, true);
    ASSERT_GE(n.size(), 2u) << line;
    const double a = n[0].value, b = n[1].value;
    if (line.find(holds) != std::string::npos) {
        EXPECT_GE(a, b) << line;
    } else {
        EXPECT_NE(line.find(fails), std::string::npos) << line;
        EXPECT_LT(a, b) << line;
    }
}

// Every substituted line of the three steps redoes, over beams of whole and
// half millimetre chords, grades between the table's (f_t 1.484 of C32),
// shear spans and forces typed with more places than the lines print, both
// shear signs, flanged and not, chords below and past 0.3 f_c A and stirrups
// needed or not.
TEST_F(Zun1203, SubstitutedLinesRedoFromWhatTheyPrint) {
    std::map<std::string, int> found;
    const RedoReading strict{.signs = true, .every = true, .strict = true, .real = true};
    for (int32_t ics : {30, 32, 47, 80})
        for (int32_t ih : {500, 501, 613})
            for (int32_t ie : {0, 25, -13})
                for (bool flanged : {false, true})
                    for (int step = 0; step < 3; ++step)
                        for (float v : {100.0f, 123.457f, -37.52f})
                            for (float m : {50.0f, 87.654f, 400.0f}) {
                                SCOPED_TRACE(testing::Message() << "C" << ics << " h " << ih << " e0 " << ie
                                                                << (flanged ? " flanged" : "") << " step " << step
                                                                << " V " << v << " M " << m);
                                in = In{};
                                in.ICS = ics;
                                in.IH = ih;
                                in.IE = ie;
                                in.IA = 42;
                                in.IST = 150;
                                in.ISS = ics == 47 ? 335 : 400;
                                in.JSS = ics == 32 ? 235 : 300;
                                if (flanged) {
                                    in.IBF = 600;
                                    in.LHF = 120;
                                }
                                in.XLAMB = ih == 613 ? 2.345f : 1.2f;
                                in.V = v;
                                in.XM = m;
                                in.KSTEP = step;
                                in.AVR = step == 0 ? 0.0f : 61.23f;
                                in.ADR = step == 2 ? 101.37f : 0.0f;
                                const LibraryResult r = next();
                                const auto ls = sheetLines(r);
                                for (const RedoneLine& l : circularOpeningLines()) {
                                    const int n = expectLinesRedo(r.brief, ls, {l}, strict);
                                    found[l.name] += n;
                                }
                                for (const std::string& l : ls) {
                                    if (l.find("$A_v=") != std::string::npos && l.find("A_{v,min}") != std::string::npos)
                                        expectComparisonShown(l, "$A_v=", R"(\geq)", "mm^2<");
                                    if (l.find("$A_d=") != std::string::npos && l.find("A_{d,min}") != std::string::npos)
                                        expectComparisonShown(l, "$A_d=", R"(\geq)", "mm^2<");
                                }
                            }
    for (const RedoneLine& l : circularOpeningLines()) EXPECT_GT(found[l.name], 2) << l.name;
}

}  // namespace
}  // namespace woj::test

// Joint cores against GB50010-2010 by number: a column in tension counts as
// N = 0 (11.6.4, 11.6.5), every core meets the least bar of table 11.4.12-2
// and the minima of 11.6.8, the shear counts by its magnitude, and sweeps of
// each joint routine over realistic joints against the clauses worked here
// on their own.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "basis/bars.h"
#include "basis/materials.h"
#include "members/joint.h"
#include "members/jointshare.h"
#include "report/lookups.h"
#include "tests/members/wallsupport.h"
#include "tests/support/library.h"

namespace woj::test {
namespace {

// ---- the clauses, worked here without the routines ------------------------

// GB50010-2010 table 11.4.12-2 (away from the column root) and 11.6.8 by
// seismic grade: least hoop diameter, largest spacing, lambda_v and rho_v.
// 11.6.8 sets no minima for grade 4; the routines keep grade 3's there.
struct ClauseRow {
    double dmin, smax, lambdaMin, rhoMin;
};
ClauseRow clauseRow(int grade) {
    if (grade <= 1) return {10.0, 100.0, 0.12, 0.006};
    if (grade == 2) return {8.0, 100.0, 0.10, 0.005};
    if (grade == 3) return {8.0, 150.0, 0.08, 0.004};
    return {6.0, 150.0, 0.08, 0.004};
}

// f_c in lambda_v, not below C35's (GB50010-2010 11.4.17).
double lambdaFc(double fc) { return std::max(fc, 16.7); }

// The axial force in the concrete share: compression only, at most 0.5 f_c A
// (GB50010-2010 11.6.4).
double axialUsed(double n, double fc, double area) { return n <= 0.0 ? 0.0 : std::min(n, 0.5 * fc * area); }

// The diameter, spacing and leg count a result field shows ("5肢,d=10mm;s=81.;..."
// or "4肢,d= 8mm,s=  92mm;...").
struct Shown {
    int legs;
    double d, s;
};
Shown shown(const std::string& f) {
    Shown r{std::atoi(f.c_str()), 0.0, 0.0};
    const auto d = f.find("d=");
    const auto s = f.find("s=", d);
    if (d != std::string::npos) r.d = std::strtod(f.c_str() + d + 2, nullptr);
    if (s != std::string::npos) r.s = std::strtod(f.c_str() + s + 2, nullptr);
    return r;
}

// ---- the routines, called as their callers call them ----------------------

// A rectangular joint core of RNDPJR.
struct Rect {
    int32_t grade;
    float b, h, fc, ft;
    int32_t idg;
    float fyv, bb, hb0;
    int32_t iab;
    float eta, n, vj;
};

// A circular joint core of RNDPJC (a's of 35 mm).
struct Circ {
    int32_t grade, D;
    float fc, ft;
    int32_t idg;
    float fyv, bb, hb0, eta, n, vj;
};

// A rectangular joint core of RNDPJR9 (a's of 40 mm, concentric).
struct Nine {
    float b, h, fc, ft;
    int32_t idg;
    float fyv, bb, hb0, eta, betac, vj;
};

class JointRulesTest : public MemberSheetTest {
protected:
    struct Out {
        LibraryResult r;
        int32_t s, ierr, legs;
    };
    void callRect(const Rect& k) {
        const int32_t ie = 0;
        const REAL ac = k.b * k.h, betac = 1.0f, fc = k.fc, n = k.n, ft = k.ft, fyv = k.fyv, hb0 = k.hb0, vj = k.vj,
                   bb = k.bb, bc = k.b, hc = k.h, eta = k.eta;
        RNDPJR(k.iab, k.idg, k.grade, IS, ac, betac, fc, n, ft, fyv, hb0, vj, bb, bc, hc, ie, eta, IERR);
    }
    void callCirc(const Circ& k) {
        legs = 0;
        const REAL betac = 1.0f, fc = k.fc, n = k.n, ft = k.ft, fyv = k.fyv, hb0 = k.hb0, vj = k.vj, bb = k.bb,
                   eta = k.eta, asb = 35.0f;
        RNDPJC(k.D, k.idg, legs, k.grade, betac, fc, n, ft, fyv, hb0, vj, bb, eta, IERR, asb);
    }
    void callNine(const Nine& k) {
        const REAL fc = k.fc, ft = k.ft, fyv = k.fyv, hb0 = k.hb0, vj = k.vj, bb = k.bb, bc = k.b, hc = k.h,
                   eta = k.eta, betac = k.betac;
        RNDPJR9(40, k.idg, 0, IS, fc, ft, fyv, hb0, vj, bb, bc, hc, 0, eta, IERR, betac);
    }
    Out nine(const Nine& k) {
        reopen();
        IS = -5;
        auto r = runBody([&] { callNine(k); });
        return {r, IS, IERR, 0};
    }
    Out rect(const Rect& k) {
        reopen();
        IS = -5;
        auto r = runBody([&] { callRect(k); });
        return {r, IS, IERR, 0};
    }
    Out circ(const Circ& k) {
        reopen();
        auto r = runBody([&] { callCirc(k); });
        return {r, static_cast<int32_t>(shown(r.field1028).s), IERR, legs};
    }
    // ZUNJPJ9 for button 1048: column 600 x 600, beams 300 x 700 on both
    // sides, a_s = a's = 40, eta_j 1.5, H_c 3.6 m, beam bars of 400.
    LibraryResult button1048(int32_t ics, int32_t jss, int32_t idg, float as, float asbar) {
        reopen();
        const int32_t ib = 600, ih = 600, bb = 300, hb = 700, ie = 0, iss = 400, ia = 40, iab = 40, kbeam = 0;
        const REAL eta = 1.5f, hc = 3.6f, a = as, ab = asbar;
        ZUNJPJ9(ib, ih, bb, hb, ics, jss, idg, ie, iss, ia, iab, kbeam, eta, hc, a, ab, IERR);
        return result();
    }
    // The brief report without the line that says a negative V_j counts by
    // its magnitude, and the sheet likewise.
    static std::vector<std::string> withoutSignLine(std::vector<std::string> ls, const char* start) {
        ls.erase(std::remove_if(ls.begin(), ls.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; }),
                 ls.end());
        return ls;
    }
    // The hoops a rectangular core shows in field 1028 at the spacing IS,
    // checked by the clauses: with the concrete's share `concrete` (N) they
    // carry V_j by GB50010-2010 11.6.4 (lever h_b0 - a's = 620), and the core
    // meets 11.6.8 and table 11.4.12-2 of its grade (cover 30, the legs of
    // the hoop-length table, each along its centre line 30 - d/2 from the
    // face, the cover reaching the hoops' inner face). Returns the spacing.
    int32_t expectRectangularCoreMeetsTheClauses(const ClauseRow& row, float b, float h, float fc, float fyv,
                                                 double concrete, double vj) {
        const int32_t s = IS;
        const Shown f = shown(text(1028));
        EXPECT_EQ(f.s, s);
        const double a2 = twoLegArea(static_cast<int32_t>(f.d));
        const double asv = f.legs == 3 ? 1.707 * a2 : f.legs / 2.0 * a2;
        EXPECT_GE((concrete + fyv * asv * (660 - 40) / s) / 0.85, vj * (1.0 - 1e-5));
        const double a1 = f.d * f.d * 3.1416 / 4.0;
        const RectHoopSet legs = h < b ? rectangularHoopSet(h, b) : rectangularHoopSet(b, h);
        const double bp = std::min(b, h) - 60.0 + f.d, hp = std::max(b, h) - 60.0 + f.d;
        const double suml = 2.0 * (bp + hp) + legs.nb * bp + legs.nh * hp +
                            (legs.diamond ? 2.0 * std::sqrt(bp * bp + hp * hp) : 0.0);
        const double rhov = a1 * suml / ((b - 60.0) * (h - 60.0) * s);
        EXPECT_GE(rhov, row.rhoMin * (1.0 - 1e-5));
        EXPECT_GE(rhov * fyv / lambdaFc(fc), row.lambdaMin * (1.0 - 1e-5));
        EXPECT_GE(f.d, row.dmin);
        EXPECT_LE(s, row.smax);
        return s;
    }
    // The hoops a circular core shows in field 1028 (and returns in JZSOFGZ),
    // checked by the clauses: with the concrete's and the axial force's share
    // `concrete` (N) they carry V_j by GB50010-2010 11.6.5 (a's 35 mm, the
    // circular hoop as 1.57 legs), and the ties of the legs named meet 11.6.8
    // and table 11.4.12-2 of the grade (cover 30). Returns the spacing.
    double expectCircularCoreMeetsTheClauses(const ClauseRow& row, int32_t D, float fc, float fyv, double concrete,
                                             double vj) {
        const std::string field = text(1028);
        const Shown f = shown(field);
        const double s = f.s;
        EXPECT_GE(s, 1.0) << field;
        EXPECT_EQ(f.legs, legs) << field;
        const double asv = (f.legs - 2 + 1.57) * barArea(static_cast<int32_t>(f.d));
        EXPECT_GE((concrete + fyv * asv * (660 - 35) / s) / 0.85, vj * (1.0 - 1e-5)) << field;
        // The circular hoop counts as two legs, along its centre line
        // pi (D_cor + d); a third is a pair of cross ties across the core
        // (2 D_cor), a fourth the largest square hoop inside the circular
        // one (outer corners on its inner face: 2 sqrt 2 (D_cor - sqrt 2 d)),
        // a fifth both. The set counts no more than its diameter's.
        const double dcor = D - 60.0;
        const double cross = 2.0 * dcor, square = 2.0 * std::sqrt(2.0) * (dcor - std::sqrt(2.0) * f.d);
        const double byDiameter = D <= 400 ? cross : D <= 600 ? square : square + cross;
        const double byLegs = f.legs <= 2 ? 0.0 : f.legs == 3 ? cross : f.legs == 4 ? square : square + cross;
        const double suml = M_PI * (dcor + f.d) + std::min(byDiameter, byLegs);
        const double rhov = (f.d * f.d * 3.1416 / 4.0) * suml / (0.7854 * dcor * dcor * s);
        EXPECT_GE(rhov, row.rhoMin * (1.0 - 1e-5)) << field;
        EXPECT_GE(rhov * fyv / lambdaFc(fc), row.lambdaMin * (1.0 - 1e-5)) << field;
        EXPECT_GE(f.d, row.dmin) << field;
        EXPECT_LE(s, row.smax) << field;
        return s;
    }
    int32_t IS = -5, IERR = -5, legs = 0;
};

// ---- the cases by number --------------------------------------------------

// RNDPJR (grades 2 and 3), each case worked by hand:
// 4.1  grade 3, 500 x 500, C30 (f_t 1.43), b_b 250 = b_c/2 (b_j 500), phi 8 HPB300
//      (two legs 101 mm2, 4 legs: A_sv 202), h_b0 560, a's 40, eta_j 1.0,
//      V_j 823.5 kN, N = 1500 kN in tension. GB50010-2010 11.6.4: N = 0, so
//      R_c = 1.1 x 1.43 x 500 x 500 = 393250 N, R_s = 0.85 x 823500 - 393250 = 306725 N,
//      s <= 520 x 270 x 202 / 306725 = 92.46 -> 92. With |N| counted (R_c + 75000)
//      it was 122 mm (24 % short of hoops). Core minima (grade 3), the legs along their
//      centre lines 30 - 4 mm in (b' = h' = 448): A_s1 sum l / A_cor =
//      50.27 x 3584 / 193600 = 0.931; lambda_v: s <= 0.931 x 270 / (0.08 x 16.7) = 188.1;
//      rho_v: s <= 232.6; the shear governs. rho_v = 0.931 / 92 = 1.01 %.
// 5.2  grade 2, 800 x 800, C50 (f_c 23.1, f_t 1.89), b_b 400, phi 8 HPB300, h_b0 660,
//      a's 40, eta_j 1.5, N 3000 kN, V_j 3000 kN: R_c = 1.5 (1.1 x 1.89 x 640000 +
//      0.05 x 3e6) = 2220840 N, 5 legs, s = 620 x 270 x 252.5 / 329160 = 128.4 -> 128, the
//      detailing 100 gave lambda_v 0.08 (0.0803). GB50010-2010 11.6.8, grade 2:
//      lambda_v >= 0.10: s <= 0.687 x 270 / (0.10 x 23.1) = 80.3 -> 80 (A_s1 sum l / A_cor =
//      50.27 x 7480 / 547600 = 0.687, b' = h' = 748); rho_v >= 0.5 %: s <= 137.3.
// 5.3  grade 3, 600 x 600, C40, b_b 300, phi 8 HPB300, N 3000 kN, V_j 1000 kN: the
//      concrete carries the shear (R_c = 1240740 N >= 850000 N), the detailing 150 gave
//      lambda_v 0.07. 11.6.8, grade 3: lambda_v >= 0.08: s <= 0.756 x 270 /
//      (0.08 x 19.1) = 133.5 -> 133 (A_s1 sum l / A_cor = 50.27 x 4384 / 291600 = 0.756,
//      b' = h' = 548); rho_v >= 0.4 %: s <= 188.9. Field 1026 read "计算需配Asvj/s=-2.334mm": now it
//      says the concrete carries the shear and the detailing governs.
TEST_F(JointRulesTest, GradesTwoAndThreeCasesByNumber) {
    struct Case {
        const char* no;
        Rect in;
        int32_t s;
        const char* field1028;
        const char* rule;
        const char* field1026;
    };
    const Case cases[] = {
        {"4.1", {3, 500, 500, 14.3f, 1.43f, 8, 270, 250, 560, 40, 1.0f, -1500000.0f, 823500.0f}, 92,
         "4肢,d= 8mm,s=  92mm;λv= 0.16;ρv=1.01%", " 构造s≤150mm及8倍柱纵筋直径(后者未校核); 取s=  92mm,由抗剪计算控制",
         "计算需配Asvj/s=2.185mm^2/mm"},
        {"5.2", {2, 800, 800, 23.1f, 1.89f, 8, 270, 400, 660, 40, 1.5f, 3000000.0f, 3000000.0f}, 80,
         "5肢,d= 8mm,s=  80mm;λv= 0.10;ρv=0.86%",
         " 构造s≤100mm及8倍柱纵筋直径(后者未校核); 取s=  80mm,由最小配箍特征值λv控制", "计算需配Asvj/s=1.966mm^2/mm"},
        {"5.3", {3, 600, 600, 19.1f, 1.71f, 8, 270, 300, 660, 40, 1.5f, 3000000.0f, 1000000.0f}, 133,
         "4肢,d= 8mm,s= 133mm;λv= 0.08;ρv=0.57%",
         " 构造s≤150mm及8倍柱纵筋直径(后者未校核); 取s= 133mm,由最小配箍特征值λv控制",
         "混凝土的抗力＞作用剪力,按构造要求配箍筋"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.no);
        const Out o = rect(c.in);
        EXPECT_EQ(o.ierr, 0);
        EXPECT_EQ(o.s, c.s);
        EXPECT_EQ(o.r.field1028, c.field1028);
        EXPECT_TRUE(hasLine(o.r.brief, c.rule));
        EXPECT_EQ(o.r.field1026, c.field1026);
        EXPECT_EQ(o.r.sheet.find("-2.334"), std::string::npos);
    }
}

// 4.1 once more: the column in tension designs as N = 0, and both reports say
// which N they used.
TEST_F(JointRulesTest, ColumnInTensionCountsAsNoAxialForce) {
    Rect k{3, 500, 500, 14.3f, 1.43f, 8, 270, 250, 560, 40, 1.0f, -1500000.0f, 823500.0f};
    const Out tension = rect(k);
    EXPECT_TRUE(hasLine(tension.r.brief, " N=   -1500.0kN,上柱受拉,取N=0"));
    EXPECT_TRUE(hasLine(sheetLines(tension.r), R"($N=   -1500.0kN<0$,\ 上柱受拉,\ 取$N=0$\\[9pt])"));
    EXPECT_TRUE(hasLine(tension.r.brief, " Ft= 1.43 1.1×Bj×Hj×Ft=      393250.0; 0.05×ηj×N×Bj/BC=         0.0 RVJc=      393250.0"));
    k.n = 0.0f;
    const Out none = rect(k);
    EXPECT_TRUE(hasLine(none.r.brief, " 上柱轴压力N=       0.0kN"));
    EXPECT_EQ(tension.s, none.s);
    EXPECT_EQ(tension.r.field1028, none.r.field1028);
}

// RNDPJC, each case worked by hand:
// 4.2  D 800, C35 (f_c 16.7, f_t 1.57), grade 2, phi 10 of 360, b_b 400 = D/2
//      (A_j = 0.8 x 800^2 = 512000), h_b0 660, eta_j 1.0, V_j 2588 kN, N = 4000 kN in
//      tension. GB50010-2010 11.6.5 (N as 11.6.4): N = 0, R_c = 1.5 x 1.57 x 512000 =
//      1205760 N; need (2199800 - 1205760) / (360 x 625) = 4.418 mm2/mm; 5 legs,
//      A_sv = (5 - 2 + 1.57) x 78.5 = 358.7; s <= 358.7 / 4.418 = 81.2 -> 81. With |N|
//      (+160000 N) it was 97 mm (16 % short). Minima (grade 2): D_cor 740, sum l =
//      3.1416 x 750 + 2 sqrt 2 (740 - sqrt 2 x 10) + 2 x 740 = 2356.20 + 2053.04 + 1480 =
//      5889.24, A_s1 sum l / A_cor = 78.54 x 5889.24 / 430085 = 1.0755; lambda_v: s <= 231.8,
//      rho_v: s <= 215.1; the shear governs: rho_v = 1.0755 / 81 = 1.33 %, lambda_v = 0.29.
// 5.5  D 700, C60 (f_c 27.5, f_t 2.04), grade 1, phi 8 HPB300, b_b 350, h_b0 660,
//      eta_j 1.5, N 3000 kN, V_j 2600 kN (spacing from the formula): it gave phi 8 at
//      100 with lambda_v 0.08 (0.0804). Table 11.4.12-2, grade 1: d >= 10; with phi 10
//      A_s1 sum l / A_cor = 78.54 x 5092.23 / 321699.8 = 1.2432 (D_cor 640, sum l =
//      3.1416 x 650 + 2 sqrt 2 (640 - sqrt 2 x 10) + 2 x 640); 11.6.8 lambda_v >= 0.12:
//      s <= 1.2432 x 270 / (0.12 x 27.5) = 101.7; rho_v >= 0.6 %: s <= 207.2; the shear
//      262; the detailing 100 governs, lambda_v = 0.1221, rho_v 1.24 %.
// 3    D 800, C35, grade 2, phi 10 of 360, b_b 400, eta_j 1.0, N 4000 kN, V_j 300 kN: the
//      concrete carries the shear (0.85 x 300 kN < R_c = 512000 x (1.5 x 1.57 + 0.05 x 4e6 /
//      800^2) = 1365.8 kN), so the detailing 100 of grade 2. GB50010-2010 11.6.8 is worked on
//      the set the diameter calls for, the circular hoop with the square hoop inside it
//      and the cross ties (sum l = 5889.24 as in 4.2, A_cor 430085): rho_v = 78.54 x
//      5889.24 / (430085 x 100) = 1.08 % >= 0.5 %, lambda_v = 0.010755 x 360 / 16.7 = 0.23
//      >= 0.10, and that set has 5 legs. It named the 2 legs passed, the circular hoop
//      alone, which at 100 gives 78.54 x 2356 / (430085 x 100) = 0.43 % and lambda_v 0.093.
TEST_F(JointRulesTest, CircularColumnCasesByNumber) {
    struct Case {
        const char* no;
        Circ in;
        const char* field1028;
        const char* rule;
        int32_t legs;
    };
    const Case cases[] = {
        {"4.2", {2, 800, 16.7f, 1.57f, 10, 360, 400, 660, 1.0f, -4000000.0f, 2588000.0f}, "5肢,d=10mm;s=81.;λv=0.29;ρv=1.33%",
         " 构造s≤100mm及8倍柱纵筋直径(后者未校核); 取s=  81mm,由抗剪计算控制", 5},
        {"5.5", {1, 700, 27.5f, 2.04f, 8, 270, 350, 660, 1.5f, 3000000.0f, 2600000.0f}, "5肢,d=10mm;s=100.;λv=0.12;ρv=1.24%",
         " 构造s≤100mm及6倍柱纵筋直径(后者未校核); 取s= 100mm,由构造最大间距控制", 5},
        {"3", {2, 800, 16.7f, 1.57f, 10, 360, 400, 660, 1.0f, 4000000.0f, 300000.0f}, "5肢,d=10mm;s=100.;λv=0.23;ρv=1.08%",
         " 构造s≤100mm及8倍柱纵筋直径(后者未校核); 取s= 100mm,由构造最大间距控制", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.no);
        const Out o = circ(c.in);
        EXPECT_EQ(o.ierr, 0);
        EXPECT_EQ(o.r.field1028, c.field1028);
        EXPECT_TRUE(hasLine(o.r.brief, c.rule));
        EXPECT_EQ(o.legs, c.legs);
    }
    // 3: both reports name the legs of that set where the concrete carries the shear.
    const Out detailed = circ(cases[2].in);
    EXPECT_TRUE(hasLine(detailed.r.brief, " 箍筋直径=10 单肢截面积=  78.5 肢数(包括圆形箍筋)= 5"));
    EXPECT_TRUE(hasLine(detailed.r.brief, " 5肢,d=10mm;s=100.mm; λv= 0.23;ρv=1.08%,Vjmax=   300.00kN"));
    EXPECT_TRUE(hasLine(sheetLines(detailed.r), R"( 箍筋直径=10,\ 单肢截面积=  78.5$mm^2$,\ 肢数(包括圆形箍筋)= 5\\[9pt])"));
    const Out raised = circ(cases[1].in);
    EXPECT_TRUE(hasLine(raised.r.brief, " 箍筋直径 8mm小于规范表11.4.12-2一级抗震的最小直径10mm,取d=10mm"));
    Circ k = cases[0].in;
    const Out tension = circ(k);
    EXPECT_TRUE(hasLine(tension.r.brief, " N=   -4000.0kN,上柱受拉,取N=0"));
    EXPECT_TRUE(hasLine(sheetLines(tension.r),
                        R"($0.05\eta_jNA_j/D^2=0.05\times 1.0\times        0.00\times  512000./   800.^2=         0.0N$\\[9pt])"));
    k.n = 0.0f;
    EXPECT_EQ(circ(k).r.field1028, tension.r.field1028);
}

// RNDPJR9 through button 1048 (ZUNJPJ9, a first-grade frame at intensity 9):
// 5.1  C60 (f_c 27.5), HPB300 (f_yv 270), phi 8 as given: V_j = 1420.6 kN, the shear
//      allows 243 mm; it gave phi 8 at 100 with lambda_v 0.07 (0.0742). Table
//      11.4.12-2, grade 1: d >= 10; 11.6.8: lambda_v >= 0.12: with phi 10, the legs along
//      their centre lines 25 mm in (b' = h' = 550), A_s1 sum l / A_cor =
//      78.54 x 4400 / 291600 = 1.185, s <= 1.185 x 270 / (0.12 x 27.5) = 97.0 -> 96;
//      rho_v >= 0.6 %: s <= 197.5. rho_v = 1.185 / 96 = 1.23 %, lambda_v = 0.1212.
// 5.4  C40, HPB300, phi 8, A_s 1800, A's 900: V_j = 1302.0 kN, it gave phi 8 at 100 with
//      lambda_v 0.11 (0.1068). d >= 10: phi 10 at 100 (the shear allows 190, lambda_v
//      139.6, rho_v 197.5): rho_v = 1.19 %, lambda_v = 0.01185 x 270 / 19.1 = 0.168.
TEST_F(JointRulesTest, Button1048CasesByNumber) {
    struct Case {
        const char* no;
        int32_t ics;
        float as, asbar;
        const char* field1028;
        const char* rule;
    };
    const Case cases[] = {
        {"5.1", 60, 1964.0f, 982.0f, "4肢,d=10mm,s=96mm, λv=0.12; ρv=1.23%",
         " 构造s≤100mm及6倍柱纵筋直径(后者未校核); 取s=  96mm,由最小配箍特征值λv控制"},
        {"5.4", 40, 1800.0f, 900.0f, "4肢,d=10mm,s=100mm, λv=0.17; ρv=1.19%",
         " 构造s≤100mm及6倍柱纵筋直径(后者未校核); 取s= 100mm,由构造最大间距控制"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.no);
        const LibraryResult r = button1048(c.ics, 300, 8, c.as, c.asbar);
        EXPECT_EQ(IERR, 0);
        EXPECT_EQ(r.field1028, c.field1028);
        EXPECT_TRUE(hasLine(r.brief, c.rule));
        EXPECT_TRUE(hasLine(r.brief, " 箍筋直径 8mm小于规范表11.4.12-2一级抗震的最小直径10mm,取d=10mm"));
        EXPECT_TRUE(hasLine(sheetLines(r), R"(箍筋直径 8mm小于规范表11.4.12-2一级抗震的最小直径10mm,\ 取$d=10mm$\\[9pt])"));
    }
}

// RNDPJR9 by itself (intensity 9, grade 1), each case worked by hand:
// 1    600 x 600, b_b 300 (b_j 600), C60 (f_c 27.5, f_t 2.04, beta_c 0.9333), phi 8 of
//      HPB300 raised to phi 10 by table 11.4.12-2 (two legs 157, 4 legs A_sv 314), h_b0 660,
//      a's 40, eta_j 1.5. GB50010-2010 11.6.3: limit 0.3 x 1.5 x 0.9333 x 27.5 x 600 x 600 /
//      0.85 = 4891.8 kN. 11.6.4: R_c = 0.9 x 1.5 x 2.04 x 600 x 600 = 991440 N.
//      V_j = +-2200 kN: R_s = 0.85 x 2.2e6 - 991440 = 878560 N, s <= 620 x 270 x 314 / 878560
//      = 59.8 -> 59 (11.6.8: lambda_v s <= 1.185 x 270 / (0.12 x 27.5) = 97.0, rho_v
//      s <= 197.5); rho_v = 1.185 / 59 = 2.01 %, lambda_v = 0.0201 x 270 / 27.5 = 0.197.
//      -2200 kN took no shear at all and gave 96 mm by the lambda_v minimum (39 % fewer hoops).
//      V_j = +-6000 kN > 4891.8 kN: the section is too small; -6000 kN passed it.
TEST_F(JointRulesTest, IntensityNineCasesByNumber) {
    struct Case {
        const char* no;
        float vj;
        int32_t ierr, s;
        const char* field1026;
        const char* field1028;
    };
    const Case cases[] = {
        {"1 +2200", 2200000.0f, 0, 59, "满足尺寸要求, 0.3ηj×Fc×Bj×Hj/0.85=4892.kN", "4肢,d=10mm,s=59mm, λv=0.20; ρv=2.01%"},
        {"1 -2200", -2200000.0f, 0, 59, "满足尺寸要求, 0.3ηj×Fc×Bj×Hj/0.85=4892.kN", "4肢,d=10mm,s=59mm, λv=0.20; ρv=2.01%"},
        {"1 +6000", 6000000.0f, 1, -5, "不满足尺寸要求, 0.3ηj×Fc×Bj×Hj/0.85=4892.kN", nullptr},
        {"1 -6000", -6000000.0f, 1, -5, "不满足尺寸要求, 0.3ηj×Fc×Bj×Hj/0.85=4892.kN", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.no);
        const Out o = nine({600, 600, 27.5f, 2.04f, 8, 270, 300, 660, 1.5f, 0.9333f, c.vj});
        EXPECT_EQ(o.ierr, c.ierr);
        EXPECT_EQ(o.s, c.s);
        EXPECT_EQ(o.r.field1026, c.field1026);
        if (c.field1028) {
            EXPECT_EQ(o.r.field1028, c.field1028);
            EXPECT_TRUE(hasLine(o.r.brief, " 4肢,箍筋截面积Asv=  314.0mm^2; Hbo= 660.0mm; 箍筋间距s=  59mm"));
            EXPECT_TRUE(hasLine(o.r.brief, " 构造s≤100mm及6倍柱纵筋直径(后者未校核); 取s=  59mm,由抗剪计算控制"));
        } else {
            EXPECT_TRUE(hasLine(sheetLines(o.r),
                                R"($V_j>0.3\eta_j\beta_cf_cb_jh_j/\gamma_{RE}$不满足截面尺寸要求\\[9pt])"));
        }
    }
}

// ---- the sign of V_j ------------------------------------------------------

// A negative V_j designs as its magnitude (GB50010-2010 11.6.4, 11.6.5): the
// same spacing, legs and fields, the same lines but the one that says so.
// RNDPJR, case 4.1 with N = 1500 kN in compression: -V_j gave 150 mm where
// +V_j gives 122. RNDPJC, case 4.2 with N in compression: -V_j gave 2 legs at
// 100 by the detailing where +V_j gives 5 legs at 96.
TEST_F(JointRulesTest, NegativeShearGivesTheSameDesign) {
    Rect r{3, 500, 500, 14.3f, 1.43f, 8, 270, 250, 560, 40, 1.0f, 1500000.0f, 823500.0f};
    const Out rPlus = rect(r);
    r.vj = -r.vj;
    const Out rMinus = rect(r);
    EXPECT_EQ(rPlus.s, 122);
    EXPECT_EQ(rMinus.s, rPlus.s);
    EXPECT_EQ(rMinus.r.field1026, rPlus.r.field1026);
    EXPECT_EQ(rMinus.r.field1028, rPlus.r.field1028);
    EXPECT_TRUE(hasLine(rMinus.r.brief, " Vj=    -823.5kN为负,按其绝对值计算"));
    EXPECT_EQ(withoutSignLine(rMinus.r.brief, " Vj=    -823.5kN为负"), rPlus.r.brief);
    EXPECT_EQ(withoutSignLine(sheetLines(rMinus.r), "$V_j=    -823.5kN$为负"), sheetLines(rPlus.r));

    Circ c{2, 800, 16.7f, 1.57f, 10, 360, 400, 660, 1.0f, 4000000.0f, 2588000.0f};
    const Out cPlus = circ(c);
    c.vj = -c.vj;
    const Out cMinus = circ(c);
    EXPECT_EQ(cPlus.r.field1028, "5肢,d=10mm;s=96.;λv=0.24;ρv=1.12%");
    EXPECT_EQ(cMinus.r.field1028, cPlus.r.field1028);
    EXPECT_EQ(cMinus.legs, cPlus.legs);
    EXPECT_EQ(withoutSignLine(cMinus.r.brief, " Vj=   -2588.0kN为负"), cPlus.r.brief);
    EXPECT_EQ(withoutSignLine(sheetLines(cMinus.r), "$V_j=   -2588.0kN$为负"), sheetLines(cPlus.r));
}

// RNDPJR9 likewise, through each of its roads (case 1 of the cases by number):
// the shear sizes the hoops at 2200 kN, the concrete carries 500 kN (0.85 x 500
// < 991.4 kN) and the minima set the spacing, and 6000 kN is too much for the
// section. Both signs give one verdict, one spacing and the same lines but
// the one that says the sign.
TEST_F(JointRulesTest, IntensityNineNegativeShearGivesTheSameDesign) {
    struct Case {
        float vj;
        const char* brief;
        const char* sheet;
    };
    const Case cases[] = {
        {2200000.0f, " Vj=   -2200.0kN为负", "$V_j=   -2200.0kN$为负"},
        {500000.0f, " Vj=    -500.0kN为负", "$V_j=    -500.0kN$为负"},
        {6000000.0f, " Vj=   -6000.0kN为负", "$V_j=   -6000.0kN$为负"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vj);
        Nine k{600, 600, 27.5f, 2.04f, 8, 270, 300, 660, 1.5f, 0.9333f, c.vj};
        const Out plus = nine(k);
        k.vj = -k.vj;
        const Out minus = nine(k);
        EXPECT_EQ(minus.ierr, plus.ierr);
        EXPECT_EQ(minus.s, plus.s);
        EXPECT_EQ(minus.r.field1026, plus.r.field1026);
        EXPECT_EQ(minus.r.field1028, plus.r.field1028);
        EXPECT_NE(lineStarting(minus.r.brief, c.brief), "");
        EXPECT_EQ(withoutSignLine(minus.r.brief, c.brief), plus.r.brief);
        EXPECT_EQ(withoutSignLine(sheetLines(minus.r), c.sheet), sheetLines(plus.r));
        if (c.vj == 2200000.0f) expectTypesets(minus.r, "joint9-negative-shear");
    }
}

// A shear spacing rounded to the nearest millimetre could give less than the
// need: case 4.2 in compression needs 3.707 mm2/mm, s' = 358.7 / 3.707 = 96.8;
// 97 mm gave 3.700 mm2/mm, 96 mm gives 3.737.
TEST_F(JointRulesTest, CircularSpacingProvidesTheNeed) {
    const Out o = circ({2, 800, 16.7f, 1.57f, 10, 360, 400, 660, 1.0f, 4000000.0f, 2588000.0f});
    EXPECT_TRUE(hasLine(o.r.brief, " 需配Asvj/s=(0.85Vj-Vc)/[Fyv(HB0-a\"s)]=  3.707; s= 96.mm时实配Asvj/s=  3.737"));
}

// ---- the shared rule by itself ------------------------------------------------

// The spacing is the least of the shear's, the cap and the two minima, whole
// millimetres down, and names what governs; no shear spacing (0) when the
// concrete carries the shear. rho_v s = 1.181 mm, f_yv 270:
//   grade 1, C60: lambda 1.181 x 270 / (0.12 x 27.5) = 96.6, rho 196.8
//   grade 3, C30 (16.7): lambda 1.181 x 270 / (0.08 x 16.7) = 238.6, rho 295.2
TEST(JointCoreSpacing, LeastOfTheFourRules) {
    struct Case {
        int32_t grade, shear, cap;
        float fc;
        int32_t s;
        joint::SpacingRule rule;
    };
    const Case cases[] = {
        {1, 243, 100, 27.5f, 96, joint::SpacingRule::Lambda},
        {1, 90, 100, 27.5f, 90, joint::SpacingRule::Shear},
        {1, 0, 100, 27.5f, 96, joint::SpacingRule::Lambda},
        {3, 0, 150, 14.3f, 150, joint::SpacingRule::Detailing},
        {3, 150, 150, 14.3f, 150, joint::SpacingRule::Shear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade * 1000 + c.shear);
        const joint::CoreSpacing s =
            joint::coreSpacing(joint::coreMinima(c.grade), c.shear, c.cap, REAL(1.181f), REAL(270.0f), REAL(c.fc));
        EXPECT_EQ(s.s, c.s);
        EXPECT_EQ(s.governs, c.rule);
    }
    // rho_v governs where lambda_v does not: grade 2, f_yv 360, C30:
    // lambda 1.0 x 360 / (0.10 x 16.7) = 215.6, rho 1.0 / 0.005 = 200
    const joint::CoreSpacing rho =
        joint::coreSpacing(joint::coreMinima(2), 0, 250, REAL(1.0f), REAL(360.0f), REAL(14.3f));
    EXPECT_EQ(rho.s, 200);
    EXPECT_EQ(rho.governs, joint::SpacingRule::Rho);
}

// Compression counts up to 0.5 f_c A, tension not at all (GB50010-2010 11.6.4).
TEST(JointAxialForce, CompressionOnlyUpToTheCap) {
    EXPECT_EQ(double(joint::jointAxialForce(REAL(-1.5e6f), REAL(3.0e6f))), 0.0);
    EXPECT_EQ(double(joint::jointAxialForce(REAL(0.0f), REAL(3.0e6f))), 0.0);
    EXPECT_EQ(double(joint::jointAxialForce(REAL(1.5e6f), REAL(3.0e6f))), 1.5e6);
    EXPECT_EQ(double(joint::jointAxialForce(REAL(4.0e6f), REAL(3.0e6f))), 3.0e6);
}

// ---- sweeps against the clauses ------------------------------------------------

// Concrete grades of the sweeps, with the strengths of the basis tables.
struct Concrete {
    float fc, ft;
};
std::vector<Concrete> concretes() {
    std::vector<Concrete> out;
    for (float grade : {30.0f, 40.0f, 50.0f, 60.0f}) {
        const REAL g = grade;
        out.push_back({float(GETFC(g)), float(GETFT(g))});
    }
    return out;
}

// RNDPJR over sizes, grades, concretes, bars, N and V_j: wherever the section
// passes, the hoops chosen carry V_j by 11.6.4 with N as the clause counts it,
// the core meets 11.6.8 and table 11.4.12-2; more V_j never opens the spacing,
// tension never gives more than N = 0, and -V_j gives what +V_j gives.
TEST_F(JointRulesTest, GradesTwoAndThreeSweep) {
    struct Size {
        float b, h, bb;
    };
    const Size sizes[] = {{450, 450, 250}, {600, 600, 300}, {800, 800, 300}, {1000, 1000, 500}, {500, 700, 250}};
    const float forces[] = {-2.0e6f, 0.0f, 2.0e6f, 8.0e6f};
    int designs = 0;
    for (int32_t grade : {2, 3})
        for (const Size& z : sizes)
            for (const Concrete& cc : concretes())
                for (const auto& bar : {std::pair<int32_t, float>{8, 270.0f}, std::pair<int32_t, float>{10, 360.0f}})
                    for (float n : forces) {
                        const ClauseRow row = clauseRow(grade);
                        const double bj = z.bb >= 0.5 * z.b ? z.b : std::min(z.bb + 0.5 * z.h, double(z.b));
                        // GB50010-2010 11.6.3: a beam narrower than half the column
                        // takes eta_j 1.0 whatever is given
                        const double eta = z.bb >= 0.5 * z.b ? 1.5 : 1.0;
                        const double limit = 0.3 * eta * cc.fc * bj * z.h / 0.85;
                        int32_t last = 1 << 30;
                        for (int step = 1; step <= 12; ++step) {
                            const float vj = float(limit * step / 12.0 * 1.02);
                            Rect k{grade, z.b, z.h, cc.fc, cc.ft, bar.first, bar.second, z.bb, 660, 40, 1.5f, n, vj};
                            SCOPED_TRACE(testing::Message() << "grade " << grade << " " << z.b << "x" << z.h << " fc "
                                                            << cc.fc << " d" << bar.first << " N " << n << " Vj " << vj);
                            IS = -5;
                            callRect(k);
                            const bool tooSmall = vj > limit;
                            ASSERT_EQ(IERR, tooSmall ? 1 : 0);
                            if (tooSmall) break;
                            const double nUsed = axialUsed(n, cc.fc, double(z.b) * z.h);
                            const int32_t s = expectRectangularCoreMeetsTheClauses(
                                row, z.b, z.h, cc.fc, bar.second,
                                1.1 * eta * cc.ft * bj * z.h + 0.05 * eta * nUsed * bj / z.b, vj);
                            // more V_j, no wider spacing
                            EXPECT_LE(s, last);
                            last = s;
                            // tension designs as N = 0; -V_j as +V_j
                            if (n < 0.0f) {
                                k.n = 0.0f;
                                callRect(k);
                                EXPECT_EQ(s, IS);
                            }
                            k.n = n;
                            k.vj = -vj;
                            callRect(k);
                            EXPECT_EQ(s, IS);
                            ++designs;
                        }
                    }
    EXPECT_GT(designs, 500);
}

// RNDPJC likewise, by 11.6.5 (a's 35 mm, the circular hoop as 1.57 legs) on
// both roads, the detailing one where the concrete carries the shear.
TEST_F(JointRulesTest, CircularColumnSweep) {
    const int32_t diameters[] = {400, 600, 800, 1000};
    const float forces[] = {-2.0e6f, 0.0f, 3.0e6f};
    int designs = 0;
    for (int32_t grade : {1, 2, 3, 4})
        for (int32_t D : diameters)
            for (const Concrete& cc : concretes())
                for (const auto& bar : {std::pair<int32_t, float>{8, 270.0f}, std::pair<int32_t, float>{10, 360.0f}})
                    for (float n : forces) {
                        const ClauseRow row = clauseRow(grade);
                        const double aj = 0.8 * D * D;   // b_b = D/2
                        const double limit = 0.3 * 1.5 * cc.fc * aj / 0.85;
                        int32_t last = 1 << 30;
                        for (int step = 1; step <= 12; ++step) {
                            const float vj = float(limit * step / 12.0 * 1.02);
                            Circ k{grade, D, cc.fc, cc.ft, bar.first, bar.second, 0.5f * D, 660, 1.5f, n, vj};
                            SCOPED_TRACE(testing::Message() << "grade " << grade << " D " << D << " fc " << cc.fc
                                                            << " d" << bar.first << " N " << n << " Vj " << vj);
                            callCirc(k);
                            const bool tooSmall = vj > limit;
                            ASSERT_EQ(IERR, tooSmall ? 1 : 0);
                            if (tooSmall) break;
                            const std::string field = text(1028);
                            const double s = expectCircularCoreMeetsTheClauses(
                                row, D, cc.fc, bar.second,
                                1.5 * 1.5 * cc.ft * aj +
                                    0.05 * 1.5 * axialUsed(n, cc.fc, 0.7854 * D * D) * aj / (double(D) * D),
                                vj);
                            EXPECT_LE(s, last);
                            last = static_cast<int32_t>(s);
                            if (n < 0.0f) {
                                k.n = 0.0f;
                                callCirc(k);
                                EXPECT_EQ(text(1028), field);
                            }
                            k.n = n;
                            k.vj = -vj;
                            callCirc(k);
                            EXPECT_EQ(text(1028), field);
                            ++designs;
                        }
                    }
    EXPECT_GT(designs, 500);
}

// RNDPJR9 (a first-grade frame at intensity 9): 0.9 eta_j f_t b_j h_j with no
// axial term (GB50010-2010 11.6.4), grade 1's minima and bar.
TEST_F(JointRulesTest, IntensityNineSweep) {
    struct Size {
        float b, h, bb;
    };
    const Size sizes[] = {{450, 450, 250}, {600, 600, 300}, {800, 800, 400}, {1000, 1000, 500}, {500, 700, 250}};
    const ClauseRow row = clauseRow(1);
    int designs = 0;
    for (const Size& z : sizes)
        for (const Concrete& cc : concretes())
            for (const auto& bar : {std::pair<int32_t, float>{8, 270.0f}, std::pair<int32_t, float>{10, 360.0f},
                                    std::pair<int32_t, float>{12, 360.0f}}) {
                const double bj = z.bb >= 0.5 * z.b ? z.b : std::min(z.bb + 0.5 * z.h, double(z.b));
                const double limit = 0.3 * 1.5 * cc.fc * bj * z.h / 0.85;
                int32_t last = 1 << 30;
                for (int step = 1; step <= 12; ++step) {
                    const REAL vj = float(limit * step / 12.0 * 1.02);
                    SCOPED_TRACE(testing::Message() << z.b << "x" << z.h << " fc " << cc.fc << " d" << bar.first
                                                    << " Vj " << float(vj));
                    const REAL fc = cc.fc, ft = cc.ft, fyv = bar.second, hb0 = 660.0f, bb = z.bb, bc = z.b, hc = z.h,
                               eta = 1.5f;
                    IS = -5;
                    RNDPJR9(40, bar.first, 0, IS, fc, ft, fyv, hb0, vj, bb, bc, hc, 0, eta, IERR);
                    const bool tooSmall = double(vj) > limit;
                    ASSERT_EQ(IERR, tooSmall ? 1 : 0);
                    if (tooSmall) break;
                    const int32_t s = expectRectangularCoreMeetsTheClauses(row, z.b, z.h, cc.fc, bar.second,
                                                                           0.9 * 1.5 * cc.ft * bj * z.h, vj);
                    EXPECT_LE(s, last);
                    last = s;
                    ++designs;
                }
            }
    EXPECT_GT(designs, 300);
}


// V_j swept from 0 to 1.2 times the section limit of GB50010-2010 11.6.3
// (11.6.5 on a circular column) with either sign, on both sides of the limit,
// for each joint routine, against the clauses worked here: the section fails
// exactly where |V_j| passes the limit (beta_c of the grade in it), wherever
// it holds the hoops carry |V_j| and meet 11.6.8, more |V_j| never opens the
// spacing, and -V_j gives the verdict and the hoops of +V_j.
TEST_F(JointRulesTest, ShearAcrossZeroAndTheSectionLimit) {
    const double fractions[] = {0.0, 0.05, 0.25, 0.5, 0.75, 0.9, 0.998, 1.002, 1.2};
    struct Grade {
        float fc, ft, betac;
    };
    std::vector<Grade> grades;
    for (int g : {30, 40, 60}) {
        const REAL r = float(g);
        grades.push_back({float(GETFC(r)), float(GETFT(r)), g > 50 ? float(1.0 - (g - 50) * 0.00667) : 1.0f});
    }
    const std::pair<int32_t, float> bars[] = {{8, 270.0f}, {10, 360.0f}};
    struct Size {
        float b, h, bb;
    };
    const Size sizes[] = {{450, 450, 250}, {600, 600, 300}, {800, 800, 300}, {500, 700, 250}};
    // Runs +V_j and -V_j; `design` calls the routine, `check` works the
    // clauses on what it chose and returns the spacing. The spacings of
    // growing |V_j| never open.
    auto across = [&](double limit, const std::function<void(float)>& design,
                      const std::function<double(double)>& check) {
        double last = 1e30;
        for (double f : fractions) {
            const float v = float(limit * f);
            SCOPED_TRACE(testing::Message() << "Vj " << v << " limit " << limit);
            std::string plus[3];
            double sPlus = 0.0;
            for (float sign : {1.0f, -1.0f}) {
                SCOPED_TRACE(testing::Message() << "sign " << sign);
                design(sign * v);
                const bool tooSmall = f > 1.0;
                EXPECT_EQ(IERR, tooSmall ? 1 : 0);
                const int32_t ids[3] = {1025, 1026, 1028};
                const std::string fields[3] = {text(ids[0]), text(ids[1]), text(ids[2])};
                const double s = tooSmall ? 0.0 : check(v);
                if (sign > 0.0f) {
                    sPlus = s;
                    for (int i = 0; i < 3; ++i) plus[i] = fields[i];
                } else {
                    EXPECT_EQ(s, sPlus);
                    for (int i = 0; i < 3; ++i) EXPECT_EQ(fields[i], plus[i]) << "field " << ids[i];
                }
            }
            if (f > 1.0) continue;
            EXPECT_LE(sPlus, last);
            last = sPlus;
        }
    };
    for (const Size& z : sizes)
        for (const Grade& g : grades)
            for (const auto& bar : bars) {
                SCOPED_TRACE(testing::Message() << z.b << "x" << z.h << " fc " << g.fc << " d" << bar.first);
                const double bj = z.bb >= 0.5 * z.b ? z.b : std::min(z.bb + 0.5 * z.h, double(z.b));
                // GB50010-2010 11.6.3: eta_j 1.0 for a beam narrower than half the column
                const double eta = z.bb >= 0.5 * z.b ? 1.5 : 1.0;
                const double limit = 0.3 * eta * g.betac * g.fc * bj * z.h / 0.85;
                // RNDPJR9: 0.9 eta_j f_t b_j h_j, grade 1
                across(
                    limit,
                    [&](float vj) { callNine({z.b, z.h, g.fc, g.ft, bar.first, bar.second, z.bb, 660, 1.5f, g.betac, vj}); },
                    [&](double vj) {
                        return expectRectangularCoreMeetsTheClauses(clauseRow(1), z.b, z.h, g.fc, bar.second,
                                                                    0.9 * eta * g.ft * bj * z.h, vj);
                    });
                // RNDPJR: eta_j (1.1 f_t b_j h_j + 0.05 N b_j / b_c), grades 2 and 3
                for (int32_t grade : {2, 3})
                    for (float n : {-2.0e6f, 3.0e6f}) {
                        SCOPED_TRACE(testing::Message() << "grade " << grade << " N " << n);
                        const double nUsed = axialUsed(n, g.fc, double(z.b) * z.h);
                        across(
                            limit,
                            [&](float vj) {
                                const int32_t ie = 0;
                                const REAL ac = z.b * z.h, betac = g.betac, fc = g.fc, nn = n, ft = g.ft,
                                           fyv = bar.second, hb0 = 660.0f, v = vj, bb = z.bb, bc = z.b, hc = z.h,
                                           eta = 1.5f;
                                RNDPJR(40, bar.first, grade, IS, ac, betac, fc, nn, ft, fyv, hb0, v, bb, bc, hc, ie,
                                       eta, IERR);
                            },
                            [&](double vj) {
                                return expectRectangularCoreMeetsTheClauses(
                                    clauseRow(grade), z.b, z.h, g.fc, bar.second,
                                    1.1 * eta * g.ft * bj * z.h + 0.05 * eta * nUsed * bj / z.b, vj);
                            });
                    }
            }
    // RNDPJC: b_b = D/2, A_j = 0.8 D^2; eta_j A_j (1.5 f_t + 0.05 N / D^2), grades 1 to 4
    for (int32_t D : {400, 600, 800, 1000})
        for (const Grade& g : grades)
            for (const auto& bar : bars)
                for (int32_t grade : {1, 2, 3, 4})
                    for (float n : {-2.0e6f, 3.0e6f}) {
                        SCOPED_TRACE(testing::Message() << "D " << D << " fc " << g.fc << " d" << bar.first
                                                        << " grade " << grade << " N " << n);
                        const double aj = 0.8 * D * D;
                        const double limit = 0.3 * 1.5 * g.betac * g.fc * aj / 0.85;
                        const double concrete =
                            1.5 * aj * (1.5 * g.ft + 0.05 * axialUsed(n, g.fc, 0.7854 * D * D) / (double(D) * D));
                        across(
                            limit,
                            [&](float vj) {
                                legs = 0;
                                const REAL betac = g.betac, fc = g.fc, nn = n, ft = g.ft, fyv = bar.second,
                                           hb0 = 660.0f, v = vj, bb = 0.5f * D, eta = 1.5f, asb = 35.0f;
                                RNDPJC(D, bar.first, legs, grade, betac, fc, nn, ft, fyv, hb0, v, bb, eta, IERR, asb);
                            },
                            [&](double vj) {
                                return expectCircularCoreMeetsTheClauses(clauseRow(grade), D, g.fc, bar.second,
                                                                         concrete, vj);
                            });
                    }
}

// ---- the substituted lines -------------------------------------------------

// The numbers a sheet line substitutes after `from` up to its last "=", and
// the result printed after that "=".
struct Substituted {
    std::vector<double> terms;
    double result;
};
Substituted substituted(const std::string& line, const std::string& from) {
    const auto at = line.find(from);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no " << from << " in " << line;
        return {{}, 0.0};
    }
    const auto eq = line.rfind('=');
    Substituted out{{}, std::strtod(line.c_str() + eq + 1, nullptr)};
    const std::string terms = line.substr(at + from.size(), eq - at - from.size());
    static const std::regex number(R"([0-9]+\.?[0-9]*)");
    for (std::sregex_iterator i(terms.begin(), terms.end(), number), end; i != end; ++i)
        out.terms.push_back(std::stod(i->str()));
    return out;
}

// The sheet's line that holds `from`, or "".
std::string lineWith(const std::vector<std::string>& ls, const std::string& from) {
    for (const std::string& l : ls)
        if (l.find(from) != std::string::npos) return l;
    return "";
}

// The section limit 0.3 eta_j beta_c f_c b_j h_j / gamma_RE (A_j on a
// circular column) and the circular joint's shares, each redone by hand from
// the numbers its line prints, to its last printed place: over the grades
// C20 to C80 (beta_c below 1 from C55), eta_j 1.0, 1.25 and 1.5, widths and
// diameters whose A_j is no whole number, and axial forces up to the cap.
// beta_c 0.9333 had printed 0.93 (4061.91 from a line that printed 4076.33),
// eta_j 1.25 of a circular joint 1.3, and f_t of C20 held as 1.1000000238 had
// put 2970000.1 beside 1.5 x 1.0 x 1.10 x 1800000.
TEST_F(JointRulesTest, LimitAndSharesGiveWhatTheirLinesPrint) {
    const auto limitRedone = [](const std::string& line) {
        SCOPED_TRACE(line);
        const Substituted l = substituted(line, R"(=0.3\times)");
        ASSERT_GE(l.terms.size(), 5u);
        double v = 0.3;
        for (std::size_t i = 0; i + 1 < l.terms.size(); ++i) v *= l.terms[i];
        EXPECT_NEAR(v / l.terms.back() / 1000.0, l.result, 0.005 + 1e-9);
    };
    for (int grade : {20, 30, 40, 55, 60, 70, 80})
        for (float eta : {1.0f, 1.25f, 1.5f}) {
            const REAL g = static_cast<float>(grade);
            const float fc = concreteFc(g), ft = concreteFt(g), betac = concreteBetaC(g);
            SCOPED_TRACE(testing::Message() << "C" << grade << " eta " << eta);
            for (const Nine& k : {Nine{600, 600, fc, ft, 10, 360, 300, 660, eta, betac, 1000.0f},
                                  Nine{450, 700, fc, ft, 10, 360, 200, 660, eta, betac, 1000.0f}}) {
                limitRedone(lineWith(sheetLines(nine(k).r), R"($=0.3\times)"));
            }
            for (int32_t D : {400, 601, 777, 1500})
                for (float beam : {0.45f, 0.5f})
                for (float n : {0.0f, 1234567.8f, 1.0e9f}) {
                    SCOPED_TRACE(testing::Message() << "D " << D << " b_b " << beam << " D, N " << n);
                    const Out o = circ(Circ{2, D, fc, ft, 10, 360, beam * D, 660, eta, n, 1000.0f});
                    const auto ls = sheetLines(o.r);
                    limitRedone(lineWith(ls, R"($0.3\eta_j\beta_c f_cA_j)"));
                    const Substituted c = substituted(lineWith(ls, R"($1.5\eta_jf_tAj)"), R"(=1.5\times)");
                    ASSERT_EQ(c.terms.size(), 3u);
                    EXPECT_NEAR(1.5 * c.terms[0] * c.terms[1] * c.terms[2], c.result, 0.05 + 1e-9);
                    const Substituted a = substituted(lineWith(ls, R"($0.05\eta_jNA_j)"), R"(=0.05\times)");
                    ASSERT_EQ(a.terms.size(), 5u);
                    EXPECT_NEAR(0.05 * a.terms[0] * a.terms[1] * a.terms[2] / (a.terms[3] * a.terms[3]), a.result,
                                0.05 + 1e-9);
                    const Substituted t = substituted(lineWith(ls, "R_{vjc}="), "R_{vjc}");
                    EXPECT_NEAR(c.result + a.result, t.result, 1e-6);
                }
        }
}

}  // namespace
}  // namespace woj::test

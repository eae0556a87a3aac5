// Volumetric hoop ratio of rectangular and circular column cores, and what
// the joint routines share.
#include <algorithm>
#include <cmath>

#include "basis/bars.h"
#include "basis/materials.h"
#include "members/joint.h"
#include "members/jointshare.h"
#include "runtime/format.h"
#include "runtime/text.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {

namespace joint {

HoopSet hoopSet(REAL bc, REAL asv2) {
    // A wider core takes one more leg for every 200 mm; beyond 1610 mm the
    // table has no row and the narrowest set stands.
    if (bc > 410.0f && bc <= 610.0f) return {4, 2.0f * asv2};
    if (bc > 610.0f && bc <= 810.0f) return {5, 2.5f * asv2};
    if (bc > 810.0f && bc <= 1010.0f) return {6, 3.0f * asv2};
    if (bc > 1010.0f && bc <= 1210.0f) return {7, 3.5f * asv2};
    if (bc > 1210.0f && bc <= 1410.0f) return {8, 4.0f * asv2};
    if (bc > 1410.0f && bc <= 1610.0f) return {9, 4.5f * asv2};
    return {3, 3.414f / 2.0f * asv2};
}

void spacingAtLeastOne(int32_t IDG, int32_t& s) {
    if (s > 0) return;
    WR(8, " 箍直径", Iw(2, IDG), " 箍间距S<1mm设其=1mm,请增大截面或箍直径");
    s = 1;
}

bool isNumber(REAL x) { return !std::isnan(static_cast<double>(x)); }

bool hoopSpacing(REAL lever, REAL FYV, const HoopSet& set, REAL rs, int32_t IDG, REAL HB0, int32_t& s) {
    const REAL formed = lever * FYV * set.area / rs;
    if (!isNumber(formed)) return false;
    // A shortfall next to nothing gives a spacing beyond any integer: it is
    // capped all the same, and must not read as no spacing at all.
    s = INT(std::min(static_cast<double>(formed), 1.0e9));
    spacingAtLeastOne(IDG, s);
    WR(8, Iw(2, set.n), "肢,箍筋截面积Asv=", Fw(7, 1, set.area), "mm^2; Hbo=", Fw(6, 1, HB0), "mm; 箍筋间距s=",
       Iw(4, s), "mm");
    return true;
}

HoopRatio hoopRatio(const HoopSet& set, int32_t IDG, REAL BCOL, REAL HCOL, int32_t s, REAL FYV, REAL FC) {
    HoopRatio r;
    r.rhov = 0.0f;
    const REAL cover = 30.0f, spacing = static_cast<double>(s);
    CALRSV(set.n, IDG, BCOL, HCOL, cover, spacing, r.rhov);
    r.fc = confinementFc(FC);
    r.lamv = r.rhov * FYV / r.fc;
    r.pct = 100.0f * r.rhov;
    return r;
}

void lambdaSheetLine(const HoopRatio& r, REAL FYV) {
    WR(9, R"($\lambda_v=\rho_vf_{yv}/f_c=)", Fw(7, 5, r.rhov), R"(\times)", Fw(4, 0, FYV), "/", Fw(4, 1, r.fc), "=",
       Fw(4, 2, r.lamv), R"($\\[9pt])");
}

void hoopLines(int32_t IDG, int32_t s, REAL BCOL, REAL HCOL, REAL FYV, REAL FC, REAL pct, REAL lamv, REAL VJ,
               const char* ratioTag) {
    if (IDG == 7) {
        WR(8, " dg=6.5mm;s=", Iw(3, s), ";Bc,Hc=", Fw(8, 0, BCOL), Fw(8, 0, HCOL), "mm;", ratioTag, Fw(9, 5, pct),
           ";Fyv=", Fw(6, 0, FYV), ";Fc=", Fw(5, 2, FC), "MPa");
        WR(8, " d6.5mm; s", Iw(4, s), "mm; λv=", Fw(5, 2, lamv), " ρv=", Fw(4, 2, pct), "%,Vjmax=",
           Fw(9, 2, VJ / 1000.0f), "kN");
    } else {
        WR(8, " dg=", Iw(2, IDG), "mm;s=", Iw(3, s), ";Bc,Hc=", Fw(8, 0, BCOL), Fw(8, 0, HCOL), "mm;", ratioTag,
           Fw(9, 5, pct), ";Fyv=", Fw(6, 0, FYV), ";Fc=", Fw(5, 2, FC), "MPa");
        WR(8, " d", Iw(2, IDG), "mm; s", Iw(4, s), "mm; λv=", Fw(5, 2, lamv), " ρv=", Fw(4, 2, pct), "%,Vjmax=",
           Fw(9, 2, VJ / 1000.0f), "kN");
    }
}

}  // namespace joint

namespace {

// Area of one hoop bar by diameter code, 7 being the 6.5 mm bar.
REAL hoopBarArea(int32_t IDG) {
    if (IDG == 7) return 33.18315f;
    return static_cast<double>(IDG) * IDG * 3.1416f / 4.0f;
}

// rho_v = A_s1 sum(l) / (A_cor s)   // GB50010-2010 6.6.3
REAL volumetricRatio(REAL suml, REAL as1, REAL acor, REAL s) { return suml * as1 / (acor * s); }

// Tie length added to the circular hoop, in core diameters, by tie layout:
// 3 cross ties, 4 a square hoop of 0.75 D_cor, 5 both, 6 and 7 the larger
// sections' sets; anything else the circular hoop alone.
REAL tieFactor(int32_t KTIE) {
    switch (KTIE) {
    case 3: return 2.0f;
    case 4: return 3.0f;
    case 5: return 5.0f;
    case 6: return 4.5f;
    case 7: return 7.6f;
    default: return 0.0f;
    }
}

// The layout the diameter calls for.
int32_t tieLayout(REAL D) {
    if (D <= 400.0f) return 3;
    if (D <= 600.0f) return 4;
    if (D <= 800.0f) return 5;
    if (D <= 1000.0f) return 6;
    return 7;
}

struct CircularCore {
    REAL as1, dcor, acor, lc, suml, rhov;
};

CircularCore circularCore(int32_t IDG, int32_t KTIE, REAL D, REAL& C, REAL S) {
    CircularCore k;
    const REAL d = IDG == 7 ? REAL(6.5f) : REAL(static_cast<double>(IDG));
    k.as1 = d * d * 3.1416f / 4.0f;
    if (C <= 30.0f) C = 30.0f;
    k.dcor = D - 2.0f * C;
    k.acor = 0.7854f * k.dcor * k.dcor;
    k.lc = 3.1416f * (k.dcor + 10.0f);
    k.suml = k.lc + tieFactor(KTIE) * k.dcor;
    k.rhov = volumetricRatio(k.suml, k.as1, k.acor, S);
    return k;
}

}  // namespace

void CALRSV(const int32_t& KHOOP, const int32_t& IDG, const REAL& B, const REAL& H, const REAL& C,
            const REAL& S, REAL& RHOV) {
    (void)KHOOP;
    const REAL as1 = hoopBarArea(IDG);
    const REAL bcor = B - 2.0f * C, hcor = H - 2.0f * C;
    const REAL acor = bcor * hcor;
    WR(8, " Bc=", Fw(7, 0, B), "mm; Hc=", Fw(7, 0, H), "mm; 纵筋保护层厚=", Fw(4, 0, C), "mm; 箍筋内表面Bcor,Hcor=",
       Fw(7, 1, bcor), Fw(7, 1, hcor), "mm");
    WR(9, "$b_{cor}=", Fw(7, 0, bcor), R"(mm;\ h_{cor}=)", Fw(7, 0, hcor), R"(mm;\ A_{cor}=)", Fw(12, 0, acor),
       R"(mm^2$\\[9pt])");
    // The hoop-length table takes the smaller side first.
    const REAL suml = H < B ? FNDCL(H, B) : FNDCL(B, H);
    WR(8, " Σl=", Fw(9, 0, suml), "mm");
    WR(9, R"($\sum l=)", Fw(9, 0, suml), R"(mm$\\[9pt])");
    RHOV = volumetricRatio(suml, as1, acor, S);
    const REAL pct = 100.0f * RHOV;
    if (IDG == 7) {
        WR(8, " dg=6.5mm;As1=,", Fw(7, 1, as1), "mm^2;CL=", Fw(9, 0, suml), "mm;Acor=", Fw(9, 0, acor), "mm^2;s=",
           Fw(7, 1, S), "mm");
        WR(8, " ρv=As1×Σl/(Acor×s)=", Fw(9, 5, RHOV));
        WR(9, R"($d_g=6.5mm;\ A_{s1}=)", Fw(7, 1, as1), R"(mm^2;\ CL=)", Fw(9, 0, suml), R"(mm;\ A_{cor}=)",
           Fw(9, 0, acor), R"(mm^2;\ s=)", Fw(7, 1, S), R"(mm;\ \rho_v=\frac{A_{s1}\sum l}{A_{cor}s}=)",
           Fw(9, 3, pct), R"(\%$\\[9pt])");
    } else {
        WR(8, " dg=", Iw(2, IDG), "mm;As1=", Fw(7, 1, as1), "mm^2;CL=", Fw(9, 0, suml), "mm;Acor=", Fw(9, 0, acor),
           "mm^2;s=", Fw(7, 1, S), "mm");
        WR(8, " ρv=As1×Σl/(Acor×s)=", Fw(9, 5, RHOV));
        WR(9, "$d_g=", Iw(2, IDG), R"(mm;\ \rho_v=\frac{A_{s1}\sum l}{A_{cor}s}=)", R"(\frac{)", Fw(8, 1, as1),
           R"(\times)", Fw(8, 1, suml), "}{", Fw(12, 0, acor), R"(\times)", Fw(5, 0, S), "}=", Fw(9, 3, pct),
           R"(\%$\\[9pt])");
    }
}

void CALRSVC(const int32_t& IDG, const REAL& D, REAL& C, const REAL& S, REAL& RHOV) {
    const int32_t kind = tieLayout(D);
    const CircularCore k = circularCore(IDG, kind, D, C, S);
    WR(9, R"($A_{cor}=\pi (D-2c)^2/4=3.1416\times()", Fw(6, 0, D), R"(-2\times)", Fw(4, 0, C), ")^2/4=",
       Fw(12, 0, k.acor), R"(mm^2$\\[9pt])");
    WR(9, R"(圆圈箍长度$l_c=\pi (D-2c+10)=3.1416\times()", Fw(6, 0, D), R"(-2\times)", Fw(4, 0, C), "+10)=",
       Fw(12, 0, k.lc), R"(mm$\\[9pt])");
    const char* tieLine = nullptr;
    if (kind == 3) tieLine = R"($D\leq 400mm$,\ 圆圈箍加上十字形拉筋后的总长度$\sum l=)";
    else if (kind == 4) tieLine = R"($400mm<D\leq 600mm$,\ 圆圈箍加上0.75核心直径长方形箍后的总长度$\sum l=)";
    else if (kind == 5)
        tieLine = R"($600mm<D\leq 800mm$,\ 圆圈箍加上0.75核心直径长方形箍加上十字形拉筋后的总长度$\sum l=)";
    if (tieLine) WR(9, tieLine, Fw(12, 0, k.suml), R"(mm$\\[9pt])");
    RHOV = k.rhov;
    WR(9, R"($\rho_v=\frac{A_{s1}\sum l}{A_{cor}s}=\frac{)", Fw(12, 0, k.suml), R"(\times)", Fw(6, 1, k.as1), "}{",
       Fw(12, 0, k.acor), R"(\times)", Fw(6, 1, S), "}=", Fw(5, 3, REAL(100.0f * RHOV)), R"(\%$\\[9pt])");
}

void CALRSVCZ(const int32_t& IDG, const int32_t& KTIE, const REAL& D, REAL& C, const REAL& S, REAL& RHOV) {
    RHOV = circularCore(IDG, KTIE, D, C, S).rhov;
}

namespace joint {

REAL rectangularRatioTimesSpacing(int32_t IDG, REAL b, REAL h, REAL c) {
    const REAL acor = (b - 2.0f * c) * (h - 2.0f * c);
    const REAL suml = h < b ? FNDCL(h, b) : FNDCL(b, h);
    return volumetricRatio(suml, hoopBarArea(IDG), acor, REAL(1.0f));
}

REAL circularRatioTimesSpacing(int32_t IDG, REAL d, REAL c) {
    REAL cover = c;
    return circularCore(IDG, tieLayout(d), d, cover, REAL(1.0f)).rhov;
}

}  // namespace joint

int32_t JCFZSOFGZ(const REAL& D) {
    if (D <= 250.0f) return 2;
    if (D <= 400.0f) return 3;
    if (D <= 600.0f) return 4;
    return 5;
}

}  // namespace woj

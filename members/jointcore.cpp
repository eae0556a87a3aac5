// Volumetric hoop ratio of rectangular and circular column cores, and what
// the joint routines share.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "basis/bars.h"
#include "basis/materials.h"
#include "columns/refusal.h"
#include "members/joint.h"
#include "members/jointshare.h"
#include "report/arguments.h"
#include "report/givenvalue.h"
#include "report/places.h"
#include "runtime/format.h"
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

void hoopLines(const CoreArguments& a, const CoreHoops& h, int32_t s, const HoopRatio& r, const char* ratioTag) {
    if (h.dg == 7) {
        WR(8, " dg=6.5mm;s=", Iw(3, s), ";Bc,Hc=", Fw(8, 0, a.BCOL), Fw(8, 0, a.HCOL), "mm;", ratioTag, Fw(9, 5, r.pct),
           ";Fyv=", Fw(6, 0, a.FYV), ";Fc=", Fw(5, 2, a.FC), "MPa");
        WR(8, " d6.5mm; s", Iw(4, s), "mm; λv=", Fw(5, 2, r.lamv), " ρv=", Fw(4, 2, r.pct), "%,Vjmax=",
           Fw(9, 2, h.vj / 1000.0f), "kN");
    } else {
        WR(8, " dg=", Iw(2, h.dg), "mm;s=", Iw(3, s), ";Bc,Hc=", Fw(8, 0, a.BCOL), Fw(8, 0, a.HCOL), "mm;", ratioTag,
           Fw(9, 5, r.pct), ";Fyv=", Fw(6, 0, a.FYV), ";Fc=", Fw(5, 2, a.FC), "MPa");
        WR(8, " d", Iw(2, h.dg), "mm; s", Iw(4, s), "mm; λv=", Fw(5, 2, r.lamv), " ρv=", Fw(4, 2, r.pct), "%,Vjmax=",
           Fw(9, 2, h.vj / 1000.0f), "kN");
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

// The hoop set of a b x h core within the cover c (the column face to the
// hoops' inner face, as b_cor and the circular core take it) with hoops of
// code IDG: the legs by the hoop-length table (the smaller side first), each
// along its centre line, c - d/2 from the face, so b' and h' are the sides
// less 2c - d. Taking the centre line at c + d/2 had put it inside the
// hoops' inner face (b' 530 beside b_cor 540 in a 600 mm column with 30 mm
// cover and 10 mm hoops, whose legs are 550).
RectHoopSet coreHoopSet(REAL b, REAL h, REAL c, int32_t IDG) {
    RectHoopSet set = h < b ? rectangularHoopSet(h, b) : rectangularHoopSet(b, h);
    const REAL off = 2.0f * c - joint::hoopDiameter(IDG);
    set.bp = (h < b ? h : b) - off;
    set.hp = (h < b ? b : h) - off;
    return set;
}

// Sum l of a rectangular core's hoop set on the sheet, from its legs along
// their centre lines (b' and h' the shorter and the longer side less 2c - d):
// b_cor and h_cor, to the hoops' inner faces, do not give it.
void hoopSetLines(const RectHoopSet& set, REAL suml, REAL c, int32_t IDG) {
    const REAL d = joint::hoopDiameter(IDG);
    WR(9, R"(箍筋按中心线计长:\ $b'=)", Fw(7, 0, set.bp), R"(mm,\ h'=)", Fw(7, 0, set.hp),
       R"(mm$(短边、长边各减$2c-d=2\times)", Fw(4, 0, c), "-", Fw(4, 1, d), "=", Fw(5, 1, 2.0f * c - d),
       R"(mm$)\\[9pt])");
    std::string symbols = "2(b'+h')", numbers = rec(R"(2\times()", Fw(7, 0, set.bp), "+", Fw(7, 0, set.hp), ")");
    const auto legs = [&](int32_t n, const char* side, const REAL& length) {
        if (n <= 0) return;
        symbols += n == 1 ? rec("+", side) : rec("+", Iw(1, n), side);
        numbers += n == 1 ? rec("+", Fw(7, 0, length)) : rec("+", Iw(1, n), R"(\times)", Fw(7, 0, length));
    };
    legs(set.nb, "b'", set.bp);
    legs(set.nh, "h'", set.hp);
    if (set.diamond) {
        symbols += R"(+2\sqrt{b'^2+h'^2})";
        numbers += rec(R"(+2\sqrt{)", Fw(7, 0, set.bp), "^2+", Fw(7, 0, set.hp), "^2}");
    }
    WR(9, R"($\sum l=)", symbols, "=", numbers, "=", Fw(9, 0, suml), R"(mm$\\[9pt])");
}

// The hoops and ties of one set in a circular core of diameter d_cor =
// D - 2c, c being the cover of the longitudinal bars (the column face to the
// hoops' inner face), with hoops of diameter d:
// - the circular hoop, 3.1416 (d_cor + d) along its centre line;
// - cross ties, two across the core, 2 d_cor;
// - the square hoop inscribed in the circular one, its outer corners on the
//   circular hoop's inner face: its centre line's diagonal is
//   d_cor - sqrt(2) d, its length 2 sqrt(2) (d_cor - sqrt(2) d).
// The square of side 0.75 d_cor counted before (3 d_cor) has a diagonal of
// 1.06 d_cor and cannot stand inside the circular hoop; and sets of 4.5 and
// 7.6 d_cor were counted above 800 mm that no drawing or word names. A set
// takes the circular hoop and two legs more each way for the square (the
// legs the joint's shear counts, JCFZSOFGZ), and one each way for the ties.
// From 800 to 1000 mm the square and ties are counted as 4.5 d_cor where that
// is less than their length: the smaller count of the two is kept there.
enum class TieSet { None, Cross, Square, SquareAndCross };

// The set by KTIE: 3 cross ties, 4 the square hoop, 5 to 7 both; anything
// else the circular hoop alone.
TieSet tieSet(int32_t KTIE) {
    switch (KTIE) {
    case 3: return TieSet::Cross;
    case 4: return TieSet::Square;
    case 5:
    case 6:
    case 7: return TieSet::SquareAndCross;
    default: return TieSet::None;
    }
}

// The set the diameter calls for, and its KTIE.
int32_t tieLayout(REAL D) {
    if (D <= 400.0f) return 3;
    if (D <= 600.0f) return 4;
    if (D <= 800.0f) return 5;
    if (D <= 1000.0f) return 6;
    return 7;
}

struct CircularCore {
    REAL d, as1, dcor;
    double acor;   // a core of any diameter a REAL holds has an area
    REAL lc, ties, square, suml, rhov;
    bool squareFits;
    bool capped = false;   // square and ties counted as 4.5 d_cor
};

CircularCore circularCore(int32_t IDG, int32_t KTIE, REAL D, REAL C, REAL S) {
    CircularCore k;
    const TieSet set = tieSet(KTIE);
    k.d = joint::hoopDiameter(IDG);
    k.as1 = hoopBarArea(IDG);
    k.dcor = D - 2.0f * C;
    k.acor = 0.7854f * k.dcor * k.dcor;
    k.lc = 3.1416f * (k.dcor + k.d);
    k.ties = set == TieSet::Cross || set == TieSet::SquareAndCross ? REAL(2.0f * k.dcor) : REAL(0.0f);
    const double diagonal = k.dcor - std::sqrt(2.0) * k.d;
    k.squareFits = diagonal > 0.0;
    const bool square = (set == TieSet::Square || set == TieSet::SquareAndCross) && k.squareFits;
    k.square = square ? REAL(2.0 * std::sqrt(2.0) * diagonal) : REAL(0.0f);
    k.suml = k.lc + k.square + k.ties;
    if (KTIE == 6 && k.square + k.ties > 4.5f * k.dcor) {
        k.capped = true;
        k.suml = k.lc + 4.5f * k.dcor;
    }
    // A core that vanishes (D not above 2c, refused by the routines' own
    // checks) credits no ratio.
    k.rhov = k.dcor > 0.0f ? volumetricRatio(k.suml, k.as1, REAL(k.acor), S) : REAL(0.0f);
    return k;
}

// What a core's ratio can be worked with: a bar of the bar table, a cover
// not below 0, each side (or the diameter) above the two covers and a
// spacing above 0, all numbers.
constexpr Argument kCover{"纵筋保护层厚c", "纵筋保护层厚$c$"}, kSpacing{"箍筋间距s", "箍筋间距$s$"};
RealRule outsideCovers(const REAL& C) {
    return [&C](ArgumentCheck& c, const Argument& a, const REAL& v) {
        const bool cover = std::isfinite(static_cast<float>(C)) && C >= 0.0f && C <= kLargestArgumentMagnitude;
        if (!std::isfinite(static_cast<float>(v))) c.finite(a, v);
        else if (cover) {
            const std::string twice = givenValue(REAL(2.0f * C));
            c.require(v > 2.0f * C, a, v, {"应大于2c=" + twice, R"(应大于$2c=)" + twice + "$"});
        } else c.above(a, v, 0.0f);
    };
}

// A ratio refused: the lines on both reports and, the routines having no
// error flag, the first of them in field 1025; no ratio.
bool ratioRefused(const ArgumentCheck& c, REAL& RHOV) {
    if (!c.report()) return false;
    WDialogPutString(1025, c.first());
    RHOV = 0.0f;
    return true;
}

}  // namespace

void CALRSV(const int32_t& KHOOP, const int32_t& IDG, const REAL& B, const REAL& H, const REAL& C,
            const REAL& S, REAL& RHOV) {
    (void)KHOOP;
    const ArgumentCheck c("CALRSV", {
        {joint::kHoopBar, IDG, rule::barDiameter()},
        {kCover, C, rule::atLeast(0.0f)},
        {kCover, C, rule::notPastLongest()},
        {{"截面宽度B", "截面宽度$B$"}, B, outsideCovers(C)},
        {{"截面高度H", "截面高度$H$"}, H, outsideCovers(C)},
        {kSpacing, S, rule::length(LengthUnit::Millimetre)},
    });
    if (ratioRefused(c, RHOV)) return;
    const REAL as1 = hoopBarArea(IDG);
    const REAL bcor = B - 2.0f * C, hcor = H - 2.0f * C;
    const REAL acor = bcor * hcor;
    WR(8, " Bc=", Fw(7, 0, B), "mm; Hc=", Fw(7, 0, H), "mm; 纵筋保护层厚=", Fw(4, 0, C), "mm; 箍筋内表面Bcor,Hcor=",
       Fw(7, 1, bcor), Fw(7, 1, hcor), "mm");
    WR(9, "$b_{cor}=", Fw(7, 0, bcor), R"(mm;\ h_{cor}=)", Fw(7, 0, hcor), R"(mm;\ A_{cor}=)", Fw(12, 0, acor),
       R"(mm^2$\\[9pt])");
    const RectHoopSet set = coreHoopSet(B, H, C, IDG);
    const REAL suml = set.length();
    WR(8, " Σl=", Fw(9, 0, suml), "mm");
    hoopSetLines(set, suml, C, IDG);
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
        // A_s1 to two places: 50.3 in place of 50.27 redid 0.831 % as 0.832 %.
        WR(9, "$d_g=", Iw(2, IDG), R"(mm;\ \rho_v=\frac{A_{s1}\sum l}{A_{cor}s}=)", R"(\frac{)", Fw(8, 2, as1),
           R"(\times)", Fw(8, 1, suml), "}{", Fw(12, 0, acor), R"(\times)", Fw(5, 0, S), "}=", Fw(9, 3, pct),
           R"(\%$\\[9pt])");
    }
}

void CALRSVC(const int32_t& IDG, const REAL& D, const REAL& C, const REAL& S, REAL& RHOV) {
    const ArgumentCheck c("CALRSVC", {
        {joint::kHoopBar, IDG, rule::barDiameter()},
        {kCover, C, rule::atLeast(0.0f)},
        {kCover, C, rule::notPastLongest()},
        {{"柱直径D", "柱直径$D$"}, D, outsideCovers(C)},
        {kSpacing, S, rule::length(LengthUnit::Millimetre)},
    });
    if (ratioRefused(c, RHOV)) return;
    const int32_t kind = tieLayout(D);
    const TieSet set = tieSet(kind);
    const CircularCore k = circularCore(IDG, kind, D, C, S);
    WR(9, R"($c$为纵筋保护层厚度(柱表面至箍筋内表面),\ 核心直径$d_{cor}=D-2c=)", Fw(6, 0, D), R"(-2\times)",
       Fw(4, 0, C), "=", Fw(6, 0, k.dcor), R"(mm$,\ 箍筋直径$d=)", Fw(4, 1, k.d), R"(mm$\\[9pt])");
    WR(9, R"($A_{cor}=\pi (D-2c)^2/4=3.1416\times()", Fw(6, 0, D), R"(-2\times)", Fw(4, 0, C), ")^2/4=",
       Fw(12, 0, k.acor), R"(mm^2$\\[9pt])");
    WR(9, R"(圆圈箍长度(按箍筋中心线)$l_c=\pi (D-2c+d)=3.1416\times()", Fw(6, 0, D), R"(-2\times)", Fw(4, 0, C), "+",
       Fw(4, 1, k.d), ")=", Fw(8, 1, k.lc), R"(mm$\\[9pt])");
    // Sum l as the sum of the lengths as each is printed, wherever it is printed.
    const double lc = printedAt(k.lc, 1), ls = printedAt(k.square, 1), dcor = printedAt(k.dcor, 0);
    const double suml = set == TieSet::Cross    ? lc + 2.0 * dcor
                        : set == TieSet::Square ? lc + ls
                        : k.capped              ? lc + 4.5 * dcor
                                                : lc + ls + 2.0 * dcor;
    const bool square = set != TieSet::Cross && k.squareFits;
    if (square)
        WR(9, R"(内接方形箍(外角贴圆圈箍内表面)长度$l_s=2\sqrt{2}(D-2c-\sqrt{2}d)=2\sqrt{2}\times()",
           Fw(6, 0, k.dcor), R"(-\sqrt{2}\times)", Fw(4, 1, k.d), ")=", Fw(8, 1, k.square), R"(mm$\\[9pt])");
    else if (set != TieSet::Cross)
        WR(9, R"($D-2c\leq\sqrt{2}d$,\ 圆圈箍内放不下方形箍\\[9pt])");
    if (set == TieSet::Cross)
        WR(9, R"($D\leq 400mm$,\ 圆圈箍加上十字形拉筋(二根,\ 各长$D-2c$)后的总长度$\sum l=l_c+2(D-2c)=)",
           Fw(8, 1, k.lc), R"(+2\times)", Fw(6, 0, k.dcor), "=", Fw(8, 1, suml), R"(mm$\\[9pt])");
    else if (set == TieSet::Square)
        WR(9, R"($400mm<D\leq 600mm$,\ 圆圈箍加上内接方形箍后的总长度$\sum l=l_c+l_s=)", Fw(8, 1, k.lc), "+",
           Fw(8, 1, k.square), "=", Fw(8, 1, suml), R"(mm$\\[9pt])");
    else if (k.capped)
        WR(9, R"($800mm<D\leq 1000mm$,\ 方形箍和十字形拉筋计入长度取$\min(l_s+2(D-2c),\ 4.5(D-2c))$,\ 总长度$\sum l=l_c+4.5(D-2c)=)",
           Fw(8, 1, k.lc), R"(+4.5\times)", Fw(6, 0, k.dcor), "=", Fw(8, 1, suml), R"(mm$\\[9pt])");
    else
        WR(9, R"($D>600mm$,\ 圆圈箍加上内接方形箍和十字形拉筋(二根,\ 各长$D-2c$)后的总长度$\sum l=l_c+l_s+2(D-2c)=)",
           Fw(8, 1, k.lc), "+", Fw(8, 1, k.square), R"(+2\times)", Fw(6, 0, k.dcor), "=",
           Fw(8, 1, suml), R"(mm$\\[9pt])");
    RHOV = k.rhov;
    WR(9, R"($\rho_v=\frac{A_{s1}\sum l}{A_{cor}s}=\frac{)", Fw(8, 1, suml), R"(\times)", Fw(6, 2, k.as1), "}{",
       Fw(12, 0, k.acor), R"(\times)", Fw(6, 1, S), "}=", Fw(5, 3, REAL(100.0f * RHOV)), R"(\%$\\[9pt])");
}

void CALRSVCZ(const int32_t& IDG, const int32_t& KTIE, const REAL& D, const REAL& C, const REAL& S, REAL& RHOV) {
    // Without a line to say so, a core it cannot work with gives no ratio at
    // all, which no minimum takes for met.
    const ArgumentCheck c("CALRSVCZ", {
        {joint::kHoopBar, IDG, rule::barDiameter()},
        {kCover, C, rule::atLeast(0.0f)},
        {kCover, C, rule::notPastLongest()},
        {{"柱直径D", "柱直径$D$"}, D, outsideCovers(C)},
        {kSpacing, S, rule::length(LengthUnit::Millimetre)},
    });
    RHOV = c.refused() ? REAL(0.0f) : circularCore(IDG, KTIE, D, C, S).rhov;
}

namespace joint {

REAL rectangularRatioTimesSpacing(int32_t IDG, REAL b, REAL h, REAL c) {
    const REAL acor = (b - 2.0f * c) * (h - 2.0f * c);
    const REAL suml = coreHoopSet(b, h, c, IDG).length();
    return volumetricRatio(suml, hoopBarArea(IDG), acor, REAL(1.0f));
}

REAL circularRatioTimesSpacing(int32_t IDG, REAL d, REAL c) {
    return circularCore(IDG, tieLayout(d), d, c, REAL(1.0f)).rhov;
}

}  // namespace joint

int32_t JCFZSOFGZ(const REAL& D) {
    // A diameter that is a length; refused, no legs.
    const ArgumentCheck c("JCFZSOFGZ", {{{"柱直径D", "柱直径$D$"}, D, rule::length(LengthUnit::Millimetre)}});
    if (refusedInField(c)) return 0;
    if (D <= 250.0f) return 2;
    if (D <= 400.0f) return 3;
    if (D <= 600.0f) return 4;
    return 5;
}

}  // namespace woj

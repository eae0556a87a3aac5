#include <cmath>
#include <string>
#include <vector>

#include "basis/materials.h"
#include "basis/minratio.h"
#include "columns/refusal.h"
#include "members/slab.h"
#include "report/arguments.h"
#include "report/finish.h"
#include "report/givenvalue.h"
#include "report/lookups.h"
#include "report/places.h"
#include "runtime/format.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

// Support cases by fixed edges (left, top, right, bottom: 1, 2, 4, 8),
// numbered by how many edges are fixed, then in that edge order.
const int32_t kCase[16] = {1, 2, 3, 6, 4, 7, 9, 15, 5, 8, 10, 13, 11, 12, 14, 16};
// Their lines after the case number.
const char* const kCaseText[17] = {
    "",
    R"(.\ 四边简支\\[9pt])",
    R"(.\ 左边固支,\ 右,上,下边简支\\[9pt])",
    R"(.\ 上边固支,\ 左,右,下边简支\\[9pt])",
    R"(.\ 左,上,下边简支,\ 右边固支\\[9pt])",
    R"(.\ 左,右,上边简支,\ 下边固支\\[9pt])",
    R"(.\ 左,上边固支,\ 右,下边简支\\[9pt])",
    R"(.\ 上下边简支,左,右边固支\\[9pt])",
    R"(.\ 左,下边固支,\ 右,上边简支\\[9pt])",
    R"(.\ 左,下边简支,\ 右,上边固支\\[9pt])",
    R"(.\ 左右边简支,\ 上下边固支\\[9pt])",
    R"(.\ 左,上边简支,\ 右,下边固支\\[9pt])",
    R"(.\ 上边简支,\ 其余三边固支\\[9pt])",
    R"(.\ 三边固定，右边简支\\[9pt])",
    R"(.\ 左边简支,\ 其余三边固支\\[9pt])",
    R"(.\ 三边固定，底边简支\\[9pt])",
    R"(.\ 四边固支\\[9pt])",
};

bool isFlag(int32_t k) { return k == 0 || k == 1; }

// Each edge's flag is 0 (simply supported) or 1 (fixed): any other value
// names no support case.
WholeRule edgeFlag() {
    return rule::wholeWhere(isFlag, {"应为0(简支)或1(固支)", "应为$0$(简支)或$1$(固支)"});
}

// A slab thicker than its effective depth H0, or 0, a thickness not given;
// nothing said of it beside an H0 itself refused but that it is not below 0.
RealRule thickerThan(const REAL& H0) {
    return [&H0](ArgumentCheck& c, const Argument& thickness, const REAL& H) {
        if (!std::isfinite(static_cast<float>(H0)) || !(H0 > 0.0f)) {
            c.atLeast(thickness, H, 0.0f);
        } else if (!std::isfinite(static_cast<float>(H))) {
            c.finite(thickness, H);
        } else {
            const std::string d = givenValue(H0);
            c.require(H == 0.0f || H > H0, thickness, H,
                      {"应为0(未给出)或大于h0=" + d, "应为$0$(未给出)或大于$h_0=" + d + "$"});
        }
    };
}

}  // namespace

int32_t IFDITYP(const int32_t& K1, const int32_t& K2, const int32_t& K3, const int32_t& K4) {
    const ArgumentCheck args("IFDITYP", {
        {{"左边支承条件K1", "左边支承条件$K_1$"}, K1, edgeFlag()},
        {{"上边支承条件K2", "上边支承条件$K_2$"}, K2, edgeFlag()},
        {{"右边支承条件K3", "右边支承条件$K_3$"}, K3, edgeFlag()},
        {{"下边支承条件K4", "下边支承条件$K_4$"}, K4, edgeFlag()},
    });
    if (args.report()) {
        WDialogPutString(1025, args.first());
        return 0;
    }
    const int32_t c = kCase[K1 + 2 * K2 + 4 * K3 + 8 * K4];
    if (c == 7) WR(9, R"( 7.\ 上下边简支,左,右边固支\\[9pt])");
    else WR(9, Iw(2, c), kCaseText[c]);
    return c;
}

// The largest spacing of a slab's tension bars, GB50010-2010 9.1.3: 200 mm
// up to h = 150, else 1.5 h and at most 250 mm. A thickness not given (0 or
// less) takes the 200 of thin slabs, the smaller.
REAL slabBarSpacingLimit(REAL h) {
    if (!(h > 150.0f)) return 200.0f;
    const REAL s = 1.5f * h;
    return s < 250.0f ? s : REAL(250.0f);
}

// The bars chosen provide the need itself: the need was cut by 1.5 % first,
// so that 510.3 mm2/m got 8@100 (502.7). The spacing cut down to whole
// 10 mm only adds bars, and it is never wider than 9.1.3 allows (100 mm2/m
// got 8@500).
void FDGANDS(REAL& ASR, int32_t& IDR, int32_t& ISR, const REAL& H) {
    // A need that is a number (none at or below nil) and a thickness not
    // given (0) or a length; refused, no bar and no spacing.
    const ArgumentCheck c("FDGANDS", {
        {{"所需钢筋面积As", "所需钢筋面积$A_s$"}, ASR, rule::finite()},
        {{"板厚h", "板厚$h$"}, H, [](ArgumentCheck& k, const Argument& a, const REAL& h) {
             if (!(h == 0.0f)) calculationLengthArgument(k, a, h);
         }},
    });
    if (refusedInField(c)) {
        IDR = 0;
        ISR = 0;
        return;
    }
    if (ASR >= 1184.0f) IDR = 14;
    else if (ASR >= 754.0f) IDR = 12;
    else if (ASR >= 523.0f) IDR = 10;
    else IDR = 8;
    if (!(ASR > 0.0f)) {
        ISR = 0;
        return;
    }
    const REAL bar = IDR * IDR * 0.7854f;
    // Cut down to whole 10 mm; formed wide, so that neither a spacing a hair
    // under a whole 10 mm rounds up to it nor a huge one wraps.
    double s = static_cast<double>(bar) * 1000.0 / static_cast<double>(ASR);
    const double cap = slabBarSpacingLimit(H);
    if (s > cap) s = cap;
    ISR = INT(10.0 * INT(s / 10.0));
}

void PLAS(const int32_t& ICS, const int32_t& ISS, const REAL& H0, const REAL& XMS, REAL& AS, int32_t& KERR,
          const REAL& H) {
    // The arguments the strip cannot be designed with, each with the range
    // of its table or clause: a grade or steel code the tables lack (a steel
    // code 601 had printed "ξb= NaN"), an effective depth of nothing, a value
    // that is no number, a slab no thicker than its effective depth (0 is a
    // thickness not given).
    const ArgumentCheck args("PLAS", {
        {kConcreteGrade, ICS, rule::concreteGrade()},
        {{"钢筋强度等级", "钢筋强度等级"}, ISS, rule::steelGrade()},
        {{"板截面有效高度h0", "板截面有效高度$h_0$"}, H0, rule::length(LengthUnit::Millimetre)},
        {{"弯矩M", "弯矩$M$"}, XMS, rule::finite()},
        {{"板厚h", "板厚$h$"}, H, thickerThan(H0)},
    });
    if (args.report()) {
        KERR = kArgumentRefused;
        AS = 0.0f;
        return;
    }
    KERR = 0;
    const REAL fcu = static_cast<double>(ICS);
    const REAL fc = GETFC(fcu);
    const REAL alpha1 = stressBlockAlpha1(fcu);
    const REAL fy = GETFY(ISS);
    const REAL xib = CKMAX(fcu, ISS);

    // GB50010-2010 6.2.10 on a strip b = 1000 mm wide.
    const REAL m = std::fabs(XMS * 1.0e6f);
    const REAL alphas = m / (alpha1 * fc * 1000.0f * H0 * H0);
    if (1.0f - 2.0f * alphas <= 0.0f) {
        bothReports("根号下小于或等于0，说明板太薄或荷载过大！");
        KERR = 1;
        AS = 0.0f;
        return;
    }
    const REAL xi = 1.0f - std::sqrt(1.0 - 2.0 * alphas);
    // M and h_0 as given, alpha_1 and f_c with the places alpha_s is redone
    // from (h_0 100.5 printed 101. and f_c of a grade between the table's to
    // one place missed it)
    const REAL mGiven = std::fabs(static_cast<float>(XMS));
    const Field mw = withPlaces(11, 2, givenPlaces(mGiven, 2), mGiven);
    const Field d = withPlaces(4, 0, givenPlaces(H0), H0);
    const double momentOverDepth = printedValue(mw) * 1.0e6 / (printedValue(d) * printedValue(d));
    const std::vector<Field> q = substitutedOperands(
        {{4, 2, alpha1}, {4, 1, fc}}, alphas, 3,
        [&](const std::vector<double>& n) { return momentOverDepth / (n[0] * n[1] * 1000.0); });
    WR(9, R"($\alpha_s=\frac{M}{\alpha_1f_cbh_0^2}=\frac{)", mw, R"(\times10^6}{)", q[0], R"(\times)", q[1],
       R"(\times1000\times)", d, "^2}=", Fw(5, 3, alphas), R"(,\ \xi=)", Fw(5, 3, xi), R"($\\[9pt])");
    if (!(xi <= xib)) {
        // Over-reinforced (or no xi_b for the steel): no strip design.
        WR(9, R"($\xi=)", Fw(5, 3, xi), R"(>\xi_b=)", Fw(5, 3, xib), R"($,\ 需要加厚楼板，或提高混凝土强度等级\\[9pt])");
        KERR = 1;
        AS = 0.0f;
        return;
    }
    AS = xi * alpha1 * fc * 1000.0f * H0 / fy;
    // h_0 as given, alpha_1, f_c and xi with the places A_s is redone from
    // (xi 0.073 for 0.07255 put 290.0 beside the 288.2 worked)
    const double depthOverFy = printedValue(d) / printedAt(fy, 0);
    const std::vector<Field> o = substitutedOperands(
        {{4, 2, alpha1}, {4, 1, fc}, {5, 3, xi}}, AS, 1,
        [&](const std::vector<double>& n) { return n[0] * n[1] * n[2] * 1000.0 * depthOverFy; });
    const Field &a1 = o[0], &f = o[1], &x = o[2];
    if (ICS <= 50)
        WR(9, R"($A_s=\alpha_1f_c\xi bh_0/f_y=1.0)", R"(\times)", f, R"(\times)", x, R"(\times1000\times)", d, "/",
           Fw(4, 0, fy), "=", Fw(7, 1, AS), R"(mm^2$\\[9pt])");
    else
        WR(9, R"($A_s=\alpha_1f_c\xi bh_0/f_y=)", a1, R"(\times)", f, R"(\times)", x, R"(\times1000\times)", d, "/",
           Fw(4, 0, fy), "=", Fw(7, 1, AS), R"(mm^2$\\[9pt])");

    // The least tension bars of a slab on the gross section, GB50010-2010
    // 8.5.1 (note 2): a strip without its thickness takes h = h_0 + 20 mm,
    // the 15 mm cover of a slab and half a bar of 10, and says so.
    const bool given = H > 0.0f;   // else 0, not given
    const REAL h = given ? H : REAL(H0 + 20.0f);
    const REAL ft = GETFT(fcu);
    const REAL floor = slabLeastTensionFloor(ISS);
    const REAL rho = slabLeastTensionRatio(ft, fy, ISS);
    const bool byStrength = rho > floor;
    const REAL asMin = rho * 1000.0f * h;
    if (!given) {
        WR(9, R"(板厚$h$未给出,\ 取$h=h_0+20=)", Fw(4, 0, h), R"(mm$\\[9pt])");
    }
    const std::string term = byStrength ? rec("45\\times", Fw(4, 2, ft), "/", Fw(4, 0, fy), "\\%")
                                        : rec(Fw(4, 2, 100.0f * floor), "\\%");
    WR(9, R"($A_{s,min}=\max()", Fw(4, 2, 100.0f * floor), R"(\%,\ 45f_t/f_y\%)bh=)", term, R"(\times1000\times)",
       Fw(4, 0, h), "=", Fw(7, 1, asMin), R"(mm^2$(第8.5.1条))", AS < asMin ? "" : R"(,\ $A_s\geq A_{s,min}$)",
       R"(\\[9pt])");
    if (AS < asMin) {
        WR(9, "$A_s=", Fw(7, 1, AS), R"(mm^2<A_{s,min}$,\ 取$A_s=A_{s,min}=)", Fw(7, 1, asMin), R"(mm^2$\\[9pt])");
        WR(8, " As=", Fw(7, 1, AS), "<As,min=", Fw(7, 1, asMin), "(规范8.5.1,h=", given ? "" : "h0+20=", Fw(4, 0, h),
           "mm),取As=", Fw(7, 1, asMin), " mm^2/m");
        AS = asMin;
    }
}

}  // namespace woj

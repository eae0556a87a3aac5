#include <cmath>

#include "basis/materials.h"
#include "members/slab.h"
#include "report/finish.h"
#include "runtime/format.h"
#include "runtime/units.h"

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

}  // namespace

int32_t IFDITYP(const int32_t& K1, const int32_t& K2, const int32_t& K3, const int32_t& K4) {
    if (!isFlag(K1) || !isFlag(K2) || !isFlag(K3) || !isFlag(K4)) return 0;
    const int32_t c = kCase[K1 + 2 * K2 + 4 * K3 + 8 * K4];
    if (c == 7) WR(9, R"( 7.\ 上下边简支,左,右边固支\\[9pt])");
    else WR(9, Iw(2, c), kCaseText[c]);
    return c;
}

// The bars chosen provide the need itself: the need was cut by 1.5 % first,
// so that 510.3 mm2/m got 8@100 (502.7). The spacing cut down to whole
// 10 mm only adds bars.
void FDGANDS(REAL& ASR, int32_t& IDR, int32_t& ISR) {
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
    const double s = static_cast<double>(bar) * 1000.0 / static_cast<double>(ASR);
    ISR = INT(10.0 * INT(s / 10.0));
}

void PLAS(const int32_t& ICS, const int32_t& ISS, const REAL& H0, const REAL& XMS, REAL& AS, int32_t& KERR) {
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
    WR(9, R"($\alpha_s=\frac{M}{\alpha_1f_cbh_0^2}=\frac{)", Fw(11, 2, std::fabs(static_cast<double>(XMS))),
       R"(\times10^6}{)", Fw(4, 2, alpha1), R"(\times)", Fw(4, 1, fc), R"(\times1000\times)", Fw(4, 0, H0),
       "^2}=", Fw(5, 3, alphas), R"(,\ \xi=)", Fw(5, 3, xi), R"($\\[9pt])");
    if (!(xi <= xib)) {
        // Over-reinforced (or no xi_b for the steel): no strip design.
        WR(9, R"($\xi=)", Fw(5, 3, xi), R"(>\xi_b=)", Fw(5, 3, xib), R"($,\ 需要加厚楼板，或提高混凝土强度等级\\[9pt])");
        KERR = 1;
        AS = 0.0f;
        return;
    }
    AS = xi * alpha1 * fc * 1000.0f * H0 / fy;
    if (ICS <= 50)
        WR(9, R"($A_s=\alpha_1f_c\xi bh_0/f_y=1.0)", R"(\times)", Fw(4, 1, fc), R"(\times)", Fw(5, 3, xi),
           R"(\times1000\times)", Fw(4, 0, H0), "/", Fw(4, 0, fy), "=", Fw(7, 1, AS), R"(mm^2$\\[9pt])");
    else
        WR(9, R"($A_s=\alpha_1f_c\xi bh_0/f_y=)", Fw(4, 2, alpha1), R"(\times)", Fw(4, 1, fc), R"(\times)",
           Fw(5, 3, xi), R"(\times1000\times)", Fw(4, 0, H0), "/", Fw(4, 0, fy), "=", Fw(7, 1, AS),
           R"(mm^2$\\[9pt])");
}

}  // namespace woj

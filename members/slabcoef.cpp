#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "members/slab.h"
#include "report/arguments.h"
#include "runtime/format.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

const float kLyOverLx[11] = {1.00f, 0.95f, 0.90f, 0.85f, 0.80f, 0.75f, 0.70f, 0.65f, 0.60f, 0.55f, 0.50f};
const float kLxOverLy[11] = {0.50f, 0.55f, 0.60f, 0.65f, 0.70f, 0.75f, 0.80f, 0.85f, 0.90f, 0.95f, 1.00f};

// The coefficient of a ratio the table does not hold, or of a column with a
// value that is no number, is none: the ratio within 0.50 .. 1.00 and each
// of the 21 coefficients finite. A refusal is named on both reports and in
// field 1025, and the look-up gives 0 (it had given NaN, and SM2 printed
// it).
bool lookupRefused(const char* routine, const Argument& ratioName, const REAL& ratio, const SlabCoefficients& XM) {
    // The coefficients' names, "弯矩系数XM(1)" ..., made once.
    static const std::vector<std::pair<std::string, std::string>> names = [] {
        std::vector<std::pair<std::string, std::string>> n;
        for (int32_t k = 1; k <= 21; ++k)
            n.emplace_back("弯矩系数XM(" + std::to_string(k) + ")", "弯矩系数$XM(" + std::to_string(k) + ")$");
        return n;
    }();
    std::vector<ArgumentRow> table{{ratioName, ratio, rule::within(0.5f, 1.0f)}};
    for (std::size_t k = 0; k < names.size(); ++k)
        table.push_back({{names[k].first.c_str(), names[k].second.c_str()}, XM[k], rule::finite()});
    const ArgumentCheck c(routine, table);
    if (!c.report()) return false;
    WDialogPutString(1025, c.first());
    return true;
}

}  // namespace

REAL SM2(const REAL& YDX, const SlabCoefficients& XM) {
    if (lookupRefused("SM2", {"边长比Ly/Lx", "边长比$L_y/L_x$"}, YDX, XM)) return 0.0f;
    // The square slab is the end of both halves of the column.
    if (YDX == kLyOverLx[0]) {
        const REAL r = XM[10];
        WR(8, " 据Ly/Lx=", Fw(4, 2, YDX), "查表,得ScaleofM=", Fw(7, 4, r));
        return r;
    }
    for (int32_t i = 1; i <= 10; ++i) {
        const REAL r1 = kLyOverLx[i], r2 = kLyOverLx[i - 1];
        if (YDX == r1) {
            const REAL r = XM[i + 10];
            WR(8, " 据Ly/Lx=", Fw(4, 2, YDX), "查表,得ScaleofM=", Fw(7, 4, r));
            return r;
        }
        if (YDX > r1 && YDX < r2) {
            const REAL r = XM[i + 10] + (YDX - r1) * (XM[i + 9] - XM[i + 10]) / 0.05f;
            WR(8, " ydx=", Fw(5, 3, YDX), "; r1=", Fw(5, 2, r1), "; r2=", Fw(5, 2, r2), "; I=", Iw(2, i),
               "; xm(10+i)=", Fw(8, 4, XM[i + 9]), "; sm2=", Fw(8, 4, r));
            return r;
        }
    }
    return 0.0f;   // not reached: every ratio of 0.50 .. 1.00 is found above
}

REAL SOFM(const REAL& XDY, const SlabCoefficients& XM) {
    if (lookupRefused("SOFM", {"边长比Lx/Ly", "边长比$L_x/L_y$"}, XDY, XM)) return 0.0f;
    for (int32_t i = 1; i <= 10; ++i) {
        const REAL r1 = kLxOverLy[i - 1], r2 = kLxOverLy[i];
        REAL r = 0.0f;
        if (XDY == r1) r = XM[i - 1];
        else if (XDY == r2) r = XM[i];
        else if (XDY > r1 && XDY < r2) r = XM[i - 1] + (XDY - r1) * (XM[i] - XM[i - 1]) / 0.05f;
        else continue;
        WR(8, " 据Lx/Ly=", Fw(4, 2, XDY), ",查表得ScaleofM=", Fw(7, 4, r));
        return r;
    }
    return 0.0f;   // not reached: every ratio of 0.50 .. 1.00 is found above
}

}  // namespace woj

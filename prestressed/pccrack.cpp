/*
 * Writes the report lines for special cases of the prestressed crack-width check, each case to
 * both report units: plain text on unit 8 and TeX on unit 9. placesHolding and
 * lowEccentricityPlaces pick the decimal places of a printed substitution so that it reproduces
 * its printed result while h_0 keeps the places an earlier line gave it. The other functions each
 * state one case that ends or changes the check, and return a flag or the text for the result
 * field.
 */
#include "prestressed/pccrack.h"

#include "report/places.h"
#include "runtime/format.h"
#include "runtime/units.h"

namespace woj {

std::vector<int> placesHolding(const std::vector<int>& least, std::size_t held, int heldPlaces, double result,
                               int resultPlaces, const std::function<double(const std::vector<int>& places)>& REDO) {
    if (heldPlaces == kFreePlaces) return substitutedPlaces(least, result, resultPlaces, REDO);
    std::vector<int> p = substitutedPlaces(least, result, resultPlaces, [&](const std::vector<int>& q) {
        std::vector<int> r(q);
        // Fixing the held operand inside the redo makes the search choose the other places against
        // h_0 as printed, not as worked.
        r[held] = heldPlaces;
        return REDO(r);
    });
    // The search may have settled other places for the held slot; the places already printed
    // override them.
    p[held] = heldPlaces;
    return p;
}

std::vector<int> lowEccentricityPlaces(const PrestressedSteelStress& st, REAL h0, int h0Places) {
    const double factor = st.eMin / h0;
    // the factor to the places e_min is redone from with h_0 as printed
    // (0.6433 put 300.3 x 0.6433 at 193.18 beside the 193.14 worked)
    return placesHolding({1, 4}, 0, h0Places, st.eMin, 2, [&](const std::vector<int>& p) {
        return printedAt(h0, p[0]) * printedAt(factor, p[1]);
    });
}

void lowEccentricityLines(const PrestressedSteelStress& st, REAL h0, int h0Places) {
    // The negated test also prints nothing when e or e_min is NaN.
    if (!(st.e < st.eMin)) return;
    const std::vector<int> p = lowEccentricityPlaces(st, h0, h0Places);
    WR(8, " e＜emin=h0×√(0.36(1-γ\"f)/0.87)=", Fw(8, 2, st.eMin), "mm,取e=emin(e更小时σsk随弯矩减小反而增大)");
    WR(9, R"($e<e_{min}=h_0\sqrt{0.36(1-\gamma^’_f)/0.87}=)", withPlaces(6, 1, p[0], h0), R"(\times)",
       withPlaces(6, 4, p[1], st.eMin / h0), "=", Fw(8, 2, st.eMin), R"(mm$，取$e=e_{min}$（$e$更小时式(7.1.4-10)的)",
       R"($\sigma_{sk}$随弯矩减小反而增大）\\[9pt])");
}

bool serviceStressAboveStrength(REAL sigma, REAL fpy) {
    // A NaN sigma does not count as above f_py, so no line is written and false is returned.
    if (!(sigma > fpy)) return false;
    WR(8, " σsk=", Fw(8, 2, sigma), ">Fpy=", Fw(5, 0, fpy),
       "MPa,荷载标准组合下钢筋应力已超过其强度设计值,不处于正常使用状态,裂缝宽度不满足要求！");
    WR(9, R"($\sigma_{sk}=)", Fw(8, 2, sigma), "> f_{py}=", Fw(5, 0, fpy),
       R"(N/mm^2$，荷载标准组合下钢筋应力已超过其强度设计值，不处于正常使用状态，裂缝宽度不满足要求！\\[5pt])");
    return true;
}

std::string noSteelTensionPastDecompression() {
    const char* const why = "荷载标准组合下受拉钢筋无消压后的拉应力，按GB50010-2010第7.1.2条最大裂缝宽度为0，满足要求";
    WR(8, " σsk≤0，", why, "。");
    WR(9, R"($\sigma_{sk}\leq 0$，)", why, R"(。\\[9pt])");
    // The result field gets a shorter text than the report line.
    return std::string("σsk≤0，最大裂缝宽度为0，满足要求。");
}

std::string precompressionForceUsedUp(const char* plain, const char* tex) {
    const char* const why = "，普通钢筋的收缩徐变压力已超过预应力，公式(7.1.4-10)不适用，不能计算！";
    WR(8, " ", plain, "≤0", why);
    WR(9, "$", tex, R"(\leq 0$)", why, R"(\\[9pt])");
    return std::string(plain) + "≤0" + why;
}

}  // namespace woj

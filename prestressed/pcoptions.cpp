/*
 * Reads and writes the option lists of the prestressed dialogs, and checks a few inputs against
 * GB50010-2010. Each getter reads the 1-based entry selected in a list field and turns it into the
 * code the calculations take, falling back to a fixed default outside the list's range. Its setter
 * maps a code back to an entry, with the same default, and refills the list with texts of a fixed
 * width. The check functions return true when an input is refused and report it through
 * checkInput, which also receives IERR and the tally.
 */
#include "prestressed/pcoptions.h"

#include <cmath>

#include "basis/prestressing.h"
#include "prestressed/zunpc0.h"
#include "runtime/format.h"

#include "toolkit/toolkit.h"

namespace woj {
namespace {

// Entry n of the steel-kind list (1..10) reads as kSteelCodes[n-1], and STCOMPCJ searches this
// table to go back. The codes are distinct, so each one selects exactly one entry.
const int32_t kSteelCodes[10] = {1470, 1570, 1860, 1577, 1720, 1866, 1960, 980, 1080, 1230};

// n starts at 0, which every getter treats as out of range and turns into its default.
int32_t selected(int32_t field) {
    int32_t n = 0;
    WDialogGetMenu(field, n);
    return n;
}

// The list texts are handed over as count entries, each length bytes wide.
void put(int32_t field, const ListTexts& list, int32_t length, int32_t count, int32_t entry) {
    WDialogPutMenu(field, list.entries(count, length), length, count, entry);
}

}  // namespace

// Returns true when the input is refused. Threaded bars refuse only a sigma_con of 0 or less and
// warn below the floor. The other kinds refuse a stress below the floor, or NaN. Every kind then
// refuses a stress in the Beyond band.
bool checkControlStress(REAL psi, int32_t JSS, int32_t d, int32_t& IERR, InputTally tally) {
    const REAL fptk = fptkOfKind(JSS);
    const ControlStressLimit L = controlStressLimit(JSS);
    // sigma_con as the calculations form it (single precision).
    const REAL sigcon = d == 0 ? REAL(psi * fptk) : REAL(psi * fptk - double(d));
    const std::string formula = controlStressFormula(psi, fptk, d, sigcon);
    const std::string kind = controlLimitKind(JSS);
    if (L.floorAdvised) {
        // Threaded bars: the floor is advice (不宜); only a control stress
        // that puts no tension into the bars is refused.
        if (checkInput(!(double(sigcon) > 0.0),
                       "张拉控制应力" + formula + "不大于0，预应力筋中无预应力，请加大张拉系数ψ" +
                           (d == 0 ? std::string("！") : std::string("或减小锚口损失d！")),
                       IERR, tally))
            return true;
        // The warning always goes out as InputTally::Warn and its result is ignored, so control
        // falls through to the upper-limit check.
        checkInput(belowControlFloor(sigcon, L),
                   "张拉控制应力" + formula + "小于" + controlFloorText(JSS, false) + "：GB50010-2010第10.1.3条" + kind +
                       "的张拉控制应力不宜小于0.5fpyk，计算照常进行。",
                   IERR, InputTally::Warn);
    } else if (belowControlFloor(sigcon, L) || !(double(sigcon) == double(sigcon))) {
        const std::string floor = controlFloorText(JSS, false);
        // With no anchor-mouth loss the only remedy named is a larger psi, so this message differs
        // from the one below.
        if (d == 0)
            return checkInput(true,
                              "预应力筋张拉系数ψ不应小于0.40（" + formula + "<" + floor + "，GB50010-2010第10.1.3条" +
                                  kind + "的σcon≥0.4fptk）！",
                              IERR, tally);
        return checkInput(true,
                          "张拉控制应力" + formula + "不应小于" + floor + "（GB50010-2010第10.1.3条" + kind +
                              "），请加大张拉系数ψ或减小锚口损失d！",
                          IERR, tally);
    }
    // Only the Beyond band is refused; a stress between the limit and the raised limit passes
    // here.
    if (controlStressBand(sigcon, L) != ControlStressBand::Beyond) return false;
    return checkInput(true,
                      "张拉控制应力" + formula + "超过GB50010-2010第10.1.3条" + kind + "的最大允许值" +
                          controlLimitText(JSS, true, false) + "，请减小张拉系数ψ！",
                      IERR, tally);
}

bool checkEffectivePrestress(int32_t spe, int32_t JSS, int32_t& IERR, InputTally tally) {
    const REAL stress = double(spe);
    if (controlStressBand(stress, controlStressLimit(JSS)) != ControlStressBand::Beyond) return false;
    return checkInput(true,
                      rec("有效预应力σpe=", Iw(1, spe), "MPa") + "超过GB50010-2010第10.1.3条" + controlLimitKind(JSS) +
                          "张拉控制应力的最大允许值" + controlLimitText(JSS, true, false) +
                          "（张拉控制应力不小于有效预应力），请核对有效预应力！",
                      IERR, tally);
}

bool checkEquivalentDiameter(REAL deq, REAL steelArea, int32_t& IERR) {
    // Refused only when there is tension steel and deq is not positive, which includes NaN.
    return checkInput(steelArea > 0.0f && !(deq > 0.0f), "下部钢筋的等效直径deq必须大于0！", IERR);
}

// Each list is built once, on its first call, and is then shared by reference.
const std::vector<std::string>& listConcretePC() {
    static const std::vector<std::string> t = {"C30", "C35", "C40", "C45", "C50", "C55",
                                  "C60", "C65", "C70", "C75", "C80"};
    return t;
}
const std::vector<std::string>& listEp() {
    static const std::vector<std::string> t = {"190000", "195000", "200000", "205000"};
    return t;
}
const std::vector<std::string>& listSteelKind() {
    static const std::vector<std::string> t = {"钢丝1470  ", "钢丝1570  ", "钢丝1860  ", "钢绞线1570", "钢绞线1720",
                                  "钢绞线1860", "钢绞线1960", "螺纹筋980 ", "螺纹筋1080", "螺纹筋1230"};
    return t;
}
const std::vector<std::string>& listDuctKind() {
    static const std::vector<std::string> t = {"预埋金属波纹管", "预埋塑料波纹管", "      预埋钢管", "      抽芯成型",
                                  "无粘结预应力筋"};
    return t;
}
const std::vector<std::string>& listCrackGrade() {
    static const std::vector<std::string> t = {"一级", "二级", "三级"};
    return t;
}

void GTCOMBPC(const int32_t& IFIELD, const ListTexts&, int32_t& ICS) {
    int32_t n = selected(IFIELD);
    // Entry n gives grade 25 + 5n: entry 1 gives 30, entry 11 gives 80, and anything else gives
    // 30.
    ICS = (n >= 1 && n <= 11) ? 25 + 5 * n : 30;
}
void STCOMBPC(const int32_t& ICS, const int32_t& IFIELD, const ListTexts& LIST) {
    // This inverts GTCOMBPC: 45 gives entry 4. A value that is not a multiple of 5 within 30..80
    // selects entry 1.
    int32_t entry = (ICS >= 30 && ICS <= 80 && ICS % 5 == 0) ? (ICS - 25) / 5 : 1;
    put(IFIELD, LIST, 3, 11, entry);
}

void GTCOMBEP(const int32_t& IFIELD, const ListTexts&, REAL& EP) {
    static const float ep[4] = {190000.0f, 195000.0f, 200000.0f, 205000.0f};
    int32_t n = selected(IFIELD);
    EP = (n >= 1 && n <= 4) ? ep[n - 1] : 190000.0f;
}
void STCOMBEP(const REAL& EP, const int32_t& IFIELD, const ListTexts& LIST) {
    int32_t entry = 1;
    // A tolerance of 0.2 absorbs float rounding; any other value selects entry 1, the 190000 that
    // GTCOMBEP also defaults to.
    if (std::fabs(EP - 195000.0f) < 0.2f) entry = 2;
    else if (std::fabs(EP - 200000.0f) < 0.2f) entry = 3;
    else if (std::fabs(EP - 205000.0f) < 0.2f) entry = 4;
    put(IFIELD, LIST, 6, 4, entry);
}

void GTCOMPCJ(const int32_t& IFIELD, const ListTexts&, int32_t& JSS) {
    int32_t n = selected(IFIELD);
    // The default 980 is entry 8, which is also what STCOMPCJ selects for an unknown code.
    JSS = (n >= 1 && n <= 10) ? kSteelCodes[n - 1] : 980;
}
void STCOMPCJ(const int32_t& JSS, const int32_t& IFIELD, const ListTexts& LIST) {
    int32_t entry = 8;  // an unlisted code shows (and reads back) as the 980 bar
    for (int32_t i = 0; i < 10; ++i)
        if (kSteelCodes[i] == JSS) entry = i + 1;
    put(IFIELD, LIST, 10, 10, entry);
}

void GTCOMKD(const int32_t& IFIELD, const ListTexts&, int32_t& KD) {
    int32_t n = selected(IFIELD);
    KD = (n >= 1 && n <= 5) ? n : 1;
}
void STCOMKD(const int32_t& KD, const int32_t& IFIELD, const ListTexts& LIST) {
    put(IFIELD, LIST, 14, 5, (KD >= 1 && KD <= 5) ? KD : 1);
}

void GTCOMCRK(const int32_t& IFIELD, const ListTexts&, int32_t& KZY) {
    int32_t n = selected(IFIELD);
    KZY = (n >= 1 && n <= 3) ? n : 1;
}
void STCOMCRK(const int32_t& KZY, const int32_t& IFIELD, const ListTexts& LIST) {
    put(IFIELD, LIST, 4, 3, (KZY >= 1 && KZY <= 3) ? KZY : 1);
}

}  // namespace woj

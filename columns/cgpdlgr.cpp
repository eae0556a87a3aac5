#include "columns/cgpdlgr.h"

#include <cmath>
#include <string>
#include <vector>

#include "shell/options.h"
#include "runtime/files.h"
#include "runtime/format.h"
#include "runtime/units.h"
#include "shell/dialogio.h"
#include "shell/fieldmap.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

// Kept from one call to the next and carried through the saved-input file:
// the column height and two reals no field shows (the first of them is a
// for calculation 204).
int32_t LC = 0;
REAL RKEEP1 = 0.0f, RKEEP2 = 0.0f;

const std::vector<std::string>& steelTexts() {
    static const std::vector<std::string> t = {"335", "400", "500", "600"};
    return t;
}

constexpr const char* kIntegers = "(6(I6,','),I6)";
constexpr const char* kReals = "(4(F9.2,','),F9.2)";
constexpr const char* kHeading = " 这是ZUN屏幕交互输入形成的输入数据文件";

void fillDefaults(const int32_t& KEYID) {
    WDialogPutMenu(1035, concreteGradeTexts(), 3, 13, 2);
    WDialogPutMenu(1036, steelTexts(), 3, 4, 2);
    WDialogPutInteger(1086, 400);
    WDialogPutInteger(1089, 600);
    if (KEYID != 207) WDialogPutCheckBox(1060, 0);
}

}  // namespace

void CGPDLGR(const int32_t& MODE, const int32_t& /*NPATH*/, const PathText& PATH, const int32_t& KEYID,
             const int32_t& /*K5*/, int32_t& KZ, int32_t& IERR, int32_t& NBAR, int32_t& IA, int32_t& IB,
             const int32_t& /*K11*/, int32_t& IH, const int32_t& /*K13*/, int32_t& ICS, int32_t& ISS, REAL& HE0,
             const REAL& /*R17*/, const REAL& /*R18*/, REAL& ZL, REAL& XM1, REAL& XM2) {
    IERR = 0;
    IA = 40;
    const std::string path = PATH.trimmed();
    int32_t info[12] = {};
    IOsFileQuery(path, info);
    const int32_t size = info[0];

    // The file: the integers' record, then the reals' record.
    const FieldMap map{
        integerInput("IA", IA, 1042, 1).then([&] { checkInput(IA == 0, "钢筋中心至混凝土近边距离不能是 0 ！", IERR); }),
        integerInput("LC", LC, 1057, 7).then([&] {
            HE0 = LC;
            checkInput(LC <= 0, "柱高度不能是 0 ！", IERR);
        }),
        realInput("ZL", ZL, 1015, "(F9.2)", 8).then([&] {
            checkInput(ZL < 0.001f && KEYID >= 218, "排架柱不能用于受拉计算！", IERR);
        }),
        realInput("XM2", XM2, 1017, "(F9.2)", 10),
        // M1 is the user's as much as M2: leaving it out would design with
        // whatever value came in, and save that as if it had been entered.
        realInput("XM1", XM1, 1019, "(F9.2)", 9),
        sizeInput("IB", IB, 1086, 2, "输入的 b 不能小于允许值 50 mm！", IERR),
        sizeInput("IH", IH, 1089, 3, "输入的 h 不能小于允许值 50 mm！", IERR).then([&] {
            checkInput(IB == 0 && IH < 300, "圆截面直径 D 不得小于 300 mm！", IERR);
        }),
        listInput("ICS", ICS, 1035, GTCOMBCT, STCOMBCT, concreteGradeTexts(), 4).then([&] {
            checkInput(ICS < 25, "钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", IERR, InputTally::Warn);
        }),
        listInput("ISS", ISS, 1036, GTCOMBJH, STCOMBJH, steelTexts(), 5).then([&] {
            checkInput(ICS < 30 && ISS >= 500, "500级和以上钢筋不能用在低于C30混凝土中 ！", IERR);
            // With grade 335 bars b may not exceed h, except for a 1000 mm wide
            // strip up to 400 mm deep.
            checkInput(ISS < 360 && KEYID != 205 && IB > IH && !(IB == 1000 && IH <= 400), "H 不得小于 B！", IERR);
        }),
        checkBoxInput("KZ", KZ, 1060, CheckShows::AsSaved, 6).readIf(KEYID != 207),
        savedInput("R1", RKEEP1, 11),
        savedInput("R2", RKEEP2, 12),
    };
    constexpr std::ptrdiff_t kIntegerCount = 7;

    if (MODE == 0) {
        getFields(map);
        // The reals' record is written as its format gives it.
        const std::vector<Value> values = savedValues(map);
        const std::vector<Value> integers(values.begin(), values.begin() + kIntegerCount);
        const std::vector<Value> reals(values.begin() + kIntegerCount, values.end());
        writeSavedInputs(path, kIntegers, integers, {formatValues(kReals, reals).at(0), kHeading});
        WDialogSelect(140);
        IGrSelect(3, 1003);
        return;
    }
    if (MODE != 1) return;

    if (size <= 0) {
        fillDefaults(KEYID);
        return;
    }
    // Both value records, each read free-form from its own record.
    const bool restored = readIntoCopies(map, [&path](std::vector<FreeTarget> t) {
        if (openRead(5, path) != IOS_OK) return false;
        const bool ok = readFree(5, {t.begin(), t.begin() + kIntegerCount}) == IOS_OK &&
                        readFree(5, {t.begin() + kIntegerCount, t.end()}) == IOS_OK;
        closeUnit(5);
        return ok;
    });
    if (!restored) {
        // Nothing of a damaged file is shown or kept: the defaults instead,
        // as for a missing one, and the user is told.
        warnDamagedInputs(path);
        fillDefaults(KEYID);
        return;
    }

    putFields(map);
    if (LC <= 0 && std::fabs(ZL) > 0.1f) WMessageBox(0, 3, 1, "柱高度 HE0 有误！", "严重错误!");
    IGrSelect(3, 1003);
    NBAR = 2;
    if (KEYID == 204) {
        for (int32_t caption : {1008, 1020, 1022, 1004}) WDialogPutString(caption, " ");
        WDialogFieldState(1021, 3);
        IA = INT(RKEEP1);
    }
}

}  // namespace woj

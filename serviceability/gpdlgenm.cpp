#include "serviceability/gpdlgenm.h"

#include <cmath>

#include "shell/options.h"
#include "preview/preview.h"
#include "shell/dialogio.h"
#include "shell/fieldmap.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

constexpr const char* kFormat = "(6(I6,','),3(F12.2,','),I9,',',F10.3)";
constexpr const char* kForceFormat = "(F12.2)";
constexpr const char* kAreaFormat = "(F12.1)";
constexpr const char* kMomentFormat = "(F9.3)";

void drawPreview(int32_t IB, int32_t IH) {
    if (!previewSizesTaken({IB, IH})) return;
    IGrSelect(3, 1003);
    BPUTFIG(1, 4, IB, IH);
}

// a, N, the areas and M keep what the dialog resource gives them.
void fillDefaults(int32_t& KZ) {
    WDialogPutInteger(1086, 400);
    WDialogPutInteger(1089, 600);
    KZ = 0;
    WDialogPutCheckBox(1060, 0);
    WDialogPutMenu(1035, listConcreteENM(), 3, 13, 2);
    WDialogPutMenu(1036, listSteelENM(), 3, 4, 2);
}

}  // namespace

const std::vector<std::string>& listSteelENM() {
    static const std::vector<std::string> t = {"335", "400", "500", "600"};
    return t;
}

const std::vector<std::string>& listConcreteENM() {
    static const std::vector<std::string> t = {"C20", "C25", "C30", "C35", "C40", "C45", "C50",
                                               "C55", "C60", "C65", "C70", "C75", "C80"};
    return t;
}

void GPDLGENM(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, const int32_t& KEYID,
              int32_t& IERR, int32_t& IA, int32_t& IB, int32_t& IH, int32_t& ICS, int32_t& ISS,
              int32_t& KZ, REAL& AS, REAL& ASBAR, REAL& ZL, int32_t& LC, REAL& XM) {
    IERR = 0;
    int32_t size = -1;
    const std::string path =
        savedInputPath(NPATH, KEYID == 206 ? "woj-0206.TXT" : "woj-0204.TXT", PATH, size);

    // N and the areas are shown as wide as the saved file keeps them: a
    // narrower format would show a large saved value as asterisks, which read
    // back as no number at all.
    const FieldMap map{
        realInput("ZL", ZL, 1015, kForceFormat, 9),
        realInput("AS", AS, 1017, kAreaFormat, 7),
        realInput("ASBAR", ASBAR, 1019, kAreaFormat, 8),
        realInput("XM", XM, 1021, kMomentFormat, 11),
        sizeInput("IB", IB, 1086, 2, "输入的 b 不能小于允许值 50 mm！", IERR),
        sizeInput("IH", IH, 1089, 3, "输入的 h 不能小于允许值 50 mm！", IERR),
        checkBoxInput("KZ", KZ, 1060, CheckShows::AsSaved, 6).then([&] {
            checkInput(KZ == 1 && std::fabs(ASBAR - AS) >= 0.1f, "抗震计算仅用于A's=As的情况！", IERR,
                       InputTally::AddOne);
        }),
        integerInput("IA", IA, 1042, 1).then([&] {
            checkInput(IA == 0, "钢筋中心至混凝土近边距离a不能是 0 ！", IERR, InputTally::AddOne);
            checkInput(IA >= IH / 2, "钢筋中心至混凝土近边距离a不能大于等于h/2 ！", IERR, InputTally::AddOne);
        }),
        listInput("ICS", ICS, 1035, GTCOMBCT, STCOMBCT, listConcreteENM(), 4).then([&] {
            checkInput(ICS < 25, "钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", IERR, InputTally::Warn);
        }),
        listInput("ISS", ISS, 1036, GTCOMBJH, STCOMBJH, listSteelENM(), 5).then([&] {
            checkInput(ISS >= 500 && ICS < 30, "HRB500及以上钢筋不应用于混凝土强度等级低于C30 ！", IERR,
                       InputTally::AddOne);
        }),
        savedInput("LC", LC, 10),
    };

    if (MODE == 1) {
        // The resource's lc (the length of a column in compression) is
        // nothing to a member in tension: the read takes LC as 1 whatever
        // the field holds. 204's menu command hides it; no command opens the
        // dialog for 206, whose fill hides it so.
        if (KEYID == 206) {
            WDialogFieldState(1057, 3);
            WDialogPutString(1006, " ");
        }
        if (fillFromSaved(path, size, map)) {
            drawPreview(IB, IH);
            return;
        }
        fillDefaults(KZ);
        return;
    }
    if (MODE != 0) return;

    LC = 1;
    getFields(map);
    saveFields(path, kFormat, " 这是ZUN屏幕交互输入形成的输入数据文件", map, false);
    WDialogSelect(128);
    drawPreview(IB, IH);
}

}  // namespace woj

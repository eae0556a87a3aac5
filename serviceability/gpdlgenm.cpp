#include "serviceability/gpdlgenm.h"

#include <cmath>

#include "basis/options.h"
#include "preview/preview.h"
#include "shell/dialogio.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

constexpr const char* kFormat = "(6(I6,','),3(F12.2,','),I9,',',F10.3)";
// N and the areas are shown as wide as the saved file keeps them: a narrower
// format would show a large saved value as asterisks, which read back as no
// number at all.
constexpr const char* kForceFormat = "(F12.2)";
constexpr const char* kAreaFormat = "(F12.1)";
constexpr const char* kMomentFormat = "(F9.3)";

struct Vars {
    int32_t IA, IB, IH, ICS, ISS, KZ;
    REAL AS, ASBAR, ZL;
    int32_t LC;
    REAL XM;
};

void drawPreview(int32_t IB, int32_t IH) {
    IGrSelect(3, 1003);
    BPUTFIG(1, 4, IB, IH);
}

void fillFromSaved(const Vars& v) {
    WDialogPutInteger(1042, v.IA);
    WDialogPutInteger(1086, v.IB);
    WDialogPutInteger(1089, v.IH);
    if (v.KZ == 0) WDialogPutCheckBox(1060, 0);
    else if (v.KZ == 1) WDialogPutCheckBox(1060, 1);
    drawPreview(v.IB, v.IH);
    STCOMBCT(v.ICS, 1035, listConcreteENM());
    STCOMBJH(v.ISS, 1036, listSteelENM());
    WDialogPutReal(1015, v.ZL, kForceFormat);
    WDialogPutReal(1017, v.AS, kAreaFormat);
    WDialogPutReal(1019, v.ASBAR, kAreaFormat);
    WDialogPutReal(1021, v.XM, kMomentFormat);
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

void check(bool rejected, const char* message, int32_t& IERR) {
    if (!rejected) return;
    inputError(message);
    ++IERR;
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

    if (MODE == 1) {
        if (size > 0) {
            // Read into a copy: a short or damaged file must not leave half
            // of the inputs changed.
            Vars v{IA, IB, IH, ICS, ISS, KZ, AS, ASBAR, ZL, LC, XM};
            if (readSavedInputs(path, {v.IA, v.IB, v.IH, v.ICS, v.ISS, v.KZ, v.AS, v.ASBAR, v.ZL, v.LC, v.XM})) {
                IA = v.IA; IB = v.IB; IH = v.IH; ICS = v.ICS; ISS = v.ISS; KZ = v.KZ;
                AS = v.AS; ASBAR = v.ASBAR; ZL = v.ZL; LC = v.LC; XM = v.XM;
                fillFromSaved(v);
                return;
            }
            warnDamagedInputs(path);
        }
        fillDefaults(KZ);
        return;
    }
    if (MODE != 0) return;

    LC = 1;
    WDialogGetReal(1015, ZL);
    WDialogGetReal(1017, AS);
    WDialogGetReal(1019, ASBAR);
    WDialogGetReal(1021, XM);
    readSizeField(1086, "输入的 b 不能小于允许值 50 mm！", IB, IERR);
    readSizeField(1089, "输入的 h 不能小于允许值 50 mm！", IH, IERR);
    WDialogGetCheckBox(1060, KZ);
    check(KZ == 1 && std::fabs(ASBAR - AS) >= 0.1f, "抗震计算仅用于A's=As的情况！", IERR);
    WDialogGetInteger(1042, IA);
    check(IA == 0, "钢筋中心至混凝土近边距离不能是 0 ！", IERR);
    check(IA >= IH / 2, "钢筋中心至混凝土近边距离不能大于等于h/2 ！", IERR);
    GTCOMBCT(1035, listConcreteENM(), ICS);
    if (ICS < 25) inputError("钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！");
    GTCOMBJH(1036, listSteelENM(), ISS);
    check(ISS >= 500 && ICS < 30, "HRB500及以上钢筋不应用于混凝土强度等级低于C30 ！", IERR);

    writeSavedInputs(path, kFormat,
                     {IA, IB, IH, ICS, ISS, KZ, double(AS), double(ASBAR), double(ZL), LC, double(XM)},
                     {" 这是ZUN屏幕交互输入形成的输入数据文件"});
    WDialogSelect(128);
    drawPreview(IB, IH);
}

}  // namespace woj

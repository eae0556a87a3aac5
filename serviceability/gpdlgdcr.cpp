#include "serviceability/gpdlgdcr.h"

#include <cmath>
#include <string>

#include "preview/preview.h"
#include "shell/dialogio.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

constexpr const char* kFormat = "(6(I6,','),F9.1,',',F7.2,',',F9.0,',',F12.2,',',F7.1)";
// A restored value is shown as wide as the saved record keeps it: a narrower
// display would show a large load or area as asterisks, which read back as
// no number at all.
constexpr const char* kLoadFormat = "(F12.2)";
constexpr const char* kAreaFormat = "(F10.2)";

const REAL kModuli[4] = {195000.0f, 200000.0f, 205000.0f, 210000.0f};

struct Vars {
    int32_t IB, IH, IA, ICS, IC, KZY;
    REAL AS, DEQ, ES, MorN, E0;
};

const char* savedName(int32_t KEYID) {
    if (KEYID == 801) return "woj-0601.TXT";
    if (KEYID == 802) return "woj-0602.TXT";
    return "woj-0603.TXT";
}

bool readSaved(const std::string& path, Vars& v) {
    return readSavedInputs(path, {v.IB, v.IH, v.IA, v.ICS, v.IC, v.KZY, v.AS, v.DEQ, v.ES, v.MorN, v.E0});
}

void writeSaved(const std::string& path, const Vars& v) {
    writeSavedInputs(path, kFormat,
                     {v.IB, v.IH, v.IA, v.ICS, v.IC, v.KZY, double(v.AS), double(v.DEQ), double(v.ES),
                      double(v.MorN), double(v.E0)},
                     {" 这是ZUN-CRA屏幕交互输入形成的输入数据文件", " IB,IH,IA,ICS,IC,KZY,AS,DEQ,ES,MorN,E0"});
}

void fillFromSaved(int32_t KEYID, const Vars& v) {
    WDialogPutInteger(1059, v.IB);
    WDialogPutInteger(1086, v.IH);
    STCOMBCT(v.ICS, 1035, listConcreteCrack());
    STCOMBES(v.ES, 1036, listEs());
    WDialogPutReal(1007, v.MorN, kLoadFormat);
    WDialogPutReal(1015, v.DEQ, "(F7.2)");
    WDialogPutReal(1017, v.AS, kAreaFormat);
    WDialogPutReal(1019, v.E0, "(F7.1)");
    WDialogPutInteger(1042, v.IC);
    WDialogPutInteger(1057, v.IA);
    WDialogPutCheckBox(1060, v.KZY > 0 ? 1 : 0);
    WDialogSelect(113);
    crackSectionPreview(KEYID, v.IB, v.IH);
}

void fillDefaults() {
    WDialogPutInteger(1059, 200);
    WDialogPutInteger(1086, 400);
    WDialogPutMenu(1035, ListTexts(listConcreteCrack()).entries(13, 3), 3, 13, 2);
    WDialogPutMenu(1036, ListTexts(listEs()).entries(4, 6), 6, 4, 2);
    WDialogPutInteger(1042, 30);
    WDialogPutInteger(1057, 40);
    WDialogPutReal(1007, 10.0, "(F9.2)");
    WDialogPutReal(1015, 20.0, "(F9.2)");
    WDialogPutReal(1017, 800.0, "(F9.1)");
    WDialogPutReal(1019, 0.0, "(F7.1)");
    WDialogPutCheckBox(1060, 0);
}

// A real input that must be positive: below 0.01, the box and an input error.
void readPositive(int32_t field, const char* message, REAL& value, int32_t& IERR) {
    WDialogGetReal(field, value);
    if (value < 0.01f) {
        inputError(message);
        IERR = 1;
    }
}

}  // namespace

const char* listEs() { return "195000200000205000210000"; }
const char* listConcreteCrack() { return "C20C25C30C35C40C45C50C55C60C65C70C75C80"; }

void GTCOMBES(const int32_t& IFIELD, const ListTexts&, REAL& ES) {
    int32_t n = 0;
    WDialogGetMenu(IFIELD, n);
    ES = (n >= 1 && n <= 4) ? kModuli[n - 1] : kModuli[1];
}

void STCOMBES(const REAL& ES, const int32_t& IFIELD, const ListTexts& LIST) {
    int32_t entry = 2;
    if (std::fabs(ES - kModuli[0]) < 10.2f) entry = 1;
    else if (std::fabs(ES - kModuli[1]) < 0.2f) entry = 2;
    else if (std::fabs(ES - kModuli[2]) < 0.2f) entry = 3;
    else if (std::fabs(ES - kModuli[3]) < 0.2f) entry = 4;
    WDialogPutMenu(IFIELD, LIST.entries(4, 6), 6, 4, entry);
}

void crackSectionPreview(int32_t KEYID, int32_t IB, int32_t IH) {
    IGrSelect(3, 1003);
    BPUTFIG1(1, KEYID == 803 ? 2 : 4, IB, IH, 0);
}

void GPDLGDCR(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, const int32_t& KEYID, int32_t& IERR,
              int32_t& IB, int32_t& IH, int32_t& IA, int32_t& ICS, int32_t& IC, int32_t& KZY, REAL& AS,
              REAL& DEQ, REAL& ES, REAL& MorN, REAL& E0) {
    E0 = 0.0f;
    int32_t size = -1;
    const std::string path = savedInputPath(NPATH, savedName(KEYID), PATH, size);
    IERR = 0;

    if (MODE == 1) {
        if (size > 0) {
            // Read into a copy: a short or damaged file must not leave half
            // of the inputs changed.
            Vars v{IB, IH, IA, ICS, IC, KZY, AS, DEQ, ES, MorN, E0};
            if (readSaved(path, v)) {
                IB = v.IB; IH = v.IH; IA = v.IA; ICS = v.ICS; IC = v.IC; KZY = v.KZY;
                AS = v.AS; DEQ = v.DEQ; ES = v.ES; MorN = v.MorN; E0 = v.E0;
                fillFromSaved(KEYID, v);
                return;
            }
            warnDamagedInputs(path);
        }
        fillDefaults();
        return;
    }
    if (MODE != 0) return;

    readPositive(1007, "荷载值不能≤ 0 ！", MorN, IERR);
    readPositive(1015, "等效直径不能是 0 ！", DEQ, IERR);
    readPositive(1017, "AS不能≤ 0 ！", AS, IERR);
    if (KEYID == 802) WDialogGetReal(1019, E0);
    int32_t state = 0;
    WDialogGetCheckBox(1060, state);
    KZY = state > 0 ? 1 : 0;
    readSizeField(1059, "输入的 b 不能小于允许值 50 mm！", IB, IERR);
    readSizeField(1086, "输入的 h 不能小于允许值 50 mm！", IH, IERR);
    GTCOMBCT(1035, listConcreteCrack(), ICS);
    if (ICS < 25) inputError("钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！");   // a warning only
    GTCOMBES(1036, listEs(), ES);
    WDialogGetInteger(1042, IC);
    if (IC == 0) {
        inputError("保护层厚度不能是 0 ！");
        IERR = 1;
    }
    WDialogGetInteger(1057, IA);
    if (IA == 0) {
        inputError("钢筋中心至混凝土近边距离不能是 0 ！");
        IERR = 1;
    } else if (IH >= 50 && KEYID == 802 && 2.0 * IA >= IH) {
        // h0 - a's would be zero or negative: a steel stress of the wrong
        // sign or infinite, and a crack width shown as if it were one.
        inputError("钢筋中心至混凝土近边距离不能≥ h/2 ！");
        IERR = 1;
    } else if (IH >= 50 && KEYID == 803 && IA >= IH) {
        inputError("钢筋中心至混凝土近边距离不能≥ h ！");
        IERR = 1;
    }

    writeSaved(path, Vars{IB, IH, IA, ICS, IC, KZY, AS, DEQ, ES, MorN, E0});
    WDialogSelect(113);
    crackSectionPreview(KEYID, IB, IH);
}

}  // namespace woj

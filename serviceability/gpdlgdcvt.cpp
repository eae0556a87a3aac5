#include "serviceability/gpdlgdcvt.h"

#include <string>

#include "basis/options.h"
#include "preview/preview.h"
#include "serviceability/gpdlgdcr.h"
#include "shell/dialogio.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

constexpr const char* kFormat = "(3(I6,','),F7.1,4(',',I4),',',F12.1,',',F7.2,',',F9.0,',',F12.2)";

struct Vars {
    int32_t IB, IH, IBF;
    REAL HF;
    int32_t IA, ICS, IC, KZY;
    REAL AS, DEQ, ES, MorN;
};

bool readSaved(const std::string& path, Vars& v) {
    return readSavedInputs(path, {v.IB, v.IH, v.IBF, v.HF, v.IA, v.ICS, v.IC, v.KZY, v.AS, v.DEQ, v.ES, v.MorN});
}

void writeSaved(const std::string& path, const Vars& v) {
    writeSavedInputs(path, kFormat,
                     {v.IB, v.IH, v.IBF, double(v.HF), v.IA, v.ICS, v.IC, v.KZY, double(v.AS), double(v.DEQ),
                      double(v.ES), double(v.MorN)},
                     {" 这是ZUN-CRAVT屏幕交互输入形成的输入数据文件", " IB,IH,IBF,HF,IA,ICS,IC,AS,DEQ,ES,MorN"});
}

// A restored value is shown as wide as the saved record keeps it, so that a
// large load, area or flange never comes back as asterisks.
void fillFromSaved(const Vars& v) {
    WDialogPutInteger(1059, v.IB);
    WDialogPutInteger(1089, v.IH);
    WDialogPutInteger(1086, v.IBF);
    WDialogPutReal(1019, v.HF, "(F7.1)");
    STCOMBCT(v.ICS, 1035, listConcreteCrack());
    STCOMBES(v.ES, 1036, listEs());
    WDialogPutReal(1007, v.MorN, "(F12.2)");
    WDialogPutReal(1015, v.DEQ, "(F8.2)");
    WDialogPutReal(1017, v.AS, "(F12.1)");
    WDialogPutInteger(1042, v.IC);
    WDialogPutInteger(1057, v.IA);
    WDialogPutCheckBox(1060, v.KZY > 0 ? 1 : 0);
    flangedSectionPreview(v.IB, v.IH, v.IBF, v.HF);
}

void fillDefaults() {
    WDialogPutInteger(1059, 250);
    WDialogPutInteger(1089, 600);
    WDialogPutInteger(1086, 400);
    WDialogPutReal(1019, 150.0, "(F6.1)");
    WDialogPutMenu(1035, ListTexts(listConcreteCrack()).entries(13, 3), 3, 13, 2);
    WDialogPutMenu(1036, ListTexts(listEs()).entries(4, 6), 6, 4, 2);
    WDialogPutInteger(1042, 30);
    WDialogPutInteger(1057, 40);
    WDialogPutReal(1007, 10.0, "(F9.2)");
    WDialogPutReal(1015, 20.0, "(F9.2)");
    WDialogPutReal(1017, 800.0, "(F9.1)");
    WDialogPutCheckBox(1060, 0);
}

}  // namespace

void flangedSectionPreview(int32_t IB, int32_t IH, int32_t IBF, REAL HF) {
    IGrSelect(3, 1003);
    const REAL bf = static_cast<double>(IBF), zero = 0.0f;
    FIGIO(13, -1, IB, IH, bf, HF, zero, zero, zero);
}

void GPDLGDCVT(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, const int32_t&, int32_t& IERR,
               int32_t& IB, int32_t& IH, int32_t& IBF, int32_t& IA, int32_t& ICS, int32_t& IC, int32_t& KZY,
               REAL& AS, REAL& DEQ, REAL& ES, REAL& HF, REAL& MorN) {
    int32_t size = -1;
    const std::string path = savedInputPath(NPATH, "woj-0604.TXT", PATH, size);
    IERR = 0;

    if (MODE == 1) {
        if (size > 0) {
            // Read into a copy: a short or damaged file must not leave half
            // of the inputs changed.
            Vars v{IB, IH, IBF, HF, IA, ICS, IC, KZY, AS, DEQ, ES, MorN};
            if (readSaved(path, v)) {
                IB = v.IB; IH = v.IH; IBF = v.IBF; HF = v.HF; IA = v.IA; ICS = v.ICS; IC = v.IC; KZY = v.KZY;
                AS = v.AS; DEQ = v.DEQ; ES = v.ES; MorN = v.MorN;
                fillFromSaved(v);
                return;
            }
            warnDamagedInputs(path);
        }
        fillDefaults();
        return;
    }
    if (MODE != 0) return;

    WDialogGetReal(1007, MorN);
    checkInput(MorN < 0.01f, "荷载值不能≤ 0 ！", IERR);
    WDialogGetReal(1015, DEQ);
    checkInput(DEQ < 0.01f, "等效直径不能是 0 ！", IERR);
    WDialogGetReal(1017, AS);
    checkInput(AS < 0.01f, "AS不能≤ 0 ！", IERR);
    WDialogGetReal(1019, HF);
    checkInput(HF < -0.01f, "Hf不能< 0 ！", IERR);
    readSizeField(1059, "输入的 b 不能小于允许值 50 mm！", IB, IERR);
    readSizeField(1089, "输入的 h 不能小于允许值 50 mm！", IH, IERR);
    WDialogGetInteger(1086, IBF);
    checkInput(IBF > 0 && IBF <= IB, "b'f不应小于b！", IERR);
    if ((IBF == 0 && HF >= 0.1f) || (IBF > 0 && HF < 0.1f))
        inputError("b'f与h'f应同为0或同＞0！");   // a warning only
    checkInput(HF >= static_cast<double>(IH), "h’f不能大于h！", IERR);
    GTCOMBCT(1035, listConcreteCrack(), ICS);
    if (ICS < 25) inputError("钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！");   // a warning only
    GTCOMBES(1036, listEs(), ES);
    WDialogGetInteger(1042, IC);
    checkInput(IC == 0, "保护层厚度不能是 0 ！", IERR);
    WDialogGetInteger(1057, IA);
    checkInput(IA == 0, "钢筋中心至混凝土近边距离不能是 0 ！", IERR);
    // h0 would be zero or negative: a crack width of the wrong sign or infinite.
    checkInput(IA != 0 && IH >= 50 && IA >= IH, "钢筋中心至混凝土近边距离不能≥ h ！", IERR);
    int32_t state = 0;
    WDialogGetCheckBox(1060, state);
    KZY = state > 0 ? 1 : 0;

    writeSaved(path, Vars{IB, IH, IBF, HF, IA, ICS, IC, KZY, AS, DEQ, ES, MorN});
    WDialogSelect(125);
    flangedSectionPreview(IB, IH, IBF, HF);
}

}  // namespace woj

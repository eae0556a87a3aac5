#include "serviceability/gpdlgdcvt.h"

#include <string>

#include "shell/options.h"
#include "basis/sectionshape.h"
#include "preview/preview.h"
#include "serviceability/gpdlgdcr.h"
#include "shell/dialogio.h"
#include "shell/fieldmap.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

constexpr const char* kFormat = "(3(I6,','),F7.1,4(',',I4),',',F12.1,',',F7.2,',',F9.0,',',F12.2)";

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
    if (!previewSectionTaken(IB, IH, {}, {double(IBF), HF})) return;
    IGrSelect(3, 1003);
    // A flange given by one of its sizes is computed as none: drawn so.
    const Flange bottom = takenFlange({double(IBF), HF});
    const REAL zero = 0.0f;
    FIGIO(13, -1, IB, IH, REAL(bottom.width), REAL(bottom.thickness), zero, zero, zero);
}

void GPDLGDCVT(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, const int32_t&, int32_t& IERR,
               int32_t& IB, int32_t& IH, int32_t& IBF, int32_t& IA, int32_t& ICS, int32_t& IC, int32_t& KZY,
               REAL& AS, REAL& DEQ, REAL& ES, REAL& HF, REAL& MorN) {
    int32_t size = -1;
    const std::string path = savedInputPath(NPATH, "woj-0604.TXT", PATH, size);
    IERR = 0;

    // A restored value is shown as wide as the saved record keeps it, so that
    // a large load, area or flange never comes back as asterisks. The names
    // line has always left KZY out.
    const FieldMap map{
        realInput("MorN", MorN, 1007, "(F12.2)", 12).then([&] { checkInput(MorN < 0.01f, "荷载值Mq不能≤ 0 ！", IERR); }),
        realInput("DEQ", DEQ, 1015, "(F8.2)", 10).then([&] { checkInput(DEQ < 0.01f, "等效直径不能是 0 ！", IERR); }),
        realInput("AS", AS, 1017, "(F12.1)", 9).then([&] { checkInput(AS < 0.01f, "As不能≤ 0 ！", IERR); }),
        realInput("HF", HF, 1019, "(F7.1)", 4).then([&] { checkInput(HF < -0.01f, "hf不能< 0 ！", IERR); }),
        sizeInput("IB", IB, 1059, 1, "输入的 b 不能小于允许值 50 mm！", IERR),
        sizeInput("IH", IH, 1089, 2, "输入的 h 不能小于允许值 50 mm！", IERR),
        integerInput("IBF", IBF, 1086, 3).then([&] {
            // b_f = b is the rectangle: nothing overhangs, nothing to refuse.
            checkInput(flangeWidth(IBF, IB) == FlangeWidth::Narrower, "bf不应小于b！", IERR);
            checkFlangesGiven({}, {double(IBF), HF}, IERR, InputTally::Warn);
            checkInput(flangesReachDepth(IH, {double(HF)}), "hf不能大于h！", IERR);
        }),
        listInput("ICS", ICS, 1035, GTCOMBCT, STCOMBCT, listConcreteCrack(), 6).then([&] {
            checkInput(ICS < 25, "钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", IERR, InputTally::Warn);
        }),
        listInput("ES", ES, 1036, GTCOMBES, STCOMBES, listEs(), 11),
        integerInput("IC", IC, 1042, 7).then([&] {
            if (checkInput(IC == 0, "保护层厚度cs不能是 0 ！", IERR)) return;
            checkCoverCore(IC, "cs", IB, IH, IERR);
        }),
        integerInput("IA", IA, 1057, 5).then([&] {
            checkInput(IA == 0, "钢筋中心至混凝土近边距离a不能是 0 ！", IERR);
            // h0 would be zero or negative: a crack width of the wrong sign or infinite.
            checkInput(IA != 0 && IH >= 50 && IA >= IH, "钢筋中心至混凝土近边距离a不能≥ h ！", IERR);
        }),
        checkBoxInput("", KZY, 1060, CheckShows::Positive, 8),
    };

    if (MODE == 1) {
        if (fillFromSaved(path, size, map)) {
            flangedSectionPreview(IB, IH, IBF, HF);
            return;
        }
        fillDefaults();
        return;
    }
    if (MODE != 0) return;

    getFields(map);
    saveFields(path, kFormat, " 这是ZUN-CRAVT屏幕交互输入形成的输入数据文件", map);
    WDialogSelect(125);
    flangedSectionPreview(IB, IH, IBF, HF);
}

}  // namespace woj

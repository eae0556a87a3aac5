#include "prestressed/gpdpc5.h"

#include <string>

#include "basis/sectionshape.h"
#include "prestressed/pcoptions.h"
#include "prestressed/pcsection.h"
#include "shell/dialogio.h"
#include "shell/fieldmap.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

constexpr const char* kFormat = "(10(I6,','),I6/F9.0,',',F7.3,4(',',F10.2))";

// The web with its top and bottom flanges.
void drawPreview(int32_t IB, int32_t IH, int32_t IBF, int32_t IHF, int32_t IBB, int32_t IHFA) {
    drawBeamSection(IB, IH, IBF, IHF, IBB, IHFA);
}

// l and gk keep what the dialog resource gives them. No flanges: the
// resource's thicknesses of 1000 mm beside widths of 0 are a section 计算
// refuses.
void fillDefaults() {
    WDialogPutMenu(1035, listConcretePC(), 3, 11, 1);
    WDialogPutMenu(1036, listCrackGrade(), 4, 3, 2);
    WDialogPutMenu(1037, listSteelKind(), 10, 10, 1);
    WDialogPutMenu(1051, listEp(), 6, 4, 1);
    WDialogPutReal(1087, 20.5);
    WDialogPutInteger(1057, 80);
    WDialogPutInteger(1059, 200);
    WDialogPutInteger(1086, 800);
    WDialogPutInteger(1089, 0);
    WDialogPutInteger(1119, 0);
    WDialogPutInteger(1091, 0);
    WDialogPutInteger(1093, 0);
    WDialogPutInteger(1061, 625);
    WDialogPutReal(1043, 0.7);
    WDialogPutReal(1065, 5.0);
}

}  // namespace

void GPDPC5(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, int32_t& IERR, int32_t& IB, int32_t& IH,
            int32_t& IBF, int32_t& IBB, int32_t& IAP, int32_t& IEP, int32_t& ICS, int32_t& JSS, int32_t& KZY,
            REAL& EP, int32_t& IHF, int32_t& IHFA, REAL& PSI, REAL& XL, REAL& XLENG, REAL& GK, REAL& QK) {
    int32_t size = -1;
    const std::string path = savedInputPath(NPATH, "woj-0102.TXT", PATH, size);
    IERR = 0;

    // The reals are shown as wide as the saved file keeps them: a narrower
    // field (F4.2 for a psi of 10 or more, F8.2 for a load of 100000 kN/m)
    // would show asterisks, which read back as no number at all.
    const FieldMap map{
        integerInput("IAP", IAP, 1057, 7),
        sizeInput("IB", IB, 1059, 1, "输入的 b 不能小于允许值 50 mm！", IERR),
        sizeInput("IH", IH, 1086, 2, "输入的 h 不能小于允许值 50 mm！", IERR),
        integerInput("IBB", IBB, 1089, 5),
        integerInput("IBF", IBF, 1119, 3),
        listInput("ICS", ICS, 1035, GTCOMBPC, STCOMBPC, listConcretePC(), 9),
        listInput("KZY", KZY, 1036, GTCOMCRK, STCOMCRK, listCrackGrade(), 11).then([&] {
            checkInput(KZY != 2, "裂缝控制等级暂时不能更改！", IERR);
        }),
        listInput("JSS", JSS, 1037, GTCOMPCJ, STCOMPCJ, listSteelKind(), 10),
        listInput("EP", EP, 1051, GTCOMBEP, STCOMBEP, listEp(), 12),
        integerInput("IHFA", IHFA, 1091, 6),
        integerInput("IHF", IHF, 1093, 4).then([&] {
            checkFlangesGiven({double(IBB), double(IHFA)}, {double(IBF), double(IHF)}, IERR);
        }),
        integerInput("IEP", IEP, 1061, 8),
        realInput("PSI", PSI, 1043, "(F7.2)", 13).then([&] { checkControlStress(PSI, JSS, 0, IERR); }),
        realInput("XL", XL, 1065, "(F10.2)", 14),
        realInput("XLENG", XLENG, 1066, "(F10.2)", 15),
        realInput("GK", GK, 1048, "(F10.2)", 16),
        realInput("QK", QK, 1087, "(F10.2)", 17).then([&] {
            // A section with no web left, or tendons at or above its top face,
            // would give areas without meaning rather than an error.
            // Under 50 mm the height has had its own box.
            checkInput(IH >= 50 && flangesReachDepth(IH, {double(IHFA), double(IHF)}), "翼缘厚度h'f+hf须小于截面高度h！",
                       IERR);
            checkInput(IAP >= IH, "ap须小于截面高度h！", IERR);
            checkInput(XLENG < XL, "筋张拉投影长度l不能小于计算跨度lo！", IERR);
        }),
    };

    if (MODE == 1) {
        if (fillFromSaved(path, size, map)) {
            drawPreview(IB, IH, IBF, IHF, IBB, IHFA);
            return;
        }
        fillDefaults();
        return;
    }
    if (MODE != 0) return;

    getFields(map);
    saveFields(path, kFormat, " 这是ZUN-PC3屏幕交互输入形成的输入数据文件", map);
    WDialogSelect(152);
    drawPreview(IB, IH, IBF, IHF, IBB, IHFA);
}

}  // namespace woj

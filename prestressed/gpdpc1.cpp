#include "prestressed/gpdpc1.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "shell/options.h"
#include "prestressed/pcoptions.h"
#include "preview/preview.h"
#include "shell/dialogio.h"
#include "shell/fieldmap.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

// The saved-input layouts. XLENG is kept to three decimals so that what the
// field shows (two) comes back unchanged.
constexpr const char* kFormat201 =
    "(12(I6,','),I8,',',F8.2,',',F8.1,',',F9.0,',',F10.3,',',2(F8.1,','),F5.2)";
constexpr const char* kFormat202 =
    "(13(I6,','),I8,',',F8.2,',',F8.1,',',F8.4,',',F7.2,',',F9.0,',',2(F8.1,','),F5.2)";
constexpr const char* kHeading = " 这是ZUN-PC1屏幕交互输入形成的输入数据文件";

void drawPreview(int32_t KEYID, int32_t IB, int32_t IH, int32_t JZS, int32_t IDG) {
    if (!previewSizesTaken({IB, IH})) return;
    IGrSelect(3, 1003);
    // Ducts that cannot lie in the section are drawn nowhere.
    if (KEYID == 202 && !ductsFit(IB, IH, JZS, IDG)) {
        IGrClearArea();
        return;
    }
    FIGLOC(201, IB, IH, IH, JZS, IDG, 0, 0, 0, 0);
}

std::string whole(int32_t v) { return std::to_string(v); }

// The clear distance in mm as it is asked: whole, or to the half mm of an
// odd duct's D/2.
std::string clearance(int32_t IDG) {
    const double c = ductEdgeClearance(IDG);
    return c == std::trunc(c) ? whole(int32_t(c)) : whole(int32_t(c)) + ".5";
}

// The duct layout that does not fit, in the words of the dialog's fields.
std::string ductMessage(int32_t IB, int32_t IH, int32_t JZS, int32_t IDG) {
    return "孔数 = " + whole(JZS) + "、孔D = " + whole(IDG) + " 的孔道在 宽b×高h = " + whole(IB) + "×" + whole(IH) +
           " 的截面内放不下：孔壁至构件边缘的净距须不小于 " + clearance(IDG) + " mm！";
}

void fillDefaults(int32_t KEYID) {
    WDialogPutMenu(1035, listConcretePC(), 3, 11, 1);
    WDialogPutMenu(1036, steelGradeTexts(), 3, 6, 2);
    WDialogPutMenu(1037, listSteelKind(), 10, 10, 1);
    WDialogPutMenu(1051, listEp(), 6, 4, 1);
    if (KEYID == 202) WDialogPutMenu(1039, listDuctKind(), 14, 5, 1);
    WDialogPutInteger(1042, 200);
    WDialogPutInteger(1057, 200);
    WDialogPutInteger(1059, 50);
    WDialogPutInteger(1086, 8000);
    WDialogPutInteger(1089, 5);
    WDialogPutInteger(1119, 1);
    WDialogPutRadioButton(1112);
    WDialogPutInteger(1120, 20);
    if (KEYID == 201) {
        WDialogPutCheckBox(1060, 0);
        WDialogPutInteger(1090, 30);
        WDialogPutInteger(1059, 30);
        WDialogPutReal(1023, 50.0);
    } else {
        WDialogPutInteger(1090, 30);
    }
}

}  // namespace

double ductEdgeClearance(int32_t IDG) { return std::max(30.0, IDG / 2.0); }

bool ductsFit(int32_t IB, int32_t IH, int32_t JZS, int32_t IDG) {
    const double b = IB, h = IH, D = IDG, edge = ductEdgeClearance(IDG);
    // Across the depth every duct stands at mid-height; across the width
    // the outer wall of an outer duct lies nearest the edge.
    const double centre = JZS == 2 ? b / 4.0 : b / 2.0;
    return h / 2.0 - D / 2.0 >= edge && centre - D / 2.0 >= edge;
}

void GPDPC1(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, const int32_t& KEYID,
            int32_t& IERR, int32_t& IB, int32_t& IH, int32_t& IA, int32_t& IFUK, int32_t& IDG,
            int32_t& ICS, int32_t& ISS, int32_t& JSS, int32_t& JZS, int32_t& IT, int32_t& KD,
            int32_t& KSC, int32_t& KZY, int32_t& LENGTH, REAL& AP, REAL& AS, REAL& CK, REAL& CMU,
            REAL& EP, REAL& PSI, REAL& XLENG, REAL& ZL, REAL& ZLK) {
    // Any other KEYID leaves PATH as it is.
    int32_t size = -1;
    const std::string path =
        KEYID == 201 ? savedInputPath(NPATH, "woj-201.TXT", PATH, size)
        : KEYID == 202 ? savedInputPath(NPATH, "woj-202.TXT", PATH, size)
                       : PATH.trimmed();
    IERR = 0;

    // Pretensioning (201) takes no ducts, anchorage or friction from the
    // dialog; post-tensioning (202) takes no tendon length. Each number keeps
    // its own file layout (any other number 202's).
    const bool pre = KEYID == 201, post = KEYID == 202;
    const FieldMap map{
        listInput("ICS", ICS, 1035, GTCOMBPC, STCOMBPC, listConcretePC(), 5),
        listInput("ISS", ISS, 1036, GTCOMBGJ, STCOMBGJ, steelGradeTexts(), pre ? 6 : 7),
        listInput("JSS", JSS, 1037, GTCOMPCJ, STCOMPCJ, listSteelKind(), pre ? 7 : 8),
        listInput("EP", EP, 1051, GTCOMBEP, STCOMBEP, listEp(), pre ? 16 : 19),
        realInput("PSI", PSI, 1007, "(F4.2)", pre ? 20 : 22),
        realInput("AS", AS, 1015, "(F7.1)", pre ? 15 : 16),
        realInput("AP", AP, 1017, "(F9.2)", pre ? 14 : 15),   // the field's own width: 10000 mm2 and more fit
        // Named by the captions the dialog shows them under.
        sizeInput("IB", IB, 1042, 1, "输入的 宽b 不能小于允许值 50 mm！", IERR),
        sizeInput("IH", IH, 1057, 2, "输入的 高h 不能小于允许值 50 mm！", IERR),
        integerInput("LENGTH", LENGTH, 1086, pre ? 13 : 14),
        integerInput("IA", IA, 1089, 3),
        integerInput("IT", IT, 1120, pre ? 12 : 13),
        radioInput("KSC", KSC, 1112, 1115, pre ? 10 : 11),
        integerInput("IDG", IDG, 1059, 4).readIf(post),
        integerInput("JZS", JZS, 1119, pre ? 8 : 9).readIf(post),
        checkBoxInput("KZY", KZY, 1060, CheckShows::Positive, pre ? 0 : 12).fillIf(post).readIf(post),
        realInput("ZL", ZL, 1019, "(F7.1)", pre ? 18 : 20).fillIf(post).readIf(post),
        realInput("ZLK", ZLK, 1021, "(F7.1)", pre ? 19 : 21).fillIf(post).readIf(post),
        realInput("CK", CK, 1043, "(F7.4)", pre ? 0 : 17).fillIf(post).readIf(post),
        realInput("CMU", CMU, 1046, "(F7.2)", pre ? 0 : 18).fillIf(post).readIf(post),
        listInput("KD", KD, 1039, GTCOMKD, STCOMKD, listDuctKind(), pre ? 9 : 10).fillIf(post).readIf(post),
        integerInput("IFUK", IFUK, 1090, pre ? 11 : 6).readIf(pre || post).then([&] {
            if (!post) return;
            checkInput(IFUK > ICS, "张拉时混凝土立方体强度标准值f'cu不能高于28天后强度！", IERR);
            // The control stress is defined only for 0 <= d <= 60 (the field's range).
            checkInput(IT < 0 || IT > 60, "夹片锚具锚口损失 d 应在 0~60 MPa 之间！", IERR, InputTally::AddOne);
            checkInput(LENGTH <= 0, "构件长度必须大于零！", IERR, InputTally::AddOne);
        }),
        realInput("XLENG", XLENG, 1023, "(F7.2)", pre ? 17 : 0).fillIf(pre).readIf(pre).then([&] {
            checkInput(LENGTH > 1000.0f * XLENG, "张拉端间距不能小于构件长！", IERR);
            // A zero or negative tendon length would make the anchorage loss infinite.
            checkInput(!(XLENG > 0.0f), "张拉端间距必须大于零！", IERR, InputTally::AddOne);
        }),
    };

    if (MODE == 1) {
        if (fillFromSaved(path, size, map)) {
            drawPreview(KEYID, IB, IH, JZS, IDG);
            return;
        }
        fillDefaults(KEYID);
        return;
    }
    if (MODE != 0) return;

    getFields(map);
    if (pre) {
        ZL = 50.0f;
        ZLK = 40.0f;
        KD = 3;
        CK = 0.0f;
        CMU = 0.0f;
        JZS = 1;
        IDG = 30;
    }
    // f'cu divides the creep loss and picks f'ck: keep it inside the field's range.
    checkInput(IFUK < 10 || IFUK > 80, "张拉时混凝土立方体强度f'cu应在 10~80 MPa 之间！", IERR, InputTally::AddOne);
    checkControlStress(PSI, JSS, post ? IT : 0, IERR, InputTally::AddOne);
    // The bars and (202) the ducts must leave the section some concrete:
    // every stress of the check divides by what remains (formed in double,
    // as the sizes may be as large as their fields allow).
    // (202) The ducts must lie in the section with their cover: ducts that
    // do not fit leave no concrete to speak of either, and are said once.
    const bool ductsOut = post && IB >= 50 && IH >= 50 &&
                          checkInput(!ductsFit(IB, IH, JZS, IDG), ductMessage(IB, IH, JZS, IDG), IERR,
                                     InputTally::AddOne);
    const double ducts = KEYID == 202 ? double(JZS) * 3.1416 * IDG * IDG / 4.0 : 0.0;
    checkInput(!ductsOut && IB >= 50 && IH >= 50 && !(double(IB) * IH - ducts - AS > 0.0),
               KEYID == 202 ? "扣除孔道和非预应力钢筋后的混凝土截面面积Ac必须大于零！"
                            : "扣除非预应力钢筋后的混凝土截面面积Ac必须大于零！",
               IERR, InputTally::AddOne);

    saveFields(path, pre ? kFormat201 : kFormat202, kHeading, map);
    WDialogSelect(148);
    drawPreview(KEYID, IB, IH, JZS, IDG);
}

}  // namespace woj

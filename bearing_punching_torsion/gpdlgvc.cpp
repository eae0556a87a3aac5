#include "bearing_punching_torsion/gpdlgvc.h"
#include "bearing_punching_torsion/zun711.h"

#include <string>

#include "basis/anchorplates.h"
#include "shell/options.h"
#include "preview/preview.h"
#include "shell/dialogio.h"
#include "shell/fieldmap.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

constexpr const char* kDiameters = "  66.5  8 10 12 14 16";

// The checks 计算 makes of the end's figure, each once: the dialog routine
// runs them as it reads the fields, the preview draws only an end that
// passes them all. In 302 IB is the plates' diameter and IH the area's width.
bool sizeTooSmall(int32_t size) { return size < 50; }
bool baseLowerThanPlate(const AnchorageEnd& e) { return e.IH2 < e.IH; }
bool holeCountOutside(const AnchorageEnd& e) { return e.JU < 1 || e.JU > 2; }
// The plates must lie within their distribution area (GB50010-2010 6.6.2):
// A_b smaller than A_l gives beta_l < 1 and a section limit no plate that
// fits could reach.
bool plateWiderThanBase(const AnchorageEnd& e) { return e.KEYID == 302 && e.IB > e.IH; }
// Two plates of diameter D fit in a b x h2 area where they stand (each on
// its half, or in opposite corners) without reaching past an edge or into
// each other.
bool twoPlatesMiss(const AnchorageEnd& e) {
    return e.KEYID == 302 && e.JU == 2 && !(circularPlateRoom(e.IB, e.IH, e.IH2, 2) >= 0.0);
}
// The ducts must leave the bearing area some concrete: the net area A_ln
// carries the whole capacity, and a negative one reads as a failed or a
// passed check on nothing (in double: the sizes may be as large as their
// fields allow).
bool noNetArea(const AnchorageEnd& e) {
    const double Al = e.KEYID == 302 ? e.JU * 3.1416 * e.IB * e.IB / 4.0 : double(e.IB) * e.IH;
    return !(Al - e.JU * 3.1416 * (e.JD / 2.0) * (e.JD / 2.0) > 0.0);
}
// A negative bar count would make the mesh ratio negative.
bool negativeBars(const AnchorageEnd& e) { return e.N1 < 0 || e.N2 < 0; }
bool meshWiderThanBase(const AnchorageEnd& e) { return e.L1 > (e.KEYID == 302 ? e.IH : e.IB); }
bool meshHigherThanBase(const AnchorageEnd& e) { return e.L2 > e.IH2; }
// The mesh area divides the volume ratio: a mesh without area would give an
// infinite capacity.
bool meshWithoutArea(const AnchorageEnd& e) { return e.L1 <= 0 || e.L2 <= 0; }

// The mesh's bars of diameter code IDG (7 the 6.5 mm bar) at a spacing JS
// below their diameter would overlap: no such mesh exists, and its volume
// ratio credits steel that is not there (s 1 mm with 12 mm bars gave F_u
// 245194 kN).
double meshBarDiameter(int32_t IDG) { return IDG == 7 ? 6.5 : IDG; }
bool meshSpacingUnderBar(int32_t JS, int32_t IDG) { return JS < meshBarDiameter(IDG); }

std::string whole(int32_t v) { return std::to_string(v); }

// The layout the dialog opens with must pass its own checks: the mesh lies
// within the distribution area (b1 x h2, or b x h2), and 302 has one plate
// (two 200 mm plates need more than the 200 x 300 area).
void fillDefaults(bool round) {
    WDialogPutInteger(1090, 200);
    WDialogPutInteger(1120, 200);
    WDialogPutInteger(1121, 300);
    WDialogPutInteger(1059, round ? 1 : 2);
    WDialogPutInteger(1060, 50);
    WDialogPutMenu(1035, concreteGradeTexts(), 3, 13, 2);
    WDialogPutMenu(1036, steelGradeTexts(), 3, 6, 2);
    WDialogPutMenu(1054, ListTexts(kDiameters).entries(7, 3), 3, 7, 2);
    WDialogPutInteger(1089, 200);
    WDialogPutInteger(1086, 300);
    WDialogPutInteger(1042, 8);
    WDialogPutInteger(1057, 6);
    WDialogPutInteger(1119, 100);
    WDialogPutReal(1007, 10.0);
}

}  // namespace

bool anchorageEndTaken(const AnchorageEnd& e) {
    return !sizeTooSmall(e.IB) && !sizeTooSmall(e.IH) && !baseLowerThanPlate(e) && !holeCountOutside(e) &&
           !plateWiderThanBase(e) && !twoPlatesMiss(e) && !noNetArea(e) && !negativeBars(e) &&
           !meshWiderThanBase(e) && !meshHigherThanBase(e) && !meshWithoutArea(e);
}

void drawAnchorageEnd(const AnchorageEnd& e) {
    IGrSelect(3, 1003);
    if (!anchorageEndTaken(e)) {
        clearPreview();
        return;
    }
    FIGLOC(e.KEYID, e.IB, e.IH, e.IH2, e.JU, e.JD, e.L1, e.N1, e.L2, e.N2);
}

void DLG711P(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, const int32_t& KEYID,
             int32_t& IERR, int32_t& IB, int32_t& IH, int32_t& IH2, int32_t& IDG, int32_t& JU,
             int32_t& JD, int32_t& ICS, int32_t& JSS, int32_t& L1, int32_t& N1, int32_t& L2,
             int32_t& N2, int32_t& JS, REAL& FL) {
    const bool round = KEYID == 302;
    int32_t size = -1;
    const std::string path = savedInputPath(NPATH, round ? "woj-0302.TXT" : "woj-0301.TXT", PATH, size);
    IERR = 0;
    // The end as the fields read so far give it.
    auto end = [&] { return AnchorageEnd{KEYID, IB, IH, IH2, JU, JD, L1, N1, L2, N2}; };

    // Every message names the fields by the dialog's captions: in 302 the
    // plate is "圆形局压面积的直径" and the area's width "底宽h".
    const FieldMap map{
        integerInput("IB", IB, 1090, 1).then([&] {
            checkInput(sizeTooSmall(IB),
                       round ? "输入的圆形局压面积的直径不能小于允许值 50 mm！" : "输入的 b1 不能小于允许值 50 mm！", IERR,
                       InputTally::AddOne);
        }),
        integerInput("IH", IH, 1120, 2).then([&] {
            checkInput(sizeTooSmall(IH), round ? "输入的底宽h不能小于允许值 50 mm！" : "输入的 h1 不能小于允许值 50 mm！",
                       IERR, InputTally::AddOne);
        }),
        integerInput("IH2", IH2, 1121, 3).then([&] {
            checkInput(baseLowerThanPlate(end()), round ? "底高h2不能小于底宽h ！" : "底高h2不能小于h1 ！", IERR);
        }),
        listInput("ICS", ICS, 1035, GTCOMBCT, STCOMBCT, concreteGradeTexts(), 6).then([&] {
            checkInput(ICS < 30, "预应力混凝土结构构件，混凝土强度等级不能低于C30 ！", IERR, InputTally::Warn);
        }),
        listInput("JSS", JSS, 1036, GTCOMBGJ, STCOMBGJ, steelGradeTexts(), 7).then([&] {
            checkInput(ICS < 30 && JSS >= 500, "500级和以上钢筋不能用在低于C30混凝土中 ！", IERR);
        }),
        integerInput("JU", JU, 1059, 4).then([&] {
            checkInput(JU < 1, "预应力筋孔个数小于1 ！", IERR);
            checkInput(JU > 2, "预应力筋孔个数大于2 ！", IERR);
            // Checked once the sizes passed.
            if (round && !sizeTooSmall(IB) && !sizeTooSmall(IH) && !baseLowerThanPlate(end()) &&
                !holeCountOutside(end())) {
                if (!checkInput(plateWiderThanBase(end()), "圆形局压面积的直径不得大于底宽h ！", IERR))
                    checkInput(twoPlatesMiss(end()),
                               "预应力筋孔个数 = 2、圆形局压面积的直径 = " + whole(IB) + " 的两块圆形垫板在 底宽h×底高h2 = " +
                                   whole(IH) + "×" + whole(IH2) + " 的面积内放不下 ！",
                               IERR);
            }
        }),
        integerInput("JD", JD, 1060, 5).then([&] {
            checkInput(!sizeTooSmall(IB) && !sizeTooSmall(IH) && !holeCountOutside(end()) && noNetArea(end()),
                       "预应力筋孔直径过大：扣除孔道后的局部受压净面积必须大于零！", IERR);
        }),
        listInput("IDG", IDG, 1054, GTCOMBGD, STCOMBGD, kDiameters, 8),
        integerInput("N1", N1, 1042, 10),
        integerInput("N2", N2, 1057, 12).then([&] {
            checkInput(negativeBars(end()), "竖向筋根数和横向筋根数不能小于 0 ！", IERR);
        }),
        integerInput("L1", L1, 1089, 9).then([&] {
            checkInput(meshWiderThanBase(end()), round ? "横向筋长不得大于底宽h ！" : "横向筋长不得大于b1 ！", IERR);
        }),
        integerInput("L2", L2, 1086, 11).then([&] {
            checkInput(meshHigherThanBase(end()), "竖向筋长不得大于底高h2 ！", IERR);
            checkInput(meshWithoutArea(end()), "竖向筋长和横向筋长必须大于 0 ！", IERR);
        }),
        integerInput("JS", JS, 1119, 13).then([&] {
            if (checkInput(JS == 0, "钢筋间距不能是 0 ！", IERR) || checkInput(JS < 0, "钢筋间距不能小于 0 ！", IERR))
                return;
            if (checkInput(meshSpacingUnderBar(JS, IDG),
                           "钢筋间距 = " + whole(JS) + " 小于钢筋直径 = " + (IDG == 7 ? std::string("6.5") : whole(IDG)) +
                               "，网片钢筋相互重叠，不能成立 ！",
                           IERR))
                return;
            checkInput(meshSpacingOutside(JS), "钢筋间距宜在30~80mm之间（规范6.6.3条）！", IERR, InputTally::Warn);
        }),
        realInput("FL", FL, 1007, nullptr, 14),
    };

    if (MODE == 1) {
        if (fillFromSaved(path, size, map)) {
            drawAnchorageEnd(end());
            return;
        }
        fillDefaults(round);
        return;
    }
    if (MODE != 0) return;

    getFields(map);
    saveFields(path, "(13(I6,','),F8.2)", " 这是ZUN-711P屏幕交互输入形成的输入数据文件", map);
    WDialogSelect(round ? 146 : 145);
    drawAnchorageEnd(end());
}

}  // namespace woj

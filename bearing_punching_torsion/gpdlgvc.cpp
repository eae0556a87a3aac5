#include "bearing_punching_torsion/gpdlgvc.h"

#include <string>

#include "basis/options.h"
#include "preview/preview.h"
#include "runtime/units.h"
#include "shell/dialogio.h"
#include "shell/fieldmap.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

constexpr const char* kDiameters = "  66.5  8 10 12 14 16";

void drawPreview(int32_t KEYID, int32_t IB, int32_t IH, int32_t IH2, int32_t JU, int32_t JD, int32_t L1, int32_t N1,
                 int32_t L2, int32_t N2) {
    IGrSelect(3, 1003);
    FIGLOC(KEYID, IB, IH, IH2, JU, JD, L1, N1, L2, N2);
}

// Two plates of diameter D fit in a b x h2 area when their centres, each
// kept D/2 inside the edges, can stand D apart: the diagonal of the
// (b - D) x (h2 - D) area that is left for them is at least D.
bool twoPlatesFit(int32_t D, int32_t b, int32_t h2) {
    const double w = double(b) - D, h = double(h2) - D;
    return w >= 0.0 && h >= 0.0 && w * w + h * h >= double(D) * D;
}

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

void DLG711P(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, const int32_t& KEYID,
             int32_t& IERR, int32_t& IB, int32_t& IH, int32_t& IH2, int32_t& IDG, int32_t& JU,
             int32_t& JD, int32_t& ICS, int32_t& JSS, int32_t& L1, int32_t& N1, int32_t& L2,
             int32_t& N2, int32_t& JS, REAL& FL) {
    const bool round = KEYID == 302;
    int32_t size = -1;
    const std::string path = savedInputPath(NPATH, round ? "woj-0302.TXT" : "woj-0301.TXT", PATH, size);
    IERR = 0;

    const FieldMap map{
        integerInput("IB", IB, 1090, 1).then([&] {
            checkInput(IB < 50, round ? "输入的圆局压面积直径不能小于允许值 50 mm！" : "输入的 b1 不能小于允许值 50 mm！",
                       IERR, InputTally::AddOne);
        }),
        integerInput("IH", IH, 1120, 2).then([&] {
            checkInput(IH < 50, round ? "输入的 b 不能小于允许值 50 mm！" : "输入的 h1 不能小于允许值 50 mm！", IERR,
                       InputTally::AddOne);
        }),
        integerInput("IH2", IH2, 1121, 3).then([&] {
            checkInput(IH2 < IH, round ? "h2不能小于h ！" : "h2不能小于h1 ！", IERR);
        }),
        listInput("ICS", ICS, 1035, GTCOMBCT, STCOMBCT, concreteGradeTexts(), 6).then([&] {
            checkInput(ICS < 30, "预应力混凝土结构构件，混凝土强度等级不能低于C30 ！", IERR, InputTally::Warn);
        }),
        listInput("JSS", JSS, 1036, GTCOMBGJ, STCOMBGJ, steelGradeTexts(), 7).then([&] {
            checkInput(ICS < 30 && JSS >= 500, "500级和以上钢筋不能用在低于C30混凝土中 ！", IERR);
        }),
        integerInput("JU", JU, 1059, 4).then([&] {
            checkInput(JU < 1, "预应力筋孔数小于1 ！", IERR);
            checkInput(JU > 2, "预应力筋孔数大于2 ！", IERR);
            // The plates must lie within their distribution area (GB50010-2010
            // 6.6.2): A_b smaller than A_l gives beta_l < 1 and a section limit
            // no plate that fits could reach. Checked once the sizes passed.
            if (round && IB >= 50 && IH >= 50 && IH2 >= IH && JU >= 1 && JU <= 2) {
                if (!checkInput(IB > IH, "圆形局压面积的直径不得大于底宽 ！", IERR))
                    checkInput(JU == 2 && !twoPlatesFit(IB, IH, IH2), "两块圆形垫板在底宽×底高h2的面积内放不下 ！",
                               IERR);
            }
        }),
        integerInput("JD", JD, 1060, 5).then([&] {
            // The ducts must leave the bearing area some concrete: the net area
            // A_ln carries the whole capacity, and a negative one reads as a
            // failed or a passed check on nothing (in double: the sizes may be
            // as large as their fields allow).
            const double Al = round ? JU * 3.1416 * IB * IB / 4.0 : double(IB) * IH;
            checkInput(IB >= 50 && IH >= 50 && JU >= 1 && JU <= 2 &&
                           !(Al - JU * 3.1416 * (JD / 2.0) * (JD / 2.0) > 0.0),
                       "扣除孔道后的局部受压净面积Aln必须大于零！", IERR);
        }),
        listInput("IDG", IDG, 1054, GTCOMBGD, STCOMBGD, kDiameters, 8),
        integerInput("N1", N1, 1042, 10),
        integerInput("N2", N2, 1057, 12).then([&] {
            // A negative bar count would make the mesh ratio negative.
            checkInput(N1 < 0 || N2 < 0, "间接钢筋根数不能小于 0 ！", IERR);
        }),
        integerInput("L1", L1, 1089, 9).then([&] {
            checkInput(L1 > (round ? IH : IB), "横向间接钢筋长度不得大于b ！", IERR);
        }),
        integerInput("L2", L2, 1086, 11).then([&] {
            checkInput(L2 > IH2, "竖向间接钢筋长度不得大于h2 ！", IERR);
            // The mesh area divides the volume ratio: a mesh without area would
            // give an infinite capacity.
            checkInput(L1 <= 0 || L2 <= 0, "间接钢筋长度必须大于 0 ！", IERR);
        }),
        integerInput("JS", JS, 1119, 13).then([&] {
            if (!checkInput(JS == 0, "箍筋间距不能是 0 ！", IERR)) checkInput(JS < 0, "箍筋间距不能小于 0 ！", IERR);
        }),
        realInput("FL", FL, 1007, nullptr, 14),
    };

    if (MODE == 1) {
        if (fillFromSaved(path, size, map)) {
            drawPreview(KEYID, IB, IH, IH2, JU, JD, L1, N1, L2, N2);
            return;
        }
        fillDefaults(round);
        return;
    }
    if (MODE != 0) return;

    getFields(map);
    saveFields(path, "(13(I6,','),F8.2)", " 这是ZUN-711P屏幕交互输入形成的输入数据文件", map);
    WDialogSelect(round ? 146 : 145);
    drawPreview(KEYID, IB, IH, IH2, JU, JD, L1, N1, L2, N2);
}

}  // namespace woj

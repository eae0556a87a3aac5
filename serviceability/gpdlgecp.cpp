/*
 * Draws the section of dialog 114 and gives that dialog its routine for the 805 check, which
 * restores from and saves to woj-0605.TXT. section114 draws the section as the calculation takes
 * it. drawSection114 selects dialog 114 before drawing from variables, while fieldSection114 reads
 * the dialog's field values directly, so it draws on whichever dialog is current. GPDLGECP reads
 * and checks every field through one FieldMap, restoring (MODE 1) or saving (MODE 0). It then
 * redraws through drawSection114, as the deflection routine on the same dialog also does.
 */
#include "serviceability/gpdlgecp.h"

#include <string>
#include <vector>

#include "shell/options.h"
#include "basis/sectionshape.h"
#include "preview/preview.h"
#include "serviceability/gpdlgdcr.h"
#include "shell/dialogio.h"
#include "shell/fieldmap.h"
#include "toolkit/toolkit.h"

namespace woj {

namespace {

// The section as the calculation takes it: a flange given by one of its
// sizes, where only warned of, is none (805 worked b'f 400 with h'f 0 as the
// rectangle and drew a flange line 400 wide).
void section114(int32_t KFILL, int32_t IB, int32_t IH, Flange top, Flange bottom, FlangeRefusals refusals) {
    // A refused section leaves the canvas untouched; the flanges are reduced to their taken form
    // only after this test.
    if (!previewSectionTaken(IB, IH, top, bottom, refusals)) return;
    IGrSelect(3, 1003);
    top = takenFlange(top);
    bottom = takenFlange(bottom);
    // Bottom flange first, then top; a flange takenFlange drops arrives here as zero width and
    // thickness.
    FIGIO(13, KFILL, IB, IH, REAL(bottom.width), REAL(bottom.thickness), REAL(top.width), REAL(top.thickness),
          REAL(0.0f));
}

}  // namespace

void drawSection114(int32_t KFILL, int32_t IB, int32_t IH, REAL BF, REAL HF, REAL BFA, REAL HFA,
                    FlangeRefusals refusals) {
    // Canvas 1003 belongs to the current dialog, so 114 is selected first.
    WDialogSelect(114);
    section114(KFILL, IB, IH, {BFA, HFA}, {BF, HF}, refusals);
}

// Uses the same field ids as the map below (b 1086, h 1089, b'f/h'f 1021/1023, bf/hf 1043/1046)
// and selects no dialog.
void fieldSection114(int32_t KFILL, FlangeRefusals refusals) {
    section114(KFILL, fieldInteger(1086), fieldInteger(1089), {fieldReal(1021), fieldReal(1023)},
               {fieldReal(1043), fieldReal(1046)}, refusals);
}

namespace {

// Six texts of three characters, C25 to C50; ICS gets no lower-grade check because the list starts
// at C25.
constexpr const char* kGrades = "C25C30C35C40C45C50";
constexpr const char* kFormat =
    "(5(I5,','),6(F7.1,','),F7.2,',',F9.0,',',I7,',',I3,',',F9.3,',',F9.3)";

void fillDefaults() {
    WDialogPutInteger(1086, 250);
    WDialogPutInteger(1089, 500);
    // Entry 1 selects C25; the moduli menu selects entry 2, 200000.
    WDialogPutMenu(1035, ListTexts(kGrades).entries(6, 3), 3, 6, 1);
    WDialogPutMenu(1036, ListTexts(listEs()).entries(4, 6), 6, 4, 2);
    WDialogPutReal(1065, 20.0, "(F7.2)");
    // A 4000 mm span, well above the 50 mm that LH0 must exceed.
    WDialogPutInteger(1042, 4000);
    WDialogPutInteger(1057, 40);
    WDialogPutInteger(1059, 25);
    WDialogPutCheckBox(1060, 0);
}

}  // namespace

void GPDLGECP(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, const int32_t& KEYID, int32_t& IERR,
              int32_t& KZY, int32_t& IB, int32_t& IH, int32_t& ICS, int32_t& IA, int32_t& Ic, REAL& AS,
              REAL& ASBAR, REAL& BF, REAL& HF, REAL& BFA, REAL& HFA, REAL& DEQ, REAL& ES, int32_t& LH0,
              REAL& XM2, REAL& ZL) {
    (void)KEYID;
    int32_t size = -1;
    const std::string path = savedInputPath(NPATH, "woj-0605.TXT", PATH, size);
    IERR = 0;

    const FieldMap map{
        sizeInput("IB", IB, 1086, 1, "输入的 b 不能小于允许值 50 mm！", IERR),
        sizeInput("IH", IH, 1089, 2, "输入的 h 不能小于允许值 50 mm！", IERR),
        realInput("XM2", XM2, 1007, "(F9.3)", 16).then([&] { checkInput(XM2 < 0.01f, "Mq 不能≤ 0 ！", IERR); }),
        realInput("ASBAR", ASBAR, 1015, "(F9.1)", 7),
        realInput("AS", AS, 1017, "(F9.1)", 6).then([&] { checkInput(AS < 0.01f, "As不能≤ 0 ！", IERR); }),
        integerInput("LH0", LH0, 1042, 14).then([&] { checkInput(LH0 < 50, "跨度lo不能≤50mm ！", IERR); }),
        realInput("BFA", BFA, 1021, "(F7.0)", 10).then([&] {
            checkInput(flangeWidth(BFA, IB) == FlangeWidth::Narrower, "翼缘宽度b'f不得小于腹板宽度b！", IERR);
        }),
        realInput("HFA", HFA, 1023, "(F7.1)", 11).then([&] {
            checkInput(flangesReachDepth(IH, {HFA}), "翼缘厚度h'f不得大于截面高度h！", IERR);
        }),
        realInput("BF", BF, 1043, "(F7.0)", 8).then([&] {
            checkInput(flangeWidth(BF, IB) == FlangeWidth::Narrower, "翼缘宽度bf不得小于腹板宽度b！", IERR);
        }),
        realInput("HF", HF, 1046, "(F7.1)", 9).then([&] {
            // Each flange is first tested on its own; the next line then tests their sum against
            // h.
            checkInput(flangesReachDepth(IH, {HF}), "翼缘厚度hf不得大于截面高度h！", IERR);
            checkInput(flangesReachDepth(IH, {HFA, HF}), "翼缘总厚度h'f+hf不得大于截面高度h！", IERR);
            // Each flange fault has had its one box above (b'f 150 on a web
            // of 200 showed a second, "b'f不应小于b！"); a flange given by one
            // of its sizes only warns: the section is worked without it.
            checkFlangesGiven({BFA, HFA}, {BF, HF}, IERR, InputTally::Warn);
        }),
        realInput("DEQ", DEQ, 1065, "(F7.2)", 12).then([&] { checkInput(DEQ < 0.01f, "等效直径deq不能是0！", IERR); }),
        realInput("ZL", ZL, 1064, "(F9.2)", 17).then([&] { checkInput(ZL < 0.01f, "偏压构件，Nq不能是0！", IERR); }),
        listInput("ICS", ICS, 1035, GTCOMBCC, STCOMBCC, kGrades, 3),
        listInput("ES", ES, 1036, GTCOMBES, STCOMBES, listEs(), 13),
        integerInput("IA", IA, 1057, 4).then([&] {
            // The a >= h test below is skipped when a is 0 or h is under 50, so that a fault
            // already refused gets no second message.
            checkInput(IA == 0, "钢筋中心至混凝土近边距离a不能是 0 ！", IERR);
            // With a_s at or beyond h the effective depth is zero or negative and
            // every result after it is meaningless.
            checkInput(IA != 0 && IH >= 50 && IA >= IH, "钢筋中心至混凝土近边距离a不能大于截面高度 h ！", IERR);
        }),
        integerInput("Ic", Ic, 1059, 5).then([&] {
            // A zero cover returns before checkCoverCore can test it against b and h.
            if (checkInput(Ic == 0, "最外层纵向钢筋外边缘至受拉区底边距离cs不能是 0 ！", IERR)) return;
            checkCoverCore(Ic, "cs", IB, IH, IERR);
        }),
        checkBoxInput("KZY", KZY, 1060, CheckShows::Positive, 15),
    };

    // MODE 1 draws a preview only after a successful restore; the defaults path leaves the canvas
    // as it was.
    if (MODE == 1) {
        if (fillFromSaved(path, size, map)) {
            // The fill argument is -1 here, where the deflection routine on this dialog passes 0,
            // and no refusals argument is given.
            drawSection114(-1, IB, IH, BF, HF, BFA, HFA);
            return;
        }
        fillDefaults();
        return;
    }
    if (MODE != 0) return;

    // The values are read and checked first, and only then saved and drawn.
    getFields(map);
    saveFields(path, kFormat, " 这是ZUN-ECP屏幕交互输入形成的输入数据文件", map);
    drawSection114(-1, IB, IH, BF, HF, BFA, HFA);
}

}  // namespace woj

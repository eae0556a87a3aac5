#include "serviceability/gpdlgdfl.h"

#include <string>

#include "shell/options.h"
#include "basis/sectionshape.h"
#include "serviceability/gpdlgdcr.h"
#include "serviceability/gpdlgecp.h"
#include "shell/dialogio.h"
#include "shell/fieldmap.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

constexpr const char* kFormat = "(2(I5,','),2(I3,','),2(F9.1,','),4(F7.1,','),F10.0,',',I7,',',F12.3)";

void fillDefaults() {
    WDialogPutInteger(1086, 250);
    WDialogPutInteger(1089, 500);
    WDialogPutMenu(1035, ListTexts(listConcreteCrack()).entries(13, 3), 3, 13, 2);
    WDialogPutMenu(1036, ListTexts(listEs()).entries(4, 6), 6, 4, 2);
    WDialogPutInteger(1042, 4000);
    WDialogPutInteger(1057, 40);
}

}  // namespace

void GPDLGDFL(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, const int32_t& KEYID, int32_t& IERR,
              int32_t& IB, int32_t& IH, int32_t& ICS, int32_t& IA, REAL& AS, REAL& ASBAR, REAL& BF, REAL& HF,
              REAL& BFA, REAL& HFA, REAL& ES, int32_t& LH0, REAL& XM2) {
    (void)KEYID;
    int32_t size = -1;
    const std::string path = savedInputPath(NPATH, "woj-0606.TXT", PATH, size);
    IERR = 0;

    const FieldMap map{
        // No moment, no deflection: the stiffness of a cracked section under
        // no load came out as no number (psi = -infinity) and the compute
        // ended in the non-finite refusal; refused by name, as 805 on the
        // same dialog does (the field takes no negative value).
        realInput("XM2", XM2, 1007, "(F9.3)", 13).then([&] { checkInput(XM2 < 0.01f, "Mq 不能≤ 0 ！", IERR); }),
        realInput("ASBAR", ASBAR, 1015, "(F9.1)", 6),
        // Without tension bars the stiffness and the deflection come out as no
        // number at all: refuse to compute rather than report one.
        realInput("AS", AS, 1017, "(F9.1)", 5).then([&] { checkInput(AS < 0.01f, "As不能≤ 0 ！", IERR); }),
        integerInput("LH0", LH0, 1042, 12).then([&] { checkInput(LH0 < 1, "跨度lo不能≤0！", IERR); }),
        sizeInput("IB", IB, 1086, 1, "输入的 b 不能小于允许值 50 mm！", IERR),
        sizeInput("IH", IH, 1089, 2, "输入的 h 不能小于允许值 50 mm！", IERR),
        realInput("BFA", BFA, 1021, "(F7.0)", 9).then([&] {
            checkInput(flangeWidth(BFA, IB) == FlangeWidth::Narrower, "翼缘宽度b'f不得小于腹板宽度b！", IERR);
        }),
        realInput("HFA", HFA, 1023, "(F7.1)", 10).then([&] {
            checkInput(flangesReachDepth(IH, {HFA}), "翼缘厚度h'f不得大于截面高度h！", IERR);
        }),
        realInput("BF", BF, 1043, "(F7.0)", 7).then([&] {
            checkInput(flangeWidth(BF, IB) == FlangeWidth::Narrower, "翼缘宽度bf不得小于腹板宽度b！", IERR);
        }),
        realInput("HF", HF, 1046, "(F7.1)", 8).then([&] {
            checkInput(flangesReachDepth(IH, {HF}), "翼缘厚度hf不得大于截面高度h！", IERR);
            checkFlangesGiven({BFA, HFA}, {BF, HF}, IERR);
            checkInput(flangesReachDepth(IH, {HFA, HF}), "翼缘总厚度h'f+hf不得大于截面高度h！", IERR);
        }),
        listInput("ICS", ICS, 1035, GTCOMBCT, STCOMBCT, listConcreteCrack(), 3).then([&] {
            checkInput(ICS < 25, "钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", IERR, InputTally::Warn);
        }),
        listInput("ES", ES, 1036, GTCOMBES, STCOMBES, listEs(), 11),
        integerInput("IA", IA, 1057, 4).then([&] {
            checkInput(IA == 0, "钢筋中心至混凝土近边距离a不能是 0 ！", IERR);
            // With a_s at or beyond h the effective depth is zero or negative and
            // every result after it is meaningless.
            checkInput(IA != 0 && IH >= 50 && IA >= IH, "钢筋中心至混凝土近边距离a不能大于截面高度 h ！", IERR);
        }),
    };

    if (MODE == 1) {
        if (fillFromSaved(path, size, map)) {
            drawSection114(0, IB, IH, BF, HF, BFA, HFA, kDeflectionFlanges);
            return;
        }
        fillDefaults();
        return;
    }
    if (MODE != 0) return;

    getFields(map);
    saveFields(path, kFormat, " 这是ZUN-BMT屏幕交互输入形成的输入数据文件", map);
    drawSection114(0, IB, IH, BF, HF, BFA, HFA, kDeflectionFlanges);
}

}  // namespace woj

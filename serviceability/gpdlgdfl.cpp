#include "serviceability/gpdlgdfl.h"

#include <string>

#include "basis/options.h"
#include "preview/preview.h"
#include "serviceability/gpdlgdcr.h"
#include "serviceability/gpdlgecp.h"
#include "shell/dialogio.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

constexpr const char* kFormat = "(2(I5,','),2(I3,','),2(F9.1,','),4(F7.1,','),F10.0,',',I7,',',F12.3)";

struct Vars {
    int32_t IB, IH, ICS, IA;
    REAL AS, ASBAR, BF, HF, BFA, HFA, ES;
    int32_t LH0;
    REAL XM2;
};

void fillFromSaved(const Vars& v) {
    WDialogPutInteger(1086, v.IB);
    WDialogPutInteger(1089, v.IH);
    STCOMBCT(v.ICS, 1035, listConcreteCrack());
    STCOMBES(v.ES, 1036, listEs());
    WDialogPutReal(1007, v.XM2, "(F9.3)");
    WDialogPutReal(1015, v.ASBAR, "(F9.1)");
    WDialogPutReal(1017, v.AS, "(F9.1)");
    WDialogPutReal(1021, v.BFA, "(F7.0)");
    WDialogPutReal(1023, v.HFA, "(F7.1)");
    WDialogPutReal(1043, v.BF, "(F7.0)");
    WDialogPutReal(1046, v.HF, "(F7.1)");
    WDialogPutInteger(1042, v.LH0);
    WDialogPutInteger(1057, v.IA);
    drawSection114(0, v.IB, v.IH, v.BF, v.HF, v.BFA, v.HFA);
}

void fillDefaults() {
    WDialogPutInteger(1086, 250);
    WDialogPutInteger(1089, 500);
    WDialogPutMenu(1035, ListTexts(listConcreteCrack()).entries(13, 3), 3, 13, 2);
    WDialogPutMenu(1036, ListTexts(listEs()).entries(4, 6), 6, 4, 2);
    WDialogPutInteger(1042, 4000);
    WDialogPutInteger(1057, 40);
}

// A flange given by only one of its two sizes.
void flangePair(REAL width, REAL depth, const char* message, int32_t& IERR) {
    if ((width == 0.0f && depth > 0.0f) || (width > 0.0f && depth == 0.0f)) {
        inputError(message);
        WDialogPutString(1025, "等待计算。。。");
        IERR = 1;
    }
}

}  // namespace

void GPDLGDFL(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, const int32_t& KEYID, int32_t& IERR,
              int32_t& IB, int32_t& IH, int32_t& ICS, int32_t& IA, REAL& AS, REAL& ASBAR, REAL& BF, REAL& HF,
              REAL& BFA, REAL& HFA, REAL& ES, int32_t& LH0, REAL& XM2) {
    (void)KEYID;
    int32_t size = -1;
    const std::string path = savedInputPath(NPATH, "woj-0606.TXT", PATH, size);
    IERR = 0;

    if (MODE == 1) {
        if (size > 0) {
            // Read into a copy: a short or damaged file must not leave half
            // of the inputs changed.
            Vars v{IB, IH, ICS, IA, AS, ASBAR, BF, HF, BFA, HFA, ES, LH0, XM2};
            if (readSavedInputs(path, {v.IB, v.IH, v.ICS, v.IA, v.AS, v.ASBAR, v.BF, v.HF, v.BFA, v.HFA, v.ES,
                                       v.LH0, v.XM2})) {
                IB = v.IB; IH = v.IH; ICS = v.ICS; IA = v.IA; AS = v.AS; ASBAR = v.ASBAR; BF = v.BF;
                HF = v.HF; BFA = v.BFA; HFA = v.HFA; ES = v.ES; LH0 = v.LH0; XM2 = v.XM2;
                fillFromSaved(v);
                return;
            }
            warnDamagedInputs(path);
        }
        fillDefaults();
        return;
    }
    if (MODE != 0) return;

    WDialogGetReal(1007, XM2);
    WDialogGetReal(1015, ASBAR);
    WDialogGetReal(1017, AS);
    // Without tension bars the stiffness and the deflection come out as no
    // number at all: refuse to compute rather than report one.
    checkInput(AS < 0.01f, "AS不能≤ 0 ！", IERR);
    WDialogGetInteger(1042, LH0);
    checkInput(LH0 < 1, "跨度不能≤0！", IERR);
    readSizeField(1086, "输入的 b 不能小于允许值 50 mm！", IB, IERR);
    readSizeField(1089, "输入的 h 不能小于允许值 50 mm！", IH, IERR);
    const double b = IB, h = IH;
    WDialogGetReal(1021, BFA);
    checkInput(BFA > 0.01f && BFA <= b, "翼缘宽度不得小于腹板宽度！", IERR);
    WDialogGetReal(1023, HFA);
    checkInput(HFA >= h, "翼缘厚度不得大于截面高度！", IERR);
    WDialogGetReal(1043, BF);
    checkInput(BF > 0.01f && BF <= b, "翼缘宽度不得小于腹板宽度！", IERR);
    WDialogGetReal(1046, HF);
    checkInput(HF >= h, "翼缘厚度不得大于截面高度！", IERR);
    flangePair(BFA, HFA, "b'f与h'f应同为0或同＞0！", IERR);
    flangePair(BF, HF, "bf与hf应同为0或同＞0！", IERR);
    checkInput(double(HF) + double(HFA) >= h, "翼缘总厚度不得大于截面高度！", IERR);
    GTCOMBCT(1035, listConcreteCrack(), ICS);
    if (ICS < 25) inputError("钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！");
    GTCOMBES(1036, listEs(), ES);
    WDialogGetInteger(1057, IA);
    checkInput(IA == 0, "钢筋中心至混凝土近边距离不能是 0 ！", IERR);
    // With a_s at or beyond h the effective depth is zero or negative and
    // every result after it is meaningless.
    checkInput(IA != 0 && IH >= 50 && IA >= IH, "钢筋中心至混凝土近边距离不能大于截面高度 h ！", IERR);

    writeSavedInputs(path, kFormat,
                     {IB, IH, ICS, IA, double(AS), double(ASBAR), double(BF), double(HF), double(BFA), double(HFA),
                      double(ES), LH0, double(XM2)},
                     {" 这是ZUN-BMT屏幕交互输入形成的输入数据文件",
                      " IB,IH,ICS,IA,AS,ASBAR,BF,HF,BFA,HFA,ES,LH0,XM2"});
    drawSection114(0, IB, IH, BF, HF, BFA, HFA);
}

}  // namespace woj

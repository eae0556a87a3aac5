#include "serviceability/gpdlgecp.h"

#include <string>
#include <vector>

#include "basis/options.h"
#include "preview/preview.h"
#include "serviceability/gpdlgdcr.h"
#include "shell/dialogio.h"
#include "toolkit/toolkit.h"

namespace woj {

void drawSection114(int32_t KFILL, int32_t IB, int32_t IH, REAL BF, REAL HF, REAL BFA, REAL HFA) {
    WDialogSelect(114);
    IGrSelect(3, 1003);
    FIGIO(13, KFILL, IB, IH, BF, HF, BFA, HFA, REAL(0.0f));
}

void fieldSection114(int32_t KFILL) {
    const int32_t IB = fieldInteger(1086), IH = fieldInteger(1089);
    const REAL bfa = fieldReal(1021), hfa = fieldReal(1023), bf = fieldReal(1043), hf = fieldReal(1046);
    IGrSelect(3, 1003);
    FIGIO(13, KFILL, IB, IH, bf, hf, bfa, hfa, REAL(0.0f));
}

namespace {

constexpr const char* kGrades = "C25C30C35C40C45C50";
constexpr const char* kFormat =
    "(5(I5,','),6(F7.1,','),F7.2,',',F9.0,',',I7,',',I3,',',F9.3,',',F9.3)";

struct Vars {
    int32_t IB, IH, ICS, IA, Ic;
    REAL AS, ASBAR, BF, HF, BFA, HFA, DEQ, ES;
    int32_t LH0, KZY;
    REAL XM2, ZL;
};

void fillFromSaved(const Vars& v) {
    WDialogPutInteger(1086, v.IB);
    WDialogPutInteger(1089, v.IH);
    WDialogPutReal(1021, v.BFA, "(F7.0)");
    WDialogPutReal(1023, v.HFA, "(F7.1)");
    WDialogPutReal(1043, v.BF, "(F7.0)");
    WDialogPutReal(1046, v.HF, "(F7.1)");
    STCOMBCC(v.ICS, 1035, kGrades);
    STCOMBES(v.ES, 1036, listEs());
    WDialogPutReal(1007, v.XM2, "(F9.3)");
    WDialogPutReal(1015, v.ASBAR, "(F9.1)");
    WDialogPutReal(1017, v.AS, "(F9.1)");
    WDialogPutInteger(1042, v.LH0);
    WDialogPutInteger(1057, v.IA);
    WDialogPutInteger(1059, v.Ic);
    WDialogPutReal(1065, v.DEQ, "(F7.2)");
    WDialogPutReal(1064, v.ZL, "(F9.2)");
    WDialogPutCheckBox(1060, v.KZY > 0 ? 1 : 0);
    drawSection114(-1, v.IB, v.IH, v.BF, v.HF, v.BFA, v.HFA);
}

void fillDefaults() {
    WDialogPutInteger(1086, 250);
    WDialogPutInteger(1089, 500);
    WDialogPutMenu(1035, ListTexts(kGrades).entries(6, 3), 3, 6, 1);
    WDialogPutMenu(1036, ListTexts(listEs()).entries(4, 6), 6, 4, 2);
    WDialogPutReal(1065, 20.0, "(F7.2)");
    WDialogPutInteger(1042, 4000);
    WDialogPutInteger(1057, 40);
    WDialogPutInteger(1059, 25);
    WDialogPutCheckBox(1060, 0);
}

// A counted check that sets IERR to 1.
}  // namespace

void GPDLGECP(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, const int32_t& KEYID, int32_t& IERR,
              int32_t& KZY, int32_t& IB, int32_t& IH, int32_t& ICS, int32_t& IA, int32_t& Ic, REAL& AS,
              REAL& ASBAR, REAL& BF, REAL& HF, REAL& BFA, REAL& HFA, REAL& DEQ, REAL& ES, int32_t& LH0,
              REAL& XM2, REAL& ZL) {
    (void)KEYID;
    int32_t size = -1;
    const std::string path = savedInputPath(NPATH, "woj-0605.TXT", PATH, size);
    IERR = 0;

    if (MODE == 1) {
        if (size > 0) {
            // Read into a copy: a short or damaged file must not leave half
            // of the inputs changed.
            Vars v{IB, IH, ICS, IA, Ic, AS, ASBAR, BF, HF, BFA, HFA, DEQ, ES, LH0, KZY, XM2, ZL};
            if (readSavedInputs(path, {v.IB, v.IH, v.ICS, v.IA, v.Ic, v.AS, v.ASBAR, v.BF, v.HF, v.BFA, v.HFA,
                                       v.DEQ, v.ES, v.LH0, v.KZY, v.XM2, v.ZL})) {
                IB = v.IB; IH = v.IH; ICS = v.ICS; IA = v.IA; Ic = v.Ic; AS = v.AS; ASBAR = v.ASBAR;
                BF = v.BF; HF = v.HF; BFA = v.BFA; HFA = v.HFA; DEQ = v.DEQ; ES = v.ES; LH0 = v.LH0;
                KZY = v.KZY; XM2 = v.XM2; ZL = v.ZL;
                fillFromSaved(v);
                return;
            }
            warnDamagedInputs(path);
        }
        fillDefaults();
        return;
    }
    if (MODE != 0) return;

    readSizeField(1086, "输入的 b 不能小于允许值 50 mm！", IB, IERR);
    readSizeField(1089, "输入的 h 不能小于允许值 50 mm！", IH, IERR);
    WDialogGetReal(1007, XM2);
    checkInput(XM2 < 0.01f, "M 不能≤ 0 ！", IERR);
    WDialogGetReal(1015, ASBAR);
    WDialogGetReal(1017, AS);
    checkInput(AS < 0.01f, "AS不能≤ 0 ！", IERR);
    WDialogGetInteger(1042, LH0);
    checkInput(LH0 < 50, "跨度不能≤50mm ！", IERR);
    const double b = IB, h = IH;
    WDialogGetReal(1021, BFA);
    checkInput(BFA > 0.01f && BFA <= b, "翼缘宽度不得小于腹板宽度！", IERR);
    WDialogGetReal(1023, HFA);
    checkInput(HFA >= h, "翼缘厚度不得大于截面高度！", IERR);
    WDialogGetReal(1043, BF);
    checkInput(BF > 0.01f && BF <= b, "翼缘宽度不得小于腹板宽度！", IERR);
    WDialogGetReal(1046, HF);
    checkInput(HF >= h, "翼缘厚度不得大于截面高度！", IERR);
    checkInput(double(HF) + double(HFA) >= h, "翼缘总厚度不得大于截面高度！", IERR);
    checkInput(BFA > 0.01f && BFA <= b, "b'f不应小于b！", IERR);
    checkInput(BF > 0.01f && BF <= b, "b'f不应小于b！", IERR);
    if ((BFA < 0.1f && HFA >= 0.1f) || (BFA > 0.1f && HFA < 0.1f)) inputError("b'f与h'f应同为0或同＞0！");
    checkInput(HFA >= h, "h’f不能大于h！", IERR);
    if ((BF < 0.1f && HF >= 0.1f) || (BF > 0.1f && HF < 0.1f)) inputError("bf与hf应同为0或同＞0！");
    checkInput(HF >= h, "hf不能大于h！", IERR);
    WDialogGetReal(1065, DEQ);
    checkInput(DEQ < 0.01f, "等效直径不能是0！", IERR);
    WDialogGetReal(1064, ZL);
    checkInput(ZL < 0.01f, "偏压构件，Nq不能是0！", IERR);
    GTCOMBCC(1035, kGrades, ICS);
    GTCOMBES(1036, listEs(), ES);
    WDialogGetInteger(1057, IA);
    checkInput(IA == 0, "钢筋中心至混凝土近边距离不能是 0 ！", IERR);
    // With a_s at or beyond h the effective depth is zero or negative and
    // every result after it is meaningless.
    checkInput(IA != 0 && IH >= 50 && IA >= IH, "钢筋中心至混凝土近边距离不能大于截面高度 h ！", IERR);
    WDialogGetInteger(1059, Ic);
    checkInput(Ic == 0, "最外层纵向钢筋外边缘至受拉区底边距离不能是 0 ！", IERR);
    int32_t box = 0;
    WDialogGetCheckBox(1060, box);
    KZY = box == 1 ? 1 : 0;

    writeSavedInputs(path, kFormat,
                     {IB, IH, ICS, IA, Ic, double(AS), double(ASBAR), double(BF), double(HF), double(BFA),
                      double(HFA), double(DEQ), double(ES), LH0, KZY, double(XM2), double(ZL)},
                     {" 这是ZUN-ECP屏幕交互输入形成的输入数据文件",
                      " IB,IH,ICS,IA,Ic,AS,ASBAR,BF,HF,BFA,HFA,DEQ,ES,LH0,KZY,XM2,ZL"});
    drawSection114(-1, IB, IH, BF, HF, BFA, HFA);
}

}  // namespace woj

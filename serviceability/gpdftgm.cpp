#include "serviceability/gpdftgm.h"

#include <string>

#include "preview/preview.h"
#include "runtime/units.h"
#include "shell/dialogio.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

const ListTexts kConcrete("C25C30C35C40C45C50");
const ListTexts kStirrupDia("  66.5  8 10 12 14 16");

constexpr const char* kFormat = "(11(I5,','),F7.0,',',I6,',',F7.0,6(',',F8.1))";
// Reals are shown as wide as their fields: a narrower format would show
// large values as asterisks, which read back as no number at all.
constexpr const char* kRealFormat = "(F8.1)";

struct Vars {
    int32_t IB, IH, ICS, ISS, JSS, IA, IAB, IDG, JZS, KS, BF;
    REAL HF;
    int32_t BFA;
    REAL HFA, AS, ASBAR, XM2, XM1, VM2, VM1;
};

bool readSaved(const std::string& path, Vars& v) {
    return readSavedInputs(path, {v.IB, v.IH, v.ICS, v.ISS, v.JSS, v.IA, v.IAB, v.IDG, v.JZS, v.KS, v.BF, v.HF,
                                  v.BFA, v.HFA, v.AS, v.ASBAR, v.XM2, v.XM1, v.VM2, v.VM1});
}

void writeSaved(const std::string& path, const Vars& v) {
    writeSavedInputs(path, kFormat,
                     {v.IB, v.IH, v.ICS, v.ISS, v.JSS, v.IA, v.IAB, v.IDG, v.JZS, v.KS, v.BF, double(v.HF), v.BFA,
                      double(v.HFA), double(v.AS), double(v.ASBAR), double(v.XM2), double(v.XM1), double(v.VM2),
                      double(v.VM1)},
                     {" 这是ZUN-FATIG屏幕交互输入形成的输入数据文件",
                      " IB,IH,ICS,ISS,JSS,IA,IAB,IDG,JZS,KS,BF,HF,BFA,HFA,AS,ASBAR,XM2,XM1,VM2,VM1"});
}

// The section with both flanges, on the preview canvas of the current dialog.
void drawPreview(const Vars& v) {
    IGrSelect(3, 1003);
    const REAL bf = static_cast<double>(v.BF), bfa = static_cast<double>(v.BFA), zero = 0.0f;
    FIGIO(13, 0, v.IB, v.IH, bf, v.HF, bfa, v.HFA, zero);
}

void fillFromSaved(const Vars& v) {
    WDialogPutInteger(1090, v.IB);
    WDialogPutInteger(1120, v.IH);
    WDialogPutInteger(1089, v.BFA);
    WDialogPutReal(1023, v.HFA, kRealFormat);
    WDialogPutInteger(1119, v.BF);
    WDialogPutReal(1046, v.HF, kRealFormat);
    WDialogPutInteger(1042, v.IA);
    WDialogPutInteger(1057, v.IAB);
    STCOMBCC(v.ICS, 1035, kConcrete);
    STCOMBGJ(v.ISS, 1036, steelGradeTexts());
    STCOMBGJ(v.JSS, 1037, steelGradeTexts());
    WDialogPutReal(1007, v.AS, kRealFormat);
    WDialogPutReal(1015, v.ASBAR, kRealFormat);
    WDialogPutInteger(1059, v.JZS);
    STCOMBGD(v.IDG, 1054, kStirrupDia);
    WDialogPutInteger(1086, v.KS);
    WDialogPutReal(1017, v.XM2, kRealFormat);
    WDialogPutReal(1019, v.XM1, kRealFormat);
    WDialogPutReal(1064, v.VM2, kRealFormat);
    WDialogPutReal(1065, v.VM1, kRealFormat);
    drawPreview(v);
}

// A beam that passes every check of the dialog as it opens: C30, HRB400
// bars, HRB335 stirrups, no flanges, 4 bars of 22 mm below and 2 of 16 above.
void fillDefaults() {
    const Vars v{400, 800, 30, 400, 335, 40, 40, 7, 2, 150, 0, 0.0f, 0, 0.0f, 1520.0f, 402.0f,
                 250.0f, 80.0f, 160.0f, 50.0f};
    fillFromSaved(v);
}

void notice(std::string_view text, std::string_view title, int32_t& IERR) {
    WMessageBox(0, 3, 1, text, title);
    IERR = 1;
}

void countedError(std::string_view text, int32_t& IERR) {
    inputError(text);
    IERR = 1;
}

}  // namespace

void GTCOMBJ(const int32_t& IFIELD, const ListTexts&, int32_t& KSTEEL) {
    int32_t n = 0;
    WDialogGetMenu(IFIELD, n);
    KSTEEL = n == 2 ? 400 : 335;
}

void STCOMBJ(const int32_t& KSTEEL, const int32_t& IFIELD, const ListTexts& LIST) {
    WDialogPutMenu(IFIELD, LIST.entries(2, 3), 3, 2, KSTEEL == 400 ? 2 : 1);
}

void GTCOMGZS(const int32_t& IFIELD, const ListTexts&, int32_t& JZS) {
    int32_t n = 0;
    WDialogGetMenu(IFIELD, n);
    JZS = n >= 1 && n <= 5 ? n + 1 : 2;
}

void STCOMGZS(int32_t& JZS, const int32_t& IFIELD, const ListTexts& LIST) {
    if (JZS < 2 || JZS > 6) JZS = 2;
    WDialogPutMenu(IFIELD, LIST.entries(5, 3), 3, 5, JZS - 1);
}

void GPDFTGM(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, int32_t& IERR, int32_t& IB, int32_t& IH,
             int32_t& IA, int32_t& IAB, int32_t& ICS, int32_t& ISS, int32_t& JSS, int32_t& IDG, int32_t& JZS,
             int32_t& KS, int32_t& BF, REAL& HF, int32_t& BFA, REAL& HFA, REAL& AS, REAL& ASBAR, REAL& XM2,
             REAL& XM1, REAL& VM2, REAL& VM1) {
    int32_t size = -1;
    const std::string path = savedInputPath(NPATH, "woj-0701.TXT", PATH, size);
    IERR = 0;

    if (MODE == 1) {
        if (size > 0) {
            // Read into a copy: a short or damaged file must not leave half
            // of the inputs changed.
            Vars v{IB, IH, ICS, ISS, JSS, IA, IAB, IDG, JZS, KS, BF, HF, BFA, HFA, AS, ASBAR, XM2, XM1, VM2, VM1};
            if (readSaved(path, v)) {
                IB = v.IB; IH = v.IH; ICS = v.ICS; ISS = v.ISS; JSS = v.JSS; IA = v.IA; IAB = v.IAB;
                IDG = v.IDG; JZS = v.JZS; KS = v.KS; BF = v.BF; HF = v.HF; BFA = v.BFA; HFA = v.HFA;
                AS = v.AS; ASBAR = v.ASBAR; XM2 = v.XM2; XM1 = v.XM1; VM2 = v.VM2; VM1 = v.VM1;
                fillFromSaved(v);
                return;
            }
            warnDamagedInputs(path);
        }
        fillDefaults();
        return;
    }
    if (MODE != 0) return;

    readSizeField(1090, "输入的 b 不能小于允许值 50 mm！", IB, IERR);
    readSizeField(1120, "输入的 h 不能小于允许值 50 mm！", IH, IERR);
    WDialogGetReal(1007, AS);
    WDialogGetReal(1015, ASBAR);
    GTCOMBCC(1035, kConcrete, ICS);
    if (ICS < 30)
        countedError("承受重复荷载作用的钢筋混凝土结构构件，混凝土强度等级不能低于C30 ！", IERR);
    GTCOMBGJ(1036, steelGradeTexts(), ISS);
    if (ISS != 335 && ISS != 400) notice("此功能对335和400级之外的钢筋不能计算！", "提示！", IERR);
    GTCOMBGJ(1037, steelGradeTexts(), JSS);
    if (JSS < 335 || JSS > 400) notice("此功能对335和400级之外的箍筋不能计算！", "提示！", IERR);
    if (ICS < 30 && ISS >= 500) countedError("500级和以上钢筋不能用在低于C30混凝土中 ！", IERR);
    if (ICS < 30 && JSS >= 500) countedError("500级和以上钢筋不能用在低于C30混凝土中 ！", IERR);

    WDialogGetInteger(1089, BFA);
    WDialogGetReal(1023, HFA);
    WDialogGetInteger(1119, BF);
    WDialogGetReal(1046, HF);
    if (BFA > 0 && BFA <= IB) countedError("b'f不应小于b！", IERR);
    if (BF > 0 && BF <= IB) countedError("bf不应小于b！", IERR);
    if ((BFA == 0 && HFA >= 0.1f) || (BFA > 0 && HFA < 0.1f)) inputError("b'f与h'f应同为0或同＞0！");
    if (HFA >= IH) countedError("h’f不能大于h！", IERR);
    if ((BF == 0 && HF >= 0.1f) || (BF > 0 && HF < 0.1f)) inputError("bf与hf应同为0或同＞0！");
    if (HF >= IH) countedError("hf不能大于h！", IERR);

    WDialogGetInteger(1042, IA);
    if (IA == 0) countedError("钢筋中心至混凝土近边距离不能是 0 ！", IERR);
    WDialogGetInteger(1057, IAB);
    if (ASBAR > 0.0f && IAB == 0) countedError("A's＞0，a's不能等于0！", IERR);
    if (ASBAR <= 0.0f && IAB != 0) countedError("A's=0.0，a'应填 0 ！", IERR);

    WDialogGetInteger(1059, JZS);
    GTCOMBGD(1054, kStirrupDia, IDG);
    WDialogGetInteger(1086, KS);
    if (KS <= 0) countedError("箍筋间距s不能≤ 0 ！", IERR);

    WDialogGetReal(1017, XM2);
    WDialogGetReal(1019, XM1);
    WDialogGetReal(1064, VM2);
    WDialogGetReal(1065, VM1);
    if (HF > 0.0f || BF > 0) notice("ZUN还不能用于工字形截面！", "提示!", IERR);

    const Vars v{IB, IH, ICS, ISS, JSS, IA, IAB, IDG, JZS, KS, BF, HF, BFA, HFA, AS, ASBAR, XM2, XM1, VM2, VM1};
    writeSaved(path, v);
    WDialogSelect(124);
    drawPreview(v);
}

}  // namespace woj

#include "serviceability/gpdftgm.h"

#include <string>

#include "basis/sectionshape.h"
#include "preview/preview.h"
#include "serviceability/fatigue.h"
#include "shell/dialogio.h"
#include "shell/fieldmap.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

const ListTexts kConcrete("C25C30C35C40C45C50");
const ListTexts kStirrupDia("  66.5  8 10 12 14 16");

constexpr const char* kFormat = "(11(I5,','),F7.0,',',I6,',',F7.0,6(',',F8.1))";
// Reals are shown as wide as their fields: a narrower format would show
// large values as asterisks, which read back as no number at all.
constexpr const char* kRealFormat = "(F8.1)";

// A beam that passes every check of the dialog as it opens: C30, HRB400
// bars, HRB335 stirrups, no flanges, 4 bars of 22 mm below and 2 of 16 above.
void fillDefaults() {
    WDialogPutInteger(1090, 400);
    WDialogPutInteger(1120, 800);
    WDialogPutInteger(1089, 0);
    WDialogPutReal(1023, 0.0, kRealFormat);
    WDialogPutInteger(1119, 0);
    WDialogPutReal(1046, 0.0, kRealFormat);
    WDialogPutInteger(1042, 40);
    WDialogPutInteger(1057, 40);
    STCOMBCC(30, 1035, kConcrete);
    STCOMBGJ(400, 1036, steelGradeTexts());
    STCOMBGJ(335, 1037, steelGradeTexts());
    WDialogPutReal(1007, 1520.0, kRealFormat);
    WDialogPutReal(1015, 402.0, kRealFormat);
    WDialogPutInteger(1059, 2);
    STCOMBGD(7, 1054, kStirrupDia);
    WDialogPutInteger(1086, 150);
    WDialogPutReal(1017, 250.0, kRealFormat);
    WDialogPutReal(1019, 80.0, kRealFormat);
    WDialogPutReal(1064, 160.0, kRealFormat);
    WDialogPutReal(1065, 50.0, kRealFormat);
    fatigueSectionPreview(400, 800, 0, 0.0f, 0, 0.0f);
}

void notice(std::string_view text, std::string_view title, int32_t& IERR) {
    WMessageBox(0, 3, 1, text, title);
    IERR = 1;
}

}  // namespace

bool fatigueTensionFlange(int32_t IB, int32_t BF, double HF) {
    return (BF > 0 || HF > 0.0) && flangeWidth(BF, IB) != FlangeWidth::Web;
}

bool fatigueSectionTaken(int32_t IB, int32_t IH, int32_t BF, double HF, int32_t BFA, double HFA) {
    if (IB < kLeastSectionSize || IH < kLeastSectionSize) return false;
    if (fatigueTensionFlange(IB, BF, HF)) return false;
    return !sectionForm(IB, IH, {double(BFA), HFA}, {double(BF), HF}).refused();
}

void fatigueSectionPreview(int32_t IB, int32_t IH, int32_t BF, REAL HF, int32_t BFA, REAL HFA) {
    if (!fatigueSectionTaken(IB, IH, BF, HF, BFA, HFA)) {
        clearPreview();
        return;
    }
    IGrSelect(3, 1003);
    // A compression flange the check leaves out (too thin, or given by one
    // of its sizes) is computed as none: drawn so.
    const Flange top = fatigueFlange(IB, {double(BFA), HFA}), bottom = takenFlange({double(BF), HF});
    FIGIO(13, 0, IB, IH, REAL(bottom.width), REAL(bottom.thickness), REAL(top.width), REAL(top.thickness),
          REAL(0.0f));
}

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

    constexpr const char* kHighSteel = "500级和以上钢筋不能用在低于C30混凝土中 ！";
    const FieldMap map{
        sizeInput("IB", IB, 1090, 1, "输入的 b 不能小于允许值 50 mm！", IERR),
        sizeInput("IH", IH, 1120, 2, "输入的 h 不能小于允许值 50 mm！", IERR),
        realInput("AS", AS, 1007, kRealFormat, 15),
        realInput("ASBAR", ASBAR, 1015, kRealFormat, 16),
        listInput("ICS", ICS, 1035, GTCOMBCC, STCOMBCC, kConcrete, 3).then([&] {
            checkInput(ICS < 30, "承受重复荷载作用的钢筋混凝土结构构件，混凝土强度等级不能低于C30 ！", IERR);
        }),
        listInput("ISS", ISS, 1036, GTCOMBGJ, STCOMBGJ, steelGradeTexts(), 4).then([&] {
            if (ISS != 335 && ISS != 400) notice("此功能对335和400级之外的钢筋不能计算！", "提示！", IERR);
        }),
        listInput("JSS", JSS, 1037, GTCOMBGJ, STCOMBGJ, steelGradeTexts(), 5).then([&] {
            if (JSS < 335 || JSS > 400) notice("此功能对335和400级之外的箍筋不能计算！", "提示！", IERR);
            checkInput(ICS < 30 && ISS >= 500, kHighSteel, IERR);
            checkInput(ICS < 30 && JSS >= 500, kHighSteel, IERR);
        }),
        integerInput("BFA", BFA, 1089, 13),
        realInput("HFA", HFA, 1023, kRealFormat, 14),
        integerInput("BF", BF, 1119, 11),
        realInput("HF", HF, 1046, kRealFormat, 12).then([&] {
            // A flange as wide as the web is the rectangle: nothing to refuse.
            checkInput(flangeWidth(BFA, IB) == FlangeWidth::Narrower, "b'f不应小于b！", IERR);
            checkInput(flangeWidth(BF, IB) == FlangeWidth::Narrower, "bf不应小于b！", IERR);
            checkFlangesGiven({double(BFA), HFA}, {}, IERR, InputTally::Warn);
            const bool topTooDeep = checkInput(flangesReachDepth(IH, {HFA}), "h’f不能大于h！", IERR);
            checkFlangesGiven({}, {double(BF), HF}, IERR, InputTally::Warn);
            const bool bottomTooDeep = checkInput(flangesReachDepth(IH, {HF}), "hf不能大于h！", IERR);
            // A bottom flange as wide as the web is taken (the rectangle)
            // with its thickness: the two together must leave the web some
            // height, as every flanged dialog's do.
            checkInput(!topTooDeep && !bottomTooDeep && flangesReachDepth(IH, {HFA, HF}),
                       "翼缘总厚度h'f+hf不得大于截面高度h！", IERR);
        }),
        integerInput("IA", IA, 1042, 6).then([&] { checkInput(IA == 0, "钢筋中心至混凝土近边距离a不能是 0 ！", IERR); }),
        integerInput("IAB", IAB, 1057, 7).then([&] {
            checkInput(ASBAR > 0.0f && IAB == 0, "A's＞0，a'不能等于0！", IERR);
            checkInput(ASBAR <= 0.0f && IAB != 0, "A's=0.0，a'应填 0 ！", IERR);
            // Steel at or past the far face: h0 came out -429 mm, z0 -413.4 mm
            // and "满足要求" followed.
            checkSteelInSection(IH, {{"a", double(IA)}, {"a'", double(IAB)}}, IERR);
        }),
        integerInput("JZS", JZS, 1059, 9),
        listInput("IDG", IDG, 1054, GTCOMBGD, STCOMBGD, kStirrupDia, 8),
        integerInput("KS", KS, 1086, 10).then([&] { checkInput(KS <= 0, "箍筋间距s不能≤ 0 ！", IERR); }),
        // The check is of the face M^f_max puts in compression, with As in
        // tension (the field takes no negative value): a largest moment of
        // zero leaves no such face, and its ratios no number (a verdict on
        // them followed). A hogging region is the member upside down.
        realInput("XM2", XM2, 1017, kRealFormat, 17).then([&] {
            checkInput(!(XM2 > 0.0f), "Mfmax须＞0（负弯矩区将As、A's互换、弯矩反号输入）！", IERR);
        }),
        // A minimum above the maximum is no load range: the stress ratios came
        // out above 1, past every fatigue table, and a verdict followed.
        realInput("XM1", XM1, 1019, kRealFormat, 18).then([&] {
            checkInput(XM1 > XM2, "Mfmin不能大于Mfmax！", IERR);
        }),
        realInput("VM2", VM2, 1064, kRealFormat, 19),
        realInput("VM1", VM1, 1065, kRealFormat, 20).then([&] {
            checkInput(VM1 > VM2, "Vfmin不能大于Vfmax！", IERR);
            // The stirrups take a shear of either sign alike: V^f_max is the
            // one of the larger size. A cycle from +20 to -95 kN was checked
            // at 20 kN and passed where 95 kN needs stirrups.
            checkInput(!(VM1 > VM2) && -VM1 > VM2, "|Vfmin|不能大于Vfmax（以绝对值较大的剪力为Vfmax）！", IERR);
            // Both shears zero leave check 3 its stress ratio Vfmin/Vfmax no
            // number (its result was refused as not finite, naming no field).
            checkInput(!(VM1 > VM2) && !(-VM1 > VM2) && !(VM2 > 0.0f),
                       "Vfmax须＞0（Vfmax、Vfmin同为0时无应力比Vfmin/Vfmax）！", IERR);
            if (fatigueTensionFlange(IB, BF, HF)) notice("ZUN还不能用于工字形截面！", "提示!", IERR);
        }),
    };

    if (MODE == 1) {
        if (fillFromSaved(path, size, map)) {
            fatigueSectionPreview(IB, IH, BF, HF, BFA, HFA);
            return;
        }
        fillDefaults();
        return;
    }
    if (MODE != 0) return;

    getFields(map);
    saveFields(path, kFormat, " 这是ZUN-FATIG屏幕交互输入形成的输入数据文件", map);
    WDialogSelect(124);
    fatigueSectionPreview(IB, IH, BF, HF, BFA, HFA);
}

}  // namespace woj

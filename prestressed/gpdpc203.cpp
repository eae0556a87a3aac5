#include "prestressed/gpdpc203.h"

#include <string>

#include "prestressed/pcoptions.h"
#include "prestressed/zunpc0.h"
#include "preview/preview.h"
#include "shell/dialogio.h"
#include "shell/fieldmap.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

const int32_t kStrandClasses[4] = {1570, 1720, 1860, 1960};

constexpr const char* kFormat = "(11(I6,','),3(F8.1,','),F8.1)";
// The areas are shown as wide as the saved file keeps them: the field's own
// F7.1 would show 100000 mm2 and more as asterisks, which read back as no
// number at all.
constexpr const char* kAreaFormat = "(F8.1)";

// A plain b x h rectangle.
void drawPreview(int32_t IB, int32_t IH) {
    if (!previewSizesTaken({IB, IH})) return;
    IGrSelect(3, 1003);
    const REAL b = static_cast<double>(IB), zero = 0.0f;
    FIGIO(13, 0, IB, IH, b, zero, b, zero, zero);
}

// The areas keep what the dialog resource gives them.
void fillDefaults() {
    WDialogPutInteger(1090, 300);
    WDialogPutInteger(1120, 400);
    WDialogPutInteger(1042, 40);
    WDialogPutInteger(1057, 40);
    WDialogPutInteger(1059, 80);
    WDialogPutInteger(1086, 80);
    WDialogPutInteger(1089, 10);
    WDialogPutMenu(1035, listConcretePC(), 3, 11, 1);
    WDialogPutMenu(1036, steelGradeTexts(), 3, 6, 2);
    WDialogPutMenu(1037, listStrandClass(), 4, 4, 2);
    WDialogPutInteger(1119, 800);
}

// Layers that each lie inside the section may still cross: with a_s + a'_s
// or a_p + a'_p at h or more the compression-side steel lies at or below the
// tension-side steel, the lever arm h0 - a' is zero or negative and the member
// came out in large eccentricity. A face's far layer is placed only by its
// area (a'_s by A'_s, a'_p by A'_p). A height below 50 mm is refused by its
// own check first.
void checkLayersApart(int32_t IH, int32_t IA, int32_t IAB, bool withAsb, int32_t IAP, int32_t IAPB,
                      bool withApb, int32_t& IERR) {
    if (IH < 50) return;
    std::string crossed;
    if (withApb && IAP + IAPB >= IH) crossed = "ap+a'p";
    if (withAsb && IA + IAB >= IH) crossed += (crossed.empty() ? "" : "、") + std::string("as+a's");
    checkInput(!crossed.empty(), "两侧钢筋中心至近边距离之和" + crossed + "必须小于截面高 h ！", IERR,
               InputTally::AddOne);
}

}  // namespace

const std::vector<std::string>& listStrandClass() {
    static const std::vector<std::string> t = {"1570", "1720", "1860", "1960"};
    return t;
}

void GTCOMGJX(const int32_t& IFIELD, const ListTexts&, int32_t& JSS) {
    int32_t n = 0;
    WDialogGetMenu(IFIELD, n);
    JSS = (n >= 1 && n <= 4) ? kStrandClasses[n - 1] : 1570;
}

void STCOMGJX(const int32_t& JSS, const int32_t& IFIELD, const ListTexts& LIST) {
    int32_t entry = 1;
    for (int32_t i = 0; i < 4; ++i)
        if (kStrandClasses[i] == JSS) entry = i + 1;
    WDialogPutMenu(IFIELD, LIST.entries(4, 4), 4, 4, entry);
}

void GPDP1(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, int32_t& IERR, int32_t& IB,
           int32_t& IH, int32_t& ICS, int32_t& ISS, int32_t& JSS, int32_t& IA, int32_t& IAB,
           int32_t& IAP, int32_t& IAPB, int32_t& IE, int32_t& IXGM, REAL& AP, REAL& APB, REAL& AS,
           REAL& ASBAR) {
    int32_t size = -1;
    const std::string path = savedInputPath(NPATH, "woj-0203.TXT", PATH, size);
    IERR = 0;

    const FieldMap map{
        sizeInput("IB", IB, 1090, 1, "输入的 b 不能小于允许值 50 mm！", IERR),
        sizeInput("IH", IH, 1120, 2, "输入的 h 不能小于允许值 50 mm！", IERR),
        listInput("ICS", ICS, 1035, GTCOMBPC, STCOMBPC, listConcretePC(), 3),
        listInput("ISS", ISS, 1036, GTCOMBGJ, STCOMBGJ, steelGradeTexts(), 4),
        listInput("JSS", JSS, 1037, GTCOMGJX, STCOMGJX, listStrandClass(), 5),
        realInput("ASBAR", ASBAR, 1007, kAreaFormat, 15),
        realInput("APB", APB, 1015, kAreaFormat, 13),
        realInput("AP", AP, 1017, kAreaFormat, 12),
        realInput("AS", AS, 1019, kAreaFormat, 14),
        integerInput("IA", IA, 1042, 6),
        integerInput("IAB", IAB, 1057, 7),
        integerInput("IAP", IAP, 1059, 8),
        integerInput("IAPB", IAPB, 1086, 9),
        integerInput("IE", IE, 1089, 10),
        integerInput("IXGM", IXGM, 1119, 11).then([&] {
            checkInput(IA == 0, "钢筋中心至混凝土近边距离as不能是 0 ！", IERR, InputTally::AddOne);
            if (!checkInput(ASBAR > 0.0f && IAB == 0, "A's＞0，a's不能等于0！", IERR, InputTally::AddOne))
                checkInput(ASBAR <= 0.0f && IAB != 0, "A's=0.0，a's应填 0 ！", IERR, InputTally::AddOne);
            // Steel at or past the far face leaves no effective depth: h0 and
            // e" came out negative and the member was called in large
            // eccentricity. a'p is read only with A'p, which it places.
            const bool past =
                APB > 0.0f ? checkSteelInSection(IH, {{"as", double(IA)}, {"a's", double(IAB)}, {"ap", double(IAP)},
                                                      {"a'p", double(IAPB)}},
                                                 IERR, InputTally::AddOne)
                           : checkSteelInSection(IH, {{"as", double(IA)}, {"a's", double(IAB)}, {"ap", double(IAP)}},
                                                 IERR, InputTally::AddOne);
            if (!past) checkLayersApart(IH, IA, IAB, ASBAR > 0.0f, IAP, IAPB, APB > 0.0f, IERR);
            checkEffectivePrestress(IXGM, strandOfClass(JSS), IERR);
        }),
    };

    if (MODE == 1) {
        if (fillFromSaved(path, size, map)) {
            drawPreview(IB, IH);
            return;
        }
        fillDefaults();
        return;
    }
    if (MODE != 0) return;

    getFields(map);
    saveFields(path, kFormat, " 这是ZUN-P1屏幕交互输入形成的输入数据文件", map);
    WDialogSelect(147);
    drawPreview(IB, IH);
}

}  // namespace woj

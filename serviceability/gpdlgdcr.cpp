/*
 * Gives dialog 113 of the rectangular crack-width checks its restore, defaults, read, save and
 * preview, and holds the E_s list that the other serviceability dialogs reuse. GPDLGDCR picks the
 * saved file by KEYID, builds one FieldMap of every field with its checks, then either restores
 * from that file (MODE 1, falling back to fillDefaults) or reads, checks and saves (MODE 0). Each
 * path that has values ends by selecting dialog 113 and drawing the section with
 * crackSectionPreview. GTCOMBES and STCOMBES translate between menu entries and moduli through
 * kModuli, whose order matches listEs.
 */
#include "serviceability/gpdlgdcr.h"

#include <cmath>
#include <string>

#include "preview/preview.h"
#include "shell/dialogio.h"
#include "shell/fieldmap.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

constexpr const char* kFormat = "(6(I6,','),F9.1,',',F7.2,',',F9.0,',',F12.2,',',F7.1)";
// A restored value is shown as wide as the saved record keeps it: a narrower
// display would show a large load or area as asterisks, which read back as
// no number at all.
constexpr const char* kLoadFormat = "(F12.2)";
constexpr const char* kAreaFormat = "(F10.2)";

// Indexed by menu entry minus one, so entry 3 gives kModuli[2] = 205000.
const REAL kModuli[4] = {195000.0f, 200000.0f, 205000.0f, 210000.0f};

// 801 and 802 have files of their own; 803 and any other KEYID share woj-0603.TXT.
const char* savedName(int32_t KEYID) {
    if (KEYID == 801) return "woj-0601.TXT";
    if (KEYID == 802) return "woj-0602.TXT";
    return "woj-0603.TXT";
}

void fillDefaults() {
    WDialogPutInteger(1059, 200);
    WDialogPutInteger(1086, 400);
    // Entry 2 of the grade list (C25) and, on the next line, entry 2 of the moduli (200000).
    WDialogPutMenu(1035, ListTexts(listConcreteCrack()).entries(13, 3), 3, 13, 2);
    WDialogPutMenu(1036, ListTexts(listEs()).entries(4, 6), 6, 4, 2);
    WDialogPutInteger(1042, 30);
    WDialogPutInteger(1057, 40);
    WDialogPutReal(1007, 10.0, "(F9.2)");
    WDialogPutReal(1015, 20.0, "(F9.2)");
    WDialogPutReal(1017, 800.0, "(F9.1)");
    WDialogPutReal(1019, 0.0, "(F7.1)");
    WDialogPutCheckBox(1060, 0);
}

}  // namespace

const char* listEs() { return "195000200000205000210000"; }
const char* listConcreteCrack() { return "C20C25C30C35C40C45C50C55C60C65C70C75C80"; }

void GTCOMBES(const int32_t& IFIELD, const ListTexts&, REAL& ES) {
    int32_t n = 0;
    WDialogGetMenu(IFIELD, n);
    // An entry outside 1..4, such as 0 for no selection, falls back to kModuli[1] = 200000.
    ES = (n >= 1 && n <= 4) ? kModuli[n - 1] : kModuli[1];
}

void STCOMBES(const REAL& ES, const int32_t& IFIELD, const ListTexts& LIST) {
    // Stays 2 (200000) when ES matches none of the four moduli.
    int32_t entry = 2;
    if (std::fabs(ES - kModuli[0]) < 10.2f) entry = 1;
    else if (std::fabs(ES - kModuli[1]) < 0.2f) entry = 2;
    else if (std::fabs(ES - kModuli[2]) < 0.2f) entry = 3;
    else if (std::fabs(ES - kModuli[3]) < 0.2f) entry = 4;
    WDialogPutMenu(IFIELD, LIST.entries(4, 6), 6, 4, entry);
}

void crackSectionPreview(int32_t KEYID, int32_t IB, int32_t IH) {
    // Sizes that previewSizesTaken refuses leave the canvas as it was.
    if (!previewSizesTaken({IB, IH})) return;
    IGrSelect(3, 1003);
    BPUTFIG1(1, KEYID == 803 ? 2 : 4, IB, IH, 0);
}

void GPDLGDCR(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, const int32_t& KEYID, int32_t& IERR,
              int32_t& IB, int32_t& IH, int32_t& IA, int32_t& ICS, int32_t& IC, int32_t& KZY, REAL& AS,
              REAL& DEQ, REAL& ES, REAL& MorN, REAL& E0) {
    // E0 is read only for 802, so 801 and 803 hand the caller 0.0.
    E0 = 0.0f;
    int32_t size = -1;
    const std::string path = savedInputPath(NPATH, savedName(KEYID), PATH, size);
    IERR = 0;

    // The checks on IC and IA use IB and IH, which stand above them in this list.
    const FieldMap map{
        realInput("MorN", MorN, 1007, kLoadFormat, 10).then([&] { checkInput(MorN < 0.01f, KEYID == 803 ? "荷载值Mq不能≤ 0 ！" : "荷载值Nq不能≤ 0 ！", IERR); }),
        realInput("DEQ", DEQ, 1015, "(F7.2)", 8).then([&] { checkInput(DEQ < 0.01f, "等效直径不能是 0 ！", IERR); }),
        realInput("AS", AS, 1017, kAreaFormat, 7).then([&] { checkInput(AS < 0.01f, "As不能≤ 0 ！", IERR); }),
        realInput("E0", E0, 1019, "(F7.1)", 11).readIf(KEYID == 802),
        checkBoxInput("KZY", KZY, 1060, CheckShows::Positive, 6),
        sizeInput("IB", IB, 1059, 1, "输入的 b 不能小于允许值 50 mm！", IERR),
        sizeInput("IH", IH, 1086, 2, "输入的 h 不能小于允许值 50 mm！", IERR),
        listInput("ICS", ICS, 1035, GTCOMBCT, STCOMBCT, listConcreteCrack(), 4).then([&] {
            checkInput(ICS < 25, "钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", IERR, InputTally::Warn);
        }),
        listInput("ES", ES, 1036, GTCOMBES, STCOMBES, listEs(), 9),
        integerInput("IC", IC, 1042, 5).then([&] {
            // A zero cover stops here, so checkCoverCore never gets IC = 0.
            if (checkInput(IC == 0, "保护层厚度不能是 0 ！", IERR)) return;
            checkCoverCore(IC, "cs", IB, IH, IERR);
        }),
        integerInput("IA", IA, 1057, 3).then([&] {
            if (checkInput(IA == 0, "钢筋中心至混凝土近边距离a不能是 0 ！", IERR)) return;
            // h0 - a's would be zero or negative: a steel stress of the wrong
            // sign or infinite, and a crack width shown as if it were one.
            if (checkInput(IH >= 50 && KEYID == 802 && 2.0 * IA >= IH, "钢筋中心至混凝土近边距离a不能≥ h/2 ！", IERR))
                return;
            // For 803 only a >= h is refused: with h 400, a 250 passes here but would be refused
            // under 802.
            checkInput(IH >= 50 && KEYID == 803 && IA >= IH, "钢筋中心至混凝土近边距离a不能≥ h ！", IERR);
        }),
    };

    // The dialog is selected before the preview so that canvas 1003 is dialog 113's; the defaults
    // path draws nothing.
    if (MODE == 1) {
        if (fillFromSaved(path, size, map)) {
            WDialogSelect(113);
            crackSectionPreview(KEYID, IB, IH);
            return;
        }
        fillDefaults();
        return;
    }
    // Any MODE other than 0 or 1 leaves the fields and variables untouched.
    if (MODE != 0) return;

    getFields(map);
    saveFields(path, kFormat, " 这是ZUN-CRA屏幕交互输入形成的输入数据文件", map);
    WDialogSelect(113);
    crackSectionPreview(KEYID, IB, IH);
}

}  // namespace woj

#include "prestressed/gpdpc203.h"

#include "prestressed/pcoptions.h"
#include "preview/preview.h"
#include "runtime/files.h"
#include "shell/dialogio.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

const int32_t kStrandClasses[4] = {1570, 1720, 1860, 1960};

constexpr const char* kFormat = "(11(I6,','),3(F8.1,','),F8.1)";
// The areas are shown as wide as the saved file keeps them: the field's own
// F7.1 would show 100000 mm2 and more as asterisks, which read back as no
// number at all.
constexpr const char* kAreaFormat = "(F8.1)";

struct Vars {
    int32_t IB, IH, ICS, ISS, JSS, IA, IAB, IAP, IAPB, IE, IXGM;
    REAL AP, APB, AS, ASBAR;
};

// The value record, read free-form. False when the file is short, malformed
// or holds asterisks; `v` is then unusable.
bool readSaved(const std::string& path, Vars& v) {
    return readSavedInputs(path, {v.IB, v.IH, v.ICS, v.ISS, v.JSS, v.IA, v.IAB, v.IAP, v.IAPB, v.IE, v.IXGM,
                                  v.AP, v.APB, v.AS, v.ASBAR});
}

void writeSaved(const std::string& path, const Vars& v) {
    writeSavedInputs(path, kFormat,
                     {v.IB, v.IH, v.ICS, v.ISS, v.JSS, v.IA, v.IAB, v.IAP, v.IAPB, v.IE, v.IXGM, double(v.AP),
                      double(v.APB), double(v.AS), double(v.ASBAR)},
                     {" 这是ZUN-P1屏幕交互输入形成的输入数据文件",
                      " IB,IH,ICS,ISS,JSS,IA,IAB,IAP,IAPB,IE,IXGM,AP,APB,AS,ASBAR"});
}

// A plain b x h rectangle.
void drawPreview(int32_t IB, int32_t IH) {
    IGrSelect(3, 1003);
    const REAL b = static_cast<double>(IB), zero = 0.0f;
    FIGIO(13, 0, IB, IH, b, zero, b, zero, zero);
}

void fillFromSaved(const Vars& v) {
    WDialogPutInteger(1090, v.IB);
    WDialogPutInteger(1120, v.IH);
    STCOMBPC(v.ICS, 1035, listConcretePC());
    STCOMBGJ(v.ISS, 1036, steelGradeTexts());
    STCOMGJX(v.JSS, 1037, listStrandClass());
    WDialogPutInteger(1042, v.IA);
    WDialogPutInteger(1057, v.IAB);
    WDialogPutInteger(1059, v.IAP);
    WDialogPutInteger(1086, v.IAPB);
    WDialogPutInteger(1089, v.IE);
    WDialogPutInteger(1119, v.IXGM);
    WDialogPutReal(1007, v.ASBAR, kAreaFormat);
    WDialogPutReal(1015, v.APB, kAreaFormat);
    WDialogPutReal(1017, v.AP, kAreaFormat);
    WDialogPutReal(1019, v.AS, kAreaFormat);
    drawPreview(v.IB, v.IH);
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

    if (MODE == 1) {
        if (size > 0) {
            // Read into a copy: a short or damaged file must not leave half
            // of the inputs changed.
            Vars v{IB, IH, ICS, ISS, JSS, IA, IAB, IAP, IAPB, IE, IXGM, AP, APB, AS, ASBAR};
            if (readSaved(path, v)) {
                IB = v.IB; IH = v.IH; ICS = v.ICS; ISS = v.ISS; JSS = v.JSS; IA = v.IA;
                IAB = v.IAB; IAP = v.IAP; IAPB = v.IAPB; IE = v.IE; IXGM = v.IXGM;
                AP = v.AP; APB = v.APB; AS = v.AS; ASBAR = v.ASBAR;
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
    GTCOMBPC(1035, listConcretePC(), ICS);
    GTCOMBGJ(1036, steelGradeTexts(), ISS);
    GTCOMGJX(1037, listStrandClass(), JSS);
    WDialogGetReal(1007, ASBAR);
    WDialogGetReal(1015, APB);
    WDialogGetReal(1017, AP);
    WDialogGetReal(1019, AS);
    WDialogGetInteger(1042, IA);
    WDialogGetInteger(1057, IAB);
    WDialogGetInteger(1059, IAP);
    WDialogGetInteger(1086, IAPB);
    WDialogGetInteger(1089, IE);
    WDialogGetInteger(1119, IXGM);
    if (IA == 0) {
        inputError("钢筋中心至混凝土近边距离不能是 0 ！");
        ++IERR;
    }
    if (ASBAR > 0.0f && IAB == 0) {
        inputError("A's＞0，a's不能等于0！");
        ++IERR;
    } else if (ASBAR <= 0.0f && IAB != 0) {
        inputError("A's=0.0，a'应填 0 ！");
        ++IERR;
    }

    const Vars v{IB, IH, ICS, ISS, JSS, IA, IAB, IAP, IAPB, IE, IXGM, AP, APB, AS, ASBAR};
    writeSaved(path, v);
    WDialogSelect(147);
    drawPreview(IB, IH);
}

}  // namespace woj

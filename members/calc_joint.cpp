// ZUN-301 as the shell sees it: button 1048 of dialog 103 computes the joint
// at intensity 9 from what the dialog's fields hold. The dialog has no dialog
// routine of its own and no saved-input file; fill puts a worked joint into
// the fields, read takes them back and checks them before each compute.
#include <string_view>

#include "shell/options.h"
#include "members/joint.h"
#include "shell/dialogio.h"
#include "shell/fieldmap.h"
#include "shell/registry.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

// Fields of dialog 103.
enum : int32_t {
    kIB = 1002, kIH = 1004, kBb = 1005, kHb = 1006,
    kICS = 1007, kJSS = 1008, kISS = 1010, kIDG = 1011,
    kAS = 1014, kASBAR = 1015, kIA = 1016, kIAB = 1022,
    kETAJ = 1018, kHC = 1019, kIE = 1020, kKBEAM = 1021,
};

constexpr const char* kDiameters = "  66.5  8 10 12 14 16";

struct Inputs {
    int32_t IB = 600, IH = 600, Bb = 300, Hb = 700, ICS = 40, JSS = 400, IDG = 10, IE = 0, ISS = 400, IA = 40,
            IAB = 40, KBEAM = 0;
    // GB50010-2010 11.6.3: at intensity 9 eta_j should be 1.25.
    REAL ETAJ = 1.25f, HC = 3.6f, AS = 1964.0f, ASBAR = 982.0f;
};
Inputs computeTime;

// The joint's fields, as read mode reads and checks them.
FieldMap fields(Inputs& v, int32_t& IERR) {
    return {
        // 0 marks a circular column, whose diameter is h_c.
        integerInput("IB", v.IB, kIB, 0).then([&] {
            checkInput(v.IB < 0 || (v.IB > 0 && v.IB < 50), "柱截面宽度bc<50mm！(圆柱填0)", IERR, InputTally::AddOne);
        }),
        sizeInput("IH", v.IH, kIH, 0, "柱截面高度hc(圆柱直径)<50mm！", IERR),
        sizeInput("Bb", v.Bb, kBb, 0, "梁宽bb<50mm！", IERR),
        sizeInput("Hb", v.Hb, kHb, 0, "梁高hb<50mm！", IERR),
        listInput("ICS", v.ICS, kICS, GTCOMBCT, STCOMBCT, concreteGradeTexts(), 0),
        listInput("JSS", v.JSS, kJSS, GTCOMBGJ, STCOMBGJ, steelGradeTexts(), 0),
        listInput("ISS", v.ISS, kISS, GTCOMBGJ, STCOMBGJ, steelGradeTexts(), 0),
        listInput("IDG", v.IDG, kIDG, GTCOMBGD, STCOMBGD, kDiameters, 0),
        realInput("AS", v.AS, kAS, nullptr, 0).then([&] {
            checkInput(!(v.AS > 0.0f), "梁端钢筋As应大于0！", IERR, InputTally::AddOne);
        }),
        realInput("ASBAR", v.ASBAR, kASBAR, nullptr, 0).then([&] {
            checkInput(!(v.ASBAR >= 0.0f), "梁端钢筋A's不应小于0！", IERR, InputTally::AddOne);
        }),
        integerInput("IA", v.IA, kIA, 0),
        integerInput("IAB", v.IAB, kIAB, 0).then([&] {
            checkInput(v.IA < 0 || v.IAB < 0 || v.Hb - v.IA - v.IAB <= 0, "梁高hb应大于as+a's！", IERR,
                       InputTally::AddOne);
        }),
        realInput("ETAJ", v.ETAJ, kETAJ, nullptr, 0).then([&] {
            checkInput(!(v.ETAJ > 0.0f), "约束影响系数ηj应大于0！", IERR, InputTally::AddOne);
            checkInput(v.ETAJ > 1.5f, "约束影响系数ηj不应大于1.5(规范11.6.3)！", IERR, InputTally::AddOne);
        }),
        realInput("HC", v.HC, kHC, nullptr, 0).then([&] {
            checkInput(!(v.HC >= 0.0f), "柱反弯点间距离Hc不应小于0！", IERR, InputTally::AddOne);
            // The joint shear factor 1 - (h_b0 - a's) / (H_c - h_b) of an
            // intermediate joint must stay positive.
            const double lever = static_cast<double>(v.Hb - v.IA - v.IAB);
            const double hc = v.HC * 1000.0f;
            checkInput(v.HC >= 0.1f && hc - v.Hb <= lever, "柱反弯点间距离Hc过小，Hc-hb应大于梁截面有效高度hb0-a's！", IERR,
                       InputTally::AddOne);
        }),
        integerInput("IE", v.IE, kIE, 0),
        checkBoxInput("KBEAM", v.KBEAM, kKBEAM, CheckShows::AsSaved, 0),
    };
}

// The worked joint of the defaults.
void fill(CalcContext& c) {
    Inputs v;
    putFields(fields(v, c.IERR));
}

void read(CalcContext& c) {
    c.IERR = 0;
    getFields(fields(computeTime, c.IERR));
}

void calculate(CalcContext&) {
    const Inputs& v = computeTime;
    WDialogPutString(1026, " ");
    // The hoop line of an earlier compute must not stand beside a joint
    // that gets none.
    WDialogPutString(1028, " ");
    int32_t IERR = 0;
    ZUNJPJ9(v.IB, v.IH, v.Bb, v.Hb, v.ICS, v.JSS, v.IDG, v.IE, v.ISS, v.IA, v.IAB, v.KBEAM, v.ETAJ, v.HC, v.AS,
            v.ASBAR, IERR);
}

// The section the button is about to compute: the fields as they stand.
void section(int32_t& IB, int32_t& IH) {
    WDialogGetInteger(kIB, IB);
    WDialogGetInteger(kIH, IH);
}

const bool registered = registerLibraryButton({.button = 1048,
                                               .KEYID = 301,
                                               .brief = "九度一级节点计算.OUT",
                                               .sheet = "zun0301.tex",
                                               .reportField = 1050,
                                               .fill = fill,
                                               .read = read,
                                               .calculate = calculate,
                                               .section = section});

}  // namespace
}  // namespace woj

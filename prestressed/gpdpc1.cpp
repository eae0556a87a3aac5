#include "prestressed/gpdpc1.h"

#include <string>
#include <vector>

#include "basis/options.h"
#include "prestressed/pcoptions.h"
#include "preview/preview.h"
#include "runtime/files.h"
#include "shell/dialogio.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {


// The saved-input layouts. XLENG is kept to three decimals so that what the
// field shows (two) comes back unchanged.
constexpr const char* kFormat201 =
    "(12(I6,','),I8,',',F8.2,',',F8.1,',',F9.0,',',F10.3,',',2(F8.1,','),F5.2)";
constexpr const char* kFormat202 =
    "(13(I6,','),I8,',',F8.2,',',F8.1,',',F8.4,',',F7.2,',',F9.0,',',2(F8.1,','),F5.2)";
constexpr const char* kHeading = " 这是ZUN-PC1屏幕交互输入形成的输入数据文件";

struct Vars {
    int32_t IB, IH, IA, IFUK, IDG, ICS, ISS, JSS, JZS, IT, KD, KSC, KZY, LENGTH;
    REAL AP, AS, CK, CMU, EP, PSI, XLENG, ZL, ZLK;
};

// The first record, read free-form in the layout of KEYID. False when the
// file is short, malformed or holds asterisks; `v` is then unusable.
bool readSaved(const std::string& path, int32_t KEYID, Vars& v) {
    if (KEYID == 201)
        return readSavedInputs(path, {v.IB, v.IH, v.IA, v.IDG, v.ICS, v.ISS, v.JSS, v.JZS, v.KD, v.KSC, v.IFUK,
                                      v.IT, v.LENGTH, v.AP, v.AS, v.EP, v.XLENG, v.ZL, v.ZLK, v.PSI});
    return readSavedInputs(path, {v.IB, v.IH, v.IA, v.IDG, v.ICS, v.IFUK, v.ISS, v.JSS, v.JZS, v.KD, v.KSC,
                                  v.KZY, v.IT, v.LENGTH, v.AP, v.AS, v.CK, v.CMU, v.EP, v.ZL, v.ZLK, v.PSI});
}

void writeSaved(const std::string& path, int32_t KEYID, const Vars& v) {
    if (KEYID == 201)
        writeSavedInputs(path, kFormat201,
                         {v.IB, v.IH, v.IA, v.IDG, v.ICS, v.ISS, v.JSS, v.JZS, v.KD, v.KSC, v.IFUK, v.IT, v.LENGTH,
                          double(v.AP), double(v.AS), double(v.EP), double(v.XLENG), double(v.ZL), double(v.ZLK),
                          double(v.PSI)},
                         {kHeading, " IB,IH,IA,IDG,ICS,ISS,JSS,JZS,KD,KSC,IFUK,IT,LENGTH,AP,AS,EP,XLENG,ZL,ZLK,PSI"});
    else
        writeSavedInputs(path, kFormat202,
                         {v.IB, v.IH, v.IA, v.IDG, v.ICS, v.IFUK, v.ISS, v.JSS, v.JZS, v.KD, v.KSC, v.KZY, v.IT,
                          v.LENGTH, double(v.AP), double(v.AS), double(v.CK), double(v.CMU), double(v.EP),
                          double(v.ZL), double(v.ZLK), double(v.PSI)},
                         {kHeading, " IB,IH,IA,IDG,ICS,IFUK,ISS,JSS,JZS,KD,KSC,KZY,IT,LENGTH,AP,AS,CK,CMU,EP,ZL,ZLK,PSI"});
}

void drawPreview(const Vars& v) {
    IGrSelect(3, 1003);
    FIGLOC(201, v.IB, v.IH, v.IH, v.JZS, v.IDG, 0, 0, 0, 0);
}

void fillFromSaved(int32_t KEYID, const Vars& v) {
    STCOMBPC(v.ICS, 1035, listConcretePC());
    STCOMBGJ(v.ISS, 1036, steelGradeTexts());
    STCOMPCJ(v.JSS, 1037, listSteelKind());
    STCOMBEP(v.EP, 1051, listEp());
    WDialogPutInteger(1042, v.IB);
    WDialogPutInteger(1057, v.IH);
    WDialogPutInteger(1059, v.IDG);
    WDialogPutInteger(1086, v.LENGTH);
    WDialogPutInteger(1089, v.IA);
    WDialogPutInteger(1119, v.JZS);
    WDialogPutInteger(1120, v.IT);
    WDialogPutInteger(1090, v.IFUK);
    WDialogPutReal(1007, v.PSI, "(F4.2)");
    WDialogPutReal(1015, v.AS, "(F7.1)");
    WDialogPutReal(1017, v.AP, "(F9.2)");   // the field's own width: 10000 mm2 and more fit
    if (KEYID == 202) {
        STCOMKD(v.KD, 1039, listDuctKind());
        WDialogPutReal(1019, v.ZL, "(F7.1)");
        WDialogPutReal(1021, v.ZLK, "(F7.1)");
        WDialogPutReal(1043, v.CK, "(F7.4)");
        WDialogPutReal(1046, v.CMU, "(F7.2)");
        WDialogPutCheckBox(1060, v.KZY > 0 ? 1 : 0);
    }
    WDialogPutRadioButton(v.KSC == 1 ? 1112 : 1115);
    if (KEYID == 201) WDialogPutReal(1023, v.XLENG, "(F7.2)");
    drawPreview(v);
}

void fillDefaults(int32_t KEYID) {
    WDialogPutMenu(1035, listConcretePC(), 3, 11, 1);
    WDialogPutMenu(1036, steelGradeTexts(), 3, 6, 2);
    WDialogPutMenu(1037, listSteelKind(), 10, 10, 1);
    WDialogPutMenu(1051, listEp(), 6, 4, 1);
    if (KEYID == 202) WDialogPutMenu(1039, listDuctKind(), 14, 5, 1);
    WDialogPutInteger(1042, 200);
    WDialogPutInteger(1057, 200);
    WDialogPutInteger(1059, 50);
    WDialogPutInteger(1086, 8000);
    WDialogPutInteger(1089, 5);
    WDialogPutInteger(1119, 1);
    WDialogPutRadioButton(1112);
    WDialogPutInteger(1120, 20);
    if (KEYID == 201) {
        WDialogPutCheckBox(1060, 0);
        WDialogPutInteger(1090, 30);
        WDialogPutInteger(1059, 30);
        WDialogPutReal(1023, 50.0);
    } else {
        WDialogPutInteger(1090, 30);
    }
}

}  // namespace

void GPDPC1(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, const int32_t& KEYID,
            int32_t& IERR, int32_t& IB, int32_t& IH, int32_t& IA, int32_t& IFUK, int32_t& IDG,
            int32_t& ICS, int32_t& ISS, int32_t& JSS, int32_t& JZS, int32_t& IT, int32_t& KD,
            int32_t& KSC, int32_t& KZY, int32_t& LENGTH, REAL& AP, REAL& AS, REAL& CK, REAL& CMU,
            REAL& EP, REAL& PSI, REAL& XLENG, REAL& ZL, REAL& ZLK) {
    // Any other KEYID leaves PATH as it is.
    int32_t size = -1;
    const std::string path =
        KEYID == 201 ? savedInputPath(NPATH, "woj-201.TXT", PATH, size)
        : KEYID == 202 ? savedInputPath(NPATH, "woj-202.TXT", PATH, size)
                       : PATH.trimmed();
    IERR = 0;

    if (MODE == 1) {
        if (size > 0) {
            // Read into a copy: a short or damaged file must not leave half
            // of the inputs changed.
            Vars v{IB, IH, IA, IFUK, IDG, ICS, ISS, JSS, JZS, IT, KD, KSC, KZY, LENGTH,
                   AP, AS, CK, CMU, EP, PSI, XLENG, ZL, ZLK};
            if (readSaved(path, KEYID, v)) {
                IB = v.IB; IH = v.IH; IA = v.IA; IFUK = v.IFUK; IDG = v.IDG; ICS = v.ICS;
                ISS = v.ISS; JSS = v.JSS; JZS = v.JZS; IT = v.IT; KD = v.KD; KSC = v.KSC;
                KZY = v.KZY; LENGTH = v.LENGTH; AP = v.AP; AS = v.AS; CK = v.CK; CMU = v.CMU;
                EP = v.EP; PSI = v.PSI; XLENG = v.XLENG; ZL = v.ZL; ZLK = v.ZLK;
                fillFromSaved(KEYID, v);
                return;
            }
            warnDamagedInputs(path);
        }
        fillDefaults(KEYID);
        return;
    }
    if (MODE != 0) return;

    GTCOMBPC(1035, listConcretePC(), ICS);
    GTCOMBGJ(1036, steelGradeTexts(), ISS);
    GTCOMPCJ(1037, listSteelKind(), JSS);
    GTCOMBEP(1051, listEp(), EP);
    WDialogGetReal(1007, PSI);
    WDialogGetReal(1015, AS);
    WDialogGetReal(1017, AP);
    readSizeField(1042, "输入的 b 不能小于允许值 50 mm！", IB, IERR);
    readSizeField(1057, "输入的 h 不能小于允许值 50 mm！", IH, IERR);
    WDialogGetInteger(1086, LENGTH);
    WDialogGetInteger(1089, IA);
    WDialogGetInteger(1120, IT);
    WDialogGetRadioButton(1112, KSC);
    if (KEYID == 201) {
        WDialogGetInteger(1090, IFUK);
        WDialogGetReal(1023, XLENG);
        if (LENGTH > 1000.0f * XLENG) {
            inputError("钢筋张拉长度不能小于构件的长度！");
            IERR = 1;
        }
        // A zero or negative tendon length would make the anchorage loss infinite.
        if (!(XLENG > 0.0f)) {
            inputError("张拉端间距必须大于零！");
            ++IERR;
        }
        ZL = 50.0f;
        ZLK = 40.0f;
        KD = 3;
        CK = 0.0f;
        CMU = 0.0f;
        JZS = 1;
        IDG = 30;
    } else if (KEYID == 202) {
        WDialogGetInteger(1059, IDG);
        WDialogGetInteger(1119, JZS);
        WDialogGetCheckBox(1060, KZY);
        WDialogGetReal(1019, ZL);
        WDialogGetReal(1021, ZLK);
        WDialogGetReal(1043, CK);
        WDialogGetReal(1046, CMU);
        GTCOMKD(1039, listDuctKind(), KD);
        WDialogGetInteger(1090, IFUK);
        if (IFUK > ICS) {
            inputError("张拉时混凝土立方体强度标准值不能高于28天后强度！");
            IERR = 1;
        }
        // The control stress is defined only for 0 <= d <= 60 (the field's range).
        if (IT < 0 || IT > 60) {
            inputError("夹片锚具锚口损失 d 应在 0~60 MPa 之间！");
            ++IERR;
        }
        if (LENGTH <= 0) {
            inputError("构件长度必须大于零！");
            ++IERR;
        }
    }
    // f'cu divides the creep loss and picks f'ck: keep it inside the field's range.
    if (IFUK < 10 || IFUK > 80) {
        inputError("张拉时混凝土立方体强度f'cu应在 10~80 MPa 之间！");
        ++IERR;
    }
    // The bars and (202) the ducts must leave the section some concrete:
    // every stress of the check divides by what remains (formed in double,
    // as the sizes may be as large as their fields allow).
    const double ducts = KEYID == 202 ? double(JZS) * 3.1416 * IDG * IDG / 4.0 : 0.0;
    if (IB >= 50 && IH >= 50 && !(double(IB) * IH - ducts - AS > 0.0)) {
        inputError(KEYID == 202 ? "扣除孔道和非预应力钢筋后的混凝土截面面积Ac必须大于零！"
                                : "扣除非预应力钢筋后的混凝土截面面积Ac必须大于零！");
        ++IERR;
    }

    writeSaved(path, KEYID, Vars{IB, IH, IA, IFUK, IDG, ICS, ISS, JSS, JZS, IT, KD, KSC, KZY, LENGTH,
                                 AP, AS, CK, CMU, EP, PSI, XLENG, ZL, ZLK});
    WDialogSelect(148);
    drawPreview(Vars{IB, IH, IA, IFUK, IDG, ICS, ISS, JSS, JZS, IT, KD, KSC, KZY, LENGTH,
                     AP, AS, CK, CMU, EP, PSI, XLENG, ZL, ZLK});
}

}  // namespace woj

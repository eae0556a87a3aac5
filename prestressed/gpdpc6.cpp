#include "prestressed/gpdpc6.h"

#include <string>
#include <vector>

#include "basis/materials.h"
#include "basis/sectionshape.h"
#include "prestressed/pcoptions.h"
#include "prestressed/pcsection.h"
#include "prestressed/zun103.h"
#include "shell/dialogio.h"
#include "shell/fieldmap.h"
#include "toolkit/toolkit.h"

namespace woj {

namespace {

constexpr const char* kFormat =
    "(16(I6,','),I6/2(F9.2,','),I8,',',2(F9.2,','),F7.4,',',F7.2,',',F9.0,',',2(F7.3,','),F8.4,"
    "4(',',F10.2))";

// The section with both flanges; one 计算 refuses (a top flange narrower
// than the web among them), and a duct that does not fit, leave the preview
// empty.
void drawPreview(int32_t IB, int32_t IH, int32_t IBF, int32_t IHF, int32_t IBB, int32_t IHFA, int32_t IAP,
                 int32_t IDG, int32_t JZS) {
    drawBeamSection(IB, IH, IBF, IHF, IBB, IHFA, kWoj103Flanges, curvedDuctFits(IB, IH, IAP, IDG, JZS));
}

// The fields not named here keep the dialog resource's texts. No flanges:
// the resource's thicknesses of 1000 mm beside widths of 0 are a section
// 计算 refuses.
void fillDefaults() {
    WDialogPutMenu(1035, listConcretePC(), 3, 11, 1);
    WDialogPutMenu(1036, steelGradeTexts(), 3, 6, 2);
    WDialogPutMenu(1037, listSteelKind(), 10, 10, 1);
    WDialogPutMenu(1040, listDuctKind(), 14, 5, 1);
    WDialogPutMenu(1051, listEp(), 6, 4, 1);
    WDialogPutReal(1087, 20.5f);
    WDialogPutInteger(1057, 80);
    WDialogPutInteger(1059, 200);
    WDialogPutInteger(1086, 800);
    WDialogPutInteger(1089, 0);
    WDialogPutInteger(1119, 0);
    WDialogPutInteger(1091, 0);
    WDialogPutInteger(1093, 0);
    WDialogPutInteger(1090, 650);
    WDialogPutInteger(1120, 5);
    WDialogPutInteger(1060, 20);
    WDialogPutReal(1043, 0.7f);
    WDialogPutReal(1046, 10.0f);
    WDialogPutReal(1064, 0.01f);
    WDialogPutReal(1065, 5.0f);
    WDialogPutRadioButton(1110);
}

// The net section must exist: the ducts and bars leave it some concrete,
// and (ducts several times a web's width all placed at a_p) a positive
// inertia. Worked only on sizes the checks above let through.
void checkDuctedSection(const DuctedSection& sec, REAL EP, int32_t ICS, int32_t ISS, int32_t& IERR) {
    const bool sectionOk = beamSectionTaken(sec.b, sec.h, sec.bf, sec.hf, sec.bfp, sec.hfp, kWoj103Flanges) &&
                           curvedDuctFits(sec.b, sec.h, sec.ap, sec.D, sec.n);
    if (!sectionOk || sec.ap >= sec.h || sec.as >= sec.h || sec.asp >= sec.h) return;
    const SectionProperties p = ductedSectionValues(sec, EP, concreteEc(double(ICS)), GETES(ISS));
    if (checkInput(!(p.Ac > 0.0f), "扣除孔道和非预应力钢筋后的混凝土截面面积Ac必须大于零！", IERR)) return;
    checkInput(!(p.In > 0.0f && p.I0 > 0.0f), "扣除孔道后的截面惯性矩In、I0必须大于零,孔洞数或孔洞D过大！", IERR);
}

}  // namespace

void GPDPC6(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, int32_t& IERR, int32_t& IB,
            int32_t& IH, int32_t& IA, int32_t& IAB, int32_t& IBF, int32_t& IBB, int32_t& IAP, int32_t& IAPB,
            int32_t& ICS, int32_t& ISS, int32_t& JSS, int32_t& IDG, int32_t& IT, int32_t& KD, int32_t& KSC,
            int32_t& JZS, REAL& AP, REAL& APB, REAL& AS, REAL& ASB, REAL& CK, REAL& CMU, REAL& EP,
            int32_t& IHF, int32_t& IHFA, REAL& PSI, REAL& RC, REAL& THE, REAL& XL, REAL& XLENG, REAL& GK,
            REAL& QK) {
    int32_t size = -1;
    const std::string path = savedInputPath(NPATH, "woj-0103.TXT", PATH, size);
    IERR = 0;

    // ψ, r_c, θ, g_k and q_k are shown at least as wide as their fields':
    // a narrower format turns a value the field holds into asterisks, which
    // read back as no number at all.
    const FieldMap map{
        integerInput("IAP", IAP, 1057, 7),
        sizeInput("IB", IB, 1059, 1, "输入的 b 不能小于允许值 50 mm！", IERR),
        sizeInput("IH", IH, 1086, 2, "输入的 h 不能小于允许值 50 mm！", IERR),
        integerInput("IBB", IBB, 1089, 5),
        integerInput("IBF", IBF, 1119, 3),
        integerInput("IAPB", IAPB, 1090, 8),
        listInput("ICS", ICS, 1035, GTCOMBPC, STCOMBPC, listConcretePC(), 12),
        listInput("ISS", ISS, 1036, GTCOMBGJ, STCOMBGJ, steelGradeTexts(), 13),
        listInput("JSS", JSS, 1037, GTCOMPCJ, STCOMPCJ, listSteelKind(), 14),
        listInput("KD", KD, 1040, GTCOMKD, STCOMKD, listDuctKind(), 16),
        listInput("EP", EP, 1051, GTCOMBEP, STCOMBEP, listEp(), 25),
        integerInput("IA", IA, 1120, 10),
        integerInput("IAB", IAB, 1121, 11).then([&] {
            // Steel at or past the far face leaves no effective depth: the
            // losses and the capacity would be stated on a negative h0.
            checkSteelInSection(IH, {{"ap", double(IAP)}, {"a'p", double(IAPB)}, {"as", double(IA)}, {"a's", double(IAB)}},
                                IERR);
        }),
        integerInput("IT", IT, 1060, 15),
        integerInput("IHFA", IHFA, 1091, 6),
        integerInput("IHF", IHF, 1093, 4).then([&] {
            checkFlangesGiven({double(IBB), double(IHFA)}, {double(IBF), double(IHF)}, IERR);
            // A top flange without its thickness has had its box above.
            checkInput(IHFA > 0 && flangeWidth(IBB, IB) == FlangeWidth::Narrower,
                       "受压翼缘宽度b'f不能小于腹板宽度b（无受压翼缘时b'f与h'f同为0）！", IERR);
            // Flanges as deep as the section leave the web a height of zero
            // or less (it was worked as "200×-100" with four passing checks).
            checkInput(IH >= 50 && flangesReachDepth(IH, {double(IHFA), double(IHF)}), "翼缘厚度h'f+hf须小于截面高度h！",
                       IERR);
        }),
        integerInput("IDG", IDG, 1061, 9),
        integerInput("JZS", JZS, 1122, 20).then([&] {
            // The curved tendon runs up through the web: its duct must fit
            // the web's width and, centred at a_p, the section's depth (a 600
            // mm duct in a 200 mm web gave a negative A_c and a passing check).
            if (JZS <= 0 || IDG <= 0 || IB < 50 || IH < 50) return;
            checkInput(IDG >= IB, "孔洞D须小于腹板宽度b！", IERR);
            checkInput(2.0 * IAP < IDG || 2.0 * IAP + IDG > 2.0 * IH, "孔洞须在截面高度内(D/2≤ap≤h-D/2)！", IERR);
        }),
        realInput("AP", AP, 1017, "(F9.2)", 18),
        realInput("APB", APB, 1019, "(F9.2)", 19),
        realInput("AS", AS, 1021, "(F9.1)", 21),
        realInput("ASB", ASB, 1023, "(F9.1)", 22),
        realInput("PSI", PSI, 1043, "(F7.2)", 26).then([&] { checkControlStress(PSI, JSS, 0, IERR); }),
        realInput("RC", RC, 1046, "(F8.2)", 27),
        realInput("THE", THE, 1064, "(F8.4)", 28),
        realInput("XL", XL, 1065, "(F7.2)", 29),
        realInput("XLENG", XLENG, 1066, "(F7.2)", 30),
        realInput("GK", GK, 1048, "(F8.1)", 31),
        realInput("QK", QK, 1087, "(F8.1)", 32),
        realInput("CK", CK, 1067, "(F7.4)", 23),
        realInput("CMU", CMU, 1029, "(F7.2)", 24).then([&] {
            checkInput(XLENG < XL, "筋张拉投影长度l不能小于计算跨度lo！", IERR);
            // The reverse friction length l_f = sqrt(a E_p / (1000 sigma_con
            // (mu/r_c + kappa))) (GB50010-2010 J.0.3) has no value without
            // friction: the run stopped with a box on results not numbers.
            checkInput(!(CK > 0.0f) && !(CMU > 0.0f), "摩擦系数k与系数μ不能同时为0（反向摩擦影响长度lf无解）！", IERR);
        }),
        radioInput("KSC", KSC, 1110, 1111, 17),
    };

    if (MODE == 1) {
        if (fillFromSaved(path, size, map)) {
            drawPreview(IB, IH, IBF, IHF, IBB, IHFA, IAP, IDG, JZS);
            return;
        }
        fillDefaults();
        return;
    }
    if (MODE != 0) return;

    getFields(map);
    checkDuctedSection({.b = IB, .h = IH, .bfp = IBB, .hfp = IHFA, .bf = IBF, .hf = IHF,
                        .as = IA, .asp = IAB, .ap = IAP, .n = JZS, .D = IDG,
                        .As = AS, .Asp = ASB, .Ap = AP},
                       EP, ICS, ISS, IERR);
    saveFields(path, kFormat, " 这是ZUN-PC6屏幕交互输入形成的输入数据文件", map);
    WDialogSelect(150);
    drawPreview(IB, IH, IBF, IHF, IBB, IHFA, IAP, IDG, JZS);
}

}  // namespace woj

/*
 * Follows the same FieldMap pattern as the 501 to 504 routine, set up for the slab-column joint.
 * One map binds each reference to a field of dialog 109, a slot in woj-0505.TXT and its checks.
 * MODE 1 fills through the map, while MODE 0 reads, checks, saves and redraws the joint. Labels
 * are rewritten on each call before MODE is tested, and the KEYID parameter is not used.
 */
#include "bearing_punching_torsion/gpdlgdpuj.h"

#include <string>

#include "shell/options.h"
#include "bearing_punching_torsion/gpdlgdpu.h"
#include "bearing_punching_torsion/pnchshare.h"
#include "bearing_punching_torsion/zunpuj.h"
#include "shell/dialogio.h"
#include "shell/fieldmap.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

constexpr const char* kColumn = " 20 30 40";
constexpr const char* kGrades = "一级  二级  三级  四级  非抗震";

void putColumn(int32_t KZHU) {
    // Only 30 and 40 have entries of their own; 20 or any other value shows entry 1, which reads
    // back as 20.
    const int32_t column = KZHU == 30 ? 2 : KZHU == 40 ? 3 : 1;
    WDialogPutMenu(1039, ListTexts(kColumn).entries(3, 3), 3, 3, column);
}

void putGrade(int32_t NF) {
    // An NF outside 1 to 5 shows entry 2.
    WDialogPutMenu(1040, ListTexts(kGrades).entries(5, 6), 6, 5, NF >= 1 && NF <= 5 ? NF : 2);
}

void fillDefaults() {
    WDialogPutInteger(1086, 400);
    WDialogPutInteger(1089, 400);
    WDialogPutInteger(1057, 100);
    WDialogPutInteger(1042, 30);
    WDialogPutInteger(1059, 0);
    WDialogPutMenu(1035, concreteGradeTexts(), 3, 13, 2);
    WDialogPutMenu(1037, steelGradeTexts(), 3, 6, 2);
    putColumn(20);
    putGrade(1);
    WDialogPutReal(1007, 10.0, "(F9.2)");
    WDialogPutReal(1021, 10.0, "(F9.2)");
}

// The value of the selected entry (values[k - 1]); unchanged when the
// selection lies outside the list.
void entryValue(int32_t field, int32_t count, const int32_t* values, int32_t& value) {
    int32_t pos = 0;
    WDialogGetMenu(field, pos);
    if (pos >= 1 && pos <= count) value = values[pos - 1];
}

}  // namespace

void GPDLGDPUJ(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, const int32_t&, int32_t& IERR,
               int32_t& IB, int32_t& IH, int32_t& IA, int32_t& ICS, int32_t& JSS, int32_t& KB, int32_t& KZHU,
               int32_t& NF, int32_t& IBH, REAL& FL, REAL& XM, int32_t& LNG, REAL& SPCM) {
    int32_t size = -1;
    const std::string path = savedInputPath(NPATH, "woj-0505.TXT", PATH, size);
    // Field 1036, the second steel grade of 501 to 504, has no use in 505 and is set to state 3.
    WDialogFieldState(1036, 3);
    WDialogPutString(1011, "局部荷载或集中反力设计值F");
    WDialogPutString(1031, "l");
    WDialogPutString(1038, "临界周长应扣除的长度");
    WDialogPutString(1016, "板顶部作用的弯矩设计值M");
    WDialogPutString(1107, " 抗震等级");
    WDialogPutString(1108, " ");
    IERR = 0;

    static constexpr int32_t grades[] = {1, 2, 3, 4, 5};
    static constexpr int32_t columns[] = {20, 30, 40};
    // Saved slots are IB 1, IH 2, IA 3, ICS 4, JSS 5, KB 6, KZHU 7, NF 8, IBH 9, FL 10, XM 11, LNG
    // 12 and SPCM 13. These match the nine I6, two F12.2, I6 and F4.1 of the save format.
    const FieldMap map{
        realInput("FL", FL, 1007, "(F9.2)", 10).then([&] { checkInput(FL < 0.001f, "力设计值不能≤ 0 ！", IERR); }),
        precompressionInput(SPCM, 13),
        integerInput("IBH", IBH, 1057, 9).then([&] { checkInput(IBH <= 50, "板厚h不能≤ 50mm ！", IERR); }),
        integerInput("LNG", LNG, 1059, 12),
        realInput("XM", XM, 1021, "(F9.2)", 11),
        integerInput("IB", IB, 1086, 1).then([&] { checkInput(IB < 50, "边长B不得小于50 mm！", IERR); }),
        integerInput("IH", IH, 1089, 2).then([&] { checkInput(IH < 50, "边长L不得小于50 mm！", IERR); }),
        listInput("ICS", ICS, 1035, GTCOMBCT, STCOMBCT, concreteGradeTexts(), 4).then([&] {
            warnPunchConcrete(ICS);
        }),
        listInput("JSS", JSS, 1037, GTCOMBGJ, STCOMBGJ, steelGradeTexts(), 5).then([&] {
            checkInput(ICS < 30 && JSS >= 500, "500级和以上钢筋不能用在低于C30混凝土中 ！", IERR);
        }),
        customInput("NF", NF, 1040, 8, [&] { putGrade(NF); }, [&] { entryValue(1040, 5, grades, NF); }),
        customInput("KZHU", KZHU, 1039, 7, [&] { putColumn(KZHU); }, [&] { entryValue(1039, 3, columns, KZHU); }),
        integerInput("IA", IA, 1042, 3).then([&] { checkPunchBarDepth(IA, IBH, IBH > 50, IERR); }),
        radioInput("KB", KB, 1110, 1111, 6).then([&] {
            // The critical section of F.0.2 for the column's position.
            const bool sizes = IBH > 50 && IA != 0 && IA < IBH && IB >= 50 && IH >= 50;
            // The sizes test needs IB of at least 50, with no circular case, and IA between 0 and
            // IBH, so IBH - IA is positive: the defaults 100 and 30 give 70. If the test fails, 0
            // goes in with sizes false.
            checkPunchPerimeter(sizes ? jointSection(KZHU, KB, IB, IH, IBH - IA).um : 0.0, LNG, sizes, IERR);
        }),
    };

    if (MODE == 1) {
        if (fillFromSaved(path, size, map)) {
            IGrSelect(3, 1003);
            drawJointPreview(IB, IH);
            return;
        }
        // Without a saved file the defaults are put, but the joint is not drawn.
        fillDefaults();
        return;
    }
    if (MODE != 0) return;

    getFields(map);
    saveFields(path, "(9(I6,','),2(F12.2,','),I6,',',F4.1)", " 这是ZUN-PUJ屏幕交互输入形成的输入数据文件", map);
    WDialogSelect(109);
    IGrSelect(3, 1003);
    drawJointPreview(IB, IH);
}

}  // namespace woj

/*
 * Wraps the basis lookups for concrete and tendon strengths, bar areas, bar diameters and hoop
 * lengths, adding only the messages. Each wrapper takes its value from basis; when the argument is
 * off the table, it reports on its own channel and then returns that value. The channels are a
 * message box, a text-window line with a unit-8 record and a pause, or a status text for concrete
 * grades. Bar and tendon codes come back as NaN after their lines.
 */
#include "report/lookups.h"

#include <cmath>
#include <string>

#include "basis/bars.h"
#include "basis/materials.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {

namespace {

// Box titled "错误" for the compressive strengths: the user must see it
// before the calculation goes on with the end value.
void clampBox(REAL fcu) {
    switch (concreteGradeClamp(fcu)) {
    case GradeClamp::belowC15: WMessageBox(0, 3, 1, "砼立方抗压强度 < C15！", "错误"); break;
    case GradeClamp::aboveC80: WMessageBox(0, 3, 1, "砼立方抗压强度 > C80！", "错误"); break;
    case GradeClamp::none: break;
    }
}

// Text-window line, report line, then the long pause so the line can be read.
void clampEditor(REAL fcu, const char* name, const char* low, const char* high) {
    const GradeClamp c = concreteGradeClamp(fcu);
    if (c == GradeClamp::none) return;
    const std::string said = std::string(" ERROR in ") + name + (c == GradeClamp::belowC15 ? " < C15" : " > C80");
    WEditPutTextPart(said + "\r\n", 1);
    // The record names the end value the clamp puts in its place: low below C15, high above C80.
    WR(8, said, ". set ", name, "=", c == GradeClamp::belowC15 ? low : high);
    IOsPause(1500);
}

// Both reports say which code had no strength; the calculation goes on with NaN.
REAL reportMissingTendon(int32_t jss, REAL value) {
    // A found strength goes back with no line; a NaN is reported and still returned.
    if (!std::isnan(value)) return value;
    WR(8, " 提取预应力钢绞线强度设计值错！JSS=", Iw(5, jss));
    WR(9, "提取预应力钢绞线强度设计值错！JSS=", Iw(5, jss), R"(\\[9pt])");
    return value;
}

void editorLine(const std::string& text) { WEditPutTextPart(text + "\r\n", 1); }

}  // namespace

REAL GETFC(const REAL& FCU) {
    clampBox(FCU);
    return concreteFc(FCU);
}

REAL GETFCK(const REAL& FCU) {
    clampBox(FCU);
    return concreteFck(FCU);
}

REAL GETFT(const REAL& FCU) {
    clampEditor(FCU, "FT", "0.91", "2.22");
    return concreteFt(FCU);
}

REAL GETFTK(const REAL& FCU) {
    clampEditor(FCU, "FTK", "1.27", "3.11");
    return concreteFtk(FCU);
}

REAL GETEC(const REAL& FCU) {
    // Ec reports a clamped grade only in the status text, with no record on a unit.
    if (concreteGradeClamp(FCU) != GradeClamp::none) WStatusText(3, " ERROR in GETEC");
    return concreteEc(FCU);
}

REAL GETFPY(const int32_t& JSS) { return reportMissingTendon(JSS, tendonFpy(JSS)); }
REAL GETFPYB(const int32_t& JSS) { return reportMissingTendon(JSS, tendonFpyb(JSS)); }

REAL FASGJ(const int32_t& IDG) {
    const REAL a = barArea(IDG);
    if (!std::isnan(a)) return a;
    editorLine(" ERROR ! in FASGJ");
    WR(8, " ERROR ! in FASGJ,idg=", Iw(5, IDG));
    return a;
}

REAL GETAS2G(const int32_t& ICOL, const int32_t& IDG) {
    const REAL a = twoLegArea(IDG);
    if (!std::isnan(a)) return a;
    editorLine(" 柱箍筋直径有误！可能是纵筋配筋失败引起。");
    WR(8, " GETAS2G, 第", Iw(4, ICOL), " 号柱箍筋直径有误", Iw(2, IDG), " 可能是纵筋配筋失败引起。");
    return a;
}

int32_t IFINDSD(const REAL& AS1) {
    const int32_t d = barDiameterCarrying(AS1);
    if (d == kPastLargestBar) WR(8, " WRONG for FINDSD, THE STEEL BAR\"S DIAMETER > 50");
    // The sentinel is still returned after its record.
    return d;
}

void FINDCL(const REAL& B, const REAL& H, REAL& CL) {
    WR(9, R"(计算矩形截面箍筋长度\\[9pt])");
    const RectHoopSet set = rectangularHoopSet(B, H);
    const REAL len = set.length();
    WR(9, "外围矩形箍筋长度$l_c=2[(h-52)+(b-52)]=", Fw(9, 0, set.outer()), R"(mm$\\[9pt])");
    const int row = hoopRow(B, H);
    // A section with no inner-tie row prints only the outer hoop line, yet CL still takes the
    // whole set's length.
    if (row >= 0)
        WR(9, "加内部两方向", kHoopRows[row].text, "箍筋长$l=l_c+", kHoopRows[row].formula, "=",
           Fw(9, 0, len), R"(mm$\\[9pt])");
    CL = len;
}

}  // namespace woj

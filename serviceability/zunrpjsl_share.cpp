/*
 * Shared helpers of the eccentric-tension design and check: bar strengths looked up through a
 * steel code's grade, the h/2 - a term as sheet lines print it, and the sheet heading with its
 * section figure.
 */
#include "serviceability/zunrpjsl_share.h"

#include <limits>

#include "basis/materials.h"
#include "report/report.h"

namespace woj {

bool eccentricTensionBarStrengths(int32_t ISS, REAL& fy, REAL& fyp) {
    const int32_t grade = eccentricTensionBarGrade(ISS);
    if (grade == 0) {
        fy = fyp = std::numeric_limits<double>::quiet_NaN();
        return false;
    }
    fy = static_cast<double>(INT(GETFY(grade)));
    fyp = static_cast<double>(INT(GETFYC(grade)));
    return true;
}

Field halfDepthLessCover(int w, int32_t IH, int32_t IA, bool point) {
    if (IH % 2 == 0) return point ? Fw(w, 0, IH / 2 - IA) : Iw(w, IH / 2 - IA);
    // Odd h leaves a half: 455 and 40 print 187.5, the field widened for the extra decimal.
    return Fw(w + (point ? 1 : 2), 1, 0.5 * IH - IA);
}

void eccentricTensionSheetHead(int32_t num, std::string_view docName, std::string_view title,
                               const int32_t& IB, const int32_t& IH) {
    sheetHeading(num, docName, title);
    TEXFIG0101(8, IB, IH, 0, 0, 0, 1, 1.0f);
}

}  // namespace woj

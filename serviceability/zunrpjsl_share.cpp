#include "serviceability/zunrpjsl_share.h"

#include "basis/materials.h"
#include "report/report.h"
#include "runtime/text.h"
#include "toolkit/toolkit.h"

namespace woj {

TensionBarStrengths eccentricTensionBarStrengths(int32_t ISS) {
    const int32_t grade = eccentricTensionBarGrade(ISS);
    if (grade == 0) return {false, 0, 0};
    return {true, INT(GETFY(grade)), INT(GETFYC(grade))};
}

void eccentricTensionSheetHead(int32_t num, std::string_view docName, std::string_view title,
                               const int32_t& IB, const int32_t& IH) {
    sheetHeading(num, docName, title);
    TEXFIG0101(8, IB, IH, 0, 0, 0, 1, 1.0f);
}

}  // namespace woj

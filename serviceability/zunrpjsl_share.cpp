#include "serviceability/zunrpjsl_share.h"

#include "report/report.h"
#include "runtime/text.h"
#include "toolkit/toolkit.h"

namespace woj {

void eccentricTensionSheetHead(int32_t num, std::string_view docName, std::string_view title,
                               const int32_t& IB, const int32_t& IH) {
    int32_t year = 0, month = 0, day = 0;
    IOsTodayDate(year, month, day);
    TEXHEADR(year, month, day, num, Chars<11>(docName), Chars<70>(title));
    TEXFIG0101(8, IB, IH, 0, 0, 0, 1, 1.0f);
}

}  // namespace woj

#include "report/finish.h"

#include "basis/texthelp.h"
#include "runtime/text.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {

void putResult(int32_t field, const std::string& text, int passes) {
    std::string first = padTo(text, 95), second(95, ' ');
    for (int i = 0; i < passes; ++i) {
        if (i % 2 == 0) ACOMP(first, second);
        else ACOMP(second, first);
    }
    WDialogPutString(field, passes % 2 == 0 ? first : second);
}

void showResult(const std::string& text) { putResult(1025, text); }

void closeReports() {
    WR(9, R"(\end{document})");
    closeUnit(8);
    closeUnit(9);
}

}  // namespace woj

// What the current dialog's fields show, read the way a test looks at them.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>

#include "runtime/real.h"
#include "runtime/text.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace woj::test {

// The field's text without blanks at either end.
inline std::string text(int32_t field) {
    std::string s;
    WDialogGetString(field, s);
    s = trimRight(s);
    return s.substr(std::min(s.find_first_not_of(' '), s.size()));
}
inline int32_t integer(int32_t field) {
    int32_t v = 0;
    WDialogGetInteger(field, v);
    return v;
}
inline double real(int32_t field) {
    REAL v = 0.0f;
    WDialogGetReal(field, v);
    return v;
}
inline int32_t menuIndex(int32_t field) {
    int32_t v = 0;
    WDialogGetMenu(field, v);
    return v;
}
// How many items the current dialog's preview holds.
inline size_t canvasItems() { return tk::model().currentDialog()->field(1003)->canvas.items.size(); }

}  // namespace woj::test

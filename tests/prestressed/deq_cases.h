// GB50010-2010 7.1.2: d_eq of the tension steel carries the crack width's
// bar term 0.08 d_eq / rho_te. At 0 that term vanished: a 250 x 600 beam (C30,
// A_p 600, A_s 400, M_k 250) passed at 0.0320 mm where d_eq 20 gave 0.1129.
// The cases of d_eq swept across 0, the same in every dialog that takes it:
// refused at and below it, with a box naming the field, wherever there is
// tension steel; the smallest positive value passes.
#pragma once
#include <string>
#include <vector>

namespace woj::test {

struct EquivalentDiameterCase {
    const char *deq, *Ap, *As;
    std::vector<std::string> boxes;
};

inline const std::vector<EquivalentDiameterCase>& equivalentDiameterCases() {
    static const std::vector<EquivalentDiameterCase> cases = {
        {"20", "600", "400", {}},
        {"0.01", "600", "400", {}},
        {"0", "600", "400", {"下部钢筋的等效直径deq必须大于0！"}},
        {"0", "600", "0", {"下部钢筋的等效直径deq必须大于0！"}},
        {"-1", "600", "400", {"下部钢筋的等效直径deq必须大于0！"}},
        // no tension steel at all: refused for that, not for d_eq
        {"0", "0", "0", {"预应力筋面积Ap必须大于0！"}},
    };
    return cases;
}

}  // namespace woj::test

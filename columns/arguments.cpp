#include "columns/arguments.h"

#include <cmath>

#include "report/finish.h"
#include "report/places.h"
#include "runtime/format.h"

namespace woj {

namespace {

// The value as given: a whole number without a point, another with the
// places it needs, and none that is no number in digits.
std::string argumentValue(double v) {
    if (!std::isfinite(v)) return "非数值";
    if (v == std::trunc(v) && std::fabs(v) < 1.0e9) return std::to_string(static_cast<long long>(v));
    std::string t = rec(substitutedValue(1, 1, v));
    t.erase(0, t.find_first_not_of(' '));
    return t;
}

}  // namespace

std::string refuseArguments(const char* ROUTINE, const std::vector<ArgumentRange>& ARGS, int32_t& KERR) {
    KERR = kArgumentsTaken;
    std::string first;
    for (const ArgumentRange& a : ARGS) {
        if (a.within) continue;
        const std::string line =
            std::string(a.name) + "=" + argumentValue(a.value) + "超出适用范围(" + a.range + "), " + ROUTINE + "未计算";
        bothReports(line);
        if (first.empty()) first = line;
        KERR = kArgumentRefused;
    }
    return first;
}

}  // namespace woj

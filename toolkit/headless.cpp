#include "toolkit/headless.h"

#include "runtime/files.h"

namespace woj::tk {

void HeadlessFrontEnd::setToday(int32_t year, int32_t month, int32_t day) {
    setTodayForTest(year, month, day);
}

void HeadlessFrontEnd::waitForEvents(Model& model) {
    // Steps first, one at a time, until one of them has produced an event;
    // then the source, for as long as it has actions.
    while (model.pendingEvents().empty() && !steps_.empty()) {
        Step step = std::move(steps_.front());
        steps_.pop_front();
        step(model);
    }
    while (model.pendingEvents().empty() && source_) {
        if (!source_(model)) source_ = nullptr;
    }
}

void HeadlessFrontEnd::messageBox(int32_t buttons, int32_t icon, std::string_view title,
                                  std::string_view text) {
    messages_.push_back({buttons, icon, std::string(title), std::string(text)});
    if (hook_) hook_(messages_.back());
}

}  // namespace woj::tk

// The headless front end: drives the toolkit model with no display, for tests
// and scripted sessions. The user's actions come from a queue of steps and/or
// a callback (a script reader); message boxes are recorded and answered OK;
// pauses are recorded without sleeping; today's date can be fixed. When the
// steps and the callback are exhausted, the model reports a close request, so
// a program waiting for events always ends.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/model.h"

namespace woj::tk {

class HeadlessFrontEnd : public FrontEnd {
public:
    struct Message { int32_t buttons, icon; std::string title, text; };

    // One user step: performs user*() calls on the model. Steps run one at a
    // time, each when the program waits with no event queued.
    using Step = std::function<void(Model&)>;
    void push(Step step) { steps_.push_back(std::move(step)); }
    // Called when the steps are used up: perform the next action(s) and return
    // true, or return false when the script has ended.
    void setSource(std::function<bool(Model&)> source) { source_ = std::move(source); }
    // Called as each message box is shown (after it is recorded).
    void setMessageHook(std::function<void(const Message&)> hook) { hook_ = std::move(hook); }

    // Fix today's date (year 0 gives the clock back).
    static void setToday(int32_t year, int32_t month, int32_t day);

    const std::vector<Message>& messages() const { return messages_; }
    const std::vector<int32_t>& pauses() const { return pauses_; }
    const std::vector<Viewer>& viewersOpened() const { return viewersOpened_; }
    void clearLog() { messages_.clear(); pauses_.clear(); viewersOpened_.clear(); }
    bool exhausted() const { return steps_.empty() && !source_; }

    void waitForEvents(Model& model) override;
    void messageBox(int32_t buttons, int32_t icon, std::string_view title,
                    std::string_view text) override;
    void pause(int32_t hundredths) override { pauses_.push_back(hundredths); }
    void openViewer(const Viewer& viewer) override { viewersOpened_.push_back(viewer); }

private:
    std::deque<Step> steps_;
    std::function<bool(Model&)> source_;
    std::function<void(const Message&)> hook_;
    std::vector<Message> messages_;
    std::vector<int32_t> pauses_;
    std::vector<Viewer> viewersOpened_;
};

}  // namespace woj::tk

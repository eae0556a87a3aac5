// The real main program on the headless front end, in a fresh drive root,
// with user steps queued before it runs. Stub calculations can stand in for
// a KEYID; the entry they replace is put back afterwards.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "shell/registry.h"
#include "shell/shell.h"
#include "shell/woj.h"
#include "tests/support/fixture.h"
#include "toolkit/headless.h"
#include "toolkit/model.h"

namespace woj::test {

// The open dialog's preview, item by item, as text to compare.
inline std::string previewDrawing(const tk::Model& m) {
    const tk::DisplayList* l = m.dialogCanvas(m.currentDialogId());
    if (!l) return "(no canvas)";
    std::ostringstream o;
    for (const tk::DrawItem& it : l->items) {
        o << int(it.kind) << " r" << it.radius << " '" << it.text << "'";
        for (std::size_t i = 0; i < it.x.size() && i < it.y.size(); ++i) o << " (" << it.x[i] << "," << it.y[i] << ")";
        o << "\n";
    }
    return o.str();
}

// The fields of dialog `d` a person can type a number into, in its order.
inline std::vector<int32_t> typableFields(const tk::Dialog& d) {
    std::vector<int32_t> out;
    for (const tk::Field& f : d.fields)
        if ((f.kind == tk::FieldKind::RealEdit || f.kind == tk::FieldKind::IntegerEdit ||
             f.kind == tk::FieldKind::IntegerSpin) &&
            f.state == tk::FieldState::Enabled)
            out.push_back(f.id);
    return out;
}

inline std::string u8s(std::u8string_view s) {
    return {reinterpret_cast<const char*>(s.data()), s.size()};
}

// A dialog resource (UTF-8, resource syntax) with the fixed fields of a
// calculation dialog and the extra control lines given.
inline std::string calcDialog(int id, std::u8string_view title, int height, int compute, int close,
                              int report, std::u8string_view extra = u8"") {
    std::string s = "DIALOG " + std::to_string(id) + " \"" + u8s(title) + "\" 500 " +
                    std::to_string(height) + "\n";
    s += "IMAGE 1003 \"\" 4 4 100 100\n";
    s += u8s(u8"EDIT 1025 \"等待计算\" 110 4 200 12\n");
    s += u8s(u8"EDIT 1026 \"等待计算\" 110 20 200 12\n");
    if (report != 1028) s += u8s(u8"EDIT 1028 \"等待计算\" 110 36 200 12\n");
    s += u8s(u8"REPORT ") + std::to_string(report) + u8s(u8" \"等待计算\" 4 200 490 90\n");
    s += u8s(u8"DEFPUSHBUTTON ") + std::to_string(compute) + u8s(u8" \"计算\" 320 4 40 14\n");
    s += u8s(u8"PUSHBUTTON ") + std::to_string(close) + u8s(u8" \"关闭\" 320 20 40 14\n");
    s += u8s(u8"PUSHBUTTON 1124 \"打开简报\" 320 36 60 14\n");
    s += u8s(extra);
    s += "[Menus]\n[Ranges]\n[Fonts]\n[Formats]\n";
    return s;
}

class ShellTest : public SandboxTest {
protected:
    using Step = tk::HeadlessFrontEnd::Step;

    ShellTest() {
        tk::model().reset();
        tk::model().setFrontEnd(&front);
    }
    ~ShellTest() override {
        tk::model().setFrontEnd(nullptr);
        tk::model().reset();
        tk::clearResourceOverrides();
        for (auto& [k, c] : saved_) {
            unregisterCalculation(k);
            if (c.KEYID != 0) registerCalculation(c);
        }
    }

    void step(Step s) { front.push(std::move(s)); }

    // A plan of user actions, taken one at a time whenever the program waits
    // with nothing queued; an action may plan more to come right after it
    // (next). runPlan runs the program through the whole plan.
    using Action = std::function<void(tk::Model&)>;
    void then(Action a) { plan_.push_back(std::move(a)); }
    void next(std::vector<Action> as) { plan_.insert(plan_.begin(), as.begin(), as.end()); }
    void runPlan() {
        front.setSource([this](tk::Model& m) {
            if (plan_.empty()) return false;
            Action a = std::move(plan_.front());
            plan_.pop_front();
            a(m);
            return true;
        });
        run();
        EXPECT_TRUE(plan_.empty()) << plan_.size() << " actions not taken";
    }
    // A step that queues an event directly, as the toolkit would report it
    // (menu commands the resource greys can only come this way).
    void event(int32_t type, int32_t v1, int32_t v2 = 0) {
        step([=](tk::Model& m) {
            tk::Event e;
            e.type = type;
            e.message[0] = m.currentDialogId();
            e.message[1] = v1;
            e.message[2] = v2;
            m.queueEvent(e);
        });
    }
    int run() { return runWoj(); }

    // Opens calculation `command` (a greyed one too, as the tests reach it),
    // or with command 0 the library dialog `dialog` under `keyid`.
    static void openCalculation(tk::Model& m, int32_t command, int32_t dialog, int32_t keyid) {
        if (command != 0) m.forceMenu(command);
        else openLibraryDialog(dialog, keyid, wojState());
    }

    // Stand a calculation in for c.KEYID (or none, with only KEYID set).
    void stub(const Calculation& c) {
        if (!saved_.count(c.KEYID)) {
            const Calculation* old = findCalculation(c.KEYID);
            saved_[c.KEYID] = old ? *old : Calculation{};
        }
        unregisterCalculation(c.KEYID);
        if (c.fill || c.read || c.calculate || c.redraw || c.figure || c.lastSection) registerCalculation(c);
    }

    // "TITLE | TEXT" of every message box, in GBK.
    std::vector<std::string> boxes() const {
        std::vector<std::string> v;
        for (const auto& m : front.messages()) v.push_back(m.title + " | " + m.text);
        return v;
    }
    static std::string fieldText(int32_t field) {
        const tk::Dialog* d = tk::model().currentDialog();
        const tk::Field* f = d ? d->field(field) : nullptr;
        return f ? f->text : std::string("(no field)");
    }
    static int32_t dialogHeight() {
        const tk::Dialog* d = tk::model().currentDialog();
        return d ? d->height : -1;
    }
    std::string project(const std::string& name) const {
        return Sandbox::read(box.host("D:\\ZORERIR\\" + name));
    }

    tk::HeadlessFrontEnd front;

private:
    std::map<int32_t, Calculation> saved_;
    std::deque<Action> plan_;
};

}  // namespace woj::test

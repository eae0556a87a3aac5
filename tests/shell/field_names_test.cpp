// The name a refusal gives a field, in every dialog: each calculation's as
// its menu command shows it (fields hidden, captions relabelled or blanked),
// the library dialogs whose buttons compute, and every dialog resource as it
// stands. A person reads "输入的 NAME = TEXT ..." and mends the field so
// named; a name borrowed from the caption of a neighbour (the duct count of
// WOJ-202 once went by the width "宽b" above it) sends them to the wrong
// field, and "#1043" to none.
#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "runtime/text.h"
#include "tests/shell/shell_fixture.h"
#include "toolkit/toolkit.h"

namespace woj::test::field_names {
namespace {

bool numeric(const tk::Field& f) {
    return f.kind == tk::FieldKind::RealEdit || f.kind == tk::FieldKind::IntegerEdit ||
           f.kind == tk::FieldKind::IntegerSpin;
}

// The fields a person can type into.
std::vector<int32_t> typable(const tk::Dialog& d) {
    std::vector<int32_t> out;
    for (const tk::Field& f : d.fields)
        if (numeric(f) && f.state == tk::FieldState::Enabled) out.push_back(f.id);
    return out;
}

// The captions that plainly belong to a control: a shown label ending just
// left of it (at most 12 dialog units) with its middle within the control's
// height. Worked here from the template's rectangles, apart from the
// toolkit's naming.
std::set<std::string> ownCaptions(const tk::Dialog& d, const tk::Field& c) {
    std::set<std::string> out;
    if (!c.control || !c.control->rect.given()) return out;
    const tk::Rect& r = c.control->rect;
    for (const tk::Field& g : d.fields) {
        if (g.kind != tk::FieldKind::Label || g.state == tk::FieldState::Hidden || !g.control ||
            !g.control->rect.given())
            continue;
        const std::string text = trimRight(std::string(g.text));
        if (text.empty()) continue;
        const tk::Rect& q = g.control->rect;
        const int32_t middle = q.y + q.h / 2;
        const int32_t gap = r.x - (q.x + q.w);
        if (middle >= r.y && middle <= r.y + r.h && gap >= -2 && gap <= 12) out.insert(text);
    }
    return out;
}

// Every typable field has a name; no two share one; and none is the caption
// of another control (a list, a check box, another field).
void expectOwnNames(const tk::Dialog& d, const std::string& where) {
    std::map<std::string, int32_t> seen;
    for (int32_t id : typable(d)) {
        const std::string name = tk::model().fieldName(id);
        EXPECT_NE(name, "#" + std::to_string(id)) << where << ": field " << id << " has no name";
        const auto [at, fresh] = seen.emplace(name, id);
        EXPECT_TRUE(fresh) << where << ": fields " << at->second << " and " << id << " both go by \""
                           << gbkToUtf8(name) << "\"";
        for (const tk::Field& g : d.fields) {
            if (g.id == id || g.kind == tk::FieldKind::Label || g.kind == tk::FieldKind::GroupBox ||
                g.kind == tk::FieldKind::Image)
                continue;
            if (ownCaptions(d, *d.field(id)).count(name)) continue;   // its own caption too
            EXPECT_FALSE(ownCaptions(d, g).count(name))
                << where << ": field " << id << " goes by \"" << gbkToUtf8(name) << "\", the caption of " << g.id;
        }
    }
}

// How each dialog is opened with its compute button.
struct Opening {
    std::string name;
    int32_t command;   // the menu command; 0: a library dialog opened under keyid
    int32_t dialog, keyid, button;
};

std::vector<Opening> openings() {
    std::vector<Opening> out;
    for (const Descriptor* d : allDescriptors())
        if (d->menu.command != 0 && d->menu.dialog != 0 && d->compute.button != 0)
            out.push_back({std::to_string(d->KEYID), d->menu.command, d->menu.dialog, d->KEYID, d->compute.button});
    // The library dialogs whose buttons compute.
    out.push_back({"lib1027", 0, 102, 202, 1027});
    out.push_back({"lib1048", 0, 103, 301, 1048});
    return out;
}

class FieldNames : public ShellTest {
protected:
    static const tk::Dialog* shown(const tk::Model& m) {
        return m.currentDialog() ? m.currentDialog() : m.activeDialog();
    }
};

TEST_F(FieldNames, EveryFieldOfEveryDialogGoesByItsOwnName) {
    for (const Opening& o : openings()) {
        then([o](tk::Model& m) {
            if (o.command != 0) m.forceMenu(o.command);
            else openLibraryDialog(o.dialog, o.keyid, wojState());
        });
        then([o](tk::Model& m) {
            const tk::Dialog* d = shown(m);
            ASSERT_NE(d, nullptr) << o.name;
            ASSERT_FALSE(typable(*d).empty()) << o.name;
            expectOwnNames(*d, o.name);
            m.userCloseDialog();
        });
    }
    // Every resource as it stands, whichever calculation shows it.
    for (int32_t id = 101; id <= 155; ++id) {
        then([id](tk::Model&) {
            WDialogLoad(id);
            WDialogShow(-1, 125, 0, 2);
            const tk::Dialog* d = tk::model().currentDialog();
            ASSERT_NE(d, nullptr) << id;
            expectOwnNames(*d, "dialog " + std::to_string(id));
            WDialogHide();
            WDialogUnload();
        });
    }
    runPlan();
}

// A text no field can take, typed into each field in turn, computed: the box
// that refuses it names that field, and no other. The one field left out is
// no input: the axial column check writes its reinforcement ratio there and
// never reads it.
TEST_F(FieldNames, EachRefusalNamesTheFieldTypedIn) {
    const std::string typed = "4o";
    const std::set<std::pair<std::string, int32_t>> results = {{"lib1027", 1017}};
    for (const Opening& o : openings()) {
        then([o](tk::Model& m) {
            if (o.command != 0) m.forceMenu(o.command);
            else openLibraryDialog(o.dialog, o.keyid, wojState());
        });
        then([this, o, typed, results](tk::Model& m) {
            const tk::Dialog* d = shown(m);
            ASSERT_NE(d, nullptr) << o.name;
            // Planned once the dialog shows its fields, each put back after.
            std::vector<Action> plan;
            for (int32_t id : typable(*d)) {
                if (results.count({o.name, id})) continue;
                const std::string before = d->field(id)->text;
                auto boxesBefore = std::make_shared<std::size_t>();
                plan.push_back([this, id, typed, boxesBefore](tk::Model& m) {
                    *boxesBefore = front.messages().size();
                    m.userEdit(id, typed);
                });
                plan.push_back([o](tk::Model& m) { m.userPress(o.button); });
                plan.push_back([this, o, id, typed, before, boxesBefore](tk::Model& m) {
                    const std::string name = tk::model().fieldName(id);
                    const std::string expected = "输入的 " + name + " = " + typed + " 不是有效的数值！";
                    std::vector<std::string> refusals;
                    const auto& boxes = front.messages();
                    for (std::size_t k = *boxesBefore; k < boxes.size(); ++k)
                        if (boxes[k].text.rfind("输入的 ", 0) == 0 &&
                            boxes[k].text.find(" = " + typed + " ") != std::string::npos)
                            refusals.push_back(boxes[k].text);
                    ASSERT_EQ(refusals.size(), 1u) << o.name << ", field " << id << ": "
                                                   << (refusals.empty() ? "not refused" : "refused more than once");
                    EXPECT_EQ(gbkToUtf8(refusals[0]), gbkToUtf8(expected)) << o.name << ", field " << id;
                    m.userEdit(id, before);
                });
            }
            plan.push_back([](tk::Model& m) { m.userCloseDialog(); });
            next(std::move(plan));
        });
    }
    runPlan();
}

}  // namespace
}  // namespace woj::test::field_names

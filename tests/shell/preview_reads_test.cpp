// What a preview draws from a field the person is typing into: only a value
// the compute would take. In every dialog as its calculation shows it, each
// typable field in turn gets a text the compute refuses (a fraction in a
// whole-number field, an emptied field, a number past every limit), then
// the field events a person's Tab gives (the edit committed, the focus moved
// on). The preview is then cleared, whether it draws from that field or not:
// it shows only what 计算 would take, and 计算 refuses the text. Before the
// mend a width of "1.9" drew a 1 mm sliver labelled 1, ".5" a section
// labelled 0 and "250.5" one of 250; and 202's A_s of "6l5", a field no
// preview draws from, left the section drawn beside it. After 计算 has
// refused a text the preview is cleared: the dialog routine drew it with the
// refused variable as it was before, a state nobody typed (an emptied width
// kept its last section).
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "runtime/text.h"
#include "tests/shell/shell_fixture.h"

namespace woj::test::preview_reads {
namespace {

struct Opening {
    std::string name;
    int32_t command;
    int32_t button;
};

std::vector<Opening> openings() {
    std::vector<Opening> out;
    for (const Descriptor* d : allDescriptors())
        if (d->menu.command != 0 && d->menu.dialog != 0 && d->compute.button != 0 &&
            (d->preview.draw || d->preview.figureSizes))
            out.push_back({std::to_string(d->KEYID), d->menu.command, d->compute.button});
    return out;
}

// Texts the compute's read refuses: in a whole-number field a fraction
// (which a plain read cuts to the whole number below), a bare fraction, a
// fraction of a sensible size; in any field an emptied one, a number past
// every limit and a mistyped one.
std::vector<std::string> refusedTexts(const tk::Field& f) {
    if (f.kind == tk::FieldKind::RealEdit) return {"", "1e309", "9o0", "6l5"};
    return {"1.9", ".5", "250.5", "", "1e9", "6l5"};
}

class PreviewReads : public ShellTest {
protected:
    // The events of a Tab out of `field`: the edit committed, then the focus
    // moved on to `to`.
    static void tabOut(tk::Model& m, int32_t field, const std::string& text, int32_t to) {
        m.userEdit(field, text);
        m.userFocus(field, to);
    }
};

// A radio group a fresh dialog shows without a choice (the punching
// checks' column position) gets its first button, so that the figure has
// all it needs to be drawn.
void chooseEveryRadioGroup(tk::Model& m) {
    const tk::Dialog* d = m.currentDialog();
    if (!d) return;
    std::set<int32_t> chosen;
    for (const tk::Field& f : d->fields)
        if (f.kind == tk::FieldKind::Radio && f.checked) chosen.insert(f.radioGroup);
    for (const tk::Field& f : d->fields)
        if (f.kind == tk::FieldKind::Radio && f.state == tk::FieldState::Enabled && !chosen.count(f.radioGroup)) {
            chosen.insert(f.radioGroup);
            m.userRadio(f.id);
        }
}

TEST_F(PreviewReads, ARefusedTextIsNeverDrawn) {
    for (const Opening& o : openings()) {
        then([o](tk::Model& m) { m.forceMenu(o.command); });
        then([](tk::Model& m) { chooseEveryRadioGroup(m); });
        then([this, o](tk::Model& m) {
            const tk::Dialog* d = m.currentDialog();
            ASSERT_NE(d, nullptr) << o.name;
            const std::vector<int32_t> fields = typableFields(*d);
            ASSERT_GE(fields.size(), 2u) << o.name;
            std::vector<Action> plan;
            for (std::size_t k = 0; k < fields.size(); ++k) {
                const int32_t id = fields[k], to = fields[(k + 1) % fields.size()];
                const std::string shown = d->field(id)->text;
                for (const std::string& typed : refusedTexts(*d->field(id))) {
                    auto before = std::make_shared<std::string>();
                    // The drawing of what the dialog shows, then of the text.
                    plan.push_back([id, shown, to](tk::Model& m) { tabOut(m, id, shown, to); });
                    plan.push_back([o, id, before](tk::Model& m) {
                        *before = previewDrawing(m);
                        // What the dialog shows is taken, and drawn.
                        EXPECT_FALSE(before->empty()) << o.name << ": nothing drawn of what field " << id << " shows";
                    });
                    plan.push_back([id, typed, to](tk::Model& m) { tabOut(m, id, typed, to); });
                    plan.push_back([o, id, typed](tk::Model& m) {
                        const std::string now = previewDrawing(m);
                        EXPECT_TRUE(now.empty()) << o.name << ": field " << id << " = \"" << typed
                                                 << "\", drawn beside it:\n" << gbkToUtf8(now);
                    });
                }
                plan.push_back([id, shown](tk::Model& m) { m.userEdit(id, shown); });
            }
            plan.push_back([](tk::Model& m) { m.userCloseDialog(); });
            next(std::move(plan));
        });
    }
    runPlan();
}

TEST_F(PreviewReads, AComputeThatRefusesATextLeavesThePreviewCleared) {
    for (const Opening& o : openings()) {
        then([o](tk::Model& m) { m.forceMenu(o.command); });
        then([this, o](tk::Model& m) {
            const tk::Dialog* d = m.currentDialog();
            ASSERT_NE(d, nullptr) << o.name;
            std::vector<Action> plan;
            for (const int32_t id : typableFields(*d)) {
                const std::string shown = d->field(id)->text;
                // A compute of what the dialog shows draws the preview; the
                // one after the field is emptied refuses it.
                plan.push_back([o](tk::Model& m) { m.userPress(o.button); });
                plan.push_back([o, id](tk::Model& m) {
                    EXPECT_FALSE(previewDrawing(m).empty())
                        << o.name << ": nothing drawn before field " << id << " was emptied";
                    m.userEdit(id, "");
                });
                plan.push_back([o](tk::Model& m) { m.userPress(o.button); });
                plan.push_back([o, id, shown](tk::Model& m) {
                    EXPECT_EQ(gbkToUtf8(previewDrawing(m)), "") << o.name << ": field " << id << " emptied and refused";
                    m.userEdit(id, shown);
                });
            }
            plan.push_back([](tk::Model& m) { m.userCloseDialog(); });
            next(std::move(plan));
        });
    }
    runPlan();
}

}  // namespace
}  // namespace woj::test::preview_reads

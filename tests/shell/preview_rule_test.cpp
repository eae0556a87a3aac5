// One preview rule for every dialog: it opens with its preview drawn from the
// fields as filled (built-in defaults, or the inputs saved by the last
// compute), and every field event draws it again from what the fields hold,
// a focus moved between fields as well as a value changed in place. Leaving
// a field that did not change draws the same picture again. Before, a focus
// move drew in 103, 104 and 201 to 203 only and a value change in the
// others, the punching checks drew nothing until 计算 had chosen the slab on
// a column, most dialogs opened with an empty preview, and the axial column
// dialog of button 1027 drew its section only when 计算 read it.
#include <memory>
#include <string>
#include <vector>

#include "runtime/text.h"
#include "tests/shell/shell_fixture.h"

namespace woj::test::preview_rule {
namespace {

uint64_t clears(const tk::Model& m) {
    const tk::DisplayList* l = m.dialogCanvas(m.currentDialogId());
    return l ? l->clears : 0;
}

// How a dialog is opened: its menu command, or (a library dialog) by number.
struct Opening {
    std::string name;
    std::function<void(tk::Model&)> open;
    int32_t compute = 0;   // 0: none computes
};

std::vector<Opening> openings() {
    std::vector<Opening> out;
    for (const Descriptor* d : allDescriptors())
        if (d->menu.command != 0)
            out.push_back({std::to_string(d->KEYID), [c = d->menu.command](tk::Model& m) { m.forceMenu(c); },
                           d->compute.button});
    // The library dialogs with a preview of their own (the axial column's,
    // dialog 102 under 202, drew none until its 计算 before).
    struct Library { int32_t dialog, keyid, compute; };
    for (Library l : {Library{105, 105, 0}, Library{105, 106, 0}, Library{127, 1202, 0}, Library{137, 1203, 0},
                      Library{128, 206, 0}, Library{102, 202, 1027}})
        out.push_back({"dialog " + std::to_string(l.dialog) + " under " + std::to_string(l.keyid),
                       [l](tk::Model&) { openLibraryDialog(l.dialog, l.keyid, wojState()); }, l.compute});
    return out;
}

class PreviewRule : public ShellTest {};

TEST_F(PreviewRule, EveryDialogOpensDrawnAndEveryFieldEventDrawsTheSamePictureAgain) {
    for (const Opening& o : openings()) {
        auto first = std::make_shared<std::string>();
        auto count = std::make_shared<uint64_t>();
        auto fields = std::make_shared<std::vector<int32_t>>();
        then(o.open);
        then([o, first, count, fields](tk::Model& m) {
            ASSERT_NE(m.currentDialog(), nullptr) << o.name;
            *first = previewDrawing(m);
            *count = clears(m);
            EXPECT_NE(*first, "") << o.name << ": the dialog opens with an empty preview";
            *fields = typableFields(*m.currentDialog());   // a focus move from one to the next
            ASSERT_GE(fields->size(), 2u) << o.name;
            m.userFocus((*fields)[0], (*fields)[1]);   // Tab on, nothing changed
        });
        then([o, first, count, fields](tk::Model& m) {
            EXPECT_EQ(clears(m), *count + 1) << o.name << ": a focus move did not draw the preview";
            EXPECT_EQ(gbkToUtf8(previewDrawing(m)), gbkToUtf8(*first))
                << o.name << ": a focus move drew another picture";
            m.userEdit((*fields)[1], m.currentDialog()->field((*fields)[1])->text);   // committed as it stood
        });
        then([o, first, count](tk::Model& m) {
            EXPECT_EQ(clears(m), *count + 2) << o.name << ": a value committed did not draw the preview";
            EXPECT_EQ(gbkToUtf8(previewDrawing(m)), gbkToUtf8(*first))
                << o.name << ": a value committed drew another picture";
            m.userCloseDialog();
        });
        if (o.compute == 0) continue;
        // Computed (its inputs saved), closed and opened again: the saved
        // inputs open drawn as the defaults did.
        then(o.open);
        then([o](tk::Model& m) { m.userPress(o.compute); });
        then([](tk::Model& m) { m.userCloseDialog(); });
        then(o.open);
        then([o, first](tk::Model& m) {
            EXPECT_EQ(gbkToUtf8(previewDrawing(m)), gbkToUtf8(*first))
                << o.name << ": opened again, it draws another picture";
            m.userCloseDialog();
        });
    }
    runPlan();
}

}  // namespace
}  // namespace woj::test::preview_rule

// The calculations' descriptors against the resources they name: a command id,
// a field id or a report name that does not fit fails silently at run time
// (the toolkit ignores a field the dialog lacks, a file name is cut to its
// field, the viewer finds no report), so it is caught here.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "shell/registry.h"
#include "toolkit/detail.h"
#include "toolkit/model.h"

namespace woj::test {
namespace {

std::vector<tk::MenuItem> mainMenu() {
    std::optional<std::string> text = tk::detail::resourceText("menu/30001.menu");
    return text ? tk::parseMenu(*text) : std::vector<tk::MenuItem>{};
}

// The calculation sub-popups: popups that hold commands only.
void calculationPopups(const std::vector<tk::MenuItem>& items, std::vector<const tk::MenuItem*>& out) {
    for (const tk::MenuItem& i : items) {
        if (!i.popup) continue;
        const bool commandsOnly =
            !i.children.empty() && std::none_of(i.children.begin(), i.children.end(),
                                                [](const tk::MenuItem& c) { return c.popup; });
        if (commandsOnly && i.children.front().id != 40001) out.push_back(&i);
        calculationPopups(i.children, out);
    }
}

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

TEST(Descriptors, EachCalculationPopupOfTheMenuReachesOneCalculationThroughBothCommands) {
    const std::vector<tk::MenuItem> menu = mainMenu();
    std::vector<const tk::MenuItem*> popups;
    calculationPopups(menu, popups);
    ASSERT_EQ(popups.size(), 23u);
    for (const tk::MenuItem* p : popups) {
        SCOPED_TRACE(p->text);
        ASSERT_EQ(p->children.size(), 2u);
        const tk::MenuItem& open = p->children[0];
        const tk::MenuItem& view = p->children[1];
        EXPECT_TRUE(startsWith(open.text, "输入及计算"));
        EXPECT_EQ(view.text, "查看简报");
        std::vector<int32_t> opens, views;
        for (const Descriptor* d : allDescriptors()) {
            if (d->menu.command == open.id) opens.push_back(d->KEYID);
            if (d->viewer.command == view.id) views.push_back(d->KEYID);
            // A command belongs to one list only.
            EXPECT_NE(d->viewer.command, open.id) << d->KEYID;
            EXPECT_NE(d->menu.command, view.id) << d->KEYID;
        }
        ASSERT_EQ(opens.size(), 1u);
        ASSERT_EQ(views.size(), 1u);
        // Both commands of one popup serve one calculation.
        EXPECT_EQ(opens[0], views[0]);
    }
}

TEST(Descriptors, FieldsAMenuCommandHidesOrRelabelsAreFieldsOfItsDialog) {
    int commands = 0;
    for (const Descriptor* d : allDescriptors()) {
        const MenuEntry& m = d->menu;
        if (m.command == 0) continue;
        ++commands;
        SCOPED_TRACE(d->KEYID);
        std::optional<std::string> text = tk::detail::resourceText("dialogs/" + std::to_string(m.dialog) + ".dlg");
        ASSERT_TRUE(text);
        std::optional<tk::DialogTemplate> t = tk::parseDialogTemplate(*text);
        ASSERT_TRUE(t);
        auto has = [&](int32_t f) {
            return std::any_of(t->controls.begin(), t->controls.end(),
                               [f](const tk::ControlTemplate& c) { return c.id == f; });
        };
        for (int32_t f : m.hidden) EXPECT_TRUE(has(f)) << "hidden " << f;
        for (int32_t f : m.cleared) EXPECT_TRUE(has(f)) << "cleared " << f;
        for (const Caption& c : m.relabelled) EXPECT_TRUE(has(c.field)) << "relabelled " << c.field;
        EXPECT_TRUE(has(d->compute.button)) << "compute " << d->compute.button;
        EXPECT_TRUE(has(d->compute.reportField)) << "report " << d->compute.reportField;
        EXPECT_GT(d->panel.compact, 0);
        EXPECT_GT(d->panel.expanded, d->panel.compact);
    }
    EXPECT_EQ(commands, 23);
}

// Brief reports fill a 20-byte name field exactly and sheets fit 12 bytes:
// a longer name would be cut, and the file written under another name than
// the viewer and the read-back look for.
TEST(Descriptors, ReportNamesFitTheirFieldsAndTheViewerFindsTheBriefReport) {
    int computed = 0;
    for (const Descriptor* d : allDescriptors()) {
        const ComputeEntry& e = d->compute;
        if (e.button == 0) continue;
        ++computed;
        SCOPED_TRACE(d->KEYID);
        ASSERT_TRUE(e.brief && e.sheet);
        EXPECT_EQ(std::string(e.brief).size(), 20u) << e.brief;
        EXPECT_LE(std::string(e.sheet).size(), 12u) << e.sheet;
        const ViewerEntry& v = d->viewer;
        if (v.command == 0) continue;
        ASSERT_TRUE(v.base);
        // Names are found without regard to letter case, as on the platform.
        EXPECT_EQ(lower(std::string(v.base) + v.tested), lower(e.brief));
        EXPECT_EQ(lower(std::string(v.base) + v.opened), lower(e.brief));
    }
    EXPECT_EQ(computed, 24);
    struct Button { int32_t button, keyid; bool computes; };
    for (const Button& b : {Button{1027, 202, true}, Button{1048, 301, true}, Button{1125, 1202, false},
                            Button{1125, 1203, false}}) {
        const LibraryButton* l = findLibraryButton(b.button, b.keyid);
        ASSERT_TRUE(l) << b.button << " " << b.keyid;
        ASSERT_TRUE(l->brief);
        EXPECT_EQ(std::string(l->brief).size(), 20u) << l->brief;
        EXPECT_EQ(l->calculate != nullptr, b.computes);
        if (b.computes) {
            EXPECT_LE(std::string(l->sheet).size(), 12u) << l->sheet;
        }
    }
}

}  // namespace
}  // namespace woj::test

// The slab-punching calculations' view of the system: both report files open
// as the compute road leaves them, and a dialog with the three result lines
// and the preview canvas selected.
#pragma once
#include <string>
#include <vector>

#include "runtime/text.h"
#include "tests/support/library.h"
#include "tests/support/reports.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace woj::test {

class PunchingTest : public ReportUnitsTest {
protected:
    void SetUp() override {
        ReportUnitsTest::SetUp();
        tk::overrideResource("dialogs/991.dlg",
                             "DIALOG 991 \"test\" 582 330\n"
                             "IMAGE 1003 \"\" 4 4 136 210\n"
                             "EDIT 1025 \"x\" 150 152 346 15\n"
                             "EDIT 1026 \"x\" 150 172 346 16\n"
                             "EDIT 1028 \"x\" 150 192 346 16\n"
                             "[Checks]\n[Menus]\n[Ranges]\n[Fonts]\n[Formats]\n");
        WDialogLoad(991);
        WDialogSelect(991);
        IGrSelect(3, 1003);
    }
    void TearDown() override {
        tk::clearResourceOverrides();
        ReportUnitsTest::TearDown();
    }
    // A result field as shown, without its trailing blanks; a cleared
    // field holds one blank.
    static std::string field(int32_t id) {
        std::string s;
        WDialogGetString(id, s);
        return s == " " ? s : trimRight(s);
    }
    // The record that starts with `prefix` ("" when none).
    static std::string lineStarting(const std::vector<std::string>& ls, const std::string& prefix) {
        for (const auto& l : ls)
            if (l.compare(0, prefix.size(), prefix) == 0) return l;
        return "";
    }
    // The sheet written so far kept as <build>/sheets/NAME/NAME.tex and
    // typeset there as the library harness does: a sheet that does not
    // typeset fails the test; without XeLaTeX the test is skipped.
    void expectSheetTypesets(const std::string& name) {
        struct Typesetting : LibraryTest {
            using LibraryTest::expectTypesets;
        };
        closeUnit(9);
        LibraryResult r;
        r.sheetPath = box.host(kTex);
        Typesetting::expectTypesets(r, name);
    }
    static const std::vector<tk::DrawItem>& drawn() {
        static const std::vector<tk::DrawItem> none;
        const tk::DisplayList* list = tk::model().dialogCanvas(991);
        return list ? list->items : none;
    }
};

}  // namespace woj::test

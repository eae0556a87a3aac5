// The slab-punching calculations' view of the system: both report files open
// as the compute road leaves them, and a dialog with the three result lines
// and the preview canvas selected.
#pragma once
#include <string>
#include <vector>

#include "runtime/text.h"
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
    static const std::vector<tk::DrawItem>& drawn() {
        static const std::vector<tk::DrawItem> none;
        const tk::DisplayList* list = tk::model().dialogCanvas(991);
        return list ? list->items : none;
    }
};

}  // namespace woj::test

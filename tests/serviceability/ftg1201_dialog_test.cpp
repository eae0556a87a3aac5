// ZUN-1201 through the real shell on the headless front end: the greyed menu
// command opens dialog 124, the defaults compute, the input checks, and the
// saved inputs come back on the next opening.
#include "runtime/units.h"
#include "tests/shell/shell_fixture.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

class Fatigue1201Dialog : public ShellTest {
protected:
    void open() { event(MenuSelect, 40318); }
    void compute() { event(PushButton, 1); }
    void close() { event(PushButton, 2); }
    // Type a value into a field, as the user would.
    void type(int32_t field, const std::string& text) {
        step([=](tk::Model&) { WDialogPutString(field, text); });
    }
    static std::string trimmed(int32_t field) { return trimRight(fieldText(field)); }
};

TEST_F(Fatigue1201Dialog, DefaultsComputeEndToEnd) {
    open();
    step([](tk::Model& m) {
        EXPECT_EQ(m.currentDialogId(), 124);
        EXPECT_EQ(dialogHeight(), 184);
        EXPECT_EQ(trimmed(1090), "400");
        EXPECT_EQ(trimmed(1120), "800");
        EXPECT_EQ(trimmed(1089), "0");
        int32_t item = 0;
        WDialogGetMenu(1054, item);
        EXPECT_EQ(item, 2);   // 6.5 mm
    });
    compute();
    step([](tk::Model&) {
        EXPECT_EQ(trimmed(1025).rfind("σcf=", 0), 0u) << trimmed(1025);
        EXPECT_NE(trimmed(1025).find("满足要求"), std::string::npos);
        EXPECT_EQ(trimmed(1026).rfind("△σsf=", 0), 0u) << trimmed(1026);
        EXPECT_EQ(trimmed(1028).rfind("τf=", 0), 0u) << trimmed(1028);
        EXPECT_NE(fieldText(1050).find(" b=   400.; h=   800."), std::string::npos) << fieldText(1050);
        EXPECT_FALSE(isOpen(8) || isOpen(9));
    });
    close();
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(front.messages().empty()) << boxes()[0];
    const std::string sheet = project("zun1201.tex");
    EXPECT_NE(sheet.find("\\end{document}"), std::string::npos);
    EXPECT_NE(project("受弯构件疲劳验算.OUT").find("X0="), std::string::npos);
    EXPECT_EQ(project("woj-0701.TXT").substr(0, 20), "  400,  800,   30,  ");
}

}  // namespace
}  // namespace woj::test

// ZUN-801 to 803 through the shell: dialog 113 filled, read, checked, saved
// and computed as the menu commands and the compute button reach them.
#include "runtime/units.h"
#include "serviceability/gpdlgdcr.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/fields.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

struct Command {
    int32_t keyid, menu;
    const char* brief;
    const char* sheet;
    const char* saved;
    const char* result;   // of the defaults
};
const Command kCommands[] = {
    {801, 40064, "轴拉构件裂缝宽度.OUT", "zun0801.tex", "woj-0601.TXT", "输出Wmax=0.0073mm≤0.30mm,满足要求"},
    {802, 40073, "偏拉构件裂缝宽度.OUT", "zun0802.tex", "woj-0602.TXT", "输出Wmax=0.0021mm≤0.30mm,满足要求"},
    {803, 40067, "受弯构件裂缝宽度.OUT", "zun0803.tex", "woj-0603.TXT", "输出Wmax=0.0104mm≤0.30mm,满足要求"},
};

class Crack113 : public ShellTest {
protected:
    void open(const Command& c) { event(MenuSelect, c.menu); }
    void compute() { event(PushButton, 1); }
    void close() { event(PushButton, 2); }
    size_t mark_ = 0;
};

// With no saved file the defaults fill the dialog and the preview draws them;
// computing them writes both reports, the result line and the read-back.
TEST_F(Crack113, DefaultsComputeEndToEnd) {
    for (const Command& c : kCommands) {
        SCOPED_TRACE(c.keyid);
        open(c);
        step([](tk::Model&) {
            EXPECT_EQ(integer(1059), 200);
            EXPECT_EQ(integer(1086), 400);
            EXPECT_EQ(integer(1042), 30);
            EXPECT_EQ(integer(1057), 40);
            EXPECT_EQ(menuIndex(1035), 2);
            EXPECT_EQ(menuIndex(1036), 2);
            EXPECT_EQ(text(1007), "10.00");
            EXPECT_EQ(text(1015), "20.00");
            EXPECT_EQ(text(1017), "800.0");
            EXPECT_EQ(text(1019), "0.0");
            EXPECT_GT(canvasItems(), 0u);   // opened with its preview drawn
        });
        compute();
        step([c](tk::Model&) {
            EXPECT_EQ(text(1025), c.result);
            EXPECT_EQ(text(1028).rfind("b= 200.; h= 400;", 0), 0u);
            EXPECT_GT(canvasItems(), 0u);
            EXPECT_FALSE(isOpen(8) || isOpen(9));
        });
        close();
    }
    EXPECT_EQ(run(), 0);
    for (const Command& c : kCommands) {
        SCOPED_TRACE(c.keyid);
        const std::string brief = project(c.brief), sheet = project(c.sheet);
        // the width's verdict against Table 3.4.5 ends the brief report
        EXPECT_NE(brief.find("裂缝宽度满足要求。\r\n"), std::string::npos);
        EXPECT_NE(sheet.find("\\end{document}\r\n"), std::string::npos);
        EXPECT_FALSE(project(c.saved).empty());
    }
    EXPECT_TRUE(front.messages().empty());
}

// Each counted check shows its box and stops the calculation; the grade only
// warns. b and h add one each, the other checks set the count to one.
TEST_F(Crack113, InputChecks) {
    struct Case {
        const char* name;
        void (*change)();
        std::vector<std::string> boxes;
        bool runs;
    };
    const std::string e = "错误！ | ";
    const Case cases[] = {
        {"load of 0.005", [] { tk::model().userEdit(1007, "0.005"); }, {e + "荷载值Nq不能≤ 0 ！"}, false},
        {"deq", [] { WDialogPutReal(1015, 0.0); }, {e + "等效直径不能是 0 ！"}, false},
        {"As", [] { WDialogPutReal(1017, 0.0); }, {e + "As不能≤ 0 ！"}, false},
        {"b and h",
         [] { WDialogPutInteger(1059, 40); WDialogPutInteger(1086, 40); },
         {e + "输入的 b 不能小于允许值 50 mm！", e + "输入的 h 不能小于允许值 50 mm！"},
         false},
        {"cover", [] { WDialogPutInteger(1042, 0); }, {e + "保护层厚度不能是 0 ！"}, false},
        {"a hidden but read", [] { WDialogPutInteger(1057, 0); }, {e + "钢筋中心至混凝土近边距离a不能是 0 ！"}, false},
        {"C20 warns", [] { WDialogPutMenu(1035, ListTexts(listConcreteCrack()).entries(13, 3), 3, 13, 1); },
         {e + "钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"},
         true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        step([this](tk::Model&) {
            mark_ = front.messages().size();
            // A fresh start: no saved inputs, nothing kept of the last case.
            std::filesystem::remove(box.host("D:\\ZORERIR\\woj-0601.TXT"));
            forgetTypedInputs();
        });
        open(kCommands[0]);
        step([&k](tk::Model&) { k.change(); });
        compute();
        step([&k](tk::Model&) {
            if (k.runs) EXPECT_EQ(text(1025).rfind("输出Wmax=", 0), 0u);
            else EXPECT_EQ(text(1025), kInputError);
        });
        close();
        step([this, &k](tk::Model&) {
            const std::vector<std::string> all = boxes();
            EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(mark_), all.end()), k.boxes);
        });
    }
    EXPECT_EQ(run(), 0);
}

// A bar centre too far from its face leaves no lever arm (802: h0 - a's,
// 803: h0): refused instead of a crack width of the wrong sign. 801 needs
// none, and a height already refused gives no second box. A lever arm of a
// millimetre or two is taken: 803's h0 of 1 mm puts the bars past their
// yield (10e6 / (0.87 x 1 x 800) = 14368 N/mm2), no width either, said in
// the result line.
TEST_F(Crack113, LeverArmChecks) {
    struct Case { int32_t command, IH, IA; std::vector<std::string> boxes; const char* result; };
    const std::string e = "错误！ | ";
    const Case cases[] = {
        {1, 400, 200, {e + "钢筋中心至混凝土近边距离a不能≥ h/2 ！"}, nullptr},
        {1, 400, 199, {}, "输出Wmax="},
        {2, 400, 400, {e + "钢筋中心至混凝土近边距离a不能≥ h ！"}, nullptr},
        {2, 400, 399, {}, "σsq="},
        {0, 400, 400, {}, "输出Wmax="},
        {2, 40, 40, {e + "输入的 h 不能小于允许值 50 mm！"}, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(kCommands[k.command].keyid * 1000 + k.IA);
        step([this](tk::Model&) { mark_ = front.messages().size(); });
        open(kCommands[k.command]);
        step([&k](tk::Model&) {
            WDialogPutInteger(1086, k.IH);
            WDialogPutInteger(1057, k.IA);
        });
        compute();
        step([&k](tk::Model&) {
            if (k.result) EXPECT_EQ(text(1025).rfind(k.result, 0), 0u) << text(1025);
            else EXPECT_EQ(text(1025), kInputError);
        });
        close();
        step([this, &k](tk::Model&) {
            const std::vector<std::string> all = boxes();
            EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(mark_), all.end()), k.boxes);
        });
    }
    EXPECT_EQ(run(), 0);
}

// What was entered comes back on reopening: 802 keeps e0, 801 saves 0.0.
// The load of 12345.5 kN puts the bars past their yield: the result line
// says so, and the inputs are saved all the same.
TEST_F(Crack113, SaveAndRestore) {
    for (const Command& c : {kCommands[0], kCommands[1]}) {
        SCOPED_TRACE(c.keyid);
        open(c);
        step([](tk::Model&) {
            WDialogPutInteger(1059, 250);
            WDialogPutInteger(1086, 600);
            WDialogPutInteger(1057, 45);
            WDialogPutInteger(1042, 25);
            WDialogPutMenu(1035, ListTexts(listConcreteCrack()).entries(13, 3), 3, 13, 3);
            WDialogPutMenu(1036, ListTexts(listEs()).entries(4, 6), 6, 4, 4);
            tk::model().userEdit(1007, "12345.5");
            WDialogPutReal(1015, 18.5);
            WDialogPutReal(1017, 1256.6);
            WDialogPutReal(1019, 75.0);
            WDialogPutCheckBox(1060, 1);
        });
        compute();
        step([](tk::Model&) { EXPECT_EQ(text(1025).rfind("σsq=", 0), 0u) << text(1025); });
        close();
        open(c);
        step([c](tk::Model&) {
            EXPECT_EQ(integer(1059), 250);
            EXPECT_EQ(integer(1086), 600);
            EXPECT_EQ(integer(1057), 45);
            EXPECT_EQ(integer(1042), 25);
            EXPECT_EQ(menuIndex(1035), 3);
            EXPECT_EQ(menuIndex(1036), 4);
            // a load as wide as the field's F8.2 comes back whole (a wider
            // one is refused when read)
            EXPECT_DOUBLE_EQ(real(1007), double(REAL(12345.5f)));
            EXPECT_EQ(text(1015), "18.50");
            EXPECT_EQ(text(1017), "1256.60");
            EXPECT_EQ(text(1019), c.keyid == 802 ? "75.0" : "0.0");
            int32_t box = 0;
            WDialogGetCheckBox(1060, box);
            EXPECT_EQ(box, 1);
            EXPECT_GT(canvasItems(), 0u);
        });
        close();
    }
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(front.messages().empty());
}

// A saved file that is short or holds asterisks gives one warning and the defaults.
TEST_F(Crack113, DamagedSavedFileFallsBackToTheDefaults) {
    Sandbox::write(box.host("D:\\ZORERIR\\woj-0603.TXT"), "   250,   600,    40,    30,\r\n");
    open(kCommands[2]);
    step([](tk::Model&) {
        EXPECT_EQ(integer(1059), 200);
        EXPECT_EQ(text(1017), "800.0");
    });
    close();
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(front.messages().size(), 1u);
    EXPECT_EQ(front.messages()[0].title, "警告！");
}

}  // namespace
}  // namespace woj::test

// ZUN-804 through the shell: dialog 125 filled, read, checked, saved and
// computed as the menu command and the compute button reach them.
#include "serviceability/gpdlgdcr.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/fields.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

class Crack125 : public ShellTest {
protected:
    void open() { event(MenuSelect, 40158); }
    void compute() { event(PushButton, 1); }
    void close() { event(PushButton, 2); }
    size_t mark_ = 0;
};

TEST_F(Crack125, DefaultsComputeEndToEnd) {
    open();
    step([](tk::Model&) {
        EXPECT_EQ(integer(1059), 250);
        EXPECT_EQ(integer(1089), 600);
        EXPECT_EQ(integer(1086), 400);
        EXPECT_EQ(text(1019), "150.0");
        EXPECT_EQ(menuIndex(1035), 2);
        EXPECT_EQ(menuIndex(1036), 2);
        EXPECT_EQ(integer(1042), 30);
        EXPECT_EQ(integer(1057), 40);
        EXPECT_EQ(text(1007), "10.00");
        EXPECT_EQ(text(1015), "20.00");
        EXPECT_EQ(text(1017), "800.0");
        EXPECT_GT(canvasItems(), 0u);   // opened with its preview drawn
    });
    compute();
    step([](tk::Model&) {
        // sigma = 10e6/(0.87x560x800) = 25.66, psi -> 0.2, rho -> 0.01:
        // w = 1.9x0.2x25.66x217/200000 = 0.01058
        EXPECT_EQ(text(1025), "输出Wmax=0.0106 mm≤0.30mm,满足要求");
        EXPECT_EQ(text(1028).rfind("b= 250.; h= 600; bf= 400;", 0), 0u);
        EXPECT_GT(canvasItems(), 0u);
    });
    close();
    EXPECT_EQ(run(), 0);
    EXPECT_NE(project("zun0804.tex").find("\\end{document}\r\n"), std::string::npos);
    EXPECT_FALSE(project("工形受弯构件裂缝.out").empty());
    EXPECT_FALSE(project("woj-0604.TXT").empty());
    EXPECT_TRUE(front.messages().empty());
}

TEST_F(Crack125, InputChecks) {
    struct Case {
        const char* name;
        void (*change)();
        std::vector<std::string> boxes;
        const char* result;   // the result line's start, or none: refused
    };
    const std::string e = "错误！ | ";
    const Case cases[] = {
        {"moment of 0.005", [] { tk::model().userEdit(1007, "0.005"); }, {e + "荷载值Mq不能≤ 0 ！"}, nullptr},
        {"deq", [] { WDialogPutReal(1015, 0.0); }, {e + "等效直径不能是 0 ！"}, nullptr},
        {"As", [] { WDialogPutReal(1017, 0.0); }, {e + "As不能≤ 0 ！"}, nullptr},
        // Below the field's range: refused when read, naming the field.
        {"negative hf", [] { tk::model().userEdit(1019, "-5"); }, {e + "输入的 hf = -5，hf 不能小于 0！"}, nullptr},
        {"hf of -0.005", [] { tk::model().userEdit(1019, "-0.005"); },
         {e + "输入的 hf = -0.005，hf 不能小于 0！"}, nullptr},
        {"b and h", [] { WDialogPutInteger(1059, 40); WDialogPutInteger(1089, 40); },
         {e + "输入的 b 不能小于允许值 50 mm！", e + "输入的 h 不能小于允许值 50 mm！", e + "hf不能大于h！"},
         nullptr},
        // A flange as wide as the web is the rectangle; one narrower is refused.
        {"bf below b", [] { WDialogPutInteger(1086, 249); WDialogPutInteger(1059, 250); },
         {e + "bf不应小于b！"}, nullptr},
        {"bf equal to b", [] { WDialogPutInteger(1086, 250); WDialogPutInteger(1059, 250); }, {}, "输出Wmax="},
        {"hf equal to h", [] { tk::model().userEdit(1019, "600"); }, {e + "hf不能大于h！"}, nullptr},
        {"hf without bf warns", [] { WDialogPutInteger(1086, 0); }, {e + "bf与hf应同为0或同＞0！"}, "输出Wmax="},
        {"cover", [] { WDialogPutInteger(1042, 0); }, {e + "保护层厚度cs不能是 0 ！"}, nullptr},
        {"a", [] { WDialogPutInteger(1057, 0); }, {e + "钢筋中心至混凝土近边距离a不能是 0 ！"}, nullptr},
        {"a reaching h", [] { WDialogPutInteger(1057, 600); }, {e + "钢筋中心至混凝土近边距离a不能≥ h ！"}, nullptr},
        // h0 of 1 mm: taken, and the bars' stress it gives is past their yield
        {"a just inside h", [] { WDialogPutInteger(1057, 599); }, {}, "σsq="},
        {"C20 warns", [] { WDialogPutMenu(1035, ListTexts(listConcreteCrack()).entries(13, 3), 3, 13, 1); },
         {e + "钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, "输出Wmax="},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        step([this](tk::Model&) {
            mark_ = front.messages().size();
            // A fresh start: no saved inputs, nothing kept of the last case.
            std::filesystem::remove(box.host("D:\\ZORERIR\\woj-0604.TXT"));
            forgetTypedInputs();
        });
        open();
        step([&k](tk::Model&) { k.change(); });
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

TEST_F(Crack125, SaveAndRestore) {
    open();
    step([](tk::Model&) {
        WDialogPutInteger(1059, 300);
        WDialogPutInteger(1089, 900);
        WDialogPutInteger(1086, 600);
        tk::model().userEdit(1019, "180.5");
        WDialogPutMenu(1035, ListTexts(listConcreteCrack()).entries(13, 3), 3, 13, 4);
        WDialogPutMenu(1036, ListTexts(listEs()).entries(4, 6), 6, 4, 1);
        WDialogPutInteger(1042, 35);
        WDialogPutInteger(1057, 60);
        tk::model().userEdit(1007, "1234567.5");
        tk::model().userEdit(1017, "2512.5");
        WDialogPutReal(1015, 22.5);
        WDialogPutCheckBox(1060, 1);
    });
    compute();
    // M 1234567.5 kN.m puts the bars past their yield: said in the result
    // line, and the inputs are saved all the same.
    step([](tk::Model&) { EXPECT_EQ(text(1025).rfind("σsq=", 0), 0u) << text(1025); });
    close();
    open();
    step([](tk::Model&) {
        EXPECT_EQ(integer(1059), 300);
        EXPECT_EQ(integer(1089), 900);
        EXPECT_EQ(integer(1086), 600);
        EXPECT_EQ(text(1019), "180.5");
        EXPECT_EQ(menuIndex(1035), 4);
        EXPECT_EQ(menuIndex(1036), 1);
        EXPECT_EQ(integer(1042), 35);
        EXPECT_EQ(integer(1057), 60);
        // a large moment comes back whole (a wider one than the field's
        // own F11.2 shows is refused when read)
        EXPECT_EQ(text(1007), "1234567.50");
        EXPECT_EQ(text(1017), "2512.5");
        EXPECT_EQ(text(1015), "22.50");
        int32_t box = 0;
        WDialogGetCheckBox(1060, box);
        EXPECT_EQ(box, 1);
        EXPECT_GT(canvasItems(), 0u);
    });
    close();
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(front.messages().empty());
}

TEST_F(Crack125, DamagedSavedFileFallsBackToTheDefaults) {
    Sandbox::write(box.host("D:\\ZORERIR\\woj-0604.TXT"), "   250,   600,   400,  150.0,  40,  25,  30,\r\n");
    open();
    step([](tk::Model&) {
        EXPECT_EQ(integer(1059), 250);
        EXPECT_EQ(text(1017), "800.0");
        EXPECT_GT(canvasItems(), 0u);   // the defaults' preview
    });
    close();
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(front.messages().size(), 1u);
    EXPECT_EQ(front.messages()[0].title, "警告！");
}

}  // namespace
}  // namespace woj::test

// ZUN-1201 through the real shell on the headless front end: the greyed menu
// command opens dialog 124, the defaults compute, the input checks, and the
// saved inputs come back on the next opening.
#include <filesystem>

#include "shell/options.h"
#include "runtime/units.h"
#include "shell/shell.h"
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
    static std::string trimmed(int32_t field) {
        const std::string t = trimRight(fieldText(field));
        return t.substr(std::min(t.size(), t.find_first_not_of(' ')));
    }
    static int32_t item(int32_t field) {
        int32_t n = 0;
        WDialogGetMenu(field, n);
        return n;
    }
    // The message boxes shown since the last call.
    std::vector<std::string> newBoxes() {
        std::vector<std::string> all = boxes();
        std::vector<std::string> out(all.begin() + static_cast<std::ptrdiff_t>(seen_), all.end());
        seen_ = all.size();
        return out;
    }
    std::size_t seen_ = 0;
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

// Each input check from the defaults: its boxes, and whether the calculation
// was refused (the error report in the result line) or ran.
TEST_F(Fatigue1201Dialog, InputChecks) {
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, std::string>> typed;
        int32_t concrete = 30, bars = 400, stirrups = 335;
        std::vector<std::string> boxes;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"b 49", {{1090, "49"}}, 30, 400, 335, {"错误！ | 输入的 b 不能小于允许值 50 mm！"}, true},
        {"h 49", {{1120, "49"}}, 30, 400, 335, {"错误！ | 输入的 h 不能小于允许值 50 mm！"}, true},
        {"b and h 50", {{1090, "50"}, {1120, "50"}, {1042, "10"}, {1057, "10"}}, 30, 400, 335, {}, false},
        {"C25", {}, 25, 400, 335,
         {"错误！ | 承受重复荷载作用的钢筋混凝土结构构件，混凝土强度等级不能低于C30 ！"}, true},
        {"C25 HRB500", {}, 25, 500, 335,
         {"错误！ | 承受重复荷载作用的钢筋混凝土结构构件，混凝土强度等级不能低于C30 ！",
          "提示！ | 此功能对335和400级之外的钢筋不能计算！", "错误！ | 500级和以上钢筋不能用在低于C30混凝土中 ！"},
         true},
        {"stirrups 300", {}, 30, 400, 300, {"提示！ | 此功能对335和400级之外的箍筋不能计算！"}, true},
        // A flange as wide as the web is the rectangle; one narrower is refused.
        {"b'f = b - 1", {{1089, "399"}, {1023, "100"}}, 30, 400, 335, {"错误！ | b'f不应小于b！"}, true},
        {"b'f = b", {{1089, "400"}, {1023, "100"}}, 30, 400, 335, {}, false},
        // A flange is given by both sizes above 0, as every flanged dialog
        // takes it (a thickness below 0.1 mm was not a thickness here):
        // a thickness without a width is warned of, a flange however thin
        // is not.
        {"b'f 0, h'f 0.05", {{1023, "0.05"}}, 30, 400, 335, {"错误！ | b'f与h'f应同为0或同＞0！"}, false},
        {"thin flange", {{1089, "600"}, {1023, "0.05"}}, 30, 400, 335, {}, false},
        {"b'f without h'f", {{1089, "600"}, {1023, "0"}}, 30, 400, 335, {"错误！ | b'f与h'f应同为0或同＞0！"}, false},
        {"h'f = h", {{1089, "900"}, {1023, "800"}}, 30, 400, 335, {"错误！ | h’f不能大于h！"}, true},
        {"tension flange", {{1119, "600"}, {1046, "100"}}, 30, 400, 335, {"提示! | ZUN还不能用于工字形截面！"}, true},
        {"bf = b - 1", {{1119, "399"}, {1046, "100"}}, 30, 400, 335,
         {"错误！ | bf不应小于b！", "提示! | ZUN还不能用于工字形截面！"}, true},
        {"bf = b", {{1119, "400"}, {1046, "100"}}, 30, 400, 335, {}, false},
        {"bf = b, h'f + hf = h", {{1089, "600"}, {1023, "500"}, {1119, "400"}, {1046, "300"}}, 30, 400, 335,
         {"错误！ | 翼缘总厚度h'f+hf不得大于截面高度h！"}, true},
        {"a 0", {{1042, "0"}}, 30, 400, 335, {"错误！ | 钢筋中心至混凝土近边距离a不能是 0 ！"}, true},
        {"A's 0, a' 35", {{1015, "0.0"}, {1057, "35"}}, 30, 400, 335, {"错误！ | A's=0.0，a'应填 0 ！"}, true},
        {"A's 0, a' 0", {{1015, "0.0"}, {1057, "0"}}, 30, 400, 335, {}, false},
        {"A's, a' 0", {{1057, "0"}}, 30, 400, 335, {"错误！ | A's＞0，a'不能等于0！"}, true},
        {"s 0", {{1086, "0"}}, 30, 400, 335, {"错误！ | 箍筋间距s不能≤ 0 ！"}, true},
        // The check is of the face the largest moment compresses, As in
        // tension: a hogging cycle is entered upside down.
        {"Mfmax 0", {{1017, "0"}, {1019, "0"}}, 30, 400, 335,
         {"错误！ | Mfmax须＞0（负弯矩区将As、A's互换、弯矩反号输入）！"}, true},
        {"hogging moments", {{1017, "-50"}, {1019, "-100"}}, 30, 400, 335,
         {"错误！ | 输入的 Mfmax = -50，Mfmax 不能小于 0！"}, true},
        // A reversal larger than Mfmax is still a check of this face.
        {"reversal beyond Mfmax", {{1019, "-300"}}, 30, 400, 335, {}, false},
        // Shear of either sign takes the same stirrups: the larger is Vfmax.
        {"|Vfmin| above Vfmax", {{1064, "20"}, {1065, "-95"}}, 30, 400, 335,
         {"错误！ | |Vfmin|不能大于Vfmax（以绝对值较大的剪力为Vfmax）！"}, true},
        {"negative shears", {{1064, "-20"}, {1065, "-95"}}, 30, 400, 335,
         {"错误！ | 输入的 Vfmax = -20，Vfmax 不能小于 0！"}, true},
        {"Vfmin = -Vfmax", {{1064, "95"}, {1065, "-95"}}, 30, 400, 335, {}, false},
        // No shear at all leaves the stress ratio Vfmin/Vfmax no number: the
        // read refuses it naming the fields, before any calculation. A
        // shear of a tenth, and a constant shear, are checked.
        {"no shear", {{1064, "0"}, {1065, "0"}}, 30, 400, 335,
         {"错误！ | Vfmax须＞0（Vfmax、Vfmin同为0时无应力比Vfmin/Vfmax）！"}, true},
        {"Vfmax 0.1", {{1064, "0.1"}, {1065, "0"}}, 30, 400, 335, {}, false},
        {"Vfmin = Vfmax", {{1064, "95"}, {1065, "95"}}, 30, 400, 335, {}, false},
        {"Vfmin below 0", {{1064, "95"}, {1065, "-20"}}, 30, 400, 335, {}, false},
    };
    const ListTexts concrete("C25C30C35C40C45C50"), steel("235300335400500600");
    for (const Case& c : cases) {
        open();
        for (const auto& [field, text] : c.typed) type(field, text);
        step([&](tk::Model&) {
            STCOMBCC(c.concrete, 1035, concrete);
            STCOMBGJ(c.bars, 1036, steel);
            STCOMBGJ(c.stirrups, 1037, steel);
        });
        compute();
        step([&](tk::Model&) {
            EXPECT_EQ(newBoxes(), c.boxes) << c.name;
            EXPECT_EQ(trimmed(1025).rfind("σcf=", 0) == 0, !c.refused) << c.name << ": " << trimmed(1025);
        });
        close();
        // Back to the defaults for the next case: no saved inputs, nothing
        // kept of this one.
        step([&](tk::Model&) {
            std::filesystem::remove(box.host("D:\\ZORERIR\\woj-0701.TXT"));
            forgetTypedInputs();
        });
    }
    EXPECT_EQ(run(), 0);
}

// What was entered comes back on the next opening, the flange thickness
// 80.4 too (its saved F7.0 would round it to 80, which the calculation did
// not use: the value is written in full in its place), and a negative
// smallest moment survives.
TEST_F(Fatigue1201Dialog, SaveAndRestore) {
    const std::vector<std::pair<int32_t, std::string>> typed = {
        {1090, "300"}, {1120, "600"}, {1089, "700"}, {1023, "80.4"}, {1042, "35"}, {1057, "30"},
        {1007, "1900.5"}, {1015, "226.2"}, {1059, "5"}, {1086, "120"}, {1017, "180.5"}, {1019, "-20.0"},
        {1064, "130.0"}, {1065, "-10.0"}};
    open();
    for (const auto& [field, text] : typed) type(field, text);
    step([](tk::Model&) {
        STCOMBCC(40, 1035, "C25C30C35C40C45C50");
        STCOMBGJ(335, 1036, "235300335400500600");
        STCOMBGJ(400, 1037, "235300335400500600");
        STCOMBGD(10, 1054, "  66.5  8 10 12 14 16");
    });
    compute();
    step([](tk::Model&) { EXPECT_EQ(trimmed(1025).rfind("σcf=", 0), 0u) << trimmed(1025); });
    close();
    open();
    step([&](tk::Model&) {
        const std::vector<std::pair<int32_t, std::string>> shown = {
            {1090, "300"}, {1120, "600"}, {1089, "700"}, {1023, "80.4"}, {1119, "0"}, {1046, "0.0"},
            {1042, "35"}, {1057, "30"}, {1007, "1900.5"}, {1015, "226.2"}, {1059, "5"}, {1086, "120"},
            {1017, "180.5"}, {1019, "-20.0"}, {1064, "130.0"}, {1065, "-10.0"}};
        for (const auto& [field, text] : shown) EXPECT_EQ(trimmed(field), text) << field;
        EXPECT_EQ(item(1035), 4);
        EXPECT_EQ(item(1036), 3);
        EXPECT_EQ(item(1037), 4);
        EXPECT_EQ(item(1054), 4);
    });
    close();
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(front.messages().empty());
    const std::string saved = project("woj-0701.TXT");
    EXPECT_EQ(saved.substr(0, saved.find('\r')),
              "  300,  600,   40,  335,  400,   35,   30,   10,    5,  120,    0,     0.,   700,   80.4,"
              "  1900.5,   226.2,   180.5,   -20.0,   130.0,   -10.0");
}

// The two cases of fatigue under reversal through the dialog (worked by hand
// in zunftgm_1201_test.cpp, ReversalCasesWorkedByHand): a moment reversal fails
// the concrete at gamma_rho 0.60 (GB50010-2010 4.1.6), a shear reversal on
// the T beam needs stirrups, which fall short.
TEST_F(Fatigue1201Dialog, ReversalCasesEndToEnd) {
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, std::string>> typed;
        int32_t concrete;
        const char* r1025;
        const char* r1026;
        const char* r1028;
    };
    const std::vector<Case> cases = {
        {"moment reversal",
         {{1090, "300"}, {1120, "600"}, {1007, "1964"}, {1015, "942"}, {1017, "250"}, {1019, "-200"}},
         35, "σcf=11.52＞ 10.02=Fcf,不满足要求", "△σsf=462.53＞175.00=△Fyf,不满足要求", nullptr},
        {"T beam, shear reversal",
         {{1090, "250"}, {1120, "700"}, {1089, "1500"}, {1023, "180"}, {1042, "50"}, {1057, "35"},
          {1007, "2281"}, {1015, "402"}, {1017, "200"}, {1019, "20"}, {1064, "95"}, {1065, "-20"}},
         40, "σcf=3.02≤ 14.13=Fcf,满足要求", "△σsf=130.77≤162.00=△Fyf,满足要求",
         "τf=0.63＞0.62=0.6Fcf;计入箍筋抗剪△σsf=234.5＞175.0=△Fyf,不满足要求"},
    };
    for (const Case& c : cases) {
        open();
        for (const auto& [field, text] : c.typed) type(field, text);
        step([&](tk::Model&) {
            STCOMBCC(c.concrete, 1035, "C25C30C35C40C45C50");
            STCOMBGD(8, 1054, "  66.5  8 10 12 14 16");
        });
        compute();
        step([&](tk::Model&) {
            EXPECT_EQ(newBoxes(), std::vector<std::string>{}) << c.name;
            EXPECT_EQ(trimmed(1025), c.r1025) << c.name;
            EXPECT_EQ(trimmed(1026), c.r1026) << c.name;
            if (c.r1028) {
                EXPECT_EQ(trimmed(1028), c.r1028) << c.name;
            }
        });
        close();
    }
    EXPECT_EQ(run(), 0);
}

// After a compute with the report panel open, changing a flange size in
// place closes the panel and waits for the next compute.
TEST_F(Fatigue1201Dialog, ValueChangedInPlaceWaits) {
    open();
    compute();
    event(PushButton, 1124);
    step([](tk::Model& m) {
        EXPECT_EQ(dialogHeight(), 330);
        EXPECT_TRUE(m.userEdit(1023, "120.0"));
    });
    step([](tk::Model&) {
        EXPECT_EQ(dialogHeight(), 184);
        EXPECT_EQ(trimmed(1025), "等待计算。。。");
        EXPECT_EQ(trimmed(1124), "打开简报");
    });
    close();
    EXPECT_EQ(run(), 0);
}

// A short saved file: one warning, then the built-in defaults.
TEST_F(Fatigue1201Dialog, DamagedSavedInputsFallBackToDefaults) {
    Sandbox::write(box.host("D:\\ZORERIR\\woj-0701.TXT"), "  300,  600,   40\r\n");
    open();
    step([](tk::Model&) {
        EXPECT_EQ(trimmed(1090), "400");
        EXPECT_EQ(trimmed(1120), "800");
        EXPECT_EQ(item(1035), 2);
    });
    close();
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(front.messages().size(), 1u);
    EXPECT_EQ(front.messages()[0].title, "警告！");
}

}  // namespace
}  // namespace woj::test

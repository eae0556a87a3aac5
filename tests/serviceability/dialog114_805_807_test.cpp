// Dialog 114 through the real main program: the eccentric-compression crack
// width (805) and the deflection check (807) opened by their menu commands
// (greyed in the resource, so queued as events), computed, refused on bad
// input, saved and restored.
#include <string>
#include <vector>

#include "runtime/text.h"
#include "tests/shell/shell_fixture.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

constexpr int32_t k805 = 40076, k807 = 40041;

// What a field of the current dialog shows, without its outer blanks.
std::string trimmed(int32_t field) {
    const tk::Dialog* d = tk::model().currentDialog();
    const tk::Field* f = d ? d->field(field) : nullptr;
    std::string s = trimRight(f ? f->text : std::string("(no field)"));
    return s.substr(std::min(s.find_first_not_of(' '), s.size()));
}

// How many items the preview canvas of the current dialog holds.
std::size_t previewItems() {
    const tk::DisplayList* c = tk::model().dialogCanvas(tk::model().currentDialogId());
    return c ? c->items.size() : 0;
}

class Dialog114 : public ShellTest {
protected:
    void press(int32_t button) { event(PushButton, button); }
    // The inputs of a worked case into the open dialog.
    void typeInputs(std::vector<std::pair<int32_t, double>> reals, std::vector<std::pair<int32_t, int32_t>> ints = {}) {
        step([=](tk::Model&) {
            for (auto [f, v] : reals) WDialogPutReal(f, v);
            for (auto [f, v] : ints) WDialogPutInteger(f, v);
        });
    }
    static std::vector<std::string> errors(std::initializer_list<const char*> texts) {
        std::vector<std::string> v;
        for (const char* t : texts) v.push_back(std::string("错误！ | ") + t);
        return v;
    }
};

// A T section in eccentric compression through the dialog: e from the
// centroid (GB50010-2010 7.1.4), worked by hand in zunecp805_test.cpp
// (EccentricityFromTheCentroid, case 1): w_max 0.4861 mm, 0.4113 from
// mid-depth.
TEST_F(Dialog114, FlangedSectionTakesYsFromTheCentroid) {
    event(MenuSelect, k805);
    typeInputs({{1017, 1256.0}, {1015, 1256.0}, {1007, 400.0}, {1064, 500.0}, {1021, 500.0}, {1023, 180.0}},
               {{1086, 200}, {1089, 800}, {1059, 30}});
    step([](tk::Model&) { WDialogPutMenu(1035, {"C25", "C30", "C35", "C40", "C45", "C50"}, 3, 6, 3); });
    press(1);
    step([](tk::Model&) {
        EXPECT_EQ(trimmed(1025), "偏压裂缝宽度Wmax=0.4861mm,不满足要求,335级屈服");
        EXPECT_NE(trimmed(1028).find(" e=ηs×e0+ys=1.000× 800.00+ 438.22=1238.22mm"), std::string::npos);
    });
    press(2);
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(front.messages().empty());
}

TEST_F(Dialog114, EccentricCompressionDefaultsComputeAndRestore) {
    event(MenuSelect, k805);
    step([](tk::Model&) {
        EXPECT_EQ(trimmed(1086), "250");
        EXPECT_EQ(trimmed(1089), "500");
        EXPECT_EQ(trimmed(1042), "4000");
        EXPECT_EQ(trimmed(1057), "40");
        EXPECT_EQ(trimmed(1059), "25");
        EXPECT_EQ(trimmed(1065), "20.00");
        int32_t grade = 0, es = 0;
        WDialogGetMenu(1035, grade);
        WDialogGetMenu(1036, es);
        EXPECT_EQ(grade, 1);
        EXPECT_EQ(es, 2);
        EXPECT_GT(previewItems(), 0u);   // opened with its preview drawn
    });
    typeInputs({{1017, 1256.0}, {1007, 150.0}, {1064, 500.0}});
    step([](tk::Model&) { WDialogPutMenu(1035, {"C25", "C30", "C35", "C40", "C45", "C50"}, 3, 6, 2); });
    press(1);
    step([](tk::Model&) {
        EXPECT_EQ(trimmed(1025), "偏压裂缝宽度Wmax=0.1518mm≤0.30mm,满足要求");
        EXPECT_EQ(trimmed(1028).rfind("b=  250; h=  500; Cs= 25", 0), 0u);
        EXPECT_GT(previewItems(), 0u);
    });
    press(2);
    event(MenuSelect, k805);
    step([](tk::Model&) {
        EXPECT_EQ(trimmed(1017), "1256.0");
        EXPECT_EQ(trimmed(1007), "150.000");
        EXPECT_EQ(trimmed(1064), "500.00");
        EXPECT_EQ(trimmed(1065), "20.00");
        EXPECT_EQ(trimmed(1059), "25");
        int32_t grade = 0;
        WDialogGetMenu(1035, grade);
        EXPECT_EQ(grade, 2);
        EXPECT_GT(previewItems(), 0u);
    });
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(front.messages().empty());
    const std::string brief = project("偏压构件裂缝宽度.OUT");
    EXPECT_NE(brief.find(" 偏压裂缝宽度Wmax=   0.1518mm\r\n"), std::string::npos);
    const std::string sheet = project("zun0805.tex");
    EXPECT_EQ(sheet.substr(sheet.size() - 16), "\\end{document}\r\n");
    EXPECT_EQ(project("woj-0605.TXT").rfind("  250,  500,   30,   40,   25, 1256.0,    0.0,", 0), 0u);
}

TEST_F(Dialog114, EccentricCompressionInputErrors) {
    event(MenuSelect, k805);
    // No moment, bars or axial force; a compression flange narrower than the
    // web and a_s through the whole depth.
    typeInputs({{1021, 249.0}, {1023, 100.0}}, {{1057, 500}, {1042, 49}});
    press(1);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(boxes(), errors({"Mq 不能≤ 0 ！", "As不能≤ 0 ！", "跨度lo不能≤50mm ！", "翼缘宽度b'f不得小于腹板宽度b！",
                               "偏压构件，Nq不能是0！", "钢筋中心至混凝土近边距离a不能大于截面高度 h ！"}));
    EXPECT_EQ(project("偏压构件裂缝宽度.OUT").find("Wmax"), std::string::npos);
    // Inputs that failed a check are not saved.
    EXPECT_FALSE(std::filesystem::exists(box.host("D:\\ZORERIR\\woj-0605.TXT")));
}

// Each flange fault gets one box, by the field it names: b'f 150 on a web
// of 200, or h'f as deep as the section, showed a second box for the same
// fault ("b'f不应小于b！", "h’f不能大于h！"). The bottom flange alike.
TEST_F(Dialog114, EccentricCompressionFlangeFaultsOneBoxEach) {
    struct Case {
        std::vector<std::pair<int32_t, double>> flanges;
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {{{1021, 150.0}, {1023, 100.0}}, errors({"翼缘宽度b'f不得小于腹板宽度b！"})},
        {{{1043, 150.0}, {1046, 100.0}}, errors({"翼缘宽度bf不得小于腹板宽度b！"})},
        {{{1021, 400.0}, {1023, 800.0}}, errors({"翼缘厚度h'f不得大于截面高度h！", "翼缘总厚度h'f+hf不得大于截面高度h！"})},
        {{{1043, 400.0}, {1046, 800.0}}, errors({"翼缘厚度hf不得大于截面高度h！", "翼缘总厚度h'f+hf不得大于截面高度h！"})},
        // narrower and given by its width alone: the narrow flange's box,
        // and the warning that it has no thickness
        {{{1021, 150.0}}, errors({"翼缘宽度b'f不得小于腹板宽度b！", "b'f与h'f应同为0或同＞0！"})},
    };
    for (const Case& c : cases) {
        event(MenuSelect, k805);
        // the dialog keeps what the refused case before it held
        typeInputs({{1017, 1256.0}, {1007, 150.0}, {1064, 500.0}, {1021, 0.0}, {1023, 0.0}, {1043, 0.0}, {1046, 0.0}},
                   {{1086, 200}, {1089, 800}});
        typeInputs(c.flanges);
        press(1);
        press(2);
    }
    EXPECT_EQ(run(), 0);
    std::vector<std::string> all;
    for (const Case& c : cases) all.insert(all.end(), c.boxes.begin(), c.boxes.end());
    EXPECT_EQ(boxes(), all);
}

TEST_F(Dialog114, EccentricCompressionFlangePairOnlyWarns) {
    event(MenuSelect, k805);
    typeInputs({{1017, 1256.0}, {1007, 150.0}, {1064, 500.0}, {1023, 50.0}});
    press(1);
    step([](tk::Model&) { EXPECT_EQ(trimmed(1025).rfind("偏压裂缝宽度Wmax=", 0), 0u); });
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(boxes(), errors({"b'f与h'f应同为0或同＞0！"}));
}

TEST_F(Dialog114, DamagedSavedFileFallsBackToTheDefaults) {
    Sandbox::write(box.host("D:\\ZORERIR\\woj-0605.TXT"), "  300,  600,   30\r\n");
    Sandbox::write(box.host("D:\\ZORERIR\\woj-0606.TXT"), "  300,  600,***,\r\n");
    event(MenuSelect, k805);
    step([](tk::Model&) { EXPECT_EQ(trimmed(1086), "250"); });
    press(2);
    event(MenuSelect, k807);
    step([](tk::Model&) { EXPECT_EQ(trimmed(1086), "250"); });
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(boxes().size(), 2u);
    for (const auto& b : boxes()) EXPECT_EQ(b.rfind("警告！ | ", 0), 0u);
}

TEST_F(Dialog114, DeflectionDefaultsComputeAndRestore) {
    event(MenuSelect, k807);
    step([](tk::Model& m) {
        EXPECT_EQ(m.currentDialog()->title, "WOJ-607受弯构件挠度验算");
        EXPECT_EQ(m.currentDialog()->field(1064)->state, tk::FieldState::Hidden);
        EXPECT_EQ(trimmed(1086), "250");
        EXPECT_EQ(trimmed(1042), "4000");
        int32_t grade = 0, es = 0;
        WDialogGetMenu(1035, grade);
        WDialogGetMenu(1036, es);
        EXPECT_EQ(grade, 2);
        EXPECT_EQ(es, 2);
        WDialogPutMenu(1035, {"C20", "C25", "C30"}, 3, 3, 3);
    });
    typeInputs({{1017, 1256.0}, {1007, 120.0}}, {{1042, 6000}});
    press(1);
    step([](tk::Model&) {
        EXPECT_EQ(trimmed(1025), "简支梁跨中挠度Fmax=26.90mm≤l0/200=30.00mm,满足");
        EXPECT_EQ(trimmed(1028).rfind("b= 250; h=  500;", 0), 0u);
    });
    press(2);
    event(MenuSelect, k807);
    step([](tk::Model&) {
        EXPECT_EQ(trimmed(1017), "1256.0");
        EXPECT_EQ(trimmed(1007), "120.000");
        EXPECT_EQ(trimmed(1042), "6000");
        int32_t grade = 0;
        WDialogGetMenu(1035, grade);
        EXPECT_EQ(grade, 3);
        EXPECT_GT(previewItems(), 0u);
    });
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(front.messages().empty());
    EXPECT_NE(project("受弯构件挠度验算.OUT").find("Fmax=Lo/    223.1\r\n"), std::string::npos);
    const std::string sheet = project("woj0807.tex");
    EXPECT_EQ(sheet.substr(sheet.size() - 16), "\\end{document}\r\n");
    EXPECT_EQ(project("woj-0606.TXT").rfind("  250,  500, 30, 40,   1256.0,", 0), 0u);
}

TEST_F(Dialog114, DeflectionInputErrors) {
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, double>> reals;
        std::vector<std::pair<int32_t, int32_t>> ints;
        std::vector<std::string> boxes;
    };
    const std::vector<Case> cases = {
        {"no tension bars", {}, {}, errors({"As不能≤ 0 ！"})},
        // No moment: refused by name as 805 on the same dialog (it ended in
        // the non-finite refusal, psi = -infinity).
        {"no moment", {{1007, 0.0}}, {}, errors({"Mq 不能≤ 0 ！"})},
        {"b and h below 50", {{1017, 1256.0}}, {{1086, 40}, {1089, 40}},
         errors({"输入的 b 不能小于允许值 50 mm！", "输入的 h 不能小于允许值 50 mm！"})},
        {"zero span", {{1017, 1256.0}}, {{1042, 0}}, errors({"跨度lo不能≤0！"})},
        {"tension flange without depth", {{1017, 1256.0}, {1043, 600.0}}, {}, errors({"bf与hf应同为0或同＞0！"})},
        {"flanges through the depth", {{1017, 1256.0}, {1043, 600.0}, {1046, 250.0}, {1021, 600.0}, {1023, 250.0}},
         {}, errors({"翼缘总厚度h'f+hf不得大于截面高度h！"})},
        {"a_s zero", {{1017, 1256.0}}, {{1057, 0}}, errors({"钢筋中心至混凝土近边距离a不能是 0 ！"})},
    };
    event(MenuSelect, k807);
    std::vector<std::size_t> marks;
    for (const Case& c : cases) {
        // A valid section first, then the case's own values.
        typeInputs({{1017, 1256.0}, {1007, 120.0}, {1021, 0.0}, {1023, 0.0}, {1043, 0.0}, {1046, 0.0}},
                   {{1086, 250}, {1089, 500}, {1042, 4000}, {1057, 40}});
        typeInputs(c.reals, c.ints);
        if (c.reals.empty() && c.ints.empty()) typeInputs({{1017, 0.0}});
        press(1);
        step([&](tk::Model&) {
            EXPECT_EQ(trimmed(1025).find("Fmax"), std::string::npos) << c.name;
            marks.push_back(front.messages().size());
        });
    }
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(marks.size(), cases.size());
    const auto all = boxes();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const std::size_t from = i == 0 ? 0 : marks[i - 1];
        EXPECT_EQ(std::vector<std::string>(all.begin() + from, all.begin() + marks[i]), cases[i].boxes);
    }
}

}  // namespace
}  // namespace woj::test

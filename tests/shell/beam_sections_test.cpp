// The beam dialogs of WOJ-101 to WOJ-104 draw only a section their 计算
// takes. Sizes typed as a person types them (each committed, the focus moved
// on), then 计算: a section 计算 refuses (a web under 50 mm, a flange with a
// width and no thickness, flanges as deep as the section, WOJ-103's duct
// past its web) leaves the preview empty after the Tab and after the refused
// 计算, and the same sizes one step inside the limit are drawn and computed
// without a box about them. Before, 102 with b 200, h 800, b'f 600, h'f 900,
// bf 400, hf 150 drew a section overlapping itself next to the box "翼缘厚度
// h'f+hf须小于截面高度h！", and 101 and 104 drew a 0 mm wide web.
#include <ostream>
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/text.h"
#include "tests/shell/shell_fixture.h"

namespace woj::test::beam_sections {
namespace {

struct Calc {
    int32_t command, button;
};
const Calc k101{40092, 1104}, k102{40024, 1104}, k103{40027, 1104}, k104{40089, 1104};

struct Case {
    const char* name;
    Calc calc;
    std::vector<std::pair<int32_t, const char*>> typed;
    bool drawn;             // 计算 takes the section, and the preview shows it
    const char* box;        // the box 计算 shows about it (UTF-8), or nullptr
};

// 101 and 103 share field ids for b (1059), h (1086), b'f (1089), bf (1119);
// 101's h'f and hf are 1007 and 1015, 102's and 103's 1091 and 1093; 103's
// duct is D 1061 and count 1122 at ap 1057 (80 mm).
const std::vector<Case> kCases = {
    {"Woj101WebOfZero", k101, {{1059, "0"}}, false, "输入的 b 不能小于允许值 50 mm！"},
    {"Woj101WebOf49", k101, {{1059, "49"}}, false, "输入的 b 不能小于允许值 50 mm！"},
    {"Woj101WebOf50", k101, {{1059, "50"}}, true, nullptr},
    {"Woj101TopFlangeWithoutThickness", k101, {{1089, "600"}}, false, "b'f与h'f应同为0或同＞0！"},
    {"Woj101FlangesAsDeepAsTheSection", k101, {{1089, "600"}, {1007, "400"}, {1119, "400"}, {1015, "400"}}, false,
     "翼缘总厚度h'f+hf不得大于截面高度h！"},
    {"Woj101FlangesOneMillimetreShallower", k101, {{1089, "600"}, {1007, "400"}, {1119, "400"}, {1015, "399"}}, true, nullptr},
    {"Woj102OverlappingFlanges", k102,
     {{1059, "200"}, {1086, "800"}, {1089, "600"}, {1091, "900"}, {1119, "400"}, {1093, "150"}}, false,
     "翼缘厚度h'f+hf须小于截面高度h！"},
    {"Woj102FlangesAsDeepAsTheSection", k102, {{1089, "600"}, {1091, "650"}, {1119, "400"}, {1093, "150"}}, false,
     "翼缘厚度h'f+hf须小于截面高度h！"},
    {"Woj102FlangesOneMillimetreShallower", k102, {{1089, "600"}, {1091, "649"}, {1119, "400"}, {1093, "150"}}, true, nullptr},
    {"Woj102BottomFlangeWithoutThickness", k102, {{1119, "400"}}, false, "bf与hf应同为0或同＞0！"},
    {"Woj103FlangesAsDeepAsTheSection", k103, {{1089, "600"}, {1091, "400"}, {1119, "400"}, {1093, "400"}}, false,
     "翼缘厚度h'f+hf须小于截面高度h！"},
    {"Woj103FlangesOneMillimetreShallower", k103, {{1089, "600"}, {1091, "400"}, {1119, "400"}, {1093, "399"}}, true, nullptr},
    {"Woj103DepthOf40", k103, {{1086, "40"}}, false, "输入的 h 不能小于允许值 50 mm！"},
    // D/2 <= ap: a duct of 161 mm at ap 80 reaches past the bottom face.
    {"Woj103DuctPastTheBottomFace", k103, {{1061, "161"}}, false, "孔洞须在截面高度内(D/2≤ap≤h-D/2)！"},
    {"Woj103DuctTouchingTheBottomFace", k103, {{1061, "160"}}, true, nullptr},
    {"Woj103DuctAsWideAsTheWeb", k103, {{1059, "150"}, {1061, "150"}}, false, "孔洞D须小于腹板宽度b！"},
    {"Woj104WebOfZero", k104, {{1059, "0"}}, false, "输入的 b 不能小于允许值 50 mm！"},
    {"Woj104WebOf50", k104, {{1059, "50"}, {1122, "20"}}, true, nullptr},
};

// What each calculation needs besides its section to compute clean.
std::vector<std::pair<int32_t, const char*>> cleanInputs(int32_t command) {
    if (command == k101.command) return {{1019, "600"}, {1023, "100"}};
    if (command == k102.command) return {{1066, "6.00"}};
    if (command == k103.command) return {{1066, "6.00"}, {1067, "0.0015"}, {1017, "600"}};
    return {{1019, "600"}, {1066, "100"}};
}

class BeamSections : public ShellTest {};
class BeamSection : public ShellTest, public ::testing::WithParamInterface<Case> {};

// A failing case says which it is, not its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

TEST_P(BeamSection, IsDrawnOnlyWhereComputeTakesIt) {
    const Case& c = GetParam();
    auto boxesBefore = std::make_shared<std::size_t>();
    then([c](tk::Model& m) { m.userMenu(c.calc.command); });
    then([this, c, boxesBefore](tk::Model& m) {
        ASSERT_NE(m.currentDialog(), nullptr);
        std::vector<Action> plan;
        auto typed = cleanInputs(c.calc.command);
        typed.insert(typed.end(), c.typed.begin(), c.typed.end());
        // Typed, committed and left by Tab to the dialog's first size.
        for (const auto& [field, text] : typed)
            plan.push_back([field, text](tk::Model& m) {
                m.userEdit(field, text);
                m.userFocus(field, 1059);
            });
        plan.push_back([this, c, boxesBefore](tk::Model& m) {
            EXPECT_EQ(previewDrawing(m).empty(), !c.drawn) << "after Tab";
            *boxesBefore = boxes().size();
            m.userPress(c.calc.button);
        });
        plan.push_back([this, c, boxesBefore](tk::Model& m) {
            EXPECT_EQ(previewDrawing(m).empty(), !c.drawn) << "after the compute";
            const std::vector<std::string> all = boxes();
            std::vector<std::string> shown(all.begin() + static_cast<std::ptrdiff_t>(*boxesBefore), all.end());
            std::string said;
            for (const std::string& b : shown) said += gbkToUtf8(b) + "\n";
            if (c.box)
                EXPECT_NE(std::find(shown.begin(), shown.end(), std::string("错误！ | ") + c.box), shown.end())
                    << "the compute did not refuse the section; it said:\n" << said;
            else
                EXPECT_TRUE(shown.empty()) << said;
            EXPECT_EQ(fieldText(1025) == "输入数据有误，或超出软件能力！", !c.drawn) << gbkToUtf8(fieldText(1025));
            m.userCloseDialog();
        });
        next(std::move(plan));
    });
    runPlan();
}

INSTANTIATE_TEST_SUITE_P(Woj101To104, BeamSection, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// 102 and 103 open (no saved inputs) without flanges: the resource's
// thicknesses of 1000 mm beside widths of 0 were refused by the first 计算
// while the preview showed a plain rectangle for them.
TEST_F(BeamSections, FlangedDialogsOpenOnSizesTheirComputeTakes) {
    for (const Calc c : {k102, k103}) {
        auto boxesBefore = std::make_shared<std::size_t>();
        then([c](tk::Model& m) { m.userMenu(c.command); });
        then([this, c, boxesBefore](tk::Model& m) {
            EXPECT_EQ(fieldText(1091), "0") << c.command;
            EXPECT_EQ(fieldText(1093), "0") << c.command;
            EXPECT_FALSE(previewDrawing(m).empty()) << c.command;
            *boxesBefore = boxes().size();
            m.userPress(c.button);
        });
        then([this, c, boxesBefore](tk::Model& m) {
            const std::vector<std::string> all = boxes();
            for (std::size_t i = *boxesBefore; i < all.size(); ++i) {
                const std::string& box = all[i];
                EXPECT_EQ(box.find("翼缘"), std::string::npos) << c.command << ": " << gbkToUtf8(box);
                EXPECT_EQ(box.find("应同为0"), std::string::npos) << c.command << ": " << gbkToUtf8(box);
            }
            EXPECT_FALSE(previewDrawing(m).empty()) << c.command;
            m.userCloseDialog();
        });
    }
    runPlan();
}

}  // namespace
}  // namespace woj::test::beam_sections

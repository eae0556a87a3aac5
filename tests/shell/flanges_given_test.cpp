// One read of a flange given by only one of its width and thickness, in the
// five dialogs that read both flanges of a beam: 101, 102 and 103 (the
// prestressed beams) and 807 refuse it, 805 only warns and computes without
// the flange. Each such flange gets one box in one wording, the top flange's
// before the bottom's, and a flange given whole or not at all none.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/text.h"
#include "tests/shell/shell_fixture.h"
#include "toolkit/toolkit.h"

namespace woj::test::flanges_given {
namespace {

// A dialog: its menu command, compute button, web width as it opens, the
// fields of its top and bottom flange, what it needs besides to compute
// clean, and whether it refuses a half-given flange.
struct Dialog {
    const char* name;
    int32_t command, button, b;
    int32_t topWidth, topThickness, bottomWidth, bottomThickness;
    std::vector<std::pair<int32_t, const char*>> clean;
    bool refuses;
};
const std::vector<Dialog> kDialogs = {
    {"Woj101", 40092, 1104, 200, 1089, 1007, 1119, 1015, {{1019, "600"}, {1023, "100"}}, true},
    {"Woj102", 40024, 1104, 200, 1089, 1091, 1119, 1093, {{1066, "6.00"}}, true},
    {"Woj103", 40027, 1104, 200, 1089, 1091, 1119, 1093, {{1066, "6.00"}, {1067, "0.0015"}, {1017, "600"}}, true},
    {"Zun805", 40076, 1, 250, 1021, 1023, 1043, 1046, {{1017, "1256"}, {1007, "150"}, {1064, "500"}}, false},
    {"Zun807", 40041, 1, 250, 1021, 1023, 1043, 1046, {{1017, "1256"}, {1007, "120"}}, true},
};

constexpr const char* kTop = "错误！ | b'f与h'f应同为0或同＞0！";
constexpr const char* kBottom = "错误！ | bf与hf应同为0或同＞0！";

// The flanges as typed: top width and thickness, bottom width and
// thickness (a width from the web: b + 100), and the boxes 计算 shows.
struct Typed {
    const char* name;
    bool topWidth, topThickness, bottomWidth, bottomThickness;
    std::vector<std::string> boxes;
};
const std::vector<Typed> kTyped = {
    {"TopWithoutThicknessBottomWithoutWidth", true, false, false, true, {kTop, kBottom}},
    {"TopWithoutWidthBottomWithoutThickness", false, true, true, false, {kTop, kBottom}},
    {"TopAloneWithoutThickness", true, false, false, false, {kTop}},
    {"BottomAloneWithoutWidth", false, false, false, true, {kBottom}},
    {"BothWhole", true, true, true, true, {}},
};

struct Case {
    const Dialog* dialog;
    const Typed* typed;
};
std::vector<Case> cases() {
    std::vector<Case> out;
    for (const Dialog& d : kDialogs)
        for (const Typed& t : kTyped) out.push_back({&d, &t});
    return out;
}

class FlangesGiven : public ShellTest, public ::testing::WithParamInterface<Case> {};

TEST_P(FlangesGiven, OneBoxForEachFlangeHalfGiven) {
    const Dialog& d = *GetParam().dialog;
    const Typed& t = *GetParam().typed;
    auto before = std::make_shared<std::size_t>();
    then([d](tk::Model& m) { m.forceMenu(d.command); });
    then([d](tk::Model& m) {
        for (const auto& [field, text] : d.clean) m.userEdit(field, text);
        for (int32_t field : {d.topWidth, d.topThickness, d.bottomWidth, d.bottomThickness}) m.userEdit(field, "0");
        m.userPress(d.button);
    });
    then([this, d, t, before](tk::Model& m) {
        ASSERT_EQ(boxes(), std::vector<std::string>{}) << "the rectangle computes clean";
        const std::string width = std::to_string(d.b + 100);
        m.userEdit(d.topWidth, t.topWidth ? width : "0");
        m.userEdit(d.topThickness, t.topThickness ? "100" : "0");
        m.userEdit(d.bottomWidth, t.bottomWidth ? width : "0");
        m.userEdit(d.bottomThickness, t.bottomThickness ? "100" : "0");
        *before = boxes().size();
        m.userPress(d.button);
    });
    then([this, d, t, before](tk::Model& m) {
        const std::vector<std::string> all = boxes();
        const std::vector<std::string> shown(all.begin() + static_cast<std::ptrdiff_t>(*before), all.end());
        std::string said;
        for (const std::string& b : shown) said += gbkToUtf8(b) + "\n";
        EXPECT_EQ(shown, t.boxes) << said;
        const bool refused = fieldText(1025).starts_with("输入数据有误，或超出软件能力！");
        EXPECT_EQ(refused, d.refuses && !t.boxes.empty()) << gbkToUtf8(fieldText(1025));
        m.userCloseDialog();
    });
    runPlan();
}

INSTANTIATE_TEST_SUITE_P(Dialogs, FlangesGiven, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& i) {
                             return std::string(i.param.dialog->name) + i.param.typed->name;
                         });

}  // namespace
}  // namespace woj::test::flanges_given

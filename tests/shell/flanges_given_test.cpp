// One read of a flange given by only one of its width and thickness, in the
// dialogs that read a beam's flanges: 101, 102 and 103 (the prestressed
// beams) and 807 refuse it, 804, 805 and 1201 only warn and compute without
// the flange. Each such flange gets one box in one wording, the top flange's
// before the bottom's, and a flange given whole or not at all none. A
// thickness is given where it is above 0, however thin (804 and 1201 took
// 0.05 mm for none where the others took it for a flange).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/text.h"
#include "tests/shell/shell_fixture.h"

namespace woj::test::flanges_given {
namespace {

// A dialog: its menu command, compute button, web width as it opens, the
// fields of its top and bottom flange (0 for a flange it has not; 1201's
// bottom flange is refused whatever its sizes), what it needs besides to
// compute clean, whether it refuses a half-given flange, whether its
// thicknesses are real fields (101 to 103 take whole millimetres), the
// sheet of one that computes past a half-given flange, and the thickness of
// a top flange up to which it computes (and draws) the web alone and says so
// on both reports (1201: 10 mm).
struct Dialog {
    const char* name;
    int32_t command, button, b;
    int32_t topWidth, topThickness, bottomWidth, bottomThickness;
    std::vector<std::pair<int32_t, const char*>> clean;
    bool refuses, realThickness;
    const char* sheet = nullptr;
    double leastTop = 0.0;
};
const std::vector<Dialog> kDialogs = {
    {"Woj101", 40092, 1104, 200, 1089, 1007, 1119, 1015, {{1019, "600"}, {1023, "100"}}, true, false},
    {"Woj102", 40024, 1104, 200, 1089, 1091, 1119, 1093, {{1066, "6.00"}}, true, false},
    {"Woj103", 40027, 1104, 200, 1089, 1091, 1119, 1093, {{1066, "6.00"}, {1067, "0.0015"}, {1017, "600"}}, true,
     false},
    {"Zun804", 40158, 1, 250, 0, 0, 1086, 1019, {}, false, true, "zun0804.tex"},
    {"Zun805", 40076, 1, 250, 1021, 1023, 1043, 1046, {{1017, "1256"}, {1007, "150"}, {1064, "500"}}, false, true,
     "zun0805.tex"},
    {"Zun807", 40041, 1, 250, 1021, 1023, 1043, 1046, {{1017, "1256"}, {1007, "120"}}, true, true},
    {"Zun1201", 40318, 1, 400, 1089, 1023, 0, 0, {}, false, true, "zun1201.tex", 10.0},
};

constexpr const char* kTop = "错误！ | b'f与h'f应同为0或同＞0！";
constexpr const char* kBottom = "错误！ | bf与hf应同为0或同＞0！";

// The flanges as typed: top width and thickness, bottom width and
// thickness (a width from the web: b + 100, a thickness `thickness`, else
// 0), and the boxes 计算 shows.
struct Typed {
    const char* name;
    bool topWidth, topThickness, bottomWidth, bottomThickness;
    std::vector<std::string> boxes;
    const char* thickness = "100";
};
const std::vector<Typed> kTyped = {
    {"TopWithoutThicknessBottomWithoutWidth", true, false, false, true, {kTop, kBottom}},
    {"TopWithoutWidthBottomWithoutThickness", false, true, true, false, {kTop, kBottom}},
    {"TopAloneWithoutThickness", true, false, false, false, {kTop}},
    {"BottomAloneWithoutWidth", false, false, false, true, {kBottom}},
    {"BottomAloneWithoutThickness", false, false, true, false, {kBottom}},
    {"BothWhole", true, true, true, true, {}},
    {"TopThin", true, true, false, false, {}, "0.05"},
    {"TopThinWithoutWidth", false, true, false, false, {kTop}, "0.05"},
    {"BottomThin", false, false, true, true, {}, "0.05"},
    {"BottomThinWithoutWidth", false, false, false, true, {kBottom}, "0.05"},
    {"TopTen", true, true, false, false, {}, "10"},
    {"TopJustOverTen", true, true, false, false, {}, "10.01"},
};

struct Case {
    const Dialog* dialog;
    const Typed* typed;
};
// Each dialog with what it can be typed: the flanges it has, a tenth of a
// millimetre and less where its thickness fields take them.
std::vector<Case> cases() {
    std::vector<Case> out;
    for (const Dialog& d : kDialogs)
        for (const Typed& t : kTyped) {
            if (d.topWidth == 0 && (t.topWidth || t.topThickness)) continue;
            if (d.bottomWidth == 0 && (t.bottomWidth || t.bottomThickness)) continue;
            if (!d.realThickness && std::string(t.thickness) != "100") continue;
            // the 10 mm limit where a dialog has one
            if (std::string(t.thickness).starts_with("10") && std::string(t.thickness) != "100" && d.leastTop == 0)
                continue;
            out.push_back({&d, &t});
        }
    return out;
}

class FlangesGiven : public ShellTest, public ::testing::WithParamInterface<Case> {};

// The section picture of a sheet: its first picture, as written.
std::string sheetPicture(const std::string& sheet) {
    const std::size_t from = sheet.find("\\begin{picture}"), to = sheet.find("\\end{picture}", from);
    if (from == std::string::npos || to == std::string::npos) return "(no picture)";
    return sheet.substr(from, to - from);
}

// The boxes, the refusal, and the section the preview and the sheet draw:
// where the dialog computes past a half-given flange, that flange is drawn
// as none (805 drew b'f 400 with h'f 0 as a flange line 400 wide), and a
// flange given whole, however thin, is drawn, but for a top flange the
// dialog computes as none (1201's of 10 mm or less, which it drew), and
// both reports say so.
TEST_P(FlangesGiven, OneBoxForEachFlangeHalfGiven) {
    const Dialog& d = *GetParam().dialog;
    const Typed& t = *GetParam().typed;
    auto before = std::make_shared<std::size_t>();
    auto rectangle = std::make_shared<std::pair<std::string, std::string>>();
    then([d](tk::Model& m) { m.forceMenu(d.command); });
    then([d](tk::Model& m) {
        for (const auto& [field, text] : d.clean) m.userEdit(field, text);
        for (int32_t field : {d.topWidth, d.topThickness, d.bottomWidth, d.bottomThickness})
            if (field != 0) m.userEdit(field, "0");
        m.userPress(d.button);
    });
    then([this, d, t, before, rectangle](tk::Model& m) {
        ASSERT_EQ(boxes(), std::vector<std::string>{}) << "the rectangle computes clean";
        *rectangle = {previewDrawing(m), d.sheet ? sheetPicture(project(d.sheet)) : ""};
        const std::string width = std::to_string(d.b + 100);
        if (d.topWidth != 0) {
            m.userEdit(d.topWidth, t.topWidth ? width : "0");
            m.userEdit(d.topThickness, t.topThickness ? t.thickness : "0");
        }
        if (d.bottomWidth != 0) {
            m.userEdit(d.bottomWidth, t.bottomWidth ? width : "0");
            m.userEdit(d.bottomThickness, t.bottomThickness ? t.thickness : "0");
        }
        *before = boxes().size();
        m.userPress(d.button);
    });
    then([this, d, t, before, rectangle](tk::Model& m) {
        const std::vector<std::string> all = boxes();
        const std::vector<std::string> shown(all.begin() + static_cast<std::ptrdiff_t>(*before), all.end());
        std::string said;
        for (const std::string& b : shown) said += gbkToUtf8(b) + "\n";
        EXPECT_EQ(shown, t.boxes) << said;
        const bool refused = fieldText(1025).starts_with("输入数据有误，或超出软件能力！");
        EXPECT_EQ(refused, d.refuses && !t.boxes.empty()) << gbkToUtf8(fieldText(1025));
        if (!refused) {
            const bool topWhole = t.topWidth && t.topThickness;
            const bool topLeftOut = topWhole && std::stod(t.thickness) <= d.leastTop;
            const bool whole = (topWhole && !topLeftOut) || (t.bottomWidth && t.bottomThickness);
            EXPECT_EQ(previewDrawing(m) == rectangle->first, !whole) << previewDrawing(m);
            if (d.sheet) {
                EXPECT_EQ(sheetPicture(project(d.sheet)) == rectangle->second, !whole);
            }
            if (d.leastTop > 0) {
                const std::string said = "受压翼缘不计入";
                EXPECT_EQ(fieldText(1050).find(said) != std::string::npos, topLeftOut) << "the brief report";
                EXPECT_EQ(project(d.sheet).find(said) != std::string::npos, topLeftOut) << "the sheet";
            }
        }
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

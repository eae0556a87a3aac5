// One rule for what a flanged section is, in every calculation with flanges
// (101, 102, 103, 804, 805, 807, 1201): each flange typed one millimetre
// narrower than the web, as wide as it, one wider, as wide without a
// thickness and as a thickness without a width, as a person types it, then
// 计算. A flange as wide as the web is the rectangle everywhere: computed
// with the rectangle's result line and, where the calculation takes
// Table 7.2.4's gamma_m, the rectangle's 1.55 (804, 805, 807 and 1201 refused
// it as "no wider than the web"; 102 took the T's 1.50 and designed A_p 3.5 %
// short). A narrower flange keeps each calculation's answer: 101 and 102
// work it, the others refuse it. The preview shows the section wherever 计算
// takes it, and nothing where it refuses it.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/text.h"
#include "tests/shell/shell_fixture.h"

namespace woj::test::flange_rule {
namespace {

// A calculation's dialog: its web width b as it opens, the fields of its
// top and bottom flange (0 where it has none), and what it needs besides
// to compute clean.
struct Calc {
    int32_t command, button, report, b;
    int32_t topWidth, topThickness, bottomWidth, bottomThickness;
    std::vector<std::pair<int32_t, const char*>> clean;
};
const Calc k101{40092, 1104, 1028, 200, 1089, 1007, 1119, 1015, {{1019, "600"}, {1023, "100"}}};
const Calc k102{40024, 1104, 1028, 200, 1089, 1091, 1119, 1093, {{1066, "6.00"}}};
const Calc k103{40027, 1104, 1028, 200, 1089, 1091, 1119, 1093, {{1066, "6.00"}, {1067, "0.0015"}, {1017, "600"}}};
const Calc k804{40158, 1, 1028, 250, 0, 0, 1086, 1019, {}};
const Calc k805{40076, 1, 1028, 250, 1021, 1023, 1043, 1046, {{1017, "1256"}, {1007, "150"}, {1064, "500"}}};
const Calc k807{40041, 1, 1028, 250, 1021, 1023, 1043, 1046, {{1017, "1256"}, {1007, "120"}}};
const Calc k1201{40318, 1, 1050, 400, 1089, 1023, 1119, 1046, {}};

enum Side { Top, Bottom };

struct Case {
    const char* name;
    const Calc* calc;
    Side side;
    int32_t width;           // offset from b, as typed
    bool fromWeb;            // width is b + `width`, else `width` itself
    const char* thickness;
    bool computes;           // 计算 takes the section, and the preview shows it
    const char* box;         // "TITLE | TEXT" of the box it shows (UTF-8 source), or nullptr for none
    double gammaM;           // Table 7.2.4's gamma_m the brief report states, 0 where none is worked
    bool asRectangle;        // the result line is the rectangle's, to the byte
};

constexpr const char* kTopPair = "错误！ | b'f与h'f应同为0或同＞0！";
constexpr const char* kBottomPair = "错误！ | bf与hf应同为0或同＞0！";

// b - 1, b, b + 1 with a thickness of 100; as wide as the web without a
// thickness; a thickness of 100 without a width.
const std::vector<Case> kCases = {
    {"Woj101TopNarrower", &k101, Top, -1, true, "100", true, nullptr, 1.50, false},
    {"Woj101TopAsWideAsTheWeb", &k101, Top, 0, true, "100", true, nullptr, 1.55, true},
    {"Woj101TopWider", &k101, Top, 1, true, "100", true, nullptr, 1.50, false},
    {"Woj101TopWithoutThickness", &k101, Top, 0, true, "0", false, kTopPair, 0, false},
    {"Woj101TopWithoutWidth", &k101, Top, 0, false, "100", false, kTopPair, 0, false},
    {"Woj101BottomNarrower", &k101, Bottom, -1, true, "100", true, nullptr, 1.50, false},
    {"Woj101BottomAsWideAsTheWeb", &k101, Bottom, 0, true, "100", true, nullptr, 1.55, true},
    {"Woj101BottomWider", &k101, Bottom, 1, true, "100", true, nullptr, 1.50, false},
    {"Woj101BottomWithoutThickness", &k101, Bottom, 0, true, "0", false, kBottomPair, 0, false},
    {"Woj101BottomWithoutWidth", &k101, Bottom, 0, false, "100", false, kBottomPair, 0, false},

    {"Woj102TopNarrower", &k102, Top, -1, true, "100", true, nullptr, 1.50, false},
    {"Woj102TopAsWideAsTheWeb", &k102, Top, 0, true, "100", true, nullptr, 1.55, true},
    {"Woj102TopWider", &k102, Top, 1, true, "100", true, nullptr, 1.50, false},
    {"Woj102TopWithoutThickness", &k102, Top, 0, true, "0", false, kTopPair, 0, false},
    {"Woj102TopWithoutWidth", &k102, Top, 0, false, "100", false, kTopPair, 0, false},
    {"Woj102BottomNarrower", &k102, Bottom, -1, true, "100", true, nullptr, 1.50, false},
    {"Woj102BottomAsWideAsTheWeb", &k102, Bottom, 0, true, "100", true, nullptr, 1.55, true},
    {"Woj102BottomWider", &k102, Bottom, 1, true, "100", true, nullptr, 1.50, false},
    {"Woj102BottomWithoutThickness", &k102, Bottom, 0, true, "0", false, kBottomPair, 0, false},
    {"Woj102BottomWithoutWidth", &k102, Bottom, 0, false, "100", false, kBottomPair, 0, false},

    {"Woj103TopNarrower", &k103, Top, -1, true, "100", false,
     "错误！ | 受压翼缘宽度b'f不能小于腹板宽度b（无受压翼缘时b'f与h'f同为0）！", 0, false},
    {"Woj103TopAsWideAsTheWeb", &k103, Top, 0, true, "100", true, nullptr, 1.55, true},
    {"Woj103TopWider", &k103, Top, 1, true, "100", true, nullptr, 1.50, false},
    {"Woj103TopWithoutThickness", &k103, Top, 0, true, "0", false, kTopPair, 0, false},
    {"Woj103TopWithoutWidth", &k103, Top, 0, false, "100", false, kTopPair, 0, false},
    {"Woj103BottomNarrower", &k103, Bottom, -1, true, "100", true, nullptr, 1.50, false},
    {"Woj103BottomAsWideAsTheWeb", &k103, Bottom, 0, true, "100", true, nullptr, 1.55, true},
    {"Woj103BottomWider", &k103, Bottom, 1, true, "100", true, nullptr, 1.50, false},
    {"Woj103BottomWithoutThickness", &k103, Bottom, 0, true, "0", false, kBottomPair, 0, false},
    {"Woj103BottomWithoutWidth", &k103, Bottom, 0, false, "100", false, kBottomPair, 0, false},

    // 804, 805 and 1201 only warn of a flange given by one of its sizes.
    {"Zun804BottomNarrower", &k804, Bottom, -1, true, "100", false, "错误！ | bf不应小于b！", 0, false},
    {"Zun804BottomAsWideAsTheWeb", &k804, Bottom, 0, true, "100", true, nullptr, 0, true},
    {"Zun804BottomWider", &k804, Bottom, 1, true, "100", true, nullptr, 0, false},
    {"Zun804BottomWithoutThickness", &k804, Bottom, 0, true, "0", true, kBottomPair, 0, true},
    {"Zun804BottomWithoutWidth", &k804, Bottom, 0, false, "100", true, kBottomPair, 0, true},

    {"Zun805TopNarrower", &k805, Top, -1, true, "100", false, "错误！ | 翼缘宽度b'f不得小于腹板宽度b！", 0, false},
    {"Zun805TopAsWideAsTheWeb", &k805, Top, 0, true, "100", true, nullptr, 0, true},
    {"Zun805TopWider", &k805, Top, 1, true, "100", true, nullptr, 0, false},
    {"Zun805TopWithoutThickness", &k805, Top, 0, true, "0", true, kTopPair, 0, true},
    {"Zun805TopWithoutWidth", &k805, Top, 0, false, "100", true, kTopPair, 0, true},
    {"Zun805BottomNarrower", &k805, Bottom, -1, true, "100", false, "错误！ | 翼缘宽度bf不得小于腹板宽度b！", 0, false},
    {"Zun805BottomAsWideAsTheWeb", &k805, Bottom, 0, true, "100", true, nullptr, 0, true},
    {"Zun805BottomWider", &k805, Bottom, 1, true, "100", true, nullptr, 0, false},
    {"Zun805BottomWithoutThickness", &k805, Bottom, 0, true, "0", true, kBottomPair, 0, true},
    {"Zun805BottomWithoutWidth", &k805, Bottom, 0, false, "100", true, kBottomPair, 0, true},

    {"Zun807TopNarrower", &k807, Top, -1, true, "100", false, "错误！ | 翼缘宽度b'f不得小于腹板宽度b！", 0, false},
    {"Zun807TopAsWideAsTheWeb", &k807, Top, 0, true, "100", true, nullptr, 0, true},
    {"Zun807TopWider", &k807, Top, 1, true, "100", true, nullptr, 0, false},
    {"Zun807TopWithoutThickness", &k807, Top, 0, true, "0", false, kTopPair, 0, false},
    {"Zun807TopWithoutWidth", &k807, Top, 0, false, "100", false, kTopPair, 0, false},
    {"Zun807BottomNarrower", &k807, Bottom, -1, true, "100", false, "错误！ | 翼缘宽度bf不得小于腹板宽度b！", 0, false},
    {"Zun807BottomAsWideAsTheWeb", &k807, Bottom, 0, true, "100", true, nullptr, 0, true},
    {"Zun807BottomWider", &k807, Bottom, 1, true, "100", true, nullptr, 0, false},
    {"Zun807BottomWithoutThickness", &k807, Bottom, 0, true, "0", false, kBottomPair, 0, false},
    {"Zun807BottomWithoutWidth", &k807, Bottom, 0, false, "100", false, kBottomPair, 0, false},

    // 1201 works no tension flange yet; one as wide as the web is none.
    {"Zun1201TopNarrower", &k1201, Top, -1, true, "100", false, "错误！ | b'f不应小于b！", 0, false},
    {"Zun1201TopAsWideAsTheWeb", &k1201, Top, 0, true, "100", true, nullptr, 0, true},
    {"Zun1201TopWider", &k1201, Top, 1, true, "100", true, nullptr, 0, false},
    {"Zun1201TopWithoutThickness", &k1201, Top, 0, true, "0", true, kTopPair, 0, true},
    {"Zun1201TopWithoutWidth", &k1201, Top, 0, false, "100", true, kTopPair, 0, true},
    {"Zun1201BottomNarrower", &k1201, Bottom, -1, true, "100", false, "错误！ | bf不应小于b！", 0, false},
    {"Zun1201BottomAsWideAsTheWeb", &k1201, Bottom, 0, true, "100", true, nullptr, 0, true},
    {"Zun1201BottomWider", &k1201, Bottom, 1, true, "100", false, "提示! | ZUN还不能用于工字形截面！", 0, false},
    {"Zun1201BottomWithoutThickness", &k1201, Bottom, 0, true, "0", true, kBottomPair, 0, true},
    {"Zun1201BottomWithoutWidth", &k1201, Bottom, 0, false, "100", false, "提示! | ZUN还不能用于工字形截面！", 0, false},
};

// Every gamma_m the brief report states with gamma = (0.7 + 120/h) gamma_m.
std::vector<double> gammaMs(const std::string& report) {
    const std::string marker = "γm=(0.7+120/", times = "×";
    std::vector<double> out;
    for (std::size_t at = report.find(marker); at != std::string::npos; at = report.find(marker, at + 1)) {
        const std::size_t x = report.find(times, at);
        if (x == std::string::npos) break;
        out.push_back(std::strtod(report.c_str() + x + times.size(), nullptr));
    }
    return out;
}

class FlangeRule : public ShellTest, public ::testing::WithParamInterface<Case> {};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

TEST_P(FlangeRule, FlangeAgainstTheWeb) {
    const Case& c = GetParam();
    const Calc& k = *c.calc;
    const int32_t widthField = c.side == Top ? k.topWidth : k.bottomWidth;
    const int32_t thicknessField = c.side == Top ? k.topThickness : k.bottomThickness;
    const std::string width = std::to_string(c.fromWeb ? k.b + c.width : c.width);
    auto rectangle = std::make_shared<std::string>();
    auto boxesBefore = std::make_shared<std::size_t>();
    then([k](tk::Model& m) { m.forceMenu(k.command); });
    // The rectangle first: no flanges at all.
    then([k](tk::Model& m) {
        for (const auto& [field, text] : k.clean) m.userEdit(field, text);
        for (int32_t field : {k.topWidth, k.topThickness, k.bottomWidth, k.bottomThickness})
            if (field != 0) m.userEdit(field, "0");
        m.userPress(k.button);
    });
    then([this, c, k, widthField, thicknessField, width, rectangle](tk::Model& m) {
        *rectangle = fieldText(1025);
        ASSERT_EQ(boxes(), std::vector<std::string>{}) << "the rectangle computes clean";
        ASSERT_NE(*rectangle, "输入数据有误，或超出软件能力！");
        m.userEdit(widthField, width);
        m.userEdit(thicknessField, c.thickness);
        m.userFocus(thicknessField, widthField);
    });
    then([this, c, k, boxesBefore](tk::Model& m) {
        EXPECT_EQ(previewDrawing(m).empty(), !c.computes) << "after the sizes were typed";
        *boxesBefore = boxes().size();
        m.userPress(k.button);
    });
    then([this, c, k, rectangle, boxesBefore](tk::Model& m) {
        EXPECT_EQ(previewDrawing(m).empty(), !c.computes) << "after the compute";
        const std::vector<std::string> all = boxes();
        const std::vector<std::string> shown(all.begin() + static_cast<std::ptrdiff_t>(*boxesBefore), all.end());
        std::string said;
        for (const std::string& b : shown) said += gbkToUtf8(b) + "\n";
        if (c.box)
            EXPECT_NE(std::find(shown.begin(), shown.end(), std::string(c.box)), shown.end()) << said;
        else
            EXPECT_TRUE(shown.empty()) << said;
        const std::string result = fieldText(1025);
        EXPECT_EQ(result == "输入数据有误，或超出软件能力！", !c.computes) << gbkToUtf8(result);
        if (c.asRectangle) {
            EXPECT_EQ(result, *rectangle) << gbkToUtf8(result);
        }
        const std::vector<double> gammas = gammaMs(fieldText(k.report));
        if (c.gammaM > 0) {
            ASSERT_FALSE(gammas.empty()) << gbkToUtf8(fieldText(k.report));
            for (double g : gammas) EXPECT_DOUBLE_EQ(g, c.gammaM);
        } else {
            EXPECT_TRUE(gammas.empty());
        }
        m.userCloseDialog();
    });
    runPlan();
}

INSTANTIATE_TEST_SUITE_P(Calculations, FlangeRule, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace woj::test::flange_rule

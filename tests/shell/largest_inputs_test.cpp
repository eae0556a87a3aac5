// Every menu calculation (and 206) with its inputs at the largest values a
// compute takes: every numeric field at once, then each alone from the
// built-in defaults. No report line, result field or message box may hide a
// number as asterisks: the reports and result texts grow a field too narrow
// for a value the calculation accepted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/format.h"
#include "shell/dialogio.h"
#include "tests/shell/shell_fixture.h"

namespace woj::test {
namespace {

struct Calc {
    const char* name;
    int32_t command;  // the menu command, or 0 for a library dialog opened under keyid
    int32_t dialog;
    int32_t keyid;
    int32_t button;   // compute
};

void PrintTo(const Calc& c, std::ostream* os) { *os << c.name; }

// The calculations the hostile-input sessions cover (scripts/fuzz-sessions.py):
// the menu's, 206, and the library dialogs whose buttons compute.
const Calc kCalcs[] = {
    {"101", 40092, 149, 101, 1104}, {"102", 40024, 152, 102, 1104}, {"103", 40027, 150, 103, 1104},
    {"104", 40089, 149, 104, 1104}, {"201", 40007, 148, 201, 6},    {"202", 40119, 148, 202, 6},
    {"203", 40117, 147, 203, 6},    {"204", 40044, 128, 204, 1123}, {"206", 0, 128, 206, 1123},
    {"301", 40082, 145, 301, 6},    {"302", 40009, 146, 302, 6},    {"401", 40019, 108, 401, 1106},
    {"501", 40014, 109, 501, 1106}, {"502", 40022, 109, 502, 1106}, {"503", 40034, 109, 503, 1106},
    {"504", 40037, 109, 504, 1106}, {"505", 40040, 109, 505, 1106}, {"801", 40064, 113, 801, 1},
    {"802", 40073, 113, 802, 1},    {"803", 40067, 113, 803, 1},    {"804", 40158, 125, 804, 1},
    {"805", 40076, 114, 805, 1},    {"807", 40041, 114, 807, 1},    {"1201", 40318, 124, 1201, 1},
    {"lib1027", 0, 102, 202, 1027}, {"lib1048", 0, 103, 301, 1048},
};

// The fields the calculations write their results into.
constexpr int32_t kResultFields[] = {1025, 1026, 1028, 1049, 1050, 1053};

bool numeric(const tk::Field& f) {
    return f.kind == tk::FieldKind::RealEdit || f.kind == tk::FieldKind::IntegerEdit ||
           f.kind == tk::FieldKind::IntegerSpin;
}

// The largest value the compute's read takes in the field, as typed: its
// declared upper bound, or the physical limit where it declares none, and
// for a real no more than its format shows.
std::string largestTaken(const tk::Field& f) {
    const bool whole = f.kind != tk::FieldKind::RealEdit;
    const double unbounded = whole ? 2147483647.0 : 1.0e30;
    double top = f.hasRange && f.upper < unbounded ? f.upper : whole ? kWholeInputMaximum : kRealInputMaximum;
    char buf[64];
    if (whole) {
        std::snprintf(buf, sizeof buf, "%.0f", std::trunc(top));
        return buf;
    }
    int w = 0, d = 0;
    if (std::sscanf(f.format.c_str(), "(%*[Ff]%d.%d)", &w, &d) == 2 && w - d - 1 > 0)
        top = std::min(top, std::pow(10.0, w - d - 1) - std::pow(10.0, -d));
    std::snprintf(buf, sizeof buf, "%.*f", std::clamp(d, 0, 6), top);
    return buf;
}

const tk::Dialog* shownDialog(const tk::Model& m) {
    const tk::Dialog* d = m.currentDialog();
    return d ? d : m.activeDialog();
}

std::string lineAt(const std::string& text, std::size_t at) {
    const std::size_t from = text.rfind('\n', at);
    const std::size_t to = text.find_first_of("\r\n", at);
    return gbkToUtf8(text.substr(from == std::string::npos ? 0 : from + 1,
                                 to == std::string::npos ? std::string::npos : to - (from + 1)));
}

class LargestInputs : public ShellTest, public ::testing::WithParamInterface<Calc> {
protected:

    // Asterisks in a result field, a message box shown since the last look
    // or a report written since then.
    void expectNoAsterisks(const std::string& inputs) {
        const tk::Dialog* d = shownDialog(tk::model());
        for (int32_t id : kResultFields) {
            const tk::Field* f = d ? d->field(id) : nullptr;
            if (!f) continue;
            if (std::size_t at = f->text.find("**"); at != std::string::npos)
                ADD_FAILURE() << GetParam().name << ", " << inputs << ": field " << id << ": "
                              << lineAt(f->text, at);
        }
        const auto& boxes = front.messages();
        for (; boxesSeen_ < boxes.size(); ++boxesSeen_)
            if (boxes[boxesSeen_].text.find("**") != std::string::npos)
                ADD_FAILURE() << GetParam().name << ", " << inputs << ": box "
                              << gbkToUtf8(boxes[boxesSeen_].text);
        for (const auto& e : std::filesystem::recursive_directory_iterator(box.drives())) {
            std::string ext = e.path().extension().string();
            std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
            if (!e.is_regular_file() || (ext != ".out" && ext != ".tex")) continue;
            const std::string text = Sandbox::read(e.path());
            std::string& seen = reports_[e.path().string()];
            if (text == seen) continue;
            seen = text;
            if (std::size_t at = text.find("**"); at != std::string::npos)
                ADD_FAILURE() << GetParam().name << ", " << inputs << ": " << e.path().filename().string() << ": "
                              << lineAt(text, at);
        }
    }

    // Types every field's largest value at once and computes, then each
    // field's alone, the others back at what the dialog showed.
    void planComputes(tk::Model& m) {
        const tk::Dialog* d = shownDialog(m);
        ASSERT_NE(d, nullptr) << GetParam().name;
        std::vector<std::pair<int32_t, std::string>> shown, largest;
        for (const tk::Field& f : d->fields)
            if (numeric(f) && f.state == tk::FieldState::Enabled) {
                shown.emplace_back(f.id, f.text);
                largest.emplace_back(f.id, largestTaken(f));
            }
        ASSERT_FALSE(largest.empty()) << GetParam().name;
        const int32_t button = GetParam().button;
        for (const auto& [id, v] : largest) then([id, v](tk::Model& m) { m.userEdit(id, v); });
        then([button](tk::Model& m) { m.userPress(button); });
        then([this](tk::Model&) { expectNoAsterisks("every field at its largest"); });
        for (const auto& [id, v] : shown) then([id, v](tk::Model& m) { m.userEdit(id, v); });
        for (std::size_t i = 0; i < largest.size(); ++i) {
            const auto [id, v] = largest[i];
            const std::string back = shown[i].second;
            then([id, v](tk::Model& m) { m.userEdit(id, v); });
            then([button](tk::Model& m) { m.userPress(button); });
            then([this, id, v](tk::Model&) { expectNoAsterisks(std::to_string(id) + " = " + v); });
            then([id, back](tk::Model& m) { m.userEdit(id, back); });
        }
    }


    std::size_t boxesSeen_ = 0;
    std::map<std::string, std::string> reports_;
};

TEST_P(LargestInputs, NoReportOrResultHidesANumber) {
    const Calc c = GetParam();
    then([c](tk::Model& m) {
        if (c.command != 0)
            m.forceMenu(c.command);
        else
            openLibraryDialog(c.dialog, c.keyid, wojState());
    });
    then([this](tk::Model& m) { planComputes(m); });
    runPlan();
    EXPECT_FALSE(reports_.empty()) << c.name << ": no report written";
}

INSTANTIATE_TEST_SUITE_P(EveryCalculation, LargestInputs, ::testing::ValuesIn(kCalcs),
                         [](const ::testing::TestParamInfo<Calc>& i) { return std::string("c") + i.param.name; });

}  // namespace
}  // namespace woj::test

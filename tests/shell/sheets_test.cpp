// The sheet of every calculation the compute road runs (the menu's, 206) and
// of every library button that writes one (1027, 1048), each computed as the
// engineer computes it: a worked case (the built-in defaults, or where the
// defaults are refused a case a session script works by hand) and an edge
// (the inputs of a compute of a session script, tests/sessions, or of one
// written here). Each sheet is kept for the tests that typeset the sheets
// (tests/support/sheets.h). Button 1125 writes no sheet: it shows the brief
// report of ZUNBMHR or ZUNBMHC, whose sheets the library tests keep.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/text.h"
#include "shell/registry.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/sheets.h"

namespace woj::test {
namespace {

// A compute: the built-in defaults (no session, no lines), the inputs of
// the `compute`th compute of the calculation in tests/sessions/<session>.
// script, from where the script opens it, or the script lines in `lines`.
struct Compute {
    const char* session = nullptr;
    int compute = 1;
    const char* lines = nullptr;
};
const Compute kDefaults{};

struct Calc {
    const char* keyid;
    int32_t command;  // the menu command, or 0 for a library dialog opened under `key`
    int32_t dialog;
    int32_t key;
    int32_t button;   // compute
    Compute worked;   // where the defaults are refused, a case worked by hand
    Compute edge;
};

const Calc kCalcs[] = {
    {"101", 40092, 149, 101, 1104, {"pc101_handchecked"}, {"pc101_crack_width"}},
    // the second type of T beam; a load past the balanced depth
    {"102", 40024, 152, 102, 1104, {"pc102_handchecked"}, {"pc102_save_restore"}},
    {"103", 40027, 150, 103, 1104, {"pc103_handchecked"}, {"pc103_over_reinforced"}},
    // a prestress the section cannot take at tensioning
    {"104", 40089, 149, 104, 1104, {"pc104_handchecked"}, {"tensile_precompression", 2}},
    {"201", 40007, 148, 201, 6, kDefaults, {"pc201_least_loss"}},
    // the losses reach the control stress
    {"202", 40119, 148, 202, 6, kDefaults, {"impossible_states", 2}},
    // the large eccentricity of the hand-checked member
    {"203", 40117, 147, 203, 6, {"pc203_handchecked"},
     {nullptr, 1, "real 1007 300\nreal 1015 200\nreal 1017 500\nreal 1019 600\nint 1089 300\nbutton 6\n"}},
    // the defaults carry no tension
    {"204", 40044, 128, 204, 1123, kDefaults, {"greyed_204", 2}},
    // the force on the line of the bars A_s
    {"206", 0, 128, 206, 1123, kDefaults, {"check206_bar_line"}},
    // a mesh as close as its bars are thick
    {"301", 40082, 145, 301, 6, kDefaults, {"lb_mesh_spacing", 3}},
    {"302", 40009, 146, 302, 6, kDefaults, {"lb_mesh_spacing", 2}},
    {"401", 40019, 108, 401, 1106, {"greyed_401", 2}, {"large_loads_401"}},
    {"501", 40014, 109, 501, 1106, kDefaults, {"large_loads_punching"}},
    // large_loads_punching's section, a slab past 800 mm (GB50010-2010 6.5.1's beta_h)
    {"502", 40022, 109, 502, 1106, kDefaults,
     {nullptr, 1, "int 1086 1000\nint 1089 1000\nint 1057 1500\nint 1042 50\nlist 1035 5\nlist 1039 3\nbutton 1106\n"}},
    {"503", 40034, 109, 503, 1106, kDefaults, {"large_loads_punching"}},
    {"504", 40037, 109, 504, 1106, kDefaults, {"large_loads_punching"}},
    {"505", 40040, 109, 505, 1106, kDefaults, {"large_loads_punching"}},
    // under a repeated load
    {"801", 40064, 113, 801, 1, kDefaults, {"crack_limit_notes", 2}},
    {"802", 40073, 113, 802, 1, kDefaults, {"crack_limit_notes"}},
    // past the width allowed
    {"803", 40067, 113, 803, 1, kDefaults, {"crack_limit_notes", 2}},
    {"804", 40158, 125, 804, 1, kDefaults, {"crack_limit_notes"}},
    {"805", 40076, 114, 805, 1, {"crack_limit_notes"}, {"crack805_wide_flange"}},
    // a moment so small that psi is held at 0.2
    {"807", 40041, 114, 807, 1, {"greyed_807", 2}, {"report_no_asterisks"}},
    // the bars in no tension
    {"1201", 40318, 124, 1201, 1, kDefaults, {"fatigue_bars_not_in_tension"}},
    // slender past Table 6.2.15
    {"1027", 0, 102, 202, 1027, {"lib1027_compute"}, {"lib1027_slender", 3}},
    // a circular column
    {"1048", 0, 103, 301, 1048, kDefaults, {"lib1048_compute", 3}},
};

// A compute's inputs as the session script gives them: its lines from the
// one opening the calculation to its `compute`th compute on `button`, the
// computes before it left in, what it prints left out. Empty when the
// script has no such compute.
std::vector<std::string> sessionLines(const Calc& c, const Compute& k) {
    std::vector<std::string> out;
    std::istringstream text = [&] {
        if (!k.session) return std::istringstream(k.lines);
        std::ifstream in(std::string(WOJ_SOURCE_DIR) + "/tests/sessions/" + k.session + ".script");
        std::stringstream s;
        s << in.rdbuf();
        return std::istringstream(s.str());
    }();
    const std::string opens = c.command != 0 ? std::to_string(c.command)
                                             : std::to_string(c.dialog) + " " + std::to_string(c.key);
    bool in = !k.session;
    int computes = 0;
    for (std::string line; std::getline(text, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string cmd, rest;
        words >> cmd;
        std::getline(words, rest);
        if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
        if (cmd == "menu" || cmd == "force-menu" || cmd == "load-dialog") {
            if (in && rest != opens) break;   // another calculation: its compute is not there
            in = rest == opens;
            continue;
        }
        if (!in || cmd == "print") continue;
        out.push_back(line);
        if (cmd == "button" && rest == std::to_string(c.button) && ++computes == k.compute) return out;
    }
    return {};
}

class Sheets : public ShellTest, public ::testing::WithParamInterface<Calc> {
protected:
    // The calculation's sheet as the project folder holds it.
    std::filesystem::path sheetFile() const {
        const Calc& c = GetParam();
        const char* name = nullptr;
        if (const LibraryButton* b = findLibraryButton(c.button, c.key)) {
            name = b->sheet;
        } else if (const Descriptor* d = findDescriptor(c.key)) {
            name = d->compute.sheet;
        }
        EXPECT_NE(name, nullptr) << c.keyid << " names no sheet";
        return box.host(std::string("D:\\ZORERIR\\") + trimRight(name ? name : ""));
    }

    void open() {
        const Calc c = GetParam();
        then([c](tk::Model& m) { openCalculation(m, c.command, c.dialog, c.key); });
    }

    // Takes a session line as woj-session does.
    static void take(tk::Model& m, const std::string& line) {
        std::istringstream in(line);
        std::string cmd;
        int32_t a = 0, b = 0;
        in >> cmd >> a;
        bool done = false;
        if (cmd == "button") {
            done = m.userPress(a);
        } else if (cmd == "int" || cmd == "real" || cmd == "text") {
            std::string rest;
            std::getline(in, rest);
            const std::size_t s = rest.find_first_not_of(' ');
            done = m.userEdit(a, utf8ToGbk(s == std::string::npos ? std::string() : rest.substr(s)));
        } else if (cmd == "list" && in >> b) {
            done = m.userChooseList(a, b);
        } else if (cmd == "check" && in >> b) {
            done = m.userCheck(a, b);
        } else if (cmd == "radio") {
            done = m.userRadio(a);
        } else if (cmd == "focus" && in >> b) {
            done = m.userFocus(a, b);
        } else if (cmd == "close") {
            m.userClose();
            return;
        } else {
            ADD_FAILURE() << "a session line the sheets' tests do not take: " << line;
            return;
        }
        EXPECT_TRUE(done) << "refused: " << line;
    }

    void keepCompute(const Compute& k);
};

// The sheet of COMPUTE, kept as calc-KEYID-defaults, calc-KEYID-SESSION-N
// or calc-KEYID-edge; a compute the calculation refuses is no case.
void Sheets::keepCompute(const Compute& k) {
    const Calc c = GetParam();
    std::vector<std::string> lines = {"button " + std::to_string(c.button)};
    if (k.session || k.lines) {
        lines = sessionLines(c, k);
        ASSERT_FALSE(lines.empty()) << (k.session ? k.session : "the lines") << " hold no compute " << k.compute
                                    << " of " << c.keyid;
    }
    open();
    for (const std::string& l : lines) then([l](tk::Model& m) { take(m, l); });
    runPlan();
    const std::string name = std::string("calc-") + c.keyid + "-" +
                             (k.session ? k.session + ("-" + std::to_string(k.compute)) : k.lines ? "edge" : "defaults");
    const std::filesystem::path f = sheetFile();
    ASSERT_TRUE(std::filesystem::exists(f)) << c.keyid << " wrote no sheet " << f.string();
    EXPECT_EQ(Sandbox::read(f).find("输入数据有误"), std::string::npos) << name << " is refused";
    keepSheet(f, name);
}

TEST_P(Sheets, TheWorkedCase) { keepCompute(GetParam().worked); }

TEST_P(Sheets, AnEdge) { keepCompute(GetParam().edge); }

INSTANTIATE_TEST_SUITE_P(EveryCalculation, Sheets, ::testing::ValuesIn(kCalcs),
                         [](const ::testing::TestParamInfo<Calc>& i) { return std::string("c") + i.param.keyid; });

// The error report's sheet, for a compute with inputs refused (104's
// defaults have no tendon area and no moment).
class ErrorReportSheet : public ShellTest {};

TEST_F(ErrorReportSheet, Typesets) {
    then([](tk::Model& m) { m.forceMenu(40089); });
    then([](tk::Model& m) { EXPECT_TRUE(m.userPress(1104)); });
    runPlan();
    const std::filesystem::path f = box.host("D:\\ZORERIR\\woj0104.tex");
    EXPECT_NE(Sandbox::read(f).find("输入数据有误"), std::string::npos);
    keepSheet(f, "error-report");
}

// Every calculation the compute road runs has its sheets above.
TEST(SheetsOfEveryCalculation, AreKept) {
    std::set<int32_t> listed;
    for (const Calc& c : kCalcs) {
        if (const LibraryButton* b = findLibraryButton(c.button, c.key)) {
            EXPECT_NE(b->sheet, nullptr) << c.keyid << " writes no sheet";
            continue;
        }
        const Descriptor* d = findDescriptor(c.key);
        ASSERT_NE(d, nullptr) << c.keyid;
        EXPECT_EQ(d->compute.button, c.button) << c.keyid;
        listed.insert(c.key);
    }
    for (const Descriptor* d : allDescriptors()) {
        if (d->compute.button == 0) continue;
        EXPECT_TRUE(listed.count(d->KEYID)) << d->KEYID << " has no sheet kept";
    }
}

}  // namespace
}  // namespace woj::test

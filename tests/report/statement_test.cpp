// A line stated once and rendered to both reports: the brief report's plain
// text and the sheet's LaTeX, mathematics opened and closed around its
// quantities.
#include "report/statement.h"

#include <limits>
#include <string>
#include <vector>

#include "tests/report/sheet.h"

namespace woj::test {
namespace {

using ::testing::ElementsAre;

// Each Symbol gives its brief-report spelling first and its LaTeX spelling second, e.g. "cs" on
// the brief and c_s on the sheet.
constexpr Symbol kCs{"cs", "c_s"};
constexpr Symbol kSigma{"σsq", R"(\sigma_{sq})"};
constexpr Symbol kFyk{"fyk", "f_{yk}"};
constexpr Symbol kEta{"η", R"(\eta)"};
constexpr Symbol kUm{"Um", "u_m"};
constexpr Symbol kH0{"h0", "h_0"};

// `what` labels a failing case. `brief` and `sheet` are the exact strings expected from brief()
// and sheet().
struct Case {
    const char* what;
    Statement statement;
    const char* brief;
    const char* sheet;
};

TEST(StatementTest, BothRenderings) {
    // Traced through the first case: the symbols, values and text before words() form one run,
    // $c_s=15mm<20mm$. The words close that run and go out as plain text, with the comma made
    // full-width on the sheet. The next symbol opens a new run, which closes at the end of the
    // line.
    const std::vector<Case> cases = {
        {"quantities and words alternate, a run of mathematics each",
         {kCs, "=", Iw(1, 15), "mm<20mm", words(",按GB50010-2010第7.1.2条取"), kCs, "=", Iw(1, 20), "mm"},
         "cs=15mm<20mm,按GB50010-2010第7.1.2条取cs=20mm", "$c_s=15mm<20mm$，按GB50010-2010第7.1.2条取$c_s=20mm$"},
        {"a unit spelt apart, words after it",
         {kSigma, "=", Fw(5, 1, 450.0), ">", kFyk, "=", Iw(1, 400), kStressUnit, words(",钢筋已屈服")},
         "σsq=450.0>fyk=400MPa,钢筋已屈服", R"($\sigma_{sq}=450.0>f_{yk}=400N/mm^2$，钢筋已屈服)"},
        {"words first, a blank after a comma or colon goes on the sheet, brackets go wide",
         {words("注意: 以上(表4.2.5), 取"), "x"}, "注意: 以上(表4.2.5), 取x", "注意：以上（表4.2.5），取$x$"},
        {"words alone never open mathematics",
         {words("仅对"), words("HRB500"), words("钢筋满足要求！")}, "仅对HRB500钢筋满足要求！", "仅对HRB500钢筋满足要求！"},
        {"empty words leave the run of mathematics whole",
         {"a", words(""), "=b"}, "a=b", "$a=b$"},
        {"words the reports put differently",
         {"F_l>F", words(", 取", "取"), "F"}, "F_l>F, 取F", "$F_l>F$取$F$"},
        {"a control word keeps off a letter after it, not off a value or a digit",
         {kEta, kBy, kUm, kBy, kH0, "=", kEta, kTimes, Fw(5, 3, 0.8), kTimes, "2"},
         "η×Um×h0=η×0.800×2", R"($\eta u_mh_0=\eta\times0.800\times2$)"},
        {"a value that is no number is not spaced off either",
         {kTimes, Fw(5, 1, std::numeric_limits<double>::quiet_NaN())}, "×  NaN", R"($\times  NaN$)"},
        {"nor a value a routine of its own printed",
         {kTimes, value("NaN"), kTimes, value("0.850")}, "×NaN×0.850", R"($\timesNaN\times0.850$)"},
        {"a fraction: the denominator of more than one piece in brackets",
         {"0.5+", frac({"1.2"}, {Symbol{"βs", R"(\beta_s)"}}), "+",
          frac({Symbol{"αs", R"(\alpha_s)"}, kBy, kH0}, {"4", kBy, kUm})},
         "0.5+1.2/βs+αs×h0/(4×Um)", R"($0.5+\frac{1.2}{\beta_s}+\frac{\alpha_sh_0}{4u_m}$)"},
        {"a fraction: a numerator with a sum in brackets, spacing inside the braces",
         {frac({"F_l-", kEta, kUm}, {"0.8", kBy, kFyk})}, "(F_l-ηUm)/(0.8×fyk)",
         R"($\frac{F_l-\eta u_m}{0.8f_{yk}}$)"},
        {"a value each report prints in its own field",
         {"F_l=", value(Fw(12, 1, 123.456), Fw(9, 2, 123.456)), "kN"}, "F_l=       123.5kN", "$F_l=   123.46kN$"},
        {"values only the sheet substitutes, a brief report's own words",
         {"1.2", kBy, kEta, kBy, kUm, "=", onSheetOnly({"1.2", kTimes, Fw(5, 3, 0.75), kTimes, Fw(6, 0, 2400.0), "="}),
          value(Fw(12, 1, 2160.0), Fw(7, 2, 2160.0)), "kN"},
         "1.2×η×Um=      2160.0kN", R"($1.2\eta u_m=1.2\times0.750\times 2400.=2160.00kN$)"},
        {"what only the brief report states opens no mathematics on the sheet",
         {inBriefOnly({"Fl="}), words("需要配钢筋"), inBriefOnly({kEta})}, "Fl=需要配钢筋η", "需要配钢筋"},
        {"a value too wide for its field grows, as on the reports", {"A=", Fw(3, 0, 12566.0)}, "A=12566.", "$A=12566.$"},
    };
    // One statement must give both outputs. A mismatch names its case through `what`.
    for (const Case& c : cases) {
        EXPECT_EQ(c.statement.brief(), c.brief) << c.what;
        EXPECT_EQ(c.statement.sheet(), c.sheet) << c.what;
    }
}

// A statement grown by another renders as the two written as one.
TEST(StatementTest, Joined) {
    const Statement head{kSigma, "=", Fw(5, 1, 310.0), ">", kFyk, "=", Iw(1, 300), kStressUnit};
    // operator+ builds a new statement; head is left as it was and still renders on its own, as
    // the next check shows.
    const Statement line = head + Statement{words(",荷载准永久组合下钢筋应力已超过其屈服强度标准值")};
    EXPECT_EQ(head.brief(), "σsq=310.0>fyk=300MPa");
    EXPECT_EQ(line.brief(), "σsq=310.0>fyk=300MPa,荷载准永久组合下钢筋应力已超过其屈服强度标准值");
    EXPECT_EQ(line.sheet(), R"($\sigma_{sq}=310.0>f_{yk}=300N/mm^2$，荷载准永久组合下钢筋应力已超过其屈服强度标准值)");
}

// Deriving from SheetTest lets the test read units 8 and 9 back with unitRecords.
class StatementWriteTest : public SheetTest {};

// One record on each unit: the brief's behind its blank, the sheet's ended
// as asked and behind a blank for SheetLead::Blank; or on one unit alone.
TEST_F(StatementWriteTest, OneRecordOnEachUnit) {
    const Statement s{kCs, "=", Iw(1, 20), "mm"};
    // write() puts one record on each unit. The brief record gets a leading blank, and the sheet
    // record ends with \\[9pt] when no ending is given.
    s.write();
    // kSheetLineTight ends the sheet record with \\[5pt], and SheetLead::Blank puts a blank in
    // front of it. The brief record is the same as before.
    s.write(kSheetLineTight, SheetLead::Blank);
    s.writeBrief();
    // writeBrief and writeSheet each write to their own unit only, so each unit ends up with
    // exactly three records.
    s.writeSheet(kSheetLineTight);
    EXPECT_THAT(unitRecords(8), ElementsAre(" cs=20mm", " cs=20mm", " cs=20mm"));
    EXPECT_THAT(unitRecords(9), ElementsAre(R"($c_s=20mm$\\[9pt])", R"( $c_s=20mm$\\[5pt])", R"($c_s=20mm$\\[5pt])"));
}

}  // namespace
}  // namespace woj::test

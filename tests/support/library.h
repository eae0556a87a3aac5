// The library harness. The column and member calculations of the library have
// no menu command, so a test stands in for the compute road: both report units
// open on files of a fresh project folder, a current dialog that holds the
// result fields the routines write (1017, 1025, 1026, 1028) and a preview
// (1003), and a fixed date. A test calls the routine and then reads back what
// the engineer would see: the brief report's lines, the sheet, the field texts
// and the message boxes.
//
//   class RccpjTest : public woj::test::LibraryTest {};
//   TEST_F(RccpjTest, Ordinary) {
//       RCCPJ(...);                       // a complete calculation
//       auto r = result();
//       EXPECT_EQ(r.brief[3], " As=  1234.5");
//       EXPECT_EQ(r.field1025, "...");
//   }
//   TEST_F(WallTest, LargeEccentricity) {
//       auto r = runBody([&] { WALLCM(...); });   // a body-line routine, framed
//   }
//
// result() closes both units (a complete calculation has closed them already)
// and returns everything; expectTypesets() keeps the sheet for the tests
// that typeset the sheets (tests/support/sheets.h).
#pragma once
#include <filesystem>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "report/report.h"
#include "runtime/files.h"
#include "runtime/text.h"
#include "runtime/units.h"
#include "tests/support/fields.h"
#include "tests/support/reports.h"
#include "tests/support/sheets.h"
#include "toolkit/toolkit.h"

namespace woj::test {

// What a library routine left behind.
struct LibraryResult {
    std::vector<std::string> brief;   // unit 8 records, GBK, without CR LF
    std::string sheet;                // unit 9, GBK bytes as written
    std::filesystem::path sheetPath;  // the sheet on disk (host path)
    std::string field1017, field1025, field1026, field1028;   // trimmed field texts
    std::vector<tk::HeadlessFrontEnd::Message> boxes;          // message boxes shown
    std::string textWindow;           // what went into the toolkit's text window
};

class LibraryTest : public ReportUnitsTest {
protected:
    // The harness's date: the sheets' heading prints it.
    static constexpr int32_t kYear = 2026, kMonth = 3, kDay = 15;

    void SetUp() override {
        ReportUnitsTest::SetUp();
        setTodayForTest(kYear, kMonth, kDay);
        // A stand-in for the dialog that is current when the compute road calls
        // a calculation: the result fields and the preview.
        tk::overrideResource("dialogs/991.dlg",
                             "DIALOG 991 \"library\" 400 300\n"
                             "EDIT 1017 \"\" 5 5 380 12\n"
                             "EDIT 1025 \"\" 5 20 380 12\n"
                             "EDIT 1026 \"\" 5 35 380 12\n"
                             "REPORT 1028 \"\" 5 50 380 60\n"
                             "IMAGE 1003 \"\" 5 115 180 180\n"
                             "[Checks]\n[Menus]\n[Ranges]\n[Fonts]\n[Formats]\n");
        WDialogLoad(991);
        WDialogSelect(991);
    }
    void TearDown() override {
        tk::clearResourceOverrides();
        setTodayForTest(0, 0, 0);
        ReportUnitsTest::TearDown();
    }

    // Everything the routine left: both units are closed first.
    LibraryResult result() {
        LibraryResult r;
        r.sheet = report(9);
        r.sheetPath = box.host(kTex);
        r.brief = lines(8);
        WDialogSelect(991);
        r.field1017 = text(1017);
        r.field1025 = text(1025);
        r.field1026 = text(1026);
        r.field1028 = text(1028);
        r.boxes = fe.messages();
        r.textWindow = textWindow();
        return r;
    }

    // A body-line routine writes into units its caller holds open and closes
    // none: give its lines the sheet's frame (head, and "\end{document}"), so
    // the sheet typesets, and return what it wrote.
    LibraryResult runBody(const std::function<void()>& body, const char* title = "library") {
        int32_t y = kYear, m = kMonth, d = kDay, num = 0;
        Chars<11> doc("test.pdf");
        Chars<70> t(title);
        TEXHEADR(y, m, d, num, doc, t);
        body();
        WR(9, R"(\end{document})");
        return result();
    }

    // The sheet's records (without CR LF).
    static std::vector<std::string> sheetLines(const LibraryResult& r) {
        std::vector<std::string> out;
        std::istringstream in(r.sheet);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            out.push_back(line);
        }
        return out;
    }

    // Keeps the sheet as <build>/sheets/<name>/<name>.tex for the tests
    // sheets.typeset.*, which typeset it with scripts/typeset-sheets.sh: a
    // sheet that does not typeset, that loses a character the fonts lack or
    // a picture line LaTeX cannot draw, or that sets a line more than 5 pt
    // wider than the text, fails there, named with what the script said (see
    // tests/support/sheets.h).
    static void expectTypesets(const LibraryResult& r, const std::string& name) { keepSheet(r.sheetPath, name); }
    // The same for a sheet that must fail those checks, saying `said`: a
    // test of the checks themselves.
    static void expectTypesetFails(const LibraryResult& r, const std::string& name, const std::string& said) {
        keepSheet(r.sheetPath, name, said);
    }
};

// The numbers a report line shows after the first `marker` (the whole line
// for ""), in order, its line ending ("\\[9pt]") left out; a bracketed
// negative "(-5.0)" reads as -5. A checker redoing a line reads it so.
inline std::vector<double> numbersAfter(const std::string& line, const std::string& marker = "") {
    std::vector<double> out;
    const auto at = line.find(marker);
    if (at == std::string::npos) return out;
    std::string part = line.substr(at + marker.size());
    const auto end = part.rfind(R"(\\[)");
    if (end != std::string::npos) part.erase(end);
    static const std::regex number(R"(-?[0-9]+\.?[0-9]*)");
    for (auto it = std::sregex_iterator(part.begin(), part.end(), number); it != std::sregex_iterator(); ++it)
        out.push_back(std::stod(it->str()));
    return out;
}

// The record of the brief report that starts with `prefix` ("" when none).
inline std::string lineStarting(const std::vector<std::string>& ls, const std::string& prefix) {
    for (const auto& l : ls)
        if (l.compare(0, prefix.size(), prefix) == 0) return l;
    return "";
}

}  // namespace woj::test

// The report services of the shell: file names behind the folder, the
// brief report read back whole into its text, the error report, and the
// report-panel button.
#include <algorithm>

#include "report/report.h"
#include "runtime/units.h"
#include "tests/shell/shell_fixture.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

// PATHANDNAMEF writes the name into the 20 bytes after the 11-byte folder, pads it with blanks and
// cuts it at 20; the "|tail" behind those bytes must survive, and the whole text compares as 100
// bytes. The second name has no padding in its expected text because its bytes fill all 20, and
// the third keeps only its first 20 characters.
TEST(PathAndName, FillsTwentyBytesBehindTheFolderOnly) {
    struct Case { const char* name; const char* expected; };
    const Case cases[] = {
        {"woj101.tex", "D:\\ZORERIR\\woj101.tex          |tail"},
        {"先张法PC梁板复核.OUT", "D:\\ZORERIR\\先张法PC梁板复核.OUT|tail"},
        {"a-name-longer-than-twenty", "D:\\ZORERIR\\a-name-longer-than-t|tail"},
    };
    for (const Case& c : cases) {
        PathText PATH(std::string("D:\\ZORERIR\\") + std::string(20, 'x') + "|tail");
        PATHANDNAMEF(11, c.name, PATH);
        EXPECT_EQ(PATH.str(), padTo(c.expected, 100)) << c.name;
    }
    // A folder length past the text leaves it as it was, 2^31 - 1 too (its
    // end, 20 bytes on, had passed what an INTEGER holds).
    for (const int32_t npath : {90, INT32_MAX}) {
        // Only the folder is given here, so the 20 bytes past a length of 90 would run beyond the
        // 100-byte text.
        PathText PATH(std::string("D:\\ZORERIR\\"));
        const std::string before = PATH.str();
        PATHANDNAMEF(npath, "r.OUT", PATH);
        EXPECT_EQ(PATH.str(), before) << npath;
    }
}

// Each test reads back r.OUT in the sandbox folder. BUF starts as 6000 'z' bytes, so any byte
// RDPUTSTR fails to write shows up in the comparison.
class ReadBack : public SandboxTest {
protected:
    ReadBack() : PATH("D:\\ZORERIR\\") { PATHANDNAMEF(11, "r.OUT", PATH); }
    void report(const std::string& bytes) { Sandbox::write(box.host("D:\\ZORERIR\\r.OUT"), bytes); }
    static std::string lines(int n, std::size_t width = 10) {
        std::string s;
        for (int i = 1; i <= n; ++i) s += std::string(width, static_cast<char>('a' + i % 26)) + "\r\n";
        return s;
    }
    // Each line padded to 120 bytes (a longer one whole) and CR LF, the text
    // padded to at least 6000 bytes.
    static std::string expected(int n, std::size_t width = 10) {
        std::string s;
        for (int i = 1; i <= n; ++i)
            s += padTo(std::string(width, static_cast<char>('a' + i % 26)), std::max<std::size_t>(width, 120)) +
                 "\r\n";
        // From 50 lines on, 50 * 122 = 6100 bytes already pass 6000, so no padding is added.
        return s.size() < 6000 ? padTo(s, 6000) : s;
    }
    PathText PATH;
    ReportText BUF = ReportText(6000, 'z');
};

// Each line is padded to 120 bytes and gets CR LF, giving 122 bytes, and 49 * 122 = 5978. The
// padding to 6000 then leaves 22 blanks. Unit 6 must be closed after the read.
TEST_F(ReadBack, FortyNineLinesFillTheTextTo5978Bytes) {
    report(lines(49));
    EXPECT_TRUE(RDPUTSTR(PATH, BUF));
    EXPECT_EQ(BUF, expected(49));
    EXPECT_EQ(BUF.substr(5978), std::string(22, ' '));
    EXPECT_FALSE(isOpen(6));
}

// The panel shows the whole brief: a 52-line report of WOJ-101 lost its
// capacity and its verdict behind the 49th line.
TEST_F(ReadBack, LongerReportsAreReadWhole) {
    for (int n : {50, 51, 52, 80, 200}) {
        report(lines(n));
        EXPECT_TRUE(RDPUTSTR(PATH, BUF));
        EXPECT_EQ(BUF, expected(n)) << n;
        // The size grows with the report rather than staying at BUF's first 6000 bytes; 200 lines
        // give 24400.
        EXPECT_EQ(BUF.size(), std::size_t(122 * n)) << n;
    }
}

TEST_F(ReadBack, LongLinesAreKeptWholeAndShortOnesPadded) {
    // This report mixes line ends: one CR LF and two bare LF. Every line comes back ending in CR
    // LF, and the 130- and 500-byte lines are not cut at 120.
    report(std::string(130, 'q') + "\r\nshort\n" + std::string(500, 'w') + "\n");
    EXPECT_TRUE(RDPUTSTR(PATH, BUF));
    EXPECT_EQ(BUF, padTo(std::string(130, 'q') + "\r\n" + padTo("short", 120) + "\r\n" + std::string(500, 'w') + "\r\n",
                         6000));
}

// An empty file still counts as a read, and the text becomes all blanks. A missing file returns
// false but also blanks the text, replacing the 5-byte "stale" with 6000 blanks.
TEST_F(ReadBack, EmptyReportGivesBlanksAndMissingOneIsNamed) {
    report("");
    EXPECT_TRUE(RDPUTSTR(PATH, BUF));
    EXPECT_EQ(BUF, std::string(6000, ' '));

    // The headless front end collects the boxes. The model is reset before and after the test so
    // its state does not carry into other tests.
    tk::HeadlessFrontEnd fe;
    tk::model().reset();
    tk::model().setFrontEnd(&fe);
    PATHANDNAMEF(11, "missing.OUT", PATH);
    BUF = "stale";
    EXPECT_FALSE(RDPUTSTR(PATH, BUF));
    EXPECT_EQ(BUF, std::string(6000, ' '));
    ASSERT_EQ(fe.messages().size(), 1u);
    EXPECT_EQ(fe.messages()[0].title, "警告！");
    EXPECT_EQ(fe.messages()[0].text, "文件不能打开：D:\\ZORERIR\\missing.OUT");
    EXPECT_FALSE(isOpen(6));
    tk::model().setFrontEnd(nullptr);
    tk::model().reset();
}

class ErrorReport : public SandboxTest {
protected:
    ErrorReport() {
        tk::model().reset();
        tk::model().setFrontEnd(&fe);
    }
    // The dialog-108 override set in one test must not leak into the next, so resources are
    // cleared along with the model.
    ~ErrorReport() override {
        tk::model().setFrontEnd(nullptr);
        tk::model().reset();
        tk::clearResourceOverrides();
    }
    // The error report of KEYID with dialog `dialog` current; returns the sheet.
    std::string write(int32_t KEYID) {
        openWrite(8, "D:\\ZORERIR\\e.OUT");
        openWrite(9, "D:\\ZORERIR\\e.tex");
        ERRDEALW(KEYID);
        EXPECT_FALSE(isOpen(8) || isOpen(9));
        return Sandbox::read(box.host("D:\\ZORERIR\\e.tex"));
    }
    // TEXRHEAD output is written to a separate file, so the expected sheet is built from the real
    // heading rather than a copy.
    static std::string heading() {
        openWrite(9, "D:\\ZORERIR\\h.tex");
        TEXRHEAD(297);
        closeUnit(9);
        return Sandbox::read(hostPath("D:\\ZORERIR\\h.tex"));
    }
    static std::string field(int32_t id) {
        std::string s;
        WDialogGetString(id, s);
        return s;
    }
    tk::HeadlessFrontEnd fe;
};

TEST_F(ErrorReport, SheetNamesTheCalculationWhenItHasARow) {
    const std::string message = std::string(kInputError) + R"(\\[9pt])" + "\r\n" + R"(\end{document})" + "\r\n";
    // 301 and 101 put a row naming their document and calculation after the heading; 999 has no
    // row, so its sheet is the heading plus the message.
    EXPECT_EQ(write(301), heading() + R"( zun0711.pdf; PC筋矩形局压计算\\[9pt])" + "\r\n" + message);
    EXPECT_EQ(write(101), heading() + R"( woj101.pdf; 先张法PC梁板复核\\[9pt])" + "\r\n" + message);
    EXPECT_EQ(write(999), heading() + message);
    // The .OUT file left from the last call, for 999, holds only the message and CR LF.
    EXPECT_EQ(Sandbox::read(box.host("D:\\ZORERIR\\e.OUT")), std::string(kInputError) + "\r\n");
    EXPECT_TRUE(fe.messages().empty());
}

TEST_F(ErrorReport, MessageGoesIntoTheResultFieldsTheDialogHas) {
    // 401's dialog: its report field 1053 gets the message too, not a stale report.
    tk::overrideResource("dialogs/108.dlg",
                         calcDialog(108, u8"WOJ-401矩形截面受扭计算", 370, 1106, 1105, 1053,
                                    u8"EDIT 1049 \"等待计算\" 110 60 200 12\n"
                                    u8"EDIT 1050 \"等待计算\" 110 76 200 12\n"));
    WDialogLoad(108);
    write(401);
    for (int32_t f : {1025, 1026, 1028, 1049, 1050, 1053}) EXPECT_EQ(field(f), kInputError) << f;

    // Dialog 109 is not overridden, so this checks the fields of the shipped resource.
    WDialogLoad(109);   // the punching dialog as the resources have it
    write(501);
    for (int32_t f : {1025, 1026, 1028, 1050}) EXPECT_EQ(field(f), kInputError) << f;
}

TEST_F(ShellTest, ReportPanelTogglesTheHeightAndTracesEachPress) {
    struct Case { int32_t command, expanded, compact, close; };
    // Each case gives a menu command, the dialog height with the brief shown and hidden, and the
    // button that closes the dialog.
    const Case cases[] = {{40092, 300, 170, 2}, {40019, 370, 215, 1105}, {40318, 330, 184, 2},
                          {40007, 300, 160, 2}};
    for (const Case& c : cases) {
        event(MenuSelect, c.command);
        for (int press = 0; press < 3; ++press) {
            // Three presses alternate the panel state: open, closed, open. Even presses expect the
            // expanded height, the "关闭简报" label and IPANEL 1.
            event(PushButton, 1124);
            // The lambda runs later, inside run(), so c and press are captured by value.
            step([c, press](tk::Model&) {
                EXPECT_EQ(dialogHeight(), press % 2 == 0 ? c.expanded : c.compact) << c.command;
                EXPECT_EQ(fieldText(1124), press % 2 == 0 ? "关闭简报" : "打开简报");
                EXPECT_EQ(wojState().IPANEL, press % 2 == 0 ? 1 : 0);
            });
        }
        event(PushButton, c.close);
    }
    EXPECT_EQ(run(), 0);
    const std::string lines = Sandbox::read(box.root() / "cwd" / "fort.777");
    // Each press writes an 18-byte trace line; the first three come from the first command, whose
    // KEYID is 101. Four commands with three presses each make 12 lines.
    EXPECT_EQ(lines.substr(0, 3 * 18), " KEYID=      101\r\n KEYID=      101\r\n KEYID=      101\r\n");
    EXPECT_EQ(lines.size(), 12u * 18u);
}

TEST_F(ShellTest, CloseAfterComputeKeepsTheReportsAndDrawsTheAboutTextAgain) {
    step([](tk::Model& m) { EXPECT_TRUE(m.userMenu(40092)); });
    // Button 2 is the close button of the 40092 dialog, as the table above gives.
    step([](tk::Model& m) { EXPECT_TRUE(m.userPress(2)); });
    step([](tk::Model& m) {
        EXPECT_EQ(m.currentDialog(), nullptr);
        EXPECT_TRUE(m.dialogs().empty());
        EXPECT_EQ(m.target(), tk::Target::MainWindow);
        // Closing must clear the main window canvas at least twice and then draw on it again, so
        // the items are not empty.
        EXPECT_GE(m.mainWindow().canvas.clears, 2u);
        EXPECT_FALSE(m.mainWindow().canvas.items.empty());
    });
    EXPECT_EQ(run(), 0);
}

}  // namespace
}  // namespace woj::test

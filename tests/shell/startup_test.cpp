// Start-up: the project folder from the path files, the trace line, the main
// window and its status bar, and the ways the program stops.
#include <ostream>
#include <optional>

#include "report/report.h"
#include "runtime/units.h"
#include "tests/shell/shell_fixture.h"

namespace woj::test {
namespace {

// Checks start-up against the project folder, the trace line and the window it leaves behind. Each
// PathCase writes some of the path files into the sandbox drives, runs settleProjectFolder on a
// deliberately wrong PATH, and compares the folder, the fort.8 trace and whether unit 3 stayed
// open. The fixture tests then run the whole program on a headless front end, checking the main
// window and status bar, checking that the about text is redrawn after a dialog closes, and
// checking that both ways to stop return 0 with nothing left open.
struct PathCase {
    const char* name;
    bool zunpath;                       // c:\zunpath.txt present
    std::optional<std::string> wojpath; // contents of c:\wojpath.txt
    bool vezavaz;                       // d:\vezavaz exists
    const char* folder;
    const char* trace;                  // fort.8
    bool unit3Open;                     // the path file was read
};

// One test per PathCase; the sandbox gives each case fresh drives, so no path file carries over
// between cases.
class ProjectFolder : public SandboxTest, public ::testing::WithParamInterface<PathCase> {};

// A failing case says which it is, not its bytes.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

TEST_P(ProjectFolder, SettledFromThePathFiles) {
    const PathCase& c = GetParam();
    if (c.zunpath) Sandbox::write(box.drives() / "c" / "zunpath.txt", "anything\r\n");
    if (c.wojpath) Sandbox::write(box.drives() / "c" / "wojpath.txt", *c.wojpath);
    if (c.vezavaz) std::filesystem::create_directories(box.drives() / "d" / "vezavaz");

    // PATH starts as junk so the check proves settleProjectFolder overwrites and pads the whole
    // 100 characters.
    PathText PATH("junk");
    int32_t NPATH = 0;
    settleProjectFolder(PATH, NPATH);

    EXPECT_EQ(PATH.str(), padTo(c.folder, 100));
    // Every expected folder, such as D:\ZORERIR\, is 11 characters long, so NPATH is 11 in each
    // case.
    EXPECT_EQ(NPATH, 11);
    EXPECT_EQ(isOpen(3), c.unit3Open);
    // fort.8 lands in d:\vezavaz only when that folder exists and zunpath.txt is absent; otherwise
    // it lands in the sandbox's cwd.
    const auto traceDir = c.vezavaz && !c.zunpath ? box.drives() / "d" / "vezavaz" : box.root() / "cwd";
    EXPECT_EQ(Sandbox::read(traceDir / "fort.8"), std::string(c.trace) + "\r\n");
    // The trace unit must be closed again once the folder is settled.
    EXPECT_FALSE(isOpen(8));
}

// Without zunpath.txt, wojpath.txt is ignored (NoZunpath names E yet gets D). With it, only the
// first character of the first line counts, in either case: C, D, E or F pick that drive, and
// anything else falls back to D. A missing or empty wojpath.txt also gives D and leaves unit 3
// closed.
INSTANTIATE_TEST_SUITE_P(
    PathFiles, ProjectFolder,
    ::testing::Values(
        PathCase{"NoZunpath", false, std::string("E\r\n"), false, "D:\\ZORERIR\\", " Dsk=d", false},
        PathCase{"NoZunpathTraceInVezavaz", false, std::nullopt, true, "D:\\ZORERIR\\", " Dsk=d", false},
        PathCase{"DriveE", true, std::string("e\r\n"), false, "E:\\ZORERIR\\", " DSK=z", true},
        PathCase{"OnlyFirstCharacter", true, std::string("Ex\r\n"), false, "E:\\ZORERIR\\", " DSK=z", true},
        PathCase{"DriveC", true, std::string("c"), false, "C:\\ZORERIR\\", " DSK=z", true},
        PathCase{"DriveF", true, std::string("F:\\\r\n"), false, "F:\\ZORERIR\\", " DSK=z", true},
        PathCase{"DriveD", true, std::string("d\r\n"), false, "D:\\ZORERIR\\", " DSK=z", true},
        PathCase{"OtherLetter", true, std::string("G\r\n"), false, "D:\\ZORERIR\\", " DSK=z", true},
        PathCase{"LeadingBlank", true, std::string(" E\r\n"), false, "D:\\ZORERIR\\", " DSK=z", true},
        PathCase{"EmptyFirstLine", true, std::string("\r\nE\r\n"), false, "D:\\ZORERIR\\", " DSK=z", true},
        PathCase{"EmptyFile", true, std::string(""), false, "D:\\ZORERIR\\", " DSK=z", false},
        PathCase{"NoWojpath", true, std::nullopt, false, "D:\\ZORERIR\\", " DSK=z", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The only step closes the program at once, so the change of current folder happens during
// start-up itself.
TEST_F(ShellTest, MissingZunpathMovesTheCurrentFolderToVezavaz) {
    std::filesystem::create_directories(box.drives() / "d" / "vezavaz");
    step([](tk::Model& m) { m.userClose(); });
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(box.drives() / "d" / "vezavaz"));
}

TEST_F(ShellTest, MainWindowTitleStatusBarAndMenus) {
    // zunpath.txt only has to exist; an empty one still turns on the wojpath.txt lookup, and e
    // picks drive E for the status bar.
    Sandbox::write(box.drives() / "c" / "zunpath.txt", "");
    Sandbox::write(box.drives() / "c" / "wojpath.txt", "e\r\n");
    bool checked = false;
    step([&](tk::Model& m) {
        const tk::MainWindow& w = m.mainWindow();
        EXPECT_TRUE(w.open);
        EXPECT_EQ(w.width, 1000);
        EXPECT_EQ(w.height, 650);
        EXPECT_EQ(w.menuId, 30001);
        EXPECT_EQ(w.title, std::string("WOJ ") + kProductTitlePhrase + "20240307");
        // 36 bytes is the fixed length the title must keep, whatever its phrase holds.
        EXPECT_EQ(w.title.size(), 36u);
        EXPECT_EQ(w.statusWidths, (std::vector<int32_t>{600, 5000, 4399}));
        EXPECT_EQ(w.statusText[0], "工程路径");
        EXPECT_EQ(trimRight(w.statusText[1]), "E:\\ZORERIR\\");
        EXPECT_EQ(trimRight(w.statusText[2]), "");
        EXPECT_TRUE(m.fieldEventsReported());
        EXPECT_TRUE(m.beepOn());
        EXPECT_FALSE(w.canvas.items.empty());   // the about text
        for (int32_t popup : {40284, 40003, 40012, 40010}) EXPECT_TRUE(m.menuItemUsable(popup)) << popup;
        checked = true;
        m.userClose();
    });
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(checked);
    EXPECT_TRUE(front.messages().empty());
}

// The about text: three lines in the units (-10, -10) to (90, 54), the
// heading large in colour 20, the maker's lines in colour 160. A closed
// dialog leaves exactly this behind on the main window.
TEST_F(ShellTest, AboutTextLinesAtStartUpAndAfterAClose) {
    struct Line { double x, y; int32_t colour; double scale; };
    const Line kLines[] = {{40, 40, 20, 1.5}, {40, 5, 160, 1.0}, {40, 1, 160, 1.0}};
    auto check = [&](const tk::Model& m) {
        const auto& items = m.mainWindow().canvas.items;
        ASSERT_EQ(items.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const tk::DrawItem& t = items[i];
            EXPECT_EQ(t.kind, tk::DrawKind::Text);
            EXPECT_EQ(t.x, std::vector<double>{kLines[i].x});
            EXPECT_EQ(t.y, std::vector<double>{kLines[i].y});
            EXPECT_EQ(t.state.colour, kLines[i].colour);
            EXPECT_EQ(t.state.textScaleX, kLines[i].scale);
            EXPECT_EQ(t.state.textScaleY, kLines[i].scale);
            EXPECT_EQ(t.units.left, -10.0);
            EXPECT_EQ(t.units.bottom, -10.0);
            EXPECT_EQ(t.units.right, 90.0);
            EXPECT_EQ(t.units.top, 54.0);
        }
        EXPECT_EQ(items[0].text, std::string(kProductTitlePhrase) + " WOJ");
        EXPECT_EQ(items[2].text, "2024年3月7日");
    };
    // The about text is checked once on a fresh window, then again after 101's dialog is opened
    // and button 2 is pressed.
    step([&](tk::Model& m) {
        check(m);
        EXPECT_TRUE(m.userMenu(40092));
    });
    step([](tk::Model& m) { EXPECT_TRUE(m.userPress(2)); });
    step([&](tk::Model& m) {
        check(m);
        m.userClose();
    });
    EXPECT_EQ(run(), 0);
}

TEST_F(ShellTest, ExitCommandAndCloseRequestBothStopWithStatusZero) {
    // Each stop step is followed by one that flags it ran; it must never run, because the stop
    // ends the event loop.
    const std::vector<Step> stops = {[](tk::Model& m) { EXPECT_TRUE(m.userMenu(40001)); },
                                     [](tk::Model& m) { m.userClose(); }};
    // The path file is read, so unit 3 is open until the stop closes it.
    Sandbox::write(box.drives() / "c" / "zunpath.txt", "");
    Sandbox::write(box.drives() / "c" / "wojpath.txt", "C\r\n");
    for (const Step& stop : stops) {
        // A local front end and a reset model give each stop a fresh run.
        tk::HeadlessFrontEnd fe;
        tk::model().reset();
        tk::model().setFrontEnd(&fe);
        bool after = false;
        fe.push(stop);
        fe.push([&](tk::Model&) { after = true; });
        EXPECT_EQ(run(), 0);
        EXPECT_FALSE(after);
        EXPECT_TRUE(fe.messages().empty());
        // With wojpath.txt read, unit 3 is open until the stop closes it.
        EXPECT_FALSE(isOpen(3));
    }
    // fe is destroyed with each loop pass, so the model is pointed back at the fixture's front end
    // before the destructor runs.
    tk::model().setFrontEnd(&front);
}

}  // namespace
}  // namespace woj::test

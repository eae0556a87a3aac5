// The shell's routines and the main program's state, for the shell's own
// files and its tests. The program's entry is runWoj() (shell/woj.h).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/registry.h"

namespace woj {

// The main program's storage: it lives as long as the process.
struct WojState {
    PathText PATH;          // PATH(1:NPATH) the project folder
    int32_t NPATH = 11;
    int32_t KEYID = 0;      // current calculation, set by the "输入及计算" commands
    int32_t IPANEL = 0;     // report panel: 0 compact, 1 expanded
    int32_t IERR = 0;       // handed to fill mode; never read
    int32_t JD = 0;         // shared with the compute road (301, 302)
    int32_t JZS = 0;        // shared with the compute road (201, 202, 401, 1201)
};
WojState& wojState();

// Report text read back from a brief report: every line of it, each padded
// with blanks to 120 bytes (a longer one kept whole) and followed by CR LF,
// the text then padded with blanks to at least kReportTextLength bytes. The
// panel shows the whole brief, however long: a cut one lost its capacity
// lines and their verdict without a sign, while the status line said the
// checks passed.
using ReportText = std::string;
inline constexpr std::size_t kReportTextLength = 6000;

// ---- start-up --------------------------------------------------------------
void WOJTITLE();                           // the about text in the current drawing area
void SETRPATH(std::string& DSK);           // "d" or "z", plus the trace line on unit 8
// The project folder from the path files (PATH, NPATH).
void settleProjectFolder(PathText& PATH, int32_t& NPATH);
// Start-up up to the event loop, then the loop; returns the exit status.
int WOJ();

// ---- menu ------------------------------------------------------------------
void CLSERMENU(const int32_t& KGROUP);
void OPENRMENU();
// A menu command: "输入及计算", "查看简报" or 40001. Returns false for 40001
// (the program stops).
bool menuCommand(int32_t id, WojState& s);

// A library dialog, which no menu command loads, opened as a menu command
// opens a calculation's (tests and woj-session only): KEYID set, the dialog
// shown, the calculation menus greyed, and the fill mode of the library
// button registered for KEYID, or, when no library button serves KEYID, of
// the calculation registered under it (206 on dialog 128).
void openLibraryDialog(int32_t dialog, int32_t keyid, WojState& s);

// What the fields of the current dialog hold (what was typed, picked or
// ticked, and a value a calculation wrote into an edit field), kept for the
// rest of the session when the dialog of KEYID closes, and put back over
// what its fill mode showed when it opens again, where the fill shows
// another value: nothing typed is lost, whether 计算 took it, refused it or
// was never pressed. Values changed since the dialog opened or since the
// last 计算 that saved (typedInputChanged, typedInputsSaved) come back as
// typed. forgetTypedInputs starts a session with none kept, nor the dialog
// open (if any) when it closes.
void keepTypedInputs(int32_t KEYID);
void restoreTypedInputs(int32_t KEYID);
void typedInputChanged();
void typedInputsSaved();
void forgetTypedInputs();

// ---- field events ----------------------------------------------------------
void fieldEvent(int32_t value1, int32_t value2, WojState& s);
// The open dialog's preview drawn from what its fields hold, as a field event
// draws it (also when the dialog opens).
void showPreview(WojState& s);

// ---- report viewer ---------------------------------------------------------
int32_t KHAVETDATA(const int32_t& NPATH, PathText& PATH, const int32_t& IMSG,
                   std::string_view NAME);
// The "查看简报" command of a calculation; false when id is none of them.
bool viewReport(int32_t commandId, WojState& s);
// How a child viewer opens: the window's style word, size and title, the
// four words WEditFile takes after the path, and whether a close request of
// any window ends it (else only the viewer's own).
struct ViewerWindow {
    int32_t style, width, height;
    std::string_view title;
    int32_t a, b, c, d;
    bool anyWindowCloses;
};
// A child viewer on PATH until its close request (the events meanwhile are dropped).
void showInViewer(const ViewerWindow& w, const PathText& PATH);

// ---- compute road and the other buttons -------------------------------------
void PROCESSBUTTON(const int32_t& IDBUTTON, int32_t& NPATH, PathText& PATH, int32_t& IPANEL,
                   int32_t& KEYID, int32_t& JD, int32_t& JZS);
// Reads the brief report PATH into BUF; false (BUF blank) when it cannot be opened.
bool RDPUTSTR(const PathText& PATH, ReportText& BUF);
void ERRDEALW(const int32_t& KEYID);
// The report-panel heights of KEYID: its descriptor's, else the default by
// number; compact 0 means "leave the size".
PanelHeights panelHeights(int32_t KEYID);
// The compute road's own storage (input-error count and report text).
int32_t& computeIERR();
ReportText& computeBuffer();

// "警告！" box naming a file that cannot be opened.
void fileWarning(std::string_view pathGbk);
// The folder of a file's path, its backslash kept ("D:\ZORERIR\").
std::string folderOf(std::string_view pathGbk);

// Texts the shell puts into dialog fields.
extern const char* const kWaiting;     // "等待计算。。。"
extern const char* const kComputing;   // "计算中。。。"
extern const char* const kInputError;  // "输入数据有误，或超出软件能力！"
// A library button pressed on a dialog whose fields no routine reads.
extern const char* const kNoCalculation;
// A 计算 whose files could not all be opened or written: none replaced an
// earlier one.
extern const char* const kNotSaved;    // "文件不能写入，本次计算的报告和输入数据均未保存！"
// A 计算 whose project folder another 计算 (another copy of the program)
// held for the whole wait (IOS_ERR_BUSY): the box before the folder's name,
// and the result line (short enough for the narrowest result field).
// Nothing was computed or written.
extern const char* const kFolderBusyBox;
extern const char* const kFolderBusy;
// A 计算 whose project folder's lock file cannot be opened as a plain file
// (IOS_ERR_LOCK): the box before the lock file's name, and the result line
// (short enough for the narrowest result field). Nothing was computed or
// written.
extern const char* const kLockRefusedBox;
extern const char* const kLockRefused;
// The lock file of a file's folder ("D:\ZORERIR\.woj.lock").
std::string lockFileOf(std::string_view pathGbk);
// The fields besides 1025 and the report field where a calculation may put
// a result line, blanked where no result of the fields as typed stands.
inline constexpr int32_t kOtherResultFields[] = {1026, 1028, 1049, 1050};

}  // namespace woj

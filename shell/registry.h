// The calculations meet the shell here. Each calculation registers itself,
// from a static initialiser in its own source file, with one descriptor per
// calculation number KEYID: what the shell shows of it (its menu commands,
// dialog, title and the fields it hides or relabels, its report-panel
// heights, compute button and road order, report files, error document,
// result field and field-event preview) beside its operations (fill, read,
// calculate, ...). The shell's menu commands, field events, compute road,
// error report and report viewer look the descriptor up, so adding a
// calculation touches no shell code.
//
// The shell owns no calculation's inputs. A calculation keeps two sets of
// its own, in static storage in its own file: the menu-time variables, which
// its dialog routine fills in fill mode (MODE 1) when the menu command opens
// the dialog, and the compute-time variables, which the dialog routine sets
// in read mode (MODE 0) and the calculation routine then receives. The open
// dialog's fields carry the values from one set to the other. JD and JZS are
// the exception: they are single variables of the main program, handed to
// every operation in the context (the same JZS in fill mode, field events and
// compute road).
//
// How a calculation registers (prestressed/calc201.cpp, 201 and 202):
//
//   namespace {
//   struct Inputs { int32_t IB = 0, IH = 0, ...; REAL AP, AS, ...; };
//   Inputs menuTime, computeTime;
//
//   void fill(woj::CalcContext& c) { woj::GPDPC1(1, c.NPATH, c.PATH, ..., menuTime.IB, ...); }
//   void read(woj::CalcContext& c) { woj::GPDPC1(0, c.NPATH, c.PATH, ..., computeTime.IB, ...); }
//   void calculate(woj::CalcContext& c) { ... ZUN1501P(computeTime.IB, ...) ... }
//
//   const bool registered = woj::registerDescriptor({
//       .KEYID = 201,
//       .menu = {.command = 40007, .dialog = 148, .title = "...", .group = 15, .hidden = {...}},
//       .viewer = {.command = 40008, .base = "先张PC轴拉杆损失", .tested = ".OUT", .opened = ".OUT"},
//       .panel = {300, 160},
//       .compute = {.button = 6, .brief = "先张PC轴拉杆损失.OUT", .sheet = "woj201.tex"},
//       .error = {"woj201.pdf", "先张PC轴拉杆复核"},
//       .preview = {.draw = memberEnd},
//       .ops = {.fill = fill, .read = read, .calculate = calculate}});
//   }  // namespace
//
// The library calculations that no menu command reaches register their
// buttons apart (registerLibraryButton), keyed by button and KEYID.
//
// What the shell does around these calls (dialog loading, sizing, titling,
// hiding, menu greying, report files, error report, read-back, report panel)
// stays in the shell; the descriptor only says how, for its calculation.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/real.h"
#include "runtime/text.h"

namespace woj {

// The project-folder path buffer: PATH(1:NPATH) is the folder, a file name
// goes behind it (PATHANDNAMEF).
using PathText = Chars<100>;

// PATH(NPATH+1 : NPATH+20) := NAME, blank-padded or cut to 20 bytes; the
// rest of PATH is unchanged. The caller keeps NPATH + 20 <= 100.
void PATHANDNAMEF(const int32_t& NPATH, std::string_view NAME, PathText& PATH);

// What the shell hands every operation of a calculation, by reference.
struct CalcContext {
    int32_t& NPATH;   // used length of the project folder in PATH
    PathText& PATH;   // folder + the file name last put behind it
    int32_t& KEYID;   // the current calculation number
    int32_t& IERR;    // fill: the main program's; read: the compute road's input-error count
    int32_t& JD;      // main-program variable (301, 302: tendon hole diameter)
    int32_t& JZS;     // main-program variable (201, 202, 401, 1201)
};

// Sizes a calculation read off the open dialog for its own figure, each under
// the name its dialog gives the input ("IB", "IH", ...). The shell carries
// them from the read to the draw and interprets none: which sizes there are
// is the calculation's own business.
class PreviewSizes {
public:
    // Keeps `value` under `name`, replacing what was kept there.
    void put(std::string_view name, int32_t value);
    // The value kept under `name`, or `otherwise` when that size was not
    // read: a figure passes the size it holds, which then stays.
    int32_t get(std::string_view name, int32_t otherwise) const;

private:
    std::vector<std::pair<std::string, int32_t>> sizes_;
};

using CalcOp = void (*)(CalcContext&);
using FigureOp = void (*)(CalcContext&, const PreviewSizes&);
using SectionOp = void (*)(int32_t& IB, int32_t& IH);
// Reads the sizes of a calculation's own figure off the open dialog.
using SizesOp = void (*)(PreviewSizes&);

struct Calculation {
    int32_t KEYID = 0;
    // Dialog routine in fill mode (MODE 1) with the menu-time variables. The
    // dialog is loaded, sized, titled, shown and current when it is called.
    CalcOp fill = nullptr;
    // Dialog routine in read mode (MODE 0) into the compute-time variables:
    // sets c.IERR to the number of input errors, writes the saved-input file
    // (naming it in c.PATH itself: in the files-first order PATH holds the
    // LaTeX sheet's path on entry), redraws its preview and leaves its
    // dialog current.
    CalcOp read = nullptr;
    // Calculation routine with the compute-time variables. Units 8 (brief
    // report) and 9 (LaTeX sheet) are open on the calculation's files; it
    // writes both and closes both before it returns, early exits included.
    CalcOp calculate = nullptr;
    // Optional. The preview the compute road draws itself right after read
    // mode (401, 501-505, 801-805, whose descriptors ask for AfterRead::Redraw):
    // draw it again from the compute-time variables, as read mode just did.
    // Absent: the compute road draws none.
    CalcOp redraw = nullptr;
    // Optional. For calculations whose preview is their own figure: the
    // shell has read `s` off the dialog (the descriptor's figureSizes on a
    // value changed in place, or a library button's viewerSizes once its
    // report viewer is closed) and selected the canvas; put the sizes read
    // into the menu-time variables, keep the others, and draw.
    FigureOp figure = nullptr;
    // Optional (301, 302). The compute-time IB and IH (mm) as the last read
    // mode left them, for the compute road's check of a b = 250 mm column
    // section deeper than 900 mm on buttons 1 and 1104. Absent: nothing was
    // read, and the check refuses nothing.
    SectionOp lastSection = nullptr;
};

// Registers (or replaces) the operations of c.KEYID. Returns true, so that it
// can initialise a namespace-scope constant. Safe to call from static
// initialisers in any order. Tests stand other operations in for a KEYID
// this way; its descriptor (what the shell shows of it) stays.
bool registerCalculation(const Calculation& c);
// The operations of KEYID, or nullptr when no calculation registered them:
// its command then opens the dialog and computes nothing.
const Calculation* findCalculation(int32_t KEYID);
// Tests: drop the operations of KEYID (0: of every KEYID).
void unregisterCalculation(int32_t KEYID);

// ---- the descriptor -----------------------------------------------------------
// Texts are GBK, used exactly as they stand. Where two of the shell's tables
// name one calculation differently (201's brief report "先张PC轴拉杆损失" and
// its error document's title "先张PC轴拉杆复核"), each field keeps its own.

// A caption the menu command puts into a field of the shared dialog.
struct Caption {
    int32_t field = 0;
    const char* text = nullptr;
};

// The "输入及计算" command and the dialog it opens, at the compact height of
// the report panel.
struct MenuEntry {
    int32_t command = 0;              // 0: no menu command opens the dialog
    int32_t dialog = 0;
    const char* title = nullptr;      // nullptr: the resource's title stays
    bool titleAfterShow = false;      // retitled once the dialog is shown
    int32_t group = 0;                // CLSERMENU's argument
    std::vector<int32_t> hidden{};    // fields put into state 3
    std::vector<int32_t> cleared{};   // captions set to a blank
    std::vector<Caption> relabelled{};  // captions replaced
};

// The "查看简报" command: the brief report base + tested is looked for in the
// project folder, base + opened is shown, titled by base and ".out".
struct ViewerEntry {
    int32_t command = 0;              // 0: no viewer command
    const char* base = nullptr;
    const char* tested = ".out";
    const char* opened = ".out";
};

// The report-panel heights in dialog units. The menu command opens the dialog
// at the compact height, and a value changed in place that shrinks the dialog
// returns it there. expanded 0: not given, the shell's default by KEYID; a
// compact 0 leaves the size when the panel closes.
struct PanelHeights {
    int32_t expanded = 0, compact = 0;
};

// The compute road's two orders: the dialog routine before the report files
// are opened, or both files opened (and "计算中。。。" shown) before it.
enum class RoadOrder { DialogFirst, FilesFirst };
// What follows the read mode: the dialog shown again, the registered redraw
// of the preview, or nothing.
enum class AfterRead { ShowAgain, Redraw, Nothing };

struct ComputeEntry {
    int32_t button = 0;               // 0: no compute button
    RoadOrder order = RoadOrder::DialogFirst;
    AfterRead next = AfterRead::ShowAgain;
    const char* brief = nullptr;      // brief report on unit 8, 20-byte name
    const char* sheet = nullptr;      // LaTeX sheet on unit 9, 12-byte name
    int32_t reportField = 1028;       // the field the brief report is read back into
    // Optional (301, 302): a column section (IB, IH, mm) the calculation
    // cannot reinforce yet gives the warning that refuses it, any other
    // nullptr. The buttons in `sectionButtons`, and 1048 under this KEYID,
    // ask it before computing (the section as the last read took it, or as
    // the library button names it).
    const char* (*refuseSection)(int32_t IB, int32_t IH) = nullptr;
    std::vector<int32_t> sectionButtons{};
};

// The error report's line naming the calculation on its LaTeX sheet; a KEYID
// without one writes no such line.
struct ErrorDocument {
    const char* name = nullptr;       // as "woj101.pdf"
    const char* title = nullptr;
};

// The dialog's preview, drawn from what its fields hold: when the dialog
// opens (after its fill mode) and on every field event, a focus moved as
// well as a value changed in place, whichever calculation it is. After a
// value changed in place the shell has first reset the status and result
// fields, and, with `shrink`, returned the dialog to its compact height with
// the report panel closed. `draw` reads the fields it needs (read mode's
// checks and boxes are its own; the shell only keeps a text the compute
// would refuse out of the preview), selects the canvas and draws.
struct FieldPreview {
    bool shrink = false;
    CalcOp draw = nullptr;
    // Instead of `draw`: the calculation's own figure (its `figure`
    // operation) from these sizes; the shell selects the canvas.
    SizesOp figureSizes = nullptr;
};

struct Descriptor {
    int32_t KEYID = 0;
    MenuEntry menu{};
    ViewerEntry viewer{};
    PanelHeights panel{};
    ComputeEntry compute{};
    ErrorDocument error{};
    FieldPreview preview{};
    // The operations, registered with registerCalculation under KEYID.
    Calculation ops{};
};

// Registers (or replaces) the descriptor of d.KEYID and its operations.
// Returns true, for a namespace-scope constant; safe from static initialisers.
bool registerDescriptor(const Descriptor& d);
// The descriptor of KEYID, or nullptr. Its `ops` are empty: the shell calls
// the operations through findCalculation, which tests may stand in for.
const Descriptor* findDescriptor(int32_t KEYID);
// Every descriptor, by KEYID.
std::vector<const Descriptor*> allDescriptors();

// A field's value as the open dialog holds it: what the field-event previews
// read. The shell checks those reads as the compute would (beginPreviewRead)
// and clears a preview drawn from a text the compute would refuse; 0 is
// then what the read gives.
int32_t fieldInteger(int32_t field);
REAL fieldReal(int32_t field);

// A button of a library dialog that no menu command loads (1027 of dialogs
// 102 and 118, 1048 of dialog 103, 1104 of dialog 105, 1125 of dialogs 127
// and 137): the library calculation's descriptor. Such a button serves one
// KEYID, which may also be a menu calculation's number (1027 computes for 202
// on dialog 102, not WOJ-202), so it is registered apart, under the pair.
// A computing button: the shell opens the brief report and the sheet named
// here on units 8 and 9, puts "计算中。。。" into 1025, runs `read` (when
// given; otherwise no input error is counted, never one left by another
// dialog), then ERRDEALW on input errors or `calculate`, and reads the brief
// report back into `reportField`.
struct LibraryButton {
    int32_t button = 0;
    int32_t KEYID = 0;
    const char* brief = nullptr;   // brief report, 20-byte file name (GBK)
    const char* sheet = nullptr;   // LaTeX sheet, 12-byte file name
    int32_t reportField = 1028;
    // Optional: the one dialog whose fields the routines below read (1027 of
    // 202: dialog 102). On another dialog with the same button (118, whose
    // field ids carry other meanings) the button fills nothing, computes
    // nothing and says so in 1025. 0: any dialog.
    int32_t dialog = 0;
    // Optional: the dialog routine in fill mode, when a test opens the dialog
    // (woj-session's load-dialog line; no menu command opens these dialogs).
    CalcOp fill = nullptr;
    // Optional: the dialog routine in read mode (sets c.IERR, saves its inputs,
    // redraws its preview).
    CalcOp read = nullptr;
    // The calculation: writes units 8 and 9 and closes both.
    CalcOp calculate = nullptr;
    // Optional (1048). The column section (IB, IH, mm) the button is about to
    // compute, for the compute road's check of a b = 250 mm column deeper than
    // 900 mm; a button whose read op reads its own dialog gives the fields as
    // they stand. Absent: the registered calculation's lastSection.
    SectionOp section = nullptr;
    // Optional (1125): the button shows `brief` in a report viewer instead of
    // computing; once the viewer is closed these sizes are read off the
    // dialog and the calculation's own figure (`figure` of KEYID) is redrawn.
    SizesOp viewerSizes = nullptr;
    // Optional, with `dialog`: that dialog's preview drawn from what its
    // fields hold, as a descriptor's FieldPreview `draw` is, when the dialog
    // opens under KEYID and on every field event there (1027 of 202: its
    // column section).
    CalcOp preview = nullptr;
};
bool registerLibraryButton(const LibraryButton& b);
const LibraryButton* findLibraryButton(int32_t button, int32_t KEYID);
// The button of KEYID that reads dialog `dialog` (its `dialog`), or nullptr.
const LibraryButton* libraryButtonOn(int32_t dialog, int32_t KEYID);
// The library button of KEYID with the lowest button number, or nullptr: the
// one whose fill mode opens its dialog (woj-session's load-dialog).
const LibraryButton* firstLibraryButton(int32_t KEYID);

// A dialog routine whose saved-input file cannot be opened (unit 5) calls
// this with the file's path (PATH) and goes no further with the file. The
// shell shows "警告！" naming the file at once, and after read mode it
// closes the report units it opened and skips the calculation.
void reportFileFailure(std::string_view path);
// The same with another text before the file's name ("文件不能写入…").
void reportFileFailure(std::string_view path, std::string_view what);
// True once reportFileFailure was called since the last clearFileFailure().
bool fileFailureReported();
void clearFileFailure();

}  // namespace woj

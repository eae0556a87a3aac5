// The calculations meet the shell here. Each calculation registers itself,
// from a static initialiser in its own source file, under its calculation
// number KEYID; the shell's menu commands, field events and compute road then
// call it through this entry, so adding a calculation touches no shell code.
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
// How a calculation registers (e.g. prestressed/zunpc1.cpp, 201 and 202):
//
//   namespace {
//   // menu-time and compute-time inputs of GPDPC1 (JZS is the shell's)
//   struct Inputs { int32_t IB = 0, IH = 0, ...; REAL AP, AS, ...; };
//   Inputs menuTime, computeTime;
//
//   void fill(woj::CalcContext& c) {
//       Inputs& v = menuTime;
//       woj::GPDPC1(1, c.NPATH, c.PATH, c.KEYID, c.IERR, v.IB, v.IH, ..., c.JZS, ...);
//   }
//   void read(woj::CalcContext& c) {
//       Inputs& v = computeTime;
//       woj::GPDPC1(0, c.NPATH, c.PATH, c.KEYID, c.IERR, v.IB, v.IH, ..., c.JZS, ...);
//   }
//   void calculate(woj::CalcContext& c) {
//       Inputs& v = computeTime;
//       if (c.KEYID == 201) woj::ZUN1501P(v.IB, v.IH, ...);
//       else woj::ZUN1502P(v.IB, v.IH, ..., c.JZS, ...);
//   }
//   const bool registered =
//       woj::registerCalculation({.KEYID = 201, .fill = fill, .read = read, .calculate = calculate}) &&
//       woj::registerCalculation({.KEYID = 202, .fill = fill, .read = read, .calculate = calculate});
//   }  // namespace
//
// What the shell does around these calls (dialog loading, sizing, titles,
// hidden fields, menu greying, report files, error report, read-back, report
// panel, field-event redraws from the shared previews) stays in the shell.
#pragma once
#include <cstdint>
#include <string_view>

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

// Sizes the shell read off the open dialog for a preview (field events), in
// the names of the dialogs' inputs; what a field holds is passed unchecked.
struct PreviewSizes {
    int32_t IB = 0, IH = 0;   // section (or loaded area) width and height, mm
    int32_t KB = 0;           // 501-504: radio choice of group 1110
    int32_t IBH = 0;          // 501-504: slab thickness, mm
    int32_t IE = 0, ILH = 0, LHF = 0;   // 1202 / 1203 (web openings)
    // 1202 / 1203: a field event reads every size (`all`); button 1125 reads
    // only IE and ILH (1202) or IE and LHF (1203) and leaves `all` false.
    int32_t IHH = 0, IDH = 0, IBF = 0;
    bool all = false;
};

using CalcOp = void (*)(CalcContext&);
using FigureOp = void (*)(CalcContext&, const PreviewSizes&);
using SectionOp = void (*)(int32_t& IB, int32_t& IH);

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
    // mode (401, 501-505, 801-805): draw it again from the compute-time
    // variables, as read mode just did. Absent: the compute road draws none.
    CalcOp redraw = nullptr;
    // Optional. For calculations whose preview is their own figure rather
    // than one of the shared previews (501-504 FIGPUNCH, 505 FIGPUJ, 1202
    // FIGBHOLE, 1203 FIGBHOLC): a field event has read `s` off the dialog
    // (and selected the canvas); put them into the menu-time variables and
    // draw. The shell draws the shared previews (FIGIO, FIGLOC, BPUTFIG1,
    // BPUTFIG) of the other calculations' field events itself.
    FigureOp figure = nullptr;
    // Optional (301, 302). The compute-time IB and IH (mm) as the last read
    // mode left them, for the compute road's check of a b = 250 mm column
    // section deeper than 900 mm on buttons 1 and 1104. Absent: nothing was
    // read, and the check refuses nothing.
    SectionOp lastSection = nullptr;
};

// Registers (or replaces) the entry of c.KEYID. Returns true, so that it can
// initialise a namespace-scope constant. Safe to call from static
// initialisers in any order.
bool registerCalculation(const Calculation& c);
// The entry of KEYID, or nullptr when no calculation registered it: its
// command then opens the dialog and computes nothing.
const Calculation* findCalculation(int32_t KEYID);
// Tests: drop the entry of KEYID (0: every entry).
void unregisterCalculation(int32_t KEYID);

// A compute button of a library dialog that no menu command loads (1027 of
// dialogs 102 and 118, 1048 of dialog 103). Such a button computes for one
// KEYID, which may also be a menu calculation's number (1027 computes for 202
// on dialog 102, not WOJ-202), so it is registered apart, under the pair. The
// shell opens the brief report and the sheet named here on units 8 and 9,
// puts "计算中。。。" into 1025, runs `read` (when given; otherwise no input
// error is counted, never one left by another dialog), then ERRDEALW on input
// errors or `calculate`, and reads the brief report back into `reportField`.
struct LibraryButton {
    int32_t button = 0;
    int32_t KEYID = 0;
    const char* brief = nullptr;   // brief report, 20-byte file name (GBK)
    const char* sheet = nullptr;   // LaTeX sheet, 12-byte file name
    int32_t reportField = 1028;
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
};
bool registerLibraryButton(const LibraryButton& b);
const LibraryButton* findLibraryButton(int32_t button, int32_t KEYID);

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

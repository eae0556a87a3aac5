// What every dialog routine does with its saved-input file, in one place:
// name it behind the project folder, read its value records back, write it,
// and tell the user about an input error or a damaged file.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "basis/sectionshape.h"
#include "runtime/format.h"
#include "runtime/units.h"
#include "shell/registry.h"

namespace woj {

// PATHANDNAMEF with NAME, then the file query: the path without its trailing
// blanks, and in `size` the file's size in bytes (-1 when it does not exist).
std::string savedInputPath(const int32_t& NPATH, std::string_view NAME, PathText& PATH, int32_t& size);

// The value records, read free-form on unit 5 (closed again). False when the
// file cannot be opened or is short, malformed, holds asterisks, an empty or
// non-finite value, or more values than the targets (the value records end
// with the last target's record): the targets
// are then partly changed, so read into a copy and keep it only on success.
bool readSavedInputs(const std::string& path, std::vector<FreeTarget> targets);
// The same, record by record in the layout `format` writes (the format the
// routine gives writeSavedInputs): a record with more or fewer values than
// that, an empty value or one that is not finite makes the file damaged.
bool readSavedInputs(const std::string& path, std::string_view format, std::vector<FreeTarget> targets);

// How many values each value record of `format` holds when it writes
// `values`; empty for a malformed format.
std::vector<std::size_t> recordLayout(std::string_view format, const std::vector<Value>& values);

// One "警告！" box: the file is damaged and the built-in defaults are shown.
void warnDamagedInputs(const std::string& path);

// Writes the value record (format and values), then the heading and names
// lines, on unit 5 and closes it. A file that cannot be opened or written
// goes to the shell's file-failure warning, which skips the calculation, and
// keeps its previous content. A value the format would round or print as
// asterisks makes every value record carry each value in full instead.
// Inside an input read the file is only held, for endInputRead.
void writeSavedInputs(const std::string& path, std::string_view format, const std::vector<Value>& values,
                      const std::vector<std::string_view>& lines);

// The physical limits of a field whose template declares no bound of its own
// (most give sizes, covers, spacings and lengths in mm, counts, forces,
// moments and areas the whole range of their kind). A whole number takes at
// most 100 000: 100 m in mm is past any member's size or length, it is the
// bound the templates themselves give flange widths, and it keeps sums of
// sizes far from the integer limit. A real takes at most 1e8 in magnitude:
// past any member in each of the units used (kN, kN·m, mm², N/mm², m, mm),
// and a size in mm made whole stays a whole number.
inline constexpr double kWholeInputMaximum = 100000.0;
inline constexpr double kRealInputMaximum = 1.0e8;

// The compute road's read mode of a dialog routine runs between these two.
// Meanwhile every integer or real get of a numeric field is checked: text
// that holds no finite number, a value outside the field's declared range
// (or past the physical limits above where it declares none) or one its
// format cannot show gets one "错误！" box naming the field, and the
// variable keeps its value. endInputRead returns how many were refused. It
// takes the saved-input file the routine wrote only when `checksPassed` and
// no text was refused; else the previous file (or none) stays as it was: a
// refused 计算 saves nothing. After a refusal the compute road clears the
// preview: the routine drew it with the refused variable as it was before, a
// state nobody typed.
// A file taken is written at once into the compute road's file set (one
// that cannot be written skips the calculation), and is put in place with
// the reports or not at all (runtime/units.h): a 计算 refused after the
// calculation (no number in its result), or whose reports cannot be
// written, leaves the earlier file byte for byte, or none where there was
// none. settleInputSave ends the 计算, told whether its file set was put in
// place, and returns whether the inputs of this 计算 now stand in the file.
void beginInputRead();
int32_t endInputRead(bool checksPassed);
bool settleInputSave(bool inPlace);
// For the rest of the read under way, the box that refuses a value of
// `field` under its declared range says `under` where it would say "应在
// a ~ b 之间", and over it `over` (InputField::refusedOutsideAs).
void rangeRefusalWords(int32_t field, std::string_view under, std::string_view over);

// A preview drawn from the fields as they stand (a field event, a figure
// redrawn once a report viewer closes) takes only what the compute's read
// would take. Between these two every integer or real get of a numeric
// field is checked as in read mode, without a box: a refused text leaves
// its variable as it was. endPreviewRead returns whether one was refused;
// the caller then clears the preview, which would otherwise show a number
// nobody typed (1.9 drawn as a 1 mm sliver, an emptied field as before).
void beginPreviewRead();
bool endPreviewRead();
// Clears the current dialog's preview field 1003 (and leaves it the drawing
// target).
void clearPreview();
// The least section size, mm, that a size field takes (sizeInput).
constexpr int32_t kLeastSectionSize = 50;
// Whether a preview may draw a section of these sizes (mm): none under
// kLeastSectionSize, which 计算 refuses. When not, the preview is cleared:
// a web of 0 mm drawn beside the box that refuses it reads as taken.
bool previewSizesTaken(std::initializer_list<int32_t> sizes);
// A preview of a web b x h with its top and bottom flanges (width 0 for
// none) is drawn only where 计算 takes the section: the sizes above and the
// flange rule of sectionForm (basis/sectionshape.h) with what the
// calculation refuses. When not, the preview is cleared.
bool previewSectionTaken(int32_t IB, int32_t IH, Flange top, Flange bottom, FlangeRefusals refusals = {});

// The "警告！" box for a file that could not be written (its previous content
// is kept), and the same skip of the calculation as a file that cannot be
// opened.
void reportWriteFailure(std::string_view path);

// Filling a dialog from saved inputs (the menu command's fill mode): between
// these, every real put shows the digits that give the value back, and a
// value a field cannot take is counted. endInputFill returns that count; the
// shell then fills the dialog again from the built-in defaults, as for a
// damaged file (ignoreSavedInputs: readSavedInputs reports the file damaged).
void beginInputFill(bool ignoreSavedInputs);
int32_t endInputFill();

// One modal "错误！" box for a failed input check.
void inputError(std::string_view text);
// What a failed check does to the error count: mark the input as wrong (1),
// count one more error, or nothing (a warning).
enum class InputTally { SetOne, AddOne, Warn };
// The one input check of the dialog routines. When `failed`: the "错误！"
// box with `message` (none for an empty one) and IERR as `tally` says.
// Returns `failed`, for a check that does more when it fails.
bool checkInput(bool failed, std::string_view message, int32_t& IERR, InputTally tally = InputTally::SetOne);

// The section checks several dialogs share; each names the fields by the
// captions its dialog shows them under. Steel whose centre (or the
// resultant of several layers) lies at or past the far face leaves no
// effective depth: h0 = h - a is zero or negative and every stress on it
// has the wrong sign. `depths` are the distances from the near face, mm,
// each with its field's caption (the box names those at or past h); a
// height below 50 mm is refused by its own check first.
struct SteelDepth {
    std::string_view caption;
    double depth;
};
bool checkSteelInSection(int32_t IH, std::initializer_list<SteelDepth> depths, int32_t& IERR,
                         InputTally tally = InputTally::SetOne);
// A cover of half the width or height or more leaves the section no core
// for the bars. A cover of 0 is refused by its own check.
bool checkCoverCore(int32_t IC, std::string_view caption, int32_t IB, int32_t IH, int32_t& IERR,
                    InputTally tally = InputTally::SetOne);
// A flange given by only one of its width and thickness (flangeHalfGiven,
// the rule previewSectionTaken draws by), the top flange, then the bottom:
// "b'f与h'f应同为0或同＞0！" or "bf与hf应同为0或同＞0！", one box for each
// such flange. Refused (`tally` SetOne: 101 to 103, 807 and the flanged-beam
// dialog), the status field 1025 goes back to "等待计算。。。"; 804, 805 and
// 1201 (Warn) compute without the flange (takenFlange). A dialog with one
// flange passes the other as {}. Whether either was half given.
bool checkFlangesGiven(Flange top, Flange bottom, int32_t& IERR, InputTally tally = InputTally::SetOne);

}  // namespace woj

// A dialog routine's inputs in one place. The routine lists each input once
// in its field map, beside its argument list: the variable, the dialog field
// that shows it and how, the format a real is put with, and its position in
// the saved-input file. Fill mode, read mode, the saved file and its names
// lines then follow the map, so that an input added or moved is written in
// one line and the file's order cannot drift from the fields'.
//
// The map is built in the routine from its own arguments (the entries point
// at them), in the order read mode reads the fields: a field's checks are
// attached to it and run right after it is read, as the routine has always
// ordered its "错误！" boxes. Fill mode puts the fields in the same order.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/options.h"
#include "runtime/format.h"
#include "runtime/real.h"
#include "runtime/units.h"

namespace woj {

enum class FieldKind {
    None,      // kept in the saved file only: no field shows it
    Integer,   // WDialogPutInteger / WDialogGetInteger
    Real,      // WDialogPutReal with the entry's format / WDialogGetReal
    CheckBox,  // 0 or 1
    Radio,     // the place of the set button in its group
    List,      // an option list through its mapper pair
};

// How a check box shows a saved value: set when it is above 0, set when it
// is 1, or 1 and 0 as they are and anything else leaving the box as it was.
enum class CheckShows { Positive, One, AsSaved };

struct InputField {
    const char* name = "";         // as the names line spells it; "" leaves it out of the line
    int32_t* i = nullptr;          // the variable: an integer,
    REAL* r = nullptr;             // or a real
    int32_t field = 0;             // the dialog field; 0 for FieldKind::None
    FieldKind kind = FieldKind::None;
    const char* format = nullptr;  // a real's put format; nullptr: the field's own
    int32_t saved = 0;             // 1-based position in the saved value records; 0: not saved
    bool fills = true;             // fill mode puts it
    bool reads = true;             // read mode gets it and runs its check
    std::function<void()> put;     // the variable into the field (the builders set it)
    std::function<void()> get;     // the field into the variable
    std::function<void()> check;   // read mode, right after the get
    // What a refusal of a value under or over the field's declared range
    // says in place of "应在 a ~ b 之间" (empty: that).
    std::string below, above;

    // Attaches checks that run right after the field is read, after those
    // it has already (a size field's own).
    InputField then(std::function<void()> c) &&;
    // Read mode leaves the variable alone unless `on` (the number does not
    // take the field, or sets the variable itself).
    InputField readIf(bool on) &&;
    // Fill mode leaves the field alone unless `on`.
    InputField fillIf(bool on) &&;
    // Where the bounds of the field's range, named together, would read as
    // the values it should take (a narrower range inside them is only
    // warned of): the refusal of a value under them says `under`, of one
    // over them `over`.
    InputField refusedOutsideAs(std::string under, std::string over) &&;
};
using FieldMap = std::vector<InputField>;

// ---- the entries ------------------------------------------------------------
InputField integerInput(const char* name, int32_t& v, int32_t field, int32_t saved);
// A size field in mm: below 50 mm, `message` and one more input error.
InputField sizeInput(const char* name, int32_t& v, int32_t field, int32_t saved, std::string_view message,
                     int32_t& IERR);
InputField realInput(const char* name, REAL& v, int32_t field, const char* format, int32_t saved);
InputField checkBoxInput(const char* name, int32_t& v, int32_t field, CheckShows shows, int32_t saved);
// A pair of radio buttons: the first set for a 1, the second for anything
// else; read back as the place of the set button in the first's group.
InputField radioInput(const char* name, int32_t& v, int32_t first, int32_t second, int32_t saved);
using IntListGet = void (*)(const int32_t&, const ListTexts&, int32_t&);
using IntListPut = void (*)(const int32_t&, const int32_t&, const ListTexts&);
using RealListGet = void (*)(const int32_t&, const ListTexts&, REAL&);
using RealListPut = void (*)(const REAL&, const int32_t&, const ListTexts&);
InputField listInput(const char* name, int32_t& v, int32_t field, IntListGet get, IntListPut put, ListTexts texts,
                     int32_t saved);
InputField listInput(const char* name, REAL& v, int32_t field, RealListGet get, RealListPut put, ListTexts texts,
                     int32_t saved);
// A field shown and read in a way of its own.
InputField customInput(const char* name, int32_t& v, int32_t field, int32_t saved, std::function<void()> put,
                       std::function<void()> get);
// Kept in the saved file only.
InputField savedInput(const char* name, int32_t& v, int32_t saved);
InputField savedInput(const char* name, REAL& v, int32_t saved);

// ---- what the map drives ------------------------------------------------------

// The read-into-copy step of fill mode: `read` gets targets for copies of the
// saved variables, in the file's order; only when it succeeds do the copies
// replace the variables, so that a short or damaged file changes none.
bool readIntoCopies(const FieldMap& map, const std::function<bool(std::vector<FreeTarget>)>& read);
// The same with the saved-input reader (readSavedInputs).
bool restoreSavedInputs(const std::string& path, const FieldMap& map);
// Fill mode from the saved file, when it exists (`size` > 0): restored and
// every field put. False when the caller fills the built-in defaults instead;
// a damaged file has then had its one "警告！" box.
bool fillFromSaved(const std::string& path, int32_t size, const FieldMap& map);

void putFields(const FieldMap& map);
// Read mode: every field read, each followed by its checks.
void getFields(const FieldMap& map);

// The saved variables in the file's order.
std::vector<Value> savedValues(const FieldMap& map);
// The names lines: one per value record of `format`, naming its values.
std::vector<std::string> namesLines(std::string_view format, const FieldMap& map);
// The saved-input file: the value records in `format`, the heading line,
// and the names lines unless `withNames` is false.
void saveFields(const std::string& path, std::string_view format, std::string_view heading, const FieldMap& map,
                bool withNames = true);

}  // namespace woj

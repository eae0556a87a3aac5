/*
 * Builds the entries of a dialog routine's field map and drives the fill, read and save passes
 * over it. Each builder fills an InputField with pointers to the caller's variable and put/get
 * closures that call the dialog toolkit with the field number. The rvalue modifiers adjust an
 * entry while it is being built. putFields and getFields walk the map in its own order, while
 * every saved-file function goes through savedOrder, so restoring, writing values and naming them
 * share one order. The closures hold references to the caller's variables, so the map must not be
 * used after those variables are gone.
 */
#include "shell/fieldmap.h"

#include <algorithm>
#include <utility>

#include "shell/dialogio.h"
#include "toolkit/toolkit.h"

namespace woj {

// With a check already present, the old one is moved into a new closure that runs it and then `c`.
// Checks therefore run in the order they were attached: sizeInput's own check comes before any
// check a caller adds.
InputField InputField::then(std::function<void()> c) && {
    if (check)
        check = [first = std::move(check), next = std::move(c)] {
            first();
            next();
        };
    else
        check = std::move(c);
    return std::move(*this);
}

// Like the other modifiers, this takes the entry as an rvalue and moves it back out, so calls
// chain straight onto a builder's result.
InputField InputField::readIf(bool on) && {
    reads = on;
    return std::move(*this);
}

InputField InputField::fillIf(bool on) && {
    fills = on;
    return std::move(*this);
}

// getFields passes both strings to rangeRefusalWords before the get whenever either one is
// non-empty.
InputField InputField::refusedOutsideAs(std::string under, std::string over) && {
    below = std::move(under);
    above = std::move(over);
    return std::move(*this);
}

namespace {

// Leaves put, get and check empty. An entry nobody gives closures to (savedInput) is then skipped
// by putFields and getFields, and only the saved-file functions see it.
InputField entry(const char* name, int32_t* i, REAL* r, int32_t field, FieldKind kind, int32_t saved) {
    InputField f;
    f.name = name;
    f.i = i;
    f.r = r;
    f.field = field;
    f.kind = kind;
    f.saved = saved;
    return f;
}

// The saved entries in the file's order.
std::vector<const InputField*> savedOrder(const FieldMap& map) {
    // Holds pointers into `map`, so the result is valid only while the map is not resized.
    std::vector<const InputField*> s;
    for (const InputField& f : map)
        if (f.saved > 0) s.push_back(&f);
    // stable_sort keeps map order among equal positions. Saved positions 3, 1, 2 in map order come
    // out as 1, 2, 3.
    std::stable_sort(s.begin(), s.end(),
                     [](const InputField* a, const InputField* b) { return a->saved < b->saved; });
    return s;
}

}  // namespace

InputField integerInput(const char* name, int32_t& v, int32_t field, int32_t saved) {
    InputField f = entry(name, &v, nullptr, field, FieldKind::Integer, saved);
    // Both closures capture the variable by reference and the field number by value.
    f.put = [&v, field] { WDialogPutInteger(field, v); };
    f.get = [&v, field] { WDialogGetInteger(field, v); };
    return f;
}

InputField sizeInput(const char* name, int32_t& v, int32_t field, int32_t saved, std::string_view message,
                     int32_t& IERR) {
    // The size check is attached with then, so it runs right after the get. Any check chained
    // later runs after it. It counts one error into IERR when v is under kLeastSectionSize.
    return integerInput(name, v, field, saved).then(
        [&v, &IERR, message] { checkInput(v < kLeastSectionSize, message, IERR, InputTally::AddOne); });
}

InputField realInput(const char* name, REAL& v, int32_t field, const char* format, int32_t saved) {
    InputField f = entry(name, nullptr, &v, field, FieldKind::Real, saved);
    f.format = format;
    // With no format, put uses the toolkit's own formatting overload.
    if (format)
        f.put = [&v, field, format] { WDialogPutReal(field, v, format); };
    else
        f.put = [&v, field] { WDialogPutReal(field, v); };
    f.get = [&v, field] { WDialogGetReal(field, v); };
    return f;
}

InputField checkBoxInput(const char* name, int32_t& v, int32_t field, CheckShows shows, int32_t saved) {
    InputField f = entry(name, &v, nullptr, field, FieldKind::CheckBox, saved);
    // A value of 3 sets the box under Positive and clears it under One. Under AsSaved it puts
    // nothing, so the box keeps what it showed.
    f.put = [&v, field, shows] {
        switch (shows) {
        case CheckShows::Positive: WDialogPutCheckBox(field, v > 0 ? 1 : 0); break;
        case CheckShows::One: WDialogPutCheckBox(field, v == 1 ? 1 : 0); break;
        case CheckShows::AsSaved:
            if (v == 1 || v == 0) WDialogPutCheckBox(field, v);
            break;
        }
    };
    // The box holds 0 or 1 only.
    f.get = [&v, field] { WDialogGetCheckBox(field, v); };
    return f;
}

InputField radioInput(const char* name, int32_t& v, int32_t first, int32_t second, int32_t saved) {
    InputField f = entry(name, &v, nullptr, first, FieldKind::Radio, saved);
    // A 1 sets the first button and any other value (0, 2, -1) sets the second. Reading back
    // stores the set button's place in the first button's group.
    f.put = [&v, first, second] { WDialogPutRadioButton(v == 1 ? first : second); };
    f.get = [&v, first] { WDialogGetRadioButton(first, v); };
    return f;
}

InputField listInput(const char* name, int32_t& v, int32_t field, IntListGet get, IntListPut put, ListTexts texts,
                     int32_t saved) {
    InputField f = entry(name, &v, nullptr, field, FieldKind::List, saved);
    // The mapper pointers and texts are captured by value, so the closures do not depend on the
    // builder's arguments.
    f.put = [&v, field, put, texts] { put(v, field, texts); };
    f.get = [&v, field, get, texts] { get(field, texts, v); };
    return f;
}

InputField listInput(const char* name, REAL& v, int32_t field, RealListGet get, RealListPut put, ListTexts texts,
                     int32_t saved) {
    InputField f = entry(name, nullptr, &v, field, FieldKind::List, saved);
    f.put = [&v, field, put, texts] { put(v, field, texts); };
    f.get = [&v, field, get, texts] { get(field, texts, v); };
    return f;
}

InputField customInput(const char* name, int32_t& v, int32_t field, int32_t saved, std::function<void()> put,
                       std::function<void()> get) {
    // Marked as a List entry; only the caller's own put and get decide how it is shown and read.
    InputField f = entry(name, &v, nullptr, field, FieldKind::List, saved);
    f.put = std::move(put);
    f.get = std::move(get);
    return f;
}

InputField savedInput(const char* name, int32_t& v, int32_t saved) {
    // Field 0 and no closures: the value takes part only in the saved file.
    return entry(name, &v, nullptr, 0, FieldKind::None, saved);
}

InputField savedInput(const char* name, REAL& v, int32_t saved) {
    return entry(name, nullptr, &v, 0, FieldKind::None, saved);
}

bool readIntoCopies(const FieldMap& map, const std::function<bool(std::vector<FreeTarget>)>& read) {
    const std::vector<const InputField*> order = savedOrder(map);
    // Both copy vectors are fully sized before any target is made and are never resized, so one
    // index k addresses either one and their elements stay put while the targets exist.
    std::vector<int32_t> ints(order.size(), 0);
    std::vector<REAL> reals(order.size(), 0.0f);
    std::vector<FreeTarget> targets;
    targets.reserve(order.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        // An entry with an integer pointer is taken as an integer; every other entry is read
        // through its real pointer.
        if (order[k]->i) {
            ints[k] = *order[k]->i;
            targets.emplace_back(ints[k]);
        } else {
            reals[k] = *order[k]->r;
            targets.emplace_back(reals[k]);
        }
    }
    // On failure this returns before any write-back, so a short or damaged read leaves every
    // variable as it was.
    if (!read(std::move(targets))) return false;
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (order[k]->i) *order[k]->i = ints[k];
        else *order[k]->r = reals[k];
    }
    return true;
}

bool restoreSavedInputs(const std::string& path, const FieldMap& map) {
    return readIntoCopies(map, [&path](std::vector<FreeTarget> t) { return readSavedInputs(path, std::move(t)); });
}

bool fillFromSaved(const std::string& path, int32_t size, const FieldMap& map) {
    // Without a saved file this returns false with no warning, and the caller fills the defaults.
    if (size <= 0) return false;
    if (!restoreSavedInputs(path, map)) {
        // The warning is given here once, and no field is put from a half-read file.
        warnDamagedInputs(path);
        return false;
    }
    putFields(map);
    return true;
}

void putFields(const FieldMap& map) {
    // Skips entries turned off with fillIf(false) and entries without a put.
    for (const InputField& f : map)
        if (f.fills && f.put) f.put();
}

void getFields(const FieldMap& map) {
    for (const InputField& f : map) {
        // readIf(false) skips the range words, the get and the checks alike.
        if (!f.reads) continue;
        if (!f.below.empty() || !f.above.empty()) rangeRefusalWords(f.field, f.below, f.above);
        if (f.get) f.get();
        if (f.check) f.check();
    }
}

std::vector<Value> savedValues(const FieldMap& map) {
    std::vector<Value> values;
    for (const InputField* f : savedOrder(map)) {
        // Reals are widened to double for the writer.
        if (f->i) values.emplace_back(*f->i);
        else values.emplace_back(double(*f->r));
    }
    return values;
}

std::vector<std::string> namesLines(std::string_view format, const FieldMap& map) {
    const std::vector<const InputField*> order = savedOrder(map);
    std::vector<std::string> lines;
    std::size_t k = 0;
    // recordLayout gives the count of values in each record. k carries on across records, so each
    // record names the next n saved entries. With layout {3, 2} and names a, "", c, d, e, the
    // lines are " a,c" and " d,e". An unnamed entry still uses up its slot.
    for (std::size_t n : recordLayout(format, savedValues(map))) {
        std::string line;
        // The k bound stops naming when the layout counts more values than there are saved
        // entries.
        for (std::size_t j = 0; j < n && k < order.size(); ++j, ++k) {
            if (!*order[k]->name) continue;
            line += line.empty() ? " " : ",";
            line += order[k]->name;
        }
        lines.push_back(line);
    }
    return lines;
}

void saveFields(const std::string& path, std::string_view format, std::string_view heading, const FieldMap& map,
                bool withNames) {
    // The heading is always the first line, with the names lines after it.
    std::vector<std::string> lines{std::string(heading)};
    if (withNames)
        for (std::string& l : namesLines(format, map)) lines.push_back(std::move(l));
    // The string_views point into `lines`, which outlives the call.
    writeSavedInputs(path, format, savedValues(map), std::vector<std::string_view>(lines.begin(), lines.end()));
}

}  // namespace woj

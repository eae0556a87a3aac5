// The toolkit model. Errors are silent to the program, as the routines were
// written to expect: an operation on a field the current dialog lacks, or on
// no dialog, changes nothing and only leaves its number in the error log.
#include "toolkit/model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "runtime/real.h"
#include "toolkit/detail.h"

namespace woj::tk {

using namespace detail;

namespace {
// Format that real edits start with in makeField and that putReal uses when neither the call nor
// the field gives one.
constexpr const char* kGeneralFormat = "(G15.5E2)";
// Index getRadio reports when no button of the group is checked; it is negative, so it can never
// be taken for a 1-based position.
constexpr int32_t kNoRadio = -999;

// Kinds whose text refusedRead checks as a number; a plain Edit is not among them and is read
// unchecked.
bool isNumeric(FieldKind k) {
    return k == FieldKind::RealEdit || k == FieldKind::IntegerEdit || k == FieldKind::IntegerSpin;
}
bool isInteger(FieldKind k) { return k == FieldKind::IntegerEdit || k == FieldKind::IntegerSpin; }
bool isButton(FieldKind k) { return k == FieldKind::PushButton || k == FieldKind::DefaultButton; }
// Kinds userEdit may change; a label, button, list, check or radio button refuses typed text.
bool isEditable(FieldKind k) { return k == FieldKind::Edit || isNumeric(k); }

// The number a field's text holds; NaN when it holds none.
double textValue(std::string_view text) {
    // Trims, then parses with the decimal point: " 0.70 " gives 0.7, while "abc" or an empty text
    // gives NaN, which getReal hands on as it is.
    return parseNumber(trim(text)).value_or(std::nan(""));
}

// A number as a person types one: [sign] digits [. digits] [E [sign] digits].
// Hexadecimal, "inf", "nan" and the like are no input.
std::optional<double> decimalNumber(std::string_view t) {
    // One index i walks the text through sign, mantissa and exponent, and each part advances it.
    // For "1.5E2" the mantissa counts two digits, the exponent one, i reaches the end, and the
    // value is 150.
    std::size_t i = 0;
    auto digits = [&] {
        std::size_t n = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++n;
        return n;
    };
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t n = digits();
    if (i < t.size() && t[i] == '.') {
        ++i;
        n += digits();
    }
    // The mantissa needs at least one digit before or after the point, so "-.5" is a number but
    // "." or "+" alone is not.
    if (n == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        // An exponent mark needs digits after it: "1e" and "1e+" are refused.
        if (digits() == 0) return std::nullopt;
    }
    // Anything left over refuses the whole text, so "0.7m" is no number rather than 0.7.
    if (i != t.size()) return std::nullopt;
    // Only the grammar is checked here; the conversion is left to parseNumber, which reads the
    // point whatever the locale.
    return parseNumber(t);
}

// The value in a real format, widened where the format would round it or
// print asterisks: filled from saved inputs, a field shows the value the
// calculation used, whatever width the routine's put asks for.
std::string faithfulNumber(std::string_view format, double value) {
    // First the format as given; often it already reads back as the value.
    std::string text = formatNumber(format, value);
    // A text counts as the same when it holds no asterisk and reads back to the value at single
    // precision.
    auto same = [&](const std::string& t) {
        std::optional<double> v = parseNumber(t);
        return t.find('*') == std::string::npos && v && static_cast<float>(*v) == static_cast<float>(value);
    };
    // Non-finite values are never widened: they keep the first text.
    if (same(text) || !std::isfinite(value)) return text;
    std::string f(trim(format));
    // Only a format of the shape "(Kw.d...)" is widened; any other shape keeps the first text.
    if (f.size() < 5 || f.front() != '(' || f.back() != ')') return text;
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(f[1])));
    if (kind != 'F' && kind != 'G' && kind != 'E') return text;
    int w = 0, d = 0;
    // Both width and places must be read; "(G15.5E2)" gives w=15, d=5.
    if (std::sscanf(f.c_str() + 2, "%d.%d", &w, &d) != 2) return text;
    const std::size_t e = f.find_first_of("Ee", 2);
    // The exponent part without the closing parenthesis: "E2" for "(G15.5E2)", empty for "(F4.2)".
    const std::string tail = e == std::string::npos ? "" : f.substr(e, f.size() - 1 - e);
    std::string shown;
    // k adds places (and as much width); extra only widens. For each k the narrowest width without
    // asterisks is tried. For (F4.2) and 123.456: k=0 stops at F6.2 "123.46", which is kept as
    // fallback but not the same; k=1 reaches F7.3 "123.456", which matches and is returned.
    for (int k = 0; k <= 9; ++k)
        for (int extra = 0; extra <= 48; ++extra) {
            std::string t = formatNumber("(" + std::string(1, kind) + std::to_string(w + k + extra) + "." +
                                             std::to_string(d + k) + tail + ")",
                                         value);
            if (t.find('*') != std::string::npos) continue;
            if (same(t)) return t;
            if (shown.empty()) shown = t;
            break;
        }
    // With no exact text within nine more places, the fewest-places text without asterisks wins;
    // if every width overflowed, the first text.
    return shown.empty() ? text : shown;
}

// The field points at its control inside the dialog's template, which the dialog keeps alive
// through its shared tmpl. Text starts as the caption, and a real edit starts with the general
// format until [Formats] replaces it.
Field makeField(const ControlTemplate& c) {
    Field f;
    f.control = &c;
    f.id = c.id;
    f.kind = c.kind;
    f.text = c.caption;
    if (f.kind == FieldKind::RealEdit) f.format = kGeneralFormat;
    return f;
}

// The fields of a radio group: the button `first` and the ones after it up to
// the next group start.
std::vector<const Field*> radioGroupFrom(const Dialog& d, int32_t first) {
    // Fields are walked in order from the first button: other kinds in between are skipped, and
    // the first radio of another group ends the walk. In dialog 900, starting at 1059 gives 1059
    // and 1060; 1061 has its own group.
    std::vector<const Field*> out;
    const Field* f0 = d.field(first);
    // A missing or non-radio first field gives an empty group.
    if (!f0 || f0->kind != FieldKind::Radio) return out;
    bool in = false;
    for (const Field& f : d.fields) {
        if (&f == f0) in = true;
        if (!in || f.kind != FieldKind::Radio) continue;
        if (f.radioGroup != f0->radioGroup) break;
        out.push_back(&f);
    }
    return out;
}

// Depth-first, first match wins. When path is given it holds the chain from the top item down to
// the match: each item is pushed on entry and popped when its subtree lacks the id.
const MenuItem* findIn(const std::vector<MenuItem>& items, int32_t id,
                       std::vector<const MenuItem*>* path) {
    for (const MenuItem& m : items) {
        if (path) path->push_back(&m);
        if (m.id == id) return &m;
        if (const MenuItem* r = findIn(m.children, id, path)) return r;
        if (path) path->pop_back();
    }
    return nullptr;
}

// Unlike findIn, every item with the id is changed, at any depth.
void setStateAll(std::vector<MenuItem>& items, int32_t id, bool greyed) {
    for (MenuItem& m : items) {
        if (m.id == id) m.greyed = greyed;
        setStateAll(m.children, id, greyed);
    }
}
}  // namespace

// Linear search; the first field with the id wins.
Field* Dialog::field(int32_t id) {
    for (Field& f : fields)
        if (f.id == id) return &f;
    return nullptr;
}
const Field* Dialog::field(int32_t id) const {
    for (const Field& f : fields)
        if (f.id == id) return &f;
    return nullptr;
}

// Both texts must be plain typed decimals and finite, compared at single precision: "0.30" and
// ".3" match, as do "1e2" and "100"; "inf" or an empty text never matches.
bool sameNumberText(std::string_view a, std::string_view b) {
    const std::optional<double> x = decimalNumber(trim(a)), y = decimalNumber(trim(b));
    return x && y && std::isfinite(*x) && std::isfinite(*y) && static_cast<float>(*x) == static_cast<float>(*y);
}

// One model, built on the first call, shared by every caller.
Model& model() {
    static Model m;
    return m;
}

// Everything returns to its default except the front end and the version counter, which keeps
// counting up, so a version read before the reset is not seen again after it.
void Model::reset() {
    FrontEnd* fe = frontEnd_;
    uint64_t v = version_;
    *this = Model();
    frontEnd_ = fe;
    version_ = v;
    touch();
}

void Model::setFrontEnd(FrontEnd* frontEnd) { frontEnd_ = frontEnd; }

// Each visible change goes through here: the version rises by one and the front end, if any, is
// told.
void Model::touch() {
    ++version_;
    if (frontEnd_) frontEnd_->changed();
}

// A const method that still records: the code, the current dialog and the field go into the log;
// 1009 while filling also counts a refused put. Returning the code lets put methods end in one
// statement.
int32_t Model::fail(int32_t code, int32_t field) const {
    if (code == 1009 && fillMode_) ++refusedFillPuts_;
    lastError_ = code;
    errors_.push_back({code, current_, field});
    return code;
}

// ---- lookups ---------------------------------------------------------------

const Dialog* Model::dialog(int32_t id) const {
    // Null for a dialog that is not loaded.
    auto it = dialogs_.find(id);
    return it == dialogs_.end() ? nullptr : &it->second;
}
Dialog* Model::mutableDialog(int32_t id) {
    auto it = dialogs_.find(id);
    return it == dialogs_.end() ? nullptr : &it->second;
}
// Field of the current dialog (the last loaded or selected), which need not be the one shown on
// top.
Field* Model::curField(int32_t id) {
    Dialog* d = cur();
    return d ? d->field(id) : nullptr;
}

// Most recently shown first; a hidden dialog stays in the order but is passed over. With A shown,
// then B shown and hidden, A is active.
const Dialog* Model::activeDialog() const {
    for (auto it = shownOrder_.rbegin(); it != shownOrder_.rend(); ++it)
        if (const Dialog* d = dialog(*it); d && d->visible) return d;
    return nullptr;
}
// User actions go to this dialog, not to the current one that puts and gets use.
Dialog* Model::actionDialog() {
    const Dialog* d = activeDialog();
    return d ? mutableDialog(d->id) : nullptr;
}

// Open viewer with the highest handle; handles come from an increasing counter, so this is the
// last one opened that is still open.
const Viewer* Model::topViewer() const {
    const Viewer* top = nullptr;
    for (const auto& [h, v] : viewers_)
        if (v.open && (!top || h > top->handle)) top = &v;
    return top;
}

const MenuItem* Model::menuItem(int32_t id) const {
    if (id == 0) return nullptr;
    return findIn(main_.menu, id, nullptr);
}

// The main window must be open and no item on the chain from the top down may be greyed, so a
// command under a greyed popup is unusable even if it is not greyed itself.
bool Model::menuItemUsable(int32_t id) const {
    if (id == 0 || !main_.open) return false;
    std::vector<const MenuItem*> path;
    if (!findIn(main_.menu, id, &path)) return false;
    return std::none_of(path.begin(), path.end(), [](const MenuItem* m) { return m->greyed; });
}

// Each field owns its own display list; null when the dialog or the field is missing.
const DisplayList* Model::dialogCanvas(int32_t dialogId, int32_t field) const {
    const Dialog* d = dialog(dialogId);
    const Field* f = d ? d->field(field) : nullptr;
    return f ? &f->canvas : nullptr;
}

// Where drawing goes; None gives null, so draw and clearArea do nothing.
const DisplayList* Model::targetList() const {
    switch (target_) {
    case Target::MainWindow: return &main_.canvas;
    case Target::DialogField: return dialogCanvas(targetDialog_, targetField_);
    case Target::None: break;
    }
    return nullptr;
}
// Non-const form of targetList, so draw and clearArea follow the same choice of area.
DisplayList* Model::mutableTarget() { return const_cast<DisplayList*>(targetList()); }

// ---- kit and main window ---------------------------------------------------

void Model::kitStart() {
    started_ = true;
    touch();
}

void Model::kitClose() {
    started_ = false;
    main_.open = false;
    touch();
}

// Only option 10 is read: nonzero makes queueFieldEvent queue its events. Every other option is
// ignored.
void Model::kitOption(int32_t option, int32_t value) {
    if (option == 10) fieldEvents_ = value != 0;
}

// Trimmed and case-insensitive; any word other than on or off leaves the beep setting as it was.
void Model::kitSwitch(std::string_view onOff) {
    std::string s(trim(onOff));
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (s == "on") beep_ = true;
    if (s == "off") beep_ = false;
}

// Builds a fresh window that replaces any earlier one with its canvas. With menu 30001 the menu
// comes from "menu/30001.menu" and popups from "menu/30001.popups"; a missing menu resource leaves
// the menu empty, so every menu lookup fails.
void Model::openMainWindow(int32_t style, int32_t width, int32_t height, int32_t menuId,
                           std::string_view title) {
    MainWindow w;
    w.open = true;
    w.style = style;
    w.width = width;
    w.height = height;
    w.menuId = menuId;
    w.title = std::string(title);
    std::string base = "menu/" + std::to_string(menuId);
    if (auto text = resourceText(base + ".menu")) w.menu = parseMenu(*text);
    if (auto text = resourceText(base + ".popups")) {
        w.popupTable = parsePopupTable(*text);
        // The popup table is applied even when no menu resource was found, onto an empty menu.
        applyPopupTable(w.menu, w.popupTable);
    }
    main_ = std::move(w);
    // The settings of the area being left are saved before drawing moves here.
    switchTarget(Target::MainWindow, 0, 0);   // the window draws into its own area until told otherwise
    touch();
}

void Model::statusLayout(const std::vector<int32_t>& widths) {
    main_.statusWidths = widths;
    touch();
}

// Only parts 1 to 3 exist; any other part is ignored without error.
void Model::statusText(int32_t part, std::string_view text) {
    if (part < 1 || part > 3) return;
    main_.statusText[static_cast<std::size_t>(part - 1)] = std::string(text);
    touch();
}

void Model::menuSetState(int32_t id, int32_t option, int32_t state) {
    // Only option 1 with state 0 or 1 acts: 0 greys, 1 restores, and every item with the id
    // changes.
    if (option != 1 || id == 0 || (state != 0 && state != 1)) return;
    setStateAll(main_.menu, id, state == 0);
    touch();
}

// ---- events ----------------------------------------------------------------

void Model::queueEvent(const Event& event) {
    events_.push_back(event);
    touch();
}

Event Model::waitEvent() {
    // The front end gets one chance to produce events; the headless one runs its steps and source
    // here.
    if (events_.empty() && frontEnd_) frontEnd_->waitForEvents(*this);
    if (events_.empty()) {
        // Nobody is left to act: ask the topmost window to close, so that a
        // waiting program always comes to its end.
        Event e;
        // This close request is returned directly and never queued, and the model is not touched.
        e.type = 9;
        const Viewer* v = topViewer();
        e.message[0] = v ? v->handle : MainWindowHandle;
        return e;
    }
    Event e = events_.front();
    events_.pop_front();
    touch();
    return e;
}

// The message holds the dialog, then the two fields. With field events off nothing is queued, yet
// the change is still touched and true returned, so user calls report the change as made.
bool Model::queueFieldEvent(const Dialog& d, int32_t v1, int32_t v2) {
    if (fieldEvents_) {
        Event e;
        e.type = 10;
        e.message[0] = d.id;
        e.message[1] = v1;
        e.message[2] = v2;
        events_.push_back(e);
    }
    touch();
    return true;
}

// Field of the active dialog, and only while Enabled: any other state refuses user action.
Field* Model::actionField(int32_t field) {
    Dialog* d = actionDialog();
    Field* f = d ? d->field(field) : nullptr;
    if (!f || f->state != FieldState::Enabled) return nullptr;
    return f;
}

// As forceMenu, for a command the user can reach: none under a greyed item.
bool Model::userMenu(int32_t id) { return menuItemUsable(id) && forceMenu(id); }

// Queues the command without the greyed check and whether or not the main window is open; a popup
// heading or unknown id is refused.
bool Model::forceMenu(int32_t id) {
    const MenuItem* m = menuItem(id);
    if (!m || m->popup) return false;
    Event e;
    e.type = 2;
    e.message[0] = MainWindowHandle;
    e.message[1] = id;
    queueEvent(e);
    return true;
}

// Only push and default buttons can be pressed; the message holds the active dialog and the
// button.
bool Model::userPress(int32_t button) {
    Field* f = actionField(button);
    if (!f || !isButton(f->kind)) return false;
    Event e;
    e.type = 3;
    e.message[0] = actionDialog()->id;
    e.message[1] = button;
    queueEvent(e);
    return true;
}

// The typed text is stored as it is, with no range or format check; those checks come when the
// program reads it back.
bool Model::userEdit(int32_t field, std::string_view text) {
    Field* f = actionField(field);
    if (!f || !isEditable(f->kind)) return false;
    f->text = std::string(text);
    return queueFieldEvent(*actionDialog(), field, field);
}

// n is 1-based and must name an entry; a user cannot choose "nothing", though putMenu can set 0.
bool Model::userChooseList(int32_t field, int32_t n) {
    Field* f = actionField(field);
    if (!f || f->kind != FieldKind::ComboBox || n < 1 ||
        n > static_cast<int32_t>(f->entries.size()))
        return false;
    f->selected = n;
    return queueFieldEvent(*actionDialog(), field, field);
}

// Only 0 or 1; putCheck, unlike this, folds any value into 0 or 1.
bool Model::userCheck(int32_t field, int32_t state) {
    Field* f = actionField(field);
    if (!f || f->kind != FieldKind::CheckBox || (state != 0 && state != 1)) return false;
    f->checked = state;
    return queueFieldEvent(*actionDialog(), field, field);
}

// Every radio of the same group in the dialog is cleared before this one is set.
bool Model::userRadio(int32_t field) {
    Field* f = actionField(field);
    if (!f || f->kind != FieldKind::Radio) return false;
    Dialog& d = *actionDialog();
    for (Field& g : d.fields)
        if (g.kind == FieldKind::Radio && g.radioGroup == f->radioGroup) g.checked = 0;
    f->checked = 1;
    return queueFieldEvent(d, field, field);
}

bool Model::userFocus(int32_t from, int32_t to) {
    // The focus cannot move from a field to itself; the event (f, f) means
    // a value changed in place, and only an edit, list, check or radio gives it.
    if (from == to) return false;
    Dialog* d = actionDialog();
    Field* f = d ? d->field(to) : nullptr;
    // Unlike actionField, only Hidden and Disabled are refused here; the field the focus leaves is
    // not checked.
    if (!f || f->state == FieldState::Hidden || f->state == FieldState::Disabled) return false;
    // Labels, group boxes and the preview canvas never take the focus.
    if (f->kind == FieldKind::Label || f->kind == FieldKind::GroupBox || f->kind == FieldKind::Image)
        return false;
    // The focus is recorded before the event, which carries (from, to).
    d->focusField = to;
    return queueFieldEvent(*d, from, to);
}

// Same target as waitEvent's close request, but queued like any user action.
void Model::userClose() {
    const Viewer* v = topViewer();
    userCloseWindow(v ? v->handle : MainWindowHandle);
}

void Model::userCloseWindow(int32_t handle) {
    Event e;
    e.type = 9;
    e.message[0] = handle;
    queueEvent(e);
}

// Button 2 is tried first, then 1105; in dialog 900 button 2 exists.
bool Model::userCloseDialog() {
    return userPress(2) || userPress(1105);
}

// ---- dialogs ---------------------------------------------------------------

bool Model::loadDialog(int32_t id) {
    // Dialog 900 reads "dialogs/900.dlg", which the test fixture overrides. A missing resource and
    // a text that does not parse both log 1011 and leave every loaded dialog unchanged.
    std::optional<std::string> text = resourceText("dialogs/" + std::to_string(id) + ".dlg");
    std::optional<DialogTemplate> tmpl;
    if (text) tmpl = parseDialogTemplate(*text);
    if (!tmpl) {
        fail(1011, 0);
        return false;
    }
    tmpl->id = id;   // the resource's number, whatever its first line says
    return loadDialog(*tmpl);
}

bool Model::loadDialog(const DialogTemplate& source) {
    // A copy of the template in a shared pointer; the fields' control pointers point into it.
    auto tmpl = std::make_shared<const DialogTemplate>(source);
    Dialog d;
    d.tmpl = tmpl;
    d.id = tmpl->id;
    d.title = tmpl->title;
    d.width = tmpl->width;
    d.height = tmpl->height;
    // Group number = id of the radio that starts the group, and the first radio starts one even
    // without GROUP. Dialog 900: 1059 and 1060 get 1059; 1061 and 1062 get 1061.
    int32_t group = 0;
    for (const ControlTemplate& c : tmpl->controls) {
        Field f = makeField(c);
        if (c.kind == FieldKind::Radio) {
            if (c.groupStart || group == 0) group = c.id;
            f.radioGroup = group;
        }
        d.fields.push_back(std::move(f));
    }
    const FieldTable& t = tmpl->table;
    // Any nonzero state checks; "1041 0" leaves it clear.
    for (const auto& e : t.checks)
        if (Field* f = d.field(e.id)) f->checked = e.state != 0 ? 1 : 0;
    for (const auto& e : t.menus) {
        Field* f = d.field(e.id);
        if (!f) continue;
        // A table cut short gives only the entries it holds.
        f->entries = e.texts;
        int32_t n = static_cast<int32_t>(f->entries.size());
        // A selection outside 1..n, or none, becomes 0.
        f->selected = e.selected >= 1 && e.selected <= n ? e.selected : 0;
    }
    for (const auto& e : t.ranges)
        if (Field* f = d.field(e.id)) {
            // Only lower <= upper makes a range; a reversed pair is stored but puts ignore it.
            // "1090 10 80" gives a range.
            f->hasRange = e.lower <= e.upper;
            f->lower = e.lower;
            f->upper = e.upper;
        }
    for (const auto& e : t.fonts)
        if (Field* f = d.field(e.id)) f->font = e.font;
    // These replace the general format: 1048 takes (F4.2).
    for (const auto& e : t.formats)
        if (Field* f = d.field(e.id)) f->format = e.format;
    // Loading again replaces the earlier state of the dialog completely.
    shownOrder_.erase(std::remove(shownOrder_.begin(), shownOrder_.end(), d.id), shownOrder_.end());
    int32_t id = d.id;
    // A dialog with the same id is replaced whole. The new one becomes current but is not visible;
    // a drawing target naming this dialog by id now reaches the new field's empty canvas.
    dialogs_[id] = std::move(d);
    current_ = id;
    touch();
    return true;
}

// Only a loaded dialog can become current; nothing visible changes, so no touch.
void Model::selectDialog(int32_t id) {
    if (!dialog(id)) {
        fail(1011, 0);
        return;
    }
    current_ = id;
}

// Acts on the current dialog; type 2 is modeless. A focus of 0, or a field the dialog lacks, keeps
// the previous focus. Moving the id to the end of the order makes it the active dialog.
void Model::showDialog(int32_t x, int32_t y, int32_t focusField, int32_t type) {
    Dialog* d = cur();
    if (!d) return;
    d->visible = true;
    d->modeless = type == 2;
    d->x = x;
    d->y = y;
    if (focusField > 0 && d->field(focusField)) d->focusField = focusField;
    shownOrder_.erase(std::remove(shownOrder_.begin(), shownOrder_.end(), d->id), shownOrder_.end());
    shownOrder_.push_back(d->id);
    touch();
}

// The dialog keeps its place in the order and its state; activeDialog just passes it over until it
// is shown again.
void Model::hideDialog() {
    if (Dialog* d = cur()) {
        d->visible = false;
        touch();
    }
}

// The dialog, its place in the order, a drawing target in it and its areas' saved settings all go.
// current becomes 0, so puts and gets fail with 1006 until another load or select.
void Model::unloadDialog() {
    Dialog* d = cur();
    if (!d) return;
    int32_t id = d->id;
    shownOrder_.erase(std::remove(shownOrder_.begin(), shownOrder_.end(), id), shownOrder_.end());
    dialogs_.erase(id);
    // Drawing that went to the dialog's canvas goes back to the main window.
    if (target_ == Target::DialogField && targetDialog_ == id)
        switchTarget(main_.open ? Target::MainWindow : Target::None, 0, 0);
    // Keys are {target, dialog, field}; only this dialog's field areas are dropped.
    std::erase_if(areaSettings_, [id](const auto& kv) {
        return kv.first[0] == int32_t(Target::DialogField) && kv.first[1] == id;
    });
    current_ = 0;
    touch();
}

// A non-positive size keeps the old one.
void Model::sizeDialog(int32_t width, int32_t height) {
    Dialog* d = cur();
    if (!d) return;
    if (width > 0) d->width = width;
    if (height > 0) d->height = height;
    touch();
}

void Model::titleDialog(std::string_view title) {
    if (Dialog* d = cur()) {
        d->title = std::string(title);
        touch();
    }
}

void Model::fieldState(int32_t field, int32_t state) {
    Field* f = curField(field);
    if (!f) {
        fail(1006, field);
        return;
    }
    // A state outside 0..3 is ignored without logging an error.
    if (state < 0 || state > 3) return;
    f->state = static_cast<FieldState>(state);
    touch();
}

// ---- puts and gets ---------------------------------------------------------

int32_t Model::putString(int32_t field, std::string_view text) {
    // Any kind takes the text; a combo box's stored text is set, though getString reads its
    // entries instead.
    Field* f = curField(field);
    if (!f) return fail(1006, field);
    f->text = std::string(text);
    touch();
    return 0;
}

// With 1090's range 10..80, putInteger(1090, 5) logs 1009 and leaves the text as it was.
int32_t Model::putInteger(int32_t field, int32_t value) {
    Field* f = curField(field);
    if (!f) return fail(1006, field);
    if (f->hasRange && (value < f->lower || value > f->upper)) return fail(1009, field);
    f->text = formatInteger(value);
    touch();
    return 0;
}

int32_t Model::putReal(int32_t field, double value, std::string_view format) {
    Field* f = curField(field);
    if (!f) return fail(1006, field);
    // NaN is refused whether or not the field has a range.
    if (std::isnan(value)) return fail(1009, field);
    if (f->hasRange) {
        // Real fields hold single-precision limits and compare in that
        // precision, so a limit such as 0.3 admits the REAL 0.3 itself.
        bool out = isInteger(f->kind)
                       ? (value < f->lower || value > f->upper)
                       : (static_cast<float>(value) < static_cast<float>(f->lower) ||
                          static_cast<float>(value) > static_cast<float>(f->upper));
        if (out) return fail(1009, field);
    }
    // The call's format first, then the field's own, then a whole number for integer kinds, else
    // the general format. Filling widens with faithfulNumber, so the field shows the value as the
    // calculation used it.
    std::string text;
    if (!format.empty())
        text = fillMode_ ? faithfulNumber(format, value) : formatNumber(format, value);
    else if (!f->format.empty())
        text = fillMode_ ? faithfulNumber(f->format, value) : formatNumber(f->format, value);
    else if (isInteger(f->kind))
        text = formatInteger(INT(value));
    else
        text = formatNumber(kGeneralFormat, value);
    // While filling, an infinite value is refused after formatting and the text stays; outside
    // filling it is written.
    if (fillMode_ && !std::isfinite(value)) return fail(1009, field);
    f->text = std::move(text);
    touch();
    return 0;
}

int32_t Model::putCheck(int32_t field, int32_t state) {
    Field* f = curField(field);
    if (!f) return fail(1006, field);
    // Any kind takes a state; any nonzero value is stored as 1.
    f->checked = state != 0 ? 1 : 0;
    touch();
    return 0;
}

// Clears the whole group and hands back the field so putRadio can check it; a non-radio field gets
// null and nothing is cleared.
Field* Model::clearedRadio(int32_t field) {
    Dialog* d = cur();
    Field* f = d ? d->field(field) : nullptr;
    if (!f || f->kind != FieldKind::Radio) return nullptr;
    for (Field& g : d->fields)
        if (g.kind == FieldKind::Radio && g.radioGroup == f->radioGroup) g.checked = 0;
    return f;
}

int32_t Model::putRadio(int32_t field) {
    Field* f = clearedRadio(field);
    if (!f) return fail(1006, field);
    f->checked = 1;
    touch();
    return 0;
}

// Leaves no button of the group checked; getRadio then gives kNoRadio and logs 1010.
int32_t Model::clearRadioGroup(int32_t field) {
    if (!clearedRadio(field)) return fail(1006, field);
    touch();
    return 0;
}

int32_t Model::putMenu(int32_t field, const std::vector<std::string>& texts, int32_t length,
                       int32_t count, int32_t selected) {
    Field* f = curField(field);
    if (!f) return fail(1006, field);
    // One string holding every entry end to end, or one string per entry.
    // A caller that supplies fewer texts than it counts gets only the
    // entries it supplied: nothing is read beyond its texts.
    bool packed = texts.size() == 1 && count > 1 && length > 0;
    // Packed: entries are counted from the string's length, rounded up. {"ab  cd  ef"} with length
    // 4 gives (10+3)/4 = 3.
    std::size_t available = packed ? (texts[0].size() + static_cast<std::size_t>(length) - 1) /
                                         static_cast<std::size_t>(length)
                                   : texts.size();
    // Never more entries than were supplied: count 5 with two separate texts gives 2; a negative
    // count gives none.
    std::size_t n = count < 0 ? 0 : std::min(static_cast<std::size_t>(count), available);
    std::vector<std::string> entries;
    entries.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::string e = packed ? texts[0].substr(i * static_cast<std::size_t>(length),
                                                 static_cast<std::size_t>(length))
                               : texts[i];
        // Each entry is cut to length (none when length <= 0), then trailing blanks go, so packed
        // "ab  " becomes "ab".
        if (length > 0 && e.size() > static_cast<std::size_t>(length))
            e.resize(static_cast<std::size_t>(length));
        while (!e.empty() && e.back() == ' ') e.pop_back();
        entries.push_back(std::move(e));
    }
    f->entries = std::move(entries);
    // A selection past the entries kept becomes 0.
    f->selected = selected >= 1 && static_cast<std::size_t>(selected) <= n ? selected : 0;
    touch();
    return 0;
}

// Missing field logs 1006 through the model's mutable log, though the method is const.
const Field* Model::readField(int32_t id) const {
    const Dialog* d = cur();
    const Field* f = d ? d->field(id) : nullptr;
    if (!f) fail(1006, id);
    return f;
}

bool Model::getString(int32_t field, std::string& text) const {
    const Field* f = readField(field);
    if (!f) return false;
    // The selected entry's text, or empty when nothing is chosen; selected always stays within
    // entries because every setter bounds it.
    if (f->kind == FieldKind::ComboBox)
        text = f->selected >= 1 ? f->entries[static_cast<std::size_t>(f->selected - 1)] : std::string();
    else
        text = f->text;
    return true;
}

// True means the read is refused and was reported through readCheck_. With no check installed, or
// a non-numeric kind, it is false. Tests run in order: not a number, not whole, out of range,
// asterisks, shown as zero.
bool Model::refusedRead(const Field& f, bool asInteger, double& value) const {
    if (!readCheck_ || !isNumeric(f.kind)) return false;
    RefusedRead r;
    r.field = f.id;
    r.text = std::string(trim(f.text));
    r.hasRange = f.hasRange;
    r.lower = f.lower;
    r.upper = f.upper;
    // A field that declares no bound of its own (none, or the whole range of
    // its kind) is held to the physical limit the check was set with.
    const bool whole = asInteger || isInteger(f.kind);
    const double limit = whole ? limits_.whole : limits_.real;
    // A declared bound at or past ±2147483647 (whole) or ±1e30 (real) counts as none. For 1049,
    // 0.0..0.34028E+039, the upper limit is replaced by the check's real limit and the lower 0
    // kept.
    const double unbounded = whole ? 2147483647.0 : 1.0e30;
    r.upperImposed = !r.hasRange || r.upper >= unbounded;
    r.lowerImposed = !r.hasRange || r.lower <= -unbounded;
    if (r.upperImposed) r.upper = limit;
    if (r.lowerImposed) r.lower = -limit;
    r.hasRange = true;
    if (f.kind == FieldKind::RealEdit) r.format = f.format;
    std::optional<double> v = decimalNumber(r.text);
    // A double beyond single precision, such as 1e39, counts as no number and is refused as
    // NotANumber.
    const bool finite = v && std::isfinite(*v) && std::isfinite(static_cast<float>(*v));
    // Whole reads must lie strictly between -2147483649 and 2147483648, so 2147483647.5 passes
    // here and is then refused as not whole.
    if (!finite || (asInteger && (*v <= -2147483649.0 || *v >= 2147483648.0))) {
        // A finite number past the 32-bit range lies past the whole-number limit too.
        r.why = finite ? RefusedRead::Why::OutOfRange : RefusedRead::Why::NotANumber;
        if (finite) r.value = *v;
        readCheck_(r);
        return true;
    }
    value = *v;
    r.value = *v;
    // A whole number read from "1.9" would be 1: the fraction is refused,
    // not cut off behind the user's back.
    if (asInteger && *v != std::trunc(*v)) {
        r.why = RefusedRead::Why::NotWhole;
        readCheck_(r);
        return true;
    }
    // Whole numbers compare their integer part; reals compare at single precision, as putReal
    // does. For 1090 (10..80), "80" passes and "81" is out of range.
    const bool out = whole ? (std::trunc(value) < r.lower || std::trunc(value) > r.upper)
                           : (static_cast<float>(value) < static_cast<float>(r.lower) ||
                              static_cast<float>(value) > static_cast<float>(r.upper));
    if (out) {
        r.why = RefusedRead::Why::OutOfRange;
        readCheck_(r);
        return true;
    }
    // A number the field's own format would print as asterisks, such as 12345.6 under 1050's
    // (f7.3), is refused as NotShown once it has passed the range.
    if (!asInteger && !r.format.empty() && formatNumber(r.format, value).find('*') != std::string::npos) {
        r.why = RefusedRead::Why::NotShown;
        readCheck_(r);
        return true;
    }
    // A number other than 0 that the field would show as 0, put back from
    // the saved inputs with all the places the fill gives it (1e-30 in an
    // F8.2 area): the next session would take the 0 it shows.
    if (!asInteger && !r.format.empty() && value != 0.0 &&
        parseNumber(trim(faithfulNumber(r.format, static_cast<float>(value)))).value_or(0.0) == 0.0) {
        r.why = RefusedRead::Why::ShownAsZero;
        readCheck_(r);
        return true;
    }
    return false;
}

// A combo box gives its selected index. Without a check installed, "1.9" reads as 1 and a text
// with no number goes through INT of NaN.
bool Model::getInteger(int32_t field, int32_t& value) const {
    const Field* f = readField(field);
    if (!f) return false;
    double checked = 0.0;
    if (f->kind == FieldKind::ComboBox)
        value = f->selected;
    else if (refusedRead(*f, true, checked))
        return false;
    else
        value = INT(textValue(f->text));   // truncation; no number gives INT32_MIN
    return true;
}

// Any kind's text is read as a number; with no check installed, a text with no number gives NaN.
bool Model::getReal(int32_t field, double& value) const {
    const Field* f = readField(field);
    if (!f) return false;
    double checked = 0.0;
    if (refusedRead(*f, false, checked)) return false;
    value = textValue(f->text);
    return true;
}

namespace {

// Only a visible label with a given rectangle and non-blank text may name another field.
bool positionedLabel(const Field& g) {
    return g.kind == FieldKind::Label && g.state != FieldState::Hidden && g.control && g.control->rect.given() &&
           !trim(g.text).empty();
}

// The labels that caption the control at `r` from the left on its row: the
// nearest one and those that touch it on the left (a symbol and its
// subscript are separate labels), leftmost first. The nearest may stand a
// little apart when nothing else stands between it and the control.
std::vector<const Field*> rowCaption(const Dialog& d, const Rect& r) {
    // In dialog 900, field 1090 at (52,18,40,12) finds label 1201 at (10,20,40,10): its middle 25
    // lies in 18..30 and it ends at 50, left of 52.
    std::vector<const Field*> row;
    for (const Field& g : d.fields) {
        if (!positionedLabel(g)) continue;
        const Rect& q = g.control->rect;
        // Its middle within the control's height (a label of the row above
        // may graze the control's top), and ending left of it.
        const int32_t middle = q.y + q.h / 2;
        if (middle >= r.y && middle <= r.y + r.h && q.x + q.w <= r.x + 2 && q.x < r.x) row.push_back(&g);
    }
    // Nearest first: the label starting furthest right.
    std::sort(row.begin(), row.end(), [](const Field* a, const Field* b) {
        return a->control->rect.x > b->control->rect.x;
    });
    std::vector<const Field*> caption;
    if (row.empty()) return caption;
    const Rect& nearest = row.front()->control->rect;
    // For 1090 the gap is 52 - 50 = 2, and no other control stands between, so 1201 is the caption
    // and the name is "b(mm)=".
    const int32_t gap = r.x - (nearest.x + nearest.w);
    bool between = false;
    for (const Field& g : d.fields) {
        if (g.kind == FieldKind::Label || g.kind == FieldKind::GroupBox || !g.control || !g.control->rect.given())
            continue;
        const Rect& q = g.control->rect;
        // Any other non-label control overlapping the row between the nearest label's right edge
        // and the field counts as standing between.
        if (q.x + q.w > nearest.x + nearest.w && q.x < r.x && q.y < r.y + r.h && q.y + q.h > r.y) between = true;
    }
    // A gap up to 12 always captions; 13 to 24 only with nothing between; over 24 never.
    if (gap > 12 && (gap > 24 || between)) return caption;
    int32_t edge = r.x;
    for (const Field* g : row) {
        const Rect& q = g->control->rect;
        if (!caption.empty()) {
            // Walking leftward, each further label must end within 5 units left of, or 2 right of,
            // the caption's left edge; a wider gap ends the caption.
            if (q.x + q.w < edge - 5) break;
            if (q.x + q.w > edge + 2) continue;   // overlaps the caption: another control's text
        }
        // Inserted at the front, so the caption reads leftmost first.
        caption.insert(caption.begin(), g);
        edge = q.x;
    }
    return caption;
}

}  // namespace

std::string Model::fieldName(int32_t field) const {
    const Dialog* d = cur();
    const Field* f = d ? d->field(field) : nullptr;
    // The order is: a missing field gives "#id"; the template's name table wins; then the row
    // caption; then a label above; else "#id".
    if (!f) return "#" + std::to_string(field);
    if (d->tmpl)
        for (const FieldTable::Name& n : d->tmpl->table.names)
            if (n.id == field) return n.name;
    // Without a rectangle a field cannot be placed against labels, so it gets "#id".
    if (!f->control || !f->control->rect.given()) return "#" + std::to_string(field);
    const Rect& r = f->control->rect;
    auto text = [](const Field& g) { return std::string(trim(g.text)); };
    std::string name;
    for (const Field* g : rowCaption(*d, r)) name += text(*g);
    if (!name.empty()) return name;
    // Else the nearest label above that spans the field's middle, unless it
    // is the caption of another control on its own row: a field is never
    // named after its neighbour.
    auto captionsAnother = [&](const Field& label) {
        for (const Field& g : d->fields) {
            if (&g == f || g.kind == FieldKind::Label || g.kind == FieldKind::GroupBox || !g.control ||
                !g.control->rect.given())
                continue;
            for (const Field* c : rowCaption(*d, g.control->rect))
                if (c == &label) return true;
        }
        return false;
    };
    const Field* above = nullptr;
    const int32_t mid = r.x + r.w / 2;
    for (const Field& g : d->fields) {
        if (!positionedLabel(g)) continue;
        const Rect& q = g.control->rect;
        // A label above must end no lower than 2 units below the field's top and span the field's
        // horizontal middle; the lowest such label wins. For 1048 at (52,32,40,12) none qualifies,
        // so it is named "#1048".
        if (q.y + q.h > r.y + 2 || q.x > mid || q.x + q.w < mid) continue;
        if (!above || q.y > above->control->rect.y) above = &g;
    }
    return above && !captionsAnother(*above) ? text(*above) : "#" + std::to_string(field);
}

bool Model::getCheck(int32_t field, int32_t& state) const {
    const Field* f = readField(field);
    if (!f) return false;
    state = f->checked;
    return true;
}

bool Model::getRadio(int32_t firstField, int32_t& index) const {
    // The field is checked first so a missing one logs 1006 and returns false.
    if (!readField(firstField)) return false;
    std::vector<const Field*> group = radioGroupFrom(*cur(), firstField);
    // The index counts from firstField, which need not be the group's first button.
    for (std::size_t i = 0; i < group.size(); ++i)
        if (group[i]->checked) {
            index = static_cast<int32_t>(i + 1);
            return true;
        }
    // No checked button, or a first field that is not a radio, still returns true, with kNoRadio
    // and 1010 logged.
    index = kNoRadio;
    fail(1010, firstField);
    return true;
}

bool Model::getMenu(int32_t field, int32_t& selected) const {
    const Field* f = readField(field);
    if (!f) return false;
    // Works on any field; a non-combo field reports its selected value, which only a list entry or
    // menu put changes.
    selected = f->selected;
    return true;
}

// ---- messages, text window, viewer, pause ----------------------------------

void Model::messageBox(int32_t buttons, int32_t icon, int32_t defaultButton, std::string_view text,
                       std::string_view title) {
    (void)defaultButton;
    // The default button is not passed on, and no answer comes back to the program; with no front
    // end nothing is recorded.
    if (frontEnd_) frontEnd_->messageBox(buttons, icon, title, text);
}

void Model::putTextPart(std::string_view text, int32_t pos) {
    // pos is 1-based: pos 3 inserts after two characters, so " ERROR" becomes " E|RROR"; pos < 1
    // inserts at the start and past the end appends.
    std::size_t at = pos < 1 ? 0 : static_cast<std::size_t>(pos - 1);
    textWindow_.insert(std::min(at, textWindow_.size()), text);
    touch();
}

int32_t Model::openChild(int32_t style, int32_t x, int32_t y, int32_t width, int32_t height,
                         std::string_view title) {
    Viewer v;
    // Handles come from a counter that only rises, so no two viewers share one.
    v.handle = nextHandle_++;
    v.style = style;
    v.x = x;
    v.y = y;
    v.width = width;
    v.height = height;
    v.title = std::string(title);
    v.open = true;
    viewers_[v.handle] = v;
    touch();
    return v.handle;
}

void Model::editFile(std::string_view path) {
    const Viewer* top = topViewer();
    // With no open viewer the path is dropped and the front end is not asked.
    if (!top) return;
    Viewer& v = viewers_[top->handle];
    v.path = std::string(trim(path));
    touch();
    if (frontEnd_) frontEnd_->openViewer(v);
}

void Model::closeChild(int32_t handle) {
    auto it = viewers_.find(handle);
    if (it == viewers_.end()) return;
    // The viewer is erased, not just marked closed; an unknown handle is ignored and the front end
    // is not told.
    viewers_.erase(it);
    touch();
    if (frontEnd_) frontEnd_->closeViewer(handle);
}

void Model::pause(int32_t hundredths) {
    // The model only passes the time on; the headless front end records it without sleeping.
    if (frontEnd_) frontEnd_->pause(hundredths);
}

// ---- graphics --------------------------------------------------------------

void Model::switchTarget(Target target, int32_t dialog, int32_t field) {
    // Colour, text placement and units of the area being left are saved under its key, so
    // returning to it restores them.
    if (target_ != Target::None)
        areaSettings_[{int32_t(target_), targetDialog_, targetField_}] = AreaSettings{gs_, units_};
    target_ = target;
    targetDialog_ = dialog;
    targetField_ = field;
    if (target == Target::None) return;
    auto it = areaSettings_.find({int32_t(target), dialog, field});
    // An area visited before gets back exactly what it had when left.
    if (it != areaSettings_.end()) {
        gs_ = it->second.gs;
        units_ = it->second.units;
    } else {
        // A first visit starts from the defaults; a dialog field's canvas then gets centred,
        // horizontal text.
        gs_ = GraphicsState{};
        units_ = Units{};
        // The previews label their sizes with the text placement in force and
        // leave it centred and horizontal: a dialog's canvas starts the same
        // way, so the first drawing after the dialog is loaded (opened anew)
        // places its labels as every redraw does.
        if (target == Target::DialogField) {
            gs_.justify = 1;
            gs_.textAngle = 0.0;
            gs_.numberJustify = 1;
        }
    }
}

void Model::select(int32_t target, int32_t field) {
    // Target 1 is the main window, chosen even when the window is not open.
    if (target == 1) {
        switchTarget(Target::MainWindow, 0, 0);
        return;
    }
    const Dialog* d = cur();
    // Target 3 needs the field in the current dialog, which may not be the one shown on top.
    if (target == 3 && d && d->field(field)) {
        switchTarget(Target::DialogField, d->id, field);
        return;
    }
    // No such area: what follows is drawn nowhere.
    switchTarget(Target::None, 0, 0);
    // Only target 3 logs 1006; any other number just stops drawing silently.
    if (target == 3) fail(1006, field);
}

// Empties the area and counts the clear; with no area nothing happens.
void Model::clearArea() {
    if (DisplayList* l = mutableTarget()) {
        l->items.clear();
        ++l->clears;
        touch();
    }
}

void Model::setUnits(double left, double bottom, double right, double top) {
    // Units are kept for the area and saved only when switchTarget leaves it; nothing drawn
    // changes, so no touch.
    units_ = Units{left, bottom, right, top};
}

void Model::draw(DrawItem item) {
    DisplayList* l = mutableTarget();
    if (!l) return;
    // Each item takes a copy of the state and units at drawing time, so a later fill style or
    // colour never alters it; with no area the item is dropped.
    item.state = gs_;
    item.units = units_;
    l->items.push_back(std::move(item));
    touch();
}

void Model::drawTo(double x, double y) {
    DrawItem it;
    it.kind = DrawKind::Line;
    // A line from the pen to (x, y); the pen moves even when the line is dropped for lack of an
    // area.
    it.x = {penX_, x};
    it.y = {penY_, y};
    draw(std::move(it));
    penX_ = x;
    penY_ = y;
}

// ---- palette ---------------------------------------------------------------

uint32_t paletteRgb(int32_t colour) {
    // Negative indices give 0 and others wrap at 256; 160 gives group 10, shade 0, and 32 gives
    // group 2, shade 0.
    int32_t n = colour < 0 ? 0 : colour % 256;
    int32_t group = n / 16, shade = n % 16;
    auto rgb = [](double r, double g, double b) {
        auto c = [](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
        return (c(r) << 16) | (c(g) << 8) | c(b);
    };
    if (group == 0) {   // greys, black to light grey
        // Shade 0 is black, and each step adds 0.05, so shade 15 is 0.75 (191 of 255).
        double v = shade * 0.05;
        return rgb(v, v, v);
    }
    // Fifteen hues around the circle; the shade darkens the hue so that every
    // colour stays visible on the white canvas.
    double hue = (group - 1) * 24.0;
    double value = 1.0 - shade * 0.04;
    double h = hue / 60.0;
    // For colour 160, hue 216 gives h = 3.6 and x = 1 - |1.6 - 1| = 0.4.
    double x = 1.0 - std::fabs(std::fmod(h, 2.0) - 1.0);
    double r = 0, g = 0, b = 0;
    // The integer part of h picks the sextant; h stays below 6 since the hue never passes 336.
    // Colour 160 falls in case 3: g 0.4, b 1, giving 0x0066FF; colour 32 (h 0.4) falls in case 0:
    // 0xFF6600.
    switch (static_cast<int>(h)) {
    case 0: r = 1; g = x; break;
    case 1: r = x; g = 1; break;
    case 2: g = 1; b = x; break;
    case 3: g = x; b = 1; break;
    case 4: r = x; b = 1; break;
    default: r = 1; b = x; break;
    }
    // Yellow-green hues are pale on white: draw them darker.
    double dim = (group >= 3 && group <= 6) ? 0.75 : 1.0;
    // Groups 3 to 6 (hues 48 to 120) are also scaled by 0.75.
    return rgb(r * value * dim, g * value * dim, b * value * dim);
}

}  // namespace woj::tk

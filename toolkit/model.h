// The toolkit model: every piece of state behind the operations of
// toolkit/toolkit.h, with no display attached. A front end (the headless one
// in toolkit/headless.h, or the Qt one) reads this model to render it, feeds
// the user's actions back through the user*() calls, and is told of changes.
//
// All texts are GBK. Coordinates of drawings are user units, as the routines
// passed them; each drawn item carries the units and state in force when it
// was drawn, so a display list can be painted again at any size.
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace woj::tk {

// ---- resources -------------------------------------------------------------

enum class FieldKind {
    Label,          // LTEXT / CTEXT / RTEXT
    GroupBox,
    PushButton,
    DefaultButton,
    Radio,
    CheckBox,
    Edit,           // single line
    Report,         // multi-line, read-only, vertical scroll bar
    ComboBox,       // drop-down list
    RealEdit,
    IntegerEdit,
    IntegerSpin,
    Image,          // the preview canvas 1003
};
enum class Align { Left, Centre, Right };   // labels

// Rectangle in dialog units; all -1 when the template gives no position.
struct Rect {
    int32_t x = -1, y = -1, w = -1, h = -1;
    bool given() const { return w >= 0 && h >= 0; }
};

struct FontSpec {
    bool set = false;      // false: the dialog's own font
    int32_t points = 0;
    std::string face;      // GBK
    int32_t weight = 400;  // 400 normal, 700 bold
    bool italic = false;
};

struct ControlTemplate {
    std::string className;   // as written: "REALEDIT", "LTEXT", ...
    FieldKind kind = FieldKind::Label;
    Align align = Align::Left;
    int32_t id = 0;
    std::string caption;     // GBK
    Rect rect;
    bool groupStart = false; // GROUP flag
};

// The field table of a dialog, parsed but not yet applied.
struct FieldTable {
    struct Check { int32_t id; int32_t state; };
    struct Menu { int32_t id; int32_t count; int32_t selected; std::vector<std::string> texts; };
    struct Range { int32_t id; double lower; double upper; };
    struct Font { int32_t id; FontSpec font; };
    struct Format { int32_t id; std::string format; };
    // What the dialog calls a field that has no caption of its own, or whose
    // nearest caption belongs to more than it (GBK).
    struct Name { int32_t id; std::string name; };
    std::vector<Check> checks;
    std::vector<Menu> menus;
    std::vector<Range> ranges;
    std::vector<Font> fonts;
    std::vector<Format> formats;
    std::vector<Name> names;
};

struct DialogTemplate {
    int32_t id = 0;
    std::string title;              // GBK
    int32_t width = 0, height = 0;  // dialog units
    int32_t fontPoints = 8;
    std::string fontFace = "MS Sans Serif";
    std::vector<ControlTemplate> controls;
    FieldTable table;
};

// Parsers of the resource texts (GBK text in, as the toolkit sees it after
// converting the UTF-8 file). They never throw: malformed lines are skipped.
FieldTable parseFieldTable(std::string_view gbk);
std::optional<DialogTemplate> parseDialogTemplate(std::string_view gbk);

struct MenuItem {
    std::string text;     // GBK, with its '&' access marks
    int32_t id = 0;       // command id, or the popup id from the popup-id table (0: none)
    bool popup = false;
    bool greyed = false;  // the item's own state; a greyed popup greys what it holds
    std::vector<MenuItem> children;
};
std::vector<MenuItem> parseMenu(std::string_view gbk);
// The popup-id table as 16-bit words: id, path words, 0; a 0 id ends it.
std::vector<uint16_t> parsePopupTable(std::string_view text);
std::string popupTableBytes(const std::vector<uint16_t>& words);   // little-endian
void applyPopupTable(std::vector<MenuItem>& menu, const std::vector<uint16_t>& words);

// Test tooling: a resource text (UTF-8, as in resources/) that replaces or adds
// to the embedded file of that name, e.g. "dialogs/900.dlg". Empty text removes
// the override.
void overrideResource(std::string_view name, std::string_view utf8);
void clearResourceOverrides();

// ---- drawings --------------------------------------------------------------

struct GraphicsState {
    int32_t colour = 0;        // palette number, see paletteRgb
    int32_t lineStyle = 0;     // 0 solid, 2 dashed, 3 chain, ...
    int32_t lineThickness = 1;
    int32_t fillStyle = 0, fillDensity = 0, fillAngle = 0;   // 0 outline, 4 solid
    int32_t fontFamily = 0, fontStyle = 0;
    double charWidth = 0.01333, charHeight = 0.036;   // fractions of the area
    double textScaleX = 1.0, textScaleY = 1.0;
    int32_t justify = 0;       // 0 left, 1 centred, 2 right (a dialog canvas starts centred)
    double textAngle = 0.0;    // degrees
    int32_t numberJustify = 0;
    std::array<double, 4> plotPosition{0.0, 0.0, 1.0, 1.0};   // x1, y1, x2, y2 fractions
};
struct Units { double left = 0.0, bottom = 0.0, right = 1.0, top = 1.0; };

enum class DrawKind { Line, Rectangle, Circle, Arc, Polygon, Arrow, Text, Frame };
struct DrawItem {
    DrawKind kind = DrawKind::Line;
    std::vector<double> x, y;   // Line/Arrow/Rectangle: 2 points; Circle/Arc/Text: 1; Polygon: n
    double radius = 0.0;        // Circle, Arc
    double startDeg = 0.0, sweepDeg = 0.0;   // Arc: anticlockwise from +x
    int32_t arrowType = 0;
    std::string text;           // Text (GBK; numbers already formatted); Frame: title
    std::string xTitle, yTitle; // Frame axis titles
    std::array<double, 4> axes{0, 0, 1, 1};   // Frame: x min, y min, x max, y max
    GraphicsState state;
    Units units;
};
struct DisplayList {
    std::vector<DrawItem> items;
    uint64_t clears = 0;   // how often the area was cleared
};
// RGB (0xRRGGBB) of a palette number, the same in every front end.
uint32_t paletteRgb(int32_t colour);

// ---- dialogs ---------------------------------------------------------------

enum class FieldState : int32_t { Disabled = 0, Enabled = 1, ReadOnly = 2, Hidden = 3 };

struct Field {
    const ControlTemplate* control = nullptr;   // owned by the dialog's template
    int32_t id = 0;
    FieldKind kind = FieldKind::Label;
    std::string text;                    // caption of labels/buttons, value text of edits
    std::vector<std::string> entries;    // list fields
    int32_t selected = 0;                // list fields: 1-based, 0 none
    int32_t checked = 0;                 // check box, radio button: 0 or 1
    int32_t radioGroup = 0;              // radio buttons: id of the group's first button
    FieldState state = FieldState::Enabled;
    bool hasRange = false;
    double lower = 0.0, upper = 0.0;
    std::string format;                  // real fields: "(G15.5E2)" unless the table gives one
    FontSpec font;
    DisplayList canvas;                  // Image fields
};

struct Dialog {
    std::shared_ptr<const DialogTemplate> tmpl;
    int32_t id = 0;
    std::string title;
    int32_t width = 0, height = 0;   // current size, dialog units
    bool visible = false;
    bool modeless = false;
    int32_t x = -1, y = -1;          // 0..9999, -1 left to the front end
    int32_t focusField = 0;
    std::vector<Field> fields;       // template order
    Field* field(int32_t id);
    const Field* field(int32_t id) const;
};

// ---- windows ---------------------------------------------------------------

constexpr int32_t MainWindowHandle = 0;

struct MainWindow {
    bool open = false;
    int32_t style = 0, width = 0, height = 0, menuId = 0;
    std::string title;
    std::vector<MenuItem> menu;
    std::vector<uint16_t> popupTable;
    std::vector<int32_t> statusWidths;        // 1/9999 of the window, per part
    std::array<std::string, 3> statusText;
    DisplayList canvas;                        // the main window's area
};

struct Viewer {
    int32_t handle = 0;
    int32_t style = 0, x = 0, y = 0, width = 0, height = 0;
    std::string title;
    std::string path;   // the file as the program named it (GBK design path; see hostPath)
    bool open = false;
};

struct Event {
    int32_t type = 0;
    std::array<int32_t, 12> message{};
};

// ---- front ends ------------------------------------------------------------

class Model;
class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    // The event queue is empty and the program waits: bring the user's next
    // action(s) into the model (user*() calls). Returning with the queue still
    // empty makes WEventWait report a close request of the topmost window.
    virtual void waitForEvents(Model& model) = 0;
    // Modal box; returns when answered.
    virtual void messageBox(int32_t buttons, int32_t icon, std::string_view title,
                            std::string_view text) = 0;
    virtual void pause(int32_t hundredths) = 0;   // serve the windows meanwhile
    virtual void openViewer(const Viewer& viewer) { (void)viewer; }
    virtual void closeViewer(int32_t handle) { (void)handle; }
    virtual void changed() {}                     // the model changed (see Model::version)
};

// ---- checked reads -----------------------------------------------------------

// What a checked read of a numeric field refused: its text holds no finite
// number written in decimals, or the number lies outside the range the field
// table declares, or the field's format cannot show it (too wide, or a
// number other than 0 shown as 0 however many places a fill gives it), or
// (read as a whole number) it has a fraction, which the whole number would
// silently drop.
struct RefusedRead {
    enum class Why { NotANumber, OutOfRange, NotShown, ShownAsZero, NotWhole };
    Why why = Why::NotANumber;
    int32_t field = 0;
    std::string text;          // what the field held (GBK, trimmed)
    bool hasRange = false;     // always, once a check has held the field to its limits
    double lower = 0.0, upper = 0.0;
    // A bound the field's table does not declare, held to the check's limits.
    bool lowerImposed = false, upperImposed = false;
    double value = 0.0;        // the number read, for OutOfRange
    std::string format;        // the field's own format (real fields)
};
using ReadCheck = std::function<void(const RefusedRead&)>;
// The bounds a checked read holds a field to when its table declares none.
struct ReadLimits {
    double whole = 2147483647.0;
    double real = 3.4028235e38;
};

// ---- the model -------------------------------------------------------------

enum class Target { None, MainWindow, DialogField };

// A toolkit error, silent to the program (1006 no such field, 1009 value
// refused, 1010 no radio button set, 1011 no such dialog); kept for the front
// end and the tests.
struct ToolkitError { int32_t code = 0; int32_t dialog = 0; int32_t field = 0; };

class Model {
public:
    // Everything back to the state before WKitStart (front end kept).
    void reset();
    void setFrontEnd(FrontEnd* frontEnd);
    FrontEnd* frontEnd() const { return frontEnd_; }
    uint64_t version() const { return version_; }
    void touch();   // count a change and tell the front end

    // -- what a front end renders
    bool started() const { return started_; }
    bool fieldEventsReported() const { return fieldEvents_; }
    bool beepOn() const { return beep_; }
    const MainWindow& mainWindow() const { return main_; }
    const std::map<int32_t, Dialog>& dialogs() const { return dialogs_; }
    const Dialog* dialog(int32_t id) const;
    int32_t currentDialogId() const { return current_; }
    const Dialog* currentDialog() const { return dialog(current_); }
    // The dialog the user acts on: the last one shown that is still visible,
    // else the current one.
    const Dialog* activeDialog() const;
    const std::string& textWindow() const { return textWindow_; }
    const std::map<int32_t, Viewer>& viewers() const { return viewers_; }   // open ones only
    const Viewer* topViewer() const;   // the most recent open one
    // The menu item (command or popup) with this id, and whether a person
    // could choose it (it and every popup above it enabled).
    const MenuItem* menuItem(int32_t id) const;
    bool menuItemUsable(int32_t id) const;
    const std::deque<Event>& pendingEvents() const { return events_; }

    // Drawing target and state.
    Target target() const { return target_; }
    int32_t targetDialog() const { return targetDialog_; }
    int32_t targetField() const { return targetField_; }
    const DisplayList* targetList() const;
    const DisplayList* dialogCanvas(int32_t dialogId, int32_t field = 1003) const;
    const GraphicsState& graphicsState() const { return gs_; }
    const Units& units() const { return units_; }

    // -- the user's actions, as a person's would be. Each returns false (and
    // changes nothing) when a person could not do it: no such item or field,
    // greyed, disabled, read-only or hidden, no dialog shown.
    bool userMenu(int32_t id);                     // type 2
    // Tests only: the command of item ID as if it were enabled (a greyed
    // item's command, which no user can choose); false for no such item.
    bool forceMenu(int32_t id);
    bool userPress(int32_t button);                // type 3
    bool userEdit(int32_t field, std::string_view text);   // text + type 10 (field, field)
    bool userChooseList(int32_t field, int32_t n); // selection + type 10
    bool userCheck(int32_t field, int32_t state);  // 0|1 + type 10
    bool userRadio(int32_t field);                 // set in its group + type 10
    bool userFocus(int32_t from, int32_t to);      // type 10 (from, to)
    // Close request (type 9) of the topmost window: the open viewer, else the
    // main window.
    void userClose();
    void userCloseWindow(int32_t handle);          // type 9 for that window
    // A dialog's own close box: presses its close button (2 or 1105).
    bool userCloseDialog();
    void queueEvent(const Event& event);

    // -- used by the toolkit operations (toolkit.h); front ends need not call.
    void kitStart();
    void kitClose();
    void kitOption(int32_t option, int32_t value);
    void kitSwitch(std::string_view onOff);
    void openMainWindow(int32_t style, int32_t width, int32_t height, int32_t menuId,
                        std::string_view title);
    void statusLayout(const std::vector<int32_t>& widths);
    void statusText(int32_t part, std::string_view text);
    void menuSetState(int32_t id, int32_t option, int32_t state);
    Event waitEvent();

    // Load from the template resource "dialogs/<id>.dlg" (false when absent or
    // malformed; the current dialog then stays as it was).
    bool loadDialog(int32_t id);
    bool loadDialog(const DialogTemplate& tmpl);   // from a parsed template
    void selectDialog(int32_t id);
    void showDialog(int32_t x, int32_t y, int32_t focusField, int32_t type);
    void hideDialog();
    void unloadDialog();
    void sizeDialog(int32_t width, int32_t height);
    void titleDialog(std::string_view title);
    void fieldState(int32_t field, int32_t state);

    // Field puts and gets on the current dialog. Put results: 0 done,
    // 1006 no such field (or no dialog), 1009 out of range / not a number.
    int32_t putString(int32_t field, std::string_view text);
    int32_t putInteger(int32_t field, int32_t value);
    int32_t putReal(int32_t field, double value, std::string_view format = {});
    int32_t putCheck(int32_t field, int32_t state);
    int32_t putRadio(int32_t field);
    // Clears every radio button of the group `field` belongs to, as a
    // dialog whose template sets none shows it (no toolkit operation does).
    int32_t clearRadioGroup(int32_t field);
    int32_t putMenu(int32_t field, const std::vector<std::string>& texts, int32_t length,
                    int32_t count, int32_t selected);
    bool getString(int32_t field, std::string& text) const;
    bool getInteger(int32_t field, int32_t& value) const;
    bool getReal(int32_t field, double& value) const;
    bool getCheck(int32_t field, int32_t& state) const;
    bool getRadio(int32_t firstField, int32_t& index) const;
    bool getMenu(int32_t field, int32_t& selected) const;
    int32_t lastError() const { return lastError_; }   // 0 or the last toolkit error
    // While a check is set, an integer or real get of a numeric edit field
    // whose text is refused (see RefusedRead) calls it, changes nothing and
    // returns false. No check (the default): gets take what the text gives.
    // A field that declares no bound of its own (no range, or one that spans
    // its kind's whole range: 2147483647 for whole numbers, 1e30 and past for
    // reals) is held to +-`limits` instead.
    void setReadCheck(ReadCheck check, ReadLimits limits = {}) {
        readCheck_ = std::move(check);
        limits_ = limits;
    }
    // Fill mode, while a dialog is filled from saved inputs: a real put shows
    // as many digits as it takes to give the value back (never asterisks),
    // and a put the field cannot take (out of range, not a finite number) is
    // refused and counted.
    void setFillMode(bool on) { fillMode_ = on; refusedFillPuts_ = 0; }
    int32_t refusedFillPuts() const { return refusedFillPuts_; }
    // The field's name as the dialog shows it: the name its field table gives
    // it, else the labels just left of it on its row, else the label above
    // it that captions no other control; "#id" when it has none.
    std::string fieldName(int32_t field) const;
    const std::vector<ToolkitError>& errors() const { return errors_; }

    void messageBox(int32_t buttons, int32_t icon, int32_t defaultButton, std::string_view text,
                    std::string_view title);
    void putTextPart(std::string_view text, int32_t pos);
    int32_t openChild(int32_t style, int32_t x, int32_t y, int32_t width, int32_t height,
                      std::string_view title);
    void editFile(std::string_view path);
    void closeChild(int32_t handle);
    void pause(int32_t hundredths);

    void select(int32_t target, int32_t field);
    void clearArea();
    void setUnits(double left, double bottom, double right, double top);
    GraphicsState& state() { return gs_; }   // set through the IGr* operations
    void draw(DrawItem item);                // stamped with the state and units in force
    void positionTo(double x, double y) { penX_ = x; penY_ = y; }
    void drawTo(double x, double y);
    std::array<double, 4> pgArea{0, 0, 1, 1};
    std::string pgTitleX, pgTitleY;

private:
    Dialog* mutableDialog(int32_t id);
    Dialog* cur() { return mutableDialog(current_); }
    const Dialog* cur() const { return dialog(current_); }
    Field* curField(int32_t id);
    // Clears the radio group of `field` on the current dialog; the field, or
    // nullptr (nothing changed) when it is no radio button there.
    Field* clearedRadio(int32_t field);
    const Field* readField(int32_t id) const;   // error 1006 when missing
    DisplayList* mutableTarget();
    MenuItem* findMenu(int32_t id);
    bool queueFieldEvent(const Dialog& d, int32_t v1, int32_t v2);
    Dialog* actionDialog();
    Field* actionField(int32_t field);

    FrontEnd* frontEnd_ = nullptr;
    uint64_t version_ = 0;
    bool started_ = false, fieldEvents_ = false, beep_ = false;
    MainWindow main_;
    std::map<int32_t, Dialog> dialogs_;
    int32_t current_ = 0;
    std::vector<int32_t> shownOrder_;
    std::string textWindow_;
    std::map<int32_t, Viewer> viewers_;
    int32_t nextHandle_ = 1;
    std::deque<Event> events_;
    mutable int32_t lastError_ = 0;
    mutable std::vector<ToolkitError> errors_;
    int32_t fail(int32_t code, int32_t field) const;
    ReadCheck readCheck_;
    ReadLimits limits_;
    bool fillMode_ = false;
    mutable int32_t refusedFillPuts_ = 0;
    bool refusedRead(const Field& f, bool asInteger, double& value) const;
    Target target_ = Target::None;
    int32_t targetDialog_ = 0, targetField_ = 0;
    GraphicsState gs_;
    Units units_;
    // Each drawing area keeps its own settings: what a preview leaves behind
    // must not change how the main window's text looks, and back.
    struct AreaSettings { GraphicsState gs; Units units; };
    std::map<std::array<int32_t, 3>, AreaSettings> areaSettings_;
    void switchTarget(Target target, int32_t dialog, int32_t field);
    double penX_ = 0.0, penY_ = 0.0;
};

// Whether two texts of a numeric field hold the same number, as a read
// takes it (single precision): "750.5" typed and "750.50" put.
bool sameNumberText(std::string_view a, std::string_view b);

// The one model behind the toolkit operations.
Model& model();

}  // namespace woj::tk

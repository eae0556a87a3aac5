// The toolkit operations by the names the routines call, each a thin step on
// the one model (toolkit/model.h).
#include "toolkit/toolkit.h"

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/format.h"

#include "toolkit/detail.h"
#include "toolkit/model.h"

namespace woj {

using tk::DrawItem;
using tk::DrawKind;
using tk::model;

// ---- kit and main window ---------------------------------------------------

void WKitStart() { model().kitStart(); }
// Each of these forwards to the one model returned by model(); the wrappers add no checks of their
// own.
void WKitClose() { model().kitClose(); }
void WKitOption(int32_t option, int32_t value) { model().kitOption(option, value); }
void WKitSwitch(std::string_view onOff) { model().kitSwitch(onOff); }

void WindowOpen2(int32_t style, int32_t width, int32_t height, int32_t menuId, std::string_view title) {
    model().openMainWindow(style, width, height, menuId, title);
}
void WStatusLayout(const std::vector<int32_t>& widths) { model().statusLayout(widths); }
void WStatusText(int32_t part, std::string_view text) { model().statusText(part, text); }
void WMenuSetState(int32_t id, int32_t option, int32_t state) { model().menuSetState(id, option, state); }

// ---- events ----------------------------------------------------------------

void WEventWait(int32_t& itype, int32_t message[12]) {
    // The event's type and twelve message words are copied out, so message must have room for
    // twelve values.
    tk::Event e = model().waitEvent();
    itype = e.type;
    for (int i = 0; i < 12; ++i) message[i] = e.message[static_cast<std::size_t>(i)];
}

// ---- dialogs ---------------------------------------------------------------

void WDialogLoad(int32_t dialogId) { model().loadDialog(dialogId); }
void WDialogSelect(int32_t dialogId) { model().selectDialog(dialogId); }
void WDialogShow(int32_t x, int32_t y, int32_t focusField, int32_t type) {
    model().showDialog(x, y, focusField, type);
}
void WDialogHide() { model().hideDialog(); }
void WDialogUnload() { model().unloadDialog(); }
void WDialogSize(int32_t width, int32_t height) { model().sizeDialog(width, height); }
void WDialogTitle(std::string_view title) { model().titleDialog(title); }
void WDialogFieldState(int32_t field, int32_t state) { model().fieldState(field, state); }

void WDialogPutString(int32_t field, std::string_view text) { model().putString(field, text); }
// The model writes the field's text into the caller's string.
void WDialogGetString(int32_t field, std::string& text) { model().getString(field, text); }
void WDialogPutInteger(int32_t field, int32_t value) { model().putInteger(field, value); }
void WDialogGetInteger(int32_t field, int32_t& value) { model().getInteger(field, value); }
void WDialogPutReal(int32_t field, double value) { model().putReal(field, value); }
void WDialogPutReal(int32_t field, double value, std::string_view format) {
    model().putReal(field, value, format);
}
// value is written only when getReal reports success; otherwise the caller's value stays as it
// was.
void WDialogGetReal(int32_t field, REAL& value) {
    double v = 0.0;
    if (model().getReal(field, v)) value = v;
}
void WDialogPutCheckBox(int32_t field, int32_t state) { model().putCheck(field, state); }
void WDialogGetCheckBox(int32_t field, int32_t& state) { model().getCheck(field, state); }
void WDialogPutRadioButton(int32_t field) { model().putRadio(field); }
void WDialogGetRadioButton(int32_t firstField, int32_t& index) { model().getRadio(firstField, index); }
void WDialogPutMenu(int32_t field, const std::vector<std::string>& texts, int32_t length,
                    int32_t count, int32_t selected) {
    model().putMenu(field, texts, length, count, selected);
}
void WDialogGetMenu(int32_t field, int32_t& selected) { model().getMenu(field, selected); }

// ---- messages, text window, viewer, pause ----------------------------------

void WMessageBox(int32_t buttons, int32_t icon, int32_t defaultButton, std::string_view text,
                 std::string_view title) {
    model().messageBox(buttons, icon, defaultButton, text, title);
}
void WEditPutTextPart(std::string_view text, int32_t pos) { model().putTextPart(text, pos); }
void WindowOpenChild2(int32_t& handle, int32_t style, int32_t x, int32_t y, int32_t width,
                      int32_t height, std::string_view title) {
    handle = model().openChild(style, x, y, width, height, title);
}
// The four trailing integers are accepted and ignored; only the path reaches the model.
void WEditFile(std::string_view path, int32_t, int32_t, int32_t, int32_t) { model().editFile(path); }
void WindowCloseChild(int32_t handle) { model().closeChild(handle); }
void IOsPause(int32_t hundredths) { model().pause(hundredths); }

// ---- graphics --------------------------------------------------------------

namespace {
// The coordinate vectors are taken by value and moved into the item, so a caller's temporaries are
// not copied again.
void drawItem(DrawKind kind, std::vector<double> x, std::vector<double> y) {
    DrawItem it;
    it.kind = kind;
    it.x = std::move(x);
    it.y = std::move(y);
    model().draw(std::move(it));
}
// Text is one item at a single point; IPgTitleText sets the state's justify around its call to
// this.
void drawText(double x, double y, std::string text) {
    DrawItem it;
    it.kind = DrawKind::Text;
    it.x = {x};
    it.y = {y};
    it.text = std::move(text);
    model().draw(std::move(it));
}
}  // namespace

void IGrSelect(int32_t target, int32_t field) { model().select(target, field); }
void IGrClearArea() { model().clearArea(); }
void IGrUnits(double left, double bottom, double right, double top) {
    model().setUnits(left, bottom, right, top);
}
void IPgPlotPosition(double x1, double y1, double x2, double y2) {
    // The plot position is only stored here; IPgTitleText later reads it as fractions of the
    // user-unit area.
    model().state().plotPosition = {x1, y1, x2, y2};
}
// Colour, thickness and the styles below are only stored in the graphics state; nothing is drawn
// here.
void IGrColourN(int32_t colour) { model().state().colour = colour; }
void IGrLineThickness(int32_t n) { model().state().lineThickness = n; }
void IGrLineStyle(int32_t style) { model().state().lineStyle = style; }
void IGrFillStyle(int32_t style, int32_t density, int32_t angle) {
    tk::GraphicsState& s = model().state();
    s.fillStyle = style;
    s.fillDensity = density;
    s.fillAngle = angle;
}
// The family and style are stored here, and the size is set through the two-value overload.
void WGrTextFont(int32_t family, int32_t style, double width, double height) {
    tk::GraphicsState& s = model().state();
    s.fontFamily = family;
    s.fontStyle = style;
    WGrTextFont(width, height);
}
void WGrTextFont(double width, double height) {
    tk::GraphicsState& s = model().state();
    s.charWidth = width;
    s.charHeight = height;
}
void IGrTextScale(double xs, double ys) {
    tk::GraphicsState& s = model().state();
    s.textScaleX = xs;
    s.textScaleY = ys;
}
// The third argument is ignored; the digits argument is stored as the number justification.
void IGrTextPlacement(int32_t justify, double angle, int32_t, int32_t digits) {
    tk::GraphicsState& s = model().state();
    s.justify = justify;
    s.textAngle = angle;
    s.numberJustify = digits;
}

void IGrDrawLine(double x1, double y1, double x2, double y2) {
    drawItem(DrawKind::Line, {x1, x2}, {y1, y2});
    // The current position moves to the line's end, so a following IGrDrawTo continues from there;
    // IGrRectangle leaves the position where it was.
    model().positionTo(x2, y2);
}
void IGrPositionTo(double x, double y) { model().positionTo(x, y); }
void IGrDrawTo(double x, double y) { model().drawTo(x, y); }
void IGrRectangle(double x1, double y1, double x2, double y2) {
    drawItem(DrawKind::Rectangle, {x1, x2}, {y1, y2});
}
// A circle is one centre point plus the radius; the arc below adds its start and sweep angles as
// passed.
void IGrDrawCircle(double x, double y, double r) {
    DrawItem it;
    it.kind = DrawKind::Circle;
    it.x = {x};
    it.y = {y};
    it.radius = r;
    model().draw(std::move(it));
}
void IGrDrawArc(double x, double y, double r, double startDeg, double sweepDeg) {
    DrawItem it;
    it.kind = DrawKind::Arc;
    it.x = {x};
    it.y = {y};
    it.radius = r;
    it.startDeg = startDeg;
    it.sweepDeg = sweepDeg;
    model().draw(std::move(it));
}
void IGrFillPolygon(const double* x, const double* y, int32_t n) {
    // Null arrays or fewer than one point draw nothing; otherwise n points are copied from each
    // array.
    if (!x || !y || n < 1) return;
    drawItem(DrawKind::Polygon, std::vector<double>(x, x + n), std::vector<double>(y, y + n));
}
void IGrFillPolygon(const REAL* x, const REAL* y, int32_t n) {
    if (!x || !y || n < 1) return;
    // Each REAL is converted to double as the vector is built.
    drawItem(DrawKind::Polygon, std::vector<double>(x, x + n), std::vector<double>(y, y + n));
}
void IGrDrawArrow(double x1, double y1, double x2, double y2, int32_t type) {
    DrawItem it;
    it.kind = DrawKind::Arrow;
    it.x = {x1, x2};
    it.y = {y1, y2};
    it.arrowType = type;
    model().draw(std::move(it));
}
void IGrTextAt(double x, double y, std::string_view text) { drawText(x, y, std::string(text)); }
// Same as IGrTextAt: both draw one text item at the point.
void IGrTextLine(double x, double y, std::string_view text) { drawText(x, y, std::string(text)); }
// A preview's label shows the number being typed, however wide: it grows
// past its width as the reports' numbers do, never asterisks.
void IGrTextInteger(double x, double y, int32_t value, int32_t width) {
    // A positive width formats in that many places, growing if the value needs more; zero or less
    // uses the eleven-place form. Either way the padding blanks are trimmed.
    std::string s = width > 0 ? fmtI(width, value, Overflow::Grow) : tk::detail::formatInteger(value);
    drawText(x, y, std::string(tk::detail::trim(s)));
}
void IGrTextReal(double x, double y, double value, std::string_view format) {
    // A format the formatter rejects still draws the value, through the fallback in formatNumber.
    drawText(x, y, tk::detail::formatNumber(format, value, Overflow::Grow));
}

// ---- presentation graphics -------------------------------------------------

void IPgArea(double xMin, double yMin, double xMax, double yMax) {
    // The area is stored for IPgDrawFrame to take later.
    model().pgArea = {xMin, yMin, xMax, yMax};
}
void IPgTitleFirst(std::string_view text) { model().pgTitleX = std::string(text); }
void IPgTitleSecond(std::string_view text) { model().pgTitleY = std::string(text); }
// The integer argument is ignored. The frame item takes the area and the two titles in force at
// this call.
void IPgDrawFrame(int32_t) {
    DrawItem it;
    it.kind = DrawKind::Frame;
    it.axes = model().pgArea;
    it.xTitle = model().pgTitleX;
    it.yTitle = model().pgTitleY;
    model().draw(std::move(it));
}
void IPgTitleText(std::string_view text, std::string_view placement) {
    // The title sits centred (or at the side the placement letter names)
    // just above the plot position, in the user units in force.
    tk::Model& m = model();
    const auto& pp = m.state().plotPosition;
    const tk::Units& u = m.units();
    std::string p(tk::detail::trim(placement));
    // With pp = {0.1, 0.1, 0.9, 0.8} and units left 0, right 100, no placement gives fx 0.5 and x
    // = 50, while "L" gives fx 0.1 and x = 10.
    double fx = (pp[0] + pp[2]) / 2.0;
    int32_t justify = 1;
    // Only the first letter of the trimmed placement counts, in either case; any other letter
    // keeps the centred title with justify 1.
    if (!p.empty() && (p[0] == 'L' || p[0] == 'l')) { fx = pp[0]; justify = 0; }
    if (!p.empty() && (p[0] == 'R' || p[0] == 'r')) { fx = pp[2]; justify = 2; }
    // The title sits 0.03 above the top of the plot position, capped at 1.0: with top 0.8 and
    // units bottom 0, top 50, fy is 0.83 and y = 41.5.
    double fy = std::min(1.0, pp[3] + 0.03);
    // The caller's justification is saved and restored after drawing, so the title's alignment
    // does not carry over to later text.
    int32_t keep = m.state().justify;
    m.state().justify = justify;
    // The fractions map linearly into user units, left + (right - left) * fx across and bottom +
    // (top - bottom) * fy up.
    drawText(u.left + (u.right - u.left) * fx, u.bottom + (u.top - u.bottom) * fy, std::string(text));
    m.state().justify = keep;
}

}  // namespace woj

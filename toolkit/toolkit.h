// The dialog and graphics toolkit as the system's routines call it. The
// operation names are those the routines were designed against; the state
// behind them lives in the toolkit model (toolkit/model.h), and a front end
// (headless for tests, Qt for people) renders that model and feeds it events.
//
// All texts are GBK. Errors of the toolkit are silent unless stated: an
// operation on a field the current dialog lacks, or with no dialog loaded,
// changes nothing. Coordinates are user units (see IGrUnits).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/files.h"  // IOsFileQuery, IOsDirChange, IOsTodayDate
#include "runtime/real.h"

namespace woj {

// ---- kit and main window ------------------------------------------------
void WKitStart();
void WKitClose();
void WKitOption(int32_t option, int32_t value);   // (10, 1): report field events
void WKitSwitch(std::string_view onOff);           // "on": warning beep
// Main window: style word, size in pixels, menu resource id, title.
void WindowOpen2(int32_t style, int32_t width, int32_t height, int32_t menuId, std::string_view title);
void WStatusLayout(const std::vector<int32_t>& widths);   // widths of parts, 1/9999 of the window
void WStatusText(int32_t part, std::string_view text);    // part 1..3
// Menu item (command or popup id) state: option 1 = greyed/enabled, state 0 grey, 1 enable.
void WMenuSetState(int32_t id, int32_t option, int32_t state);

// ---- events --------------------------------------------------------------
// ITYPE: 2 menu command, 3 push button, 9 close request, 10 field event.
// MESSAGE(1) window/dialog, (2) VALUE1, (3) VALUE2; 12 integers.
enum : int32_t { MenuSelect = 2, PushButton = 3, CloseRequest = 9, FieldChanged = 10 };
void WEventWait(int32_t& itype, int32_t message[12]);

// ---- dialogs -------------------------------------------------------------
void WDialogLoad(int32_t dialogId);
void WDialogSelect(int32_t dialogId);
// x, y on the 0..9999 scale (-1: left to the toolkit), focus field (0 none), type 2 modeless.
void WDialogShow(int32_t x, int32_t y, int32_t focusField, int32_t type);
void WDialogHide();
void WDialogUnload();
void WDialogSize(int32_t width, int32_t height);   // dialog units; -1 keeps that dimension
void WDialogTitle(std::string_view title);
void WDialogFieldState(int32_t field, int32_t state);  // 0 disabled, 1 enabled, 2 read-only, 3 hidden

void WDialogPutString(int32_t field, std::string_view text);
void WDialogGetString(int32_t field, std::string& text);
void WDialogPutInteger(int32_t field, int32_t value);
void WDialogGetInteger(int32_t field, int32_t& value);
void WDialogPutReal(int32_t field, double value);                       // field's own format
void WDialogPutReal(int32_t field, double value, std::string_view format);
void WDialogGetReal(int32_t field, REAL& value);
void WDialogPutCheckBox(int32_t field, int32_t state);
void WDialogGetCheckBox(int32_t field, int32_t& state);
void WDialogPutRadioButton(int32_t field);
void WDialogGetRadioButton(int32_t firstField, int32_t& index);   // -999 when none is set
// Fill a list field with count entries of `length` bytes each taken from
// `texts` (one string per entry, or entries packed end to end), select one.
void WDialogPutMenu(int32_t field, const std::vector<std::string>& texts, int32_t length,
                    int32_t count, int32_t selected);
void WDialogGetMenu(int32_t field, int32_t& selected);   // 1-based, 0 none

// ---- messages, text window, viewer, pause -----------------------------------
// (0, 3, 1, text, title): OK only, exclamation icon; modal. Returns when answered.
void WMessageBox(int32_t buttons, int32_t icon, int32_t defaultButton, std::string_view text,
                 std::string_view title);
// Insert text at position `pos` (1 = start) of the toolkit's text window.
void WEditPutTextPart(std::string_view text, int32_t pos);
// Child window with a text viewer; returns the child's window handle.
void WindowOpenChild2(int32_t& handle, int32_t style, int32_t x, int32_t y, int32_t width,
                      int32_t height, std::string_view title);
void WEditFile(std::string_view path, int32_t a, int32_t b, int32_t c, int32_t d);
void WindowCloseChild(int32_t handle);
void IOsPause(int32_t hundredths);   // keeps the window served meanwhile

// ---- graphics ------------------------------------------------------------
void IGrSelect(int32_t target, int32_t field);   // (3, 1003): preview of the current dialog; (1, 0) main window
void IGrClearArea();
void IGrUnits(double left, double bottom, double right, double top);
void IPgPlotPosition(double x1, double y1, double x2, double y2);
void IGrColourN(int32_t colour);
void IGrLineThickness(int32_t n);
void IGrLineStyle(int32_t style);                 // 0 solid, 2 dashed, 3 chain
void IGrFillStyle(int32_t style, int32_t density, int32_t angle);   // 0 outline, 4 solid
void WGrTextFont(int32_t family, int32_t style, double width, double height);
void WGrTextFont(double width, double height);   // family and style omitted: size only
void IGrTextScale(double xs, double ys);
void IGrTextPlacement(int32_t justify, double angle, int32_t unused, int32_t digits);
void IGrDrawLine(double x1, double y1, double x2, double y2);
void IGrPositionTo(double x, double y);
void IGrDrawTo(double x, double y);
void IGrRectangle(double x1, double y1, double x2, double y2);
void IGrDrawCircle(double x, double y, double r);
void IGrDrawArc(double x, double y, double r, double startDeg, double sweepDeg);
void IGrFillPolygon(const double* x, const double* y, int32_t n);
void IGrFillPolygon(const REAL* x, const REAL* y, int32_t n);
void IGrDrawArrow(double x1, double y1, double x2, double y2, int32_t type);
void IGrTextAt(double x, double y, std::string_view text);
void IGrTextLine(double x, double y, std::string_view text);
void IGrTextInteger(double x, double y, int32_t value, int32_t width);
void IGrTextReal(double x, double y, double value, std::string_view format);

// ---- presentation graphics (a framed plot inside the plot position) ---------
void IPgArea(double xMin, double yMin, double xMax, double yMax);   // axis ranges
void IPgTitleFirst(std::string_view text);                          // x-axis title
void IPgTitleSecond(std::string_view text);                         // y-axis title
void IPgDrawFrame(int32_t type = 1);                                // frame with its axes
// Title above the plot; placement "C" centred, "L" left, "R" right.
void IPgTitleText(std::string_view text, std::string_view placement = "C");

}  // namespace woj

// Shared set-up of the Qt front-end tests: a fresh model with the Qt front
// end installed, in a sandboxed drive root, and helpers to act as a person
// while the program waits in WEventWait.
#pragma once
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qtfront/dialogwidget.h"
#include "qtfront/qtfront.h"
#include "tests/support/fixture.h"
#include "toolkit/model.h"

namespace woj::test {

// UTF-8 source text as the GBK the model holds.
std::string G(const char* utf8);

// Folder for screenshots: <build>/qt-shots (created).
std::string shotPath(const std::string& name);
// The whole screen with the program's windows on it, as they lie.
QImage screenShot();
// Pixels that are not (near) white.
int inkPixels(const QImage& image);
// Pixels within `tol` of the colour in each channel.
int pixelsNear(const QImage& image, QRgb colour, int tol);
// The toolkit's palette colour as Qt's RGB.
QRgb rgbOf(int32_t colour);
// True when the preview image of `canvas` has ink within two pixels of the
// point (x, y) in the previews' user units (0..1000 both ways, square,
// centred in the canvas less its two-pixel frame).
bool inkNearUserPoint(const QImage& image, const QWidget& canvas, double x, double y);
// The line edit a person types into: the field's own, or its spin box's
// (none for any other widget).
QLineEdit* editOf(QWidget* w);
// Saves `image` as the screenshot `file` and expects what was saved to hold
// a drawing: ink past a bare frame, and more than a flat colour.
void expectSavedDrawing(const QImage& image, const std::string& file, const std::string& name);

// Answers each message box as it comes up and keeps what it showed.
class BoxAnswerer {
public:
    struct Box { QString title, text; QMessageBox::Icon icon; bool modal; };
    BoxAnswerer();
    std::vector<Box> boxes;

private:
    QTimer timer_;
};

class QtFrontTest : public SandboxTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Run `actions` from the event loop while the program waits, then return
    // every event the program receives until the queue is empty (the first
    // WEventWait blocks until there is one; a watchdog turns a test that
    // produces nothing into a close request instead of a hang).
    std::vector<tk::Event> act(std::function<void()> actions, int watchdogMs = 5000);
    // Load a dialog from template text (UTF-8) under the number 900 and show it.
    qt::DialogWidget* showDialog(const std::string& dlgUtf8, int32_t id = 900);
    // Load the program's own dialog template `id` and show it.
    qt::DialogWidget* openDialog(int32_t id);
    // Make `w`'s window the active one, as the person's click on it would:
    // only there do keys and focus moves reach the program. True when it is;
    // a caller that types asserts it, for a clear failure instead of keys
    // sent nowhere.
    [[nodiscard]] bool activate(QWidget* w);
    // Run the whole program and take `steps` one by one, each when it waits
    // with nothing queued and no message box up; close the main window after
    // the last. False (and a failure naming `what`) when it did not get
    // through them within a minute.
    bool runProgram(const std::vector<std::function<void()>>& steps, const std::string& what);
    // A person's typing into field `field` of dialog `dlg` (UTF-8 `text`):
    // the field clicked (it must take the focus), what it held selected,
    // the text typed key by key (an empty one: the selection deleted), then
    // `leave` pressed in the field: Tab commits the edit and moves the focus
    // on (it must leave the field), Return commits it and presses the
    // dialog's default button.
    void type(int32_t dlg, int32_t field, const char* text, Qt::Key leave = Qt::Key_Tab);
    // A person's click on push button `button` of dialog `dlg`.
    void click(int32_t dlg, int32_t button);

    std::unique_ptr<qt::QtFrontEnd> fe;
};

}  // namespace woj::test

/*
 * Test helpers and a gtest fixture that drive the Qt front end from inside the program's own event
 * loop. SetUp resets resources and the model, then installs a fresh front end and starts the kit;
 * TearDown undoes this in reverse order. act and runProgram both queue work on Qt timers so that
 * it runs while the program blocks in WEventWait, and both guard the run with a watchdog that
 * closes the program. type, click and activate feed mouse and key events into dialog widgets, and
 * BoxAnswerer records and dismisses message boxes. The pixel helpers count ink in grabbed or
 * rendered images.
 */
#include "tests/qt/qtsupport.h"

#include <algorithm>
#include <set>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "runtime/text.h"
#include "shell/woj.h"
#include "toolkit/toolkit.h"

namespace woj::test {

std::string G(const char* utf8) { return utf8ToGbk(utf8); }

// The directory is made on every call; mkpath also succeeds when it already exists.
std::string shotPath(const std::string& name) {
    QString dir = QStringLiteral(WOJ_BINARY_DIR "/qt-shots");
    QDir().mkpath(dir);
    return (dir + QLatin1Char('/') + QString::fromStdString(name)).toStdString();
}

QImage screenShot() {
    QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen the result is a null QImage.
    return screen ? screen->grabWindow(0).toImage() : QImage();
}

// A pixel counts as ink when any channel is below 235, a looser bound than the 200 used by
// inkNearUserPoint. For example, (240, 230, 250) is ink here because green is below 235.
int inkPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            QRgb c = image.pixel(x, y);
            if (qRed(c) < 235 || qGreen(c) < 235 || qBlue(c) < 235) ++n;
        }
    return n;
}

// Each channel must lie within tol of colour's channel. With tol 40 and a red of 100, reds from 60
// to 140 match.
int pixelsNear(const QImage& image, QRgb colour, int tol) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            QRgb c = image.pixel(x, y);
            if (std::abs(qRed(c) - qRed(colour)) <= tol && std::abs(qGreen(c) - qGreen(colour)) <= tol &&
                std::abs(qBlue(c) - qBlue(colour)) <= tol)
                ++n;
        }
    return n;
}

// paletteRgb packs the colour as 0xRRGGBB, so 0x336699 gives qRgb(0x33, 0x66, 0x99).
QRgb rgbOf(int32_t colour) {
    uint32_t c = tk::paletteRgb(colour);
    return qRgb(static_cast<int>((c >> 16) & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>(c & 0xFF));
}

QLineEdit* editOf(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e;
    // A spin box is typed into through its inner line edit.
    if (auto* s = qobject_cast<QSpinBox*>(w)) return s->findChild<QLineEdit*>();
    return nullptr;
}

// User coordinates lie on a 1000 x 1000 square with y upward, scaled to fit and centred in the
// canvas less its 2-pixel frame. For a 404 x 304 canvas the area is 400 x 300, s = 0.3, ox = 52
// and oy = 2, so (500, 500) maps to pixel (202, 152). A 5 x 5 neighbourhood around that pixel is
// searched, clamped to the image.
bool inkNearUserPoint(const QImage& image, const QWidget& canvas, double x, double y) {
    QRectF area = QRectF(canvas.rect()).adjusted(2, 2, -2, -2);
    double s = std::min(area.width(), area.height()) / 1000.0;
    double ox = area.left() + (area.width() - 1000 * s) / 2, oy = area.top() + (area.height() - 1000 * s) / 2;
    QPoint p(int(ox + x * s), int(oy + (1000 - y) * s));
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            QRgb c = image.pixel(std::clamp(p.x() + dx, 0, image.width() - 1),
                                 std::clamp(p.y() + dy, 0, image.height() - 1));
            if (qRed(c) < 200 || qGreen(c) < 200 || qBlue(c) < 200) return true;
        }
    return false;
}

// The model and resource overrides are cleared before the front end is installed, so it starts
// from an empty state.
void QtFrontTest::SetUp() {
    tk::clearResourceOverrides();
    tk::model().reset();
    fe = std::make_unique<qt::QtFrontEnd>();
    fe->install();
    WKitStart();
    WKitOption(10, 1);
}

void QtFrontTest::TearDown() {
    // The front end is destroyed before the model is reset, and processEvents then delivers
    // whatever that teardown left queued.
    fe.reset();
    tk::model().reset();
    tk::clearResourceOverrides();
    QApplication::processEvents();
}

std::vector<tk::Event> QtFrontTest::act(std::function<void()> actions, int watchdogMs) {
    // Events left from before would end the wait before the actions run.
    EXPECT_TRUE(tk::model().pendingEvents().empty()) << "events queued before the actions";
    int32_t type = 0;
    int32_t message[12] = {};
    while (!tk::model().pendingEvents().empty()) WEventWait(type, message);
    bool ran = false;
    // The actions run from a zero timer, so they execute inside the WEventWait below rather than
    // before it.
    QTimer::singleShot(0, qApp, [&ran, a = std::move(actions)] {
        a();
        ran = true;
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // If no event arrives within watchdogMs, userClose ends the wait instead of letting it hang.
    QObject::connect(&watchdog, &QTimer::timeout, [] { tk::model().userClose(); });
    watchdog.start(watchdogMs);
    std::vector<tk::Event> out;
    WEventWait(type, message);
    watchdog.stop();
    while (!ran) QApplication::processEvents(QEventLoop::AllEvents, 50);
    auto record = [&] {
        tk::Event e;
        e.type = type;
        for (int i = 0; i < 12; ++i) e.message[static_cast<std::size_t>(i)] = message[i];
        out.push_back(e);
    };
    record();
    // Every event still queued after the first is drained into the result, in order.
    while (!tk::model().pendingEvents().empty()) {
        WEventWait(type, message);
        record();
    }
    return out;
}

qt::DialogWidget* QtFrontTest::showDialog(const std::string& dlgUtf8, int32_t id) {
    tk::overrideResource("dialogs/" + std::to_string(id) + ".dlg", dlgUtf8);
    return openDialog(id);
}

qt::DialogWidget* QtFrontTest::openDialog(int32_t id) {
    WDialogLoad(id);
    WDialogShow(-1, 125, 0, 2);
    fe->sync();
    return fe->dialogWidget(id);
}

void expectSavedDrawing(const QImage& image, const std::string& file, const std::string& name) {
    ASSERT_TRUE(image.save(QString::fromStdString(file))) << name;
    QImage saved(QString::fromStdString(file));
    ASSERT_FALSE(saved.isNull()) << name;
    saved = saved.convertToFormat(QImage::Format_RGB32);
    // The saved image needs more ink than a one-pixel border would give: a 400 x 300 image needs
    // over 1700 ink pixels.
    EXPECT_GT(inkPixels(saved), 2 * (saved.width() + saved.height()) + 300) << name;
    // Not one flat colour: lines and labels differ.
    std::set<QRgb> colours;
    // Only every second pixel in each direction is sampled, and more than three distinct colours
    // are required.
    for (int y = 0; y < saved.height(); y += 2)
        for (int x = 0; x < saved.width(); x += 2) colours.insert(saved.pixel(x, y));
    EXPECT_GT(colours.size(), 3u) << name;
}

BoxAnswerer::BoxAnswerer() {
    // The timer polls every 20 ms. It records a visible modal QMessageBox, then clicks its Ok
    // button, or accepts the box when it has none.
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        boxes.push_back({box->windowTitle(), box->text(), box->icon(), box->isModal()});
        box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->accept();
    });
    timer_.start(20);
}

bool QtFrontTest::runProgram(const std::vector<std::function<void()>>& steps, const std::string& what) {
    std::size_t next = 0;
    bool closing = false;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        // A step runs only while the program blocks waiting for input, with no events pending and
        // no modal box open. This way each step sees the result of the one before it.
        if (closing || !fe->waiting() || !tk::model().pendingEvents().empty() || QApplication::activeModalWidget())
            return;
        fe->sync();
        if (next == steps.size()) {
            closing = true;
            // After the last step the main window is closed, which lets runWoj return.
            tk::model().userCloseWindow(tk::MainWindowHandle);
            return;
        }
        steps[next++]();
    });
    driver.start(10);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    bool stuck = false;
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        ADD_FAILURE() << what << ": the program did not end; at step " << next;
        stuck = closing = true;
        tk::model().userClose();
    });
    watchdog.start(60000);
    EXPECT_EQ(runWoj(), 0) << what;
    // The result is true only when every step ran and the 60-second watchdog did not fire.
    return !stuck && next == steps.size();
}

void QtFrontTest::type(int32_t dlg, int32_t field, const char* text, Qt::Key leave) {
    qt::DialogWidget* d = fe->dialogWidget(dlg);
    ASSERT_NE(d, nullptr) << dlg;
    ASSERT_TRUE(activate(d)) << "the dialog did not become the active window";
    QWidget* w = d->widgetOf(field);
    QLineEdit* edit = editOf(w);
    ASSERT_NE(edit, nullptr) << field;
    QTest::mouseClick(edit, Qt::LeftButton);
    ASSERT_TRUE(w->hasFocus() || edit->hasFocus()) << "a click on " << field << " did not focus it";
    // The whole text is selected so the typed keys replace it. For an empty text, Backspace
    // deletes the selection instead.
    edit->selectAll();
    if (*text) QTest::keyClicks(edit, QString::fromUtf8(text));
    else QTest::keyClick(edit, Qt::Key_Backspace);
    // The field must hold exactly the typed text before the leaving key is sent.
    ASSERT_EQ(edit->text(), QString::fromUtf8(text)) << field;
    QTest::keyClick(edit, leave);
    if (leave == Qt::Key_Tab) {
        EXPECT_FALSE(w->hasFocus() || edit->hasFocus()) << "Tab left the focus in " << field;
    }
}

void QtFrontTest::click(int32_t dlg, int32_t button) {
    qt::DialogWidget* d = fe->dialogWidget(dlg);
    ASSERT_NE(d, nullptr) << dlg;
    auto* b = qobject_cast<QPushButton*>(d->widgetOf(button));
    ASSERT_NE(b, nullptr) << button;
    ASSERT_TRUE(b->isVisible()) << button;
    QTest::mouseClick(b, Qt::LeftButton);
}

bool QtFrontTest::activate(QWidget* w) {
    QWidget* window = w->window();
    // The platform activates a window that was just shown, or asked to be,
    // by an event it queues: deliver those first, so that none lands after
    // this and moves the focus away while the test types. What is queued is
    // all delivered by one pass; no waiting on a clock.
    window->activateWindow();
    QApplication::processEvents();
    // If the queued activation did not take, the window is made active directly.
    if (QApplication::activeWindow() != window) QApplication::setActiveWindow(window);
    return QApplication::activeWindow() == window && window->isActiveWindow();
}

}  // namespace woj::test

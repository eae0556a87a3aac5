// The Qt 6 front end of the toolkit model: it shows the model to a person
// (main window, dialogs, message boxes, the text viewer) and turns what the
// person does into the model's events. The program stays single-threaded:
// while it waits for an event (WEventWait) the front end runs a local event
// loop until the model has one; while a message box is up or the program
// pauses, the windows are served as well.
//
// Needs a QApplication. Install with:
//     woj::qt::QtFrontEnd fe;   // uses woj::tk::model()
//     fe.install();
#pragma once
#include <QObject>
#include <QPointer>
#include <QRect>
#include <map>
#include <memory>
#include <vector>

#include "toolkit/model.h"

class QEventLoop;
class QPlainTextEdit;

namespace woj::qt {

class MainWindow;
class DialogWidget;
class ViewerWindow;
class ChineseStandardTexts;

class QtFrontEnd : public QObject, public tk::FrontEnd {
    Q_OBJECT
public:
    explicit QtFrontEnd(tk::Model& model = tk::model());
    ~QtFrontEnd() override;
    void install();     // become the model's front end
    void uninstall();

    void waitForEvents(tk::Model& model) override;
    void messageBox(int32_t buttons, int32_t icon, std::string_view title,
                    std::string_view text) override;
    void pause(int32_t hundredths) override;
    void openViewer(const tk::Viewer& viewer) override;
    void closeViewer(int32_t handle) override;
    void changed() override;

    // Bring every window in line with the model now.
    void sync();
    // True while the program waits in WEventWait for what the person does.
    bool waiting() const { return loop_ != nullptr; }

    // The windows as they stand (nullptr when not shown).
    MainWindow* mainWindow() const;
    DialogWidget* dialogWidget(int32_t dialogId) const;
    ViewerWindow* viewerWindow(int32_t handle) const;
    QPlainTextEdit* textWindow() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusChanged(QWidget* old, QWidget* now);
    bool someoneCanAct() const;
    QWidget* topWindow() const;
    QRect screenArea() const;
    QRect clientArea() const;
    // Where a window whose frame has this size goes for `at`: on the screen,
    // and not over the main window's title and menu bars.
    QPoint keepOnScreen(QPoint at, QSize frame) const;
    void placeDialog(DialogWidget& w, const tk::Dialog& d);
    void placeViewer(ViewerWindow& v, const tk::Viewer& mv);
    // A window placed before the main window is on the screen was placed
    // against where the window system had not yet put it: noted, to be
    // placed again once the main window shows.
    void notePlacement(QWidget& w);
    void placeAgain();

    tk::Model& model_;
    std::unique_ptr<ChineseStandardTexts> texts_;
    std::unique_ptr<MainWindow> main_;
    std::map<int32_t, std::unique_ptr<DialogWidget>> dialogs_;
    std::map<int32_t, std::unique_ptr<ViewerWindow>> viewers_;
    std::unique_ptr<QPlainTextEdit> textWindow_;
    std::string textShown_;
    QEventLoop* loop_ = nullptr;
    bool syncing_ = false;
    bool syncQueued_ = false;
    struct Placement {
        QPointer<QWidget> window;
        QPoint at;
    };
    std::vector<Placement> early_;
};

}  // namespace woj::qt

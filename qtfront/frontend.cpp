#include <clocale>
#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "qtfront/dialogwidget.h"
#include "qtfront/mainwindow.h"
#include "qtfront/qtfront.h"
#include "qtfront/text.h"
#include "qtfront/translator.h"
#include "qtfront/viewer.h"

namespace woj::qt {

QtFrontEnd::QtFrontEnd(tk::Model& model) : model_(model) {
    connect(qApp, &QApplication::focusChanged, this, &QtFrontEnd::focusChanged);
    // Only the program's own close request ends it, never the last window.
    QApplication::setQuitOnLastWindowClosed(false);
}

QtFrontEnd::~QtFrontEnd() {
    uninstall();
    syncing_ = true;   // no focus events while the windows go
    viewers_.clear();
    dialogs_.clear();
    textWindow_.reset();
    main_.reset();
}

void QtFrontEnd::install() {
    // QApplication takes the user's locale for everything, the decimal point
    // included; the run-time reads and writes numbers with a point, always.
    std::setlocale(LC_NUMERIC, "C");
    if (!texts_) {
        texts_ = std::make_unique<ChineseStandardTexts>();
        QCoreApplication::installTranslator(texts_.get());
    }
    model_.setFrontEnd(this);
}

void QtFrontEnd::uninstall() {
    if (model_.frontEnd() == this) model_.setFrontEnd(nullptr);
    if (texts_) {
        QCoreApplication::removeTranslator(texts_.get());
        texts_.reset();
    }
}

MainWindow* QtFrontEnd::mainWindow() const { return main_ && main_->isVisible() ? main_.get() : nullptr; }

DialogWidget* QtFrontEnd::dialogWidget(int32_t dialogId) const {
    auto it = dialogs_.find(dialogId);
    return it == dialogs_.end() ? nullptr : it->second.get();
}

ViewerWindow* QtFrontEnd::viewerWindow(int32_t handle) const {
    auto it = viewers_.find(handle);
    return it == viewers_.end() ? nullptr : it->second.get();
}

QPlainTextEdit* QtFrontEnd::textWindow() const { return textWindow_.get(); }

// ---- keeping the windows in step with the model ----------------------------

void QtFrontEnd::changed() {
    // The kit closed down: the windows go at once, the program may not wait again.
    if (!model_.started() && !syncing_ && someoneCanAct()) sync();
    if (!loop_) return;   // the program is busy: the windows follow when it waits
    if (!model_.pendingEvents().empty()) {
        loop_->quit();
        return;
    }
    if (!syncQueued_) {
        syncQueued_ = true;
        QTimer::singleShot(0, this, [this] {
            syncQueued_ = false;
            sync();
        });
    }
}

QWidget* QtFrontEnd::topWindow() const {
    if (const tk::Dialog* d = model_.activeDialog())
        if (DialogWidget* w = dialogWidget(d->id); w && w->isVisible()) return w;
    return mainWindow();
}

QRect QtFrontEnd::screenArea() const {
    QScreen* screen = mainWindow() && mainWindow()->screen() ? mainWindow()->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QRect QtFrontEnd::clientArea() const {
    // The main window's area below its menu bar; without a main window, the screen.
    if (MainWindow* mw = mainWindow(); mw && mw->centralWidget()) {
        QWidget* client = mw->centralWidget();
        return {client->mapToGlobal(QPoint(0, 0)), client->size()};
    }
    return screenArea();
}

QPoint QtFrontEnd::keepOnScreen(QPoint at, QSize frame) const {
    // On the screen as far as it fits, but never over the menu bar.
    QRect avail = screenArea();
    int x = std::max(avail.left(), std::min(at.x(), avail.left() + avail.width() - frame.width()));
    int y = std::max({avail.top(), clientArea().top(), std::min(at.y(), avail.top() + avail.height() - frame.height())});
    return {x, y};
}

void QtFrontEnd::placeDialog(DialogWidget& w, const tk::Dialog& d) {
    // Positions on the 0..9999 scale are fractions of the main window's
    // client area, below its menu bar; without a main window, of the screen.
    QRect area = clientArea();
    QSize size = w.size();
    auto along = [](int from, int extent, int32_t fraction) {
        return from + static_cast<int>(static_cast<long long>(extent) * fraction / 9999);
    };
    int x = d.x >= 0 ? along(area.left(), area.width(), d.x) : area.left() + std::max(0, (area.width() - size.width()) / 2);
    int y = d.y >= 0 ? along(area.top(), area.height(), d.y) : area.top() + std::max(0, (area.height() - size.height()) / 2);
    w.move(keepOnScreen({x, y}, size));
    w.setPlaced();
    notePlacement(w);
}

void QtFrontEnd::placeViewer(ViewerWindow& v, const tk::Viewer& mv) {
    // The viewer lies in the main window's client area, below its menu bar,
    // made smaller where the area is (it can be made larger again). Until it
    // is shown its frame is unknown: the main window's stands in for it.
    QRect area = clientArea();
    QMargins frame;
    if (MainWindow* mw = mainWindow()) {
        QRect outer = mw->frameGeometry(), inner = mw->geometry();
        frame = {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                 outer.bottom() - inner.bottom()};
    }
    int w = std::max(200, std::min(v.width(), area.width() - frame.left() - frame.right()));
    int h = std::max(150, std::min(v.height(), area.height() - frame.top() - frame.bottom()));
    v.resize(w, h);
    QSize outer(w + frame.left() + frame.right(), h + frame.top() + frame.bottom());
    // Positions are pixels from the area's corner; the default centres it.
    int x = mv.x >= 0 ? area.left() + mv.x : area.left() + std::max(0, (area.width() - outer.width()) / 2);
    int y = mv.y >= 0 ? area.top() + mv.y : area.top() + std::max(0, (area.height() - outer.height()) / 2);
    v.move(keepOnScreen({x, y}, outer));
    notePlacement(v);
}

void QtFrontEnd::notePlacement(QWidget& w) {
    MainWindow* mw = mainWindow();
    if (mw && mw->windowHandle() && !mw->windowHandle()->isExposed()) early_.push_back({&w, w.pos()});
}

void QtFrontEnd::placeAgain() {
    std::vector<Placement> early = std::move(early_);
    early_.clear();
    for (const Placement& p : early) {
        // One the person has moved meanwhile stays where they put it.
        if (!p.window || p.window->pos() != p.at) continue;
        if (auto* d = qobject_cast<DialogWidget*>(p.window.data())) {
            if (const tk::Dialog* md = model_.dialog(d->dialogId())) placeDialog(*d, *md);
        } else if (auto* v = qobject_cast<ViewerWindow*>(p.window.data())) {
            auto it = model_.viewers().find(v->handle());
            if (it != model_.viewers().end()) placeViewer(*v, it->second);
        }
    }
}

bool QtFrontEnd::eventFilter(QObject* watched, QEvent* event) {
    // The window system has put the main window where it shows it.
    if (event->type() == QEvent::Expose && main_ && watched == main_->windowHandle() &&
        main_->windowHandle()->isExposed() && !early_.empty())
        placeAgain();
    return QObject::eventFilter(watched, event);
}

void QtFrontEnd::sync() {
    if (syncing_) return;
    syncing_ = true;
    if (!model_.started()) {
        // Closed down (or not started): nothing of the program is shown.
        for (auto& [id, w] : dialogs_) w->hide();
        dialogs_.clear();
        for (auto& [h, v] : viewers_) v->hide();
        viewers_.clear();
        if (textWindow_) textWindow_->hide();
        if (main_) main_->hide();
        syncing_ = false;
        return;
    }
    const tk::MainWindow& mw = model_.mainWindow();
    if (mw.open) {
        if (!main_) main_ = std::make_unique<MainWindow>(model_);
        main_->sync(mw);
        if (!main_->isVisible()) {
            main_->show();
            main_->windowHandle()->installEventFilter(this);
        }
    } else if (main_ && main_->isVisible()) {
        main_->hide();
    }

    // Dialogs: gone or loaded afresh means a new widget.
    for (auto it = dialogs_.begin(); it != dialogs_.end();) {
        const tk::Dialog* d = model_.dialog(it->first);
        if (!d || d->tmpl.get() != it->second->templ()) {
            it->second->hide();
            it = dialogs_.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& [id, d] : model_.dialogs()) {
        auto& slot = dialogs_[id];
        if (!slot) slot = std::make_unique<DialogWidget>(model_, d, main_.get());
        DialogWidget& w = *slot;
        w.sync(d);
        if (d.visible && !w.isVisible()) {
            bool opening = !w.placed();
            if (opening) placeDialog(w, d);
            w.setModal(!d.modeless);
            w.show();
            QWidget* f = d.focusField > 0 ? w.widgetOf(d.focusField) : nullptr;
            if (f) {
                f->setFocus(Qt::OtherFocusReason);
                w.setLastFocus(d.focusField);
            } else if (opening) {
                w.focusFirstInput();
            }
        } else if (!d.visible && w.isVisible()) {
            w.hide();
        }
    }

    // Child viewers.
    for (auto it = viewers_.begin(); it != viewers_.end();) {
        auto mv = model_.viewers().find(it->first);
        if (mv == model_.viewers().end() || !mv->second.open) {
            it->second->hide();
            it = viewers_.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& [handle, v] : model_.viewers()) {
        if (!v.open) continue;
        auto& slot = viewers_[handle];
        // It belongs to the window the program waits in: the dialog shown, else the main window.
        if (!slot) {
            slot = std::make_unique<ViewerWindow>(model_, v, topWindow());
            placeViewer(*slot, v);
        }
        slot->load(v);
        if (!slot->isVisible()) {
            slot->show();
            slot->raise();
        }
    }

    // The toolkit's text window, while it holds text.
    const std::string& tw = model_.textWindow();
    if (!tw.empty()) {
        if (!textWindow_) {
            textWindow_ = std::make_unique<QPlainTextEdit>();
            textWindow_->setReadOnly(true);
            textWindow_->setFont(uiFont(14));
            textWindow_->setObjectName(QStringLiteral("textWindow"));
            textWindow_->setWindowTitle(main_ ? main_->windowTitle() : QString());
            textWindow_->resize(520, 200);
        }
        // Shown again when the program adds to it, not after each event.
        if (tw != textShown_) {
            textWindow_->setPlainText(fromGbk(tw));
            textWindow_->show();
            textShown_ = tw;
        }
    }
    syncing_ = false;
}

// ---- what the person does --------------------------------------------------

void QtFrontEnd::focusChanged(QWidget* old, QWidget* now) {
    if (syncing_) return;
    auto owner = [this](QWidget* w) -> DialogWidget* {
        if (!w) return nullptr;
        auto* d = qobject_cast<DialogWidget*>(w->window());
        return d && dialogWidget(d->dialogId()) == d ? d : nullptr;
    };
    DialogWidget* dOld = owner(old);
    DialogWidget* dNew = owner(now);
    int32_t fOld = dOld ? dOld->fieldOf(old) : 0;
    int32_t fNew = dNew ? dNew->fieldOf(now) : 0;
    // Leaving a field commits what was typed into it.
    if (dOld && fOld && !(dOld == dNew && fOld == fNew)) dOld->commit(fOld);
    if (!dNew || !fNew) return;
    int32_t from = dNew->lastFocus();
    dNew->setLastFocus(fNew);
    if (from != 0 && from != fNew) model_.userFocus(from, fNew);
}

bool QtFrontEnd::someoneCanAct() const {
    if (main_ && main_->isVisible()) return true;
    for (const auto& [id, w] : dialogs_)
        if (w->isVisible()) return true;
    return !viewers_.empty();
}

void QtFrontEnd::waitForEvents(tk::Model& model) {
    sync();
    // With no window to act in nobody could ever answer: the model then
    // reports a close request instead of the program waiting forever.
    if (!model.pendingEvents().empty() || !someoneCanAct()) return;
    QEventLoop loop;
    loop_ = &loop;
    loop.exec();
    loop_ = nullptr;
}

void QtFrontEnd::messageBox(int32_t buttons, int32_t icon, std::string_view title, std::string_view text) {
    sync();
    QMessageBox::Icon qicon = QMessageBox::NoIcon;
    switch (icon) {
    case 1: qicon = QMessageBox::Information; break;
    case 2: qicon = QMessageBox::Question; break;
    case 3: qicon = QMessageBox::Warning; break;
    case 4: qicon = QMessageBox::Critical; break;
    default: break;
    }
    QMessageBox::StandardButtons set = QMessageBox::Ok;
    switch (buttons) {
    case 1: set = QMessageBox::Yes | QMessageBox::No; break;
    case 2: set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    case 3: set = QMessageBox::Retry | QMessageBox::Cancel; break;
    case 4: set = QMessageBox::Ok | QMessageBox::Cancel; break;
    default: break;
    }
    QMessageBox box(qicon, fromGbk(title), fromGbk(text), set, topWindow());
    box.setFont(uiFont(14));
    box.setObjectName(QStringLiteral("messageBox"));
    QEventLoop* outer = loop_;
    loop_ = nullptr;   // events queued meanwhile wait for the program
    box.exec();
    loop_ = outer;
}

void QtFrontEnd::pause(int32_t hundredths) {
    sync();
    if (hundredths <= 0) return;
    QEventLoop loop;
    QTimer::singleShot(hundredths * 10, &loop, &QEventLoop::quit);
    QEventLoop* outer = loop_;
    loop_ = nullptr;
    loop.exec();
    loop_ = outer;
}

void QtFrontEnd::openViewer(const tk::Viewer&) { sync(); }

void QtFrontEnd::closeViewer(int32_t) { sync(); }

}  // namespace woj::qt

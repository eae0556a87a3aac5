/*
 * Shows the model's main window as a Qt main window: a canvas drawing the model's main-window
 * canvas, a menu bar built from the model's menu tree, and a three-part status bar. sync copies
 * the model's state in and rebuilds the menu only when its structure or texts change. Menu
 * commands and the window's close button go back to the model as userMenu and userCloseWindow
 * calls.
 */
#include "qtfront/mainwindow.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QStatusBar>

#include "qtfront/canvas.h"
#include "qtfront/text.h"

namespace woj::qt {

namespace {

// Encodes each entry's kind, id and text, with its children in braces. The greyed state is left
// out, so a change in it alone does not force a rebuild.
void menuKey(const std::vector<tk::MenuItem>& items, std::string& key) {
    for (const tk::MenuItem& m : items) {
        key += m.popup ? "P" : "I";
        key += std::to_string(m.id) + ":" + m.text + "{";
        menuKey(m.children, key);
        key += "}";
    }
}

}  // namespace

MainWindow::MainWindow(tk::Model& model) : model_(model) {
    tk::Model* m = &model_;
    // The canvas asks the model each time, so it always reads the model's current main-window
    // canvas.
    canvas_ = new Canvas([m] { return &m->mainWindow().canvas; }, false, this);
    setCentralWidget(canvas_);
    setFont(uiFont(13));
    menuBar()->setFont(uiFont(13));
    statusBar()->setFont(uiFont(12));
    statusBar()->setSizeGripEnabled(false);
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(this);
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setTextFormat(Qt::PlainText);
        l->setObjectName(QStringLiteral("status%1").arg(i + 1));
        statusBar()->addWidget(l, i == 2 ? 1 : 0);
        status_.push_back(l);
    }
}

QAction* MainWindow::action(int32_t id) const {
    auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

QLabel* MainWindow::statusPart(int part) const {
    return part >= 1 && part <= 3 ? status_[static_cast<std::size_t>(part - 1)] : nullptr;
}

void MainWindow::buildMenu(const std::vector<tk::MenuItem>& items, QWidget* into) {
    for (const tk::MenuItem& m : items) {
        // The resource's '&' access marks are Qt's own mnemonic marks.
        QString text = fromGbk(m.text);
        QAction* a = nullptr;
        if (m.popup) {
            QMenu* sub = nullptr;
            // Here into is either the menu bar or a menu this method created, which is why the
            // cast to QMenu holds.
            if (auto* bar = qobject_cast<QMenuBar*>(into)) sub = bar->addMenu(text);
            else sub = static_cast<QMenu*>(into)->addMenu(text);
            sub->setFont(font());
            buildMenu(m.children, sub);
            a = sub->menuAction();
        } else {
            if (auto* bar = qobject_cast<QMenuBar*>(into)) a = bar->addAction(text);
            else a = static_cast<QMenu*>(into)->addAction(text);
            int32_t id = m.id;
            connect(a, &QAction::triggered, this, [this, id] { model_.userMenu(id); });
        }
        // Entries with id 0 are not recorded, so syncMenu never changes them. Where ids repeat,
        // the entry built last wins.
        if (m.id != 0) actions_[m.id] = a;
        a->setObjectName(QStringLiteral("menu%1").arg(m.id));
        a->setEnabled(!m.greyed);
    }
}

void MainWindow::syncMenu(const std::vector<tk::MenuItem>& items) {
    for (const tk::MenuItem& m : items) {
        if (QAction* a = action(m.id); a && a->isEnabled() == m.greyed) a->setEnabled(!m.greyed);
        syncMenu(m.children);
    }
}

void MainWindow::sync(const tk::MainWindow& w) {
    QString title = fromGbk(w.title);
    if (title != title_) {
        setWindowTitle(title);
        title_ = title;
    }
    // The model's size is applied once. After that, the window keeps whatever size the person
    // gives it.
    if (!sized_ && w.width > 0 && w.height > 0) {
        resize(w.width, w.height);
        sized_ = true;
    }
    std::string key;
    menuKey(w.menu, key);
    if (key != menuKey_) {
        menuBar()->clear();
        actions_.clear();
        buildMenu(w.menu, menuBar());
        menuKey_ = key;
    }
    // Items that carry no id of their own keep the state they were built with.
    syncMenu(w.menu);
    if (w.statusWidths != widths_) {
        widths_ = w.statusWidths;
        layoutStatus();
    }
    for (int i = 0; i < 3; ++i) {
        QString t = fromGbk(w.statusText[static_cast<std::size_t>(i)]);
        // The folder part holds the program's whole 100-byte field.
        while (t.endsWith(QLatin1Char(' '))) t.chop(1);
        if (status_[static_cast<std::size_t>(i)]->text() != t) status_[static_cast<std::size_t>(i)]->setText(t);
    }
    // The bar stays hidden while no widths are set and the first two texts are empty.
    statusBar()->setVisible(!widths_.empty() || !w.statusText[0].empty() || !w.statusText[1].empty());
    canvas_->update();
}

void MainWindow::layoutStatus() {
    // Parts are widths in 1/9999 of the window; the last takes what is left.
    int total = width();
    for (std::size_t i = 0; i < status_.size(); ++i) {
        QLabel* l = status_[i];
        if (i + 1 < status_.size() && i < widths_.size()) {
            // For a window 900 pixels wide and a width of 3000, this gives 900*3000/9999 = 270
            // pixels. The product is computed in long long so it cannot overflow int.
            l->setFixedWidth(std::max(8, static_cast<int>(static_cast<long long>(total) * widths_[i] / 9999)));
        } else {
            l->setMinimumWidth(8);
            l->setMaximumWidth(QWIDGETSIZE_MAX);
        }
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Part widths are fractions of the window's width, so they are recomputed on every resize.
    layoutStatus();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Only the program ends itself: the close becomes its close request.
    event->ignore();
    model_.userCloseWindow(tk::MainWindowHandle);
}

}  // namespace woj::qt

#include "qtfront/viewer.h"

#include <QCloseEvent>
#include <QFile>
#include <QKeySequence>
#include <QShortcut>
#include <QVBoxLayout>

#include "qtfront/text.h"
#include "runtime/files.h"

namespace woj::qt {

QString viewerText(const std::string& hostFile) {
    QFile f(QString::fromStdString(hostFile));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArray bytes = f.readAll();
    QString t = fromGbk(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return displayLines(t);
}

ViewerWindow::ViewerWindow(tk::Model& model, const tk::Viewer& viewer, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint),
      model_(model), handle_(viewer.handle) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowModality(Qt::WindowModal);
    setSizeGripEnabled(true);
    setWindowTitle(fromGbk(viewer.title));
    text_ = new QPlainTextEdit(this);
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(monoFont(14));
    text_->setObjectName(QStringLiteral("viewerText"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(text_);
    resize(viewer.width > 0 ? viewer.width : 700, viewer.height > 0 ? viewer.height : 600);
    // The windows behind take no key while it is open, yet the window system
    // makes the one last clicked the active one: Escape closes the viewer
    // from whichever of the program's windows has the keyboard.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::ApplicationShortcut);
    connect(escape, &QShortcut::activated, this, [this] { reject(); });
    load(viewer);
}

void ViewerWindow::load(const tk::Viewer& viewer) {
    if (viewer.path == path_) return;
    path_ = viewer.path;
    text_->setPlainText(path_.empty() ? QString() : viewerText(hostPath(path_).string()));
}

void ViewerWindow::closeEvent(QCloseEvent* event) {
    // The program decides: the close request goes to it, and it closes the child.
    event->ignore();
    model_.userCloseWindow(handle_);
}

void ViewerWindow::reject() { model_.userCloseWindow(handle_); }

}  // namespace woj::qt

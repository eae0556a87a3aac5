#include "qtfront/viewer.h"

#include <QCloseEvent>
#include <QFile>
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
    if (parent) {
        QRect pr = parent->frameGeometry();
        int x = viewer.x >= 0 ? pr.left() + viewer.x : pr.center().x() - width() / 2;
        int y = viewer.y >= 0 ? pr.top() + viewer.y : pr.center().y() - height() / 2;
        move(std::max(0, x), std::max(0, y));
    }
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

// The child text viewer: a GBK text file shown read-only in a fixed-width
// font, in a window over the one it belongs to. The program waits until the
// viewer is closed and serves nothing else meanwhile, so the viewer is
// window-modal: the windows behind it take no input while it is open, which
// shows the person that wait. Closing it (title bar or Escape) is a close
// request of that window, which the program answers by closing the child.
#pragma once
#include <QDialog>
#include <QPlainTextEdit>

#include "toolkit/model.h"

namespace woj::qt {

class ViewerWindow : public QDialog {
    Q_OBJECT
public:
    ViewerWindow(tk::Model& model, const tk::Viewer& viewer, QWidget* parent);
    int32_t handle() const { return handle_; }
    // Show the file the viewer names (again, if it changed).
    void load(const tk::Viewer& viewer);
    QPlainTextEdit* text() const { return text_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;   // Escape: as the title bar's close

private:
    tk::Model& model_;
    int32_t handle_;
    QPlainTextEdit* text_;
    std::string path_;
};

// The text of a GBK file for display ("" when it cannot be read): CR LF and
// trailing blanks go, the rest is shown as written.
QString viewerText(const std::string& hostFile);

}  // namespace woj::qt

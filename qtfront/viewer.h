// The child text viewer: a GBK text file shown read-only in a fixed-width
// font, in a window of its own over the main window. Closing it is a close
// request of that window, which the program answers by closing the child.
#pragma once
#include <QPlainTextEdit>
#include <QWidget>

#include "toolkit/model.h"

namespace woj::qt {

class ViewerWindow : public QWidget {
    Q_OBJECT
public:
    ViewerWindow(tk::Model& model, const tk::Viewer& viewer, QWidget* parent);
    int32_t handle() const { return handle_; }
    // Show the file the viewer names (again, if it changed).
    void load(const tk::Viewer& viewer);
    QPlainTextEdit* text() const { return text_; }

protected:
    void closeEvent(QCloseEvent* event) override;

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

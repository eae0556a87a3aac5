// The program's main window: the model's menu with its greyed items and
// access keys, the drawing area with the main window's display list, and the
// status bar in the parts the program laid out.
#pragma once
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <map>
#include <string>
#include <vector>

#include "toolkit/model.h"

namespace woj::qt {

class Canvas;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(tk::Model& model);
    void sync(const tk::MainWindow& w);
    Canvas* canvas() const { return canvas_; }
    // The menu entry (command or popup) with this id.
    QAction* action(int32_t id) const;
    QLabel* statusPart(int part) const;   // 1..3

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildMenu(const std::vector<tk::MenuItem>& items, QWidget* into);
    void syncMenu(const std::vector<tk::MenuItem>& items);
    void layoutStatus();

    tk::Model& model_;
    Canvas* canvas_ = nullptr;
    std::vector<QLabel*> status_;
    std::vector<int32_t> widths_;
    std::map<int32_t, QAction*> actions_;
    std::string menuKey_;   // what the menu was built from
    QString title_;
    bool sized_ = false;
};

}  // namespace woj::qt

// The column library's screen figures in a test: a current dialog with a
// preview canvas (1003) and a list field (1040), the canvas selected as the
// drawing target, a fresh working folder for the trace files the figures
// leave, and ways to read back what was drawn.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/reports.h"
#include "toolkit/toolkit.h"

namespace woj::test {

using tk::DrawItem;
using tk::DrawKind;

// Exact-enough comparisons for drawn coordinates.
constexpr double kFigTol = 0.05;

class FigureTest : public ReportUnitsTest {
protected:
    static constexpr int32_t kDialog = 990;
    static constexpr double kTol = kFigTol;

    void SetUp() override {
        ReportUnitsTest::SetUp();
        auto tmpl = tk::parseDialogTemplate(
            "DIALOG 990 \"figure\" 400 300\n"
            "IMAGE        1003  \"\"   5   5   190 150\n"
            "COMBOBOX     1040  \"\"   200 5   60  80\n");
        ASSERT_TRUE(tmpl.has_value());
        ASSERT_TRUE(tk::model().loadDialog(*tmpl));
        WDialogSelect(kDialog);
        IGrSelect(3, 1003);
        ASSERT_EQ(tk::model().target(), tk::Target::DialogField);
    }

    const tk::DisplayList& canvas() const { return *tk::model().dialogCanvas(kDialog, 1003); }
    const std::vector<DrawItem>& items() const { return canvas().items; }
    std::vector<const DrawItem*> of(DrawKind kind) const {
        std::vector<const DrawItem*> out;
        for (const DrawItem& it : items())
            if (it.kind == kind) out.push_back(&it);
        return out;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const DrawItem* it : of(DrawKind::Text)) out.push_back(it->text);
        return out;
    }
    // The n-th (0-based) text item reading `t`.
    const DrawItem& text(std::string_view t, size_t n = 0) const {
        for (const DrawItem* it : of(DrawKind::Text))
            if (it->text == t && n-- == 0) return *it;
        ADD_FAILURE() << "no text \"" << t << "\" drawn";
        static const DrawItem none;
        return none;
    }
    // Whether a line joins the two points (either way round).
    bool hasLine(double x1, double y1, double x2, double y2, double tol = kTol) const {
        return findLine(x1, y1, x2, y2, tol) != nullptr;
    }
    const DrawItem* findLine(double x1, double y1, double x2, double y2, double tol = kTol) const {
        auto near = [tol](double a, double b) { return std::fabs(a - b) <= tol; };
        for (const DrawItem* it : of(DrawKind::Line)) {
            const auto& x = it->x;
            const auto& y = it->y;
            if ((near(x[0], x1) && near(y[0], y1) && near(x[1], x2) && near(y[1], y2)) ||
                (near(x[0], x2) && near(y[0], y2) && near(x[1], x1) && near(y[1], y1)))
                return it;
        }
        return nullptr;
    }
    // The trace file a unit leaves when nothing opened it, in the test's folder.
    std::string traceFile(int unit) const {
        return Sandbox::read(box.root() / "cwd" / ("fort." + std::to_string(unit)));
    }
};

inline void expectAt(const DrawItem& item, double x, double y, double tol = kFigTol) {
    ASSERT_FALSE(item.x.empty());
    EXPECT_NEAR(item.x[0], x, tol);
    EXPECT_NEAR(item.y[0], y, tol);
}

inline void expectTwoPoints(const DrawItem* item, DrawKind kind, double x1, double y1, double x2, double y2,
                            double tol = kFigTol) {
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->kind, kind);
    EXPECT_NEAR(item->x[0], x1, tol);
    EXPECT_NEAR(item->y[0], y1, tol);
    EXPECT_NEAR(item->x[1], x2, tol);
    EXPECT_NEAR(item->y[1], y2, tol);
}

inline void expectCircle(const DrawItem* item, double x, double y, double r, double tol = kFigTol) {
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->kind, DrawKind::Circle);
    EXPECT_NEAR(item->x[0], x, tol);
    EXPECT_NEAR(item->y[0], y, tol);
    EXPECT_NEAR(item->radius, r, tol);
}

}  // namespace woj::test

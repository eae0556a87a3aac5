/*
 * Gives each preview test a fresh toolkit model holding a small dialog, made current with its
 * image field as the graphics target, then reads back what a drawing routine put on that field's
 * display list. The readers narrow that list step by step: items() returns the whole list, of()
 * keeps the items of one kind, and texts(), text(), bars() and distinctBars() build on of(). The
 * free helpers compare one item, or a list of circles, against expected coordinates within a
 * tolerance. They fail the current test through gtest macros instead of returning a result.
 */
#include "tests/preview/canvas.h"

#include <cmath>
#include <set>

#include "toolkit/toolkit.h"

namespace woj::test {

namespace {
// Dialog 900 matches kPreviewDialog, field 1003 is the image the fixture draws on, and 1040 is the
// list countList() reads.
const char* const kTemplate =
    "DIALOG 900 \"preview\" 400 300\n"
    "IMAGE        1003  \"\"   5   5   190 150\n"
    "COMBOBOX     1040  \"\"   200 5   60  80\n"
    "EDIT         1025  \"\"   200 30  100 12\n";
}  // namespace

void PreviewTest::SetUp() {
    // Resetting the model first keeps canvases and graphics state from one test out of the next.
    tk::model().reset();
    auto tmpl = tk::parseDialogTemplate(kTemplate);
    ASSERT_TRUE(tmpl.has_value());
    ASSERT_TRUE(tk::model().loadDialog(*tmpl));
    // The dialog must be current before field 1003 can be selected, and the check below makes sure
    // drawing now goes to that field.
    WDialogSelect(kPreviewDialog);
    IGrSelect(3, 1003);
    ASSERT_EQ(tk::model().target(), tk::Target::DialogField);
}

const std::vector<DrawItem>& PreviewTest::items() const {
    const tk::DisplayList* list = tk::model().dialogCanvas(kPreviewDialog);
    // Before anything is drawn the dialog may have no canvas, so an empty static list is returned
    // and every reader then finds nothing.
    static const std::vector<DrawItem> none;
    return list ? list->items : none;
}

// The pointers refer into the model's list, which is why the tests fetch them again after each
// drawing call.
std::vector<const DrawItem*> PreviewTest::of(DrawKind kind) const {
    std::vector<const DrawItem*> out;
    for (const DrawItem& it : items())
        if (it.kind == kind) out.push_back(&it);
    return out;
}

std::vector<std::string> PreviewTest::texts() const {
    std::vector<std::string> out;
    for (const DrawItem* it : of(DrawKind::Text)) out.push_back(it->text);
    return out;
}

const DrawItem& PreviewTest::text(std::string_view t) const {
    for (const DrawItem* it : of(DrawKind::Text))
        if (it->text == t) return *it;
    // On a miss the test is marked failed but goes on, and a static default item is returned so
    // the caller still has something to read.
    ADD_FAILURE() << "no text \"" << t << "\" drawn";
    static const DrawItem none;
    return none;
}

std::vector<const DrawItem*> PreviewTest::bars(double radius) const {
    std::vector<const DrawItem*> out;
    for (const DrawItem* it : of(DrawKind::Circle))
        if (std::fabs(it->radius - radius) < 1e-6) out.push_back(it);
    return out;
}

size_t PreviewTest::distinctBars(double radius) const {
    std::set<std::pair<long, long>> centres;
    for (const DrawItem* it : bars(radius))
        centres.insert({std::lround(it->x[0] * 100), std::lround(it->y[0] * 100)});
    return centres.size();
}

const tk::Field& PreviewTest::countList() const {
    const tk::Field* f = tk::model().dialog(kPreviewDialog)->field(1040);
    return *f;
}

namespace {
void expectTwoPoints(const DrawItem* item, DrawKind kind, double x1, double y1, double x2, double y2,
                     double tol) {
    // An ASSERT here ends only this helper; the calling test carries on.
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->kind, kind);
    EXPECT_NEAR(item->x[0], x1, tol);
    EXPECT_NEAR(item->y[0], y1, tol);
    EXPECT_NEAR(item->x[1], x2, tol);
    EXPECT_NEAR(item->y[1], y2, tol);
}
}  // namespace

void expectLine(const DrawItem* item, double x1, double y1, double x2, double y2, double tol) {
    expectTwoPoints(item, DrawKind::Line, x1, y1, x2, y2, tol);
}

void expectRectangle(const DrawItem* item, double x1, double y1, double x2, double y2, double tol) {
    expectTwoPoints(item, DrawKind::Rectangle, x1, y1, x2, y2, tol);
}

void expectCircle(const DrawItem* item, double x, double y, double r, double tol) {
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->kind, DrawKind::Circle);
    EXPECT_NEAR(item->x[0], x, tol);
    EXPECT_NEAR(item->y[0], y, tol);
    EXPECT_NEAR(item->radius, r, tol);
}

void expectAt(const DrawItem& item, double x, double y, double tol) {
    ASSERT_FALSE(item.x.empty());
    EXPECT_NEAR(item.x[0], x, tol);
    EXPECT_NEAR(item.y[0], y, tol);
}

void expectCentres(const std::vector<const DrawItem*>& circles,
                   const std::vector<std::pair<double, double>>& centres, double tol) {
    ASSERT_EQ(circles.size(), centres.size());
    for (size_t i = 0; i < centres.size(); ++i) {
        SCOPED_TRACE("circle " + std::to_string(i + 1));
        EXPECT_NEAR(circles[i]->x[0], centres[i].first, tol);
        EXPECT_NEAR(circles[i]->y[0], centres[i].second, tol);
    }
}

void expectCentreSet(const std::vector<const DrawItem*>& circles,
                     const std::vector<std::pair<double, double>>& centres, double tol) {
    ASSERT_EQ(circles.size(), centres.size());
    std::vector<bool> used(circles.size(), false);
    for (const auto& [x, y] : centres) {
        bool found = false;
        for (size_t i = 0; i < circles.size() && !found; ++i) {
            // Each expected centre claims the first unused circle within tol, so one circle can
            // never answer for two centres.
            if (used[i] || std::fabs(circles[i]->x[0] - x) > tol || std::fabs(circles[i]->y[0] - y) > tol)
                continue;
            used[i] = found = true;
        }
        EXPECT_TRUE(found) << "no bar at (" << x << ", " << y << ")";
    }
}

std::vector<std::pair<double, double>> faceBars(double left, double right, double low, double high,
                                                const std::vector<double>& heights,
                                                const std::vector<double>& abscissae) {
    // Order: the four corners as left-low, left-high, right-low, right-high, then a left/right
    // pair for each height, then a low/high pair for each abscissa.
    std::vector<std::pair<double, double>> out{{left, low}, {left, high}, {right, low}, {right, high}};
    for (double y : heights) {
        out.push_back({left, y});
        out.push_back({right, y});
    }
    for (double x : abscissae) {
        out.push_back({x, low});
        out.push_back({x, high});
    }
    return out;
}

}  // namespace woj::test

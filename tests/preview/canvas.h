// A dialog with a preview canvas (1003) and a bar-count list (1040), made
// current with the canvas selected as the drawing target, and ways to read
// back what a preview drew.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/model.h"

namespace woj::test {

using tk::DrawItem;
using tk::DrawKind;

constexpr int32_t kPreviewDialog = 900;

class PreviewTest : public ::testing::Test {
protected:
    void SetUp() override;

    const std::vector<DrawItem>& items() const;
    std::vector<const DrawItem*> of(DrawKind kind) const;
    // The texts in drawing order.
    std::vector<std::string> texts() const;
    // The first text item reading `text`; fails the test when there is none.
    const DrawItem& text(std::string_view text) const;
    // Bar dots: circles of that radius, and how many distinct centres they have.
    std::vector<const DrawItem*> bars(double radius = 12.0) const;
    size_t distinctBars(double radius = 12.0) const;
    const tk::Field& countList() const;   // field 1040
};

// Exact-enough comparisons for drawn coordinates.
constexpr double kTol = 0.05;
void expectLine(const DrawItem* item, double x1, double y1, double x2, double y2, double tol = kTol);
void expectRectangle(const DrawItem* item, double x1, double y1, double x2, double y2,
                     double tol = kTol);
void expectCircle(const DrawItem* item, double x, double y, double r, double tol = kTol);
void expectAt(const DrawItem& item, double x, double y, double tol = kTol);
// The centres of a list of circles, in order.
void expectCentres(const std::vector<const DrawItem*>& circles,
                   const std::vector<std::pair<double, double>>& centres, double tol = kTol);
// The same centres in any order (for layouts whose drawing order is free).
void expectCentreSet(const std::vector<const DrawItem*>& circles,
                     const std::vector<std::pair<double, double>>& centres, double tol = kTol);
// Bars of a rectangular layout: the four corners (left/right columns, low/high
// rows), one bar on each column at every height and on each row at every
// abscissa.
std::vector<std::pair<double, double>> faceBars(double left, double right, double low, double high,
                                                const std::vector<double>& heights,
                                                const std::vector<double>& abscissae);

}  // namespace woj::test

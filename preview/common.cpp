// Canvas set-up and drawing pieces shared by the previews.
#include "preview/detail.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace woj::preview {

namespace {

// Where a point of an item lies across its field (0..1 both ways inside).
bool inField(const tk::DrawItem& it, double x, double y, double r) {
    // The point is mapped from user units to its fraction of the plot position, and the radius to
    // the same fraction along each axis.
    const tk::Units& u = it.units;
    const auto& pp = it.state.plotPosition;
    const double w = u.right - u.left, h = u.top - u.bottom;
    // A zero-width or zero-height unit range counts as outside the field, so the preview gets
    // cleared.
    if (!(w != 0.0 && h != 0.0)) return false;
    auto across = [](double v, double lo, double span, double p0, double p1) {
        return p0 + (v - lo) / span * (p1 - p0);
    };
    const double rx = std::abs(r / w * (pp[2] - pp[0])), ry = std::abs(r / h * (pp[3] - pp[1]));
    const double fx = across(x, u.left, w, pp[0], pp[2]), fy = across(y, u.bottom, h, pp[1], pp[3]);
    // The slack lets points lying exactly on an edge pass despite rounding.
    constexpr double kSlack = 1.0e-6;
    return std::isfinite(fx) && std::isfinite(fy) && fx - rx >= -kSlack && fx + rx <= 1.0 + kSlack &&
           fy - ry >= -kSlack && fy + ry <= 1.0 + kSlack;
}

bool drawnInField(const tk::DisplayList& list) {
    for (const tk::DrawItem& it : list.items) {
        // Any text item containing '*' fails the check at once.
        if (it.kind == tk::DrawKind::Text && it.text.find('*') != std::string::npos) return false;
        const double r = it.kind == tk::DrawKind::Circle || it.kind == tk::DrawKind::Arc ? it.radius : 0.0;
        for (std::size_t i = 0; i < it.x.size() && i < it.y.size(); ++i)
            if (!inField(it, it.x[i], it.y[i], r)) return false;
    }
    return true;
}

}  // namespace

// When the preview's scope ends, the area is cleared if any item falls outside its field. A null
// target list leaves the area untouched.
KeptInField::~KeptInField() {
    const tk::DisplayList* list = tk::model().targetList();
    if (list && !drawnInField(*list)) IGrClearArea();
}

void previewFont(double smallWidth, double smallHeight, double textWidth, double textHeight) {
    WGrTextFont(102, 1, smallWidth, smallHeight);
    WGrTextFont(textWidth, textHeight);
}

void openCanvas(double textWidth, double textHeight) {
    IGrClearArea();
    previewFont(0.01333, 0.036, textWidth, textHeight);
    IGrColourN(223);
    IPgPlotPosition(0.05, 0.05, 0.95, 0.95);
    IGrUnits(0.0, 0.0, 1000.0, 1000.0);
}

void centredText(double angle) { IGrTextPlacement(1, angle, 0, 1); }

REAL roomForLabels(REAL s, std::initializer_list<Reach> reaches) {
    // Each reach with a positive scaled part that overflows the room lowers k to fit. For example,
    // scaled 500 and fixed 12 give k = (room − 12)/500. The smallest k over all reaches wins.
    const double room = 500.0 - kLabelBand;
    double k = 1.0;
    for (const Reach& r : reaches)
        if (r.scaled > 0.0 && r.scaled + r.fixed > room) k = std::min(k, (room - r.fixed) / r.scaled);
    return k < 1.0 ? REAL(s * k) : s;
}

REAL labelBelow(double preferred, double bottom) {
    // The label keeps its preferred height unless that height is too close to the figure or the
    // edge. When highest is below lowest, lowest wins.
    const double lowest = kLabelEdge + kLabelInk / 2, highest = bottom - kLabelGap - kLabelInk / 2;
    return REAL(std::max(lowest, std::min(preferred, highest)));
}

bool roomRightOf(double right) { return right + kLabelGap + kLabelInk + kLabelEdge <= 1000.0; }

REAL labelRightOf(double preferred, double right) {
    const double nearest = right + kLabelGap + kLabelInk / 2, farthest = 1000.0 - kLabelEdge - kLabelInk / 2;
    return REAL(std::min(farthest, std::max(preferred, nearest)));
}

// The calculation mirrors labelBelow about the centre line of the 1000-unit area.
REAL labelAbove(double preferred, double top) { return REAL(1000.0 - labelBelow(1000.0 - preferred, 1000.0 - top)); }

void namedSize(double x, double y, const char* name, int32_t value) {
    IGrTextAt(x, y, std::string(name) + "=" + std::to_string(value));
}

REAL labelLeftOf(double preferred, double left) {
    const double nearest = left - kLabelGap - kLabelInk / 2, farthest = kLabelEdge + kLabelInk / 2;
    return REAL(std::max(farthest, std::min(preferred, nearest)));
}

void bar(double x, double y, double r) { IGrDrawCircle(x, y, r); }

double meshLine(int32_t i, int32_t n, REAL span) {
    // Lines are spread evenly with a 25-unit margin: for example, span 300 and n 3 give 375, 500
    // and 625.
    if (n == 1) return 500.0f;
    REAL at = 500.0f - span / 2 + 25.0f + (i - 1) * (span - 50.0f) / (n - 1);
    return at;
}

void drawMesh(REAL l1, int32_t n1, REAL l2, int32_t n2) {
    // A count of zero or less in either direction draws no mesh at all.
    if (n1 <= 0 || n2 <= 0) return;
    // The counts come from fields while they are being typed. More lines than
    // the area has user units cannot be told apart, and billions of them
    // would exhaust memory, so a larger count is drawn as that many lines
    // spread over the same span.
    n1 = std::min(n1, kMaxMeshLines);
    n2 = std::min(n2, kMaxMeshLines);
    for (int32_t i = 1; i <= n2; ++i) {
        const double y = meshLine(i, n2, l2);
        IGrDrawLine(REAL(500.0f - l1 / 2), y, REAL(500.0f + l1 / 2), y);
    }
    for (int32_t i = 1; i <= n1; ++i) {
        const double x = meshLine(i, n1, l1);
        IGrDrawLine(x, REAL(500.0f - l2 / 2), x, REAL(500.0f + l2 / 2));
    }
}

}  // namespace woj::preview

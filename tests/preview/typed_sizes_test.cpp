// The previews follow the fields as they are typed, so they are drawn from
// whatever a field holds at that moment: a size of 0, a negative one, one far
// past any section, or one that is no number at all (read as INT32_MIN, which
// prints as asterisks). Whatever it is, a preview keeps its drawing inside
// the preview's user box and its labels show numbers, never asterisks.
#include <climits>
#include <cmath>
#include <functional>
#include <string>

#include "preview/preview.h"
#include "tests/preview/canvas.h"

namespace woj::test {
namespace {

constexpr double kMargin = 1000.0 / 18.0;

class TypedSizes : public PreviewTest {
protected:
    // Every item of the drawing lies within the preview field: the user box
    // (0..1000 both ways) is drawn at 5 % to 95 % of the field, which so
    // reaches 1000/18 units past the box on every side. A label's anchor
    // point counts; no text holds an asterisk.
    void expectInside(const std::string& what) {
        for (const DrawItem& it : items()) {
            for (std::size_t i = 0; i < it.x.size() && i < it.y.size(); ++i) {
                const double r = it.kind == DrawKind::Circle || it.kind == DrawKind::Arc ? it.radius : 0.0;
                EXPECT_TRUE(std::isfinite(it.x[i]) && std::isfinite(it.y[i])) << what;
                EXPECT_GE(it.x[i] - r, -kMargin) << what << ", item kind " << int(it.kind);
                EXPECT_LE(it.x[i] + r, 1000 + kMargin) << what << ", item kind " << int(it.kind);
                EXPECT_GE(it.y[i] - r, -kMargin) << what << ", item kind " << int(it.kind);
                EXPECT_LE(it.y[i] + r, 1000 + kMargin) << what << ", item kind " << int(it.kind);
            }
            EXPECT_EQ(it.text.find('*'), std::string::npos) << what << ": \"" << it.text << "\"";
        }
    }
};

// Sizes a field can hold while it is typed.
const int32_t kTypedSizes[] = {INT32_MIN, -500, 0, 1, 50, 400, 99999, 2147483647};

TEST_F(TypedSizes, PreviewsStayInsideTheirBoxWithoutAsterisks) {
    struct Preview {
        const char* name;
        std::function<void(int32_t)> draw;   // one size typed, the others ordinary
    };
    const std::vector<Preview> previews = {
        {"FIGLOC 202 width", [](int32_t v) { FIGLOC(202, v, 200, 200, 1, 50, 0, 0, 0, 0); }},
        {"FIGLOC 202 height", [](int32_t v) { FIGLOC(202, 200, v, v, 2, 50, 0, 0, 0, 0); }},
        {"FIGLOC 202 duct", [](int32_t v) { FIGLOC(202, 200, 200, 200, 1, v, 0, 0, 0, 0); }},
        {"FIGLOC 301 base", [](int32_t v) { FIGLOC(301, 200, 200, v, 1, 50, 180, 4, 180, 4); }},
        {"FIGLOC 302 plate", [](int32_t v) { FIGLOC(302, v, 400, 400, 2, 50, 300, 4, 300, 4); }},
        {"FIGLOCC plate", [](int32_t v) { FIGLOCC(1, v, 300, 100, 100, 100, 100, 200, 4, 200, 4); }},
        {"FIGLOCC margin", [](int32_t v) { FIGLOCC(1, 300, 300, v, 100, 100, 100, 200, 4, 200, 4); }},
        {"FIGIO web width", [](int32_t v) { FIGIO(1, 0, v, 600, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f); }},
        {"FIGIO height", [](int32_t v) { FIGIO(1, 0, 250, v, 500.0f, 120.0f, 600.0f, 100.0f, 0.0f); }},
        {"FIGIO flange", [](int32_t v) { FIGIO(1, 0, 250, 600, REAL(float(v)), 120.0f, 600.0f, 100.0f, 0.0f); }},
        {"FIGT width", [](int32_t v) { FIGT(101, 4, v, 600, 600, 100, 0.0f); }},
        {"FIGT flange", [](int32_t v) { FIGT(101, 4, 250, 600, v, 100, 0.0f); }},
        {"BPUTFIG width", [](int32_t v) { BPUTFIG(1, 4, v, 500); }},
        {"BPUTFIG height", [](int32_t v) { BPUTFIG(1, 4, 300, v); }},
        {"CIRCLEV", [](int32_t v) { CIRCLEV(v, 1, 0); }},
        {"BPUTFIG1 width", [](int32_t v) { BPUTFIG1(1, 8, v, 500, 0); }},
    };
    for (const Preview& p : previews)
        for (int32_t v : kTypedSizes) {
            p.draw(v);
            const std::string what = std::string(p.name) + " = " + std::to_string(v);
            expectInside(what);
            // A size a section can have is drawn, however large (the figure
            // shrinks to fit); one that is no size leaves the preview empty.
            if (v > 0 && v <= 99999) {
                EXPECT_FALSE(items().empty()) << what << ": nothing drawn";
            }
        }
}

}  // namespace
}  // namespace woj::test

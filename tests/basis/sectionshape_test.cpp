// The one rule for what a beam section is: each flange against the web's
// width, the shape of Table 7.2.4 the flanges give, and what a calculation
// refuses.
#include <gtest/gtest.h>

#include "basis/sectionshape.h"

namespace woj::test {
namespace {

TEST(SectionShapeRule, FlangeAgainstTheWebWidth) {
    // Widths come from the real fields: 0.01 mm is the float 0.01f.
    struct Case {
        double width;
        FlangeWidth is;
    } cases[] = {
        {0.0, FlangeWidth::None},       {0.01f, FlangeWidth::None},    {0.02, FlangeWidth::Narrower},
        {199.0, FlangeWidth::Narrower}, {199.9, FlangeWidth::Narrower}, {200.0, FlangeWidth::Web},
        {200.1, FlangeWidth::Wider},    {201.0, FlangeWidth::Wider},    {-5.0, FlangeWidth::None},
    };
    for (const Case& c : cases) EXPECT_EQ(flangeWidth(c.width, 200.0), c.is) << c.width;
}

TEST(SectionShapeRule, ShapeAndRefusalsOfTheSection) {
    constexpr FlangeRefusals kStrict{}, kWorked = kNarrowFlangesWorked;
    struct Case {
        const char* name;
        Flange top, bottom;
        FlangeRefusals refusals;
        SectionShape shape;
        bool refused;
    } cases[] = {
        {"no flanges", {}, {}, kStrict, SectionShape::Rectangle, false},
        {"top b - 1", {199, 100}, {}, kStrict, SectionShape::T, true},
        {"top b - 1, worked", {199, 100}, {}, kWorked, SectionShape::T, false},
        {"top b", {200, 100}, {}, kStrict, SectionShape::Rectangle, false},
        {"top b + 1", {201, 100}, {}, kStrict, SectionShape::T, false},
        {"bottom b - 1", {}, {199, 100}, kStrict, SectionShape::InvertedT, true},
        {"bottom b", {}, {200, 100}, kStrict, SectionShape::Rectangle, false},
        {"bottom b + 1", {}, {201, 100}, kStrict, SectionShape::InvertedT, false},
        {"both b", {200, 100}, {200, 100}, kStrict, SectionShape::Rectangle, false},
        {"top b over a wide bottom", {200, 100}, {600, 100}, kStrict, SectionShape::InvertedT, false},
        {"wide top over bottom b", {600, 100}, {200, 100}, kStrict, SectionShape::T, false},
        {"I", {600, 100}, {400, 150}, kStrict, SectionShape::I, false},
        // 103 refuses a narrower top flange only.
        {"103 top b - 1", {199, 100}, {}, {true, false, true}, SectionShape::T, true},
        {"103 bottom b - 1", {}, {199, 100}, {true, false, true}, SectionShape::InvertedT, false},
        // A flange given by one of its sizes: refused where asked, and its
        // width alone decides the shape.
        {"top b without thickness", {200, 0}, {}, kStrict, SectionShape::Rectangle, false},
        {"top b without thickness, pairs refused", {200, 0}, {}, kWorked, SectionShape::Rectangle, true},
        {"thickness without width", {0, 100}, {}, kStrict, SectionShape::Rectangle, false},
        {"thickness without width, pairs refused", {0, 100}, {}, kWorked, SectionShape::Rectangle, true},
        // Flanges as deep as the section, whatever their widths.
        {"one millimetre of web", {600, 400}, {200, 399}, kStrict, SectionShape::T, false},
        {"no web", {600, 400}, {200, 400}, kStrict, SectionShape::T, true},
        {"no web, widthless thickness", {0, 400}, {600, 400}, kStrict, SectionShape::InvertedT, true},
    };
    for (const Case& c : cases) {
        const SectionForm f = sectionForm(200.0, 800.0, c.top, c.bottom, c.refusals);
        EXPECT_EQ(f.shape, c.shape) << c.name;
        EXPECT_EQ(f.refused(), c.refused) << c.name;
    }
}

TEST(SectionShapeRule, FlangesAgainstTheHeight) {
    struct Case {
        double top, bottom;
        bool reach;
    } cases[] = {
        {399.0, 400.0, false}, {400.0, 400.0, true}, {800.0, 0.0, true},   {799.9, 0.0, false},
        {-50.0, 799.0, false}, {-50.0, 800.0, true}, {0.0, 0.0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(flangesReachDepth(800.0, {c.top, c.bottom}), c.reach) << c.top << " " << c.bottom;
}

}  // namespace
}  // namespace woj::test

// Embedded parts: the sheet's pictures, their screen previews and the
// anchor-bar list.
#include <cmath>
#include <cstdio>

#include "members/embed.h"
#include "members/embed_dialog.h"
#include "tests/members/wallsupport.h"
#include "toolkit/model.h"

namespace woj::test {
namespace {

using tk::DrawItem;
using tk::DrawKind;
using Lines = std::vector<std::string>;

// TEXRECTANGLE's four records, numbers in five places.
Lines rect(int x1, int y1, int x2, int y2) {
    // Each record is one edge, walked counter-clockwise: the bottom from (x1,y1) rightwards, the
    // right side from (x2,y1) up, the top from (x2,y2) leftwards, and the left side from (x1,y2)
    // down. %5d pads every number to five places, so rect(20, 37, 22, 63) starts "\put(   20,
    // 37){\line(1,0){    2}}". Comparisons are on exact strings, so the padding must match the
    // picture's.
    char b[4][80];
    std::snprintf(b[0], 80, "\\put(%5d,%5d){\\line(1,0){%5d}}", x1, y1, x2 - x1);
    std::snprintf(b[1], 80, "\\put(%5d,%5d){\\line(0,1){%5d}}", x2, y1, y2 - y1);
    std::snprintf(b[2], 80, "\\put(%5d,%5d){\\line(-1,0){%5d}}", x2, y2, x2 - x1);
    std::snprintf(b[3], 80, "\\put(%5d,%5d){\\line(0,-1){%5d}}", x1, y2, y2 - y1);
    return {b[0], b[1], b[2], b[3]};
}
// Appends in order, so want keeps the sequence in which the picture writes its records.
void add(Lines& to, const Lines& more) { to.insert(to.end(), more.begin(), more.end()); }

// Fixture for the typeset pictures. picture() runs a drawing between reopen() and lines(9), so
// each result holds the records of that one drawing, read back from unit 9.
class EmbedSheet : public MemberSheetTest {
protected:
    // The picture's records alone.
    Lines picture(const std::function<void()>& draw) {
        // The comparisons of two picture() results below depend on this order: reopen, then draw,
        // then read.
        reopen();
        draw();
        return lines(9);
    }
    // Most tests check only rect(...)[0], the bottom edge, which already fixes a rectangle's
    // corner and width.
    static bool has(const Lines& ls, const std::string& l) { return hasLine(ls, l); }
};

// Four rows of three bars under V, N (compression) and M: every record, in
// the order of the picture's steps.
TEST_F(EmbedSheet, StraightBarsEveryRecord) {
    // The records of TEXFIGEMBED(4, 3, 10, 10, 10) start with the picture heading and thick lines.
    // Next come the side view's plate (x 20 to 22), with a bar stub above and below it, and the
    // outer strips at y 58 and 40.
    Lines want = {R"(\begin{picture}(120,100)(0,0))", R"(\color{black})", R"(\thicklines)",
                  R"(\put(20,25){\line(0,1){12}})"};
    add(want, rect(20, 37, 22, 63));
    want.push_back(R"(\put(20,63){\line(0,1){12}})");
    add(want, rect(22, 58, 45, 60));
    add(want, rect(22, 40, 45, 42));
    add(want, {R"(\thinlines)", R"(\put(51,23){\line(0,1){28}})", R"(\put(51,51){\line(0,1){26}})",
               R"(\put(51,51){\line(1,0){2}})", R"(\put(49,50){\line(1,0){2}})", R"(\put(18,25){\line(1,0){18}})",
               R"(\put(36,25){\line(1,0){17}})", R"(\put(35,25){\line(0,1){2}})", R"(\put(36,23){\line(0,1){2}})",
               R"(\put(18,75){\line(1,0){18}})", R"(\put(36,75){\line(1,0){17}})", R"(\put(35,75){\line(0,1){2}})",
               R"(\put(36,73){\line(0,1){2}})", R"(\thicklines)"});
    // The inner strips at y 46 and 52 come only after the thin dimension lines, so the outer rows
    // are drawn before the inner ones.
    add(want, rect(22, 46, 45, 48));
    add(want, rect(22, 52, 45, 54));
    add(want, {R"(\put(10,61){\line(1,0){10}})", R"(\put(10,39){\line(1,0){10}})", R"(\put(10,39){\line(0,1){22}})"});
    add(want, rect(64, 37, 92, 63));
    add(want, rect(72, 40, 74, 61));
    add(want, rect(82, 40, 84, 61));
    // The strip ticks are ten per column at x 70, 74, 80 and 84, with y = 2i + 39, which runs from
    // 41 to 59. %3d pads y to three places, as in "\put(70, 41)". That ", " is what
    // StraightBarsByCount uses to pick these ticks out.
    for (int i = 1; i <= 10; ++i)
        for (int x : {70, 74, 80, 84}) {
            char b[64];
            std::snprintf(b, 64, "\\put(%d,%3d){\\line(1,0){2}}", x, 2 * i + 39);
            want.push_back(b);
        }
    // Bar ends are circles, three a row at x 68, 78 and 88. The outer rows (59, 41) come first,
    // then the inner rows (47, 53).
    for (int y : {59, 41, 47, 53})
        for (int x : {68, 78, 88}) want.push_back("\\put(" + std::to_string(x) + "," + std::to_string(y) + "){\\circle{2}}");
    add(want, {R"(\put(60,25){\line(0,1){50}})", R"(\thinlines)", R"(\put(58,25){\line(1,0){59}})",
               R"(\put(75,25){\line(0,1){2}})", R"(\put(77,23){\line(0,1){2}})", R"(\put(58,75){\line(1,0){59}})",
               R"(\put(75,75){\line(0,1){2}})", R"(\put(77,73){\line(0,1){2}})", R"(\put(115,23){\line(0,1){54}})",
               R"(\put(115,51){\line(1,0){2}})", R"(\put(113,49){\line(1,0){2}})",
               R"(\put(17,63){\vector(0,-1){13}})", R"(\put(11,65){\shortstack{V}})",
               R"(\put(1,50){\vector(1,0){8}})", R"(\put(0,57){\shortstack{N}})",
               R"(\put(8,50){\oval(16,16)[l]})", R"(\put(5,42){\vector(1,0){6}})", R"(\put(6,30){\shortstack{M}})",
               R"(\put(52,58){\line(1,0){6}})", R"(\put(52,41){\line(1,0){6}})", R"(\put(56,54){\line(0,1){7}})",
               R"(\put(56,39){\line(0,1){7}})", R"(\put(54,48){\shortstack{z}})", R"(\put(17,12){\line(1,0){30}})",
               R"(\put(20,9){\line(0,1){11}})", R"(\put(22,9){\line(0,1){11}})", R"(\put(45,9){\line(0,1){11}})",
               R"(\put(14,15){\shortstack{t}})", R"(\put(33,15){\shortstack{la}})", R"(\end{picture})"});
    // Four rows of three bars, with V, N and M all 10. A positive N draws the arrow \vector(1,0)
    // from x 1, pointing at the plate.
    EXPECT_EQ(picture([] { TEXFIGEMBED(4, 3, 10.0f, 10.0f, 10.0f); }), want);
}

// Rows and bars by count: inner rows of 3 and 5, the strips and bar columns
// of 2 and 4; a count outside its values shows the outer rows, or no face
// view plate, strips and bar ends (its outline stays).
TEST_F(EmbedSheet, StraightBarsByCount) {
    // Five rows of four bars: inner strips at y 44, 49 and 54, the face plate widened to x 110,
    // and the last bar column at x 100 to 102.
    const Lines five = picture([] { TEXFIGEMBED(5, 4, 0.0f, 0.0f, 0.0f); });
    for (const auto& r : {rect(22, 44, 45, 46), rect(22, 49, 45, 51), rect(22, 54, 45, 56), rect(64, 37, 110, 63),
                          rect(100, 40, 102, 61)})
        EXPECT_TRUE(has(five, r[0])) << r[0];
    for (const char* l : {R"(\put(106,55){\circle{2}})", R"(\put(98, 59){\line(1,0){2}})", R"(\put(102, 41){\line(1,0){2}})"})
        EXPECT_TRUE(has(five, l)) << l;
    // Three rows of two bars: one inner strip at y 49, a narrower face plate from x 70 to 86, and
    // the single inner bar column at x 77.
    const Lines two = picture([] { TEXFIGEMBED(3, 2, 0.0f, 0.0f, 0.0f); });
    for (const auto& r : {rect(22, 49, 45, 51), rect(70, 37, 86, 63), rect(77, 40, 79, 61)}) EXPECT_TRUE(has(two, r[0]));
    for (const char* l : {R"(\put(73,50){\circle{2}})", R"(\put(83,59){\circle{2}})", R"(\put(75, 41){\line(1,0){2}})",
                          R"(\put(79, 59){\line(1,0){2}})"})
        EXPECT_TRUE(has(two, l)) << l;

    // Two rows means the outer rows alone. Row counts 1 and 6 must give exactly the same record
    // list.
    const Lines outer = picture([] { TEXFIGEMBED(2, 3, 0.0f, 0.0f, 0.0f); });
    EXPECT_EQ(picture([] { TEXFIGEMBED(1, 3, 0.0f, 0.0f, 0.0f); }), outer);
    EXPECT_EQ(picture([] { TEXFIGEMBED(6, 3, 0.0f, 0.0f, 0.0f); }), outer);
    // Bar counts of 1 and 5 fall outside 2 to 4.
    for (int32_t ncmj : {1, 5}) {
        const Lines none = picture([&] { TEXFIGEMBED(4, ncmj, 0.0f, 0.0f, 0.0f); });
        for (const auto& l : none) {
            EXPECT_EQ(l.find("circle"), std::string::npos) << l;
            // A tick is a length-2 horizontal line whose record holds ", " from the %3d padding.
            // rect records also contain ", ", but they write their length padded, as "{    2}", so
            // they never match "{2}}".
            const bool tick = l.find("){\\line(1,0){2}}") != std::string::npos && l.find(", ") != std::string::npos;
            EXPECT_FALSE(tick) << l;
        }
        // The face view's outline stays: the line at x 60 and the right edge at x 115.
        EXPECT_TRUE(has(none, R"(\put(60,25){\line(0,1){50}})"));
        EXPECT_TRUE(has(none, R"(\put(115,23){\line(0,1){54}})"));
        // With such a bar count the face plate rectangle is gone.
        EXPECT_FALSE(has(none, rect(64, 37, 92, 63)[0]));
    }
}

// Forces at the threshold draw nothing; tension points away from the plate.
TEST_F(EmbedSheet, ForceSymbols) {
    // A value of 0.001 for each force is at the threshold, so no arrow or oval is drawn.
    const Lines quiet = picture([] { TEXFIGEMBED(2, 2, 0.001f, 0.001f, 0.001f); });
    for (const auto& l : quiet) {
        EXPECT_EQ(l.find("vector"), std::string::npos) << l;
        EXPECT_EQ(l.find("oval"), std::string::npos) << l;
    }
    // An N of -0.001, and an N of 0, give the same records as 0.001, so tension at the threshold
    // draws nothing either.
    EXPECT_EQ(picture([] { TEXFIGEMBED(2, 2, 0.0f, 0.0f, -0.001f); }), quiet);
    EXPECT_EQ(picture([] { TEXFIGEMBED(2, 2, 0.0f, 0.0f, 0.0f); }), quiet);
    // An N of -5 is tension. Its arrow starts at x 8 and points left, \vector(-1,0), while
    // compression's arrow starts at x 1 and points right. The N label stays in the same place.
    const Lines tension = picture([] { TEXFIGEMBED(2, 2, 0.0f, 0.0f, -5.0f); });
    EXPECT_TRUE(has(tension, R"(\put(8,50){\vector(-1,0){10}})"));
    EXPECT_TRUE(has(tension, R"(\put(0,57){\shortstack{N}})"));
}

// The bent-bar picture with two bent-up bars under V, every record: its
// dimensions and labels are part of the picture, as the preview's are of
// the preview, and nothing of it goes to the screen.
TEST_F(EmbedSheet, BentBarsEveryRecordAndNothingOnTheScreen) {
    // Selects field 1003 of dialog 3 as the drawing target. The final canvasItems() check can then
    // show that the typeset picture put nothing on that canvas.
    IGrSelect(3, 1003);
    Lines want = {R"(\begin{picture}(120,100)(0,0))", R"(\color{black})", R"(\thicklines)",
                  R"(\put(8,90){\line(1,0){43}})", R"(\put(51,90){\line(1,0){41}})", R"(\put(49,90){\line(0,1){2}})",
                  R"(\put(51,88){\line(0,1){2}})", R"(\put(10,60){\line(1,0){80}})", R"(\put(10,60){\line(0,1){30}})",
                  R"(\put(90,57){\line(0,1){17}})", R"(\put(90,76){\line(0,1){17}})", R"(\put(90,76){\line(1,0){2}})",
                  R"(\put(88,74){\line(1,0){2}})", R"(\put(90,74){\line(1,0){2}})"};
    add(want, rect(24, 60, 56, 62));
    add(want, rect(29, 62, 31, 86));
    add(want, rect(48, 64, 51, 86));
    add(want, {R"(\put(31,64){\line(1,0){21}})", R"(\put(52,64){\line(1,1){25}})", R"(\put(52,61){\line(1,1){25}})"});
    add(want, rect(24, 10, 56, 46));
    add(want, rect(31, 15, 78, 17));
    add(want, rect(31, 39, 78, 41));
    add(want, {R"(\put(30,34){\circle{2}})", R"(\put(50,34){\circle{2}})", R"(\put(30,22){\circle{2}})",
               R"(\put(50,22){\circle{2}})", R"(\put(40,34){\circle{2}})", R"(\put(40,22){\circle{2}})",
               R"(\put(50,55){\vector(-1,0){10}})", R"(\put(55,50){\shortstack{V}})",
               // The dimensions and labels.
               R"(\thinlines)", R"(\qbezier(67,62)(67,68)(63,73))", R"(\put(57,62){\line(1,0){20}})",
               R"(\put(68,64){\shortstack{\scriptsize $\alpha$}})", R"(\put(66,75){\line(1,0){6}})",
               R"(\put(73,73){\shortstack{\scriptsize Asb}})", R"(\put(48,67){\line(1,1){22}})", R"(\qbezier(46,69)(48,67)(50,65))",
               R"(\qbezier(68,91)(70,89)(72,87))", R"(\put(52,81){\shortstack{\scriptsize la1}})", R"(\put(19,60){\line(0,1){26}})",
               R"(\put(15,86){\line(1,0){11}})", R"(\put(18,62){\line(1,0){5}})", R"(\put(10,50){\line(1,0){20}})",
               R"(\put(10,48){\line(0,1){9}})", R"(\put(30,48){\line(0,1){9}})", R"(\put(17,51){\shortstack{\scriptsize c1}})",
               R"(\put(30,3){\line(1,0){20}})", R"(\put(30,1){\line(0,1){7}})", R"(\put(50,1){\line(0,1){7}})",
               R"(\put(40,1){\line(0,1){7}})", R"(\put(52,4){\shortstack{\scriptsize b1}})", R"(\put(19,22){\line(0,1){12}})",
               R"(\put(15,34){\line(1,0){8}})", R"(\put(15,22){\line(1,0){8}})", R"(\put(88,16){\line(0,1){24}})",
               R"(\put(85,40){\line(1,0){5}})", R"(\put(85,16){\line(1,0){5}})", R"(\put(11,25){\shortstack{\scriptsize b}})",
               R"(\put(11,62){\shortstack{\scriptsize t}})", R"(\put(11,72){\shortstack{\scriptsize la}})", R"(\put(90,25){\shortstack{\scriptsize b2}})",
               R"(\put(62,14){\line(0,1){4}})", R"(\put(64,18){\shortstack{\scriptsize d}})", R"(\end{picture})"});
    // The first argument is not read. The others give three straight bars a row, two bent-up bars
    // and a V of 10, drawn as the leftward arrow at (50,55).
    EXPECT_EQ(picture([] { TEXFIGEMBEB(2, 3, 2, 10.0f); }), want);
    EXPECT_EQ(canvasItems(), 0u);
}

// By count: one bent-up bar leaves out the second straight bar and draws no
// bent-up bar; four draw it in the elevation and nowhere in plan, with the
// b2 dimension and two "b2"; 2 or 5 straight bars a row give the corners
// only. The first argument is not read.
TEST_F(EmbedSheet, BentBarsByCount) {
    // With one bent-up bar, the second straight bar at x 48 to 51 is absent, whether it would
    // start at y 62 or at y 64. The inclined line, the b2 dimension and the d label are absent
    // too.
    const Lines one = picture([] { TEXFIGEMBEB(2, 2, 1, 0.0f); });
    EXPECT_FALSE(has(one, rect(48, 62, 51, 86)[0]));
    EXPECT_FALSE(has(one, rect(48, 64, 51, 86)[0]));
    EXPECT_FALSE(has(one, R"(\put(52,64){\line(1,1){25}})"));
    EXPECT_FALSE(has(one, R"(\put(88,16){\line(0,1){24}})"));
    EXPECT_FALSE(has(one, R"(\put(64,18){\shortstack{\scriptsize d}})"));
    // With no bent-up bar, the second straight bar is a full rectangle from y 62. With two bent-up
    // bars, as in want above, it starts at y 64, above the bend.
    EXPECT_TRUE(has(picture([] { TEXFIGEMBEB(2, 2, 0, 0.0f); }), rect(48, 62, 51, 86)[0]));

    // Four bent-up bars: the inclined line is drawn in elevation, and no plan bar appears at
    // either length, 78 or 83.
    const Lines four = picture([] { TEXFIGEMBEB(2, 2, 4, 0.0f); });
    EXPECT_TRUE(has(four, R"(\put(52,64){\line(1,1){25}})"));
    EXPECT_FALSE(has(four, rect(31, 15, 83, 17)[0]));
    EXPECT_FALSE(has(four, rect(31, 15, 78, 17)[0]));
    EXPECT_TRUE(has(four, R"(\put(88,16){\line(0,1){24}})"));
    EXPECT_EQ(std::count_if(four.begin(), four.end(), [](const std::string& l) { return l.find("{\\scriptsize b2}") != std::string::npos; }), 2);
    // Three bent-up bars under four straight bars a row: three plan bars reaching x 83 at y 15, 27
    // and 39, and bar ends at x 37 and 43 between the corners.
    const Lines three = picture([] { TEXFIGEMBEB(2, 4, 3, 0.0f); });
    for (const auto& r : {rect(31, 15, 83, 17), rect(31, 27, 83, 29), rect(31, 39, 83, 41)}) EXPECT_TRUE(has(three, r[0]));
    for (const char* l : {R"(\put(37,34){\circle{2}})", R"(\put(43,22){\circle{2}})", R"(\put(37,1){\line(0,1){7}})"})
        EXPECT_TRUE(has(three, l)) << l;

    // Two or five straight bars a row draw only the four corner circles.
    for (int32_t ncmj : {2, 5}) {
        const Lines c = picture([&] { TEXFIGEMBEB(2, ncmj, 0, 0.0f); });
        EXPECT_EQ(std::count_if(c.begin(), c.end(), [](const std::string& l) { return l.find("circle") != std::string::npos; }), 4);
    }
    // The b1 label sits at x 37 with two straight bars a row and is absent with five.
    EXPECT_TRUE(has(picture([] { TEXFIGEMBEB(2, 2, 0, 0.0f); }), R"(\put(37,4){\shortstack{\scriptsize b1}})"));
    EXPECT_FALSE(has(picture([] { TEXFIGEMBEB(2, 5, 0, 0.0f); }), R"(\put(37,4){\shortstack{\scriptsize b1}})"));
    // A first argument of -3 gives the same picture as 99, so that argument has no effect.
    EXPECT_EQ(picture([] { TEXFIGEMBEB(-3, 3, 2, 1.0f); }), picture([] { TEXFIGEMBEB(99, 3, 2, 1.0f); }));
    // A V of 0.001 is at the threshold, so no V label is drawn.
    EXPECT_FALSE(has(picture([] { TEXFIGEMBEB(2, 3, 2, 0.001f); }), R"(\put(55,50){\shortstack{V}})"));
}

// Both pictures in a sheet, typeset to be looked at.
TEST_F(EmbedSheet, PicturesTypeset) {
    // Both pictures go into one body under this title, with a spacing record written by WR(9, ...)
    // after each. expectTypesets then checks the typeset result under the name "embed".
    auto r = runBody([] {
        TEXFIGEMBED(4, 3, 10.0f, 20.0f, -30.0f);
        WR(9, R"(\ \\[9pt])");
        TEXFIGEMBEB(2, 3, 3, 20.0f);
        WR(9, R"(\ \\[9pt])");
    }, "预埋件");
    expectTypesets(r, "embed");
}

// ---- previews ------------------------------------------------------------

class EmbedPreview : public LibraryTest {
protected:
    // Every preview draws on the canvas of field 1003, which is the canvas items() reads.
    void SetUp() override {
        LibraryTest::SetUp();
        IGrSelect(3, 1003);
    }
    // The canvas items of field 1003 in the current dialog, in the order they were drawn.
    static const std::vector<DrawItem>& items() { return tk::model().currentDialog()->field(1003)->canvas.items; }
    // These are pointers into the items() vector. They hold only until the next drawing changes
    // it, so the tests query again after each FIGEMBED call.
    static std::vector<const DrawItem*> of(DrawKind k) {
        std::vector<const DrawItem*> out;
        for (const auto& it : items())
            if (it.kind == k) out.push_back(&it);
        return out;
    }
    // Returns the first text item equal to t, or nullptr if there is none. The label tests use
    // nullptr to show a label is absent.
    static const DrawItem* text(const std::string& t) {
        for (const auto* it : of(DrawKind::Text))
            if (it->text == t) return it;
        return nullptr;
    }
    // Direction counts: (x1,y1) must be the point the line starts from. For example,
    // hasSegment(725, 410, 711, 410) only matches a line drawn leftwards. Coordinates match within
    // 0.05.
    static bool hasSegment(double x1, double y1, double x2, double y2) {
        for (const auto* it : of(DrawKind::Line))
            if (near(it->x[0], x1) && near(it->y[0], y1) && near(it->x[1], x2) && near(it->y[1], y2)) return true;
        return false;
    }
    // Corners are compared in drawing order. So hasRect(220, 600, 450, 576) matches a strip whose
    // first corner is its upper one.
    static bool hasRect(double x1, double y1, double x2, double y2) {
        for (const auto* it : of(DrawKind::Rectangle))
            if (near(it->x[0], x1) && near(it->y[0], y1) && near(it->x[1], x2) && near(it->y[1], y2)) return true;
        return false;
    }
    // Every circle counts as a bar end and must have radius 12. Centres come back in drawing
    // order, so the tests also fix that order.
    static std::vector<std::pair<double, double>> barCentres() {
        std::vector<std::pair<double, double>> out;
        for (const auto* it : of(DrawKind::Circle)) {
            EXPECT_DOUBLE_EQ(it->radius, 12.0);
            out.emplace_back(it->x[0], it->y[0]);
        }
        return out;
    }
    static bool near(double a, double b) { return std::fabs(a - b) < 0.05; }
    // Everything drawn, as comparable text.
    static std::string dump() {
        std::string s;
        for (const auto& it : items()) {
            s += std::to_string(static_cast<int>(it.kind)) + ":" + it.text;
            for (size_t i = 0; i < it.x.size(); ++i) s += " " + std::to_string(it.x[i]) + "," + std::to_string(it.y[i]);
            s += " c" + std::to_string(it.state.colour) + "\n";
        }
        return s;
    }
};

// The straight-bar preview with five rows of four bars under V, N and M:
// its set-up, the side view, the face view's bars in drawing order, and the
// force symbols in the label colour.
TEST_F(EmbedPreview, StraightBarsLayout) {
    // Five rows of four bars, with V, N and M all 10.
    FIGEMBED(5, 4, 10.0f, 10.0f, 10.0f);
    const auto& all = items();
    ASSERT_FALSE(all.empty());
    // The preview units are 1200 by 1000, against the picture's 120 by 100, so preview coordinates
    // are ten times the picture's. For example, the side plate rect(20, 37, 22, 63) becomes
    // hasRect(200, 370, 220, 630).
    EXPECT_EQ(all.front().units.right, 1200.0);
    EXPECT_EQ(all.front().units.top, 1000.0);
    // The first item uses colour 160 and line thickness 2. Labels are drawn in colour 32, and the
    // final check shows the colour set back to 160.
    EXPECT_EQ(all.front().state.colour, 160);
    EXPECT_EQ(all.front().state.lineThickness, 2);
    EXPECT_TRUE(hasRect(200, 370, 220, 630));
    EXPECT_TRUE(hasRect(220, 600, 450, 576));
    EXPECT_TRUE(hasRect(220, 400, 450, 424));
    EXPECT_TRUE(hasRect(220, 440, 450, 464));
    EXPECT_TRUE(hasRect(220, 535, 450, 559));
    EXPECT_TRUE(hasRect(640, 370, 1100, 630));
    EXPECT_TRUE(hasRect(995, 395, 1015, 605));
    EXPECT_TRUE(hasSegment(725, 410, 711, 410));
    EXPECT_TRUE(hasSegment(1015, 590, 1025, 590));
    std::vector<std::pair<double, double>> bars;
    // Outer rows come first at y 588 and 412, then the inner rows at 452, 500 and 547. The four
    // columns are at x 690, 780, 960 and 1050.
    for (double y : {588.0, 412.0, 452.0, 500.0, 547.0})
        for (double x : {690.0, 780.0, 960.0, 1050.0}) bars.emplace_back(x, y);
    EXPECT_EQ(barCentres(), bars);
    const auto arrows = of(DrawKind::Arrow);
    ASSERT_EQ(arrows.size(), 2u);
    // The V arrow runs down from (190,635) to y 505. The N arrow runs from x 1 to 85 at y 500, the
    // compression direction.
    EXPECT_TRUE(near(arrows[0]->x[0], 190) && near(arrows[0]->y[0], 635) && near(arrows[0]->y[1], 505));
    EXPECT_TRUE(near(arrows[1]->x[0], 1) && near(arrows[1]->x[1], 85) && near(arrows[1]->y[1], 500));
    // M is an arc of radius 150 starting at 150 degrees and sweeping 60, so it covers 150 to 210
    // degrees, the left side. This matches the picture's \oval[l].
    const auto arcs = of(DrawKind::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_DOUBLE_EQ(arcs[0]->radius, 150.0);
    EXPECT_DOUBLE_EQ(arcs[0]->startDeg, 150.0);
    EXPECT_DOUBLE_EQ(arcs[0]->sweepDeg, 60.0);
    EXPECT_EQ(arcs[0]->state.fillDensity, 3);
    for (auto [t, x, y] : {std::tuple{"V", 170, 700}, {"N", 25, 550}, {"M", 65, 620}, {"z", 560, 500}, {"t", 175, 180},
                           {"la", 330, 180}}) {
        const DrawItem* it = text(t);
        ASSERT_NE(it, nullptr) << t;
        EXPECT_TRUE(near(it->x[0], x) && near(it->y[0], y)) << t;
        EXPECT_EQ(it->state.colour, 32) << t;
    }
    EXPECT_EQ(tk::model().state().colour, 160);
}

// Rows by count; a count of bars a row outside 2 to 4 drops the face view's
// plate, strips and bar ends but not its outline; forces at the threshold
// draw nothing, tension points away.
TEST_F(EmbedPreview, StraightBarsByCountAndForce) {
    FIGEMBED(2, 3, 0.0f, 0.0f, 0.0f);
    const std::string outer = dump();
    for (int32_t n : {1, 6}) {
        FIGEMBED(n, 3, 0.0f, 0.0f, 0.0f);
        EXPECT_EQ(dump(), outer) << n;
    }
    // Two bars a row: the face plate spans x 700 to 860 and the centres sit at x 735 and 825.
    // Outer rows come before the inner rows at y 470 and 529.
    FIGEMBED(4, 2, 0.0f, 0.0f, 0.0f);
    EXPECT_TRUE(hasRect(220, 458, 450, 482));
    EXPECT_TRUE(hasRect(700, 370, 860, 630));
    EXPECT_TRUE(hasSegment(770, 590, 757, 590));
    EXPECT_EQ(barCentres(), (std::vector<std::pair<double, double>>{{735, 588}, {825, 588}, {735, 412}, {825, 412},
                                                                     {735, 470}, {825, 470}, {735, 529}, {825, 529}}));
    // Bar counts outside 2 to 4 draw no bar ends and no face plate, but the outline segments
    // remain.
    for (int32_t n : {1, 5}) {
        FIGEMBED(3, n, 0.0f, 0.0f, 0.0f);
        EXPECT_TRUE(barCentres().empty());
        EXPECT_FALSE(hasRect(640, 370, 920, 630));
        EXPECT_TRUE(hasRect(220, 488, 450, 512));
        EXPECT_TRUE(hasSegment(600, 250, 600, 750));
        EXPECT_TRUE(hasSegment(1150, 230, 1150, 490));
        // A strip tick would be a horizontal line inside the face view, between y 405 and 595 and
        // between x 700 and 1050.
        for (const auto* it : of(DrawKind::Line))   // no strip ticks
            EXPECT_FALSE(it->y[0] == it->y[1] && it->y[0] > 405 && it->y[0] < 595 && it->x[0] > 700 && it->x[0] < 1050);
    }
    FIGEMBED(2, 2, 0.001f, 0.001f, 0.001f);
    EXPECT_TRUE(of(DrawKind::Arrow).empty());
    EXPECT_TRUE(of(DrawKind::Arc).empty());
    EXPECT_EQ(text("N"), nullptr);
    FIGEMBED(2, 2, 0.0f, 0.0f, -0.001f);
    EXPECT_EQ(text("N"), nullptr);
    // Tension reverses the N arrow: it runs from x 75 back to 1, where compression's runs from 1
    // to 85.
    FIGEMBED(2, 2, 0.0f, 0.0f, -2.0f);
    ASSERT_EQ(of(DrawKind::Arrow).size(), 1u);
    EXPECT_TRUE(near(of(DrawKind::Arrow)[0]->x[0], 75) && near(of(DrawKind::Arrow)[0]->x[1], 1));
    EXPECT_NE(text("N"), nullptr);
}

// The bent-bar preview: bars, the bent-up bars in elevation and plan, and
// where its labels stand by count; the upright texts at 90 degrees.
TEST_F(EmbedPreview, BentBarsByCount) {
    // Four straight bars and two bent-up bars. The inclined bar rises from (520,644) to (826,820).
    FIGEMBEB(0, 4, 2, 0.0f, 5.0f, 0.0f);
    EXPECT_TRUE(hasRect(240, 600, 560, 620));
    EXPECT_TRUE(hasRect(488, 644, 512, 860));
    EXPECT_TRUE(hasSegment(520, 644, 826, 820));
    EXPECT_TRUE(hasRect(315, 150, 830, 170));
    EXPECT_TRUE(hasRect(315, 390, 830, 410));
    // The plan's corner bars come first, then the inner columns at x 367 and 433.
    EXPECT_EQ(barCentres(), (std::vector<std::pair<double, double>>{{300, 340}, {500, 340}, {300, 220}, {500, 220},
                                                                     {367, 340}, {367, 220}, {433, 340}, {433, 220}}));
    ASSERT_EQ(of(DrawKind::Arc).size(), 1u);
    // A single 30-degree arc, for the α dimension.
    EXPECT_DOUBLE_EQ(of(DrawKind::Arc)[0]->sweepDeg, 30.0);
    // b, t, la, b2 and d stand upright at 90 degrees and the rest at 0, all in colour 32. The
    // final check shows textAngle set back to 0 afterwards.
    for (auto [t, x, y, angle] : {std::tuple{"V", 550, 550, 0.0}, {"As", 620, 880, 0.0}, {"α", 700, 670, 0.0},
                                  {"Asb", 820, 730, 0.0}, {"la1", 600, 770, 0.0}, {"c1", 200, 530, 0.0},
                                  {"b1", 550, 65, 0.0}, {"b", 150, 270, 90.0}, {"t", 150, 615, 90.0},
                                  {"la", 150, 730, 90.0}, {"b2", 920, 283, 90.0}, {"d", 650, 200, 90.0}}) {
        const DrawItem* it = text(t);
        ASSERT_NE(it, nullptr) << t;
        EXPECT_TRUE(near(it->x[0], x) && near(it->y[0], y)) << t;
        EXPECT_EQ(it->state.textAngle, angle) << t;
        EXPECT_EQ(it->state.colour, 32) << t;
    }
    EXPECT_EQ(tk::model().state().textAngle, 0.0);

    // One bent-up bar: no second straight bar, bent-up bar, b2 or d.
    FIGEMBEB(0, 2, 1, 0.0f, 0.0f, 0.0f);
    EXPECT_FALSE(hasRect(488, 620, 512, 860));
    EXPECT_FALSE(hasRect(488, 644, 512, 860));
    EXPECT_TRUE(of(DrawKind::Arc).empty());
    EXPECT_EQ(text("b2"), nullptr);
    EXPECT_EQ(text("d"), nullptr);
    EXPECT_NE(text("b1"), nullptr);
    // With two straight bars a row, b1 stands at x 400; with three it stands at 550.
    EXPECT_TRUE(near(text("b1")->x[0], 400) && near(text("b1")->y[0], 65));
    EXPECT_TRUE(of(DrawKind::Arrow).empty());

    // Four: the elevation's bar and its labels, no bars in plan, the
    // three-bar texts.
    FIGEMBEB(0, 3, 4, 0.0f, 0.0f, 0.0f);
    EXPECT_TRUE(hasSegment(520, 644, 826, 820));
    EXPECT_TRUE(hasSegment(880, 160, 880, 400));
    EXPECT_FALSE(hasRect(315, 150, 830, 170));
    int b2 = 0;
    for (const auto* it : of(DrawKind::Text)) b2 += it->text == "b2";
    EXPECT_EQ(b2, 2);
    // With four bent-up bars, the d label moves to y 320.
    EXPECT_TRUE(near(text("d")->y[0], 320));
    EXPECT_TRUE(near(text("b1")->x[0], 550));

    // Other counts a row: the corner bars and no b1.
    FIGEMBEB(0, 5, 0, 0.0f, 0.0f, 0.0f);
    // Five straight bars a row give the corners only and no b1. With no bent-up bar, the second
    // straight bar is the full rectangle from y 620.
    EXPECT_EQ(barCentres().size(), 4u);
    EXPECT_EQ(text("b1"), nullptr);
    EXPECT_TRUE(hasRect(488, 620, 512, 860));
}

class EmbedList : public ListFieldTest {};

TEST_F(EmbedList, AnchorBarDiameters) {
    // The expected diameter for each selection n from 0 to 11. Selections 1 to 10 map onto the ten
    // diameters 8 to 28, while 0 and 11, outside the list, give 8.
    const int32_t d[] = {8, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 8};
    for (int32_t n = 0; n <= 11; ++n) {
        select(n, 11);
        int32_t v = -1;
        GTCOMBMJ(kList, ListTexts{}, v);
        EXPECT_EQ(v, d[n]) << n;
    }
    // The list text holds ten three-character fields. Setting 25 fills ten entries, with " 25" at
    // zero-based entry 8, and selects the one-based position 9.
    STCOMBMJ(25, kList, ListTexts{"  8 10 12 14 16 18 20 22 25 28"});
    EXPECT_EQ(list().entries.size(), 10u);
    EXPECT_EQ(list().entries[8], " 25");
    EXPECT_EQ(list().selected, 9);
    // Neither 9 nor 32 is in the list, so the selection falls back to 1, the first entry.
    for (int32_t v : {9, 32}) {
        STCOMBMJ(v, kList, ListTexts{"  8 10 12 14 16 18 20 22 25 28"});
        EXPECT_EQ(list().selected, 1) << v;
    }
}

}  // namespace
}  // namespace woj::test

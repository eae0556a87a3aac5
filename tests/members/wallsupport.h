// Shared by the wall, joint-sliding, slab and embedded-part tests: the
// library harness, whose sheets must typeset wherever XeLaTeX is there to
// try it, and a dialog with a list field for the option-list pairs.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "tests/support/library.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace woj::test {

// The library harness; its expectTypesets() typesets the sheets.
class MemberSheetTest : public LibraryTest {};

// A wall run (afresh) with the moment m and with -m gives the same area and
// the same brief report: the bars are symmetric.
template <class Run>
void expectSameDesignForEitherSign(Run run, REAL& xm, const REAL& as, float m) {
    xm = m;
    const LibraryResult plus = run();
    const REAL asPlus = as;
    xm = -m;
    const LibraryResult minus = run();
    EXPECT_EQ(as, asPlus);
    EXPECT_EQ(minus.brief, plus.brief);
}

// A wall's lines up to its least end bars (the design itself): the least-bar
// lines that follow every designed wall are checked on their own.
inline std::vector<std::string> beforeLeastBars(const std::vector<std::string>& ls) {
    for (std::size_t i = 0; i < ls.size(); ++i)
        if (ls[i].find("端部纵筋最小配筋") != std::string::npos)
            return std::vector<std::string>(ls.begin(), ls.begin() + static_cast<std::ptrdiff_t>(i));
    return ls;
}
// The least-bar lines of a wall, from the first on, up to the check out of
// the plane of bending that a design past xi_b adds after them.
inline std::vector<std::string> leastBarLines(const std::vector<std::string>& ls) {
    const std::vector<std::string> before = beforeLeastBars(ls);
    auto end = ls.begin() + static_cast<std::ptrdiff_t>(before.size());
    const auto axialCheck = [](const std::string& l) {
        for (const char* heading : {" 小偏心受压,按轴心受压验算", "小偏心受压构件按轴心受压验算", " 偏心受压,按轴心受压验算",
                                    "偏心受压构件按轴心受压验算"})
            if (l.rfind(heading, 0) == 0) return true;
        return false;
    };
    while (end != ls.end() && !axialCheck(*end)) ++end;
    return std::vector<std::string>(ls.begin() + static_cast<std::ptrdiff_t>(before.size()), end);
}

// A current dialog with the list field 1035.
class ListFieldTest : public ::testing::Test {
protected:
    static constexpr int32_t kList = 1035;
    void SetUp() override {
        tk::model().reset();
        std::optional<tk::DialogTemplate> t = tk::parseDialogTemplate(
            "DIALOG 900 \"lists\" 200 100\n"
            "COMBOBOX 1035 \"\" 5 5 60 80\n"
            "[Menus]\n");
        ASSERT_TRUE(t.has_value());
        ASSERT_TRUE(tk::model().loadDialog(*t));
    }
    void TearDown() override { tk::model().reset(); }
    static const tk::Field& list() { return *tk::model().currentDialog()->field(kList); }
    // Entry n (0: none) selected among `count` entries.
    static void select(int32_t n, int32_t count = 10) {
        WDialogPutMenu(kList, std::vector<std::string>(static_cast<std::size_t>(count), "x"), 1, count, n);
    }
};

}  // namespace woj::test

// The strand-class list of dialog 147 (WOJ-203).
#include "prestressed/gpdpc203.h"
#include "tests/prestressed/pc_fixture.h"

namespace woj::test {
namespace {

using StrandList = PrestressedTest;

// Setter then getter: a class the list does not hold shows and reads back as 1570.
TEST_F(StrandList, ClassRoundTrip) {
    struct Case { int32_t jss, entry, back; };
    const Case cases[] = {{1570, 1, 1570}, {1720, 2, 1720}, {1860, 3, 1860}, {1960, 4, 1960},
                          {1866, 1, 1570}, {0, 1, 1570}};
    for (const Case& c : cases) {
        STCOMGJX(c.jss, 1037, listStrandClass());
        int32_t entry = 0, jss = 0;
        WDialogGetMenu(1037, entry);
        GTCOMGJX(1037, listStrandClass(), jss);
        EXPECT_EQ(entry, c.entry) << c.jss;
        EXPECT_EQ(jss, c.back) << c.jss;
    }
}

TEST_F(StrandList, NothingSelectedReads1570) {
    int32_t jss = 0;
    GTCOMGJX(1037, listStrandClass(), jss);
    EXPECT_EQ(jss, 1570);
}

// Dialog 147 read for 计算: steel whose centre lies at or past the far face
// (a_s, a'_s, a_p from their own faces; a'_p only where A'p places it) is
// refused with one box naming each such field; a depth 1 mm short of h is
// taken. Before, h 80 with a_p 80 computed h0 -21.6 and e" -101.6. Two
// layers of one kind that cross (a + a' >= h) are refused likewise.
class TendonDepths : public PrestressedTest {
protected:
    void SetUp() override {
        PrestressedTest::SetUp();
        tk::clearResourceOverrides();
    }
};

TEST_F(TendonDepths, PastTheSectionRefused) {
    struct Case {
        int32_t h, as, asb, ap, apb;
        float Asb, Apb;
        const char* box;   // nullptr: taken
    };
    const Case cases[] = {
        {80, 40, 0, 80, 80, 0.0f, 0.0f, "钢筋中心至混凝土近边距离ap必须小于截面高 h ！"},
        {81, 40, 0, 80, 80, 0.0f, 0.0f, nullptr},   // a'p unread without A'p
        {50, 40, 0, 80, 80, 0.0f, 0.0f, "钢筋中心至混凝土近边距离ap必须小于截面高 h ！"},
        {50, 50, 0, 80, 80, 0.0f, 0.0f, "钢筋中心至混凝土近边距离as、ap必须小于截面高 h ！"},
        {50, 49, 0, 49, 80, 0.0f, 0.0f, nullptr},
        {100, 40, 0, 40, 100, 0.0f, 200.0f, "钢筋中心至混凝土近边距离a'p必须小于截面高 h ！"},
        // Each layer inside the section, but with the far one at or below
        // the near one (a + a' >= h): before, these computed and ended in
        // "大偏心受拉，暂不能算！".
        {100, 40, 0, 40, 99, 0.0f, 200.0f, "两侧钢筋中心至近边距离之和ap+a'p必须小于截面高 h ！"},
        {100, 40, 0, 1, 98, 0.0f, 200.0f, nullptr},
        {100, 40, 0, 80, 80, 0.0f, 200.0f, "两侧钢筋中心至近边距离之和ap+a'p必须小于截面高 h ！"},
        {100, 40, 0, 80, 20, 0.0f, 200.0f, "两侧钢筋中心至近边距离之和ap+a'p必须小于截面高 h ！"},
        {100, 40, 0, 80, 19, 0.0f, 200.0f, nullptr},
        {100, 40, 100, 40, 40, 300.0f, 0.0f, "钢筋中心至混凝土近边距离a's必须小于截面高 h ！"},
        {100, 40, 99, 40, 40, 300.0f, 0.0f, "两侧钢筋中心至近边距离之和as+a's必须小于截面高 h ！"},
        {100, 1, 98, 40, 40, 300.0f, 0.0f, nullptr},
        {100, 60, 40, 40, 40, 300.0f, 0.0f, "两侧钢筋中心至近边距离之和as+a's必须小于截面高 h ！"},
        {100, 60, 39, 40, 40, 300.0f, 0.0f, nullptr},
        {100, 60, 40, 80, 20, 300.0f, 200.0f, "两侧钢筋中心至近边距离之和ap+a'p、as+a's必须小于截面高 h ！"},
        {100, 60, 39, 80, 19, 300.0f, 200.0f, nullptr},
        {100, 60, 0, 80, 80, 0.0f, 0.0f, nullptr},   // a'p unread without A'p
    };
    PathText path{"D:\\ZORERIR\\"};
    const int32_t np = 11;
    int32_t IB = 0, IH = 0, ICS = 0, ISS = 0, JSS = 0, IA = 0, IAB = 0, IAP = 0, IAPB = 0, IE = 0, IXGM = 0,
            ierr = 0;
    REAL AP, APB, AS, ASBAR;
    WDialogLoad(147);
    GPDP1(1, np, path, ierr, IB, IH, ICS, ISS, JSS, IA, IAB, IAP, IAPB, IE, IXGM, AP, APB, AS, ASBAR);
    WDialogPutReal(1017, 500.0f);
    WDialogPutReal(1019, 600.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "h " << c.h << " as " << c.as << " a's " << c.asb << " ap " << c.ap
                                        << " a'p " << c.apb);
        WDialogPutInteger(1120, c.h);
        WDialogPutInteger(1042, c.as);
        WDialogPutInteger(1057, c.asb);
        WDialogPutInteger(1059, c.ap);
        WDialogPutInteger(1086, c.apb);
        WDialogPutReal(1007, c.Asb);
        WDialogPutReal(1015, c.Apb);
        fe.clearLog();
        GPDP1(0, np, path, ierr, IB, IH, ICS, ISS, JSS, IA, IAB, IAP, IAPB, IE, IXGM, AP, APB, AS, ASBAR);
        std::vector<std::string> boxes;
        for (const auto& m : fe.messages()) boxes.push_back(m.text);
        if (c.box) {
            EXPECT_GT(ierr, 0);
            EXPECT_EQ(boxes, std::vector<std::string>{c.box});
        } else {
            EXPECT_EQ(ierr, 0);
            EXPECT_EQ(boxes, std::vector<std::string>{});
        }
    }
}

}  // namespace
}  // namespace woj::test

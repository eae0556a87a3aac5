// Written units are held until close and put in place whole; a write that
// fails keeps the earlier file; saved inputs are read strictly.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cmath>
#include <filesystem>

#include "runtime/units.h"
#include "tests/support/fixture.h"

namespace woj {
namespace {

using test::Sandbox;
using HeldUnits = test::SandboxTest;
namespace fs = std::filesystem;

std::size_t entries(const fs::path& dir) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++n;
    return n;
}

// A disk on which no file can grow by more than `bytes` while this lives
// (the signal that would end the process is ignored, so writes fail with
// an error as on a full disk).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = old_;
        r.rlim_cur = bytes;
        ok_ = setrlimit(RLIMIT_FSIZE, &r) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }
    bool ok() const { return ok_; }

private:
    rlimit old_{};
    void (*old_handler_)(int) = nullptr;
    bool ok_ = false;
};

TEST_F(HeldUnits, TheEarlierFileStaysUntilCloseThenIsReplacedWhole) {
    const fs::path file = box.host("D:\\ZORERIR\\a.OUT");
    Sandbox::write(file, "earlier\r\n");
    ASSERT_EQ(openWrite(8, "D:\\ZORERIR\\a.OUT"), IOS_OK);
    EXPECT_EQ(writeRecord(8, "one"), IOS_OK);
    EXPECT_EQ(writeRecord(8, "two"), IOS_OK);
    // A reader (the viewer, a crash now) still finds the whole earlier file.
    EXPECT_EQ(Sandbox::read(file), "earlier\r\n");
    EXPECT_EQ(closeUnit(8), IOS_OK);
    EXPECT_EQ(Sandbox::read(file), "one\r\ntwo\r\n");
    EXPECT_EQ(entries(file.parent_path()), 1u);   // no temporary file beside it
    EXPECT_TRUE(takeWriteFailures().empty());
}

TEST_F(HeldUnits, AHeldUnitReadsBackAndAWriteInTheMiddleEndsTheFile) {
    ASSERT_EQ(openWrite(5, "D:\\ZORERIR\\w.TXT"), IOS_OK);
    writeRecord(5, "1,2");
    writeRecord(5, "3,4");
    writeRecord(5, "heading");
    rewindUnit(5);
    int32_t a = 0, b = 0;
    EXPECT_EQ(readFree(5, {a, b}), IOS_OK);
    EXPECT_EQ(a + b, 3);
    EXPECT_EQ(writeRecord(5, "5,6"), IOS_OK);   // what followed the second record goes
    EXPECT_EQ(closeUnit(5), IOS_OK);
    EXPECT_EQ(Sandbox::read(box.host("D:\\ZORERIR\\w.TXT")), "1,2\r\n5,6\r\n");
}

TEST_F(HeldUnits, ADiscardedUnitLeavesTheEarlierFileAndNoTrace) {
    const fs::path file = box.host("D:\\ZORERIR\\woj201.tex");
    Sandbox::write(file, "earlier sheet\r\n");
    ASSERT_EQ(openWrite(9, "D:\\ZORERIR\\woj201.tex"), IOS_OK);
    writeRecord(9, "half a sheet");
    discardUnit(9);
    EXPECT_FALSE(isOpen(9));
    EXPECT_EQ(Sandbox::read(file), "earlier sheet\r\n");
    EXPECT_EQ(entries(file.parent_path()), 1u);
    EXPECT_TRUE(takeWriteFailures().empty());
}

// A full disk: nothing of the new content can be written. The earlier file
// is kept whole, the failure is logged once under the name the program gave
// the file (GBK), and no temporary file is left.
TEST_F(HeldUnits, AWriteThatFailsOnCloseKeepsTheEarlierFile) {
    const std::string name = "D:\\ZORERIR\\先张PC轴拉杆损失.OUT";
    const fs::path file = box.host(name);
    Sandbox::write(file, "earlier report\r\n");
    ASSERT_EQ(openWrite(8, name), IOS_OK);
    writeRecord(8, std::string(4096, 'x'));
    {
        FileSizeLimit full(1024);
        if (!full.ok()) GTEST_SKIP() << "no file size limit";
        EXPECT_EQ(closeUnit(8), IOS_ERR_WRITE);
    }
    EXPECT_EQ(Sandbox::read(file), "earlier report\r\n");
    EXPECT_EQ(entries(file.parent_path()), 1u);
    const std::vector<WriteFailure> failed = takeWriteFailures();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].unit, 8);
    EXPECT_EQ(failed[0].name, name);
    EXPECT_TRUE(takeWriteFailures().empty());   // told once
}

TEST_F(HeldUnits, ADeviceIsWrittenThroughAndItsFailureLogged) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    ASSERT_EQ(openWrite(9, "/dev/full"), IOS_OK);
    EXPECT_EQ(writeRecord(9, "lost"), IOS_ERR_WRITE);
    EXPECT_EQ(closeUnit(9), IOS_ERR_WRITE);
    ASSERT_EQ(takeWriteFailures().size(), 1u);
}

TEST_F(HeldUnits, ClosingEveryUnitPutsEachInPlace) {
    ASSERT_EQ(openWrite(8, "D:\\ZORERIR\\a.OUT"), IOS_OK);
    ASSERT_EQ(openWrite(9, "D:\\ZORERIR\\a.tex"), IOS_OK);
    writeRecord(8, "brief");
    writeRecord(9, "sheet");
    closeAllUnits();
    EXPECT_EQ(Sandbox::read(box.host("D:\\ZORERIR\\a.OUT")), "brief\r\n");
    EXPECT_EQ(Sandbox::read(box.host("D:\\ZORERIR\\a.tex")), "sheet\r\n");
}

// Strict reads of the value records a program wrote itself: two integers
// then a real. Targets start at -1; what they hold after a failure is not
// used (the callers read into copies).
struct StrictCase {
    const char* name;
    const char* file;
    int strict;   // readFreeStrict: the values may run over records
    int record;   // readFreeRecord: exactly one record holds all three
};

class StrictRead : public test::SandboxTest, public ::testing::WithParamInterface<StrictCase> {};

TEST_P(StrictRead, TakesExactlyTheValuesWritten) {
    const StrictCase& c = GetParam();
    Sandbox::write(box.root() / "cwd" / "in.txt", c.file);
    for (const bool record : {false, true}) {
        ASSERT_EQ(openRead(5, "in.txt"), IOS_OK);
        int32_t i1 = -1, i2 = -1;
        REAL r = -1.0f;
        const int st = record ? readFreeRecord(5, {i1, i2, r}) : readFreeStrict(5, {i1, i2, r});
        EXPECT_EQ(st, record ? c.record : c.strict) << (record ? "record" : "strict");
        if (st == IOS_OK) {
            EXPECT_EQ(i1, 12);
            EXPECT_EQ(i2, 7);
            EXPECT_EQ(r.f(), 0.5561f);
        }
        closeUnit(5);
    }
}

INSTANTIATE_TEST_SUITE_P(Records, StrictRead, ::testing::Values(
    StrictCase{"fixed_fields", "    12,     7,  0.5561\r\n heading\r\n", IOS_OK, IOS_OK},
    StrictCase{"blanks", "12 7 0.5561", IOS_OK, IOS_OK},
    StrictCase{"over_two_records", "12,7\r\n0.5561\r\n", IOS_OK, IOS_ERR_VALUE},
    StrictCase{"one_value_more", "12,7,0.5561,9\r\n", IOS_ERR_VALUE, IOS_ERR_VALUE},
    StrictCase{"nine_values_more", "12,7,0.5561,1,2,3,4,5,6,7,8,9\r\n", IOS_ERR_VALUE, IOS_ERR_VALUE},
    StrictCase{"one_value_fewer", "12,7\r\n", IOS_END, IOS_ERR_VALUE},
    StrictCase{"empty_value", "12,,7,0.5561\r\n", IOS_ERR_VALUE, IOS_ERR_VALUE},
    StrictCase{"trailing_comma", "12,7,0.5561,\r\n", IOS_OK, IOS_ERR_VALUE},
    StrictCase{"asterisks", "12,*****,0.5561\r\n", IOS_ERR_VALUE, IOS_ERR_VALUE},
    StrictCase{"not_a_number", "12,7,NaN\r\n", IOS_ERR_VALUE, IOS_ERR_VALUE},
    StrictCase{"infinity", "12,7,-inf\r\n", IOS_ERR_VALUE, IOS_ERR_VALUE},
    StrictCase{"past_single_precision", "12,7,1e39\r\n", IOS_ERR_VALUE, IOS_ERR_VALUE},
    StrictCase{"slash", "12,7 /\r\n", IOS_ERR_VALUE, IOS_ERR_VALUE},
    StrictCase{"empty_file", "", IOS_END, IOS_END}),
    [](const ::testing::TestParamInfo<StrictCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace woj

// Numbered units: open, write, rewind, read back, free-form reads and the
// default fort.N files.
#include <ostream>
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/units.h"
#include "tests/support/fixture.h"

namespace woj {
namespace {

using test::Sandbox;
using UnitsTest = test::SandboxTest;

// A fort.777 left by an earlier run is emptied by the first write of this run, and later writes
// add to it. Iw(5, 501) right-justifies 501 in five places, so the record is " KEYID=" followed by
// "  501".
TEST_F(UnitsTest, DefaultFileIsReplacedOnTheFirstWriteOfARunThenAppended) {
    const auto fort = box.root() / "cwd" / "fort.777";
    Sandbox::write(fort, "old run\r\n");
    EXPECT_EQ(WR(777, " KEYID=", Iw(5, 501)), IOS_OK);
    EXPECT_EQ(WR(777, " KEYID=", Iw(5, 502)), IOS_OK);
    EXPECT_EQ(Sandbox::read(fort), " KEYID=  501\r\n KEYID=  502\r\n");
    // Writing to a unit's default file does not leave that unit open, so isOpen stays false
    // although two records went to fort.777.
    EXPECT_FALSE(isOpen(777));
    EXPECT_EQ(Sandbox::read(box.root() / "cwd" / "fort.8"), "");  // other units untouched

    // Units 5 and 6 are files like any other, never the terminal.
    EXPECT_EQ(writeRecord(6, "six"), IOS_OK);
    EXPECT_EQ(Sandbox::read(box.root() / "cwd" / "fort.6"), "six\r\n");

    // This forgets which default files this run has already started, so the next write to fort.777
    // replaces "old run" content again instead of appending.
    resetUnitsForTest();  // a new run
    EXPECT_EQ(writeRecord(777, "again"), IOS_OK);
    EXPECT_EQ(Sandbox::read(fort), "again\r\n");
}

// Whether a default file has been started is kept per folder. Folder a is started by "one", b by
// "two", and returning to a appends "three" because a was already started in this run.
TEST_F(UnitsTest, DefaultFileIsStartedAfreshInEachFolderItLandsIn) {
    // Trace lines follow the current folder; a folder holding an earlier
    // run's fort.N gets it replaced, not added to.
    const auto a = box.root() / "a", b = box.root() / "b";
    Sandbox::write(a / "fort.777", "");
    Sandbox::write(b / "fort.777", " KEYID=  old run\r\n");
    std::filesystem::current_path(a);
    EXPECT_EQ(writeRecord(777, "one"), IOS_OK);
    std::filesystem::current_path(b);
    EXPECT_EQ(writeRecord(777, "two"), IOS_OK);
    std::filesystem::current_path(a);
    EXPECT_EQ(writeRecord(777, "three"), IOS_OK);
    EXPECT_EQ(Sandbox::read(a / "fort.777"), "one\r\nthree\r\n");
    EXPECT_EQ(Sandbox::read(b / "fort.777"), "two\r\n");
}

// The first write starts fort.8. The named file used by openWrite does not reset that, so "trace"
// written after closeUnit is appended to fort.8 rather than replacing it.
TEST_F(UnitsTest, DefaultFileAfterAnOpenAndCloseStillAppends) {
    EXPECT_EQ(writeRecord(8, " Dsk=d"), IOS_OK);
    ASSERT_EQ(openWrite(8, "D:\\ZORERIR\\a.OUT"), IOS_OK);
    EXPECT_EQ(writeRecord(8, "report"), IOS_OK);
    closeUnit(8);
    EXPECT_EQ(writeRecord(8, "trace"), IOS_OK);
    EXPECT_EQ(Sandbox::read(box.root() / "cwd" / "fort.8"), " Dsk=d\r\ntrace\r\n");
    EXPECT_EQ(Sandbox::read(box.host("D:\\ZORERIR\\a.OUT")), "report\r\n");
}

// openWrite empties the old file first, so no tail of the longer old content is left after the
// shorter new records.
TEST_F(UnitsTest, OpenWriteReplacesAndEndsRecordsInCrLf) {
    const auto p = box.host("D:\\ZORERIR\\r.OUT");
    Sandbox::write(p, "a much longer old content that must go\r\n");
    ASSERT_EQ(openWrite(8, "D:\\ZORERIR\\r.OUT"), IOS_OK);
    EXPECT_TRUE(isOpen(8));
    EXPECT_EQ(unitFile(8), p.string());
    // Slash ends the first record in the middle of the list. Iw(4, 300) gives " 300", and Fw(6, 1,
    // 500.0) gives " 500.0", exactly six places.
    EXPECT_EQ(WR(8, " b=", Iw(4, 300), Slash, " h=", Fw(6, 1, 500.0)), IOS_OK);
    EXPECT_EQ(WRF(8, "(' 梁=',A)", {std::string("板")}), IOS_OK);
    // An empty string is still a record: it becomes a bare CRLF.
    EXPECT_EQ(writeRecords(8, {"", "x"}), IOS_OK);
    closeUnit(8);
    EXPECT_FALSE(isOpen(8));
    // A closed unit reports no file name.
    EXPECT_EQ(unitFile(8), "");
    EXPECT_EQ(Sandbox::read(p), " b= 300\r\n h= 500.0\r\n 梁=板\r\n\r\nx\r\n");
    closeUnit(8);  // closing a closed unit does nothing
}

// A routine run for its numbers alone writes nothing while silenced; nested
// silences end with the outermost, and other units go on writing.
TEST_F(UnitsTest, SilencedUnitsDropTheirRecordsUntilTheSilenceEnds) {
    const auto p8 = box.host("D:\\ZORERIR\\s.OUT"), p9 = box.host("D:\\ZORERIR\\s.tex");
    ASSERT_EQ(openWrite(8, "D:\\ZORERIR\\s.OUT"), IOS_OK);
    ASSERT_EQ(openWrite(9, "D:\\ZORERIR\\s.tex"), IOS_OK);
    WR(8, "before");
    {
        // SilencedUnits holds for its scope. The inner silence of unit 8 ends first, yet 8 stays
        // silent until the outer one ends. A dropped write still returns IOS_OK.
        const SilencedUnits outer({8});
        {
            const SilencedUnits inner({8});
            EXPECT_EQ(WR(8, "dropped"), IOS_OK);
        }
        EXPECT_EQ(WR(8, "dropped too"), IOS_OK);
        WR(9, "kept");
    }
    WR(8, "after");
    closeUnit(8);
    closeUnit(9);
    EXPECT_EQ(Sandbox::read(p8), "before\r\nafter\r\n");
    EXPECT_EQ(Sandbox::read(p9), "kept\r\n");
}

// The unclosed format is refused before anything is written. The file openWrite created stays
// empty.
TEST_F(UnitsTest, MalformedFormatWritesNothingAndSaysSo) {
    ASSERT_EQ(openWrite(8, "a.txt"), IOS_OK);
    EXPECT_NE(WRF(8, "(F7.2", {1.0}), IOS_OK);
    closeUnit(8);
    EXPECT_EQ(Sandbox::read(box.root() / "cwd" / "a.txt"), "");
}

// readRecord fills the target to exactly the asked length. "first line" is ten characters, so it
// gains two blanks for 12. The empty record gives three blanks for 3. A length of 6 yields three
// of the four Chinese characters, so the length is not a byte count.
TEST_F(UnitsTest, RewindAndReadBackPaddedOrCut) {
    ASSERT_EQ(openWrite(6, "D:\\ZORERIR\\b.OUT"), IOS_OK);
    writeRecords(6, {"first line", "", "计算结果"});
    rewindUnit(6);
    std::string t = "unchanged";
    EXPECT_EQ(readRecord(6, t, 12), IOS_OK);
    EXPECT_EQ(t, "first line  ");
    EXPECT_EQ(readRecord(6, t, 3), IOS_OK);
    EXPECT_EQ(t, "   ");
    EXPECT_EQ(readRecord(6, t, 6), IOS_OK);
    EXPECT_EQ(t, "计算结");
    t = "kept";
    // Past the last record the read reports IOS_END and leaves the target as it was. Asking again
    // keeps reporting IOS_END.
    EXPECT_EQ(readRecord(6, t, 4), IOS_END);
    EXPECT_EQ(t, "kept");
    EXPECT_EQ(readRecord(6, t, 4), IOS_END);
    // A write after reading makes that record the last one.
    rewindUnit(6);
    // After reading the first record, the write replaces everything that followed it: only "first
    // line" and "new" remain.
    EXPECT_EQ(readRecord(6, t, 4), IOS_OK);
    EXPECT_EQ(writeRecord(6, "new"), IOS_OK);
    closeUnit(6);
    EXPECT_EQ(Sandbox::read(box.host("D:\\ZORERIR\\b.OUT")), "first line\r\nnew\r\n");
}

// Records may end in LF alone, or run to end of file without an ending. Each one-letter record is
// padded with one blank to the length 2.
TEST_F(UnitsTest, ReadsLfOnlyAndAnUnterminatedLastLine) {
    Sandbox::write(box.root() / "cwd" / "in.txt", "a\nb\r\nc");
    ASSERT_EQ(openRead(3, "in.txt"), IOS_OK);
    std::string t;
    for (const char* want : {"a ", "b ", "c "}) {
        EXPECT_EQ(readRecord(3, t, 2), IOS_OK);
        EXPECT_EQ(t, want);
    }
    EXPECT_EQ(readRecord(3, t, 2), IOS_END);
    // A unit opened for reading refuses writes with IOS_ERR_WRITE rather than falling back to a
    // default file.
    EXPECT_EQ(writeRecord(3, "x"), IOS_ERR_WRITE);  // opened for reading only
}

TEST_F(UnitsTest, ReopeningAnOpenUnitClosesTheOldConnection) {
    ASSERT_EQ(openWrite(8, "D:\\ZORERIR\\one.OUT"), IOS_OK);
    writeRecord(8, "one");
    // Reopening unit 8 first closes one.OUT, so "one" is already complete there before two.OUT is
    // written.
    ASSERT_EQ(openWrite(8, "D:\\ZORERIR\\two.OUT"), IOS_OK);
    writeRecord(8, "two");
    closeUnit(8);
    EXPECT_EQ(Sandbox::read(box.host("D:\\ZORERIR\\one.OUT")), "one\r\n");
    EXPECT_EQ(Sandbox::read(box.host("D:\\ZORERIR\\two.OUT")), "two\r\n");

    // A saved-input file read on unit 5 and left open is saved again on unit 5.
    const auto saved = box.host("D:\\ZORERIR\\woj-0301.TXT");
    Sandbox::write(saved, "1,2\r\n");
    ASSERT_EQ(openRead(5, "D:\\ZORERIR\\woj-0301.TXT"), IOS_OK);
    int32_t a = 0, b = 0;
    EXPECT_EQ(readFree(5, {a, b}), IOS_OK);
    // The same file can be reopened for writing on the unit that is still reading it. The write
    // then replaces its contents; (I2,',',I2) of 3 and 4 gives " 3, 4".
    ASSERT_EQ(openWrite(5, "D:\\ZORERIR\\woj-0301.TXT"), IOS_OK);
    WRF(5, "(I2,',',I2)", {3, 4});
    closeUnit(5);
    EXPECT_EQ(Sandbox::read(saved), " 3, 4\r\n");
}

TEST_F(UnitsTest, OpenFailuresAreReportedNotFatal) {
    // A failed open returns a status rather than stopping the program, and it leaves the unit
    // closed.
    EXPECT_EQ(openRead(5, "D:\\ZORERIR\\missing.TXT"), IOS_ERR_OPEN);
    EXPECT_FALSE(isOpen(5));
    std::string t;
    int32_t i = 0;
    // Reading a unit that was never opened does not fall back to a default file: it reports
    // IOS_ERR_NOT_OPEN.
    EXPECT_EQ(readRecord(5, t, 4), IOS_ERR_NOT_OPEN);
    EXPECT_EQ(readFree(5, {i}), IOS_ERR_NOT_OPEN);
    // A folder where the file should be, and a folder that cannot be made
    // because a plain file stands in its place.
    std::filesystem::create_directories(box.drives() / "d" / "DIR");
    EXPECT_EQ(openWrite(8, "D:\\DIR"), IOS_ERR_OPEN);
    EXPECT_EQ(openRead(8, "D:\\DIR"), IOS_ERR_OPEN);
    Sandbox::write(box.drives() / "d" / "FILE", "x");
    EXPECT_EQ(openWrite(8, "D:\\FILE\\a.OUT"), IOS_ERR_OPEN);
    EXPECT_EQ(openWrite(8, "D:\\FILE\\SUB\\a.OUT"), IOS_ERR_OPEN);
    EXPECT_FALSE(isOpen(8));
    // The default file cannot be made either when fort.N is a folder.
    std::filesystem::create_directories(box.root() / "cwd" / "fort.88");
    // A write to a default file reports IOS_ERR_OPEN when fort.88 is a folder.
    EXPECT_EQ(writeRecord(88, " IBF="), IOS_ERR_OPEN);
}

// Open file handles of the process (Linux).
int openHandles() {
    int n = 0;
    std::error_code ec;
    // The error_code overloads end the count quietly if /proc/self/fd cannot be listed. The
    // iterator's own handle is counted both before and after, so it cancels out in the comparison.
    for (std::filesystem::directory_iterator it("/proc/self/fd", ec), end; !ec && it != end; it.increment(ec)) ++n;
    return n;
}

// Fifty rounds of successful, failing and refused opens, reads and writes must leave exactly the
// handles that were open before, once closeAllUnits has run.
TEST_F(UnitsTest, NoPathLeavesAFileHandleBehind) {
    if (!std::filesystem::exists("/proc/self/fd")) GTEST_SKIP() << "no /proc";
    Sandbox::write(box.drives() / "d" / "FILE", "x");
    Sandbox::write(box.root() / "cwd" / "in.txt", "1,abc\r\n");
    const int before = openHandles();
    for (int i = 0; i < 50; ++i) {
        openWrite(8, "D:\\ZORERIR\\a.OUT");
        openWrite(8, "D:\\ZORERIR\\b.OUT");  // reopen: the first connection goes
        openRead(5, "D:\\ZORERIR\\missing.TXT");
        openWrite(9, "D:\\FILE\\a.tex");
        openRead(6, "in.txt");
        int32_t a = 0, b = 0;
        readFree(6, {a, b});
        writeRecord(6, "refused");
        writeRecord(77, "trace");
    }
    EXPECT_TRUE(isOpen(8) && isOpen(6));
    closeAllUnits();
    EXPECT_FALSE(isOpen(8) || isOpen(6) || isOpen(5) || isOpen(9));
    EXPECT_EQ(openHandles(), before);
    EXPECT_EQ(writeRecord(77, "after"), IOS_OK);  // the default file still appends
    // Each of the 50 "trace" records and the final "after" record takes 5 letters plus CRLF, so
    // the file holds 51 × 7 = 357 bytes.
    EXPECT_EQ(Sandbox::read(box.root() / "cwd" / "fort.77").size(), 51 * 7u);
}

TEST_F(UnitsTest, AFailedWriteIsReported) {
    // /dev/full can be opened, but every write to it fails, so the failure shows at the write
    // rather than at the open.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    ASSERT_EQ(openWrite(8, "/dev/full"), IOS_OK);
    EXPECT_EQ(writeRecord(8, "lost"), IOS_ERR_WRITE);
    // A failure in a write of several records is reported too.
    EXPECT_EQ(WR(8, "a", Slash, "b"), IOS_ERR_WRITE);
    closeUnit(8);
}

// A FreeCase gives the file text to read and the expected status. It also gives the value each of
// the three targets should hold afterwards, with -1 meaning untouched.
struct FreeCase {
    const char* name;
    const char* file;
    int status;
    int32_t i1;
    float r;
    int32_t i2;
};

class FreeRead : public test::SandboxTest, public ::testing::WithParamInterface<FreeCase> {};

// A failing case says which it is, not its bytes.
void PrintTo(const FreeCase& c, std::ostream* os) { *os << c.name; }

// Targets start as -1, -1.0 and -1: what an error leaves untouched shows.
TEST_P(FreeRead, FillsTargetsInOrder) {
    const FreeCase& c = GetParam();
    Sandbox::write(box.root() / "cwd" / "in.txt", c.file);
    ASSERT_EQ(openRead(5, "in.txt"), IOS_OK);
    int32_t i1 = -1, i2 = -1;
    // The real target is a REAL, and its single-precision value is compared through f().
    REAL r = -1.0f;
    EXPECT_EQ(readFree(5, {i1, r, i2}), c.status);
    EXPECT_EQ(i1, c.i1);
    EXPECT_EQ(r.f(), c.r);
    EXPECT_EQ(i2, c.i2);
}

// Where a value is bad, the read stops there with IOS_ERR_VALUE. Earlier targets keep what they
// received and later ones stay at -1; "letters" sets 12 and leaves the rest untouched. An empty
// value between commas and a slash leave targets unchanged without an error. "rounded_to_single"
// compares 0.1 with 0.1f, the nearest single-precision value.
INSTANTIATE_TEST_SUITE_P(Records, FreeRead, ::testing::Values(
    FreeCase{"commas", "12,3.5,7\r\n", IOS_OK, 12, 3.5f, 7},
    FreeCase{"fixed_fields", "    12,   3.5,     7\r\n", IOS_OK, 12, 3.5f, 7},
    FreeCase{"blanks", "12 3.5  7", IOS_OK, 12, 3.5f, 7},
    FreeCase{"tabs_and_comma_blank", "12\t3.5 , 7", IOS_OK, 12, 3.5f, 7},
    FreeCase{"over_two_records", "12,3.5,\r\n7\r\n", IOS_OK, 12, 3.5f, 7},
    FreeCase{"rest_of_record_ignored", "12,3.5,7,99,x\r\n", IOS_OK, 12, 3.5f, 7},
    FreeCase{"exponents", "+12,1.5E2,-7", IOS_OK, 12, 150.0f, -7},
    FreeCase{"d_exponent", "12,1.5d-1,7", IOS_OK, 12, 0.15f, 7},
    FreeCase{"bare_fraction", "12,-.5,7", IOS_OK, 12, -0.5f, 7},
    FreeCase{"trailing_point", "12,3.,7", IOS_OK, 12, 3.0f, 7},
    FreeCase{"integer_into_real", "12,3,7", IOS_OK, 12, 3.0f, 7},
    FreeCase{"rounded_to_single", "1,0.1,1", IOS_OK, 1, 0.1f, 1},
    FreeCase{"null_value_keeps_target", "12,,7", IOS_OK, 12, -1.0f, 7},
    FreeCase{"slash_ends_the_read", "12 /", IOS_OK, 12, -1.0f, -1},
    FreeCase{"short_file", "12,3.5\r\n", IOS_END, 12, 3.5f, -1},
    FreeCase{"empty_file", "", IOS_END, -1, -1.0f, -1},
    FreeCase{"letters", "12,abc,7", IOS_ERR_VALUE, 12, -1.0f, -1},
    FreeCase{"asterisks", "******,3.5,7", IOS_ERR_VALUE, -1, -1.0f, -1},
    FreeCase{"asterisks_in_real", "12, *****,7", IOS_ERR_VALUE, 12, -1.0f, -1},
    FreeCase{"real_into_integer", "12.5,3.5,7", IOS_ERR_VALUE, -1, -1.0f, -1},
    FreeCase{"integer_overflow", "99999999999,3.5,7", IOS_ERR_VALUE, -1, -1.0f, -1},
    FreeCase{"real_overflow", "12,1e99,7", IOS_ERR_VALUE, 12, -1.0f, -1},
    FreeCase{"bad_exponent", "12,1.5e,7", IOS_ERR_VALUE, 12, -1.0f, -1},
    FreeCase{"sign_alone", "12,-,7", IOS_ERR_VALUE, 12, -1.0f, -1},
    FreeCase{"point_alone", "12,.,7", IOS_ERR_VALUE, 12, -1.0f, -1}),
    [](const ::testing::TestParamInfo<FreeCase>& i) { return std::string(i.param.name); });

// Each readFree starts a new record and drops what is left of the last one, so the 3 after "1,2"
// is never read.
TEST_F(UnitsTest, FreeReadsTakeOneRecordEach) {
    Sandbox::write(box.root() / "cwd" / "in.txt", "1,2,3\r\n4.5,NaN,-inf\r\n 这是输入数据文件\r\n");
    ASSERT_EQ(openRead(5, "in.txt"), IOS_OK);
    int32_t a = 0, b = 0;
    REAL x, y, z;
    EXPECT_EQ(readFree(5, {a, b}), IOS_OK);
    EXPECT_EQ(readFree(5, {x, y, z}), IOS_OK);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(x.f(), 4.5f);
    // NaN and -inf are accepted as real values.
    EXPECT_TRUE(std::isnan(y.f()));
    EXPECT_TRUE(std::isinf(z.f()) && z < 0);
    // The Chinese text is not a number. The read fails, and a keeps its previous value of 1.
    EXPECT_EQ(readFree(5, {a}), IOS_ERR_VALUE);
    EXPECT_EQ(a, 1);
}

}  // namespace
}  // namespace woj

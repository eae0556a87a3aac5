// A 计算 is one transaction, in every calculation that saves its inputs: its
// brief report, its sheet and its saved inputs replace the earlier files
// together or not at all. Before, 203 computed with A_s 600, then A_s 650
// with the brief report's name taken by a folder: the box named it and
// nothing was computed, yet woj-0203.TXT was rewritten with 650, which the
// next session opened on. With the disk full after the first kilobyte the
// box said "原有内容未改动" while the result line showed the result of 650
// beside the reports of 600, and the saved inputs were 650 (where the brief
// fitted, a new brief stood beside the old sheet).
//
// Each calculation of the table of every saving calculation computes its
// accepted inputs, then, with one fault, the changed value: a folder in
// place of the brief report's, the sheet's or the saved inputs' file, or a
// disk that fills up (with no room at all, room for the saved inputs only,
// for the saved inputs and the brief, and the first kilobyte). Every file
// stays byte for byte, no temporary file is left, the boxes name only the
// files of this 计算, and the result line and the report field say that
// nothing was saved. With the fault gone, the same 计算 saves the changed
// value.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/text.h"
#include "runtime/units.h"
#include "shell/shell.h"
#include "tests/shell/saving_calculations.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/params.h"
#include "toolkit/model.h"

namespace woj::test::save_faults {
namespace {

namespace fs = std::filesystem;
using saving::Case;
using saving::Typed;

enum class Fault { FolderAtBrief, FolderAtSheet, FolderAtSaved, DiskWithNoRoom, DiskWithRoomForInputs,
                   DiskWithRoomForInputsAndBrief, DiskFullAfterOneKilobyte };

const char* faultName(Fault f) {
    switch (f) {
    case Fault::FolderAtBrief: return "FolderAtBrief";
    case Fault::FolderAtSheet: return "FolderAtSheet";
    case Fault::FolderAtSaved: return "FolderAtSaved";
    case Fault::DiskWithNoRoom: return "DiskWithNoRoom";
    case Fault::DiskWithRoomForInputs: return "DiskWithRoomForInputs";
    case Fault::DiskWithRoomForInputsAndBrief: return "DiskWithRoomForInputsAndBrief";
    case Fault::DiskFullAfterOneKilobyte: return "DiskFullAfterOneKilobyte";
    }
    return "";
}

struct Param {
    Case c;
    Fault fault;
};

void PrintTo(const Param& p, std::ostream* os) { *os << p.c.name << " " << faultName(p.fault); }

std::vector<Param> params() {
    std::vector<Param> out;
    for (const Case& c : saving::kCases)
        for (Fault f : {Fault::FolderAtBrief, Fault::FolderAtSheet, Fault::FolderAtSaved, Fault::DiskWithNoRoom,
                        Fault::DiskWithRoomForInputs, Fault::DiskWithRoomForInputsAndBrief,
                        Fault::DiskFullAfterOneKilobyte})
            out.push_back({c, f});
    return out;
}

// The files of a 计算: its brief report, its sheet and its saved inputs,
// as the compute road names them (GBK), and the field it reads the brief into.
struct Files {
    std::string brief, sheet, saved;
    int32_t reportField = 0;
};

Files filesOf(const Case& c) {
    if (const LibraryButton* b = findLibraryButton(c.button, c.keyid))
        return {std::string(trimRight(b->brief)), std::string(trimRight(b->sheet)), c.saved, b->reportField};
    const Descriptor* d = findDescriptor(c.keyid);
    return {std::string(trimRight(d->compute.brief)), std::string(trimRight(d->compute.sheet)), c.saved,
            d->compute.reportField};
}

class SaveFault : public ShellTest, public ::testing::WithParamInterface<Param> {
protected:
    const Case& c() const { return GetParam().c; }
    fs::path file(const std::string& name) const { return box.host("D:\\ZORERIR\\" + name); }
    std::size_t entries() const {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(file(files_.brief).parent_path())) ++n;
        return n;
    }
    void type(tk::Model& m, const std::vector<Typed>& fields) {
        for (const Typed& t : fields) EXPECT_TRUE(m.userEdit(t.field, t.text)) << t.field;
    }
    void press(tk::Model& m) {
        boxesBefore_ = boxes().size();
        m.userPress(c().button);
    }
    // The file the fault puts a folder in place of, if any.
    const std::string* folder() const {
        switch (GetParam().fault) {
        case Fault::FolderAtBrief: return &files_.brief;
        case Fault::FolderAtSheet: return &files_.sheet;
        case Fault::FolderAtSaved: return &files_.saved;
        default: return nullptr;
        }
    }
    void applyFault() {
        if (const std::string* name = folder()) {
            fs::remove(file(*name));
            fs::create_directory(file(*name));
            return;
        }
        const long long inputs = static_cast<long long>(before_[2].size());
        const long long brief = static_cast<long long>(before_[0].size());
        switch (GetParam().fault) {
        case Fault::DiskWithNoRoom: setWriteLimitForTest(0); break;
        case Fault::DiskWithRoomForInputs: setWriteLimitForTest(inputs); break;
        case Fault::DiskWithRoomForInputsAndBrief: setWriteLimitForTest(inputs + brief); break;
        default: setWriteLimitForTest(1024); break;
        }
    }
    void removeFault() {
        if (const std::string* name = folder()) fs::remove(file(*name));
        setWriteLimitForTest(-1);
    }
    void expectNothingSaved() {
        const std::string names[] = {files_.brief, files_.sheet, files_.saved};
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(gbkToUtf8(names[k]));
            if (folder() && *folder() == names[k])
                EXPECT_TRUE(fs::is_directory(file(names[k])));
            else
                EXPECT_EQ(Sandbox::read(file(names[k])), before_[k]) << "rewritten by a 计算 whose files failed";
        }
        EXPECT_EQ(entries(), 3u) << "a temporary file was left";
        EXPECT_EQ(fieldText(1025), kNotSaved) << gbkToUtf8(fieldText(1025));
        EXPECT_EQ(fieldText(files_.reportField), kNotSaved) << gbkToUtf8(fieldText(files_.reportField));
        // The file boxes name only this 计算's files, the folder among them.
        std::vector<std::string> named;
        const std::vector<std::string> shown = boxes();
        for (std::size_t i = boxesBefore_; i < shown.size(); ++i) {
            const std::string& b = shown[i];
            for (const char* said : {"警告！ | 文件不能打开：", "警告！ | 文件不能写入，原有内容未改动："})
                if (b.rfind(said, 0) == 0) named.push_back(b.substr(std::string(said).size()));
        }
        ASSERT_FALSE(named.empty()) << "no box named a file";
        for (const std::string& n : named) {
            const bool ours = n == "D:\\ZORERIR\\" + files_.brief || n == "D:\\ZORERIR\\" + files_.sheet ||
                              n == "D:\\ZORERIR\\" + files_.saved;
            EXPECT_TRUE(ours) << gbkToUtf8(n);
        }
        if (folder()) {
            EXPECT_EQ(named.front(), "D:\\ZORERIR\\" + *folder());
        }
    }

    Files files_ = filesOf(GetParam().c);
    std::string before_[3];
    std::size_t boxesBefore_ = 0;
};

TEST_P(SaveFault, LeavesEveryFileAsItWasAndSaysNothingWasSaved) {
    then([this](tk::Model& m) {
        if (c().command != 0) m.forceMenu(c().command);
        else openLibraryDialog(c().dialog, c().keyid, wojState());
    });
    then([this](tk::Model& m) {
        type(m, c().accepted);
        press(m);
    });
    then([this](tk::Model& m) {
        before_[0] = Sandbox::read(file(files_.brief));
        before_[1] = Sandbox::read(file(files_.sheet));
        before_[2] = Sandbox::read(file(files_.saved));
        for (const std::string& b : before_) ASSERT_FALSE(b.empty()) << "the accepted 计算 wrote no file";
        ASSERT_EQ(fieldText(1025).find(kInputError), std::string::npos) << gbkToUtf8(fieldText(1025));
        applyFault();
        type(m, {c().changed});
        press(m);
    });
    then([this](tk::Model& m) {
        expectNothingSaved();
        removeFault();
        press(m);
    });
    then([this](tk::Model& m) {
        EXPECT_NE(fieldText(1025), kNotSaved);
        EXPECT_NE(Sandbox::read(file(files_.saved)), before_[2]) << "the changed value was not saved";
        EXPECT_TRUE(fs::is_regular_file(file(files_.brief)));
        EXPECT_TRUE(fs::is_regular_file(file(files_.sheet)));
        EXPECT_EQ(entries(), 3u);
        m.userCloseDialog();
    });
    runPlan();
}

INSTANTIATE_TEST_SUITE_P(EverySavingCalculation, SaveFault, ::testing::ValuesIn(params()),
                         [](const ::testing::TestParamInfo<Param>& i) {
                             return caseName(i.param.c.name) + "_" + faultName(i.param.fault);
                         });

}  // namespace
}  // namespace woj::test::save_faults

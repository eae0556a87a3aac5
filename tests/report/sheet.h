// Reading back what the report writer wrote: the records of a unit's
// default file (fort.N in the sandbox's working folder), and the screen
// state and drawing some picture routines leave in the toolkit model.
#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fixture.h"
#include "toolkit/model.h"

namespace woj::test {

// Records of fort.<unit>, without their CR LF. A record not ended by CR LF
// fails the test.
std::vector<std::string> unitRecords(int unit);

class SheetTest : public SandboxTest {
protected:
    void SetUp() override;
    std::vector<std::string> sheet() const { return unitRecords(9); }
    // Next case of a table: the next unit 9 record starts fort.9 afresh.
    void newSheet() const;
    // Lines drawn on the main window's canvas (the selected screen area).
    std::vector<tk::DrawItem> screenLines() const;
    const tk::GraphicsState& screen() const { return tk::model().graphicsState(); }
};

// Records from `first` (inclusive) up to the next record equal to `last`.
std::vector<std::string> between(const std::vector<std::string>& recs, const std::string& first,
                                 const std::string& last);

}  // namespace woj::test

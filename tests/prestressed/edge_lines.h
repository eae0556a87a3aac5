// What a brief report states of one edge of the section at tensioning or
// release (GB50010-2010 10.1.11): the sense the line names (σcc in
// compression, σct in tension), the stress and the verdict, from the line of
// WOJ-101, 103 and 104 that starts " 下边缘" or " 上边缘".
#pragma once
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace woj::test {

struct StatedEdge {
    bool found = false, tension = false, holds = false;
    double stress = std::nan("");
};

// `section`, where given, picks the line of one section by what its line
// names ("端截面", "跨中截面"); else the last line of the edge counts.
inline StatedEdge statedEdge(const std::vector<std::string>& brief, const std::string& edge,
                             const std::string& section = "") {
    StatedEdge e;
    const std::string c = " " + edge + "受压σcc=", t = " " + edge + "受拉σct=";
    for (const std::string& l : brief) {
        if (l.rfind(c, 0) != 0 && l.rfind(t, 0) != 0) continue;
        if (!section.empty() && l.find(section) == std::string::npos) continue;
        e.found = true;
        e.tension = l.rfind(t, 0) == 0;
        e.stress = std::stod(l.substr(c.size()));
        e.holds = l.find(",满足") != std::string::npos;
        // the verdict names the sense of the stress it is on
        EXPECT_NE(l.find(e.tension ? "拉应力要求" : "压应力要求"), std::string::npos) << l;
    }
    return e;
}

}  // namespace woj::test

// Dialog routine of WOJ-301 (dialog 145, rectangular anchor plate) and
// WOJ-302 (dialog 146, circular anchor plates): MODE 1 fills the dialog from
// the saved inputs (or the built-in defaults), MODE 0 reads and checks every
// field, saves the inputs and redraws the anchorage end.
#pragma once
#include <cstdint>

#include "runtime/real.h"
#include "shell/registry.h"

namespace woj {

void DLG711P(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, const int32_t& KEYID,
             int32_t& IERR, int32_t& IB, int32_t& IH, int32_t& IH2, int32_t& IDG, int32_t& JU,
             int32_t& JD, int32_t& ICS, int32_t& JSS, int32_t& L1, int32_t& N1, int32_t& L2,
             int32_t& N2, int32_t& JS, REAL& FL);

// The anchorage end as the dialog gives it, under the dialog routine's names.
struct AnchorageEnd {
    int32_t KEYID = 0, IB = 0, IH = 0, IH2 = 0, JU = 0, JD = 0, L1 = 0, N1 = 0, L2 = 0, N2 = 0;
};
// Whether 计算 would take this end: its sizes, plates, ducts and mesh pass
// every check the dialog routine makes of them.
bool anchorageEndTaken(const AnchorageEnd& e);
// The preview of the end in the current dialog's field 1003: drawn where
// 计算 would take the end, cleared where it would refuse it.
void drawAnchorageEnd(const AnchorageEnd& e);

}  // namespace woj

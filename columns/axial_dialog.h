// The dialog routine of the axial column check (dialog 102, calculation 202).
#pragma once
#include <cstdint>

#include "runtime/real.h"
#include "shell/registry.h"

namespace woj {

// MODE 1 fills the open dialog from the saved inputs (or the built-in
// defaults); MODE 0 reads and checks the fields into the variables, counts
// the input errors in IERR, saves the inputs and redraws the preview. The
// saved inputs have a file of their own behind the project folder
// (PATH(1:NPATH)), whatever PATH held on entry.
// Whether the preview may draw the section b x h (b 0: a circle of
// diameter h): not for a side under 50 mm, which 计算 refuses (the
// preview is cleared then).
bool axialPreviewTaken(int32_t IB, int32_t IH);

void BCCGPDLG(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, const int32_t& KEYID, int32_t& NBAR,
              int32_t& IB, int32_t& IH, int32_t& ICC, int32_t& ISS, int32_t& LH0, REAL& PJLMIN, REAL& ZL,
              int32_t& IERR);

}  // namespace woj

// The option lists of the prestressed dialogs: concrete grade, Ep of the
// tendon steel, tendon steel kind, duct kind and crack-control grade. A getter
// turns the selected entry into the code the calculations take (a fixed
// default when nothing valid is selected); a setter refills the list and
// selects the entry of a code.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shell/options.h"
#include "runtime/real.h"
#include "shell/dialogio.h"

namespace woj {

// The list texts, entry lengths 3, 6, 10, 14 and 4 bytes.
const std::vector<std::string>& listConcretePC();   // "C30" .. "C80"
const std::vector<std::string>& listEp();           // "190000" .. "205000"
const std::vector<std::string>& listSteelKind();    // "钢丝1470  " .. "螺纹筋1230"
const std::vector<std::string>& listDuctKind();     // "预埋金属波纹管" .. "无粘结预应力筋"
const std::vector<std::string>& listCrackGrade();   // "一级" "二级" "三级"

void GTCOMBPC(const int32_t& IFIELD, const ListTexts& LIST, int32_t& ICS);
// GB50010-2010 10.1.3: the control stress sigma_con = psi f_ptk - d of the
// tendons `JSS` (a steel-kind code; WOJ-101 and WOJ-104 pass their class's
// `strandOfClass`; d the anchor-mouth loss of 202, 0 elsewhere) against the
// floor of its kind and the limit of its kind raised by 0.05 (0.80 f_ptk
// for wires and strands, 0.75 f_ptk for medium-strength wires, 0.90 f_pyk
// for threaded bars). Wires and strands 不应 go below 0.4 f_ptk: refused
// (a smaller one gave negative losses with a verdict). Threaded bars 不宜
// go below 0.5 f_pyk: a warning, the calculation runs (only a sigma_con of
// 0 or less is refused). A larger one than the raised limit passed checks
// with a prestress the code does not allow (202: psi 0.95 turned "不满足抗裂
// 要求" into "满足"). Each box gives sigma_con with psi as typed and the
// kind's own bound with its numbers; a stress between the limit and the
// raised one is computed, and both reports say so.
bool checkControlStress(REAL psi, int32_t JSS, int32_t d, int32_t& IERR, InputTally tally = InputTally::SetOne);
// WOJ-203's effective prestress sigma_pe: the control stress is at least
// that, so one above the raised limit of 10.1.3 is refused, naming the field.
bool checkEffectivePrestress(int32_t spe, int32_t JSS, int32_t& IERR, InputTally tally = InputTally::AddOne);

// GB50010-2010 7.1.2: d_eq of the tension steel carries the crack width's
// bar term (0.08 d_eq / rho_te). At 0 or less the term vanished and a width
// passed that 20 mm failed by far (0.0320 mm where it was 0.1129). Refused
// where there is tension steel (`steelArea` = A_p + A_s > 0); the "错误！" box
// names the field.
bool checkEquivalentDiameter(REAL deq, REAL steelArea, int32_t& IERR);

void STCOMBPC(const int32_t& ICS, const int32_t& IFIELD, const ListTexts& LIST);
void GTCOMBEP(const int32_t& IFIELD, const ListTexts& LIST, REAL& EP);
void STCOMBEP(const REAL& EP, const int32_t& IFIELD, const ListTexts& LIST);
void GTCOMPCJ(const int32_t& IFIELD, const ListTexts& LIST, int32_t& JSS);
void STCOMPCJ(const int32_t& JSS, const int32_t& IFIELD, const ListTexts& LIST);
void GTCOMKD(const int32_t& IFIELD, const ListTexts& LIST, int32_t& KD);
void STCOMKD(const int32_t& KD, const int32_t& IFIELD, const ListTexts& LIST);
void GTCOMCRK(const int32_t& IFIELD, const ListTexts& LIST, int32_t& KZY);
void STCOMCRK(const int32_t& KZY, const int32_t& IFIELD, const ListTexts& LIST);

}  // namespace woj

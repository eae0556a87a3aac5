// Every box a calculation shows about its inputs, provoked from its dialog as
// the user would: the box names each field by a caption (or [Names] entry)
// that dialog shows as that calculation opens it, never by a code symbol the
// dialog does not show (AS for As, M for Mq, LH0 for lo, b'f in a dialog
// whose flange is bf). A quantity that is no field says what it is. The
// sizes of WOJ-301 and WOJ-302 are in bearing_punching_torsion/
// lb_dialog_test.cpp, with their previews; a box no input can provoke (a
// value the field's range refuses first, a field the calculation hides) has
// no row, nor has the shell's own refusal of a text, except where the
// calculation words it (501 to 505's σpc,m).
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "runtime/text.h"
#include "tests/shell/shell_fixture.h"

namespace woj::test::messages {
namespace {

// What the user does before 计算: types a text, picks a list entry or sets
// a check box.
struct Act {
    enum Kind { Type, Pick, Tick } kind;
    int32_t field;
    const char* text;
    int32_t value;
};
Act type(int32_t field, const char* text) { return {Act::Type, field, text, 0}; }
Act pick(int32_t field, int32_t entry) { return {Act::Pick, field, nullptr, entry}; }
Act tick(int32_t field, int32_t state) { return {Act::Tick, field, nullptr, state}; }

struct Row {
    const char* calc;                   // the KEYID, or lib1027 / lib1048
    std::vector<Act> acts;              // over the calculation's clean inputs
    std::vector<const char*> boxes;     // what 计算 shows (reopen: what the dialog shows as it opens again)
    std::vector<const char*> names;     // the captions those boxes name
    std::vector<const char*> derived{}; // symbols of quantities that are no field, each said in words
    bool reopen = false;                // computed, closed and opened again
};

// How each calculation's dialog opens, and the inputs that compute clean
// from its defaults (some defaults fail their own checks on purpose).
struct Opening {
    int32_t command;   // 0: a dialog no menu command opens
    int32_t dialog, keyid, button;
    std::vector<Act> clean;
};

std::map<std::string, Opening> openings() {
    std::map<std::string, Opening> out;
    for (const Descriptor* d : allDescriptors())
        if (d->menu.command != 0 && d->menu.dialog != 0 && d->compute.button != 0)
            out[std::to_string(d->KEYID)] = {d->menu.command, d->menu.dialog, d->KEYID, d->compute.button, {}};
    out["206"] = {0, 128, 206, 1123, {}};
    out["lib1027"] = {0, 102, 202, 1027, {}};
    out["lib1048"] = {0, 103, 301, 1048, {}};
    // Tendons and moments (101, 104); no flanges and a tendon as long as the
    // span (102, 103), with friction and tendons (103); the four areas
    // (203); C30 under prestress and meshes 50 apart (301, 302); a torque (401); the loads and
    // bars 805 and 807 need; a column height and its bars (1027).
    out["101"].clean = {type(1019, "600"), type(1023, "100")};
    out["102"].clean = {type(1091, "0"), type(1093, "0"), type(1066, "6.00")};
    out["103"].clean = {type(1091, "0"), type(1093, "0"), type(1066, "6.00"), type(1067, "0.0015"),
                        type(1017, "600")};
    out["104"].clean = {type(1019, "600"), type(1066, "100")};
    out["203"].clean = {type(1007, "300"), type(1015, "200"), type(1017, "500"), type(1019, "600")};
    out["301"].clean = out["302"].clean = {pick(1035, 3), type(1119, "50")};
    out["401"].clean = {type(1015, "20")};
    out["805"].clean = {type(1007, "100"), type(1017, "1256"), type(1064, "500")};
    out["807"].clean = {type(1007, "100"), type(1017, "1256")};
    out["lib1027"].clean = {type(1042, "3000"), type(1015, "1000")};
    return out;
}

// The lists: concrete C20 C25 C30 ... (C30 C35 ... under prestress, C25
// C30 ... in 805 and 1201), steel 235 300 335 400 500 600.
const std::vector<Row> kRows = {
    // Each calculation as it opens, with the inputs above: nothing to say.
    {"101", {}, {}, {}}, {"102", {}, {}, {}}, {"103", {}, {}, {}}, {"104", {}, {}, {}}, {"201", {}, {}, {}},
    {"202", {}, {}, {}}, {"203", {}, {}, {}}, {"204", {}, {}, {}}, {"206", {}, {}, {}}, {"301", {}, {}, {}},
    {"302", {}, {}, {}}, {"401", {}, {}, {}}, {"501", {}, {}, {}}, {"502", {}, {}, {}}, {"503", {}, {}, {}},
    {"504", {}, {}, {}}, {"505", {}, {}, {}}, {"801", {}, {}, {}}, {"802", {}, {}, {}}, {"803", {}, {}, {}},
    {"804", {}, {}, {}}, {"805", {}, {}, {}}, {"807", {}, {}, {}}, {"1201", {}, {}, {}},
    {"lib1027", {}, {}, {}}, {"lib1048", {}, {}, {}},

    // WOJ-101: b, h, b'f, h'f, bf, hf, ap, a'p, as, a's, lo, A'p, Ap, As, A's,
    // M, Mk, Mq, ψ, a, △t, l, β, deq, cs.
    {"101", {type(1059, "40"), type(1086, "40")},
     {"输入的 b 不能小于允许值 50 mm！", "输入的 h 不能小于允许值 50 mm！"}, {"b", "h"}},
    {"101", {type(1089, "300")}, {"b'f与h'f应同为0或同＞0！"}, {"b'f", "h'f"}},
    {"101", {type(1119, "300")}, {"bf与hf应同为0或同＞0！"}, {"bf", "hf"}},
    {"101", {type(1087, "800")}, {"钢筋中心至混凝土近边距离ap必须小于截面高 h ！"}, {"ap", "h"}},
    {"101", {type(1057, "800"), type(1121, "850")}, {"钢筋中心至混凝土近边距离as、a'p必须小于截面高 h ！"},
     {"as", "a'p", "h"}},
    {"101", {type(1089, "300"), type(1007, "400"), type(1119, "300"), type(1015, "400")},
     {"翼缘总厚度h'f+hf不得大于截面高度h！"}, {"h'f", "hf", "h"}},
    {"101", {type(1019, "0")}, {"预应力筋面积Ap必须大于0！"}, {"Ap"}},
    {"101", {type(1023, "0")}, {"弯矩标准值Mk必须大于0！"}, {"Mk"}},
    {"101", {type(1043, "0")}, {"预应力筋张拉系数ψ必须大于0！"}, {"预应力筋张拉系数ψ"}},
    // σcon and fptk are the clause's: the control stress and the strength of
    // the tendon chosen (ψfptk their product).
    {"101", {type(1043, "0.3")}, {"预应力筋张拉系数ψ不应小于0.40（σcon=ψfptk=0.30×1470=441.0MPa<0.40Fptk=0.40×1470=588.0MPa，GB50010-2010第10.1.3条消除应力钢丝的σcon≥0.4fptk）！"},
     {"预应力筋张拉系数ψ"}, {"σcon", "ψfptk", "fptk", "Fptk"}},
    {"101", {type(1064, "4")}, {"筋的张拉长度l不能小于计算跨度lo！"}, {"筋的张拉长度l", "计算跨度lo"}},
    {"101", {type(1064, "0")}, {"筋的张拉长度l不能小于计算跨度lo！", "筋的张拉长度l必须大于0！"},
     {"筋的张拉长度l", "计算跨度lo"}},
    {"101", {type(1046, "0")}, {"下部钢筋的等效直径deq必须大于0！"}, {"deq"}},

    // WOJ-102: b, h, b'f, h'f, bf, hf, ap, the lists, ψ, lo, l, ep, gk, qk.
    {"102", {type(1059, "40"), type(1086, "40")},
     {"输入的 b 不能小于允许值 50 mm！", "输入的 h 不能小于允许值 50 mm！", "ap须小于截面高度h！"}, {"b", "h", "ap"}},
    {"102", {pick(1036, 1)}, {"裂缝控制等级暂时不能更改！"}, {"裂缝控制等级"}},
    {"102", {type(1089, "300")}, {"b'f与h'f应同为0或同＞0！"}, {"b'f", "h'f"}},
    {"102", {type(1119, "300")}, {"bf与hf应同为0或同＞0！"}, {"bf", "hf"}},
    {"102", {type(1089, "300"), type(1091, "400"), type(1119, "300"), type(1093, "400")},
     {"翼缘厚度h'f+hf须小于截面高度h！"}, {"h'f", "hf", "h"}},
    {"102", {type(1057, "800")}, {"ap须小于截面高度h！"}, {"ap", "h"}},
    {"102", {type(1066, "4")}, {"筋张拉投影长度l不能小于计算跨度lo！"}, {"筋张拉投影长度l", "计算跨度lo"}},
    {"102", {type(1043, "0.3")}, {"预应力筋张拉系数ψ不应小于0.40（σcon=ψfptk=0.30×1470=441.0MPa<0.40Fptk=0.40×1470=588.0MPa，GB50010-2010第10.1.3条消除应力钢丝的σcon≥0.4fptk）！"},
     {"预应力筋张拉系数ψ"}, {"σcon", "ψfptk", "fptk", "Fptk"}},

    // WOJ-103: b, h, b'f, h'f, bf, hf, ap, a'p, as, a's, lo, l, Ap, A'p, As,
    // A's, ψ, a, rc, θ, k, μ, 孔洞D, 孔洞数, gk, qk.
    {"103", {type(1059, "40"), type(1086, "40")},
     {"输入的 b 不能小于允许值 50 mm！", "输入的 h 不能小于允许值 50 mm！"}, {"b", "h"}},
    {"103", {type(1089, "300")}, {"b'f与h'f应同为0或同＞0！"}, {"b'f", "h'f"}},
    {"103", {type(1119, "300")}, {"bf与hf应同为0或同＞0！"}, {"bf", "hf"}},
    {"103", {type(1121, "900")}, {"钢筋中心至混凝土近边距离a's必须小于截面高 h ！"}, {"a's", "h"}},
    {"103", {type(1089, "300"), type(1091, "400"), type(1119, "300"), type(1093, "400")},
     {"翼缘厚度h'f+hf须小于截面高度h！"}, {"h'f", "hf", "h"}},
    {"103", {type(1061, "200")}, {"孔洞D须小于腹板宽度b！", "孔洞须在截面高度内(D/2≤ap≤h-D/2)！"},
     {"孔洞D", "b", "ap", "h"}},
    {"103", {type(1057, "20")}, {"孔洞须在截面高度内(D/2≤ap≤h-D/2)！"}, {"D", "ap", "h"}},
    {"103", {type(1066, "4")}, {"筋张拉投影长度l不能小于计算跨度lo！"}, {"筋张拉投影长度l", "计算跨度lo"}},
    // lf: the reverse friction length, said in words.
    {"103", {type(1067, "0")}, {"摩擦系数k与系数μ不能同时为0（反向摩擦影响长度lf无解）！"}, {"摩擦系数k", "系数μ"},
     {"lf"}},
    // Ac, In and I0: the net section's area and inertias, said in words.
    {"103", {type(1059, "100"), type(1086, "200"), type(1090, "100"), type(1122, "5"), type(1021, "15000")},
     {"扣除孔道和非预应力钢筋后的混凝土截面面积Ac必须大于零！"}, {}, {"Ac"}},
    {"103", {type(1086, "400"), type(1090, "100"), type(1061, "190"), type(1122, "2"), type(1057, "95")},
     {"扣除孔道后的截面惯性矩In、I0必须大于零,孔洞数或孔洞D过大！"}, {"孔洞数", "孔洞D"}, {"In", "I0"}},
    {"103", {type(1043, "0.3")}, {"预应力筋张拉系数ψ不应小于0.40（σcon=ψfptk=0.30×1470=441.0MPa<0.40Fptk=0.40×1470=588.0MPa，GB50010-2010第10.1.3条消除应力钢丝的σcon≥0.4fptk）！"},
     {"预应力筋张拉系数ψ"}, {"σcon", "ψfptk", "fptk", "Fptk"}},

    // WOJ-104 (dialog 149 without flanges, A's and M; Mq shown as Mk): b, h,
    // ap, as, lo, Ap, As, Mk, ψ, a, △t, l, deq, cs.
    {"104", {type(1059, "40"), type(1086, "40")},
     {"输入的 b 不能小于允许值 50 mm！", "输入的 h 不能小于允许值 50 mm！"}, {"b", "h"}},
    {"104", {type(1087, "800")}, {"钢筋中心至混凝土近边距离ap必须小于截面高 h ！"}, {"ap", "h"}},
    {"104", {type(1059, "150"), type(1122, "99")}, {"保护层厚度cs过大，截面核心不存在 ！"}, {"cs"}},
    {"104", {type(1019, "0")}, {"预应力筋面积Ap必须大于0！"}, {"Ap"}},
    {"104", {type(1066, "0")}, {"弯矩标准值Mk必须大于0！"}, {"Mk"}},
    {"104", {type(1043, "0.3")}, {"预应力筋张拉系数ψ不应小于0.40（σcon=ψfptk=0.30×1470=441.0MPa<0.40Fptk=0.40×1470=588.0MPa，GB50010-2010第10.1.3条消除应力钢丝的σcon≥0.4fptk）！"},
     {"预应力筋张拉系数ψ"}, {"σcon", "ψfptk", "fptk", "Fptk"}},
    {"104", {type(1064, "0")}, {"筋的张拉长度l不能小于计算跨度lo！", "筋的张拉长度l必须大于0！"},
     {"筋的张拉长度l", "计算跨度lo"}},
    {"104", {type(1046, "0")}, {"下部钢筋的等效直径deq必须大于0！"}, {"deq"}},
    {"104", {type(1059, "100"), type(1086, "100"), type(1019, "9000"), type(1088, "1500")},
     {"扣除预应力筋和非预应力钢筋后的混凝土截面面积Ac必须大于零！"}, {}, {"Ac"}},

    // WOJ-201: 宽b, 高h, f'cu, ψ, 构件长, a, △t, 张拉端间距, As, Ap.
    {"201", {type(1042, "40"), type(1057, "40")},
     {"输入的 宽b 不能小于允许值 50 mm！", "输入的 高h 不能小于允许值 50 mm！"}, {"宽b", "高h"}},
    {"201", {type(1023, "5")}, {"张拉端间距不能小于构件长！"}, {"张拉端间距", "构件长"}},
    {"201", {type(1023, "0")}, {"张拉端间距不能小于构件长！", "张拉端间距必须大于零！"}, {"张拉端间距", "构件长"}},
    {"201", {type(1007, "0.3")}, {"预应力筋张拉系数ψ不应小于0.40（σcon=ψfptk=0.30×1470=441.0MPa<0.40Fptk=0.40×1470=588.0MPa，GB50010-2010第10.1.3条消除应力钢丝的σcon≥0.4fptk）！"},
     {"张拉系数ψ"}, {"σcon", "ψfptk", "fptk", "Fptk"}},
    {"201", {type(1015, "50000")}, {"扣除非预应力钢筋后的混凝土截面面积Ac必须大于零！"}, {}, {"Ac"}},

    // WOJ-202: 宽b, 高h, 孔数, 孔D, f'cu, ψ, k, μ, 构件长, a, d, As, Ap, N, Nk.
    {"202", {type(1042, "40"), type(1057, "40")},
     {"输入的 宽b 不能小于允许值 50 mm！", "输入的 高h 不能小于允许值 50 mm！"}, {"宽b", "高h"}},
    {"202", {type(1090, "40")}, {"张拉时混凝土立方体强度标准值f'cu不能高于28天后强度！"}, {"f'cu"}},
    {"202", {type(1086, "0")}, {"构件长度必须大于零！"}, {"构件长"}},
    {"202", {type(1059, "150")},
     {"孔数 = 1、孔D = 150 的孔道在 宽b×高h = 200×200 的截面内放不下：孔壁至构件边缘的净距须不小于 75 mm！"},
     {"孔数", "孔D", "宽b", "高h"}},
    {"202", {type(1015, "50000")}, {"扣除孔道和非预应力钢筋后的混凝土截面面积Ac必须大于零！"}, {}, {"Ac"}},
    {"202", {type(1007, "0.4"), type(1120, "60")},
     {"张拉控制应力σcon=ψfptk-d=0.40×1470-60=528.0MPa不应小于0.40Fptk=0.40×1470=588.0MPa（GB50010-2010第10.1.3条"
      "消除应力钢丝），请加大张拉系数ψ或减小锚口损失d！"},
     {"张拉系数ψ", "d"}, {"σcon", "ψfptk", "fptk", "Fptk"}},

    // WOJ-203: b, h, as, a's, ap, a'p, e, 有效预应力, A's, A'p, Ap, As.
    {"203", {type(1090, "40"), type(1120, "40")},
     {"输入的 b 不能小于允许值 50 mm！", "输入的 h 不能小于允许值 50 mm！"}, {"b", "h"}},
    {"203", {type(1042, "0")}, {"钢筋中心至混凝土近边距离as不能是 0 ！"}, {"as"}},
    {"203", {type(1057, "0")}, {"A's＞0，a's不能等于0！"}, {"A's", "a's"}},
    {"203", {type(1007, "0")}, {"A's=0.0，a's应填 0 ！"}, {"A's", "a's"}},
    {"203", {type(1120, "80")}, {"钢筋中心至混凝土近边距离ap、a'p必须小于截面高 h ！"}, {"ap", "a'p", "h"}},
    {"203", {type(1059, "200"), type(1086, "200")}, {"两侧钢筋中心至近边距离之和ap+a'p必须小于截面高 h ！"},
     {"ap", "a'p", "h"}},
    {"203", {type(1119, "1500")},
     {"有效预应力σpe=1500MPa超过GB50010-2010第10.1.3条钢绞线张拉控制应力的最大允许值0.80Fptk=0.80×1720=1376.0MPa"
      "（张拉控制应力不小于有效预应力），请核对有效预应力！"},
     {"有效预应力"}, {"σpe", "Fptk"}},
    // ZUN-205 (204, dialog 128 relabelled): b, h, a=a', 混凝土, 纵筋, A's, M, N.
    {"204", {type(1086, "40"), type(1089, "40")},
     {"输入的 b 不能小于允许值 50 mm！", "输入的 h 不能小于允许值 50 mm！", "钢筋中心至混凝土近边距离a不能大于等于h/2 ！"},
     {"b", "h", "a"}},
    {"204", {type(1042, "0")}, {"钢筋中心至混凝土近边距离a不能是 0 ！"}, {"a"}},
    {"204", {type(1042, "300")}, {"钢筋中心至混凝土近边距离a不能大于等于h/2 ！"}, {"a", "h"}},
    {"204", {pick(1035, 1)}, {"钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, {"混凝土"}},
    {"204", {pick(1035, 2), pick(1036, 3)}, {"HRB500及以上钢筋不应用于混凝土强度等级低于C30 ！"}, {"混凝土"}},
    // 206 (dialog 128 as it stands): also As and the seismic check box.
    {"206", {type(1042, "0")}, {"钢筋中心至混凝土近边距离a不能是 0 ！"}, {"a"}},
    {"206", {type(1042, "300")}, {"钢筋中心至混凝土近边距离a不能大于等于h/2 ！"}, {"a", "h"}},
    {"206", {type(1017, "1000"), tick(1060, 1)}, {"抗震计算仅用于A's=As的情况！"}, {"A's", "As"}},

    // WOJ-301 and WOJ-302 beyond the sizes (tests/bearing_punching_torsion/
    // lb_dialog_test.cpp): the grades and a mesh without length.
    {"301", {pick(1035, 2)}, {"预应力混凝土结构构件，混凝土强度等级不能低于C30 ！"}, {"混凝土"}},
    {"302", {pick(1035, 2), pick(1036, 5)},
     {"预应力混凝土结构构件，混凝土强度等级不能低于C30 ！", "500级和以上钢筋不能用在低于C30混凝土中 ！"}, {"混凝土"}},
    {"301", {type(1089, "0")}, {"竖向筋长和横向筋长必须大于 0 ！"}, {"竖向筋长", "横向筋长"}},
    {"302", {type(1086, "0")}, {"竖向筋长和横向筋长必须大于 0 ！"}, {"竖向筋长", "横向筋长"}},
    {"301", {type(1119, "100")}, {"钢筋间距宜在30~80mm之间（规范6.6.3条）！"}, {"钢筋间距"}},
    {"302", {type(1119, "29")}, {"钢筋间距宜在30~80mm之间（规范6.6.3条）！"}, {"钢筋间距"}},

    // WOJ-401: b, h, a, 纵筋保护层厚度c, the grades, 直径|肢数, T, N, V, M, ζ,
    // 集中力距支座.
    {"401", {type(1015, "0")}, {"扭矩T不能≤ 0 ！"}, {"T"}},
    {"401", {type(1089, "40"), type(1119, "40")},
     {"输入的 b 不能小于允许值 50 mm！", "输入的 h 不能小于允许值 50 mm！"}, {"b", "h"}},
    {"401", {pick(1035, 1)}, {"钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, {"混凝土"}},
    {"401", {pick(1036, 6)}, {"此功能对600级钢筋暂不能计算！", "500级和以上钢筋不能用在低于C30混凝土中 ！"}, {"混凝土"}},
    {"401", {pick(1036, 5), pick(1037, 5)},
     {"500级和以上钢筋不能用在低于C30混凝土中 ！", "500级和以上钢筋不能用在低于C30混凝土中 ！"}, {"混凝土"}},
    {"401", {type(1042, "0")}, {"保护层厚度不能是 0 ！"}, {"保护层厚度"}},
    {"401", {type(1042, "130")}, {"保护层厚度c过大，截面核心不存在 ！"}, {"c"}},
    {"401", {type(1057, "0")}, {"钢筋中心至混凝土近边距离a不能是 0 ！"}, {"a"}},
    {"401", {type(1057, "500")}, {"钢筋中心至混凝土近边距离a必须小于截面高 h ！"}, {"a", "h"}},
    {"401", {type(1059, "0")}, {"箍筋肢数不能小于 1 ！"}, {"肢数"}},
    {"401", {type(1119, "900")}, {"梁截面高h大于800 mm，箍筋直径不得小于 8 mm！"}, {"h", "直径"}},

    // WOJ-501 to 504: 短边B, 长边L或D, 板厚h, a, l, the position, the grades,
    // 柱类型影响系数, 弯起角度, σpc,m, the load or the bars' area, 抗震设计.
    {"501", {type(1007, "0")}, {"力设计值不能是 0 ！"}, {"力设计值"}},
    {"501", {type(1023, "0.5")}, {"σpc,m值可是0，或介于1.0-3.5之间 ！"}, {"σpc,m"}},
    // The field's range refuses what lies outside 0 to 3.5 in words that
    // agree with the warning above (not "应在 0 ~ 3.5 之间").
    {"501", {type(1023, "3.6")},
     {"输入的 混凝土有效预压应力平均值σpc,m(N/mm^2) = 3.6，σpc,m 不能大于 3.5（σpc,m值可是0，或介于1.0-3.5之间）！"},
     {"σpc,m"}},
    {"501", {type(1057, "0")}, {"板厚h不能≤0 ！"}, {"板厚h"}},
    {"501", {type(1086, "40"), type(1089, "40")},
     {"短边B不能小于50 mm（圆截面柱填0）！", "长边L或D不能小于50 mm！"}, {"短边B", "长边L或D"}},
    {"501", {pick(1035, 1)}, {"钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, {"混凝土"}},
    {"501", {pick(1036, 6)}, {"此功能对600级钢筋暂不能计算！", "500级和以上钢筋不能用在低于C30混凝土中 ！"}, {"混凝土"}},
    {"501", {pick(1036, 5)}, {"500级和以上钢筋不能用在低于C30混凝土中 ！"}, {"混凝土"}},
    {"501", {type(1042, "0")}, {"板筋中心至板表面距离a不能是 0 ！"}, {"板筋中心至板表面距离a"}},
    {"501", {type(1042, "100")}, {"板筋中心至板表面距离a必须小于板厚h ！"}, {"板筋中心至板表面距离a", "板厚h"}},
    // The critical perimeter is no field: said in words, with its length.
    {"501", {type(1059, "5000")}, {"临界周长应扣除的长度必须小于临界周长870mm！"}, {"临界周长应扣除的长度"}},
    {"502", {type(1086, "40"), type(1089, "40"), type(1057, "0")},
     {"板厚h不能≤0 ！", "短边B不能小于50 mm（圆截面柱填0）！", "长边L或D不能小于50 mm！"},
     {"板厚h", "短边B", "长边L或D"}},
    {"502", {type(1042, "0")}, {"板筋中心至板表面距离a不能是 0 ！"}, {"板筋中心至板表面距离a"}},
    {"503", {type(1007, "0")}, {"箍筋总截面面积Asvu不能是 0 ！"}, {"箍筋总截面面积Asvu"}},
    {"503", {type(1059, "5000")}, {"临界周长应扣除的长度必须小于临界周长870mm！"}, {"临界周长应扣除的长度"}},
    {"504", {type(1007, "0")}, {"弯起筋总截面积Asbu不能是 0 ！"}, {"弯起筋总截面积Asbu"}},
    {"504", {type(1086, "40"), type(1089, "40")},
     {"短边B不能小于50 mm（圆截面柱填0）！", "长边L或D不能小于50 mm！"}, {"短边B", "长边L或D"}},

    // WOJ-505: 边长B, 边长L, 板厚h, a, l, the free edge, the grades, 柱类型
    // 影响系数, 抗震等级, σpc,m, Fl, M.
    {"505", {type(1007, "0")}, {"力设计值不能≤ 0 ！"}, {"力设计值"}},
    {"505", {type(1023, "0.5")}, {"σpc,m值可是0，或介于1.0-3.5之间 ！"}, {"σpc,m"}},
    {"505", {type(1023, "-0.5")},
     {"输入的 混凝土有效预压应力平均值σpc,m(N/mm^2) = -0.5，σpc,m 不能小于 0（σpc,m值可是0，或介于1.0-3.5之间）！"},
     {"σpc,m"}},
    {"505", {type(1057, "50")}, {"板厚h不能≤ 50mm ！"}, {"板厚h"}},
    {"505", {type(1086, "40"), type(1089, "40")}, {"边长B不得小于50 mm！", "边长L不得小于50 mm！"},
     {"边长B", "边长L"}},
    {"505", {pick(1035, 1)}, {"钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, {"混凝土"}},
    {"505", {pick(1035, 2), pick(1037, 5)}, {"500级和以上钢筋不能用在低于C30混凝土中 ！"}, {"混凝土"}},
    {"505", {type(1042, "0")}, {"板筋中心至板表面距离a不能是 0 ！"}, {"板筋中心至板表面距离a"}},
    {"505", {type(1042, "100")}, {"板筋中心至板表面距离a必须小于板厚h ！"}, {"板筋中心至板表面距离a", "板厚h"}},
    {"505", {type(1059, "5000")}, {"临界周长应扣除的长度必须小于临界周长870mm！"}, {"临界周长应扣除的长度"}},
    // ZUN-801 to 803: b, h, a (802, 803), 纵筋保护层厚度cs, Nq or Mq, the
    // grade, Es, deq, As, e0 (802), 受重复荷载构件.
    {"801", {type(1007, "0")}, {"荷载值Nq不能≤ 0 ！"}, {"Nq"}},
    {"801", {type(1015, "0")}, {"等效直径不能是 0 ！"}, {"等效直径"}},
    {"801", {type(1017, "0")}, {"As不能≤ 0 ！"}, {"As"}},
    {"801", {type(1059, "40"), type(1086, "40")},
     {"输入的 b 不能小于允许值 50 mm！", "输入的 h 不能小于允许值 50 mm！"}, {"b", "h"}},
    {"801", {pick(1035, 1)}, {"钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, {"混凝土"}},
    {"801", {type(1042, "0")}, {"保护层厚度不能是 0 ！"}, {"保护层厚度"}},
    {"801", {type(1042, "100")}, {"保护层厚度cs过大，截面核心不存在 ！"}, {"cs"}},
    {"802", {type(1007, "0")}, {"荷载值Nq不能≤ 0 ！"}, {"Nq"}},
    {"802", {type(1057, "0")}, {"钢筋中心至混凝土近边距离a不能是 0 ！"}, {"a"}},
    {"802", {type(1057, "200")}, {"钢筋中心至混凝土近边距离a不能≥ h/2 ！"}, {"a", "h"}},
    {"803", {type(1007, "0")}, {"荷载值Mq不能≤ 0 ！"}, {"Mq"}},
    {"803", {type(1057, "0")}, {"钢筋中心至混凝土近边距离a不能是 0 ！"}, {"a"}},
    {"803", {type(1057, "400")}, {"钢筋中心至混凝土近边距离a不能≥ h ！"}, {"a", "h"}},

    // ZUN-804: b, h, a, bf, hf, cs, the grade, Es, deq, As, Mq.
    {"804", {type(1007, "0")}, {"荷载值Mq不能≤ 0 ！"}, {"Mq"}},
    {"804", {type(1015, "0")}, {"等效直径不能是 0 ！"}, {"等效直径"}},
    {"804", {type(1017, "0")}, {"As不能≤ 0 ！"}, {"As"}},
    {"804", {type(1059, "40"), type(1089, "40")},
     {"输入的 b 不能小于允许值 50 mm！", "输入的 h 不能小于允许值 50 mm！", "hf不能大于h！"}, {"b", "h", "hf"}},
    {"804", {type(1086, "249")}, {"bf不应小于b！"}, {"bf", "b"}},
    {"804", {type(1086, "0")}, {"bf与hf应同为0或同＞0！"}, {"bf", "hf"}},
    {"804", {type(1019, "600")}, {"hf不能大于h！"}, {"hf", "h"}},
    {"804", {pick(1035, 1)}, {"钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, {"混凝土"}},
    {"804", {type(1042, "0")}, {"保护层厚度cs不能是 0 ！"}, {"cs"}},
    {"804", {type(1042, "125")}, {"保护层厚度cs过大，截面核心不存在 ！"}, {"cs"}},
    {"804", {type(1057, "0")}, {"钢筋中心至混凝土近边距离a不能是 0 ！"}, {"a"}},
    {"804", {type(1057, "600")}, {"钢筋中心至混凝土近边距离a不能≥ h ！"}, {"a", "h"}},

    // ZUN-805: b, h, lo, b'f, h'f, a, bf, hf, cs, the grade, Es, A's, As,
    // deq, Mq, Nq, 受重复荷载构件. A flange narrower than the web, or as deep
    // as the section, is said once, by its field (a second box said it again).
    {"805", {type(1086, "40"), type(1089, "40")},
     {"输入的 b 不能小于允许值 50 mm！", "输入的 h 不能小于允许值 50 mm！"}, {"b", "h"}},
    {"805", {type(1007, "0")}, {"Mq 不能≤ 0 ！"}, {"Mq"}},
    {"805", {type(1017, "0")}, {"As不能≤ 0 ！"}, {"As"}},
    {"805", {type(1042, "40")}, {"跨度lo不能≤50mm ！"}, {"lo"}},
    {"805", {type(1021, "249"), type(1023, "100")}, {"翼缘宽度b'f不得小于腹板宽度b！"}, {"b'f", "b"}},
    {"805", {type(1043, "249"), type(1046, "100")}, {"翼缘宽度bf不得小于腹板宽度b！"}, {"bf", "b"}},
    {"805", {type(1021, "600"), type(1023, "500")},
     {"翼缘厚度h'f不得大于截面高度h！", "翼缘总厚度h'f+hf不得大于截面高度h！"}, {"h'f", "h"}},
    {"805", {type(1043, "600"), type(1046, "500")},
     {"翼缘厚度hf不得大于截面高度h！", "翼缘总厚度h'f+hf不得大于截面高度h！"}, {"hf", "h"}},
    {"805", {type(1021, "600"), type(1023, "300"), type(1043, "600"), type(1046, "300")},
     {"翼缘总厚度h'f+hf不得大于截面高度h！"}, {"h'f", "hf", "h"}},
    {"805", {type(1021, "600")}, {"b'f与h'f应同为0或同＞0！"}, {"b'f", "h'f"}},
    {"805", {type(1046, "100")}, {"bf与hf应同为0或同＞0！"}, {"bf", "hf"}},
    {"805", {type(1065, "0")}, {"等效直径deq不能是0！"}, {"deq"}},
    {"805", {type(1064, "0")}, {"偏压构件，Nq不能是0！"}, {"Nq"}},
    {"805", {type(1057, "0")}, {"钢筋中心至混凝土近边距离a不能是 0 ！"}, {"a"}},
    {"805", {type(1057, "500")}, {"钢筋中心至混凝土近边距离a不能大于截面高度 h ！"}, {"a", "h"}},
    {"805", {type(1059, "0")}, {"最外层纵向钢筋外边缘至受拉区底边距离cs不能是 0 ！"}, {"cs"}},
    {"805", {type(1059, "125")}, {"保护层厚度cs过大，截面核心不存在 ！"}, {"cs"}},

    // ZUN-807 (dialog 114 without cs, deq and Nq).
    {"807", {type(1086, "40"), type(1089, "40")},
     {"输入的 b 不能小于允许值 50 mm！", "输入的 h 不能小于允许值 50 mm！"}, {"b", "h"}},
    {"807", {type(1007, "0")}, {"Mq 不能≤ 0 ！"}, {"Mq"}},
    {"807", {type(1017, "0")}, {"As不能≤ 0 ！"}, {"As"}},
    {"807", {type(1042, "0")}, {"跨度lo不能≤0！"}, {"lo"}},
    {"807", {type(1021, "249"), type(1023, "100")}, {"翼缘宽度b'f不得小于腹板宽度b！"}, {"b'f", "b"}},
    {"807", {type(1043, "249"), type(1046, "100")}, {"翼缘宽度bf不得小于腹板宽度b！"}, {"bf", "b"}},
    {"807", {type(1021, "600"), type(1023, "500")},
     {"翼缘厚度h'f不得大于截面高度h！", "翼缘总厚度h'f+hf不得大于截面高度h！"}, {"h'f", "h"}},
    {"807", {type(1043, "600"), type(1046, "500")},
     {"翼缘厚度hf不得大于截面高度h！", "翼缘总厚度h'f+hf不得大于截面高度h！"}, {"hf", "h"}},
    {"807", {type(1021, "600")}, {"b'f与h'f应同为0或同＞0！"}, {"b'f", "h'f"}},
    {"807", {type(1046, "100")}, {"bf与hf应同为0或同＞0！"}, {"bf", "hf"}},
    {"807", {pick(1035, 1)}, {"钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, {"混凝土"}},
    {"807", {type(1057, "0")}, {"钢筋中心至混凝土近边距离a不能是 0 ！"}, {"a"}},
    {"807", {type(1057, "500")}, {"钢筋中心至混凝土近边距离a不能大于截面高度 h ！"}, {"a", "h"}},

    // ZUN-1201: b, h, b'f, h'f, bf, hf, a, a', the grades, As, A's, 肢数,
    // 直径, 间距 s, Mfmax, Mfmin, Vfmax, Vfmin.
    {"1201", {type(1090, "40"), type(1120, "40")},
     {"输入的 b 不能小于允许值 50 mm！", "输入的 h 不能小于允许值 50 mm！"}, {"b", "h"}},
    {"1201", {pick(1035, 1), pick(1036, 5)},
     {"承受重复荷载作用的钢筋混凝土结构构件，混凝土强度等级不能低于C30 ！", "此功能对335和400级之外的钢筋不能计算！",
      "500级和以上钢筋不能用在低于C30混凝土中 ！"},
     {"混凝土"}},
    {"1201", {pick(1037, 2)}, {"此功能对335和400级之外的箍筋不能计算！"}, {"箍筋"}},
    {"1201", {type(1089, "399"), type(1023, "100")}, {"b'f不应小于b！"}, {"b'f", "b"}},
    {"1201", {type(1119, "399"), type(1046, "100")}, {"bf不应小于b！", "ZUN还不能用于工字形截面！"}, {"bf", "b"}},
    // A bottom flange as wide as the web is the rectangle, its thickness
    // part of the height.
    {"1201", {type(1089, "600"), type(1023, "500"), type(1119, "400"), type(1046, "300")},
     {"翼缘总厚度h'f+hf不得大于截面高度h！"}, {"h'f", "hf", "h"}},
    {"1201", {type(1089, "600")}, {"b'f与h'f应同为0或同＞0！"}, {"b'f", "h'f"}},
    {"1201", {type(1089, "600"), type(1023, "800")}, {"h’f不能大于h！"}, {"h'f", "h"}},
    {"1201", {type(1119, "600")}, {"bf与hf应同为0或同＞0！", "ZUN还不能用于工字形截面！"}, {"bf", "hf"}},
    {"1201", {type(1119, "600"), type(1046, "800")}, {"hf不能大于h！", "ZUN还不能用于工字形截面！"}, {"hf", "h"}},
    {"1201", {type(1042, "0")}, {"钢筋中心至混凝土近边距离a不能是 0 ！"}, {"a"}},
    {"1201", {type(1057, "0")}, {"A's＞0，a'不能等于0！"}, {"A's", "a'"}},
    {"1201", {type(1015, "0")}, {"A's=0.0，a'应填 0 ！"}, {"A's", "a'"}},
    {"1201", {type(1042, "800")}, {"钢筋中心至混凝土近边距离a必须小于截面高 h ！"}, {"a", "h"}},
    {"1201", {type(1086, "0")}, {"箍筋间距s不能≤ 0 ！"}, {"间距 s"}},
    {"1201", {type(1017, "0"), type(1019, "0")}, {"Mfmax须＞0（负弯矩区将As、A's互换、弯矩反号输入）！"},
     {"Mfmax", "As", "A's"}},
    {"1201", {type(1019, "300")}, {"Mfmin不能大于Mfmax！"}, {"Mfmin", "Mfmax"}},
    {"1201", {type(1065, "200")}, {"Vfmin不能大于Vfmax！"}, {"Vfmin", "Vfmax"}},
    {"1201", {type(1065, "-200")}, {"|Vfmin|不能大于Vfmax（以绝对值较大的剪力为Vfmax）！"}, {"Vfmin", "Vfmax"}},

    // The axial column of button 1027 (dialog 102 under 202): b, h, lo, the
    // grades, 最小配筋率, 纵筋总面积A's. A column without bars is computed
    // (its report says so), and named again as the dialog opens on it.
    {"lib1027", {type(1042, "0")}, {"柱高度lo不能是 0 ！"}, {"lo"}},
    {"lib1027", {type(1015, "0")}, {"纵筋总面积A's不能小于等于0！"}, {"纵筋总面积A's"}, {}, true},
    {"lib1027", {type(1059, "40")}, {"输入的 h 不能小于允许值 50 mm！", "圆截面直径 h 不宜小于 300 mm（仅提示，继续计算）!"}, {"h"}},
    {"lib1027", {type(1059, "250")}, {"圆截面直径 h 不宜小于 300 mm（仅提示，继续计算）!"}, {"h"}},
    {"lib1027", {type(1015, "200000")}, {"纵筋总面积A's不能大于等于截面面积！"}, {"纵筋总面积A's"}},
    {"lib1027", {pick(1035, 1)}, {"钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, {"混凝土"}},
    {"lib1027", {pick(1036, 5)}, {"500级和以上钢筋不能用在低于C30混凝土中 ！"}, {"混凝土"}},

    // The joint of button 1048 (dialog 103 under 301): bc, hc, bb, hb, the
    // grades, 箍筋直径, As, A's, as, a's, ηj, Hc, e0, 只一侧有梁.
    {"lib1048", {type(1002, "40")}, {"柱截面宽度bc<50mm！(圆柱填0)"}, {"bc"}},
    {"lib1048", {type(1004, "40")}, {"柱截面高度hc(圆柱直径)<50mm！"}, {"hc"}},
    {"lib1048", {type(1005, "40")}, {"梁宽bb<50mm！"}, {"bb"}},
    {"lib1048", {type(1014, "0")}, {"梁端钢筋As应大于0！"}, {"As"}},
    {"lib1048", {type(1016, "400"), type(1022, "300")}, {"梁高hb应大于as+a's！"}, {"hb", "as", "a's"}},
    {"lib1048", {type(1018, "0")}, {"约束影响系数ηj应大于0！"}, {"ηj"}},
    // hb0: the beam's effective depth, said in words.
    {"lib1048", {type(1019, "1.2")}, {"柱反弯点间距离Hc过小，Hc-hb应大于梁截面有效高度hb0-a's！"}, {"Hc", "hb", "a's"},
     {"hb0"}},
    {"lib1048", {type(1002, "250"), type(1004, "1000")}, {"bc=250mm,hc>900mm的柱暂不能配筋！"}, {"bc", "hc"}},
};

std::string spaceless(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

// The symbols of a text (UTF-8): a Latin or Greek letter with the letters,
// digits and primes after it, as b'f, a's, A'p, f'cu, σpc, ηj (a
// typographic ’ read as ').
std::set<std::string> symbols(std::string text) {
    for (std::size_t at; (at = text.find("\xE2\x80\x99")) != std::string::npos;) text.replace(at, 3, "'");
    auto letterAt = [&](std::size_t i, std::size_t& len) {
        const unsigned char c = text[i];
        len = 1;
        if (std::isalpha(c)) return true;
        // Greek: U+0370 to U+03FF, two bytes CE xx or CF xx.
        len = 2;
        return (c == 0xCE || c == 0xCF) && i + 1 < text.size();
    };
    std::set<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t len = 0;
        if (!letterAt(i, len)) {
            const unsigned char c = text[i];
            i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            continue;
        }
        std::size_t end = i;
        while (end < text.size()) {
            if (letterAt(end, len) || std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '\'') {
                end += std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '\'' ? 1 : len;
            } else {
                break;
            }
        }
        out.insert(text.substr(i, end - i));
        i = end;
    }
    return out;
}

// Units, grades, the code and the product: words of a message that name no field.
bool noField(const std::string& w) {
    static const std::regex plain("mm|MPa|kN|C[0-9]+|HRB[0-9]+|GB[0-9]+|ZUN");
    return std::regex_match(w, plain);
}

// What the dialog shows, as UTF-8: the texts of its shown labels, group
// boxes, check boxes and radio buttons, and the name of every field.
std::vector<std::string> shownNames(const tk::Model& m, const tk::Dialog& d) {
    std::vector<std::string> out;
    for (const tk::Field& f : d.fields) {
        if (f.state == tk::FieldState::Hidden) continue;
        const bool caption = f.kind == tk::FieldKind::Label || f.kind == tk::FieldKind::GroupBox ||
                             f.kind == tk::FieldKind::CheckBox || f.kind == tk::FieldKind::Radio;
        const std::string text = caption ? std::string(f.text) : m.fieldName(f.id);
        if (!trimRight(text).empty() && text[0] != '#') out.push_back(gbkToUtf8(trimRight(text)));
    }
    return out;
}

class Messages : public ShellTest {
protected:
    void clearSavedInputs() {
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(box.drives() / "d" / "ZORERIR", ec)) {
            std::string ext = e.path().extension().string();
            std::transform(ext.begin(), ext.end(), ext.begin(), ::toupper);
            if (ext == ".TXT") std::filesystem::remove(e.path());
        }
    }
    static void open(tk::Model& m, const Opening& o) {
        if (o.command != 0) EXPECT_TRUE(m.forceMenu(o.command));
        else openLibraryDialog(o.dialog, o.keyid, wojState());
    }
    static void act(tk::Model& m, const Act& a) {
        switch (a.kind) {
        case Act::Type: EXPECT_TRUE(m.userEdit(a.field, a.text)) << a.field; break;
        case Act::Pick: EXPECT_TRUE(m.userChooseList(a.field, a.value)) << a.field; break;
        case Act::Tick: EXPECT_TRUE(m.userCheck(a.field, a.value)) << a.field; break;
        }
    }
};

TEST_F(Messages, EveryBoxNamesTheFieldsByTheCaptionsItsDialogShows) {
    const std::map<std::string, Opening> all = openings();
    struct Seen {
        std::size_t from = 0, to = 0;
        std::vector<std::string> shown;
    };
    std::vector<Seen> seen(kRows.size());
    for (std::size_t k = 0; k < kRows.size(); ++k) {
        const Row& r = kRows[k];
        ASSERT_TRUE(all.count(r.calc)) << r.calc;
        const Opening& o = all.at(r.calc);
        Seen& s = seen[k];
        // Each row starts from the dialog as a new session opens it: no
        // saved inputs, and nothing kept of what earlier rows typed.
        then([this, &o](tk::Model& m) {
            clearSavedInputs();
            forgetTypedInputs();
            open(m, o);
        });
        for (const Act& a : o.clean) then([a](tk::Model& m) { act(m, a); });
        for (const Act& a : r.acts) then([a](tk::Model& m) { act(m, a); });
        then([this, &o, &r, &s](tk::Model& m) {
            if (!r.reopen) s.from = front.messages().size();
            EXPECT_TRUE(m.userPress(o.button));
        });
        if (r.reopen) {
            then([](tk::Model& m) { m.userCloseDialog(); });
            then([this, &o, &s](tk::Model& m) {
                s.from = front.messages().size();
                open(m, o);
            });
        }
        then([this, &s](tk::Model& m) {
            s.to = front.messages().size();
            const tk::Dialog* d = m.currentDialog() ? m.currentDialog() : m.activeDialog();
            if (d) s.shown = shownNames(m, *d);
            m.userCloseDialog();
        });
    }
    runPlan();

    const auto& boxes = front.messages();
    for (std::size_t k = 0; k < kRows.size(); ++k) {
        const Row& r = kRows[k];
        const Seen& s = seen[k];
        std::string what = std::string(r.calc);
        for (const char* b : r.boxes) what += " | " + gbkToUtf8(b);
        SCOPED_TRACE(what);
        std::vector<std::string> said, expected;
        for (std::size_t b = s.from; b < s.to && b < boxes.size(); ++b) said.push_back(gbkToUtf8(boxes[b].text));
        for (const char* b : r.boxes) expected.push_back(gbkToUtf8(b));
        std::string list;
        for (const std::string& t : said) list += "\n    \"" + t + "\",";
        EXPECT_TRUE(said == expected) << "the boxes shown:" << list;

        std::set<std::string> shownSymbols;
        for (const std::string& n : s.shown)
            for (const std::string& w : symbols(n)) shownSymbols.insert(w);
        std::set<std::string> derived;
        for (const char* d : r.derived) derived.insert(gbkToUtf8(d));
        for (const std::string& text : said)
            for (const std::string& w : symbols(text))
                EXPECT_TRUE(shownSymbols.count(w) || noField(w) || derived.count(w))
                    << "\"" << w << "\" in \"" << text << "\" is no caption of the dialog";
        for (const char* name : r.names) {
            const std::string n = spaceless(gbkToUtf8(name));
            const bool latin = !symbols(n).empty() && *symbols(n).begin() == n;
            bool captioned = false, named = false;
            for (const std::string& c : s.shown)
                captioned |= latin ? symbols(c).count(n) > 0 : spaceless(c).find(n) != std::string::npos;
            for (const std::string& t : said)
                named |= latin ? symbols(t).count(n) > 0 : spaceless(t).find(n) != std::string::npos;
            EXPECT_TRUE(captioned) << n << " is no caption of the dialog";
            EXPECT_TRUE(named) << n << " is said by no box";
        }
    }
}

}  // namespace
}  // namespace woj::test::messages

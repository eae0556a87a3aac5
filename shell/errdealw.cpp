// The error report: after input errors the calculation's two report files
// carry the message instead of results, and so does the dialog.
#include <string>

#include "report/report.h"
#include "runtime/units.h"
#include "shell/shell.h"
#include "toolkit/toolkit.h"

namespace woj {

namespace {

struct ErrorDocument { int32_t keyid; const char* name; const char* title; };

// Tested in this order; each KEYID has at most one row.
constexpr ErrorDocument kDocuments[] = {
    {101, "woj101.pdf", "先张法PC梁板复核"},
    {102, "woj102.pdf", "后张法PC梁板配筋"},
    {201, "woj201.pdf", "先张PC轴拉杆复核"},
    {202, "woj202.pdf", "后张PC轴拉杆复核"},
    {203, "woj203.pdf", "预应力偏拉杆复核"},
    {103, "woj0103.pdf", "后张法PC梁板复核"},
    {104, "woj0104.pdf", "后张法PC梁板裂缝"},
    {105, "zun0105.pdf", "Ｔ形梁正截面设计"},
    {106, "zun0106.pdf", "Ｔ形梁正截面复核"},
    {204, "zun0204.pdf", "非对称配筋矩形偏心受拉构件承载力计算"},
    {206, "zun0206.pdf", "矩形单向偏心受拉构件承载力复核"},
    {210, "zun0210.pdf", "单偏压柱复核弯矩(已知N求Mu)"},
    {401, "woj0401.pdf", "矩形构件扭转设计"},
    {501, "woj0501.pdf", "板冲切承载力计算"},
    {502, "woj0502.pdf", "无腹筋板冲切复核"},
    {503, "woj0503.pdf", "有箍筋板冲切复核"},
    {504, "woj0504.pdf", "弯起筋板冲切复核"},
    {505, "woj0505.pdf", "板柱节点冲切计算"},
    {301, "zun0711.pdf", "PC筋矩形局压计算"},
    {302, "zun0712.pdf", "PC筋圆形局压计算"},
    {801, "zun0801.pdf", "轴心受拉构件裂缝宽度计算"},
    {802, "zun0802.pdf", "偏心受拉构件裂缝宽度计算"},
    {803, "zun0803.pdf", "受弯构件裂缝宽度计算"},
    {804, "zun0804.pdf", "工形受弯构件裂缝宽度计算"},
    {805, "zun0805.pdf", "偏压构件裂缝宽度计算"},
    {807, "zun0807.pdf", "受弯构件挠度验算"},
    {808, "zun0808.pdf", "叠合梁挠度验算"},
    {1201, "zun1201.pdf", "受弯构件疲劳验算"},
    {1202, "zun1202.pdf", "梁腹矩形孔边配筋"},
    {1203, "zun1203.pdf", "梁腹圆形孔边配筋"},
};

}  // namespace

void ERRDEALW(const int32_t& KEYID) {
    TEXRHEAD(297);
    WR(8, kInputError);
    for (const ErrorDocument& d : kDocuments) {
        if (d.keyid != KEYID) continue;
        WR(9, " ", d.name, "; ", d.title, R"(\\[9pt])");
        break;
    }
    WR(9, kInputError, R"(\\[9pt])");
    // 1053 is 401's report field: the message replaces the stale report there too.
    for (int32_t f : {1025, 1026, 1028, 1049, 1050, 1053}) WDialogPutString(f, kInputError);
    WR(9, R"(\end{document})");
    closeUnit(9);
    closeUnit(8);
}

}  // namespace woj

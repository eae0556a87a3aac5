#include "qtfront/translator.h"

#include <cstring>

namespace woj::qt {

namespace {

struct Text { const char* english; const char* chinese; };

// Qt's own source texts, whatever class shows them; a mnemonic stays on the
// same letter, behind the Chinese as Chinese programs write it.
const Text kTexts[] = {
    {"OK", "确定"},
    {"Cancel", "取消"},
    {"&Yes", "是(&Y)"},
    {"&No", "否(&N)"},
    {"Yes to &All", "全部是(&A)"},
    {"N&o to All", "全部否(&O)"},
    {"Retry", "重试"},
    {"Abort", "中止"},
    {"Ignore", "忽略"},
    {"Close", "关闭"},
    {"Save", "保存"},
    {"Save All", "全部保存"},
    {"Discard", "放弃"},
    {"Don't Save", "不保存"},
    {"Close without Saving", "关闭且不保存"},
    {"Open", "打开"},
    {"Help", "帮助"},
    {"Apply", "应用"},
    {"Reset", "重置"},
    {"Restore Defaults", "恢复默认值"},
    {"Show Details...", "显示详细信息..."},
    {"Hide Details...", "隐藏详细信息..."},
    {"&Undo", "撤销(&U)"},
    {"&Redo", "重做(&R)"},
    {"Cu&t", "剪切(&T)"},
    {"&Copy", "复制(&C)"},
    {"&Paste", "粘贴(&P)"},
    {"Delete", "删除"},
    {"Select All", "全选"},
    {"&Select All", "全选(&S)"},
    {"Copy &Link Location", "复制链接地址(&L)"},
    {"&Step up", "增大(&S)"},
    {"Step &down", "减小(&D)"},
};

}  // namespace

QString ChineseStandardTexts::translate(const char*, const char* sourceText, const char*, int) const {
    if (!sourceText) return {};
    for (const Text& t : kTexts)
        if (std::strcmp(t.english, sourceText) == 0) return QString::fromUtf8(t.chinese);
    // An empty result lets Qt show its own text.
    return {};
}

}  // namespace woj::qt

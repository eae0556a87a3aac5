#include "shell/dialogio.h"

#include "runtime/files.h"
#include "toolkit/toolkit.h"

namespace woj {

std::string savedInputPath(const int32_t& NPATH, std::string_view NAME, PathText& PATH, int32_t& size) {
    PATHANDNAMEF(NPATH, NAME, PATH);
    std::string path = PATH.trimmed();
    int32_t info[12] = {};
    IOsFileQuery(path, info);
    size = info[0];
    return path;
}

bool readSavedInputs(const std::string& path, std::vector<FreeTarget> targets) {
    if (openRead(5, path) != IOS_OK) return false;
    const int st = readFree(5, std::move(targets));
    closeUnit(5);
    return st == IOS_OK;
}

void warnDamagedInputs(const std::string& path) {
    WMessageBox(0, 3, 1, "输入数据文件" + path + "不完整或有误，已改用缺省数据！", "警告！");
}

void writeSavedInputs(const std::string& path, std::string_view format, const std::vector<Value>& values,
                      std::initializer_list<std::string_view> lines) {
    if (openWrite(5, path) != IOS_OK) {
        reportFileFailure(path);
        return;
    }
    WRF(5, format, values);
    for (std::string_view line : lines) writeRecord(5, line);
    closeUnit(5);
}

void inputError(std::string_view text) { WMessageBox(0, 3, 1, text, "错误！"); }

void checkInput(bool failed, std::string_view message, int32_t& IERR) {
    if (!failed) return;
    inputError(message);
    IERR = 1;
}

void readSizeField(int32_t field, std::string_view message, int32_t& size, int32_t& IERR) {
    WDialogGetInteger(field, size);
    if (size < 50) {
        inputError(message);
        ++IERR;
    }
}

}  // namespace woj

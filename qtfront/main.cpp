// The desktop program: the main program WOJ on the Qt front end.
#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include "qtfront/qtfront.h"
#include "shell/woj.h"

namespace {
bool set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}
}  // namespace

int main(int argc, char** argv) {
    // Without a display Qt aborts with its platform-plugin text, which tells an
    // engineer nothing: say what scripts/run.sh says instead.
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("QT_QPA_PLATFORM")) {
        std::fputs("WOJ needs a desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                   "Without one, run a calculation end to end with: bash scripts/example.sh\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("WOJ"));
    woj::qt::QtFrontEnd frontEnd;
    frontEnd.install();
    int status = woj::runWoj();
    frontEnd.uninstall();
    return status;
}

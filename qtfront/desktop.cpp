#include "qtfront/desktop.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QStringList>

#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "qtfront/qtfront.h"

namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// "NAME=value", or "NAME unset".
std::string shown(const char* name) {
    const std::string v = env(name);
    return v.empty() ? std::string(name) + " unset" : std::string(name) + "=" + v;
}

// Qt aborts with its own platform-plugin text when it cannot open a display,
// which tells an engineer nothing (and leaves a core): the program says
// which variable named what, and the headless road, and stops.
void cannotOpen(const std::string& why) {
    std::fprintf(stderr,
                 "WOJ could not open a display (%s).\n"
                 "Without one, run a calculation end to end with: bash scripts/example.sh\n",
                 why.c_str());
}

// Whether Qt has a platform plugin libq<stem>*.so where it looks for them.
bool hasPlatformPlugin(const char* stem) {
    QStringList dirs;
    for (const QString& d : qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH").split(':', Qt::SkipEmptyParts))
        dirs << d;
    for (const QString& d : qEnvironmentVariable("QT_PLUGIN_PATH").split(':', Qt::SkipEmptyParts))
        dirs << d + QStringLiteral("/platforms");
    dirs << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    const QStringList pattern{QStringLiteral("libq") + QString::fromLatin1(stem) + QStringLiteral("*.so")};
    for (const QString& d : dirs)
        if (!QDir(d).entryList(pattern, QDir::Files).isEmpty()) return true;
    return false;
}

// An X server takes a client at $DISPLAY, asked through the library Qt's own
// X11 plugin connects with (authorisation included). Where that library is
// missing nothing can be told here, and Qt is left to try.
bool xServerAnswers() {
    void* lib = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!lib) return true;
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    auto connect = reinterpret_cast<Connect>(dlsym(lib, "xcb_connect"));
    auto hasError = reinterpret_cast<HasError>(dlsym(lib, "xcb_connection_has_error"));
    auto disconnect = reinterpret_cast<Disconnect>(dlsym(lib, "xcb_disconnect"));
    bool answers = true;
    if (connect && hasError && disconnect) {
        void* c = connect(nullptr, nullptr);
        answers = c && hasError(c) == 0;
        disconnect(c);
    }
    dlclose(lib);
    return answers;
}

// A Wayland compositor listens on the socket $WAYLAND_DISPLAY names
// (wayland-0 when unset): that path when absolute, else the name in
// $XDG_RUNTIME_DIR, as the Wayland client library finds it. Empty when it
// takes a connection, else why not.
std::string waylandProblem() {
    if (!env("WAYLAND_SOCKET").empty()) return {};   // a socket handed down: nothing to look for
    std::string name = env("WAYLAND_DISPLAY"), path = name;
    const std::string said = shown("WAYLAND_DISPLAY") + (name.empty() ? " (wayland-0)" : "");
    if (name.empty()) name = path = "wayland-0";
    if (name[0] != '/') {
        std::string dir = env("XDG_RUNTIME_DIR");
        if (dir.empty()) return said + " with XDG_RUNTIME_DIR not set";
        path = dir + "/" + name;
    }
    bool answers = false;
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    if (path.size() < sizeof a.sun_path) {
        std::memcpy(a.sun_path, path.c_str(), path.size() + 1);
        int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd >= 0) {
            answers = ::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
            close(fd);
        }
    }
    if (answers) return {};
    return said + ": no Wayland compositor answers" + (path == name ? std::string() : " at " + path);
}

std::string xProblem() {
    std::string name = env("DISPLAY");
    if (name.empty()) return shown("DISPLAY");
    return xServerAnswers() ? std::string() : "DISPLAY=" + name + ": no X server takes a connection there";
}

// Qt's platform for this session, with the reason it cannot be had when
// none can: Wayland where its compositor answers (as Qt itself prefers),
// else X11 (XWayland included). A platform the person chose with
// QT_QPA_PLATFORM is checked alone; one this does not know is left to Qt.
struct Platform {
    std::string name, problem;
};

Platform choosePlatform() {
    const std::string chosen = env("QT_QPA_PLATFORM");
    const std::string base = chosen.substr(0, chosen.find_first_of(":;"));
    auto wayland = [] {
        if (!hasPlatformPlugin("wayland"))
            return Platform{"", shown("WAYLAND_DISPLAY") +
                                    ": Qt's Wayland platform plugin is not installed (Debian package "
                                    "qt6-wayland, which bash scripts/deps.sh installs)"};
        return Platform{"wayland", waylandProblem()};
    };
    auto x11 = [] {
        if (!hasPlatformPlugin("xcb"))
            return Platform{"", shown("DISPLAY") + ": Qt's X11 platform plugin is not installed (qt6-base)"};
        return Platform{"xcb", xProblem()};
    };
    auto named = [&chosen](Platform p) {
        if (p.problem.empty()) return Platform{chosen, ""};
        return Platform{"", "QT_QPA_PLATFORM=" + chosen + ", " + p.problem};
    };
    if (chosen.find(';') == std::string::npos) {   // one platform, not a list for Qt to go through
        if (base == "xcb") return named(x11());
        if (base.rfind("wayland", 0) == 0) return named(wayland());
    }
    if (!chosen.empty()) return {chosen, ""};

    const bool w = !env("WAYLAND_DISPLAY").empty(), x = !env("DISPLAY").empty();
    if (!w && !x) return {"", "neither DISPLAY nor WAYLAND_DISPLAY is set"};
    std::vector<std::string> problems;
    for (bool isWayland : {true, false}) {
        if (!(isWayland ? w : x)) continue;
        Platform p = isWayland ? wayland() : x11();
        if (p.problem.empty()) return p;
        problems.push_back(p.problem);
    }
    std::string all;
    for (const std::string& p : problems) all += (all.empty() ? "" : "; ") + p;
    return {"", all};
}

// While QApplication starts: a fatal message of Qt's (a platform that
// would not start after all) ends the program with the same advice, as a
// failure and without a core.
QtMessageHandler qtHandler = nullptr;
std::string starting;
void startingHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg && !starting.empty()) {
        cannotOpen("Qt could not start its platform " + starting);
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (qtHandler) qtHandler(type, context, text);
}

}  // namespace

namespace woj::qt {

int runOnDesktop(int argc, char** argv, int (*program)()) {
    const Platform platform = choosePlatform();
    if (platform.name.empty()) {
        if (env("DISPLAY").empty() && env("WAYLAND_DISPLAY").empty() && env("QT_QPA_PLATFORM").empty()) {
            // What scripts/run.sh says too.
            std::fputs("WOJ needs a desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                       "Without one, run a calculation end to end with: bash scripts/example.sh\n",
                       stderr);
        } else {
            cannotOpen(platform.problem);
        }
        return 1;
    }
    // The platform that was found to answer, so that Qt does not try another first.
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform.name));
    starting = "\"" + platform.name + "\"";
    for (const char* v : {"WAYLAND_DISPLAY", "DISPLAY"})
        if (!env(v).empty()) starting += std::string(", ") + v + "=" + env(v);
    qtHandler = qInstallMessageHandler(startingHandler);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);
    starting.clear();
    QApplication::setApplicationName(QStringLiteral("WOJ"));
    QtFrontEnd frontEnd;
    frontEnd.install();
    int status = program();
    frontEnd.uninstall();
    return status;
}

}  // namespace woj::qt

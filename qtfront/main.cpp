// The desktop program: the main program WOJ on the Qt front end.
#include <QApplication>

#include "qtfront/qtfront.h"
#include "shell/woj.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("WOJ"));
    woj::qt::QtFrontEnd frontEnd;
    frontEnd.install();
    int status = woj::runWoj();
    frontEnd.uninstall();
    return status;
}

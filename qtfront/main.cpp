// The desktop program. Until the shell drives it, it shows the main window.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    w.resize(1000, 650);
    w.setWindowTitle(QString::fromUtf8(u8"WOJ"));
    auto* l = new QLabel(QStringLiteral("WOJ"), &w);
    w.setCentralWidget(l);
    w.show();
    return app.exec();
}

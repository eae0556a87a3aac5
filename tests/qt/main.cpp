// The Qt tests need one QApplication for the whole run. They use the
// offscreen platform unless QT_QPA_PLATFORM names another (xcb under a real
// X server, to watch them), so they run the same with or without a display.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

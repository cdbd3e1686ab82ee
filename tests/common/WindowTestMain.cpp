#include <QApplication>

#include <gtest/gtest.h>

// One QApplication for every test program that shows windows, on the offscreen platform unless
// the caller chose another (a real display for the end-to-end runs).
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

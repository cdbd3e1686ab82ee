#include "tests/app/AppTesting.h"
#include "tests/common/WindowFixture.h"

#include <QApplication>

#include <gtest/gtest.h>

// The windows tested here reach the real launchers, as in the program.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    rankery::test::WindowFixture::installShell = &rankery::test::RealShell;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include <QCoreApplication>

#include <gtest/gtest.h>

// The support, data and render tests need an event loop but no window system.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "tests/app/AppTesting.h"
#include "tests/common/WindowFixture.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The windows in another language open on the smallest screen the program
// is used on: one of 1024 x 768 pixels at 96 dots per inch.
int main(int argc, char **argv)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    const QJsonObject screen{{"name", "Laptop"},     {"x", 0},        {"y", 0},
                             {"width", 1024},        {"height", 768}, {"logicalDpi", 96},
                             {"logicalBaseDpi", 96}, {"dpr", 1}};
    QFile file(folder.filePath(QStringLiteral("screens.json")));
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(QJsonDocument(QJsonObject{{"screens", QJsonArray{screen}}}).toJson());
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + file.fileName()).toLocal8Bit());
    QApplication app(argc, argv);
    rankery::test::WindowFixture::installShell = &rankery::test::RealShell;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

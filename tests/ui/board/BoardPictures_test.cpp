/*
 * Checks a picture store against real files in a test folder, from load through scaled to drawn.
 * Pixmaps are compared by cacheKey, which copies of one pixmap share and a newly scaled one does
 * not, so equal keys show that nothing was scaled twice. Deleting the file then shows what is
 * still held in memory.
 */
#include "ui/board/BoardPictures.h"

#include "support/Failure.h"

#include "tests/common/FailureNumber.h"
#include "tests/common/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

// The board keeps its pictures at the sizes it draws them, and the decoded
// file only until the board has been drawn.
namespace rankery::test {
namespace {

class BoardPicturesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QImage joker(64, 32, QImage::Format_RGB32);
        joker.fill(Qt::red);
        ASSERT_TRUE(joker.save(file, "BMP"));
    }

    TestFolder folder;
    // Built from folder, so it must stay declared below it: members are initialised in the order
    // of their declaration.
    const QString file = folder.file(QStringLiteral("JOKER.BMP"));
};

TEST_F(BoardPicturesTest, EachSizeIsScaledOnceFromTheFile)
{
    ui::BoardPictures pictures;
    pictures.load(file);
    const QPixmap &cell = pictures.scaled(file, QSize(20, 20));
    ASSERT_EQ(cell.size(), QSize(20, 20));
    EXPECT_EQ(cell.toImage().pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(pictures.scaled(file, QSize(20, 20)).cacheKey(), cell.cacheKey());
    // The file is 64 by 32, twice as wide as high; 30 by 10 shows that the size asked for is
    // filled without keeping that shape.
    EXPECT_EQ(pictures.scaled(file, QSize(30, 10)).size(), QSize(30, 10));
}

TEST_F(BoardPicturesTest, OnceDrawnOnlyTheScaledPicturesAreKept)
{
    ui::BoardPictures pictures;
    pictures.load(file);
    const qint64 drawnKey = pictures.scaled(file, QSize(20, 20)).cacheKey();
    pictures.drawn();
    // A new size reads the file again, as nothing decoded is kept.
    EXPECT_EQ(pictures.scaled(file, QSize(24, 24)).size(), QSize(24, 24));
    // With the file gone, 20 and 24 still come back because they were scaled earlier, while 28
    // would need the file and gives a null pixmap.
    ASSERT_TRUE(QFile::remove(file));
    EXPECT_TRUE(pictures.scaled(file, QSize(28, 28)).isNull()) << "the decoded file was kept";
    EXPECT_EQ(pictures.scaled(file, QSize(20, 20)).cacheKey(), drawnKey);
    EXPECT_EQ(pictures.scaled(file, QSize(24, 24)).size(), QSize(24, 24));
}

TEST_F(BoardPicturesTest, AFileThatIsNoPictureFailsToLoadBeforeAndAfterTheBoardIsDrawn)
{
    const struct
    {
        const char *name;
        QString path;
        int number;
    } cases[] = {
        {"missing", folder.file(QStringLiteral("none.bmp")), support::err::FileNotFound},
        {"a folder", folder.path(), support::err::PathFileAccess},
        {"no picture", folder.file(QStringLiteral("text.bmp")), support::err::InvalidPicture},
    };
    QFile text(folder.file(QStringLiteral("text.bmp")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a bitmap");
    text.close();
    for (const bool drawn : {false, true}) {
        ui::BoardPictures pictures;
        if (drawn)
            pictures.drawn();
        // One object meets the three failures in turn, so each load must report its own number
        // whatever failed before it.
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (drawn ? ", drawn" : ""));
            EXPECT_EQ(FailureNumber([&] { pictures.load(c.path); }), c.number);
            EXPECT_TRUE(pictures.scaled(c.path, QSize(20, 20)).isNull());
        }
    }
}

} // namespace
} // namespace rankery::test

#include "ui/widgets/Pictures.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>

#include <gtest/gtest.h>

namespace rankery::ui {
namespace {

// Share of the picture's pixels that are not fully transparent.
double Coverage(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int painted = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            painted += qAlpha(argb.pixel(x, y)) > 0 ? 1 : 0;
    return double(painted) / (argb.width() * argb.height());
}

int DistinctColours(const QImage &image)
{
    QSet<QRgb> colours;
    const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < rgb.height(); y += 2)
        for (int x = 0; x < rgb.width(); x += 2)
            colours.insert(rgb.pixel(x, y));
    return int(colours.size());
}

TEST(Pictures, EveryNamedPictureIsCompiledInAtItsSize)
{
    struct Case
    {
        const char *name;
        int size;
    };
    const Case cases[] = {
        {"RoundSetup", 48},   {"TeamSetup", 48},   {"ResultsEntry", 48},   {"ViewResults", 48},
        {"DisplayRound", 48}, {"ViewRankery", 48}, {"DisplayRankery", 48}, {"Configuration", 48},
        {"Exit", 48},         {"Add", 48},         {"Edit", 48},           {"Delete", 48},
        {"Up", 48},           {"Down", 48},        {"Save", 48},           {"Close", 48},
        {"Reset", 48},        {"About", 48},       {"Tick", 16},           {"Program", 128},
        {"Decoration", 160},
    };
    QSet<QByteArray> seen;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        const QPixmap picture = Picture(name);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), QSize(c.size, c.size));

        // Drawn, not blank, and with a see-through ground so it sits on any button.
        const QImage image = picture.toImage();
        EXPECT_TRUE(image.hasAlphaChannel());
        const double coverage = Coverage(image);
        EXPECT_GT(coverage, 0.15);
        EXPECT_LT(coverage, 0.97);
        EXPECT_GT(DistinctColours(image), 8);

        // No two names share one drawing.
        const QByteArray pixels(reinterpret_cast<const char *>(image.constBits()),
                                int(image.sizeInBytes()));
        EXPECT_FALSE(seen.contains(pixels)) << "same drawing as another picture";
        seen.insert(pixels);

        const QIcon icon = ButtonPicture(name);
        ASSERT_FALSE(icon.isNull());
        EXPECT_FALSE(icon.pixmap(c.size, c.size).isNull());
    }
}

TEST(Pictures, AnUnknownNameGivesNoPicture)
{
    EXPECT_TRUE(Picture(QStringLiteral("NoSuchPicture")).isNull());
    EXPECT_TRUE(ButtonPicture(QStringLiteral("NoSuchPicture")).isNull());
    EXPECT_TRUE(Picture(QString()).isNull());
}

// The board stretches JOKER.BMP over the end of a line; the build puts a
// real Windows bitmap of it into the program folder.
TEST(Pictures, TheProgramFolderHoldsTheJokerBitmap)
{
    const QString path = QStringLiteral(RANKERY_PROGRAM_DIR "/JOKER.BMP");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_EQ(file.read(2), QByteArray("BM"));
    file.close();

    QImageReader reader(path);
    EXPECT_EQ(reader.format(), QByteArray("bmp"));
    const QImage joker = reader.read();
    ASSERT_FALSE(joker.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(joker.width(), joker.height());
    EXPECT_GE(joker.width(), 128);
    EXPECT_GT(DistinctColours(joker), 50);

    // Still a picture, not a smudge, at the height of one board line.
    const QImage small = joker.scaled(44, 44, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_GT(DistinctColours(small), 20);
}

} // namespace
} // namespace rankery::ui

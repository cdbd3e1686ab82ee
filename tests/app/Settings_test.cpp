#include "app/Settings.h"

#include "support/Globals.h"
#include "support/Logging.h"

#include "tests/common/SmallDisk.h"
#include "tests/common/SupportFixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace rankery;

namespace {

// The settings globals as one value, to compare them whole.
struct Values
{
    QString fontName, fontSize, debugMode;
    qint32 backGround, bColorA, bColorB, fColorA, fColorB, cellPadX, cellPadY, leftMargin,
        rightMargin, labelWidth, footer;
    QString quizTitle;
    qint32 livePage, livePort, halfPoints;
    QString ranking;
    bool operator==(const Values &) const = default;

    static Values current()
    {
        return {FontName,  FontSize, DebugMode, BackGround, BColorA,     BColorB,    FColorA,
                FColorB,   CellPadX, CellPadY,  LeftMargin, RightMargin, LabelWidth, Footer,
                QuizTitle, LivePage, LivePort,  HalfPoints, Ranking};
    }
};

const Values Defaults{QStringLiteral("Arial"),
                      QStringLiteral("32"),
                      QStringLiteral("0"),
                      0,
                      16576,
                      16512,
                      8454143,
                      8454143,
                      40,
                      80,
                      200,
                      200,
                      7,
                      500,
                      QString(),
                      0,
                      8765,
                      0,
                      QStringLiteral("dense")};

void PrintTo(const Values &v, std::ostream *os)
{
    *os << v.fontName.toStdString() << '|' << v.fontSize.toStdString() << '|'
        << v.debugMode.toStdString() << '|' << v.backGround << '|' << v.bColorA << '|' << v.bColorB
        << '|' << v.fColorA << '|' << v.fColorB << '|' << v.cellPadX << '|' << v.cellPadY << '|'
        << v.leftMargin << '|' << v.rightMargin << '|' << v.labelWidth << '|' << v.footer << '|'
        << v.quizTitle.toStdString() << '|' << v.livePage << '|' << v.livePort << '|'
        << v.halfPoints << '|' << v.ranking.toStdString();
}

class SettingsTest : public test::SupportFixture
{
protected:
    QString ini() const { return folder.file(QStringLiteral("Rankery.INI")); }

    void writeIni(const QByteArray &bytes) { writeBytes(ini(), bytes); }
    QByteArray readIni() const { return readBytes(ini()); }
};

} // namespace

TEST_F(SettingsTest, WithoutAFileEverySettingTakesItsDefaultAndNoFileIsMade)
{
    ASSERT_TRUE(app::Settings(1));
    EXPECT_EQ(Values::current(), Defaults);
    EXPECT_FALSE(QFile::exists(ini()));
    EXPECT_EQ(AppLog().MessageType(), 0);
}

TEST_F(SettingsTest, ReadsEveryKeyWhateverItsLetterCase)
{
    writeIni("[application]\r\n"
             "fontname=Times New Roman\r\n"
             "FONTSIZE= 48 \r\n"
             "DebugMode=1\r\n"
             "BackGround=255\r\n"
             "bcolora=1\r\n"
             "BColorB=2\r\n"
             "FColorA=3\r\n"
             "FColorB=-4\r\n"
             "CellPadX=12.5\r\n"
             "CellPadY=13.5\r\n"
             "LeftMargin=  100  \r\n"
             "RightMargin=1e2\r\n"
             "LabelWidth=\"9\"\r\n"
             "Footer=300\r\n"
             "QUIZTITLE=The Crown's Quiz\r\n"
             "livepage=1\r\n"
             "LivePort=9000\r\n"
             "HalfPoints=1\r\n"
             "Ranking=standard\r\n");
    ASSERT_TRUE(app::Settings(1));
    const Values expected{QStringLiteral("Times New Roman"),
                          QStringLiteral("48"),
                          QStringLiteral("1"),
                          255,
                          1,
                          2,
                          3,
                          -4,
                          12,
                          14,
                          100,
                          100,
                          9,
                          300,
                          QStringLiteral("The Crown's Quiz"),
                          1,
                          9000,
                          1,
                          QStringLiteral("standard")};
    EXPECT_EQ(Values::current(), expected);
}

TEST_F(SettingsTest, EmptyValuesAndFilesWithoutTheSectionReadAsDefaults)
{
    const QByteArray files[] = {
        "[Application]\nFontSize=\nFooter=\nBColorA=\"\"\n",
        "[Other]\nFontSize=10\n",
        "FontSize=10\n", // a key before any section belongs to none
        "",
        QByteArray(10000, 'x') + "\n[Application]\n",
    };
    for (const QByteArray &content : files) {
        SCOPED_TRACE(content.left(40).toStdString());
        writeIni(content);
        ASSERT_TRUE(app::Settings(1));
        EXPECT_EQ(Values::current(), Defaults);
    }
}

TEST_F(SettingsTest, JunkAndOverlongLinesDoNotStopTheReading)
{
    QByteArray junk(2048, '\0');
    for (int i = 0; i < junk.size(); ++i)
        junk[i] = static_cast<char>((i * 131 + 17) % 256);
    writeIni(junk + "\n[Application]\nFontName=" + QByteArray(10000, 'F') + "\nFooter=250\n"
             + junk);
    ASSERT_TRUE(app::Settings(1));
    EXPECT_EQ(FontName, QString(254, u'F'));
    EXPECT_EQ(Footer, 250);
    EXPECT_EQ(CellPadX, 40);
}

TEST_F(SettingsTest, ABadNumberStopsTheReadingAtItsKey)
{
    struct Case
    {
        const char *line;
        const char *text;
        qint32 *failing; // keeps what it held, as do the keys after it
        qint32 *next;
    };
    const Case cases[] = {
        {"BColorA=abc", "[13] Type mismatch in BColorA", &BColorA, &BColorB},
        {"BColorB=16512x", "[13] Type mismatch in BColorB", &BColorB, &FColorA},
        {"FColorB=99999999999", "[6] Overflow in FColorB", &FColorB, &CellPadX},
        {"CellPadX=12,5", "[13] Type mismatch in CellPadX", &CellPadX, &CellPadY},
        {"LeftMargin=-2147483649", "[6] Overflow in LeftMargin", &LeftMargin, &RightMargin},
        {"LabelWidth=1e10", "[6] Overflow in LabelWidth", &LabelWidth, &Footer},
        {"LabelWidth=0", "[380] LabelWidth must be a number from 1 to 1000", &LabelWidth, &Footer},
        {"CellPadY=2147483647", "[380] CellPadY must be a number from 0 to 1000000", &CellPadY,
         &LeftMargin},
        {"Footer=\xff\xfe", "[13] Type mismatch in Footer", &Footer, &Footer},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        support::ResetProgramState();
        messages.install();
        AppPath = folder.path();
        // Sentinels show which globals the reading reached.
        for (qint32 *global : {&BColorA, &BColorB, &FColorA, &FColorB, &CellPadX, &CellPadY,
                               &LeftMargin, &RightMargin, &LabelWidth, &Footer})
            *global = -99;
        writeIni(QByteArray("[Application]\nFontName=Verdana\nBackGround=5\n") + c.line + "\n");

        EXPECT_FALSE(app::Settings(1));
        EXPECT_EQ(AppLog().MessageText(), QString::fromLatin1(c.text));
        EXPECT_EQ(AppLog().FunctionName(), QStringLiteral("Settings"));
        EXPECT_EQ(AppLog().ObjectName(), QStringLiteral("modMain"));
        EXPECT_EQ(FontName, QStringLiteral("Verdana"));
        EXPECT_EQ(BackGround, 5);
        EXPECT_EQ(*c.failing, -99);
        EXPECT_EQ(*c.next, -99);
    }
}

TEST_F(SettingsTest, EveryValueIsCheckedAgainstItsRangeAsItIsRead)
{
    struct Case
    {
        const char *line;
        const char *failure; // nullptr: read as given
    };
    const Case cases[] = {
        {"FontSize=6", nullptr},
        {"FontSize=200", nullptr},
        {"FontSize= 12.5 ", nullptr},
        {"FontSize=abc", "[13] Type mismatch in FontSize"},
        {"FontSize=0", "[380] FontSize must be a number from 6 to 200"},
        {"FontSize=-32", "[380] FontSize must be a number from 6 to 200"},
        {"FontSize=1e8", "[380] FontSize must be a number from 6 to 200"},
        {"FontSize=5.9", "[380] FontSize must be a number from 6 to 200"},
        {"FontSize=200.5", "[380] FontSize must be a number from 6 to 200"},
        {"LabelWidth=1", nullptr},
        {"LabelWidth=1000", nullptr},
        {"LabelWidth=0.4", "[380] LabelWidth must be a number from 1 to 1000"},
        {"LabelWidth=1001", "[380] LabelWidth must be a number from 1 to 1000"},
        {"CellPadX=0", nullptr},
        {"CellPadX=-1", "[380] CellPadX must be a number from 0 to 1000000"},
        {"CellPadY=1000000", nullptr},
        {"CellPadY=1000001", "[380] CellPadY must be a number from 0 to 1000000"},
        {"LeftMargin=-200", "[380] LeftMargin must be a number from 0 to 1000000"},
        {"RightMargin=2147483647", "[380] RightMargin must be a number from 0 to 1000000"},
        {"Footer=1e7", "[380] Footer must be a number from 0 to 1000000"},
        {"LivePage=1", nullptr},
        {"LivePage=2", "[380] LivePage must be a number from 0 to 1"},
        {"LivePort=65535", nullptr},
        {"LivePort=0", "[380] LivePort must be a number from 1 to 65535"},
        {"LivePort=65536", "[380] LivePort must be a number from 1 to 65535"},
        {"HalfPoints=-1", "[380] HalfPoints must be a number from 0 to 1"},
        {"Ranking=Standard", nullptr},
        {"Ranking=olympic", "[380] Ranking must be dense or standard"},
        {"BColorA=-1", nullptr}, // colours use their low three bytes only
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        support::ResetProgramState();
        messages.install();
        AppPath = folder.path();
        writeIni(QByteArray("[Application]\n") + c.line + "\n");
        const bool read = app::Settings(1);
        EXPECT_EQ(read, c.failure == nullptr);
        if (c.failure) {
            EXPECT_EQ(AppLog().MessageText(), QString::fromLatin1(c.failure));
        }
    }
    // A choice is kept in its own spelling.
    writeIni("[Application]\nRanking= STANDARD \n");
    ASSERT_TRUE(app::Settings(1));
    EXPECT_EQ(Ranking, QStringLiteral("standard"));
}

TEST_F(SettingsTest, EachLineEndReadsAndAWriteKeepsTheFilesOwn)
{
    for (const char *const lineEnd : {"\n", "\r\n", "\r"}) {
        const QByteArray end(lineEnd);
        SCOPED_TRACE(end.toPercentEncoding().toStdString());
        const QByteArray before = "[Application]" + end + "FontName=Verdana" + end + "Footer=250"
                                  + end + "LabelWidth=9" + end;
        writeIni(before);
        ASSERT_TRUE(app::Settings(1));
        EXPECT_EQ(FontName, QStringLiteral("Verdana"));
        EXPECT_EQ(Footer, 250);
        EXPECT_EQ(LabelWidth, 9);

        Footer = 300;
        ASSERT_TRUE(app::Settings(2));
        const QByteArray after = readIni();
        EXPECT_TRUE(after.startsWith("[Application]" + end + "FontName=Verdana" + end + "Footer=300"
                                     + end + "LabelWidth=9" + end + "FontSize=32" + end))
            << after.toStdString();
        EXPECT_TRUE(after.endsWith("Ranking=dense" + end));
        QByteArray others = after;
        others.replace(end, "");
        EXPECT_FALSE(others.contains('\r') || others.contains('\n'));
    }
}

TEST_F(SettingsTest, ASaveOnAFullDiskFailsAndLeavesTheFileAsItWas)
{
    test::SmallDisk disk;
    if (!disk.isMounted())
        GTEST_SKIP() << disk.reason().toStdString();
    AppPath = disk.path();
    const QByteArray before = "[Application]\r\nFontName=Verdana\r\nFooter=250\r\n";
    writeBytes(disk.file(QStringLiteral("Rankery.INI")), before);
    ASSERT_TRUE(app::Settings(1));
    ASSERT_TRUE(disk.fill());

    Footer = 300;
    EXPECT_FALSE(app::Settings(2));
    EXPECT_EQ(AppLog().MessageText(), QStringLiteral("[61] Disk full"));
    EXPECT_EQ(AppLog().FunctionName(), QStringLiteral("WriteINIValue"));
    EXPECT_EQ(readBytes(disk.file(QStringLiteral("Rankery.INI"))), before);
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral(".filler"), QStringLiteral("Rankery.INI")}));
}

TEST_F(SettingsTest, OtherModesDoNothing)
{
    FontName = QStringLiteral("Keep");
    for (const qint32 mode : {0, 3, -1, 4}) {
        SCOPED_TRACE(mode);
        EXPECT_TRUE(app::Settings(mode));
    }
    EXPECT_EQ(FontName, QStringLiteral("Keep"));
    EXPECT_EQ(Footer, 0);
    EXPECT_FALSE(QFile::exists(ini()));
}

TEST_F(SettingsTest, WritingANewFileLaysTheKeysOutInWriteOrder)
{
    ASSERT_TRUE(app::Settings(1));
    Footer = 300;
    BackGround = -1;
    ASSERT_TRUE(app::Settings(2));
    EXPECT_EQ(readIni(), QByteArray("[Application]\n"
                                    "FontName=Arial\n"
                                    "FontSize=32\n"
                                    "DebugMode=0\n"
                                    "BackGround=-1\n"
                                    "FColorA=8454143\n"
                                    "BColorA=16576\n"
                                    "FColorB=8454143\n"
                                    "BColorB=16512\n"
                                    "CellPadX=40\n"
                                    "CellPadY=80\n"
                                    "LeftMargin=200\n"
                                    "RightMargin=200\n"
                                    "LabelWidth=7\n"
                                    "Footer=300\n"
                                    "QuizTitle=\n"
                                    "LivePage=0\n"
                                    "LivePort=8765\n"
                                    "HalfPoints=0\n"
                                    "Ranking=dense\n"));
    Footer = 0;
    ASSERT_TRUE(app::Settings(1));
    EXPECT_EQ(Footer, 300);
    EXPECT_EQ(BackGround, -1);
}

TEST_F(SettingsTest, WritingAnExistingFileKeepsItsOrderAndItsOtherLines)
{
    writeIni("; Rankery display settings\r\n"
             "[Application]\r\n"
             "Footer=500\r\n"
             "fontname=Arial\r\n"
             "Extra=kept\r\n"
             "\r\n"
             "[Printer]\r\n"
             "Name=Office\r\n");
    ASSERT_TRUE(app::Settings(1));
    FontName = QStringLiteral("Verdana");
    Footer = 300;
    ASSERT_TRUE(app::Settings(2));
    const QByteArray text = readIni();
    EXPECT_TRUE(text.startsWith("; Rankery display settings\r\n[Application]\r\nFooter=300\r\n"
                                "fontname=Verdana\r\nExtra=kept\r\nFontSize=32\r\n"));
    EXPECT_TRUE(text.endsWith("Ranking=dense\r\n\r\n[Printer]\r\nName=Office\r\n"));
    EXPECT_EQ(text.count("Footer="), 1);
    EXPECT_EQ(text.count("\n"), text.count("\r\n"));
}

TEST_F(SettingsTest, TextSettingsSurviveAWriteAndARead)
{
    ASSERT_TRUE(app::Settings(1));
    const QString names[] = {
        QStringLiteral("\"Quoted\" Sans"), QStringLiteral("'Single'"), QStringLiteral("A=B"),
        QStringLiteral("Grüße 日本"),      QStringLiteral(" Padded "), QStringLiteral("\"\"x\"\""),
    };
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        FontName = name;
        FontSize = QStringLiteral("12.5");
        ASSERT_TRUE(app::Settings(2));
        FontName.clear();
        ASSERT_TRUE(app::Settings(1));
        EXPECT_EQ(FontName, name);
        EXPECT_EQ(FontSize, QStringLiteral("12.5"));
    }
}

TEST_F(SettingsTest, AFailedWriteIsReportedOnceAndEndsTheSaveAsFailed)
{
    QFile blocker(folder.file(QStringLiteral("afile")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ASSERT_TRUE(app::Settings(1));
    AppPath = folder.file(QStringLiteral("afile/sub/"));
    DebugMode = QStringLiteral("1");

    EXPECT_FALSE(app::Settings(2));
    EXPECT_EQ(AppLog().FunctionName(), QStringLiteral("WriteINIValue"));
    EXPECT_EQ(AppLog().ObjectName(), QStringLiteral("Utilities"));
    // The first key fails and the rest are not tried.
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes().front().prompt,
              QStringLiteral("9700 : [76] Path not found [WriteINIValue/Utilities]"));
    EXPECT_FALSE(QFileInfo::exists(AppPath));
}

TEST_F(SettingsTest, AValueTheFileCannotHoldStopsTheWriteAtItsKey)
{
    ASSERT_TRUE(app::Settings(1));
    FontSize = QStringLiteral("32\n[Evil]");
    EXPECT_FALSE(app::Settings(2));
    EXPECT_EQ(readIni(), QByteArray("[Application]\nFontName=Arial\n"));
}

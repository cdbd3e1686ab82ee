/*
 * Checks how the display settings are read from Rankery.INI into the program's settings object and
 * how they are written back. Calls to app::Settings pass mode 1 to read and mode 2 to save. A
 * typical test writes exact bytes to the file, runs one or both modes, then compares the settings,
 * the log or the bytes of the file. The fixture provides the folder, the settings and the log that
 * those calls share. Tests that save read first, so that settings they do not change hold their
 * defaults or the file's values.
 */
#include "app/Settings.h"

#include "support/Logging.h"
#include "support/Settings.h"

#include "tests/common/SmallDisk.h"
#include "tests/common/SupportFixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace rankery;

namespace {

// The settings as one value of the fields this file checks, to compare them whole.
struct Values
{
    QString fontName, fontSize, debugMode;
    qint32 backGround, bColorA, bColorB, fColorA, fColorB, cellPadX, cellPadY, leftMargin,
        rightMargin, labelWidth, footer;
    QString quizTitle;
    qint32 livePage, livePort, halfPoints;
    QString ranking;
    QString seasonName, seasonRule, seasonPoints;
    qint32 seasonBest;
    // Comparing memberwise in declaration order lets one EXPECT_EQ cover the whole set, and a
    // field added to the struct joins the comparison by itself.
    bool operator==(const Values &) const = default;

    // The initialiser is positional, so its order must match the declarations above. Two
    // neighbours of the same type that are swapped, such as CellPadX and CellPadY, would still
    // compile and put each value under the other's name.
    static Values of(const support::Settings &s)
    {
        return {s.FontName,   s.FontSize,     s.DebugMode,  s.BackGround, s.BColorA,
                s.BColorB,    s.FColorA,      s.FColorB,    s.CellPadX,   s.CellPadY,
                s.LeftMargin, s.RightMargin,  s.LabelWidth, s.Footer,     s.QuizTitle,
                s.LivePage,   s.LivePort,     s.HalfPoints, s.Ranking,    s.SeasonName,
                s.SeasonRule, s.SeasonPoints, s.SeasonBest};
    }
};

// These follow the field order of Values, not the order of the keys in the file: both B colours
// come before both F colours here, while a saved file alternates them. A changed default must also
// be changed in the tests that spell out saved files or single defaults.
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
                      QStringLiteral("dense"),
                      QString(),
                      QStringLiteral("total"),
                      QStringLiteral("10, 8, 6, 5, 4, 3, 2, 1"),
                      0};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Values. The fields are printed in declaration order, which lets the two lines of a failed
// comparison be matched position by position.
void PrintTo(const Values &v, std::ostream *os)
{
    *os << v.fontName.toStdString() << '|' << v.fontSize.toStdString() << '|'
        << v.debugMode.toStdString() << '|' << v.backGround << '|' << v.bColorA << '|' << v.bColorB
        << '|' << v.fColorA << '|' << v.fColorB << '|' << v.cellPadX << '|' << v.cellPadY << '|'
        << v.leftMargin << '|' << v.rightMargin << '|' << v.labelWidth << '|' << v.footer << '|'
        << v.quizTitle.toStdString() << '|' << v.livePage << '|' << v.livePort << '|'
        << v.halfPoints << '|' << v.ranking.toStdString() << '|' << v.seasonName.toStdString()
        << '|' << v.seasonRule.toStdString() << '|' << v.seasonPoints.toStdString() << '|'
        << v.seasonBest;
}

// The settings file of the program folder read into and written from the
// test's own settings.
class SettingsTest : public test::SupportFixture
{
protected:
    QString ini() const { return folder.file(QStringLiteral("Rankery.INI")); }

    // Bytes rather than text, so that a test decides on line ends, NUL bytes and invalid
    // characters itself.
    void writeIni(const QByteArray &bytes) { writeBytes(ini(), bytes); }
    QByteArray readIni() const { return readBytes(ini()); }
};

} // namespace

TEST_F(SettingsTest, WithoutAFileEverySettingTakesItsDefaultAndNoFileIsMade)
{
    // A missing file is an ordinary start: the read succeeds, fills in the defaults, logs no error
    // and does not create the file.
    ASSERT_TRUE(app::Settings(1, programFolder, settings()));
    EXPECT_EQ(Values::of(settings()), Defaults);
    EXPECT_FALSE(QFile::exists(ini()));
    EXPECT_EQ(log().MessageType(), 0);
}

TEST_F(SettingsTest, ReadsEveryKeyWhateverItsLetterCase)
{
    // Besides mixed letter case, the values cover the accepted notations: blanks around a value
    // are dropped, quotes around a number are removed, and an exponent is read, so 1e2 gives 100.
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
             "Ranking=standard\r\n"
             "seasonname=Winter League\r\n"
             "SeasonRule=LEAGUE\r\n"
             "SeasonPoints=12, 9, 7\r\n"
             "SeasonBest=10\r\n");
    ASSERT_TRUE(app::Settings(1, programFolder, settings()));
    // Fractions round half to even: 12.5 becomes 12 while 13.5 becomes 14. SeasonRule=LEAGUE comes
    // back as "league", because a choice is stored in the program's spelling, whereas free text
    // such as the season name keeps its own.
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
                          QStringLiteral("standard"),
                          QStringLiteral("Winter League"),
                          QStringLiteral("league"),
                          QStringLiteral("12, 9, 7"),
                          10};
    EXPECT_EQ(Values::of(settings()), expected);
}

TEST_F(SettingsTest, EmptyValuesAndFilesWithoutTheSectionReadAsDefaults)
{
    // Each entry is a way for a file to supply no usable value: keys with nothing after the equals
    // sign or only a pair of quotes, a section of another name, a key ahead of any section, and an
    // overlong line before an empty section. An empty number is not a type mismatch; it means the
    // default.
    const QByteArray files[] = {
        "[Application]\nFontSize=\nFooter=\nBColorA=\"\"\n",
        "[Other]\nFontSize=10\n",
        "FontSize=10\n", // a key before any section belongs to none
        "",
        QByteArray(10000, 'x') + "\n[Application]\n",
    };
    for (const QByteArray &content : files) {
        // Only the first 40 bytes label the case, or the entry with 10000 characters would flood
        // the failure message.
        SCOPED_TRACE(content.left(40).toStdString());
        writeIni(content);
        ASSERT_TRUE(app::Settings(1, programFolder, settings()));
        // Later rounds start from settings that already hold defaults, so the first round is the
        // one that shows them being filled in from scratch.
        EXPECT_EQ(Values::of(settings()), Defaults);
    }
}

TEST_F(SettingsTest, JunkAndOverlongLinesDoNotStopTheReading)
{
    QByteArray junk(2048, '\0');
    // 131 is odd, so 256 consecutive steps run through all 256 byte values once; the sequence
    // starts 17, 148, 23. The 2048 bytes repeat that eight times and so include NUL, both line-end
    // characters, brackets and equals signs.
    for (int i = 0; i < junk.size(); ++i)
        junk[i] = static_cast<char>((i * 131 + 17) % 256);
    // Junk stands on both sides of the section, so the reader has to find the header after it and
    // must not let what follows disturb the values already found.
    writeIni(junk + "\n[Application]\nFontName=" + QByteArray(10000, 'F') + "\nFooter=250\n"
             + junk);
    ASSERT_TRUE(app::Settings(1, programFolder, settings()));
    // An overlong value is cut to 254 characters. The rest of its line is dropped and not taken
    // for further lines, as the correct Footer from the next line shows.
    EXPECT_EQ(settings().FontName, QString(254, u'F'));
    EXPECT_EQ(settings().Footer, 250);
    EXPECT_EQ(settings().CellPadX, 40);
}

// Numbers that cannot be read at all, unlike numbers merely out of range, make the read fail. Keys
// are read in a fixed order, so those before the bad one are already stored and those after it
// stay untouched.
TEST_F(SettingsTest, ABadNumberStopsTheReadingAtItsKey)
{
    struct Case
    {
        const char *line;
        const char *text;
        qint32 *failing; // keeps what it held, as do the keys after it
        // A setting read later than the failing one. It must follow the order of reading, which
        // differs from the order of writing: FColorA is read after BColorB, though a saved file
        // lists it earlier.
        qint32 *next;
    };
    // Text that is no number gives error 13, and a number that does not fit 32 bits gives error 6:
    // -2147483649 is one below the smallest qint32, and 1e10 is above the largest, 2147483647. A
    // decimal comma as in 12,5 counts as a mismatch. The last case names Footer twice, so it
    // checks no later key.
    const Case cases[] = {
        {"BColorA=abc", "[13] Type mismatch in BColorA", &settings().BColorA, &settings().BColorB},
        {"BColorB=16512x", "[13] Type mismatch in BColorB", &settings().BColorB,
         &settings().FColorA},
        {"FColorB=99999999999", "[6] Overflow in FColorB", &settings().FColorB,
         &settings().CellPadX},
        {"CellPadX=12,5", "[13] Type mismatch in CellPadX", &settings().CellPadX,
         &settings().CellPadY},
        {"LeftMargin=-2147483649", "[6] Overflow in LeftMargin", &settings().LeftMargin,
         &settings().RightMargin},
        {"LabelWidth=1e10", "[6] Overflow in LabelWidth", &settings().LabelWidth,
         &settings().Footer},
        {"LivePort=abc", "[13] Type mismatch in LivePort", &settings().LivePort,
         &settings().HalfPoints},
        {"Footer=\xff\xfe", "[13] Type mismatch in Footer", &settings().Footer, &settings().Footer},
    };
    // Each read says what it found out of range, and only that.
    app::SettingAdjustments adjusted;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        // Clears what the case before stored; otherwise its Verdana and 5 would satisfy the checks
        // below without a new read.
        settings() = {};
        messages.install();
        programFolder = folder.path();
        // Sentinels show which globals the reading reached.
        for (qint32 *global :
             {&settings().BColorA, &settings().BColorB, &settings().FColorA, &settings().FColorB,
              &settings().CellPadX, &settings().CellPadY, &settings().LeftMargin,
              &settings().RightMargin, &settings().LabelWidth, &settings().Footer,
              &settings().LivePage, &settings().LivePort, &settings().HalfPoints})
            *global = -99;
        // FontName and BackGround are read ahead of the keys under test, so their new values prove
        // that the reading began and got as far as the bad key.
        writeIni(QByteArray("[Application]\nFontName=Verdana\nBackGround=5\n") + c.line + "\n");

        EXPECT_FALSE(app::Settings(1, programFolder, settings(), &adjusted));
        EXPECT_EQ(log().MessageText(), QString::fromLatin1(c.text));
        EXPECT_EQ(log().FunctionName(), QStringLiteral("Settings"));
        EXPECT_EQ(log().ObjectName(), QStringLiteral("modMain"));
        EXPECT_EQ(settings().FontName, QStringLiteral("Verdana"));
        EXPECT_EQ(settings().BackGround, 5);
        // Still the sentinel: a failed conversion stores neither a default nor a partial number,
        // such as the 16512 in 16512x.
        EXPECT_EQ(*c.failing, -99);
        EXPECT_EQ(*c.next, -99);
    }
}

// A value out of its key's range does not stop the reading: the nearest
// allowed value is used (a choice's default), noted for the program to say
// so, and the file is left as it is.
TEST_F(SettingsTest, AValueOutOfRangeIsReadAsTheNearestAllowedOne)
{
    struct Case
    {
        const char *line;
        const char *used; // as the global then holds it
        // Whether the read must note a change. Trimming blanks or correcting the letter case of a
        // choice does not count as one.
        bool adjusted;
    };
    // The cases sit on and just past the limits: a label width of 1 or 1000 stands, while 0 and
    // 1001 move to 1 and 1000. CellPadY=2147483647 still fits 32 bits, so it is limited to 1000000
    // and is no overflow. FontSize is kept as text, so 12.5 keeps its fraction, yet its limits of
    // 6 and 200 are applied as numbers.
    const Case cases[] = {
        {"FontSize=6", "6", false},
        {"FontSize=200", "200", false},
        {"FontSize= 12.5 ", "12.5", false},
        {"FontSize=4", "6", true},
        {"FontSize=0", "6", true},
        {"FontSize=-32", "6", true},
        {"FontSize=5.9", "6", true},
        {"FontSize=200.5", "200", true},
        {"FontSize=1e8", "200", true},
        {"LabelWidth=1", "1", false},
        {"LabelWidth=1000", "1000", false},
        {"LabelWidth=0", "1", true},
        {"LabelWidth=0.4", "1", true},
        {"LabelWidth=1001", "1000", true},
        {"CellPadX=0", "0", false},
        {"CellPadX=-10", "0", true},
        {"CellPadY=1000000", "1000000", false},
        {"CellPadY=2147483647", "1000000", true},
        {"LeftMargin=-200", "0", true},
        {"RightMargin=1000001", "1000000", true},
        {"Footer=-1", "0", true},
        {"Footer=1e7", "1000000", true},
        {"LivePage=1", "1", false},
        {"LivePage=2", "1", true},
        {"LivePort=65535", "65535", false},
        {"LivePort=0", "1", true},
        {"LivePort=99999", "65535", true},
        {"HalfPoints=-1", "0", true},
        {"Ranking=Standard", "standard", false},
        {"Ranking=olympic", "dense", true},
        {"Ranking=1", "dense", true},
        {"SeasonRule=League", "league", false},
        {"SeasonRule=best", "total", true},
        {"SeasonBest=1000", "1000", false},
        {"SeasonBest=-1", "0", true},
        {"BColorA=-1", "-1", false}, // colours use their low three bytes only
    };
    // Each read says what it found out of range, and only that.
    app::SettingAdjustments adjusted;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        settings() = {};
        messages.install();
        programFolder = folder.path();
        // The Windows line ends and the unknown key Footer2 make the byte comparison below notice
        // a read that tidies or rewrites the file.
        const QByteArray file = QByteArray("[Application]\r\n") + c.line + "\r\nFooter2=x\r\n";
        writeIni(file);
        ASSERT_TRUE(app::Settings(1, programFolder, settings(), &adjusted));
        const QByteArray line(c.line);
        const QString key = QString::fromLatin1(line.left(line.indexOf('=')));
        // Looking the setting up by its key lets one loop check settings of different types, since
        // textIn gives numbers and texts alike as a string.
        const support::Setting *setting = support::FindSetting(key);
        ASSERT_NE(setting, nullptr);
        EXPECT_EQ(setting->textIn(settings()), QString::fromLatin1(c.used));
        // The keys after it are read too.
        EXPECT_EQ(settings().Ranking, key == QStringLiteral("Ranking") ? QString::fromLatin1(c.used)
                                                                       : QStringLiteral("dense"));
        if (c.adjusted) {
            // Asserted, not just expected, because the lines below index the first entry. The size
            // also shows that the list is emptied for each read, as adjusted is shared by all the
            // cases.
            ASSERT_EQ(adjusted.size(), 1u);
            EXPECT_EQ(adjusted[0].key, key);
            // The note keeps the value as the file spelled it, apart from outer blanks, so 5.9 is
            // reported as 5.9 and not as a rounded number.
            EXPECT_EQ(adjusted[0].found,
                      QString::fromLatin1(line.mid(line.indexOf('=') + 1)).trimmed());
            EXPECT_EQ(adjusted[0].used, QString::fromLatin1(c.used));
        } else {
            EXPECT_TRUE(adjusted.empty());
            EXPECT_EQ(app::AdjustedSettingsText(adjusted), QString());
        }
        EXPECT_EQ(readIni(), file);
        EXPECT_TRUE(messages.boxes().empty());
    }

    // Every value out of range is noted, in the file's key order, and said in one text.
    writeIni("[Application]\nRanking=olympic\nCellPadX=-10\nFooter=-1\n");
    ASSERT_TRUE(app::Settings(1, programFolder, settings(), &adjusted));
    // Ranking stands first in this file but last in the text, so the notes follow the program's
    // own order of keys and not the order of the lines.
    EXPECT_EQ(app::AdjustedSettingsText(adjusted),
              QStringLiteral("Some values in Rankery.INI are out of range. Rankery starts with "
                             "the nearest allowed values instead; the file changes only when "
                             "the settings are saved.\n\nCellPadX: -10 found, 0 used\n"
                             "Footer: -1 found, 0 used\nRanking: olympic found, dense used"));
    // A save writes the values in use, and the next read finds nothing to note.
    ASSERT_TRUE(app::Settings(2, programFolder, settings()));
    ASSERT_TRUE(app::Settings(1, programFolder, settings(), &adjusted));
    EXPECT_TRUE(adjusted.empty());
    EXPECT_EQ(settings().CellPadX, 0);
    EXPECT_TRUE(readIni().contains("CellPadX=0\n"));

    // A choice is kept in its own spelling.
    writeIni("[Application]\nRanking= STANDARD \n");
    ASSERT_TRUE(app::Settings(1, programFolder, settings()));
    EXPECT_EQ(settings().Ranking, QStringLiteral("standard"));
}

// The command-line actions read only the keys they use: a bad value in any
// other stops nothing, and those others hold their defaults.
TEST_F(SettingsTest, ReadingSomeKeysLeavesTheOthersAtTheirDefaults)
{
    writeIni("[Application]\nBColorA=abc\nFooter=99999999999\nRanking=standard\nHalfPoints=1\n");
    // BColorA and Footer would each fail a full read, one as a mismatch and one as an overflow.
    // Neither is asked for, so neither is converted, and both get their defaults.
    ASSERT_TRUE(app::ReadSettings(programFolder, settings(),
                                  {QStringLiteral("HalfPoints"), QStringLiteral("Ranking")}));
    EXPECT_EQ(settings().Ranking, QStringLiteral("standard"));
    EXPECT_EQ(settings().HalfPoints, 1);
    EXPECT_EQ(settings().BColorA, 16576);
    EXPECT_EQ(settings().Footer, 500);

    writeIni("[Application]\nBColorA=abc\nHalfPoints=x\n");
    // The requested key itself is bad now, and that does fail. The message names HalfPoints
    // although the unreadable BColorA stands before it.
    EXPECT_FALSE(app::ReadSettings(programFolder, settings(), {QStringLiteral("HalfPoints")}));
    EXPECT_EQ(log().MessageText(), QStringLiteral("[13] Type mismatch in HalfPoints"));
    // A failure in ReadSettings is logged under the name Settings, the same as one in a full read.
    EXPECT_EQ(log().FunctionName(), QStringLiteral("Settings"));
}

TEST_F(SettingsTest, EachLineEndReadsAndAWriteKeepsTheFilesOwn)
{
    for (const char *const lineEnd : {"\n", "\r\n", "\r"}) {
        const QByteArray end(lineEnd);
        // Percent encoding makes the line end visible in a failure message: a carriage return and
        // line feed show as %0D%0A.
        SCOPED_TRACE(end.toPercentEncoding().toStdString());
        const QByteArray before = "[Application]" + end + "FontName=Verdana" + end + "Footer=250"
                                  + end + "LabelWidth=9" + end;
        writeIni(before);
        ASSERT_TRUE(app::Settings(1, programFolder, settings()));
        EXPECT_EQ(settings().FontName, QStringLiteral("Verdana"));
        EXPECT_EQ(settings().Footer, 250);
        EXPECT_EQ(settings().LabelWidth, 9);

        settings().Footer = 300;
        ASSERT_TRUE(app::Settings(2, programFolder, settings()));
        const QByteArray after = readIni();
        // Keys already in the file keep their places, and missing ones are added after the last of
        // them, which is why FontSize follows LabelWidth here.
        EXPECT_TRUE(after.startsWith("[Application]" + end + "FontName=Verdana" + end + "Footer=300"
                                     + end + "LabelWidth=9" + end + "FontSize=32" + end))
            << after.toStdString();
        EXPECT_TRUE(after.endsWith("Ranking=dense" + end + "HideLast=0" + end + "PageOrder=top"
                                   + end + "SeasonName=" + end + "SeasonRule=total" + end
                                   + "SeasonPoints=10, 8, 6, 5, 4, 3, 2, 1" + end + "SeasonBest=0"
                                   + end + "BoardFit=set" + end + "RevealStyle=inplace" + end
                                   + "Language=" + end));
        // With the complete line ends removed, a remaining carriage return or line feed can only
        // come from a line that was ended differently from the rest.
        QByteArray others = after;
        others.replace(end, "");
        EXPECT_FALSE(others.contains('\r') || others.contains('\n'));
    }
}

TEST_F(SettingsTest, ASaveOnAFullDiskFailsAndLeavesTheFileAsItWas)
{
    test::SmallDisk disk;
    // Mounting a small disk is not possible on all machines, so the test is skipped with the
    // reason and does not fail there.
    if (!disk.isMounted())
        GTEST_SKIP() << disk.reason().toStdString();
    programFolder = disk.path();
    const QByteArray before = "[Application]\r\nFontName=Verdana\r\nFooter=250\r\n";
    writeBytes(disk.file(QStringLiteral("Rankery.INI")), before);
    ASSERT_TRUE(app::Settings(1, programFolder, settings()));
    // The disk is filled only after the settings file is on it and has been read, so that the save
    // is the step that runs out of room.
    ASSERT_TRUE(disk.fill());

    settings().Footer = 300;
    EXPECT_FALSE(app::Settings(2, programFolder, settings()));
    EXPECT_EQ(log().MessageText(), QStringLiteral("[61] Disk full"));
    EXPECT_EQ(log().FunctionName(), QStringLiteral("WriteINIValue"));
    EXPECT_EQ(readBytes(disk.file(QStringLiteral("Rankery.INI"))), before);
    // Hidden files are listed too, or .filler and a leftover temporary file with a leading dot
    // would go unseen. The exact list shows that the failed save leaves nothing extra behind.
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral(".filler"), QStringLiteral("Rankery.INI")}));
}

TEST_F(SettingsTest, OtherModesDoNothing)
{
    settings().FontName = QStringLiteral("Keep");
    // Only 1 and 2 mean anything. Other numbers report success without acting, so a true result
    // alone does not tell a caller that something was read or saved.
    for (const qint32 mode : {0, 3, -1, 4}) {
        SCOPED_TRACE(mode);
        EXPECT_TRUE(app::Settings(mode, programFolder, settings()));
    }
    EXPECT_EQ(settings().FontName, QStringLiteral("Keep"));
    // A read would have set Footer to its default of 500, so 0 shows that none took place.
    EXPECT_EQ(settings().Footer, 0);
    EXPECT_FALSE(QFile::exists(ini()));
}

TEST_F(SettingsTest, WritingANewFileLaysTheKeysOutInWriteOrder)
{
    ASSERT_TRUE(app::Settings(1, programFolder, settings()));
    settings().Footer = 300;
    settings().BackGround = -1;
    ASSERT_TRUE(app::Settings(2, programFolder, settings()));
    // The whole file is compared, so a new key, a moved key or a changed default shows up here. A
    // new file gets plain line feeds, and settings with empty text are still written, with nothing
    // after the equals sign.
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
                                    "Ranking=dense\n"
                                    "HideLast=0\n"
                                    "PageOrder=top\n"
                                    "SeasonName=\n"
                                    "SeasonRule=total\n"
                                    "SeasonPoints=10, 8, 6, 5, 4, 3, 2, 1\n"
                                    "SeasonBest=0\n"
                                    "BoardFit=set\n"
                                    "RevealStyle=inplace\n"
                                    "Language=\n"));
    // Reset in memory, so that the 300 checked below can only have come from the file.
    settings().Footer = 0;
    ASSERT_TRUE(app::Settings(1, programFolder, settings()));
    EXPECT_EQ(settings().Footer, 300);
    EXPECT_EQ(settings().BackGround, -1);
}

TEST_F(SettingsTest, WritingAnExistingFileKeepsItsOrderAndItsOtherLines)
{
    // Holds what a save must carry over unchanged: a comment, a key in lower case, a key the
    // program does not know and a second section.
    writeIni("; Rankery display settings\r\n"
             "[Application]\r\n"
             "Footer=500\r\n"
             "fontname=Arial\r\n"
             "Extra=kept\r\n"
             "\r\n"
             "[Printer]\r\n"
             "Name=Office\r\n");
    ASSERT_TRUE(app::Settings(1, programFolder, settings()));
    settings().FontName = QStringLiteral("Verdana");
    settings().Footer = 300;
    ASSERT_TRUE(app::Settings(2, programFolder, settings()));
    const QByteArray text = readIni();
    EXPECT_TRUE(text.startsWith("; Rankery display settings\r\n[Application]\r\nFooter=300\r\n"
                                "fontname=Verdana\r\nExtra=kept\r\nFontSize=32\r\n"));
    // The added keys go in ahead of the blank line that closes the section. Appended at the end of
    // the file, they would belong to [Printer] and never be found again.
    EXPECT_TRUE(text.endsWith(
        "Ranking=dense\r\nHideLast=0\r\nPageOrder=top\r\nSeasonName=\r\n"
        "SeasonRule=total\r\nSeasonPoints=10, 8, 6, 5, 4, 3, 2, 1\r\n"
        "SeasonBest=0\r\nBoardFit=set\r\nRevealStyle=inplace\r\nLanguage=\r\n\r\n[Printer]\r\n"
        "Name=Office\r\n"));
    // The existing Footer line is changed in place, and no second one is added.
    EXPECT_EQ(text.count("Footer="), 1);
    // Equal counts mean that no line ends in a bare line feed, including the lines that were
    // added.
    EXPECT_EQ(text.count("\n"), text.count("\r\n"));
}

TEST_F(SettingsTest, TextSettingsSurviveAWriteAndARead)
{
    ASSERT_TRUE(app::Settings(1, programFolder, settings()));
    // A plain read strips outer quotes and blanks, so names that really begin or end with them
    // need protection when written. The others try an equals sign inside the value and letters
    // beyond ASCII.
    const QString names[] = {
        QStringLiteral("\"Quoted\" Sans"), QStringLiteral("'Single'"), QStringLiteral("A=B"),
        QStringLiteral("Grüße 日本"),      QStringLiteral(" Padded "), QStringLiteral("\"\"x\"\""),
    };
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        settings().FontName = name;
        settings().FontSize = QStringLiteral("12.5");
        ASSERT_TRUE(app::Settings(2, programFolder, settings()));
        // Emptied first, or a read that stored nothing would still leave the right name in place.
        settings().FontName.clear();
        ASSERT_TRUE(app::Settings(1, programFolder, settings()));
        EXPECT_EQ(settings().FontName, name);
        EXPECT_EQ(settings().FontSize, QStringLiteral("12.5"));
    }
}

TEST_F(SettingsTest, AFailedWriteIsReportedOnceAndEndsTheSaveAsFailed)
{
    QFile blocker(folder.file(QStringLiteral("afile")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ASSERT_TRUE(app::Settings(1, programFolder, settings()));
    // The path leads through an ordinary file, so the folder can neither exist nor be created. It
    // is changed after the read, which still needs the good folder.
    programFolder = folder.file(QStringLiteral("afile/sub/"));
    settings().DebugMode = QStringLiteral("1");

    EXPECT_FALSE(app::Settings(2, programFolder, settings()));
    EXPECT_EQ(log().FunctionName(), QStringLiteral("WriteINIValue"));
    EXPECT_EQ(log().ObjectName(), QStringLiteral("Utilities"));
    // The first key fails and the rest are not tried.
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes().front().prompt,
              QStringLiteral("9700 : [76] Path not found [WriteINIValue/Utilities]"));
    EXPECT_FALSE(QFileInfo::exists(programFolder));
}

// A settings file the host made read-only is left as it is, and the failure
// says why in words.
TEST_F(SettingsTest, AReadOnlyFileIsNotWrittenAndTheFailureSaysSo)
{
    const QByteArray before("[Application]\nFooter=300\n");
    writeIni(before);
    ASSERT_TRUE(
        QFile::setPermissions(ini(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // Reading needs no write access, so the settings load normally and only the save below fails.
    ASSERT_TRUE(app::Settings(1, programFolder, settings()));
    settings().Footer = 250;
    EXPECT_FALSE(app::Settings(2, programFolder, settings()));
    EXPECT_EQ(log().MessageText(),
              QStringLiteral("[70] Rankery.INI cannot be written: the file is read-only"));
    EXPECT_EQ(readIni(), before);
    QFile::setPermissions(ini(), QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(SettingsTest, AValueTheFileCannotHoldStopsTheWriteAtItsKey)
{
    ASSERT_TRUE(app::Settings(1, programFolder, settings()));
    // Written as it is, the line break would end the value at 32 and turn the rest into a section
    // header, putting the keys after it in the wrong section.
    settings().FontSize = QStringLiteral("32\n[Evil]");
    EXPECT_FALSE(app::Settings(2, programFolder, settings()));
    // Keys are written one after another, so FontName is already in the file when FontSize is
    // refused, and it stays there. A failed save is therefore not undone as a whole.
    EXPECT_EQ(readIni(), QByteArray("[Application]\nFontName=Arial\n"));
}

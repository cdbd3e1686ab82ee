/*
 * Checks reading and writing of INI files through PrivateProfile. The tests put raw bytes into a
 * file, call the profile, and then compare either the values read or the whole file byte for byte,
 * since a write must leave other lines as they were. Reads that find nothing give empty results,
 * while writes that cannot be done raise a numbered Failure. A profile object can outlive changes
 * to its file: tests rewrite the file or write through a second object and go on using the first.
 */
#include "support/Failure.h"
#include "support/PrivateProfile.h"

#include "tests/common/SmallDisk.h"
#include "tests/common/SupportFixture.h"

#include <QDir>
#include <QRandomGenerator>

using namespace rankery;
using namespace rankery::support;

namespace {

// Adds the path of one INI file and a helper that turns a refused write into a number.
class PrivateProfileTest : public test::SupportFixture
{
protected:
    // Gives just the path and creates nothing; the test of missing files depends on that.
    QString ini() const { return folder.file(QStringLiteral("Test.INI")); }

    // Tries one write through a new profile and gives the number of the Failure raised, or 0 when
    // the write succeeds. An accepted write therefore shows up as a mismatch where a failure is
    // expected.
    int writeFailure(const QString &section, const QString &key, const QString &value)
    {
        try {
            PrivateProfile(ini()).writeValue(section, key, value);
        } catch (const Failure &failure) {
            return failure.number();
        }
        return 0;
    }
};

// Lines for the reading rules. FontName also stands under [Other], ahead of the wanted section, so
// a search that ignores sections finds Wrong. The literal is split after \x9f because a hex escape
// takes in all hex digits that follow, and the next letter is an e.
const QByteArray Sample = "; settings of the quiz\n"
                          "[Other]\n"
                          "FontName=Wrong\n"
                          "[ application ]\n"
                          "  fontname =  Arial Black  \n"
                          "Quoted=\"  padded  \"\n"
                          "Single='x'\n"
                          "Mismatch=\"x'\n"
                          "Empty=\n"
                          "NoEquals\n"
                          "Eq=a=b\n"
                          "Dup=first\n"
                          "Dup=second\n"
                          "Uni=Gr\xc3\xbc\xc3\x9f"
                          "e \xe6\x97\xa5\xe6\x9c\xac\n"
                          ";Commented=yes\n"
                          "\n"
                          "[Next]\n"
                          "Key=next\n";

} // namespace

TEST_F(PrivateProfileTest, ReadsByThePrivateProfileRulesWhateverTheLineEnds)
{
    struct Case
    {
        const char *section;
        const char *key;
        QString expected;
    };
    // Names match whatever their case and the blanks around them. A matching pair of quotes is
    // removed and protects the blanks inside; an unmatched pair stays in the value. Only the first
    // equals sign divides a line, so Eq gives a=b, and the first of two equal keys wins. Key
    // stands under [Next] and must not be found from Application.
    const Case cases[] = {
        {"Application", "FontName", QStringLiteral("Arial Black")},
        {"APPLICATION", "QUOTED", QStringLiteral("  padded  ")},
        {" Application ", " Single ", QStringLiteral("x")},
        {"Application", "Mismatch", QStringLiteral("\"x'")},
        {"Application", "Empty", QString()},
        {"Application", "NoEquals", QString()},
        {"Application", "Eq", QStringLiteral("a=b")},
        {"Application", "Dup", QStringLiteral("first")},
        {"Application", "Uni", QStringLiteral("Grüße 日本")},
        {"Application", "Commented", QString()},
        {"Application", "Key", QString()},
        {"Other", "FontName", QStringLiteral("Wrong")},
        {"Next", "key", QStringLiteral("next")},
        {"Missing", "FontName", QString()},
    };
    // Sample has LF ends throughout, so plain replacement gives one copy with CR LF and one with
    // CR alone.
    QByteArray crlf = Sample;
    crlf.replace("\n", "\r\n");
    QByteArray cr = Sample;
    cr.replace("\n", "\r");
    const QByteArray withBom = "\xEF\xBB\xBF" + Sample;
    for (const QByteArray &content : {Sample, crlf, cr, withBom}) {
        writeBytes(ini(), content);
        for (const Case &c : cases) {
            // Percent encoding makes the line ends and the byte order mark visible. The first line
            // has 22 characters, so 40 bytes reach past its end.
            SCOPED_TRACE(QStringLiteral("%1/%2 in %3")
                             .arg(c.section, c.key,
                                  QString::fromLatin1(content.left(40).toPercentEncoding()))
                             .toStdString());
            EXPECT_EQ(PrivateProfile(ini()).readValue(QString::fromLatin1(c.section),
                                                      QString::fromLatin1(c.key)),
                      c.expected);
        }
    }
}

TEST_F(PrivateProfileTest, LongValuesAreCutTo254Characters)
{
    const QString value300(300, u'x');
    const QString value10000(10000, u'y');
    writeBytes(ini(), "[Application]\nA=" + value300.toLatin1() + "\nB=\"" + value10000.toLatin1()
                          + "\"\nC=after\n");
    // Made before the last write of this test, which goes through another object; the read at the
    // end still has to find the new key.
    const PrivateProfile profile(ini());
    EXPECT_EQ(profile.readValue(QStringLiteral("Application"), QStringLiteral("A")),
              value300.left(254));
    // The quotes are taken off before the cut. Cutting the raw text first would leave the opening
    // quote and one y fewer.
    EXPECT_EQ(profile.readValue(QStringLiteral("Application"), QStringLiteral("B")),
              value10000.left(254));
    // The rest of an overlong line is skipped and not taken for a line of its own, so the key
    // after it is found.
    EXPECT_EQ(profile.readValue(QStringLiteral("Application"), QStringLiteral("C")),
              QStringLiteral("after"));

    // A character outside the basic plane is never cut in half.
    const QString emoji = QString(253, u'z') + QStringLiteral("\U0001F600");
    PrivateProfile(ini()).writeValue(QStringLiteral("Application"), QStringLiteral("D"), emoji);
    // The emoji takes two UTF-16 units, which makes the value 255 units long. A cut at 254 would
    // leave half of the pair, so the value ends before it, at 253.
    const QString read = profile.readValue(QStringLiteral("Application"), QStringLiteral("D"));
    EXPECT_EQ(read, QString(253, u'z'));
}

TEST_F(PrivateProfileTest, MissingUnreadableOrJunkFilesReadAsEmpty)
{
    EXPECT_EQ(PrivateProfile(ini()).readValue(QStringLiteral("Application"), QStringLiteral("A")),
              QString());
    EXPECT_TRUE(PrivateProfile(ini()).readSection(QStringLiteral("Application")).isEmpty());
    // Reading must not create the file.
    EXPECT_FALSE(QFile::exists(ini()));

    // A folder where the file should be.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Test.INI")));
    // A folder in place of the file counts as nothing to read and raises no failure.
    EXPECT_EQ(PrivateProfile(ini()).readValue(QStringLiteral("Application"), QStringLiteral("A")),
              QString());
    ASSERT_TRUE(QDir(folder.path()).rmdir(QStringLiteral("Test.INI")));

    QByteArray junk(4096, '\0');
    // The fixed seed gives the same junk in each run, so whether it happens to resemble a section
    // cannot vary.
    QRandomGenerator random(7);
    for (char &byte : junk)
        byte = static_cast<char>(random.bounded(256));
    writeBytes(ini(), junk);
    EXPECT_EQ(PrivateProfile(ini()).readValue(QStringLiteral("Application"), QStringLiteral("A")),
              QString());

    // A real section among junk is still found.
    writeBytes(ini(), junk + "\n[Application]\nA=1\n" + junk);
    // The header is found because a line end was put between it and the junk, which leaves it at
    // the start of a line.
    EXPECT_EQ(PrivateProfile(ini()).readValue(QStringLiteral("Application"), QStringLiteral("A")),
              QStringLiteral("1"));
}

TEST_F(PrivateProfileTest, AWriteChangesOnlyItsOwnLine)
{
    const QByteArray before = "; top\n"
                              "[Application]\n"
                              "A=1\n"
                              "  b = 2 ; not a comment\n"
                              "\n"
                              "[Next]\n"
                              "C=3\n";
    writeBytes(ini(), before);
    PrivateProfile profile(ini());
    // The key is found whatever its case and keeps the file's spelling, so the line becomes b=20
    // and not B=20. The indent and the blanks around the equals sign go, and so does the text
    // after the semicolon, which belonged to the old value.
    profile.writeValue(QStringLiteral("application"), QStringLiteral("B"), QStringLiteral("20"));
    EXPECT_EQ(readBytes(ini()), QByteArray("; top\n[Application]\nA=1\nb=20\n\n[Next]\nC=3\n"));

    // A new key goes to the end of its section, before the gap.
    profile.writeValue(QStringLiteral("Application"), QStringLiteral("D"), QStringLiteral("4"));
    // Next has no gap after it, so the new key lands at the end of the file.
    profile.writeValue(QStringLiteral("Next"), QStringLiteral("E"), QStringLiteral("5"));
    // A new section goes to the end of the file.
    profile.writeValue(QStringLiteral("New"), QStringLiteral("F"), QStringLiteral("6"));
    // D stands before the blank line that separates the sections. No blank line is added ahead of
    // the new section.
    EXPECT_EQ(readBytes(ini()),
              QByteArray("; top\n[Application]\nA=1\nb=20\nD=4\n\n[Next]\nC=3\nE=5\n[New]\nF=6\n"));
}

TEST_F(PrivateProfileTest, AWriteCreatesTheFileAndKeepsItsLineEnds)
{
    PrivateProfile profile(ini());
    // There is no file yet, so the first write makes the file, the section and the key. The second
    // finds the section and adds to it.
    profile.writeValue(QStringLiteral("Application"), QStringLiteral("FontName"),
                       QStringLiteral("Arial"));
    profile.writeValue(QStringLiteral("Application"), QStringLiteral("FontSize"),
                       QStringLiteral("32"));
    // With no earlier line to follow, the new lines end in LF.
    EXPECT_EQ(readBytes(ini()), QByteArray("[Application]\nFontName=Arial\nFontSize=32\n"));

    // Added lines end as the file's first line does; every line keeps its own.
    const struct
    {
        const char *name;
        QByteArray before;
        // The content after both writes, the one that replaces A and the one that adds C.
        QByteArray after;
    } files[] = {
        {"CR LF without a last line end", "[Application]\r\nA=1\r\nB=2",
         "[Application]\r\nA=10\r\nB=2\r\nC=3\r\n"},
        {"CR alone", "[Application]\rA=1\rB=2\r", "[Application]\rA=10\rB=2\rC=3\r"},
        {"CR alone, no last line end", "[Application]\rA=1", "[Application]\rA=10\rC=3\r"},
        {"mixed", "[Application]\nA=1\r\nB=2\r[Next]\r\nD=4\n",
         "[Application]\nA=10\r\nB=2\rC=3\n[Next]\r\nD=4\n"},
        {"CR CR LF", "[Application]\r\r\nA=1\r\n", "[Application]\r\r\nA=10\r\nC=3\r"},
    };
    // In the mixed file the first line ends in LF, so the added C does too, while A keeps CR LF
    // and B keeps CR. In the last file the first line ends at the lone CR, and an empty line with
    // CR LF follows it. A last line without an end gets one before anything is put after it.
    for (const auto &file : files) {
        SCOPED_TRACE(file.name);
        writeBytes(ini(), file.before);
        // A exists and is replaced where it stands; C does not exist yet and is added at the end
        // of the section.
        profile.writeValue(QStringLiteral("Application"), QStringLiteral("A"),
                           QStringLiteral("10"));
        profile.writeValue(QStringLiteral("Application"), QStringLiteral("C"), QStringLiteral("3"));
        EXPECT_EQ(readBytes(ini()), file.after);
        // Reading back shows that the reader divides the lines at the same ends as the writer.
        EXPECT_EQ(profile.readValue(QStringLiteral("Application"), QStringLiteral("A")), "10");
    }

    writeBytes(ini(), "\xEF\xBB\xBF[Application]\nA=1\n");
    profile.writeValue(QStringLiteral("Application"), QStringLiteral("A"), QStringLiteral("2"));
    // The mark stays in front and does not hide the section behind it; otherwise a second
    // [Application] would have been added at the end.
    EXPECT_EQ(readBytes(ini()), QByteArray("\xEF\xBB\xBF[Application]\nA=2\n"));

    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Test.INI")});
}

TEST_F(PrivateProfileTest, LinesAWriteDoesNotTouchKeepTheirBytes)
{
    // The length is given because the data begins with a zero byte, at which a plain C string
    // would end. The bytes are not valid UTF-8, so decoding and encoding the whole file again
    // would change them.
    const QByteArray junk("\x00\xff\xfe garbage \x80\n", 14);
    writeBytes(ini(), junk + "[Application]\nA=1\n" + junk);
    PrivateProfile(ini()).writeValue(QStringLiteral("Application"), QStringLiteral("A"),
                                     QStringLiteral("2"));
    EXPECT_EQ(readBytes(ini()), junk + "[Application]\nA=2\n" + junk);
}

TEST_F(PrivateProfileTest, NamesAndValuesSurviveAWriteAndARead)
{
    struct Case
    {
        QString section;
        QString key;
        QString value;
    };
    // Several of these would be altered by the reading rules if they were written bare: "Bold"
    // would lose its quotes and "  two  " its blanks. The test pins the round trip and not the
    // form in the file. A section name may hold an equals sign, although a key may not, and U+FEFF
    // counts as a byte order mark only at the start of the file.
    const Case cases[] = {
        {QStringLiteral("Application"), QStringLiteral("Plain"), QStringLiteral("Arial")},
        {QStringLiteral("Application"), QStringLiteral("Equals"), QStringLiteral("a=b=c")},
        {QStringLiteral("Application"), QStringLiteral("Quoted"), QStringLiteral("\"Bold\"")},
        {QStringLiteral("Application"), QStringLiteral("Single"), QStringLiteral("'x'")},
        {QStringLiteral("Application"), QStringLiteral("Inner"), QStringLiteral("say \"hi\" now")},
        {QStringLiteral("Application"), QStringLiteral("Lone"), QStringLiteral("\"")},
        {QStringLiteral("Application"), QStringLiteral("Blanks"), QStringLiteral("  two  ")},
        {QStringLiteral("Application"), QStringLiteral("Semicolon"),
         QStringLiteral("; not a comment")},
        {QStringLiteral("Application"), QStringLiteral("Bracket"), QStringLiteral("[Next]")},
        {QStringLiteral("Application"), QStringLiteral("Unicode"), QStringLiteral("Grüße, 日本 😀")},
        {QStringLiteral("Quiz=Night \"1\""), QStringLiteral("Key\"1\""), QStringLiteral("v")},
        {QStringLiteral("Équipe"), QStringLiteral("Schlüssel"), QStringLiteral("Wert")},
        {QStringLiteral("Application"), QStringLiteral("\uFEFFMarked"),
         QStringLiteral("\uFEFFvalue")},
    };
    PrivateProfile profile(ini());
    // All values are written before the first is read, so a write that spoiled an earlier line
    // would be noticed.
    for (const Case &c : cases)
        profile.writeValue(c.section, c.key, c.value);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        EXPECT_EQ(profile.readValue(c.section, c.key), c.value);
    }
    // Rewriting with the same value changes nothing.
    const QByteArray once = readBytes(ini());
    for (const Case &c : cases)
        profile.writeValue(c.section, c.key, c.value);
    // Besides the values this checks the names: a section or key that was not recognised would
    // have been added a second time.
    EXPECT_EQ(readBytes(ini()), once);
}

TEST_F(PrivateProfileTest, NamesAndValuesTheFormatCannotHoldAreRefused)
{
    writeBytes(ini(), "[Application]\nA=1\n");
    struct Case
    {
        QString section;
        QString key;
        QString value;
    };
    // Each of these would change the structure of the file. The value with a line feed would add a
    // DebugMode line of its own, an equals sign would divide the key too early, a key beginning
    // with a bracket or semicolon would look like a header or comment, and a closing bracket would
    // end the section name early. Empty and blank names are refused as well.
    const Case cases[] = {
        {QStringLiteral("Application"), QStringLiteral("Font=Name"), QStringLiteral("x")},
        {QStringLiteral("Application"), QStringLiteral("A"), QStringLiteral("1\nDebugMode=1")},
        {QStringLiteral("Application"), QStringLiteral("A"), QStringLiteral("1\r")},
        {QStringLiteral("Application"), QStringLiteral("  "), QStringLiteral("x")},
        {QStringLiteral("Application"), QStringLiteral("[X]"), QStringLiteral("x")},
        {QStringLiteral("Application"), QStringLiteral(";X"), QStringLiteral("x")},
        {QStringLiteral("App]lication"), QStringLiteral("A"), QStringLiteral("x")},
        {QStringLiteral("App\nlication"), QStringLiteral("A"), QStringLiteral("x")},
        {QString(), QStringLiteral("A"), QStringLiteral("x")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.section + u'/' + c.key + u'=' + c.value).toStdString());
        // A write that went through would give 0 here and fail the row.
        EXPECT_EQ(writeFailure(c.section, c.key, c.value), err::InvalidCall);
    }
    // The refused writes must leave the file with the bytes it had, including the old value of A.
    EXPECT_EQ(readBytes(ini()), QByteArray("[Application]\nA=1\n"));
}

TEST_F(PrivateProfileTest, AWriteThatCannotBeDoneFailsAndLeavesNothingBehind)
{
    // A path below a regular file fails for every user, root included.
    writeBytes(folder.file(QStringLiteral("afile")), "x");
    // FAIL() returns from the test, so a write that comes back normally ends it here, and the
    // checks in the catch block run only for a raised Failure.
    try {
        PrivateProfile(folder.file(QStringLiteral("afile/sub/Test.INI")))
            .writeValue(QStringLiteral("Application"), QStringLiteral("A"), QStringLiteral("1"));
        FAIL() << "no failure raised";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.number(), err::PathNotFound);
    }
    try {
        PrivateProfile(folder.file(QStringLiteral("missing/Test.INI")))
            .writeValue(QStringLiteral("Application"), QStringLiteral("A"), QStringLiteral("1"));
        FAIL() << "no failure raised";
    } catch (const Failure &failure) {
        // A missing folder is not created by the write; it fails with the same number as a path
        // that runs through a regular file.
        EXPECT_EQ(failure.number(), err::PathNotFound);
    }
    // A folder in the place of the file is not replaced.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Dir.INI")));
    try {
        PrivateProfile(folder.file(QStringLiteral("Dir.INI")))
            .writeValue(QStringLiteral("Application"), QStringLiteral("A"), QStringLiteral("1"));
        FAIL() << "no failure raised";
    } catch (const Failure &failure) {
        // The parent folder exists this time, so the number is the one for file access and not the
        // one for a missing path.
        EXPECT_EQ(failure.number(), err::PathFileAccess);
    }
    EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("Dir.INI"))).isDir());
}

TEST_F(PrivateProfileTest, AFullDiskFailsTheWriteAndLeavesTheFileAsItWas)
{
    const struct
    {
        const char *name;
        QByteArray before;
        // How many bytes to leave free on the disk once the file is in place.
        qint64 leaveFree;
    } cases[] = {
        {"no room at all", Sample, 0},
        {"room for a part of the new text", Sample + QByteArray(12000, ';') + "\n", 4096},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own disk, so the file and the filler of one take no room from the
        // next.
        test::SmallDisk disk;
        // Skipping returns from the whole test, so the remaining cases are not run either.
        if (!disk.isMounted())
            GTEST_SKIP() << disk.reason().toStdString();
        const QString file = disk.file(QStringLiteral("Test.INI"));
        writeBytes(file, c.before);
        // The disk is filled after the file is written, because the file itself needs room. In the
        // second case the text is more than 12000 bytes long and 4096 are left, so the write can
        // begin but not finish.
        ASSERT_TRUE(disk.fill(c.leaveFree));

        PrivateProfile profile(file);
        try {
            profile.writeValue(QStringLiteral("Application"), QStringLiteral("FontName"),
                               QStringLiteral("Verdana"));
            // Unlike FAIL(), this does not leave the test, so the state of the file is still
            // checked below.
            ADD_FAILURE() << "the write reported success";
        } catch (const Failure &failure) {
            EXPECT_EQ(failure.number(), err::DiskFull);
        }
        // Writing straight over the file would lose the old text when the room runs out halfway.
        EXPECT_EQ(readBytes(file), c.before);
        // Hidden files are listed too, so a partly written helper file would be seen even with a
        // dot in front of its name.
        EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList({QStringLiteral(".filler"), QStringLiteral("Test.INI")}));

        // With room again the same write goes through.
        ASSERT_TRUE(QFile::remove(disk.file(QStringLiteral(".filler"))));
        // The same object is used again, so a failed write must not keep it from a later one.
        profile.writeValue(QStringLiteral("Application"), QStringLiteral("FontName"),
                           QStringLiteral("Verdana"));
        EXPECT_EQ(profile.readValue(QStringLiteral("Application"), QStringLiteral("FontName")),
                  "Verdana");
    }
}

TEST_F(PrivateProfileTest, SectionsAreReadAndReplacedWhole)
{
    writeBytes(ini(), "[Application]\n a = 1 \nNoEquals\n; note\nk=v=w\n\n[Next]\nC=3\n");
    PrivateProfile profile(ini());
    // Entries come back as key=value without the blanks around either part, so " a = 1 " gives
    // a=1. The comment and the blank line are left out, while a line without an equals sign is
    // kept.
    EXPECT_EQ(
        profile.readSection(QStringLiteral("APPLICATION")),
        (QStringList{QStringLiteral("a=1"), QStringLiteral("NoEquals"), QStringLiteral("k=v=w")}));
    EXPECT_TRUE(profile.readSection(QStringLiteral("Missing")).isEmpty());

    // The old lines go, the comment among them. The header and the blank line before the next
    // section stay.
    profile.writeSection(QStringLiteral("Application"),
                         {QStringLiteral("X=1"), QStringLiteral("Y=2")});
    EXPECT_EQ(readBytes(ini()), QByteArray("[Application]\nX=1\nY=2\n\n[Next]\nC=3\n"));
    // A section that does not exist yet is added at the end of the file.
    profile.writeSection(QStringLiteral("Added"), {QStringLiteral("Z=3")});
    EXPECT_EQ(readBytes(ini()),
              QByteArray("[Application]\nX=1\nY=2\n\n[Next]\nC=3\n[Added]\nZ=3\n"));
    // The line feed would turn one entry into two lines, so the list is refused. Only the type of
    // the exception is checked, not its number.
    EXPECT_THROW(profile.writeSection(QStringLiteral("Next"), {QStringLiteral("A=1\nB=2")}),
                 Failure);
}

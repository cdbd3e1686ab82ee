/*
 * Pins the CSV writer and reader against literal text: how one cell is disarmed and quoted, which
 * bytes a whole document has, and how text splits back into records. The last test feeds the
 * writer's output to the reader, so a change to the quoting on one side alone shows up there.
 */
#include "support/Csv.h"

#include <gtest/gtest.h>

using namespace rankery::support;

namespace {

TEST(CsvTest, CellsAreQuotedAndFormulasDisarmed)
{
    struct Case
    {
        const char *text;
        // The apostrophe goes on first and the quotes go round it: "=a,b" becomes "'=a,b", and the
        // comma then puts the whole of that in quotes.
        const char *cell;
    };
    const Case cases[] = {
        {"Alpha", "Alpha"},
        {"", ""},
        {"Smith, Jones", "\"Smith, Jones\""},
        {"The \"Quiz\" Kings", "\"The \"\"Quiz\"\" Kings\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\rhere", "\"cr\rhere\""},
        {"=1+1", "'=1+1"},
        {"+44 Squad", "'+44 Squad"},
        {"-minus", "'-minus"},
        {"@SUM(A1:A9)", "'@SUM(A1:A9)"},
        {"\tTabbed", "'\tTabbed"},
        {"=HYPERLINK(\"http://x\",\"y\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
        {"=a,b", "\"'=a,b\""},
        // Numbers stay numbers, negative ones too; a marked one is text.
        {"42", "42"},
        {"-5", "-5"},
        {"7.5", "7.5"},
        {"-5J", "'-5J"},
        {"1 = 1", "1 = 1"},
        {"Zürich 🦊", "Zürich 🦊"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(csv::Cell(QString::fromUtf8(c.text)).toStdString(), c.cell);
    }
}

TEST(CsvTest, DocumentHasByteOrderMarkAndCrlfLines)
{
    const QByteArray bytes
        = csv::Document({{QStringLiteral("Place"), QStringLiteral("Team")},
                         {QStringLiteral("1"), QStringLiteral("Ärger, \"Ltd\"")}});
    EXPECT_EQ(bytes, QByteArray("\xEF\xBB\xBF"
                                "Place,Team\r\n"
                                "1,\"\xC3\x84rger, \"\"Ltd\"\"\"\r\n"));
    // Without records the mark still comes, but no line end.
    EXPECT_EQ(csv::Document({}), QByteArray("\xEF\xBB\xBF"));
}

TEST(CsvTest, RecordsAreReadBackAsWritten)
{
    struct Case
    {
        const char *name;
        const char *text;
        // A blank line is a record with one empty field, while empty text has no records at all.
        std::vector<QStringList> records;
    };
    const Case cases[] = {
        {"plain", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
        {"crlf and no final line end", "a,b\r\nc", {{"a", "b"}, {"c"}}},
        {"quoted comma and quote", "\"x, \"\"y\"\"\",z\r\n", {{"x, \"y\"", "z"}}},
        {"quoted line break", "\"one\r\ntwo\",3\n", {{"one\r\ntwo", "3"}}},
        {"empty fields and a blank line", ",\n\n,,x\n", {{"", ""}, {""}, {"", "", "x"}}},
        {"nothing", "", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(csv::Records(QString::fromUtf8(c.text)), c.records);
    }

    // What the writer writes, the reader reads.
    const std::vector<QStringList> tricky = {
        {QStringLiteral("a\"b"), QStringLiteral("c,d"), QStringLiteral("e\r\nf"), QString()},
        {QStringLiteral("🦊")},
    };
    // mid(3) drops the three bytes of the mark. The null last field compares equal to an empty
    // one, so the test does not tell these two apart.
    EXPECT_EQ(csv::Records(QString::fromUtf8(csv::Document(tricky).mid(3))), tricky);
}

} // namespace

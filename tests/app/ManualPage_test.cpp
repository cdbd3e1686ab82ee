// The manual page lists the same options as the program's own usage text.
#include "app/CommandLine.h"

#include "tests/ui/PrintQString.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace rankery::test {
namespace {

QSet<QString> optionsIn(const QString &text)
{
    QSet<QString> options;
    // The lookbehind refuses a match that follows a letter, digit, underscore or hyphen, so the
    // "-teams" inside "--import-teams" is not taken for an option of its own.
    const QRegularExpression option(QStringLiteral("(?<![\\w-])(--?[a-z][a-z-]*)"));
    for (const QRegularExpressionMatch &match : option.globalMatch(text))
        options.insert(match.captured(1));
    return options;
}

TEST(ManualPage, ListsTheOptionsOfTheUsage)
{
    QFile page(QStringLiteral(RANKERY_SOURCE_DIR "/packaging/rankery.1.in"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    QString roff = QString::fromUtf8(page.readAll());
    const qsizetype from = roff.indexOf(QStringLiteral(".SH OPTIONS"));
    // The search starts one past the heading just found; from itself would match again and leave
    // an empty section.
    const qsizetype to = roff.indexOf(QStringLiteral(".SH"), from + 1);
    ASSERT_GE(from, 0);
    // Roff source writes a hyphen as \-, which the pattern in optionsIn does not match.
    roff = roff.mid(from, to - from).replace(QStringLiteral("\\-"), QStringLiteral("-"));

    const QSet<QString> usage = optionsIn(app::UsageText());
    // Two empty sets would compare equal, so one known option must be there first.
    ASSERT_TRUE(usage.contains(QStringLiteral("--import-teams")));
    EXPECT_EQ(optionsIn(roff), usage);
}

} // namespace
} // namespace rankery::test

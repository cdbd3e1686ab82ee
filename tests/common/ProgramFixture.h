#pragma once

#include "data/DBObject.h"
#include "data/Records.h"
#include "support/Failure.h"
#include "support/Logging.h"
#include "support/Settings.h"

#include "tests/common/FakeMessageBoxes.h"
#include "tests/common/TestFolder.h"

#include <QString>

#include <gtest/gtest.h>

namespace rankery::test {

// Makes a database file at path from the program's schema. False on failure.
bool CreateDatabase(const QString &path);

// Runs one SQL text on a database file through its own connection (for
// arranging and checking data behind the program's back).
bool ExecOn(const QString &databasePath, const QString &sql);
// The first column of the first row of a query, as text ("" when none).
QString QueryOn(const QString &databasePath, const QString &sql);

// The stores follow settings and programFolder: the quiz's title and
// ranking, where its files are.
void FollowSettings(data::DBObject &database, const support::Settings &settings,
                    const QString &programFolder);

// A fresh program for each test: settings of its own at their defaults (as
// from a missing settings file), programFolder a new temporary folder holding
// a new "Rankery.MDB", a log of its own that takes every trapped failure and
// follows the settings' debug mode, a connection of its own with the
// database open, message boxes and the colour chooser scripted.
class ProgramFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    data::DBObject &connection() { return m_database; } // the program's connection
    // The program's settings of Rankery.INI, which its windows are handed.
    support::Settings &settings() { return m_settings; }
    void followSettings() { FollowSettings(m_database, m_settings, programFolder); }
    support::Logging &log() { return m_log; } // where every trapped failure goes
    QString databasePath() const { return folder.file(QStringLiteral("Rankery.MDB")); }
    QString settingsPath() const { return folder.file(QStringLiteral("Rankery.INI")); }

    // Rows arranged through the program's own stores; a store that fails
    // fails the test.
    data::Round AddRound(const QString &name);
    data::Team AddTeam(const QString &name);
    data::Result AddResult(const QString &roundId, const QString &teamId, qint32 score,
                           qint32 joker = 0);

    TestFolder folder;
    // The folders the program's parts are handed, each followed by one "/";
    // a test may move the program folder elsewhere (then followSettings()).
    QString programFolder;
    QString sharedFolder; // empty: the program folder
    support::Settings m_settings;
    support::Logging m_log;
    support::ReportFailuresTo m_reports{m_log};
    data::DBObject m_database;
    FakeMessageBoxes messages;
    FakeColourChooser colours;
};

} // namespace rankery::test

#pragma once

#include "app/ProgramFolder.h"
#include "app/ProgramStart.h"

#include "data/DBObject.h"
#include "data/EveningHistory.h"
#include "live/LiveService.h"
#include "render/BoardSnapshot.h"
#include "support/Failure.h"
#include "support/Logging.h"
#include "support/Settings.h"

#include <QObject>
#include <QString>

namespace rankery::app {

// The running program, made once by main() (or by a test): it holds the
// settings of Rankery.INI and the program's folders, owns the log, the
// database connection, the board's publisher and the live page's service,
// and hands each part what it needs. While it exists every trapped failure
// goes to its log, which follows its settings' DebugMode.
class Program : public QObject
{
    Q_OBJECT

public:
    Program();
    ~Program() override;
    Q_DISABLE_COPY_MOVE(Program)

    const support::Settings &settings() const { return m_settings; }
    // The parts that follow the settings (the live page, an open board, the
    // quiz's rules on the connection) are told by the settings window's save
    // (ProgramShell::SaveSettings), the one way a setting changes while the
    // program runs.
    support::Settings &settings() { return m_settings; }

    // The program folder, followed by one "/": the database and Rankery.INI.
    const QString &folder() const { return m_folder; }
    // Where the guide is read from, followed by one "/"; empty: the program folder.
    const QString &sharedFolder() const { return m_sharedFolder; }
    void setFolders(const QString &program, const QString &shared);

    support::Logging &log() { return m_log; }
    data::DBObject &database() { return m_database; }
    render::BoardPublisher &board() { return m_board; }
    // What the entry windows and the markers can take back, one for them all.
    data::Evening &evening() { return m_evening; }
    live::LiveService &live() { return m_live; }
    // One program per program folder, held from the start until the program goes.
    ProgramFolderLock &folderLock() { return m_folderLock; }
    // What its start found to tell (app/ProgramStart.h).
    StartNotes &start() { return m_start; }

private:
    support::Settings m_settings;
    QString m_folder;
    QString m_sharedFolder;
    // Before the parts, so that it takes their reports until they are gone.
    support::Logging m_log;
    support::ReportFailuresTo m_reports{m_log};
    data::DBObject m_database;
    data::Evening m_evening;
    render::BoardPublisher m_board;
    // After the publisher, so that it stops serving before the publisher goes.
    live::LiveService m_live{m_board};
    ProgramFolderLock m_folderLock;
    StartNotes m_start;
};

} // namespace rankery::app

#pragma once

#include "support/Settings.h"

#include <QObject>
#include <QString>

namespace rankery::app {

// The running program, made once by main() (or by a test): it holds the
// settings of Rankery.INI and the program's folders, and hands each part
// what it needs. While it exists the program-wide settings are its own.
class Program : public QObject
{
    Q_OBJECT

public:
    Program();
    ~Program() override;
    Q_DISABLE_COPY_MOVE(Program)

    const support::Settings &settings() const { return m_settings; }
    support::Settings &settings() { return m_settings; }
    // Takes settings as the program's own and tells the parts that follow them.
    void setSettings(const support::Settings &settings);

    // The program folder, followed by one "/": the database and Rankery.INI.
    const QString &folder() const;
    // Where the guide is read from, followed by one "/"; empty: the program folder.
    const QString &sharedFolder() const;
    void setFolders(const QString &program, const QString &shared);

signals:
    void settingsChanged();

private:
    support::Settings m_settings;
};

} // namespace rankery::app

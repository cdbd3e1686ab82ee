#pragma once

#include "ui/entry/frmEntry.h"
#include "ui/entry/frmResultEntry.h"
#include "ui/entry/frmRoundEntry.h"
#include "ui/entry/frmTeamEntry.h"
#include "ui/widgets/Form.h"

#include "data/DBObject.h"
#include "data/Records.h"
#include "data/ResultDAO.h"
#include "data/RoundDAO.h"
#include "data/TeamDAO.h"
#include "support/Logging.h"

#include "tests/common/WindowFixture.h"
#include "tests/ui/PrintQString.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace rankery::test {
// A fresh program with a real database, plus what the tests of the set-up
// and entry windows share: arranging rows through the stores, reading them
// back behind the program's back, and the windows unloaded after each test.
class EntryFixture : public WindowFixture
{
protected:
    static void Flush()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    QString Query(const QString &sql) const { return QueryOn(databasePath(), sql); }

    // Shows a window as the operator meets it: on screen and active, so the
    // focus moves as it would.
    template<typename W> W &ShowForm()
    {
        W &window = form<W>().load();
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        return window;
    }

    // Waits until the keyboard is in window, as it is once the window has
    // taken it; keys typed before would go nowhere.
    static void WaitForKeyboard(QWidget *window)
    {
        EXPECT_TRUE(QTest::qWaitFor(
            [window] {
                return QApplication::focusWidget()
                       && QApplication::focusWidget()->window() == window;
            },
            2000));
    }

    // Keys go to whatever has the focus, as the operator's keyboard does.
    // Letters beyond ASCII arrive as a keyboard layout types them: a key
    // press that carries the text.
    static void Type(const QString &text)
    {
        for (const QChar c : text) {
            QWidget *focused = QApplication::focusWidget();
            if (c.unicode() < 128)
                QTest::keyClick(focused, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, focused, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
        }
    }
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // Writes fail from now on, as on a read-only database file.
    void MakeReadOnly()
    {
        ASSERT_TRUE(connection().ExecuteSQL(QStringLiteral("PRAGMA query_only = ON")));
    }

    // The last failure handed to the log: "procedure/component".
    QString LastFailure() { return log().FunctionName() + QLatin1Char('/') + log().ObjectName(); }
};

// Another program holding the write lock for as long as it lives.
class WriteLock
{
public:
    explicit WriteLock(const QString &path)
    {
        sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
        locked = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~WriteLock()
    {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(m_db);
    }
    WriteLock(const WriteLock &) = delete;
    WriteLock &operator=(const WriteLock &) = delete;

    bool locked = false;

private:
    sqlite3 *m_db = nullptr;
};

// The sqlite3 program holding the write lock until this goes: another
// process, as a second copy of a tool on the quiz file would be.
class SqliteProgramLock
{
public:
    explicit SqliteProgramLock(const QString &path)
    {
        m_process.start(QStringLiteral("sqlite3"), {path});
        m_process.write("BEGIN IMMEDIATE;\n.print locked\n");
        while (m_process.waitForReadyRead(5000)) {
            m_output += m_process.readAllStandardOutput();
            if (m_output.contains("locked"))
                break;
        }
    }
    ~SqliteProgramLock()
    {
        m_process.write("ROLLBACK;\n.quit\n");
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(1000);
    }
    Q_DISABLE_COPY_MOVE(SqliteProgramLock)

    bool locked() const { return m_output.contains("locked"); }

private:
    QProcess m_process;
    QByteArray m_output;
};

} // namespace rankery::test

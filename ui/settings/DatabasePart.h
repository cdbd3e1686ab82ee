#pragma once

#include <QWidget>

class QPushButton;

namespace rankery::support {
class Logging;
}
namespace rankery::data {
class DBObject;
}

namespace rankery::ui {

class Shell;

// What the settings window does with the quiz's database: the Reset button,
// which empties it once the host agrees (and then ends the program), and the
// question before half points go while a stored score holds one.
class DatabasePart : public QWidget
{
    Q_OBJECT

public:
    DatabasePart(data::DBObject &database, support::Logging &log, Shell &shell,
                 QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(DatabasePart)

    // The Reset button's event.
    void Reset();
    // False when a stored score holds a half point and the host does not
    // agree to their being shown rounded.
    bool HalfPointsMayGo();

private:
    data::DBObject &m_database;
    support::Logging &m_log;
    Shell &m_shell; // ends the program after a reset
    QPushButton *m_reset;
};

} // namespace rankery::ui

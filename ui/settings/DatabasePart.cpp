#include "ui/settings/DatabasePart.h"

#include "ui/entry/SaveFailure.h"
#include "ui/settings/SettingsControls.h"
#include "ui/widgets/Shell.h"

#include "data/DBObject.h"
#include "data/ResultDAO.h"
#include "support/Failure.h"
#include "support/Logging.h"
#include "support/MessageBox.h"

#include <QHBoxLayout>
#include <QPushButton>

#include <optional>

namespace rankery::ui {

DatabasePart::DatabasePart(data::DBObject &database, support::Logging &log, Shell &shell,
                           QWidget *parent)
    : QWidget(parent)
    , m_database(database)
    , m_log(log)
    , m_shell(shell)
    , m_reset(settings::PictureButton(QStringLiteral("cmdReset"), QStringLiteral("Reset"),
                                      tr("Reset database and remove all data"), this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_reset);
    connect(m_reset, &QPushButton::clicked, this, &DatabasePart::Reset);
}

void DatabasePart::Reset()
{
    const bool reset = support::quietly(false, [this] {
        using support::MsgAnswer;
        using support::MsgButtons;
        using support::MsgIcon;
        // No is the answer Enter gives: a slip must not empty the quiz.
        // The question first; then where the data goes.
        if (support::MsgBox(tr("Are you sure you wish to delete all data?\n\n"
                               "A safety copy of the database is made first, beside "
                               "it. Past evenings kept with New Evening are in the "
                               "folder Evenings, which a reset leaves as it is."),
                            MsgButtons::YesNo, MsgIcon::None, tr("Reset Database"),
                            support::MsgDefault::Second)
            != MsgAnswer::Yes)
            return false;
        const qint64 errors = m_log.ErrorCount();
        if (!m_database.ResetDatabase()) {
            ShowSaveFailure(m_log, tr("The database was not reset"), errors);
            return false;
        }
        support::MsgBox(tr("Database reset succesful, application will now exit"), MsgButtons::OK,
                        MsgIcon::Information, tr("Database reset"));
        return true;
    });
    // Outside the quiet part: ending the program is not an error to swallow.
    if (reset)
        m_shell.ExitApp();
}

bool DatabasePart::HalfPointsMayGo()
{
    // Without half points a stored 7.5 is shown as 8 (6.5 as 6); the file
    // keeps what was typed, so turning them on again brings the halves back.
    const std::optional<bool> halves = data::ResultDAO(m_database).HoldsHalfPoints();
    if (halves && !*halves)
        return true;
    return support::MsgBox(tr("Some scores hold half points. Without half points "
                              "they are shown rounded to whole points; the stored "
                              "scores do not change.\n\nTurn half points off?"),
                           support::MsgButtons::YesNo, support::MsgIcon::Question,
                           tr("Allow half points"))
           == support::MsgAnswer::Yes;
}

} // namespace rankery::ui

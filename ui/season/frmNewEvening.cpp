/*
 * Asks whether teams and rounds are to be carried over, then archives the current evening and
 * starts the next. The window only gathers the two choices; data::StartNewEvening does the work in
 * one call under a trap. On success the archive's path is kept for the caller and the dialog is
 * accepted, while a failure leaves it open to try again or cancel.
 */
#include "ui/season/frmNewEvening.h"

#include "data/DBObject.h"
#include "data/Evening.h"
#include "support/Failure.h"
#include "support/Logging.h"
#include "support/MessageBox.h"
#include "support/Settings.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace rankery::ui {

namespace {
constexpr const char *Component = "frmNewEvening";
}

frmNewEvening::frmNewEvening(const Services &services, QWidget *parent)
    : EntryDialog(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmNewEvening"));
    setWindowTitle(tr("New Evening"));
    lblWhat = new QLabel(this);
    // The quiz title is free text. As plain text, a title with angle brackets is shown as typed
    // and not read as markup.
    lblWhat->setTextFormat(Qt::PlainText);
    lblWhat->setWordWrap(true);
    const QString title = m_services.settings.QuizTitle.isEmpty() ? QStringLiteral("Rankery")
                                                                  : m_services.settings.QuizTitle;
    // Finding the evening's date reads the database and may fail. The window still opens then,
    // with nothing between the parentheses, since date and title are built together.
    lblWhat->setText(tr("This evening (%1) is kept for the season in the folder Evenings, and a "
                        "new evening starts with no results.")
                         .arg(support::quietly(QString(), [&] {
                             return data::LiveEveningDate(m_services.database)
                                        .toString(QStringLiteral("yyyy-MM-dd"))
                                    + u' ' + title;
                         })));
    chkKeepTeams = new QCheckBox(tr("Keep the teams"), this);
    chkKeepTeams->setObjectName(QStringLiteral("chkKeepTeams"));
    // Both boxes start ticked, so pressing Start at once carries over teams and rounds; leaving
    // something behind takes a deliberate untick.
    chkKeepTeams->setChecked(true);
    chkKeepRounds = new QCheckBox(tr("Keep the rounds"), this);
    chkKeepRounds->setObjectName(QStringLiteral("chkKeepRounds"));
    chkKeepRounds->setChecked(true);
    chkKeepRounds->setToolTip(tr("With their Max scores and the tie-break round"));
    cmdStart = new QPushButton(tr("Start New Evening"), this);
    cmdStart->setObjectName(QStringLiteral("cmdStart"));
    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Neither button answers to Enter from elsewhere in the dialog, so an evening is not ended by
    // a stray key.
    cmdStart->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblWhat);
    layout->addWidget(chkKeepTeams);
    layout->addWidget(chkKeepRounds);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdStart);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
    // A label that wraps its words can be squeezed very narrow; this keeps the text, and with it
    // the window, at a readable width.
    lblWhat->setMinimumWidth(360);

    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
    // Starting on a tick box and not on a button means that a first press of Space changes a
    // choice and starts nothing.
    SetFirstControl(chkKeepTeams);
}

bool frmNewEvening::KeyPress(int charCode)
{
    // 27 is the Escape character. It does the same as Cancel: the dialog is rejected and
    // ArchivePath stays empty.
    if (charCode != 27)
        return false;
    reject();
    return true;
}

void frmNewEvening::cmdStart_Click()
{
    data::NewEveningChoice choice;
    choice.KeepTeams = chkKeepTeams->isChecked();
    choice.KeepRounds = chkKeepRounds->isChecked();
    // An empty optional stands for failure, so a result is present only when StartNewEvening
    // returned without raising.
    const std::optional<data::NewEvening> done
        = support::trap({"cmdStart_Click", Component}, std::optional<data::NewEvening>(), [&] {
              return std::optional(data::StartNewEvening(m_services.database, choice));
          });
    if (!done) {
        support::MsgBox(tr("No new evening was started, and this evening is as it "
                           "was.\n\n")
                            + m_services.log.MessageText(),
                        support::MsgButtons::OK, support::MsgIcon::Exclamation,
                        tr("Rankery Error"));
        // The dialog stays open with its ticks unchanged, so the host can press Start again or
        // cancel.
        return;
    }
    // Stored before the message box and accept, so the path is already there when exec() returns
    // to the caller.
    m_archivePath = done->ArchivePath;
    // Only the file's name is shown, as the sentence already names the folder.
    support::MsgBox(tr("This evening is kept as %1 in the folder Evenings. The new "
                       "evening has started.")
                        .arg(QFileInfo(done->ArchivePath).fileName()),
                    support::MsgButtons::OK, support::MsgIcon::Information, tr("New Evening"));
    accept();
}

} // namespace rankery::ui

#pragma once

#include "ui/widgets/Services.h"

#include <QString>
#include <QWidget>
#include <QtGlobal>

class QCheckBox;
class QToolButton;

namespace rankery::ui {

class ImageCombo;

// The operator's dashboard: picture buttons, the round selector and "Show All
// Rankings". Every button and function key becomes a numbered operation of
// FormOperation. The window refuses to close: the program ends only through
// the exit operation.
class frmMain : public QWidget
{
    Q_OBJECT

public:
    explicit frmMain(const Services &services, QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(frmMain)

    // Operations: 1 rounds, 2 teams, 3 settings, 4 results entry, 5 round on
    // the board, 6 quiz on the board, 7 round in a window, 8 quiz in a
    // window, 9 help, 12 previous round, 13 next round, 14 exit question,
    // 15 the season, 16 new evening.
    void FormOperation(qint32 operation);
    // Refills the round selector and selects the item at the 1-based
    // position, or the first item for -1.
    bool ListRounds(qint32 position);

    // The operation of a key (key-down), 0 for a key the window leaves alone.
    static qint32 OperationForKey(int key);

    QToolButton *cmdRoundSetup;
    QToolButton *cmdTeamSetup;
    ImageCombo *cboRounds;
    QToolButton *cmdResultsEntry;
    QCheckBox *chkShowAllRound;
    QToolButton *cmdViewResults;
    QToolButton *cmdDisplayRound;
    QToolButton *cmdViewRankery;
    QToolButton *cmdDisplayRankery;
    QToolButton *cmdConfiguration;
    QToolButton *cmdExit;
    QToolButton *cmdNewEvening;
    QToolButton *cmdSeason;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();
    void createControls();
    // A button at left, top (twips) that runs operation of FormOperation.
    QToolButton *addButton(const char *name, const QString &caption, const QString &tooltip,
                           const QString &picture, qint32 left, qint32 top, qint32 width,
                           qint32 operation);
    void fitCaptions();
    bool NeedsSelectedRound();
    // Modes 3 and 4 of the launcher; a failure is told in a box.
    void ShowBoard(qint32 mode, const QString &roundId);
    void SelectRelativeRound(qint32 step);
    void NewEvening();
    void ShowSeason();
    qint32 FirstVisiblePosition() const;
    QString SelectedRoundId() const;
    void SelectRound(const QString &roundId); // when the selector holds it
    // Asks when a team has no score in the standings about to be shown;
    // true to show them.
    bool ShowAnyway(const QString &roundId);
    bool ownsWidget(QObject *object) const;
    bool isInDroppedList(QObject *object) const;
    Services m_services;
};

} // namespace rankery::ui

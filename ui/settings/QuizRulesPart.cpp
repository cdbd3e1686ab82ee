/*
 * Builds the quiz frame, fills it from the settings and hands its values back by two routes.
 * Collect adds the title and the board's options to the SettingEdits that the window uses for both
 * the preview and a save. ApplyTo writes half points and the ranking straight into a settings
 * object, which the window does only when saving. The drop-down boxes carry the stored word as
 * item data, so the translated text never reaches the settings. Load picks items by index and
 * therefore depends on the order in which they were added.
 */
#include "ui/settings/QuizRulesPart.h"

#include "ui/settings/SettingEdits.h"
#include "ui/settings/SettingsControls.h"
#include "ui/widgets/Screen.h"

#include "support/Convert.h"
#include "support/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace rankery::ui {

namespace {

QComboBox *choices(const QString &name, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    return box;
}

} // namespace

QuizRulesPart::QuizRulesPart(QWidget *parent)
    : QGroupBox(tr("Quiz"), parent)
    , m_title(new QLineEdit(this))
    , m_halfPoints(new QCheckBox(tr("Allow half points"), this))
    , m_ranking(choices(QStringLiteral("cboRanking"), this))
{
    // The object names set here and in addBoardOptions are not translated, so a control can be
    // found by name in every language.
    setObjectName(QStringLiteral("fraQuiz"));
    m_title->setObjectName(QStringLiteral("txtQuizTitle"));
    m_halfPoints->setObjectName(QStringLiteral("chkHalfPoints"));
    // The settings file holds the word; the box shows what it does.
    m_ranking->addItem(tr("Share a place, next place follows (1, 1, 2)"), QStringLiteral("dense"));
    // Has to stay the second item: Load selects index 1 for "standard" and index 0 for everything
    // else.
    m_ranking->addItem(tr("Share a place, places skipped (1, 1, 3)"), QStringLiteral("standard"));
    addBoardOptions();
    layOut();
    // Connected after addBoardOptions, since both pointers are null before it and the first item
    // added to an empty box already changes its index. Only these two controls emit Changed. The
    // title, the page order and the reveal style are collected with the next redraw but do not
    // start one.
    connect(m_hideLast, &QLineEdit::textChanged, this, &QuizRulesPart::Changed);
    connect(m_boardFit, &QComboBox::currentIndexChanged, this, &QuizRulesPart::Changed);
}

// Must run before layOut, which places these controls, and before the constructor's connections.
// In both lists the item added second is the one Load looks for by its word.
void QuizRulesPart::addBoardOptions()
{
    m_hideLast = new QLineEdit(this);
    m_hideLast->setObjectName(QStringLiteral("txtHideLast"));
    m_hideLast->setFixedWidth(Px(1000));
    m_hideLast->setToolTip(tr("Lines kept off the board and the live page; the "
                              "list and the printed report show everyone"));
    m_boardFit = choices(QStringLiteral("cboBoardFit"), this);
    m_boardFit->addItem(tr("as set"), QStringLiteral("set"));
    m_boardFit->addItem(tr("as large as fits"), QStringLiteral("fit"));
    m_revealStyle = choices(QStringLiteral("cboRevealStyle"), this);
    m_revealStyle->addItem(tr("in place"), QStringLiteral("inplace"));
    m_revealStyle->addItem(tr("spotlight"), QStringLiteral("spotlight"));
    m_pageOrder = new QCheckBox(tr("Pages from the bottom"), this);
    m_pageOrder->setObjectName(QStringLiteral("chkPageOrder"));
    m_pageOrder->setToolTip(tr("The board opens on the page with the last places, "
                               "and Page Down moves up to places 1 to 3"));
}

// The board's options share rows, so that the window keeps its buttons on a
// 768-pixel-high screen.
void QuizRulesPart::layOut()
{
    using settings::Caption;
    auto *grid = new QGridLayout(this);
    grid->addWidget(Caption(tr("Title:"), m_title, this), 0, 0);
    grid->addWidget(m_title, 0, 1);
    auto *ticks = new QHBoxLayout;
    ticks->addWidget(m_halfPoints);
    ticks->addSpacing(Px(300));
    ticks->addWidget(m_pageOrder);
    ticks->addStretch(1);
    // Spans both columns, as the tick boxes carry their own text and need no caption in column 0.
    // The grid takes ownership of the row's layout, which was made without a parent.
    grid->addLayout(ticks, 1, 0, 1, 2);
    grid->addWidget(Caption(tr("Equal totals:"), m_ranking, this), 2, 0);
    grid->addWidget(m_ranking, 2, 1);
    grid->addWidget(Caption(tr("Hide the last N places:"), m_hideLast, this), 3, 0);
    auto *board = new QHBoxLayout;
    board->addWidget(m_hideLast);
    board->addSpacing(Px(300));
    board->addWidget(Caption(tr("Text size:"), m_boardFit, this));
    board->addWidget(m_boardFit);
    board->addSpacing(Px(300));
    board->addWidget(Caption(tr("Reveal:"), m_revealStyle, this));
    board->addWidget(m_revealStyle);
    board->addStretch(1);
    grid->addLayout(board, 3, 1);
    // Spare width goes to the controls, so the captions stay only as wide as their text.
    grid->setColumnStretch(1, 1);
}

// Setting the text or the index can emit Changed, so a caller that fills several parts has to hold
// back its reaction until all are loaded. Half points are ticked for exactly 1, and a word that is
// not the second choice selects the first item.
void QuizRulesPart::Load(const support::Settings &values)
{
    m_title->setText(values.QuizTitle);
    m_halfPoints->setChecked(values.HalfPoints == 1);
    m_hideLast->setText(QString::number(values.HideLast));
    m_pageOrder->setChecked(values.PageOrder == QLatin1String("bottom"));
    m_boardFit->setCurrentIndex(values.BoardFit == QLatin1String("fit") ? 1 : 0);
    m_revealStyle->setCurrentIndex(values.RevealStyle == QLatin1String("spotlight") ? 1 : 0);
    // Compared without regard to case, so "Standard" selects index 1 and RankingChosen then
    // returns "standard".
    m_ranking->setCurrentIndex(
        values.Ranking.compare(QLatin1String("standard"), Qt::CaseInsensitive) == 0 ? 1 : 0);
}

void QuizRulesPart::Collect(SettingEdits &edits) const
{
    edits.Add("QuizTitle", m_title->text());
    // Text that IsDecimal turns down adds no edit and cannot block a save. A number goes through
    // AddChecked, so one out of range is reported against this box.
    if (const QString hide = m_hideLast->text(); support::IsDecimal(hide))
        edits.AddChecked("HideLast", hide, m_hideLast, tr("Hide the last N places"));
    edits.Add("PageOrder",
              m_pageOrder->isChecked() ? QStringLiteral("bottom") : QStringLiteral("top"));
    edits.Add("BoardFit", m_boardFit->currentData().toString());
    edits.Add("RevealStyle", m_revealStyle->currentData().toString());
}

void QuizRulesPart::ApplyTo(support::Settings &values) const
{
    // Stored as 1 or 0 to match Load, which ticks the box for 1 alone.
    values.HalfPoints = HalfPointsTicked() ? 1 : 0;
    values.Ranking = RankingChosen();
}

bool QuizRulesPart::HalfPointsTicked() const
{
    return m_halfPoints->isChecked();
}

QString QuizRulesPart::RankingChosen() const
{
    return m_ranking->currentData().toString();
}

} // namespace rankery::ui

#pragma once

#include <QGroupBox>
#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace rankery::support {
struct Settings;
}

namespace rankery::ui {

class SettingEdits;

// The settings window's "Quiz" frame: the quiz's title, half points, how
// equal totals share a place, and how the board shows the evening (the last
// places it leaves out, the page it opens on, the text size and the reveal).
class QuizRulesPart : public QGroupBox
{
    Q_OBJECT

public:
    explicit QuizRulesPart(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(QuizRulesPart)

    void Load(const support::Settings &values);
    // The title and the board's options in the order a save stores them; a
    // count of lines to hide that is no number leaves its setting as it was.
    void Collect(SettingEdits &edits) const;
    // Half points and the ranking, which the preview does not show.
    void ApplyTo(support::Settings &values) const;
    bool HalfPointsTicked() const;
    // The word the settings file holds: "dense" or "standard".
    QString RankingChosen() const;

signals:
    // A value that changes the board's look.
    void Changed();

private:
    void addBoardOptions();
    void layOut();

    QLineEdit *m_title;
    QCheckBox *m_halfPoints;
    QComboBox *m_ranking;
    QLineEdit *m_hideLast = nullptr;
    QComboBox *m_boardFit = nullptr;
    QComboBox *m_revealStyle = nullptr;
    QCheckBox *m_pageOrder = nullptr;
};

} // namespace rankery::ui

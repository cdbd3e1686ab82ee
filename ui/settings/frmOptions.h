#pragma once

#include "ui/widgets/EntryDialog.h"
#include "ui/widgets/Services.h"

#include <QImage>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace rankery::support {
struct Settings;
}

namespace rankery::ui {

class BoardLookPart;
class BoardPreview;
class DatabasePart;
class LivePagePart;
class PreviewPart;
class QuizRulesPart;
class SettingEdits;

// The settings window: it lays out its parts (the board's look, the preview,
// the quiz's rules, the live page and the database's Reset) beside the
// debug switch and the About box, and saves what they hold through
// Settings().
class frmOptions : public EntryDialog
{
    Q_OBJECT

public:
    explicit frmOptions(const Services &services, QWidget *parent = nullptr);
    ~frmOptions() override;
    Q_DISABLE_COPY_MOVE(frmOptions)

    // The window's events, public so the launcher and tests can run them.
    void Form_Load();
    // Character codes: 27 closes, 13 saves; a handled key is set to 0.
    void Form_KeyPress(int &keyAscii);
    void cmdSave_Click();
    void cmdClose_Click();
    void cmdReset_Click();
    void cmdAbout_Click();

    // The parts, for what they show.
    const BoardLookPart &BoardLook() const { return *m_look; }
    const PreviewPart &PreviewFrame() const { return *m_preview; }
    const QuizRulesPart &QuizRules() const { return *m_rules; }
    const LivePagePart &LiveFrame() const { return *m_livePage; }

    // The family a save stores (BoardLookPart::ChosenFontName).
    QString ChosenFontName() const;
    // The preview board and the picture last drawn on it, at the full size of
    // the board's screen.
    const BoardPreview &Preview() const;
    const QImage &PreviewImage() const;
    void RedrawPreview();
    // Lays the window out for a screen of that many pixels across: on a
    // narrow one the decoration goes and the preview narrows, so that every
    // element and button stays on the screen.
    void FitToWidth(int width);
    bool ShowsDecoration() const;

protected:
    bool KeyPress(int charCode) override;

private:
    void layOut();
    // What a save would store, in the order it stores them.
    SettingEdits edits() const;
    // The settings in use with the edits made.
    support::Settings edited(const SettingEdits &edits) const;
    void valuesChanged();

    Services m_services;
    BoardLookPart *m_look;
    PreviewPart *m_preview;
    QuizRulesPart *m_rules;
    LivePagePart *m_livePage;
    QCheckBox *m_debug;
    // The language the program speaks from its next start; the note beside
    // it says so once another is chosen.
    QComboBox *m_language;
    QLabel *m_languageNote;
    QPushButton *m_save;
    QPushButton *m_close;
    DatabasePart *m_database;
    QPushButton *m_about;
    QLabel *m_decoration;
    bool m_loading = false;
};

} // namespace rankery::ui

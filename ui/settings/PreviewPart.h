#pragma once

#include "ui/widgets/Services.h"

#include <QGroupBox>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

class QLabel;

namespace rankery::support {
class Logging;
struct Settings;
} // namespace rankery::support

namespace rankery::ui {

class BoardPreview;

// The settings window's "Preview": a small board drawn by the board's own
// renderer with the values in the window, what stops it being drawn, and
// which places a line colour cannot be told from in greyscale (the colours
// stay as chosen).
class PreviewPart : public QGroupBox
{
    Q_OBJECT

public:
    // A board that cannot be drawn says why from the program's log; the
    // Joker picture is the program folder's.
    explicit PreviewPart(const Services &services, QWidget *parent = nullptr);
    ~PreviewPart() override;
    Q_DISABLE_COPY_MOVE(PreviewPart)

    // How wide the preview is in the window; its height follows the screen's.
    static constexpr int FullWidth = 320;
    static constexpr int NarrowestWidth = 160;

    // Draws the board with the values a save would store.
    void Draw(support::Settings values);
    // While a value cannot be stored the last good picture stays, and the
    // note says why.
    void KeepLastGood(const QString &problem);
    void ShowGreyscaleNote(qint32 lineColourA, qint32 lineColourB);
    void SetWidth(int pixels);

    // The preview board and the picture last drawn on it, at the full size of
    // the board's screen.
    const BoardPreview &Preview() const { return *m_preview; }
    const QImage &Image() const { return m_image; }
    QSize ShownSize() const;
    QString Note() const;
    // Empty while every place stands apart.
    QString GreyscaleNote() const;

private:
    void showImage();
    void showNote(const QString &text, bool bad);

    const support::Logging &m_log;
    support::Settings &m_settings; // the program's, whose DebugMode the log follows
    const QString &m_programFolder;
    std::unique_ptr<BoardPreview> m_preview;
    QImage m_image;
    QSize m_screen; // the board's screen, whose proportions the preview keeps
    QLabel *m_shown;
    QLabel *m_note;
    QLabel *m_greyscaleNote;
};

} // namespace rankery::ui

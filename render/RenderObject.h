/*
 * Carries the position, size, colours, font, text and visibility of one board element as plain
 * values. Each setter stores its argument unchecked and touches no other field, so setters may run
 * in any order, and callers keep the units and ranges noted here.
 */
#pragma once

#include <QString>
#include <QtGlobal>

namespace rankery::render {

// The description of one board element (a label or a picture) before the
// renderer creates it. Plain data; a new object has no font and no text.
class RenderObject
{
public:
    // The getters that return const QString & refer to this object's own field: a kept reference
    // shows later changes and must not outlive the object.
    const QString &name() const { return m_name; }
    void setName(const QString &value) { m_name = value; }
    const QString &FileName() const { return m_fileName; }
    void setFileName(const QString &value) { m_fileName = value; }
    const QString &Tag() const { return m_tag; }
    void setTag(const QString &value) { m_tag = value; }
    qint32 Align() const { return m_alignment; } // 0 left, 1 right, 2 centred
    void setAlign(qint32 value) { m_alignment = value; }
    qint32 OLeft() const { return m_left; }
    void setOLeft(qint32 value) { m_left = value; }
    qint32 OTop() const { return m_top; }
    void setOTop(qint32 value) { m_top = value; }
    qint32 OHeight() const { return m_height; }
    void setOHeight(qint32 value) { m_height = value; }
    qint32 OWidth() const { return m_width; }
    void setOWidth(qint32 value) { m_width = value; }
    const QString &Text() const { return m_text; }
    void setText(const QString &value) { m_text = value; }
    qint32 BackColor() const { return m_backColour; }
    // Red is the low byte, the reverse of RRGGBB: 255 is pure red, and 255 * 65536 = 16711680 is
    // pure blue.
    void setBackColor(qint32 value) { m_backColour = value; }
    qint32 ForeColor() const { return m_foreColour; }
    void setForeColor(qint32 value) { m_foreColour = value; }
    qint32 FontSize() const { return m_fontSize; } // whole points
    void setFontSize(qint32 value) { m_fontSize = value; }
    const QString &FontName() const { return m_fontName; }
    void setFontName(const QString &value) { m_fontName = value; }
    bool FontBold() const { return m_fontBold; }
    void setFontBold(bool value) { m_fontBold = value; }
    bool Visible() const { return m_visible; }
    void setVisible(bool value) { m_visible = value; }

private:
    // Lengths are twips; colours blue * 65536 + green * 256 + red.
    QString m_name;
    // A twip is a twentieth of a point, so a height of 240 is 12 points.
    qint32 m_left = 0;
    qint32 m_top = 0;
    qint32 m_height = 0;
    qint32 m_width = 0;
    QString m_text;
    qint32 m_foreColour = 0;
    qint32 m_backColour = 0;
    qint32 m_alignment = 0;
    qint32 m_fontSize = 0;
    QString m_fontName;
    bool m_fontBold = false;
    // Elements start shown; hiding one takes an explicit setVisible(false).
    bool m_visible = true;
    QString m_fileName;
    QString m_tag;
};

} // namespace rankery::render

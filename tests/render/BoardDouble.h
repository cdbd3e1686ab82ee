/*
 * Stands in for the board and the results list, keeping what the renderer sets in plain fields
 * that a test can read back. AddLabel and AddPicture each create a Recorded entry and hand the
 * renderer a recording element that writes into it; the test then reads the entry by index, by
 * name or by line and cell. Text is measured by fixed arithmetic over built-in tables, so the
 * figures do not depend on the fonts installed. The board reports a provisional size until
 * ShowBoard and then PassEvents have been called, in that order.
 */
#pragma once

#include "render/BoardModel.h"
#include "render/BoardSurface.h"
#include "render/ResultsSurface.h"
#include "support/Failure.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace rankery::test {

// Everything the renderer set on one element.
struct Recorded
{
    bool picture = false;
    QString name;
    qint32 left = 0, top = 0, width = 0, height = 0;
    QString tag;
    bool visible = true;
    QString fontName;
    qint32 fontSize = 0;
    bool bold = false;
    QString caption;
    qint32 back = 0, fore = 0, alignment = 0;
    qint32 page = 0;
    QString fileName;
    bool stretch = false;
    bool inFront = false;
    // A property set twice appears twice here, while its field keeps only the last value.
    QStringList order; // the properties in the order they were set

    // The edge is the first twip past the element, so two neighbours that touch have right() of
    // one equal to left of the next and do not overlap.
    qint32 right() const { return left + width; }
    qint32 bottom() const { return top + height; }
};

// Implements the setters that labels and pictures share. Being a template over the interface, it
// lets one body serve both, and each setter notes its property name in order before storing the
// value.
template<typename Interface> class RecordingElement : public Interface
{
public:
    explicit RecordingElement(Recorded &record)
        : r(record)
    {
    }
    void SetLeft(qint32 twips) override
    {
        set("left");
        r.left = twips;
    }
    void SetTop(qint32 twips) override
    {
        set("top");
        r.top = twips;
    }
    void SetWidth(qint32 twips) override
    {
        set("width");
        r.width = twips;
    }
    void SetHeight(qint32 twips) override
    {
        set("height");
        r.height = twips;
    }
    void SetTag(const QString &tag) override
    {
        set("tag");
        r.tag = tag;
    }
    void SetVisible(bool visible) override
    {
        set("visible");
        r.visible = visible;
    }
    void SetPage(qint32 page) override
    {
        set("page");
        r.page = page;
    }

protected:
    void set(const char *property) { r.order << QString::fromLatin1(property); }

    // A reference, not a copy: the record belongs to the board and has to outlive this element.
    Recorded &r;
};

class RecordingLabel final : public RecordingElement<render::BoardLabel>
{
public:
    using RecordingElement::RecordingElement;
    void SetFontName(const QString &fontName) override
    {
        set("fontName");
        r.fontName = fontName;
    }
    void SetFontSize(qint32 points) override
    {
        set("fontSize");
        r.fontSize = points;
    }
    void SetFontBold(bool bold) override
    {
        set("bold");
        r.bold = bold;
    }
    void SetCaption(const QString &text) override
    {
        set("caption");
        r.caption = text;
    }
    void SetBackColor(qint32 colour) override
    {
        set("back");
        r.back = colour;
    }
    void SetForeColor(qint32 colour) override
    {
        set("fore");
        r.fore = colour;
    }
    void SetAlignment(qint32 alignment) override
    {
        set("alignment");
        r.alignment = alignment;
    }
};

class RecordingPicture final : public RecordingElement<render::BoardPicture>
{
public:
    using RecordingElement::RecordingElement;
    void LoadPicture(const QString &fileName) override
    {
        set("load");
        r.fileName = fileName;
    }
    void SetStretch(bool stretch) override
    {
        set("stretch");
        r.stretch = stretch;
    }
    // Nothing clears the flag again. Where the call fell among the other setters can be read from
    // "front" in the order list.
    void BringToFront() override
    {
        set("front");
        r.inFront = true;
    }
};

// A board that records what is drawn on it. Like a real window it reaches
// its final size only once it is shown and its events have run.
class BoardDouble final : public render::BoardSurface
{
public:
    // Sizes are in twips, 15 to the pixel, so the defaults make a window of 1024 by 768 pixels on
    // a screen 1024 pixels wide.
    qint32 finalWidth = 15360;
    qint32 finalHeight = 11520;
    qint32 screenWidth = 15360;

    // PassEvents looks for "show" in this list, so a test that clears it between ShowBoard and
    // PassEvents leaves the board at its provisional size.
    QStringList calls; // "show", "events", "activate"
    qint32 backColour = -1;
    qint32 pages = 0; // as the renderer set them
    render::BoardBox pageMark;
    qint32 pageMarkFontSize = 0;
    render::BoardModel model; // as the renderer filled it

    // Measured as the board measures an Arial-metric face (Liberation Sans)
    // on a screen of 96 dots per inch: the advance of each character plus a
    // fiftieth and a pixel, and a line of the face's ascent and descent
    // (1.117 em) plus a pixel, each rounded up to whole pixels.
    static render::TextExtent Measure(qint32 points, bool bold, const QString &text)
    {
        const double em = Em(points);
        double advance = 0;
        for (const QChar c : text)
            advance += Advance(c, bold) * em / 2048.0;
        // Worked through for "10" at 12 points, not bold: the em is 16 pixels, the two digits
        // advance 2 * 1139 * 16 / 2048 = 17.8, times 1.02 is 18.15, rounded up 19, plus one gives
        // 20 pixels or 300 twips. Empty text still comes out one pixel wide.
        const int width = static_cast<int>(std::ceil(advance * 1.02)) + 1;
        const int height = static_cast<int>(std::ceil(em * (Ascent + Descent) / 2048.0)) + 1;
        return {width * TwipsPerPixel, height * TwipsPerPixel};
    }

    // Where the ink lies in a cell, each glyph by its class: capitals and
    // digits, lower case with and without ascenders, accents above capitals
    // and above lower case, descenders. The text is centred as a label
    // centres it and lands on whole pixels.
    static render::TextInk Ink(qint32 points, bool bold, const QString &text, qint32 cellHeight)
    {
        const double em = Em(points);
        double above = 0, below = 0; // ems from the baseline
        bool inked = false;
        for (const QChar c : text) {
            const Glyph g = Classify(c, bold);
            if (!g.inked)
                continue;
            inked = true;
            // Heights above and below the baseline are gathered separately, so the extent covers
            // the tallest and the deepest glyph even when they are different characters.
            above = std::max(above, g.above);
            below = std::max(below, g.below);
        }
        // Empty text and text of spaces alone have no ink, so there is no top or bottom to work
        // out.
        if (!inked)
            return {};
        const int cell = static_cast<int>(std::nearbyint(cellHeight / double(TwipsPerPixel)));
        const double ascent = em * Ascent / 2048.0, descent = em * Descent / 2048.0;
        // The line of ascent and descent is centred in the cell and the baseline lies one ascent
        // below its top. For "10" at 12 points in a cell of 300 twips, 20 pixels: (20 - 17.875) /
        // 2 + 14.48 = 15.55, which rounds to 16.
        const int baseline
            = static_cast<int>(std::floor((cell - ascent - descent) / 2 + ascent + 0.5));
        const int top = baseline - static_cast<int>(std::lround(above * em));
        const int bottom = baseline + static_cast<int>(std::lround(below * em));
        // The bottom is measured up from the cell's lower edge, so a height that is not a whole
        // number of pixels keeps its odd twips above that edge. In the example above the digits
        // reach 0.70 em, 11 pixels, over the baseline at 16, giving a top of 5 pixels or 75 twips
        // and a bottom of 300 - 4 * 15 = 240.
        return {top * TwipsPerPixel, cellHeight - (cell - bottom) * TwipsPerPixel};
    }

    render::BoardModel &Model() override { return model; }
    void ShowBoard() override { calls << QStringLiteral("show"); }
    void PassEvents() override
    {
        calls << QStringLiteral("events");
        // Events passed before the board is shown change nothing; once set, the final size stays.
        if (calls.contains(QStringLiteral("show")))
            m_final = true;
    }
    void ActivateBoard() override { calls << QStringLiteral("activate"); }
    // Until the board is final it answers 2000 twips each way, so a layout worked out too early
    // shows up in the recorded positions.
    qint32 OuterWidth() const override { return m_final ? finalWidth : 2000; }
    qint32 OuterHeight() const override { return m_final ? finalHeight : 2000; }
    qint32 ScreenWidth() const override { return screenWidth; }
    void SetBackColor(qint32 colour) override { backColour = colour; }
    // The font name is ignored: each face is measured with the same tables.
    render::TextExtent MeasureText(const QString &, qint32 points, bool bold,
                                   const QString &text) const override
    {
        ++measured;
        return Measure(points, bold, text);
    }
    render::TextInk MeasureInk(const QString &, qint32 points, bool bold, const QString &text,
                               qint32 cellHeight) const override
    {
        ++measured;
        return Ink(points, bold, text, cellHeight);
    }
    void SetPages(qint32 count, const render::BoardBox &mark, qint32 markFontSize) override
    {
        pages = count;
        pageMark = mark;
        pageMarkFontSize = markFontSize;
    }
    // Counts the measurements asked for through the interface. It is mutable because the measuring
    // methods are const; direct calls of the static Measure and Ink are not counted.
    mutable qint64 measured = 0;

    render::BoardLabel &AddLabel(const QString &name) override
    {
        Recorded &r = add(name, false);
        m_interfaces.push_back(std::make_unique<RecordingLabel>(r));
        // The cast holds because the element at the back is the one pushed on the line before.
        return static_cast<RecordingLabel &>(*m_interfaces.back());
    }
    render::BoardPicture &AddPicture(const QString &name) override
    {
        Recorded &r = add(name, true);
        // A picture starts hidden, and this is written straight to the record so that "visible"
        // enters the order list only when the renderer sets it.
        r.visible = false;
        m_interfaces.push_back(std::make_unique<RecordingPicture>(r));
        return static_cast<RecordingPicture &>(*m_interfaces.back());
    }

    std::size_t size() const { return m_elements.size(); }
    const Recorded &at(std::size_t index) const { return *m_elements.at(index); }
    // Ignores case and gives null for a name that was never added.
    const Recorded *find(const QString &name) const
    {
        return m_names.value(name.toLower(), nullptr);
    }
    // The four elements of the n-th line drawn (0-based): position, team, picture, score.
    const Recorded &cell(std::size_t line, std::size_t which) const
    {
        // Relies on the renderer adding exactly one element before the lines and then four for
        // each line: cell(2, 3), the score of the third line, is element 1 + 8 + 3 = 12. An index
        // past the end throws from at().
        return at(1 + 4 * line + which);
    }

private:
    static constexpr qint32 TwipsPerPixel = 15;
    // The face's line in 1/2048 em.
    static constexpr int Ascent = 1854;
    static constexpr int Descent = 434;

    // The face is drawn at a whole number of pixels to the em.
    static double Em(qint32 points) { return std::nearbyint(points * 96.0 / 72.0); }

    // Advances of the printable ASCII characters in 1/2048 em, from space.
    static int Advance(QChar c, bool bold)
    {
        static constexpr short regular[95]
            = {569,  569,  727,  1139, 1139, 1821, 1366, 391,  682,  682,  797,  1196, 569,  682,
               569,  569,  1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 569,  569,
               1196, 1196, 1196, 1139, 2079, 1366, 1366, 1479, 1479, 1366, 1251, 1593, 1479, 569,
               1024, 1366, 1139, 1706, 1479, 1593, 1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933,
               1366, 1366, 1251, 569,  569,  569,  961,  1139, 682,  1139, 1139, 1024, 1139, 1139,
               569,  1139, 1139, 455,  455,  1024, 455,  1706, 1139, 1139, 1139, 1139, 682,  1024,
               569,  1139, 1024, 1479, 1024, 1024, 1024, 684,  532,  684,  1196};
        static constexpr short heavy[95]
            = {569,  682,  971,  1139, 1139, 1821, 1479, 487,  682,  682,  797,  1196, 569,  682,
               569,  569,  1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 682,  682,
               1196, 1196, 1196, 1251, 1997, 1479, 1479, 1479, 1479, 1366, 1251, 1593, 1479, 569,
               1139, 1479, 1251, 1706, 1479, 1593, 1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933,
               1366, 1366, 1251, 682,  569,  682,  1196, 1139, 682,  1139, 1251, 1139, 1251, 1139,
               682,  1251, 1251, 569,  569,  1139, 569,  1821, 1251, 1251, 1251, 1251, 797,  1139,
               682,  1251, 1139, 1593, 1139, 1139, 1024, 797,  573,  797,  1196};
        // An accented letter is as wide as its bare letter: é is looked up as e.
        const QChar base = Base(c);
        const char16_t code = base.unicode();
        // Has to come before the range test, which would give this character a digit's width.
        if (code == 0x00BD)
            return 1708; // ½
        if (code < 32 || code > 126)
            return 1139; // a digit's width for anything else
        return (bold ? heavy : regular)[code - 32];
    }

    // An accented letter's letter.
    static QChar Base(QChar c)
    {
        const QString parts = Parts(c);
        return parts.isEmpty() ? c : parts.front();
    }

    struct Glyph
    {
        bool inked = true;
        double above = 0; // ems above the baseline
        double below = 0; // ems below it
    };

    // A letter and its accents; empty for anything else.
    static QString Parts(QChar c)
    {
        // Only canonical decompositions count, so ½, whose decomposition is a compatibility one,
        // is left whole.
        return c.decompositionTag() == QChar::Canonical ? c.decomposition() : QString();
    }

    // Sorts a character by shape and gives its reach in ems; bold matters only for accented
    // capitals.
    static Glyph Classify(QChar c, bool bold)
    {
        if (c.isSpace())
            return {false};
        const QString parts = Parts(c);
        const QChar base = parts.isEmpty() ? c : parts.front();
        const bool cedilla = parts.contains(QChar(0x0327)) || parts.contains(QChar(0x0328));
        // A cedilla or ogonek hangs below the letter, so alone it does not raise the top: ç keeps
        // the 0.54 of c but reaches down 0.21. Any further mark makes more than two parts and
        // counts as an accent.
        const bool accent = parts.size() > 1 && !(cedilla && parts.size() == 2);
        Glyph g;
        const char16_t code = base.unicode();
        // Tested before the general lower-case case, which these letters would also match. The
        // dots of i and j reach as high as an ascender; capitals, digits and other signs fall
        // through to the capital height.
        if (QStringLiteral("bdfhklt").contains(base))
            g.above = AscenderTop;
        else if (base.isLower() && code != u'i' && code != u'j')
            g.above = LowerTop;
        else
            g.above = code == u'i' || code == u'j' ? AscenderTop : CapitalTop;
        // Replaces the height chosen above, so é goes from 0.54 to 0.76 and a bold É from 0.70 to
        // 0.915.
        if (accent)
            g.above = base.isUpper() ? (bold ? AccentedBoldCapitalTop : AccentedCapitalTop)
                                     : AccentedLowerTop;
        if (QStringLiteral("gjpqy|()[]{}").contains(base) || cedilla)
            g.below = DescenderBottom;
        else if (code == u'Q')
            g.below = TailBottom;
        else if (code == u',' || code == u';')
            g.below = CommaBottom;
        return g;
    }

    static constexpr double CapitalTop = 0.70;
    static constexpr double AscenderTop = 0.73;
    static constexpr double LowerTop = 0.54;
    static constexpr double AccentedCapitalTop = 0.885;
    static constexpr double AccentedBoldCapitalTop = 0.915;
    static constexpr double AccentedLowerTop = 0.76;
    static constexpr double DescenderBottom = 0.21;
    static constexpr double TailBottom = 0.19;
    static constexpr double CommaBottom = 0.15;

    Recorded &add(const QString &name, bool picture)
    {
        // Checked before anything is stored, since inserting into the hash would replace the
        // earlier entry of that name.
        if (find(name))
            support::raise(support::err::NameInUse, QStringLiteral("name in use"));
        m_elements.push_back(std::make_unique<Recorded>());
        m_elements.back()->picture = picture;
        m_elements.back()->name = name;
        m_names.insert(name.toLower(), m_elements.back().get());
        return *m_elements.back();
    }

    bool m_final = false;
    // Held by pointer so that records stay where they are as the vector grows; the name table and
    // the recording elements both refer to them.
    std::vector<std::unique_ptr<Recorded>> m_elements;
    QHash<QString, const Recorded *> m_names; // names ignore case, as on a window
    // Declared after the records, so the elements are destroyed before the records they refer to.
    std::vector<std::unique_ptr<render::BoardElement>> m_interfaces;
};

// The results list as the renderer fills it.
class ResultsDouble final : public render::ResultsSurface
{
public:
    QString caption;
    // One entry per AddRow call, in call order, each holding position, team name, score and joker.
    std::vector<QStringList> rows;
    int shown = 0;

    void SetCaption(const QString &text) override { caption = text; }
    void AddRow(const QString &position, const QString &teamName, const QString &score,
                const QString &joker) override
    {
        rows.push_back({position, teamName, score, joker});
    }
    // Returns at once instead of waiting for the list to be closed, and only counts the call.
    void ShowModal() override { ++shown; }
};

} // namespace rankery::test

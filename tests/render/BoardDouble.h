#pragma once

#include "render/BoardSurface.h"
#include "render/ResultsSurface.h"
#include "support/Failure.h"

#include "tests/common/DisplaySettings.h"

#include <QHash>
#include <QString>
#include <QStringList>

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
    QStringList order; // the properties in the order they were set

    qint32 right() const { return left + width; }
    qint32 bottom() const { return top + height; }
};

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
    qint32 finalWidth = 15360;
    qint32 finalHeight = 11520;
    qint32 screenWidth = 15360;

    QStringList calls; // "show", "events", "activate"
    qint32 backColour = -1;
    qint32 pages = 0; // as the renderer set them
    render::BoardBox pageMark;
    qint32 pageMarkFontSize = 0;

    // Half an em a character, bold a tenth wider; a line of text is one em high.
    static render::TextExtent Measure(qint32 points, bool bold, const QString &text)
    {
        const qint64 perCharacter = bold ? 11 : 10; // twips per point
        return {static_cast<qint32>(text.size() * points * perCharacter), points * 20};
    }

    void ShowBoard() override { calls << QStringLiteral("show"); }
    void PassEvents() override
    {
        calls << QStringLiteral("events");
        if (calls.contains(QStringLiteral("show")))
            m_final = true;
    }
    void ActivateBoard() override { calls << QStringLiteral("activate"); }
    qint32 OuterWidth() const override { return m_final ? finalWidth : 2000; }
    qint32 OuterHeight() const override { return m_final ? finalHeight : 2000; }
    qint32 ScreenWidth() const override { return screenWidth; }
    void SetBackColor(qint32 colour) override { backColour = colour; }
    render::TextExtent MeasureText(const QString &, qint32 points, bool bold,
                                   const QString &text) const override
    {
        ++measured;
        return Measure(points, bold, text);
    }
    void SetPages(qint32 count, const render::BoardBox &mark, qint32 markFontSize) override
    {
        pages = count;
        pageMark = mark;
        pageMarkFontSize = markFontSize;
    }
    mutable qint64 measured = 0;

    render::BoardLabel &AddLabel(const QString &name) override
    {
        Recorded &r = add(name, false);
        m_interfaces.push_back(std::make_unique<RecordingLabel>(r));
        return static_cast<RecordingLabel &>(*m_interfaces.back());
    }
    render::BoardPicture &AddPicture(const QString &name) override
    {
        Recorded &r = add(name, true);
        r.visible = false;
        m_interfaces.push_back(std::make_unique<RecordingPicture>(r));
        return static_cast<RecordingPicture &>(*m_interfaces.back());
    }

    std::size_t size() const { return m_elements.size(); }
    const Recorded &at(std::size_t index) const { return *m_elements.at(index); }
    const Recorded *find(const QString &name) const
    {
        return m_names.value(name.toLower(), nullptr);
    }
    // The four elements of the n-th line drawn (0-based): position, team, picture, score.
    const Recorded &cell(std::size_t line, std::size_t which) const
    {
        return at(1 + 4 * line + which);
    }

private:
    Recorded &add(const QString &name, bool picture)
    {
        if (find(name))
            support::raise(support::err::NameInUse, QStringLiteral("name in use"));
        m_elements.push_back(std::make_unique<Recorded>());
        m_elements.back()->picture = picture;
        m_elements.back()->name = name;
        m_names.insert(name.toLower(), m_elements.back().get());
        return *m_elements.back();
    }

    bool m_final = false;
    std::vector<std::unique_ptr<Recorded>> m_elements;
    QHash<QString, const Recorded *> m_names; // names ignore case, as on a window
    std::vector<std::unique_ptr<render::BoardElement>> m_interfaces;
};

// The results list as the renderer fills it.
class ResultsDouble final : public render::ResultsSurface
{
public:
    QString caption;
    std::vector<QStringList> rows;
    int shown = 0;

    void SetCaption(const QString &text) override { caption = text; }
    void AddRow(const QString &position, const QString &teamName, const QString &score,
                const QString &joker) override
    {
        rows.push_back({position, teamName, score, joker});
    }
    void ShowModal() override { ++shown; }
};

} // namespace rankery::test

/*
 * Builds the controls for the look of the board and moves their values to and from the settings.
 * The constructor makes the frames, which fill two shared arrays by fixed index: five colours and
 * six number boxes. Load then puts stored values into the controls, and Collect hands the shown
 * ones to a SettingEdits. Each edit only emits Changed; the hints are rewritten when ShowHints is
 * called with the screen's resolution and the settings in use. Lengths stay in twips throughout,
 * and pixels appear only in the hints.
 */
#include "ui/settings/BoardLookPart.h"

#include "ui/settings/SettingEdits.h"
#include "ui/settings/SettingsControls.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Screen.h"

#include "support/ColourChooser.h"
#include "support/Convert.h"
#include "support/Failure.h"
#include "support/SettingsTable.h"
#include "support/Twips.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <optional>

namespace rankery::ui {

using settings::Caption;
using settings::SettingOf;

namespace {

// Each size takes three characters of this text, blanks included.
const char *const SizeList = "8  9  10 11 12 14 16 18 20 22 24 26 28 30 32 34 40 52 70";

// The longest hints, which the boxes keep room for.
QString longestLengthHint()
{
    return BoardLookPart::tr("not a number: keeps %1").arg(1000000);
}

QString widthHint()
{
    return BoardLookPart::tr("larger = narrower number cells");
}

// A range as a hint beside its box; the message on Save says it in full.
QString rangeHint(const support::Setting &setting)
{
    return BoardLookPart::tr("use %1 to %2").arg(setting.minimum).arg(setting.maximum);
}

// Three significant digits keep the text short: 1440 twips to an inch give "15" at 96 dots per
// inch and "8.57" at 168.
QString twipsToAPixel(double dotsPerInch)
{
    return QString::number(support::TwipsPerInch / dotsPerInch, 'g', 3);
}

// The hint beside a number box, and whether it says what is wrong.
std::pair<QString, bool> numberHint(const support::Setting &setting, const QString &text,
                                    bool twips, double dotsPerInch, const support::Settings &inUse)
{
    // The tests run in this order so that ToLong below sees only decimal text that has passed the
    // setting's own check. Text that is no number is not flagged as bad, because Collect leaves it
    // out and the value in use stays.
    if (!support::IsDecimal(text))
        return {BoardLookPart::tr("not a number: keeps %1").arg(setting.textIn(inUse)), false};
    if (!support::SettingProblem(setting, text).isEmpty())
        return {rangeHint(setting), true};
    if (!twips)
        return {widthHint(), false};
    // At 96 dots per inch, 300 twips show as 20 px.
    return {BoardLookPart::tr("twips = %1 px")
                .arg(support::TwipsToPixels(support::ToLong(text), dotsPerInch)),
            false};
}

} // namespace

// All frames must exist before the signals are connected, since the loops below go through every
// entry of m_numbers and m_colours and use the pointers the frames put there.
BoardLookPart::BoardLookPart(QWidget *parent)
    : QWidget(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(fontFrame(), 0, 0, 1, 2);
    // The last argument is the first of two neighbouring colour slots: this frame fills 0 and 1,
    // the secondary one 2 and 3, and screenFrame takes 4.
    grid->addWidget(colourFrame(QStringLiteral("fraPrimaryColour"), tr("Primary Display Colour"),
                                QStringLiteral("A"), 0),
                    1, 0);
    grid->addWidget(colourFrame(QStringLiteral("fraSecondaryColour"),
                                tr("Secondary Display Colour"), QStringLiteral("B"), 2),
                    1, 1);
    grid->addWidget(screenFrame(), 2, 0);
    grid->addWidget(paddingFrame(), 2, 1);
    m_units = new QLabel(this);
    m_units->setObjectName(QStringLiteral("lblUnits"));
    grid->addWidget(m_units, 3, 0, 1, 2);

    connect(m_font, &QComboBox::currentIndexChanged, this, &BoardLookPart::Changed);
    // The size box is watched by its text, not its index, because a typed size need not match a
    // list entry.
    connect(m_size, &QComboBox::currentTextChanged, this, &BoardLookPart::Changed);
    for (const NumberBox &number : m_numbers)
        connect(number.box, &QLineEdit::textChanged, this, &BoardLookPart::Changed);
    for (std::size_t i = 0; i < m_colours.size(); ++i) {
        // The lambda copies this pointer, as it runs long after the loop's index is gone. Swatch
        // and button belong together by having the same index.
        QLabel *swatch = m_colours[i].swatch;
        connect(m_colourButtons[i], &QPushButton::clicked, this,
                [this, swatch] { pickColour(*swatch); });
    }
}

QGroupBox *BoardLookPart::fontFrame()
{
    QGroupBox *frame = settings::Frame(QStringLiteral("fraDisplayFont"), tr("Display Font"), this);
    m_font = new QComboBox(frame);
    m_font->setObjectName(QStringLiteral("cboDisplayFont"));
    m_font->setMinimumWidth(Px(3000));
    m_size = new QComboBox(frame);
    m_size->setObjectName(QStringLiteral("cboDisplaySize"));
    // A size that is not in the list shows as it is stored.
    m_size->setEditable(true);
    // Without this, pressing Enter on a typed size would add it to the list.
    m_size->setInsertPolicy(QComboBox::NoInsert);
    m_size->setMinimumWidth(Px(900));
    // This text stands only until showFontSizeHint replaces it with "points" or with the range
    // taken from the setting itself.
    m_sizeHint = settings::Hint(QStringLiteral("lblFontSizeHint"),
                                tr("use %1 to %2").arg(6).arg(200), frame);
    auto *grid = new QGridLayout(frame);
    grid->addWidget(Caption(tr("Font Name:"), m_font, frame), 0, 0);
    grid->addWidget(m_font, 0, 1);
    grid->addWidget(Caption(tr("Font Size:"), m_size, frame), 0, 2);
    grid->addWidget(m_size, 0, 3);
    grid->addWidget(m_sizeHint, 0, 4);
    grid->setColumnStretch(1, 1);
    return frame;
}

// Both colour schemes have the same two rows: fore colour, background colour.
QGroupBox *BoardLookPart::colourFrame(const QString &name, const QString &title,
                                      const QString &suffix, int first)
{
    QGroupBox *frame = settings::Frame(name, title, this);
    auto *grid = new QGridLayout(frame);
    // The suffix picks the setting keys and also ends the object names, so "A" gives FColorA with
    // lblForeColorA and cmdForeColourA. Captions are only marked for translation here and pass
    // through tr() where they are used.
    const struct
    {
        const char *key;
        const char *swatch;
        const char *button;
        const char *caption;
    } rows[] = {
        {suffix == u'A' ? "FColorA" : "FColorB", "lblForeColor", "cmdForeColour",
         QT_TR_NOOP("Fore Colour:")},
        {suffix == u'A' ? "BColorA" : "BColorB", "lblBackColor", "cmdBackColour",
         QT_TR_NOOP("Background Colour:")},
    };
    for (int row = 0; row < 2; ++row) {
        // LineColourA and LineColourB rely on this order: the background row of the secondary
        // frame is 2 + 1 = 3.
        const int index = first + row;
        addColour(index, rows[row].key,
                  {QString::fromLatin1(rows[row].swatch) + suffix,
                   QString::fromLatin1(rows[row].button) + suffix},
                  tr(rows[row].caption), title, frame);
        grid->addWidget(Caption(tr(rows[row].caption), nullptr, frame), row, 0);
        grid->addWidget(m_colours[static_cast<std::size_t>(index)].swatch, row, 1);
        grid->addWidget(m_colourButtons[static_cast<std::size_t>(index)], row, 2);
    }
    grid->setColumnStretch(0, 1);
    return frame;
}

// Fills the same index in both arrays, which is what lets the constructor join a button to its
// swatch. The colon is cut only if the translated caption ends in one, and both parts go into a
// single arg call so that a percent sign in a translation is not taken for a place marker.
void BoardLookPart::addColour(int index, const char *key, const std::pair<QString, QString> &names,
                              const QString &caption, const QString &frameTitle, QWidget *frame)
{
    // Named for a screen reader by caption and frame: "Fore Colour (Primary Display Colour)".
    const QString colours = QStringLiteral("%1 (%2)").arg(
        caption.chopped(caption.endsWith(u':') ? 1 : 0), frameTitle);
    const auto i = static_cast<std::size_t>(index);
    m_colours[i] = {settings::Swatch(names.first, colours, frame), key};
    m_colourButtons[i] = settings::Ellipsis(names.second, colours, frame);
}

QGroupBox *BoardLookPart::screenFrame()
{
    QGroupBox *frame = settings::Frame(QStringLiteral("fraScreen"), tr("Screen Settings"), this);
    addColour(4, "BackGround", {QStringLiteral("lblBackground"), QStringLiteral("cmdBackground")},
              tr("Colour:"), frame->title(), frame);
    // The indexes in m_numbers are split between two frames: 2, 3 and 5 are set here, 0, 1 and 4
    // in paddingFrame. A new box needs a free index and a row in its frame's table.
    m_numbers[2] = numberBox("LeftMargin", QT_TR_NOOP("Left margin"), true,
                             QStringLiteral("LMargin"), frame);
    m_numbers[3] = numberBox("RightMargin", QT_TR_NOOP("Right margin"), true,
                             QStringLiteral("RMargin"), frame);
    m_numbers[5] = numberBox("Footer", QT_TR_NOOP("Footer"), true, QStringLiteral("Footer"), frame);
    auto *grid = new QGridLayout(frame);
    grid->addWidget(Caption(tr("Colour:"), nullptr, frame), 0, 0);
    auto *colourRow = new QHBoxLayout;
    colourRow->addWidget(m_colours[4].swatch);
    colourRow->addWidget(m_colourButtons[4]);
    colourRow->addStretch(1);
    grid->addLayout(colourRow, 0, 1, 1, 2);
    const struct
    {
        std::size_t number;
        const char *caption;
    } rows[]
        = {{2, QT_TR_NOOP("Left Margin:")}, {3, QT_TR_NOOP("Right:")}, {5, QT_TR_NOOP("Footer:")}};
    // Row 0 already holds the colour.
    int row = 1;
    for (const auto &[number, caption] : rows) {
        grid->addWidget(Caption(tr(caption), m_numbers[number].box, frame), row, 0);
        grid->addWidget(m_numbers[number].box, row, 1);
        // The row moves on here, after the caption and the box have used it.
        grid->addWidget(m_numbers[number].hint, row++, 2);
    }
    grid->setColumnStretch(2, 1);
    return frame;
}

QGroupBox *BoardLookPart::paddingFrame()
{
    QGroupBox *frame = settings::Frame(QStringLiteral("fraCellPadding"), tr("Cell Padding"), this);
    m_numbers[0] = numberBox("CellPadX", QT_TR_NOOP("Horizontal cell padding"), true,
                             QStringLiteral("CellPadX"), frame);
    m_numbers[1] = numberBox("CellPadY", QT_TR_NOOP("Vertical cell padding"), true,
                             QStringLiteral("CellPadY"), frame);
    // The one number that is not in twips, so it gets the width hint and no pixel figure. Its
    // controls are named after CellWidth, but Hint and HintToolTip find it by the key LabelWidth.
    m_numbers[4]
        = numberBox("LabelWidth", QT_TR_NOOP("Width"), false, QStringLiteral("CellWidth"), frame);
    auto *grid = new QGridLayout(frame);
    const struct
    {
        std::size_t number;
        const char *caption;
    } rows[]
        = {{0, QT_TR_NOOP("Horizontal:")}, {1, QT_TR_NOOP("Vertical:")}, {4, QT_TR_NOOP("Width:")}};
    int row = 0;
    for (const auto &[number, caption] : rows) {
        grid->addWidget(Caption(tr(caption), m_numbers[number].box, frame), row, 0);
        grid->addWidget(m_numbers[number].box, row, 1);
        grid->addWidget(m_numbers[number].hint, row++, 2);
    }
    grid->setColumnStretch(2, 1);
    return frame;
}

// The box txt<name> and its hint lbl<name>Hint.
BoardLookPart::NumberBox BoardLookPart::numberBox(const char *key, const char *what, bool twips,
                                                  const QString &name, QWidget *frame)
{
    // The description is kept untranslated and goes through tr() in Collect. The hint starts with
    // a long text to claim its room until ShowHints writes the real one.
    return {settings::NumberBox(QStringLiteral("txt") + name, frame),
            settings::Hint(QStringLiteral("lbl%1Hint").arg(name),
                           twips ? longestLengthHint() : widthHint(), frame),
            key, what, twips};
}

QStringList BoardLookPart::FontSizes()
{
    const QString list = QString::fromLatin1(SizeList);
    QStringList sizes;
    // Steps by the fixed width: "8  " is trimmed to "8", then "9  " to "9". The final "70" has no
    // blank after it, and mid simply returns the two characters left.
    for (qsizetype start = 0; start < list.size(); start += 3)
        sizes.append(list.mid(start, 3).trimmed());
    return sizes;
}

// Keeps the order of the font database and the first spelling met; later names that differ only in
// case or in a trailing bracket are dropped, as is a name with nothing outside the bracket.
QStringList BoardLookPart::FontFamilies()
{
    // Families that several foundries make come as "Nimbus Sans [UKWN]" and
    // "Nimbus Sans [urw]": one name picks the same face.
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
    QStringList families;
    for (QString family : QFontDatabase::families()) {
        family.remove(foundry);
        if (!family.isEmpty() && !families.contains(family, Qt::CaseInsensitive))
            families.append(family);
    }
    return families;
}

// Meant to run once for each instance, since it appends to the font and size lists without
// clearing them. The signals are already connected, so Changed is emitted while the controls are
// still partly filled.
void BoardLookPart::Load(const support::Settings &values)
{
    for (const QString &family : FontFamilies())
        m_font->addItem(family, family);
    m_size->addItems(FontSizes());
    // Adding to an empty combo box selects its first entry; clearing both makes the stored values
    // alone decide what is shown.
    m_font->setCurrentIndex(-1);
    m_size->setCurrentIndex(-1);
    // A family that is not installed stays chosen under its own name, with
    // the face that is drawn in its place; the box never opens empty.
    const QString family
        = values.FontName.isEmpty() ? SettingOf("FontName").defaultText() : values.FontName;
    if (!SelectComboText(*m_font, family)) {
        // The label names both faces, but the item's data holds only the stored family, so saving
        // without a new choice writes back the same name.
        const QString shown = QFontInfo(QFont(family)).family();
        m_font->insertItem(0, tr("%1 \u2014 shown as %2").arg(family, shown), family);
        m_font->setCurrentIndex(0);
    }
    // A stored "13", which falls between 12 and 14 in the list, is shown as typed text.
    if (!SelectComboText(*m_size, values.FontSize))
        m_size->setEditText(values.FontSize);
    // Each setting carries a pointer to its member of Settings, so the key alone leads to the
    // value.
    for (const Colour &colour : m_colours)
        settings::SetSwatchColour(*colour.swatch, values.*SettingOf(colour.key).number);
    for (const NumberBox &number : m_numbers)
        number.box->setText(SettingOf(number.key).textIn(values));
}

// Prefers the item's data to its text, because the entry for a missing family reads "... shown as
// ..." and must not be saved that way. The text serves only when no entry is current.
QString BoardLookPart::ChosenFontName() const
{
    const QVariant family = m_font->currentData();
    return family.isValid() ? family.toString() : m_font->currentText();
}

// Adds the values as they are shown, changed or not. Only the font size and the numbers go through
// AddChecked, which also receives the control and its translated description.
void BoardLookPart::Collect(SettingEdits &edits) const
{
    edits.Add("FontName", ChosenFontName());
    // An empty size is saved empty and reads back as the default size.
    const QString size = m_size->currentText();
    // The empty size goes past the check on purpose; showFontSizeHint likewise does not flag it.
    if (size.isEmpty())
        edits.Add("FontSize", size);
    else
        edits.AddChecked("FontSize", size, m_size, tr("Font size"));
    for (const Colour &colour : m_colours)
        edits.Add(colour.key, QString::number(settings::SwatchColour(*colour.swatch)));
    for (const NumberBox &number : m_numbers) {
        const QString text = number.box->text();
        // Matches the "keeps" hint: "abc" in a margin box adds no edit, while "300" does. A
        // decimal outside the range is still passed on to be checked.
        if (support::IsDecimal(text))
            edits.AddChecked(number.key, text, number.box, tr(number.what));
    }
}

// Reads the boxes as they are now, while inUse supplies the value named by a "keeps" hint. Call it
// again after an edit or when the resolution changes, as nothing here refreshes the hints by
// itself.
void BoardLookPart::ShowHints(double dotsPerInch, const support::Settings &inUse)
{
    m_units->setText(
        tr("Sizes are in twips, %1 to a pixel on this screen.").arg(twipsToAPixel(dotsPerInch)));
    for (const NumberBox &number : m_numbers) {
        const auto [said, bad] = numberHint(SettingOf(number.key), number.box->text(), number.twips,
                                            dotsPerInch, inUse);
        number.hint->setText(said);
        number.hint->setToolTip(
            number.twips ? tr("twips, %1 to a pixel on this screen").arg(twipsToAPixel(dotsPerInch))
                         : QString());
        // Set on every pass, good or bad, so that a mark from earlier text goes away once the text
        // is right.
        settings::MarkBad(*number.hint, bad);
    }
    showFontSizeHint();
}

void BoardLookPart::showFontSizeHint()
{
    const QString size = m_size->currentText();
    const QString problem
        = size.isEmpty() ? QString() : support::SettingProblem(SettingOf("FontSize"), size);
    m_sizeHint->setText(problem.isEmpty() ? tr("points") : rangeHint(SettingOf("FontSize")));
    settings::MarkBad(*m_sizeHint, !problem.isEmpty());
}

// Compares the keys by content, not by pointer, so callers may pass their own string. An unknown
// key raises InvalidCall. FontSize is not among these boxes, which is why Hint and HintToolTip
// handle it first.
const BoardLookPart::NumberBox &BoardLookPart::numberOf(const char *key) const
{
    for (const NumberBox &number : m_numbers) {
        if (qstrcmp(number.key, key) == 0)
            return number;
    }
    support::raise(support::err::InvalidCall);
}

QString BoardLookPart::Hint(const char *key) const
{
    return qstrcmp(key, "FontSize") == 0 ? m_sizeHint->text() : numberOf(key).hint->text();
}

QString BoardLookPart::HintToolTip(const char *key) const
{
    return qstrcmp(key, "FontSize") == 0 ? m_sizeHint->toolTip() : numberOf(key).hint->toolTip();
}

QString BoardLookPart::Units() const
{
    return m_units->text();
}

// Gives the background colour as the swatch shows it now, saved or not; slot 1 is BColorA.
qint32 BoardLookPart::LineColourA() const
{
    return settings::SwatchColour(*m_colours[1].swatch);
}

// Slot 3 is BColorB, the second row of the secondary frame.
qint32 BoardLookPart::LineColourB() const
{
    return settings::SwatchColour(*m_colours[3].swatch);
}

QWidget *BoardLookPart::FirstControl() const
{
    return m_font;
}

// A cancelled dialog returns no colour, so the swatch stays as it was and nothing is emitted.
// Changed has to be emitted by hand because the constructor connects no signal of the swatches,
// and it comes after the quietly call so that the receivers run outside it.
void BoardLookPart::pickColour(QLabel &swatch)
{
    const bool chosen = support::quietly(false, [&swatch] {
        const std::optional<qint32> colour
            = support::ChooseColour(tr("Colour Properties"), settings::SwatchColour(swatch));
        if (!colour)
            return false;
        settings::SetSwatchColour(swatch, *colour);
        return true;
    });
    if (chosen)
        emit Changed();
}

} // namespace rankery::ui

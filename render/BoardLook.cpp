/*
 * Turns the stored settings into the look the board is drawn with, and reports at most one reason
 * why it cannot be drawn. The font size is checked first and the cell width divisor only if that
 * passed, so the first problem found is the one kept. The remaining values are copied over even
 * after a problem, so a caller has to look at the problem text before laying out the board.
 */
#include "render/BoardLook.h"

#include "support/Failure.h"
#include "support/SettingsTable.h"

#include <QCoreApplication>

namespace rankery::render {

namespace {

// Ignores case, unlike the plain == comparisons used for the other choices: "Standard" matches for
// Ranking, but "Fit" does not for BoardFit.
bool is(const QString &setting, const char *choice)
{
    return setting.compare(QLatin1String(choice), Qt::CaseInsensitive) == 0;
}

// The font size in points, or why the board cannot be drawn at it.
void readFontSize(const QString &text, BoardLook &look)
{
    const support::Setting *size = support::FindSetting(QStringLiteral("FontSize"));
    const std::optional<double> points = support::SettingNumber(*size, text);
    if (!points) {
        look.problemNumber = support::err::TypeMismatch;
        look.problem = QCoreApplication::translate(
                           "Render", "The board's font size (FontSize) is not a number: \"%1\"")
                           .arg(text);
        return;
    }
    // Stored before the range check, so a number out of range stays in the look beside its
    // problem; text that is no number leaves the field untouched.
    look.layout.fontSize = *points;
    if (!support::SettingProblem(*size, text).isEmpty()) {
        look.problemNumber = support::err::InvalidPropertyValue;
        look.problem = QCoreApplication::translate(
                           "Render", "The board's font size (FontSize) must be from %1 to %2, "
                                     "not %3")
                           .arg(size->minimum)
                           .arg(size->maximum)
                           .arg(text);
    }
}

} // namespace

BoardLook BoardLookOf(const support::Settings &settings, const QString &programFolder)
{
    BoardLook look;
    look.layout.fontName = settings.FontName;
    readFontSize(settings.FontSize, look);
    // The layout divides the board's width by twice this value, so zero or less would give no
    // usable cell.
    if (look.problem.isEmpty() && settings.LabelWidth < 1) {
        look.problemNumber = support::err::InvalidPropertyValue;
        look.problem = QCoreApplication::translate(
                           "Render", "The board's cell width divisor (LabelWidth) must be at "
                                     "least 1, not %1")
                           .arg(settings.LabelWidth);
    }
    look.layout.cellPadX = settings.CellPadX;
    look.layout.cellPadY = settings.CellPadY;
    look.layout.leftMargin = settings.LeftMargin;
    look.layout.rightMargin = settings.RightMargin;
    look.layout.labelWidth = settings.LabelWidth;
    look.layout.footer = settings.Footer;
    look.layout.fit = settings.BoardFit == QLatin1String("fit");
    look.background = settings.BackGround;
    look.foreA = settings.FColorA;
    look.backA = settings.BColorA;
    look.foreB = settings.FColorB;
    look.backB = settings.BColorB;
    look.hideLast = settings.HideLast;
    look.scoreScale = support::ScoreScale(settings);
    look.spotlight = settings.RevealStyle == QLatin1String("spotlight");
    look.fromTheBottom = settings.PageOrder == QLatin1String("bottom");
    look.standardRanking = is(settings.Ranking, "standard");
    // No separator is put in between, so programFolder must already end with one.
    look.jokerPicture = programFolder + QStringLiteral("JOKER.BMP");
    return look;
}

} // namespace rankery::render

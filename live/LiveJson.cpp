/*
 * Turns a board snapshot into the compact JSON a live page reads, and supplies the translated
 * wording for that page and for a marking page. BoardJson copies the snapshot's fields, converts
 * its colours with CssColour, filters and counts hidden lines, and puts PageTexts into the same
 * object, so standings and wording travel together. MarkPageTexts builds its own object under a
 * separate translation context. The functions keep no state between calls; the wording depends on
 * the translators installed in the application at the time of the call.
 */
#include "live/LiveJson.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace rankery::live {

// Takes a colour with red in the lowest byte, then green, then blue, and gives the "#rrggbb" form
// of CSS. The masks drop the top byte, so a negative value still gives six digits: -1 becomes
// "#ffffff".
QString CssColour(qint32 colour)
{
    const quint32 bgr = static_cast<quint32>(colour);
    // Red and blue change places and green stays. For 0xFF8000 the low byte 00 becomes red, 80
    // remains green and FF moves down to blue, giving 0x0080FF.
    const quint32 rgb = ((bgr & 0xFFu) << 16) | (bgr & 0xFF00u) | ((bgr >> 16) & 0xFFu);
    // Padding to six digits matters when red is small: pure blue is 0x0000FF here and would
    // otherwise come out as "#ff", which CSS does not accept as a colour.
    return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0'));
}

// The same keys are written whatever the state, even for "none", except "spotlight", which is
// present only when there is something in it. A reader therefore has to test for that key alone.
QByteArray BoardJson(const render::BoardSnapshot &snapshot)
{
    using State = render::BoardSnapshot::State;
    QJsonObject board;
    // There is no default branch: a state added to the enum without a case here would go out with
    // no "state" key at all.
    switch (snapshot.BoardState) {
    case State::NoBoard: board.insert(QStringLiteral("state"), QStringLiteral("none")); break;
    case State::Open: board.insert(QStringLiteral("state"), QStringLiteral("open")); break;
    case State::Closed: board.insert(QStringLiteral("state"), QStringLiteral("closed")); break;
    }
    board.insert(QStringLiteral("serial"), static_cast<qint64>(snapshot.Serial));
    board.insert(QStringLiteral("heading"), snapshot.Heading);
    board.insert(QStringLiteral("page"), snapshot.PageMark);
    board.insert(QStringLiteral("note"), snapshot.Note);
    board.insert(QStringLiteral("background"), CssColour(snapshot.BackColour));
    board.insert(QStringLiteral("headingColour"), CssColour(snapshot.HeadingColour));
    board.insert(QStringLiteral("font"), snapshot.FontName);
    // A hidden line is never the case once published; skipped here too so
    // that no caller can leak one.
    const auto linesOf
        = [](const QList<render::BoardSnapshotLine> &from, bool withPage, qint32 &hidden) {
              // Builds the array in the order of the snapshot. The hidden parameter is a reference
              // that is added to, not set, so it must hold its starting count before the call.
              QJsonArray lines;
              for (const render::BoardSnapshotLine &line : from) {
                  if (line.Hidden) {
                      // The line is left out but still counted, so a reader learns how many are
                      // missing without learning which teams they are.
                      ++hidden;
                      continue;
                  }
                  QJsonObject object{
                      {QStringLiteral("position"), line.Position},
                      {QStringLiteral("place"), line.Place},
                      {QStringLiteral("name"), line.TeamName},
                      {QStringLiteral("total"), line.Total},
                      {QStringLiteral("joker"), line.Joker},
                      {QStringLiteral("back"), CssColour(line.BackColour)},
                      {QStringLiteral("fore"), CssColour(line.ForeColour)},
                  };
                  // Pages count from zero in the snapshot and from one in the JSON: Page 0 is sent
                  // as 1. Lines of the current page go without the key, as the caller passes false
                  // for them.
                  if (withPage)
                      object.insert(QStringLiteral("boardPage"), line.Page + 1);
                  lines.append(object);
              }
              return lines;
          };
    // Copies, because the snapshot is const and linesOf adds to them. With HiddenLines at 3 and
    // one line in Lines still marked hidden, "unshown" becomes 4.
    qint32 hidden = snapshot.HiddenLines;
    qint32 hiddenElsewhere = snapshot.HiddenOtherPages;
    board.insert(QStringLiteral("lines"), linesOf(snapshot.Lines, false, hidden));
    board.insert(QStringLiteral("otherPages"), linesOf(snapshot.OtherPages, true, hiddenElsewhere));
    // Both counts are final only after the two linesOf calls above; written earlier, they would
    // miss the lines skipped there.
    board.insert(QStringLiteral("unshown"), hidden);
    board.insert(QStringLiteral("unshownOtherPages"), hiddenElsewhere);
    // The place the board shows alone before it goes into its line.
    if (!snapshot.Spotlight.isEmpty()) {
        // These entries carry no position, joker or page, unlike those in "lines", so code that
        // reads both must not expect the same keys.
        QJsonArray spotlight;
        for (const render::BoardSnapshotLine &line : snapshot.Spotlight)
            spotlight.append(QJsonObject{
                {QStringLiteral("place"), line.Place},
                {QStringLiteral("name"), line.TeamName},
                {QStringLiteral("total"), line.Total},
                {QStringLiteral("back"), CssColour(line.BackColour)},
                {QStringLiteral("fore"), CssColour(line.ForeColour)},
            });
        board.insert(QStringLiteral("spotlight"), spotlight);
    }
    // Looked up again for each board, so a change of translator reaches the page with the next
    // JSON.
    board.insert(QStringLiteral("texts"), PageTexts());
    // Compact output is UTF-8 without added line breaks, and a line break inside a heading or name
    // is escaped, so the result is a single line. QJsonObject keeps its keys sorted, so the order
    // of the inserts above does not show in it.
    return QJsonDocument(board).toJson(QJsonDocument::Compact);
}

// The wording of the live page by key. The places %1 and %2 are left unfilled for the reader of
// the JSON, so a translation has to keep them. A changed key must be changed in the page as well.
QJsonObject PageTexts()
{
    // The lookup gets its source text in a variable, which Qt's lupdate cannot collect.
    // QT_TRANSLATE_NOOP marks the literals for it instead, and its context must match the one
    // here, or the translation is not found and the English source is returned.
    const auto text
        = [](const char *source) { return QCoreApplication::translate("LivePage", source); };
    return {
        {QStringLiteral("lang"), text(QT_TRANSLATE_NOOP("LivePage", "en"))},
        {QStringLiteral("closed"),
         text(QT_TRANSLATE_NOOP("LivePage",
                                "The board is closed: these are the standings it showed last."))},
        {QStringLiteral("waiting"),
         text(QT_TRANSLATE_NOOP("LivePage", "The standings will appear here."))},
        {QStringLiteral("find"), text(QT_TRANSLATE_NOOP("LivePage", "Find my team"))},
        {QStringLiteral("live"), text(QT_TRANSLATE_NOOP("LivePage", "Live"))},
        {QStringLiteral("reconnecting"), text(QT_TRANSLATE_NOOP("LivePage", "Reconnecting\u2026"))},
        {QStringLiteral("unshown"), text(QT_TRANSLATE_NOOP("LivePage", "not shown yet"))},
        {QStringLiteral("joker"), text(QT_TRANSLATE_NOOP("LivePage", "Joker"))},
        {QStringLiteral("noMatch"),
         text(QT_TRANSLATE_NOOP("LivePage", "No team on the board matches \u201c%1\u201d."))},
        {QStringLiteral("notYetOne"),
         text(QT_TRANSLATE_NOOP(
             "LivePage", "\u201c%1\u201d is not on the board yet: 1 team is not shown yet."))},
        {QStringLiteral("notYetMany"),
         text(QT_TRANSLATE_NOOP(
             "LivePage", "\u201c%1\u201d is not on the board yet: %2 teams are not shown yet."))},
        {QStringLiteral("onPage"), text(QT_TRANSLATE_NOOP("LivePage", "On page %1 of the board:"))},
        {QStringLiteral("pageOf"), text(QT_TRANSLATE_NOOP("LivePage", "page %1 of %2"))},
    };
}

// Works as PageTexts does, with the context "MarkPage". A word used on both pages, such as
// "Joker", is thus translated separately for each.
QJsonObject MarkPageTexts()
{
    // The context here must stay equal to the one in the QT_TRANSLATE_NOOP marks below.
    const auto text
        = [](const char *source) { return QCoreApplication::translate("MarkPage", source); };
    // "pad" and "score" share one source text and context, so they cannot be translated
    // differently as they stand. The texts of "onlyHost", "unknown" and "refused" start in lower
    // case and end with a full stop, which fits them to the place in "Not saved: %1"; "linkGone",
    // "tooFast" and "noReach" already contain those words and stand alone. Where a text has
    // several places, their numbers carry the meaning: in "has", %1 is the team, %2 the score and
    // %3 who entered it, so a translation may reorder them but not renumber them.
    return {
        {QStringLiteral("lang"), text(QT_TRANSLATE_NOOP("MarkPage", "en"))},
        {QStringLiteral("title"), text(QT_TRANSLATE_NOOP("MarkPage", "Rankery marking"))},
        {QStringLiteral("round"), text(QT_TRANSLATE_NOOP("MarkPage", "Round"))},
        {QStringLiteral("teams"), text(QT_TRANSLATE_NOOP("MarkPage", "Teams"))},
        {QStringLiteral("pad"), text(QT_TRANSLATE_NOOP("MarkPage", "Score"))},
        {QStringLiteral("half"), text(QT_TRANSLATE_NOOP("MarkPage", "Half a point"))},
        {QStringLiteral("delete"), text(QT_TRANSLATE_NOOP("MarkPage", "Delete"))},
        {QStringLiteral("joker"), text(QT_TRANSLATE_NOOP("MarkPage", "Joker"))},
        {QStringLiteral("save"), text(QT_TRANSLATE_NOOP("MarkPage", "Save"))},
        {QStringLiteral("replace"), text(QT_TRANSLATE_NOOP("MarkPage", "Replace"))},
        {QStringLiteral("gone"),
         text(QT_TRANSLATE_NOOP("MarkPage",
                                "This link does not work any more. Ask the host for a new one."))},
        {QStringLiteral("unreachable"),
         text(QT_TRANSLATE_NOOP("MarkPage", "The laptop cannot be reached. Trying again\u2026"))},
        {QStringLiteral("empty"),
         text(QT_TRANSLATE_NOOP("MarkPage", "The laptop has no rounds or no teams yet. They appear "
                                            "here once the host adds them."))},
        {QStringLiteral("markingAs"), text(QT_TRANSLATE_NOOP("MarkPage", "Marking as %1"))},
        {QStringLiteral("laptop"), text(QT_TRANSLATE_NOOP("MarkPage", "the laptop"))},
        {QStringLiteral("answer"), text(QT_TRANSLATE_NOOP("MarkPage", "Answer"))},
        {QStringLiteral("score"), text(QT_TRANSLATE_NOOP("MarkPage", "Score"))},
        {QStringLiteral("nearest"),
         text(QT_TRANSLATE_NOOP(
             "MarkPage", "Tie-break: type the team's answer. The answer nearest to %1 wins."))},
        {QStringLiteral("highest"),
         text(QT_TRANSLATE_NOOP("MarkPage", "Tie-break: the highest score wins."))},
        {QStringLiteral("atMost"),
         text(QT_TRANSLATE_NOOP("MarkPage", "At most %1 before the Joker."))},
        {QStringLiteral("has"), text(QT_TRANSLATE_NOOP("MarkPage", "%1 has %2, entered by %3."))},
        {QStringLiteral("hasJoker"),
         text(QT_TRANSLATE_NOOP("MarkPage", "%1 has %2 with the Joker, entered by %3."))},
        {QStringLiteral("allScored"),
         text(QT_TRANSLATE_NOOP("MarkPage", "Every team has a score in %1."))},
        {QStringLiteral("tapToChange"),
         text(QT_TRANSLATE_NOOP("MarkPage", "Tap a team to change its score."))},
        {QStringLiteral("typeAnswer"),
         text(QT_TRANSLATE_NOOP("MarkPage", "Type the team's answer first."))},
        {QStringLiteral("typeScore"), text(QT_TRANSLATE_NOOP("MarkPage", "Type the score first."))},
        {QStringLiteral("saving"), text(QT_TRANSLATE_NOOP("MarkPage", "Saving\u2026"))},
        {QStringLiteral("busy"),
         text(QT_TRANSLATE_NOOP("MarkPage", "Many scores at once: saving in a moment\u2026"))},
        {QStringLiteral("saved"), text(QT_TRANSLATE_NOOP("MarkPage", "Saved: %1 \u2014 %2."))},
        {QStringLiteral("savedJoker"),
         text(QT_TRANSLATE_NOOP("MarkPage", "Saved: %1 \u2014 %2 with the Joker."))},
        {QStringLiteral("notSaved"), text(QT_TRANSLATE_NOOP("MarkPage", "Not saved: %1"))},
        {QStringLiteral("onlyHost"),
         text(QT_TRANSLATE_NOOP("MarkPage", "only the host can replace this score."))},
        {QStringLiteral("linkGone"),
         text(QT_TRANSLATE_NOOP("MarkPage", "Not saved: this link does not work any more."))},
        {QStringLiteral("unknown"),
         text(QT_TRANSLATE_NOOP("MarkPage", "the laptop does not know this round or team."))},
        {QStringLiteral("tooFast"),
         text(QT_TRANSLATE_NOOP("MarkPage", "Not saved: too fast. Wait a moment and Save again."))},
        {QStringLiteral("noReach"),
         text(QT_TRANSLATE_NOOP("MarkPage",
                                "Not saved: the laptop cannot be reached. Save again."))},
        {QStringLiteral("late"),
         text(QT_TRANSLATE_NOOP(
             "MarkPage", "No answer from the laptop: look at the team's score, then Save again."))},
        {QStringLiteral("refused"), text(QT_TRANSLATE_NOOP("MarkPage", "the laptop refused it."))},
        {QStringLiteral("replaceWith"), text(QT_TRANSLATE_NOOP("MarkPage", "Replace %1 with %2?"))},
        {QStringLiteral("keep"), text(QT_TRANSLATE_NOOP("MarkPage", "Keep %1"))},
        {QStringLiteral("kept"), text(QT_TRANSLATE_NOOP("MarkPage", "Kept %1 for %2."))},
    };
}

} // namespace rankery::live

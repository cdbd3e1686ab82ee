#include "live/LiveJson.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace rankery::live {

QString CssColour(qint32 colour)
{
    const quint32 bgr = static_cast<quint32>(colour);
    const quint32 rgb = ((bgr & 0xFFu) << 16) | (bgr & 0xFF00u) | ((bgr >> 16) & 0xFFu);
    return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0'));
}

QByteArray BoardJson(const render::BoardSnapshot &snapshot)
{
    using State = render::BoardSnapshot::State;
    QJsonObject board;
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
              QJsonArray lines;
              for (const render::BoardSnapshotLine &line : from) {
                  if (line.Hidden) {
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
                  if (withPage)
                      object.insert(QStringLiteral("boardPage"), line.Page + 1);
                  lines.append(object);
              }
              return lines;
          };
    qint32 hidden = snapshot.HiddenLines;
    qint32 hiddenElsewhere = snapshot.HiddenOtherPages;
    board.insert(QStringLiteral("lines"), linesOf(snapshot.Lines, false, hidden));
    board.insert(QStringLiteral("otherPages"), linesOf(snapshot.OtherPages, true, hiddenElsewhere));
    board.insert(QStringLiteral("unshown"), hidden);
    board.insert(QStringLiteral("unshownOtherPages"), hiddenElsewhere);
    // The place the board shows alone before it goes into its line.
    if (!snapshot.Spotlight.isEmpty()) {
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
    board.insert(QStringLiteral("texts"), PageTexts());
    return QJsonDocument(board).toJson(QJsonDocument::Compact);
}

QJsonObject PageTexts()
{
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

} // namespace rankery::live

/*
 * Combines the ranked evenings of a season into one table, and points out team names that probably
 * mean one team. Both jobs group teams alike: TeamKey reduces a name to a key, and the caller's
 * resolve maps that key to the team it was merged into. They need evenings whose Lines are already
 * filled and ranked, and they take a team's latest name from the order in which the evenings are
 * passed. The remaining functions turn settings into rules and points into text. No results are
 * kept between calls.
 */
#include "data/Season.h"

#include "support/Convert.h"
#include "support/Settings.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace rankery::data {

namespace {

// League points are averages: sums that differ by less than this are equal.
constexpr double Equal = 1e-9;

// Averaged shares such as 19/3 have no exact binary form, so equal totals added up in a different
// order may differ in their last bits. A plain == would then split a tie.
bool samePoints(double a, double b)
{
    return std::abs(a - b) < Equal;
}

// Counts the fewest insertions, deletions and replacements that turn a into b, keeping a single
// row of the usual table. Before pass i, row[j] is the distance from the first i - 1 characters of
// a to the first j of b.
qint32 editDistance(const QString &a, const QString &b)
{
    std::vector<qint32> row(static_cast<std::size_t>(b.size()) + 1);
    for (std::size_t j = 0; j < row.size(); ++j)
        row[j] = static_cast<qint32>(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        qint32 diagonal = row[0];
        row[0] = static_cast<qint32>(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            // The value from the previous pass must be saved before it is overwritten: it is the
            // deletion case here and the diagonal of the next column.
            const qint32 above = row[static_cast<std::size_t>(j)];
            const qint32 cost = a[i - 1] == b[j - 1] ? 0 : 1;
            row[static_cast<std::size_t>(j)]
                = std::min({above + 1, row[static_cast<std::size_t>(j - 1)] + 1, diagonal + cost});
            diagonal = above;
        }
    }
    return row.back();
}

} // namespace

// Text with no parts gives an empty table, not nullopt, so callers must tell the two apart.
std::optional<std::vector<qint32>> ParsePointsTable(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
    std::vector<qint32> points;
    for (const QString &part : text.split(separators, Qt::SkipEmptyParts)) {
        bool ok = false;
        const int value = part.toInt(&ok);
        if (!ok || value < 0 || value > 100000)
            return std::nullopt;
        points.push_back(value);
    }
    return points;
}

QString PointsTableText(const std::vector<qint32> &points)
{
    QStringList parts;
    for (const qint32 value : points)
        parts << QString::number(value);
    return parts.join(QStringLiteral(", "));
}

SeasonRules SeasonRulesFromSettings(const support::Settings &settings)
{
    SeasonRules rules;
    if (settings.SeasonRule.compare(QLatin1String("league"), Qt::CaseInsensitive) == 0)
        rules.Rule = SeasonRule::LeaguePoints;
    const auto points = ParsePointsTable(settings.SeasonPoints);
    // Unreadable text and an empty table both leave the default points of SeasonRules in place.
    if (points && !points->empty())
        rules.Points = *points;
    // A negative setting becomes 0, which counts every evening.
    rules.Best = std::max(0, settings.SeasonBest);
    rules.ranking = RulesFromSettings(settings).ranking;
    rules.scale = support::ScoreScale(settings);
    return rules;
}

QString TeamKey(const QString &name)
{
    // A leading "The" counts only as a word of its own: "Theatre" keeps it.
    QStringView rest = QStringView(name).trimmed();
    // The length test comes first because rest[3] must exist; a team called just "The" therefore
    // keeps its name. "The Quizzly Bears" goes on as " Quizzly Bears" and ends as "quizzlybears".
    if (rest.size() > 3 && rest.left(3).compare(u"the", Qt::CaseInsensitive) == 0
        && !rest[3].isLetterOrNumber())
        rest = rest.mid(3);
    QString key;
    key.reserve(rest.size());
    for (const QChar c : rest) {
        if (c.isLetterOrNumber())
            key += c;
    }
    key = key.toCaseFolded();
    // A name of nothing but punctuation is its own key.
    return key.isEmpty() ? name.simplified().toCaseFolded() : key;
}

double KeySimilarity(const QString &a, const QString &b)
{
    const qsizetype longer = std::max(a.size(), b.size());
    // Two empty keys are alike, and the division below needs a length above zero.
    if (longer == 0)
        return 1;
    return 1.0 - static_cast<double>(editDistance(a, b)) / static_cast<double>(longer);
}

bool MaybeSameTeam(const QString &a, const QString &b)
{
    // Equal keys are already one team, so there is nothing left to suggest.
    if (a == b)
        return false;
    const QString &shorter = a.size() <= b.size() ? a : b;
    const QString &longer = a.size() <= b.size() ? b : a;
    if (shorter.size() >= 3 && longer.contains(shorter))
        return true;
    // "quizlybears" and "quizzlybears" are one edit apart over 12 characters: 1 - 1/12 is about
    // 0.92, enough. With a longer key of six characters a single edit gives only 0.83.
    return KeySimilarity(a, b) >= 0.85;
}

std::vector<double> LeaguePoints(const std::vector<std::shared_ptr<Summary>> &lines,
                                 const std::vector<qint32> &points)
{
    std::vector<double> shares(lines.size());
    // Places count from 0 here and come from the row, not from Position, so dense and standard
    // ranking give the same points.
    const auto pointsOf = [&](std::size_t place) {
        return place < points.size() ? static_cast<double>(points[place]) : 0.0;
    };
    for (std::size_t first = 0; first < lines.size();) {
        std::size_t end = first + 1;
        while (end < lines.size() && lines[end]->Position == lines[first]->Position)
            ++end;
        double sum = 0;
        // With a table of 10, 8, 6, two teams level behind the winner cover the second and third
        // places and get (8 + 6) / 2 = 7 each. Places beyond the table add 0 but still count in
        // the average.
        for (std::size_t place = first; place < end; ++place)
            sum += pointsOf(place);
        for (std::size_t i = first; i < end; ++i)
            shares[i] = sum / static_cast<double>(end - first);
        first = end;
    }
    return shares;
}

std::vector<SeasonLine> SeasonStandings(const std::vector<const SeasonEvening *> &evenings,
                                        const SeasonRules &rules,
                                        const std::function<QString(const QString &)> &resolve)
{
    struct SeasonTeam
    {
        SeasonLine line;
        // One entry for each evening played, kept apart because the best ones can be picked only
        // after the last evening.
        std::vector<double> evenings;
    };
    std::vector<SeasonTeam> teams;
    QHash<QString, std::size_t> byKey;
    for (const SeasonEvening *evening : evenings) {
        const std::vector<double> league = rules.Rule == SeasonRule::LeaguePoints
                                               ? LeaguePoints(evening->Lines, rules.Points)
                                               : std::vector<double>();
        QSet<QString> seen; // lines come best first: a second one of a team is its worse
        for (std::size_t i = 0; i < evening->Lines.size(); ++i) {
            const Summary &line = *evening->Lines[i];
            const QString key = resolve(TeamKey(line.TeamName));
            if (seen.contains(key))
                continue;
            seen.insert(key);
            auto found = byKey.find(key);
            if (found == byKey.end()) {
                // The hash holds an index, not a pointer, since teams moves its elements when it
                // grows.
                found = byKey.insert(key, teams.size());
                teams.push_back({});
                teams.back().line.Key = key;
            }
            SeasonTeam &team = teams[*found];
            team.line.TeamName = line.TeamName;
            ++team.line.Played;
            // 0 stands for no place yet and must not win the minimum.
            team.line.BestPlace = team.line.BestPlace == 0
                                      ? line.Position
                                      : std::min(team.line.BestPlace, line.Position);
            team.evenings.push_back(rules.Rule == SeasonRule::LeaguePoints
                                        ? league[i]
                                        : static_cast<double>(line.Score));
        }
    }

    std::vector<SeasonLine> lines;
    for (SeasonTeam &team : teams) {
        std::vector<double> &counted = team.evenings;
        // With Best at 3, evenings of 5, 9, 7 and 8 add up to 24. Played and BestPlace still cover
        // all four.
        if (rules.Best > 0 && counted.size() > static_cast<std::size_t>(rules.Best)) {
            std::sort(counted.begin(), counted.end(), std::greater<>());
            counted.resize(static_cast<std::size_t>(rules.Best));
        }
        for (const double points : counted)
            team.line.Points += points;
        lines.push_back(team.line);
    }
    std::sort(lines.begin(), lines.end(), [](const SeasonLine &a, const SeasonLine &b) {
        if (!samePoints(a.Points, b.Points))
            return a.Points > b.Points;
        return a.TeamName.compare(b.TeamName, Qt::CaseInsensitive) < 0;
    });
    // Points of 20, 15, 15, 10 give places 1, 2, 2, 4 in standard ranking and 1, 2, 2, 3
    // otherwise.
    const bool standard = rules.ranking == Ranking::Standard;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == 0)
            lines[i].Place = 1;
        else if (samePoints(lines[i].Points, lines[i - 1].Points))
            lines[i].Place = lines[i - 1].Place;
        else
            lines[i].Place = standard ? static_cast<qint32>(i) + 1 : lines[i - 1].Place + 1;
    }
    return lines;
}

QString PointsText(double points, SeasonRule rule, qint32 scale, bool forFile)
{
    if (rule == SeasonRule::TotalPoints) {
        // Totals are sums of whole units held in a double, so they go back to an integer before
        // the scale is applied.
        const qint32 units = support::ToLong(points);
        return forFile ? support::ScoreDecimal(units, scale) : support::ScoreText(units, scale);
    }
    QString text = QString::number(support::RoundHalfEven(points * 100) / 100, 'f', 2);
    // Two decimals are written first, so this loop stops at the point at the latest: "7.50"
    // becomes "7.5", and "10.00" becomes "10." and then "10".
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // A tiny negative value rounds to "-0.00", which the steps above shorten to "-0".
    if (text == QLatin1String("-0"))
        return QStringLiteral("0");
    // A file keeps the point for the programs that read it; the windows and
    // the board write the language's decimal sign ("7,25").
    if (!forFile)
        text.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return text;
}

std::vector<SameTeamSuggestion>
SuggestSameTeams(const std::vector<const SeasonEvening *> &evenings,
                 const std::function<QString(const QString &)> &resolve,
                 const std::function<bool(const QString &, const QString &)> &keptApart)
{
    // Each team once, by its last name, with the evenings it played.
    std::vector<QString> keys;
    // Overwritten at each evening, so the last name stays; played holds the indexes of the
    // evenings, which stand for their order.
    QHash<QString, QString> names;
    QHash<QString, QSet<int>> played;
    for (std::size_t e = 0; e < evenings.size(); ++e) {
        for (const auto &line : evenings[e]->Lines) {
            const QString key = resolve(TeamKey(line->TeamName));
            if (!names.contains(key))
                keys.push_back(key);
            names[key] = line->TeamName;
            played[key].insert(static_cast<int>(e));
        }
    }
    std::vector<SameTeamSuggestion> suggestions;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        for (std::size_t j = i + 1; j < keys.size(); ++j) {
            const QString &a = keys[i];
            const QString &b = keys[j];
            // Two keys seen in the same evening are different teams, however alike their names.
            if (!MaybeSameTeam(a, b) || played[a].intersects(played[b]) || keptApart(a, b))
                continue;
            // The team seen last keeps its name.
            const bool aLast = *std::max_element(played[a].begin(), played[a].end())
                               >= *std::max_element(played[b].begin(), played[b].end());
            // Each key has at least one evening, so both maxima exist, and they cannot be equal
            // because the sets share no evening.
            suggestions.push_back(aLast ? SameTeamSuggestion{a, names[a], b, names[b]}
                                        : SameTeamSuggestion{b, names[b], a, names[a]});
        }
    }
    return suggestions;
}

} // namespace rankery::data

#pragma once

#include "data/Records.h"
#include "data/ScoresheetDAO.h"
#include "support/ObjectList.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace rankery::data {

class DBObject;

// The evening's results as a spreadsheet file (support/Csv.h).
class CsvExport
{
public:
    // What a written file holds.
    struct Written
    {
        qint32 Teams = 0;
        qint32 Rounds = 0;
    };

    // Place, Team, two columns per round (headed by its name: the score as
    // it counts, a Joker's doubled; then "<round> Joker": "J" or empty),
    // Total.
    static std::vector<QStringList> QuizRecords(const Scoresheet &sheet, qint32 scale);
    // One round's standings: Place, Team, Score (doubled by a Joker), Joker.
    static std::vector<QStringList> RoundRecords(const support::ObjectList<Summary> &lines,
                                                 qint32 scale);

    // Write the whole quiz, or the standings of the round named roundName,
    // to fileName, complete or not at all. Nothing (reported, the reason in
    // words in reason) on failure; a round that does not exist fails with
    // "There is no round named ...".
    static std::optional<Written> ExportQuiz(DBObject &db, const QString &fileName,
                                             QString *reason = nullptr);
    static std::optional<Written> ExportRound(DBObject &db, const QString &fileName,
                                              const QString &roundName, QString *reason = nullptr);

    // "30 teams and 8 rounds written.", or for one round "30 teams of round
    // Music written."
    static QString WrittenText(const Written &written, const QString &roundName = QString());
};

} // namespace rankery::data

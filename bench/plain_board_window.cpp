// The bound for the board's memory: one plain widget, full screen, painting
// what the board shows for a quiz (the heading, a line a team with its place,
// name and total, the Joker picture on a line whose team played it), read
// straight from the database with SQLite, in the board's default font. What
// the program holds beyond this is what its board costs over the painting.
// With --on-f8 it is the bound for F8 as well (bench/f8_watch.cpp): a window
// with one label, on whose F8 the quiz is read and the board shown.
//   rankery_plain_board_window [--on-f8] RANKERY.MDB JOKER.BMP
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

#include <sqlite3.h>

#include <memory>
#include <vector>

namespace {

struct Line
{
    QString place, name, total;
    bool joker = false;
};

// Gives the teams best total first, each field already turned to text, so painting needs no
// database. A database that does not open gives no lines, and the window then shows its heading
// alone.
std::vector<Line> ReadLines(const char *database)
{
    std::vector<Line> lines;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(database, &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return lines;
    sqlite3_stmt *statement = nullptr;
    // The left join keeps a team without results: its SUM and MAX are NULL, which the integer
    // reads below turn into 0 and no Joker. A score of 7 played with the Joker adds 14.
    sqlite3_prepare_v2(db,
                       "SELECT T.TeamName, SUM(CASE WHEN R.Joker THEN R.Score * 2 ELSE R.Score END)"
                       " AS Total, MAX(R.Joker) FROM Teams T LEFT JOIN Results R ON "
                       "R.TeamID = T.TeamID GROUP BY T.TeamID ORDER BY Total DESC, T.TeamName",
                       -1, &statement, nullptr);
    // A running count, so two teams with equal sums get different places, in the order of their
    // names.
    int place = 0;
    // The statement stays null when the query cannot be prepared; the loop is then skipped, and
    // finalizing null does nothing.
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
        ++place;
        lines.push_back(
            {QString::number(place),
             QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0))),
             QString::number(sqlite3_column_int(statement, 1)),
             sqlite3_column_int(statement, 2) != 0});
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return lines;
}

class PlainBoard final : public QWidget
{
public:
    PlainBoard(std::vector<Line> lines, QImage joker)
        : m_lines(std::move(lines))
        , m_joker(std::move(joker))
    {
        setWindowTitle(QStringLiteral("Plain board"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        QFont heading(QStringLiteral("Arial"));
        heading.setPointSize(32);
        heading.setBold(true);
        QFont body(QStringLiteral("Arial"));
        body.setPointSize(21);
        const int lineHeight = QFontMetrics(body).height() + 8;
        painter.setPen(Qt::white);
        painter.setFont(heading);
        painter.drawText(QRect(0, 0, width(), 2 * lineHeight), Qt::AlignCenter,
                         QStringLiteral("Overall standings"));
        painter.setFont(body);
        // Sized to the line's height less 4 and drawn 2 below its top, the picture ends level with
        // the coloured bar, which is 2 shorter than the line.
        const QImage joker = m_joker.isNull()
                                 ? QImage()
                                 : m_joker.scaled(lineHeight - 4, lineHeight - 4,
                                                  Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        int top = 2 * lineHeight;
        for (const Line &line : m_lines) {
            // Stops at the first line that would not fit whole. With a line height of 40 on a
            // screen 1080 high, tops run from 80 to 1040: 25 lines.
            if (top + lineHeight > height())
                break;
            painter.fillRect(QRect(40, top, width() - 80, lineHeight - 2), QColor(0, 0, 128));
            painter.drawText(QRect(60, top, 120, lineHeight), Qt::AlignVCenter, line.place);
            painter.drawText(QRect(200, top, width() - 600, lineHeight), Qt::AlignVCenter,
                             line.name);
            if (line.joker && !joker.isNull())
                painter.drawImage(width() - 360, top + 2, joker);
            painter.drawText(QRect(width() - 300, top, 220, lineHeight),
                             Qt::AlignVCenter | Qt::AlignRight, line.total);
            top += lineHeight;
        }
    }

private:
    std::vector<Line> m_lines;
    QImage m_joker;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const bool onF8 = argc > 1 && qstrcmp(argv[1], "--on-f8") == 0;
    if (argc < 3 + (onF8 ? 1 : 0))
        return 2;
    const char *database = argv[onF8 ? 2 : 1];
    const QString joker = QString::fromLocal8Bit(argv[onF8 ? 3 : 2]);
    std::unique_ptr<PlainBoard> board;
    const auto show = [&] {
        board = std::make_unique<PlainBoard>(ReadLines(database), QImage(joker));
        board->setGeometry(QGuiApplication::primaryScreen()->geometry());
        board->showFullScreen();
    };
    QLabel main(QStringLiteral("F8 shows the board"));
    main.setWindowTitle(QStringLiteral("Plain main"));
    QShortcut f8(QKeySequence(Qt::Key_F8), &main);
    QObject::connect(&f8, &QShortcut::activated, show);
    if (onF8)
        main.show();
    else
        show();
    return QApplication::exec();
}

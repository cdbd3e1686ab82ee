/*
 * Drives the results window as a user would, with key presses and clicks, and checks what it
 * shows, prints and exports. Results come from the test database by way of the summary query or
 * the launcher, or rows are put straight into the window. Modal runs need their hook arranged
 * before the call that shows the window, because that call returns after Escape has closed it;
 * anything to be checked later is copied out inside the hook. Printing goes to a fake printer
 * system that writes numbered PDF files and records what it was asked, so a test can compare those
 * records with the text of the file, the messages and the log.
 */
#include "app/modForms.h"
#include "ui/results/PrinterSystem.h"
#include "ui/results/QtPrintJob.h"
#include "ui/results/frmViewResults.h"
#include "ui/widgets/Form.h"
#include "ui/widgets/Screen.h"

#include "data/DBObject.h"
#include "data/SummaryDAO.h"
#include "render/Render.h"
#include "support/Failure.h"
#include "support/Logging.h"

#include "tests/common/WindowFixture.h"
#include "tests/ui/PdfText.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace rankery::test {
namespace {
using ui::frmViewResults;

// A printer system that a test arranges and watches; its printer writes PDF
// files into the test folder.
class FakePrinterSystem final : public ui::PrinterSystem
{
public:
    // The folder is joined to file names with no separator between them, so it has to end in one
    // for the files to land inside it.
    explicit FakePrinterSystem(QString folder)
        : m_folder(std::move(folder))
    {
    }

    QStringList PrinterNames() override { return names; }
    QString DefaultPrinter() override
    {
        // Raising here is how a test makes the window's loading fail at the point where it asks
        // for the default printer.
        if (failDefault)
            support::raise(support::err::PermissionDenied);
        return defaultPrinter;
    }
    bool MakeDefault(const QString &name) override
    {
        // The name is noted before the refusal and the lookup, so an attempt that fails still
        // shows in madeDefault.
        madeDefault << name;
        if (refuseDefault)
            return false;
        // Letter case is ignored, and the listed spelling is what gets stored: asking for "annex"
        // makes "Annex" the default. A name that is not listed returns false and leaves the
        // default as it was.
        for (const QString &printer : names) {
            if (printer.compare(name, Qt::CaseInsensitive) == 0) {
                defaultPrinter = printer;
                return true;
            }
        }
        return false;
    }
    std::unique_ptr<ui::PrintJob> OpenDefaultPrinter() override
    {
        // This has to come before the file name is chosen, because the length of printedOn numbers
        // the file: the first job gets print1.pdf. It also records which default was in force when
        // the job was opened, so a test can tell whether the switch came first.
        printedOn << defaultPrinter;
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // An unusable printer still hands out a job. Its path lies in a folder that does not
        // exist, so the failure comes when the job starts printing, not when it is opened.
        UsePdfFile(*printer, unusable ? m_folder + QStringLiteral("no/such/folder/print.pdf")
                                      : printFile(printedOn.size()));
        return std::make_unique<ui::QtPrintJob>(std::move(printer));
    }

    // Numbers start at 1 and follow the order of the jobs, so printFile(2) is the second copy.
    QString printFile(qsizetype n) const { return m_folder + QStringLiteral("print%1.pdf").arg(n); }

    QStringList names;
    QString defaultPrinter;
    bool failDefault = false;
    bool unusable = false;
    bool refuseDefault = false; // as when the user's printer options cannot be written
    QStringList madeDefault; // every name asked to become the default
    QStringList printedOn; // the default printer at each print

private:
    QString m_folder;
};

// One line of the list as text, in column order. The defaulted comparison lets whole vectors of
// rows be compared in a single check.
struct Row
{
    QString position, teamName, score, joker;
    bool operator==(const Row &) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Row. A
// failed check then prints [1|Alpha|20|Played] instead of raw bytes.
void PrintTo(const Row &row, std::ostream *os)
{
    *os << '[' << row.position.toStdString() << '|' << row.teamName.toStdString() << '|'
        << row.score.toStdString() << '|' << row.joker.toStdString() << ']';
}

// Copies the texts in display order, so the result can still be read after the window and its
// items are gone.
std::vector<Row> rowsOf(const ui::ListView &list)
{
    std::vector<Row> rows;
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = list.topLevelItem(i);
        rows.push_back({item->text(0), item->text(1), item->text(2), item->text(3)});
    }
    return rows;
}

QStringList comboItems(const QComboBox &combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}

// The printers member hides the base fixture's member of the same name. Tests reach the fake
// through it, while SetUp has to name WindowFixture explicitly to install the fake.
class ViewResultsTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp returns from that function alone; the wrapper makes
        // this one stop too instead of going on with a half-built fixture.
        ASSERT_NO_FATAL_FAILURE(WindowFixture::SetUp());
        printers = std::make_shared<FakePrinterSystem>(folder.path());
        printers->names
            = {QStringLiteral("Office"), QStringLiteral("Lab PDF"), QStringLiteral("Annex")};
        printers->defaultPrinter = QStringLiteral("Office");
        // Installed before a test loads the window, since loading is when the window reads the
        // printer names and the default. The shared pointer lets a test change the fake afterwards
        // and read its records.
        WindowFixture::printers.use(printers);
    }

    // Shows lines through the renderer; while the window is up, inspect runs
    // on it and then Escape goes to the control that closes picks.
    bool view(const support::ObjectList<data::Summary> &lines, const QString &title,
              const std::function<void(frmViewResults &)> &inspect,
              const std::function<QWidget *(frmViewResults &)> &closeFrom = {})
    {
        // The hook has to be in place before ViewResults is called below, as that call waits until
        // the window closes. Capturing by reference works because the hook runs while this
        // function is still waiting.
        OnModal([&](QWidget *modal) {
            auto *window = qobject_cast<frmViewResults *>(modal);
            if (!window) {
                ADD_FAILURE() << "the results window is not the modal window";
                return;
            }
            // Inspection comes before the key press, because Escape unloads the window.
            inspect(*window);
            QWidget *target = closeFrom ? closeFrom(*window) : window->lvResults;
            QTest::keyClick(target, Qt::Key_Escape);
        });
        return render::Render().ViewResults(form<frmViewResults>().load(), lines, title, 1);
    }

    // A window filled directly and shown without waiting, for the printing.
    frmViewResults &openWith(const std::vector<Row> &rows)
    {
        // Loads the window without a modal wait, so the test keeps control and can click and check
        // in turn. The caption set here also becomes the first line of the printed report.
        frmViewResults &window = form<frmViewResults>().load();
        window.SetCaption(QStringLiteral("Round 1 Results"));
        for (const Row &row : rows)
            window.AddRow(row.position, row.teamName, row.score, row.joker);
        window.show();
        return window;
    }

    std::shared_ptr<FakePrinterSystem> printers;
};

// Takes real results through the summary query and the renderer to the list, covering joker
// doubling, a tie and the window's look.
TEST_F(ViewResultsTest, ShowsRoundStandingsWithTiesAndJoker)
{
    const data::Round round = AddRound(QStringLiteral("Music"));
    AddResult(round.RoundID, AddTeam(QStringLiteral("Alpha")).TeamID, 10, 1);
    AddResult(round.RoundID, AddTeam(QStringLiteral("Bravo")).TeamID, 20, 0);
    AddResult(round.RoundID, AddTeam(QStringLiteral("Charlie")).TeamID, 15, 0);
    AddResult(round.RoundID, AddTeam(QStringLiteral("Delta")).TeamID, 3, 1);
    const auto lines = data::SummaryDAO(connection()).GetSummaryForRound(round.RoundID, 2);
    // Fatal, because the result is dereferenced when the lines are shown.
    ASSERT_TRUE(lines);

    QString caption;
    std::vector<Row> rows;
    QStringList headers;
    std::vector<Qt::Alignment> alignments;
    QFont font;
    bool visible = false;
    // Everything is copied into locals here, since the window is already unloaded when the checks
    // below run.
    const bool shown = view(*lines, QStringLiteral("Music Results"), [&](frmViewResults &window) {
        visible = window.isVisible();
        caption = window.windowTitle();
        rows = rowsOf(*window.lvResults);
        for (int c = 0; c < window.lvResults->columnCount(); ++c) {
            headers << window.lvResults->headerItem()->text(c);
            // The mask drops any vertical part of the alignment, so the later comparison with
            // AlignRight concerns the horizontal side alone.
            alignments.push_back(Qt::Alignment(window.lvResults->headerItem()->textAlignment(c))
                                 & Qt::AlignHorizontal_Mask);
        }
        font = window.lvResults->font();
    });

    EXPECT_TRUE(shown);
    EXPECT_TRUE(visible);
    EXPECT_EQ(caption, QStringLiteral("Music Results"));
    EXPECT_EQ(headers, (QStringList{"Position", "Team Name", "Score", "Joker"}));
    EXPECT_EQ(alignments[2], Qt::AlignRight);
    EXPECT_EQ(font.family(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 11.25);
    // The doubled 10 ties with 20 and both show place 1; rows keep the
    // standings' order.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ((std::vector<Row>{rows[0], rows[1]}),
              (std::vector<Row>{{"1", "Alpha", "20", "Played"}, {"1", "Bravo", "20", ""}}));
    // The place after a tie is not skipped: two teams in place 1 are followed by place 2, not 3.
    // Delta's joker turns 3 into 6, which still leaves it last.
    EXPECT_EQ(rows[2], (Row{"2", "Charlie", "15", ""}));
    EXPECT_EQ(rows[3], (Row{"3", "Delta", "6", "Played"}));
    EXPECT_FALSE(form<frmViewResults>().isLoaded()) << "Escape unloads the window";
}

// The list's columns in twips, and every row's cells aligned as their column.
TEST_F(ViewResultsTest, DesignHasItsCaptionsAndColumns)
{
    // Checked before openWith, which replaces the design caption with "Round 1 Results".
    EXPECT_EQ(form<frmViewResults>().load().windowTitle(), QStringLiteral("View Results"));

    const frmViewResults &shown = openWith({{"10", "Alpha", "120", "Played"}});
    EXPECT_EQ(shown.lblPrintResults->text(), QStringLiteral("Print Results To:"));
    EXPECT_EQ(shown.cmdPrint->text(), QStringLiteral("Go"));
    EXPECT_FALSE(shown.windowFlags()
                 & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    struct Column
    {
        const char *header;
        qint32 twips;
        Qt::Alignment alignment;
        const char *cell;
    };
    const Column columns[] = {
        {"Position", 1000, Qt::AlignLeft, "10"},
        {"Team Name", 6440, Qt::AlignLeft, "Alpha"},
        {"Score", 1040, Qt::AlignRight, "120"},
        {"Joker", 1000, Qt::AlignLeft, "Played"},
    };
    // Both counts are fatal checks because the loop reads four columns of the first row, and
    // topLevelItem(0) would be null in an empty list.
    ASSERT_EQ(shown.lvResults->columnCount(), 4);
    ASSERT_EQ(shown.lvResults->topLevelItemCount(), 1);
    const QTreeWidgetItem *row = shown.lvResults->topLevelItem(0);
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(columns[c].header);
        EXPECT_EQ(shown.lvResults->headerItem()->text(c), QLatin1String(columns[c].header));
        // The expected width goes through the twips conversion too, so the table can hold design
        // units rather than pixels.
        EXPECT_EQ(shown.lvResults->columnWidth(c), ui::Px(columns[c].twips));
        EXPECT_EQ(row->text(c), QLatin1String(columns[c].cell));
        EXPECT_EQ(Qt::Alignment(row->textAlignment(c)) & Qt::AlignHorizontal_Mask,
                  columns[c].alignment);
    }
}

// The launcher's two list modes: one round, and the whole quiz.
TEST_F(ViewResultsTest, LauncherShowsARoundAndTheWholeQuiz)
{
    const data::Round music = AddRound(QStringLiteral("Music"));
    const data::Round art = AddRound(QStringLiteral("Art"));
    const QString alpha = AddTeam(QStringLiteral("Alpha")).TeamID;
    const QString bravo = AddTeam(QStringLiteral("Bravo")).TeamID;
    AddResult(music.RoundID, alpha, 4, 0);
    AddResult(music.RoundID, bravo, 6, 0);
    AddResult(art.RoundID, alpha, 5, 1);
    AddResult(art.RoundID, bravo, 7, 0);

    struct Case
    {
        qint32 mode;
        QString roundId;
        QString caption;
        std::vector<Row> rows;
    };
    // The order of the teams differs between the modes, so showing the wrong one cannot pass. In
    // the Music round Bravo leads 6 to 4; over the quiz Alpha has 4 plus a doubled 5, which is 14,
    // against Bravo's 6 + 7 = 13. One joker anywhere is enough for "Played" in the quiz list.
    const Case cases[] = {
        {1, music.RoundID, "Music Results", {{"1", "Bravo", "6", ""}, {"2", "Alpha", "4", ""}}},
        {2,
         QString(),
         "Rankery Results",
         {{"1", "Alpha", "14", "Played"}, {"2", "Bravo", "13", ""}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        QString caption;
        std::vector<Row> rows;
        OnModal([&](QWidget *modal) {
            auto *window = qobject_cast<frmViewResults *>(modal);
            if (!window) {
                ADD_FAILURE() << "the results window is not the modal window";
                return;
            }
            caption = window->windowTitle();
            rows = rowsOf(*window->lvResults);
            // Ends the modal wait, which lets app::ViewResults return.
            QTest::keyClick(window->lvResults, Qt::Key_Escape);
        });
        EXPECT_TRUE(app::ViewResults(windows, c.mode, 0, c.roundId));
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(rows, c.rows);
        EXPECT_FALSE(form<frmViewResults>().isLoaded());
    }
}

TEST_F(ViewResultsTest, EmptyStandingsShowHeadersOnly)
{
    const support::ObjectList<data::Summary> none;
    // Starts at -1 so that a hook that never ran cannot pass for an empty list.
    int rowCount = -1;
    int columns = 0;
    ASSERT_TRUE(view(none, QStringLiteral("Rankery Results"), [&](frmViewResults &window) {
        rowCount = window.lvResults->topLevelItemCount();
        columns = window.lvResults->columnCount();
    }));
    EXPECT_EQ(rowCount, 0);
    EXPECT_EQ(columns, 4);
}

TEST_F(ViewResultsTest, EscapeClosesFromEveryControl)
{
    struct Case
    {
        const char *name;
        std::function<QWidget *(frmViewResults &)> control;
    };
    // For the printer choice the key goes to the line edit inside the combo box, so Escape has to
    // work from a nested child as well as from the controls themselves.
    const Case cases[] = {
        {"list", [](frmViewResults &w) -> QWidget * { return w.lvResults; }},
        {"printer choice", [](frmViewResults &w) -> QWidget * { return w.cboPrinter->lineEdit(); }},
        {"Go", [](frmViewResults &w) -> QWidget * { return w.cmdPrint; }},
        {"window", [](frmViewResults &w) -> QWidget * { return &w; }},
    };
    support::ObjectList<data::Summary> lines;
    auto line = std::make_shared<data::Summary>();
    line->TeamName = QStringLiteral("Alpha");
    line->Position = 1;
    lines.Add(line);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(view(
            lines, QStringLiteral("Rankery Results"), [](frmViewResults &) {}, c.control));
        EXPECT_FALSE(form<frmViewResults>().isLoaded());
        // Deferred deletions otherwise wait for an event loop to handle them. Delivering them here
        // clears what the closed window left behind before the next case loads another.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ViewResultsTest, ListsPrintersAndPreselectsTheDefault)
{
    struct Case
    {
        const char *name;
        QStringList printers;
        QString defaultPrinter;
        int selected;
    };
    const QStringList three = {"Office", "Lab PDF", "Annex"};
    // The last field is the expected index, where -1 means nothing is selected. "lab pdf" finds
    // entry 1 in spite of its case, and "office" takes entry 0 although entry 1 matches as well.
    const Case cases[] = {
        {"default in the list", three, "Lab PDF", 1},
        {"letter case ignored", three, "lab pdf", 1},
        {"first of two equal names", {"Office", "OFFICE"}, "office", 0},
        {"no default", three, "", -1},
        {"default not listed", three, "Gone", -1},
        {"no printers", {}, "", -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The fake has to be arranged before load, which is when the list is filled. The unload at
        // the end of the loop makes the next case read it afresh.
        printers->names = c.printers;
        printers->defaultPrinter = c.defaultPrinter;
        const frmViewResults &window = form<frmViewResults>().load();
        EXPECT_EQ(comboItems(*window.cboPrinter), c.printers);
        EXPECT_EQ(window.cboPrinter->currentIndex(), c.selected);
        // An index of -1 stands for empty text and must not be used to index the list.
        const QString expectedText = c.selected < 0 ? QString() : c.printers[c.selected];
        EXPECT_EQ(window.cboPrinter->currentText(), expectedText);
        form<frmViewResults>().unload();
    }
    // The record is not reset between cases, so this covers all of them together.
    EXPECT_EQ(printers->madeDefault, QStringList()) << "opening the window changes no printer";
}

// Follows the whole printing path: choosing a printer, switching the default, writing the report,
// then a second copy and a reopened window.
TEST_F(ViewResultsTest, GoMakesTheChosenPrinterDefaultPrintsAndCanPrintAgain)
{
    frmViewResults &window
        = openWith({{"1", "Alpha", "20", "Played"}, {"2", "   Bravo", "15", ""}});
    ASSERT_EQ(window.cboPrinter->currentText(), QStringLiteral("Office"));
    window.cboPrinter->setCurrentIndex(2);
    ASSERT_TRUE(window.cmdPrint->isEnabled());

    QTest::mouseClick(window.cmdPrint, Qt::LeftButton);

    EXPECT_EQ(printers->defaultPrinter, QStringLiteral("Annex"));
    // The fake notes the default at the moment the job is opened, so "Annex" here shows the switch
    // came before the print.
    EXPECT_EQ(printers->printedOn, QStringList{"Annex"}) << "printed after the switch";
    EXPECT_TRUE(window.cmdPrint->isEnabled()) << "Go is usable again once the list was sent";
    const QStringList text = PdfLines(printers->printFile(1));
    // Fatal, because lines up to index 6 are read below.
    ASSERT_GE(text.size(), 7);
    EXPECT_EQ(text[0].trimmed(), QStringLiteral("Round 1 Results"));
    // The place fills 10 characters and the name 60, so the score starts at offset 70: 1 + 9 + 5
    // characters up to the end of "Alpha", then 55 spaces.
    EXPECT_EQ(text[5], QStringLiteral("1         Alpha") + QString(55, QLatin1Char(' '))
                           + QStringLiteral("20"));
    // Bravo was added with three leading spaces, yet its name starts in the same column as
    // Alpha's: the report trims it.
    EXPECT_EQ(text[6], QStringLiteral("2         Bravo") + QString(55, QLatin1Char(' '))
                           + QStringLiteral("15"));
    EXPECT_FALSE(text.join(QLatin1Char('\n')).contains(QStringLiteral("Played")));

    // A second copy, on another printer.
    window.cboPrinter->setCurrentIndex(0);
    QTest::mouseClick(window.cmdPrint, Qt::LeftButton);
    EXPECT_EQ(printers->printedOn, (QStringList{"Annex", "Office"}));
    // The second job went to its own file, and its text has to equal the first copy line for line.
    EXPECT_EQ(PdfLines(printers->printFile(2)), text);
    EXPECT_TRUE(window.cmdPrint->isEnabled());

    // Opened again, the window preselects the new default.
    form<frmViewResults>().unload();
    const frmViewResults &again = form<frmViewResults>().load();
    EXPECT_TRUE(again.cmdPrint->isEnabled());
    EXPECT_EQ(again.cboPrinter->currentText(), QStringLiteral("Office"));
}

// A name that is no printer prints nothing (not on the default printer
// either), says so, and leaves Go to try again.
TEST_F(ViewResultsTest, TypedNameThatIsNoPrinterPrintsNothing)
{
    frmViewResults &window = openWith({{"1", "Alpha", "20", ""}});
    struct Case
    {
        const char *typed;
        QString message;
    };
    // The trailing space in "Office " is not trimmed away, and "Lab" is not completed to "Lab
    // PDF": apart from letter case the whole name has to match.
    const Case cases[] = {
        {"Nowhere", "There is no printer named Nowhere"},
        {"Office ", "There is no printer named Office "},
        {"Lab", "There is no printer named Lab"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // Messages pile up over the loop, so they are cleared for the check to see this case's
        // message alone.
        messages.clear();
        // Sets the text without picking an entry, so the combo box's index still points at Office.
        // The window has to go by the text, or it would print there.
        window.cboPrinter->setEditText(QString::fromLatin1(c.typed));
        QTest::mouseClick(window.cmdPrint, Qt::LeftButton);

        EXPECT_EQ(messages.prompts(), QStringList{c.message});
        EXPECT_EQ(messages.boxes().at(0).title, QStringLiteral("Rankery Error"));
        EXPECT_TRUE(printers->printedOn.isEmpty()) << "nothing printed";
        // The fake records even refused names, so an empty list means the window turned the name
        // down before asking for a switch.
        EXPECT_TRUE(printers->madeDefault.isEmpty());
        EXPECT_EQ(printers->defaultPrinter, QStringLiteral("Office"));
        EXPECT_TRUE(window.cmdPrint->isEnabled()) << "Go can be tried again";
        EXPECT_TRUE(window.lblStatus->text().isEmpty());
    }

    // Letter case aside, a real name prints there and says so.
    window.cboPrinter->setEditText(QStringLiteral("annex"));
    QTest::mouseClick(window.cmdPrint, Qt::LeftButton);
    EXPECT_EQ(printers->printedOn, QStringList{"Annex"});
    // The status shows the listed spelling, not the typed "annex".
    EXPECT_EQ(window.lblStatus->text(), QStringLiteral("Sent to Annex"));
}

// Runs through four failures in one window: reading the default, switching it, printing the report
// and printing the scoresheet. The flags on the fake are set back between steps so that one
// failure does not hide the next.
TEST_F(ViewResultsTest, FailuresAreReportedAndSayWhatFailed)
{
    // Has to be set before the window opens, because the default is asked for during loading.
    printers->failDefault = true;
    frmViewResults &window = openWith({{"1", "Alpha", "20", ""}});
    EXPECT_EQ(log().FunctionName(), QStringLiteral("Form_Load"));
    EXPECT_EQ(log().ObjectName(), QStringLiteral("frmViewResults"));
    // The names were already in the list when the default failed, so a printer can still be chosen
    // by hand.
    EXPECT_EQ(comboItems(*window.cboPrinter), printers->names) << "the list stays filled";
    EXPECT_EQ(window.cboPrinter->currentIndex(), -1);
    printers->failDefault = false;

    // The default cannot be switched: the report would go elsewhere.
    printers->refuseDefault = true;
    window.cboPrinter->setCurrentIndex(1);
    QTest::mouseClick(window.cmdPrint, Qt::LeftButton);
    EXPECT_EQ(messages.prompts(), QStringList{"Lab PDF could not be made the default printer, "
                                              "so nothing was printed."});
    // With the switch refused, no job may be opened at all.
    EXPECT_TRUE(printers->printedOn.isEmpty());
    EXPECT_TRUE(window.cmdPrint->isEnabled());

    // The printer fails: the report is lost, and the message says where and why.
    printers->refuseDefault = false;
    // The switch to Lab PDF now succeeds, entry 1 still being chosen, so the click gets as far as
    // starting the job and fails there.
    printers->unusable = true;
    messages.clear();
    QTest::mouseClick(window.cmdPrint, Qt::LeftButton);
    EXPECT_EQ(log().FunctionName(), QStringLiteral("cmdPrint_Click"));
    EXPECT_EQ(log().ObjectName(), QStringLiteral("frmViewResults"));
    EXPECT_EQ(messages.prompts(), QStringList{"The results could not be printed on Lab PDF: The "
                                              "printer could not start the report."});
    EXPECT_TRUE(window.cmdPrint->isEnabled()) << "Go can be tried again";
    EXPECT_TRUE(window.lblStatus->text().isEmpty()) << "nothing was sent";

    messages.clear();
    QTest::mouseClick(window.cmdScoresheet, Qt::LeftButton);
    // The logged function has changed from cmdPrint_Click, which ties this entry to the scoresheet
    // rather than to the failure before it.
    EXPECT_EQ(log().FunctionName(), QStringLiteral("cmdScoresheet_Click"));
    EXPECT_EQ(messages.prompts(), QStringList{"The scoresheet could not be printed on Lab PDF: The "
                                              "printer could not start the scoresheet."});
}

// Through the launcher: one round's report heads its scores "Score", the
// whole quiz's "Total".
TEST_F(ViewResultsTest, ReportHeadsARoundsScoresScore)
{
    const data::Round music = AddRound(QStringLiteral("Music"));
    AddResult(music.RoundID, AddTeam(QStringLiteral("Alpha")).TeamID, 7, 1);
    struct Case
    {
        qint32 mode;
        const char *heading;
    };
    // With a single round, both modes give Alpha the same 14, from a doubled 7, so the heading is
    // what tells the two reports apart.
    const Case cases[] = {{1, "Score"}, {2, "Total"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.heading);
        QString status;
        OnModal([&](QWidget *modal) {
            auto *window = qobject_cast<frmViewResults *>(modal);
            if (!window) {
                ADD_FAILURE() << "the results window is not the modal window";
                return;
            }
            QTest::mouseClick(window->cmdPrint, Qt::LeftButton);
            // Read before Escape, as the label goes away with the window.
            status = window->lblStatus->text();
            QTest::keyClick(window->lvResults, Qt::Key_Escape);
        });
        ASSERT_TRUE(app::ViewResults(windows, c.mode, 0, music.RoundID));
        EXPECT_EQ(status, QStringLiteral("Sent to Office"));
        // The number of jobs so far is also the number of the newest file: print1.pdf for the
        // first case, print2.pdf for the second.
        const QStringList text = PdfLines(printers->printFile(printers->printedOn.size()));
        ASSERT_GE(text.size(), 6);
        // "Position  Team Name" is 19 characters, and 51 spaces bring the heading to offset 70,
        // where the scores start.
        EXPECT_EQ(text[2], QStringLiteral("Position  Team Name") + QString(51, QLatin1Char(' '))
                               + QLatin1String(c.heading));
        EXPECT_EQ(text[5], QStringLiteral("1         Alpha") + QString(55, QLatin1Char(' '))
                               + QStringLiteral("14"));
    }
}

// The scoresheet is built from the stored results, not from the rows on screen: the window lists
// Alpha alone, yet Bravo has to appear on paper.
TEST_F(ViewResultsTest, PrintScoresheetPrintsTheWholeQuizOnTheChosenPrinter)
{
    settings().QuizTitle = QStringLiteral("Friday Quiz");
    const data::Round music = AddRound(QStringLiteral("Music"));
    const data::Round art = AddRound(QStringLiteral("Art"));
    const QString alpha = AddTeam(QStringLiteral("Alpha")).TeamID;
    AddResult(music.RoundID, alpha, 7, 1);
    AddResult(art.RoundID, alpha, 3);
    // Bravo gets no result for Art, which gives the sheet a gap to show.
    AddResult(music.RoundID, AddTeam(QStringLiteral("Bravo")).TeamID, 9);

    frmViewResults &window = openWith({{"1", "Alpha", "7", ""}});
    window.cboPrinter->setCurrentIndex(1);
    QTest::mouseClick(window.cmdScoresheet, Qt::LeftButton);

    EXPECT_EQ(printers->printedOn, QStringList{"Lab PDF"});
    EXPECT_EQ(printers->defaultPrinter, QStringLiteral("Lab PDF"));
    EXPECT_EQ(window.lblStatus->text(), QStringLiteral("Sent to Lab PDF"));
    EXPECT_TRUE(window.cmdPrint->isEnabled()) << "Go is still there for the report";
    EXPECT_TRUE(window.cmdScoresheet->isEnabled()) << "a second copy can be printed";
    QProcess pdftotext;
    // Needs the pdftotext tool on the machine. The layout option keeps each table row on one line,
    // which the patterns below rely on, and the final dash sends the text to standard output.
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), printers->printFile(1), QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Friday Quiz"))) << text.toStdString();
    // Alpha's 7 with the joker is printed as "7J" but counts 14, so the total is 14 + 3 = 17.
    // Bravo's missing round shows as a dash and adds nothing, leaving 9.
    const QRegularExpression alphaLine(QStringLiteral("1\\s+Alpha\\s+7J\\s+3\\s+17"));
    const QRegularExpression bravoLine(QStringLiteral("2\\s+Bravo\\s+9\\s+\u2013\\s+9"));
    EXPECT_TRUE(alphaLine.match(text).hasMatch()) << text.toStdString();
    EXPECT_TRUE(bravoLine.match(text).hasMatch()) << text.toStdString();
    EXPECT_TRUE(messages.boxes().empty());
}

// Export... writes the whole quiz, whatever the window shows.
TEST_F(ViewResultsTest, ExportWritesTheWholeQuizToTheChosenFile)
{
    const data::Round music = AddRound(QStringLiteral("Music"));
    AddResult(music.RoundID, AddTeam(QStringLiteral("=Alpha, Ltd")).TeamID, 7, 1);
    frmViewResults &window = openWith({{"1", "=Alpha, Ltd", "14", "Played"}});
    const QString file = folder.file(QStringLiteral("evening.csv"));

    const auto exportTo = [&](const QString &path) {
        QString title;
        // The answer has to be arranged before the click, because the file dialog opens and closes
        // within it.
        ChooseFileInNextDialog(path, &title);
        QTest::mouseClick(window.cmdExport, Qt::LeftButton);
        EXPECT_EQ(title, QStringLiteral("Export Results"));
    };
    exportTo(file);

    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The file starts with a UTF-8 byte order mark and its lines end in CRLF. A name beginning
    // with "=" gets an apostrophe in front so that a spreadsheet takes it as text, and its comma
    // calls for the quotes. The score column holds the doubled 14, with the joker in a column of
    // its own. A hex escape takes in every hex digit after it, so a heading starting with A to F
    // could not directly follow \xBF in this literal.
    EXPECT_EQ(written.readAll(), QByteArray("\xEF\xBB\xBFPlace,Team,Music,Music Joker,Total\r\n"
                                            "1,\"'=Alpha, Ltd\",14,J,14\r\n"));
    // Counts of one use the singular, and the file is named without its folder.
    EXPECT_EQ(window.lblStatus->text(),
              QStringLiteral("1 team and 1 round written to evening.csv"));
    EXPECT_TRUE(messages.boxes().empty());

    // Results that cannot be read: a message, and no file.
    ASSERT_TRUE(ExecOn(databasePath(), QStringLiteral("DROP TABLE Results")));
    const QString second = folder.file(QStringLiteral("second.csv"));
    exportTo(second);
    ASSERT_EQ(messages.prompts().size(), 1);
    // Just the start is compared; the text after the blank line is left open.
    EXPECT_TRUE(messages.prompts()[0].startsWith(
        QStringLiteral("The results could not be exported to\n%1\n\n").arg(second)))
        << messages.prompts()[0].toStdString();
    EXPECT_FALSE(QFile::exists(second));
    // The first export left its text in this label, so an empty label shows that the failed one
    // cleared it.
    EXPECT_TRUE(window.lblStatus->text().isEmpty());
}

} // namespace
} // namespace rankery::test

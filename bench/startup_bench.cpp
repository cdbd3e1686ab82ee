// Start-up to the main window shown: everything Main does except the
// two-second splash, on an empty database and on one with 100 rounds and 100
// teams (the main window lists every round when it opens).
#include "app/Program.h"
#include "app/ProgramWindows.h"
#include "app/modCommon.h"
#include "ui/main/frmMain.h"
#include "ui/widgets/Form.h"

#include "data/DBObject.h"
#include "data/RoundDAO.h"
#include "data/TeamDAO.h"
#include "support/SettingsTable.h"

#include "tests/common/FakeMessageBoxes.h"
#include "tests/common/ProgramFixture.h"
#include "tests/common/TestFolder.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <optional>

namespace {

using namespace rankery;

// A program folder holding a database with count rounds and count teams.
class ProgramFolder
{
public:
    explicit ProgramFolder(qint64 count)
    {
        m_ok = m_folder.isValid()
               && test::CreateDatabase(m_folder.file(QStringLiteral("Rankery.MDB")));
        data::DBObject database;
        database.SetQuiz(
            rankery::data::QuizContextOf(rankery::support::DefaultSettings(), m_folder.path()));
        m_ok = m_ok && database.OpenDatabase();
        for (qint64 i = 1; m_ok && i <= count; ++i) {
            data::Round round;
            round.RoundName = QStringLiteral("Round number %1").arg(i);
            data::Team team;
            team.TeamName = QStringLiteral("Team number %1").arg(i);
            m_ok = data::RoundDAO(database).Save(round) && data::TeamDAO(database).Save(team);
        }
        database.CloseDatabase();
    }

    bool ok() const { return m_ok; }
    QString path() const { return m_folder.path(); }

private:
    test::TestFolder m_folder;
    bool m_ok = false;
};

// The library may call the benchmark function several times for one argument, so each folder is
// built once and kept until exit. The reference stays valid because the map holds pointers.
ProgramFolder &folderWith(qint64 count)
{
    static std::map<qint64, std::unique_ptr<ProgramFolder>> folders;
    auto &folder = folders[count];
    if (!folder)
        folder = std::make_unique<ProgramFolder>(count);
    return *folder;
}

// The program as main() makes it, with its windows.
struct StartedProgram
{
    app::Program program;
    app::ProgramWindows desk{program};
};

void BM_StartToMainWindow(benchmark::State &state)
{
    ProgramFolder &folder = folderWith(state.range(0));
    if (!folder.ok()) {
        state.SkipWithError("could not make the program folder");
        return;
    }
    test::FakeMessageBoxes messages;
    messages.install();
    std::optional<StartedProgram> running;
    for (auto _ : state) {
        running.emplace();
        running->program.setFolders(folder.path(), QString());
        const bool started
            = app::Main(running->program, running->desk.windows, folder.path(), false);
        QCoreApplication::processEvents(); // the window's first paint
        state.PauseTiming();
        if (!started || !running->desk.windows.form<ui::frmMain>().get()->isVisible()) {
            state.SkipWithError("Main did not show the main window");
            break;
        }
        running.reset(); // its windows and its database closed
        state.ResumeTiming();
    }
    running.reset();
    state.counters["rounds"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_StartToMainWindow)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

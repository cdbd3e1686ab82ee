#include "app/CommandLine.h"
#include "app/Language.h"
#include "app/Program.h"
#include "app/ProgramModules.h"

#include <QCoreApplication>

#include <type_traits>

extern "C" __attribute__((visibility("default"))) int RankeryCommandsMain(int argc, char **argv)
{
    static_assert(std::is_same_v<decltype(RankeryCommandsMain), rankery::app::ModuleMainFunction>);
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    rankery::app::Program program;
    // No window and no display: the help, the import and the export run
    // anywhere, in the desktop's language, which the words of a wrong command
    // line already need.
    QCoreApplication app(argc, argv);
    rankery::app::InstallTranslations(QString());
    return rankery::app::RunCommandLine(program, rankery::app::ParseCommandLine(arguments));
}

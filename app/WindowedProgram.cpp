#include "app/Program.h"
#include "app/ProgramModules.h"
#include "app/ProgramWindows.h"
#include "app/modCommon.h"
#include "ui/widgets/Form.h"
#include "ui/widgets/QtColourChooser.h"
#include "ui/widgets/QtMessageBoxService.h"

#include "support/ColourChooser.h"
#include "support/MessageBox.h"

#include <QApplication>

#include <memory>
#include <type_traits>

extern "C" __attribute__((visibility("default"))) int RankeryWindowedMain(int argc, char **argv)
{
    static_assert(std::is_same_v<decltype(RankeryWindowedMain), rankery::app::ModuleMainFunction>);
    // The command line has been read in full; Qt sees only the program name.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    rankery::support::InstallMessageBoxService(
        std::make_shared<rankery::ui::QtMessageBoxService>());
    rankery::support::InstallColourChooserService(std::make_shared<rankery::ui::QtColourChooser>());
    // The program outlives the event loop, which its windows run in.
    rankery::app::Program program;
    rankery::app::ProgramWindows windows(program);
    // The live page's thread ends before the application object goes.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [&program] { program.live().Stop(); });
    if (!rankery::app::Main(program, windows.windows))
        return 1;
    return QApplication::exec();
}

#include "app/CommandLine.h"
#include "app/modCommon.h"
#include "ui/QtColourChooser.h"
#include "ui/QtMessageBoxService.h"

#include "support/ColourChooser.h"
#include "support/MessageBox.h"

#include <QApplication>
#include <QCoreApplication>

#include <memory>

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const rankery::app::CommandLine line = rankery::app::ParseCommandLine(arguments);
    if (line.action != rankery::app::CommandLine::Action::Windows) {
        // No window and no display: the import and the export run anywhere.
        QCoreApplication app(argc, argv);
        return rankery::app::RunCommandLine(line);
    }

    // The command line has been read in full; Qt sees only the program name.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    rankery::support::InstallMessageBoxService(
        std::make_shared<rankery::ui::QtMessageBoxService>());
    rankery::support::InstallColourChooserService(std::make_shared<rankery::ui::QtColourChooser>());
    if (!rankery::app::Main())
        return 1;
    return QApplication::exec();
}

#include "app/modCommon.h"
#include "ui/QtColourChooser.h"
#include "ui/QtMessageBoxService.h"

#include "support/ColourChooser.h"
#include "support/MessageBox.h"

#include <QApplication>

#include <memory>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    rankery::support::InstallMessageBoxService(
        std::make_shared<rankery::ui::QtMessageBoxService>());
    rankery::support::InstallColourChooserService(std::make_shared<rankery::ui::QtColourChooser>());
    if (!rankery::app::Main())
        return 1;
    return QApplication::exec();
}

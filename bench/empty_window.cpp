// The bound for start-up: the smallest Qt Widgets program that puts a window
// on the screen. Built twice, once as it is and once linked with Qt Print
// Support and CUPS, so the start-up watcher can show what those two cost a
// program that never prints.
#include <QApplication>
#include <QMainWindow>

#ifdef RANKERY_EMPTY_WITH_PRINTING
#include <QPrinterInfo>

#include <cups/cups.h>
#endif

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
#ifdef RANKERY_EMPTY_WITH_PRINTING
    // Referenced but never run, so that the linker keeps both libraries.
    if (argc > 99) {
        cupsFreeDests(0, nullptr);
        return QPrinterInfo::availablePrinterNames().size();
    }
#endif
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Empty"));
    window.resize(400, 300);
    window.show();
    return QApplication::exec();
}

// The bounds for start-up: the smallest Qt Widgets program that puts a window
// on the screen, built three ways: as it is; linked with Qt Print Support and
// CUPS, to show what those cost a program that never prints; and with one
// line of text in the window, to show what the first text costs (the font
// configuration is read before a label can be laid out).
#include <QApplication>
#include <QMainWindow>

#ifdef RANKERY_EMPTY_WITH_LABEL
#include <QLabel>
#endif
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
#ifdef RANKERY_EMPTY_WITH_LABEL
    window.setCentralWidget(new QLabel(QStringLiteral("Rankery 1.0.0")));
#endif
    window.resize(400, 300);
    window.show();
    return QApplication::exec();
}

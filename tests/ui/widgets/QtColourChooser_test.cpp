#include "ui/widgets/QtColourChooser.h"

#include "tests/common/Modal.h"
#include "tests/ui/PrintQString.h"

#include <QApplication>
#include <QColorDialog>
#include <QTest>

#include <gtest/gtest.h>

namespace rankery::test {
namespace {

TEST(QtColourChooserTest, OpensAtTheGivenColourAndGivesTheChosenOneOrNothingWhenCancelled)
{
    struct Case
    {
        bool accept;
        std::optional<qint32> expected;
    };
    // red 0, green 153, blue 204 is 204 * 65536 + 153 * 256.
    const Case cases[] = {{true, 13408512}, {false, std::nullopt}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.accept);
        ModalWatchdog watchdog(5000);
        QString title;
        QColor opened;
        OnModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QColorDialog *>(modal);
            ASSERT_NE(dialog, nullptr);
            title = dialog->windowTitle();
            opened = dialog->currentColor();
            dialog->setCurrentColor(QColor(0, 153, 204));
            if (c.accept)
                dialog->accept();
            else
                dialog->reject();
        });
        ui::QtColourChooser chooser;
        // red 192, green 64, blue 0
        EXPECT_EQ(chooser.choose(QStringLiteral("Colour Properties"), 16576), c.expected);
        EXPECT_EQ(title, QStringLiteral("Colour Properties"));
        EXPECT_EQ(opened, QColor(192, 64, 0));
    }
}

TEST(QtColourChooserTest, HandsTheKeyboardBackToTheWindowBehind)
{
    // Without a window manager nobody else does once the chooser has gone.
    QWidget behind;
    behind.setGeometry(50, 50, 300, 200);
    behind.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&behind));
    ModalWatchdog watchdog(5000);
    OnModal([](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); });
    ui::QtColourChooser chooser;
    EXPECT_EQ(chooser.choose(QStringLiteral("Colour Properties"), 0), std::nullopt);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &behind; }, 2000));
}

} // namespace
} // namespace rankery::test

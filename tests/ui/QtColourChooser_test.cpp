/*
 * Runs the real colour dialog through QtColourChooser and answers it from a callback, once
 * accepting and once cancelling. The result must be the colour as a number with blue in the high
 * byte, or nothing.
 */
#include "ui/QtColourChooser.h"

#include "tests/common/Modal.h"
#include "tests/ui/PrintQString.h"

#include <QColorDialog>

#include <gtest/gtest.h>

namespace rankery::test {
namespace {

TEST(QtColourChooserTest, GivesTheChosenColourOrNothingWhenCancelled)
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
        // Set up before choose() is called, because the dialog is answered while that call is
        // still running.
        OnModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QColorDialog *>(modal);
            ASSERT_NE(dialog, nullptr);
            title = dialog->windowTitle();
            // The colour is set in both cases, so the cancelled one proves that a picked colour is
            // dropped.
            dialog->setCurrentColor(QColor(0, 153, 204));
            if (c.accept)
                dialog->accept();
            else
                dialog->reject();
        });
        ui::QtColourChooser chooser;
        EXPECT_EQ(chooser.choose(QStringLiteral("Colour Properties")), c.expected);
        EXPECT_EQ(title, QStringLiteral("Colour Properties"));
    }
}

} // namespace
} // namespace rankery::test

#include "ui/widgets/QtMessageBoxService.h"

#include "tests/common/Modal.h"
#include "tests/ui/PrintQString.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

namespace rankery::test {
namespace {

using support::MsgAnswer;
using support::MsgButtons;
using support::MsgIcon;

struct Shown
{
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool hasFocus = false;
};

// Shows one box through the Qt service and answers it with the button whose
// text is press ("" presses Escape).
MsgAnswer showAndAnswer(MsgButtons buttons, MsgIcon icon, const QString &press, Shown &shown)
{
    ModalWatchdog watchdog(5000);
    OnModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_NE(box, nullptr);
        shown.title = box->windowTitle();
        shown.text = box->text();
        shown.icon = box->icon();
        QAbstractButton *target = nullptr;
        for (QAbstractButton *button : box->buttons()) {
            const QString text = button->text().remove(u'&');
            shown.buttons << text;
            if (text == press)
                target = button;
        }
        shown.hasFocus = QTest::qWaitFor(
            [box] { return box->isAncestorOf(QApplication::focusWidget()); }, 2000);
        if (target)
            target->click();
        else
            QTest::keyClick(box, Qt::Key_Escape);
    });
    ui::QtMessageBoxService service;
    return service.show(QStringLiteral("Prompt text"), buttons, icon, QStringLiteral("Box title"),
                        support::MsgDefault::First);
}

TEST(QtMessageBoxServiceTest, ShowsTheBoxAndReturnsTheButtonPressed)
{
    struct Case
    {
        MsgButtons buttons;
        MsgIcon icon;
        const char *press;
        MsgAnswer answer;
        QMessageBox::Icon qtIcon;
        QStringList shownButtons;
    };
    const Case cases[] = {
        {MsgButtons::OK,
         MsgIcon::Information,
         "OK",
         MsgAnswer::OK,
         QMessageBox::Information,
         {QStringLiteral("OK")}},
        {MsgButtons::OKCancel,
         MsgIcon::Critical,
         "Cancel",
         MsgAnswer::Cancel,
         QMessageBox::Critical,
         {QStringLiteral("OK"), QStringLiteral("Cancel")}},
        {MsgButtons::YesNo,
         MsgIcon::None,
         "Yes",
         MsgAnswer::Yes,
         QMessageBox::NoIcon,
         {QStringLiteral("Yes"), QStringLiteral("No")}},
        {MsgButtons::YesNo,
         MsgIcon::Question,
         "No",
         MsgAnswer::No,
         QMessageBox::Question,
         {QStringLiteral("Yes"), QStringLiteral("No")}},
        // Escape gives the safe answer.
        {MsgButtons::YesNo,
         MsgIcon::Exclamation,
         "",
         MsgAnswer::No,
         QMessageBox::Warning,
         {QStringLiteral("Yes"), QStringLiteral("No")}},
        {MsgButtons::OKCancel,
         MsgIcon::None,
         "",
         MsgAnswer::Cancel,
         QMessageBox::NoIcon,
         {QStringLiteral("OK"), QStringLiteral("Cancel")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.press);
        SCOPED_TRACE(int(c.buttons));
        Shown shown;
        EXPECT_EQ(showAndAnswer(c.buttons, c.icon, QString::fromLatin1(c.press), shown), c.answer);
        EXPECT_EQ(shown.title, QStringLiteral("Box title"));
        EXPECT_EQ(shown.text, QStringLiteral("Prompt text"));
        EXPECT_EQ(shown.icon, c.qtIcon);
        EXPECT_EQ(QSet<QString>(shown.buttons.begin(), shown.buttons.end()),
                  QSet<QString>(c.shownButtons.begin(), c.shownButtons.end()));
        EXPECT_TRUE(shown.hasFocus);
    }
}

TEST(QtMessageBoxServiceTest, EnterPressesTheDefaultButton)
{
    using support::MsgDefault;
    struct Case
    {
        MsgButtons buttons;
        MsgDefault defaultButton;
        MsgAnswer answer;
    };
    const Case cases[] = {
        {MsgButtons::YesNo, MsgDefault::First, MsgAnswer::Yes},
        {MsgButtons::YesNo, MsgDefault::Second, MsgAnswer::No},
        {MsgButtons::OKCancel, MsgDefault::First, MsgAnswer::OK},
        {MsgButtons::OKCancel, MsgDefault::Second, MsgAnswer::Cancel},
        {MsgButtons::OK, MsgDefault::Second, MsgAnswer::OK}, // nothing else to press
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.buttons) * 10 + int(c.defaultButton));
        ModalWatchdog watchdog(5000);
        OnModal([](QWidget *modal) {
            EXPECT_TRUE(QTest::qWaitFor(
                [modal] { return modal->isAncestorOf(QApplication::focusWidget()); }, 2000));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        ui::QtMessageBoxService service;
        EXPECT_EQ(service.show(QStringLiteral("Sure?"), c.buttons, MsgIcon::Question,
                               QStringLiteral("Box title"), c.defaultButton),
                  c.answer);
    }
}

} // namespace
} // namespace rankery::test

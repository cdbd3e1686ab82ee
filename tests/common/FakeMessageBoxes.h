#pragma once

#include "support/ColourChooser.h"
#include "support/MessageBox.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace rankery::test {

// Records every message box and answers from a script; without a scripted
// answer a box gets the safe one (OK, Cancel or No).
class FakeMessageBoxes
{
public:
    struct Box
    {
        QString prompt;
        support::MsgButtons buttons;
        support::MsgIcon icon;
        QString title;
        support::MsgDefault defaultButton = support::MsgDefault::First;
    };

    FakeMessageBoxes();
    ~FakeMessageBoxes(); // puts the standard service back
    Q_DISABLE_COPY_MOVE(FakeMessageBoxes)

    void install();
    void answerNext(support::MsgAnswer answer);
    const std::vector<Box> &boxes() const;
    QStringList prompts() const;
    void clear();

private:
    class Service;
    std::shared_ptr<Service> m_service;
};

// Answers the colour chooser from a script; without one it is cancelled.
class FakeColourChooser
{
public:
    FakeColourChooser();
    ~FakeColourChooser();
    Q_DISABLE_COPY_MOVE(FakeColourChooser)

    void install();
    void chooseNext(std::optional<qint32> colour);
    const QStringList &titles() const;
    // The colour each chooser opened at, in order.
    const std::vector<qint32> &initials() const;

private:
    class Service;
    std::shared_ptr<Service> m_service;
};

} // namespace rankery::test

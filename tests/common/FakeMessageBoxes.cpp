/*
 * Stands in for the program's message boxes and colour chooser so that tests run without a user.
 * Each fake owns a service object that records what it was asked and takes its replies from a
 * queue, first in, first out. Nothing is intercepted until install() hands that service to the
 * program, and the destructor withdraws it. Tests queue replies before the code under test asks,
 * then read the records.
 */
#include "tests/common/FakeMessageBoxes.h"

namespace rankery::test {

using support::MsgAnswer;
using support::MsgButtons;
using support::MsgIcon;

class FakeMessageBoxes::Service final : public support::MessageBoxService
{
public:
    MsgAnswer show(const QString &prompt, MsgButtons buttons, MsgIcon icon, const QString &title,
                   support::MsgDefault defaultButton) override
    {
        // Recorded before an answer is picked, so unscripted boxes are listed too.
        boxes.push_back(Box{prompt, buttons, icon, title, defaultButton});
        if (!answers.empty()) {
            const MsgAnswer answer = answers.front();
            answers.pop_front();
            return answer;
        }
        // With the queue empty the reply declines where it can, so a forgotten script does not
        // confirm an action.
        switch (buttons) {
        case MsgButtons::OKCancel: return MsgAnswer::Cancel;
        case MsgButtons::YesNo: return MsgAnswer::No;
        case MsgButtons::OK: break;
        }
        return MsgAnswer::OK;
    }

    std::vector<Box> boxes;
    std::deque<MsgAnswer> answers;
};

FakeMessageBoxes::FakeMessageBoxes()
    : m_service(std::make_shared<Service>())
{
}

FakeMessageBoxes::~FakeMessageBoxes()
{
    support::InstallMessageBoxService(nullptr);
}

void FakeMessageBoxes::install()
{
    support::InstallMessageBoxService(m_service);
}

void FakeMessageBoxes::answerNext(MsgAnswer answer)
{
    m_service->answers.push_back(answer);
}

// Refers to the live record: later boxes add to it and clear() empties it.
const std::vector<FakeMessageBoxes::Box> &FakeMessageBoxes::boxes() const
{
    return m_service->boxes;
}

QStringList FakeMessageBoxes::prompts() const
{
    QStringList prompts;
    for (const Box &box : m_service->boxes)
        prompts << box.prompt;
    return prompts;
}

// Drops unused answers along with the records; the service stays installed.
void FakeMessageBoxes::clear()
{
    m_service->boxes.clear();
    m_service->answers.clear();
}

class FakeColourChooser::Service final : public support::ColourChooserService
{
public:
    std::optional<qint32> choose(const QString &title, qint32 initial) override
    {
        titles << title;
        initials.push_back(initial);
        // An empty queue and a queued nullopt look the same to the caller: both cancel.
        if (answers.empty())
            return std::nullopt;
        const std::optional<qint32> answer = answers.front();
        answers.pop_front();
        return answer;
    }

    QStringList titles;
    std::vector<qint32> initials;
    std::deque<std::optional<qint32>> answers;
};

FakeColourChooser::FakeColourChooser()
    : m_service(std::make_shared<Service>())
{
}

FakeColourChooser::~FakeColourChooser()
{
    // Passing null withdraws the fake, so it does not outlast the test.
    support::InstallColourChooserService(nullptr);
}

void FakeColourChooser::install()
{
    support::InstallColourChooserService(m_service);
}

// Queue nullopt to script a cancel ahead of later choices.
void FakeColourChooser::chooseNext(std::optional<qint32> colour)
{
    m_service->answers.push_back(colour);
}

const QStringList &FakeColourChooser::titles() const
{
    return m_service->titles;
}

const std::vector<qint32> &FakeColourChooser::initials() const
{
    return m_service->initials;
}

} // namespace rankery::test

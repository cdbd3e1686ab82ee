#pragma once

#include <QString>

// What the results list needs of its window: the results window implements it.
namespace rankery::render {

class ResultsSurface
{
public:
    virtual ~ResultsSurface() = default;

    virtual void SetCaption(const QString &caption) = 0;
    // One row at the end of the list; joker is "Played" or empty text.
    virtual void AddRow(const QString &position, const QString &teamName, const QString &score,
                        const QString &joker)
        = 0;
    // Returns when the operator has closed the window.
    virtual void ShowModal() = 0;
};

} // namespace rankery::render

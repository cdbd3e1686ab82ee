#pragma once

#include <QAccessible>
#include <QLabel>
#include <QString>
#include <QWidget>

#include <stdexcept>
#include <string>

namespace rankery::test {

// The name a screen reader gives a control: the one it was given, else the
// caption whose buddy it is, else its own text.
inline QString AccessibleName(QWidget &control)
{
    if (!control.accessibleName().isEmpty())
        return control.accessibleName();
    if (QWidget *parent = control.parentWidget()) {
        for (QLabel *caption : parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            if (caption->buddy() == &control)
                return caption->text();
        }
    }
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&control);
    return face ? face->text(QAccessible::Name) : QString();
}

// The one control of that kind in the window that a screen reader calls by
// that name, found as a person finds it; a test that names none, or two,
// fails.
template<class Control> Control &Named(QWidget &window, const QString &name)
{
    Control *found = nullptr;
    for (Control *control : window.findChildren<Control *>()) {
        if (AccessibleName(*control) != name)
            continue;
        if (found)
            throw std::logic_error("two controls are called " + name.toStdString());
        found = control;
    }
    if (!found)
        throw std::logic_error("no control is called " + name.toStdString());
    return *found;
}

} // namespace rankery::test

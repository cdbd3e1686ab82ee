#pragma once

#include <QString>

class QComboBox;
class QWidget;

// What the windows do alike with their combo boxes and text boxes.
namespace rankery::ui {

// Selects the first item whose text equals text, ignoring letter case.
bool SelectComboText(QComboBox &combo, const QString &text);

// Every data-entry text box calls these from its focus events: on arrival its
// text is selected and highlighted, on leaving it turns white again and, when
// asked, loses any apostrophe. Anything but a line edit is left alone.
void TextBoxGotFocus(QWidget *control);
void TextBoxLostFocus(QWidget *control, bool removeQuotes = true);

} // namespace rankery::ui

#pragma once

#include <QtGlobal>

namespace rankery::ui {

// What a key asks of the board. "3", "2" and "1" reveal their places; Page
// Down and Space turn to the next page, Page Up to the one before, Home to
// the page the board opened on and End to the one it ends on; "?" and F1
// show the help; Escape closes the board. F7 shows the round selected in the
// main window, F8 the whole quiz, Left and Right the round before and after
// it, each as the main window shows them.
enum class BoardStep {
    None,
    RevealThird,
    RevealSecond,
    RevealFirst,
    NextPage,
    PreviousPage,
    FirstPage,
    LastPage,
    Help,
    Close,
    ShowRound,
    ShowQuiz,
    RoundBefore,
    RoundAfter,
};

// By character code ("3", Space (32), Escape (27)...) and by key code
// (Qt::Key_PageDown...).
BoardStep StepOfCharacter(qint16 keyAscii);
BoardStep StepOfKeyCode(int keyCode);

// Shift, Control, Alt, AltGr and Meta: on their way to a character, no key yet.
bool IsModifierKey(int keyCode);

} // namespace rankery::ui

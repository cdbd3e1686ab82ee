/*
 * Turns key presses into board steps with two stateless switches, one over character codes and one
 * over Qt key codes. What a switch does not list gives BoardStep::None, so a caller can ask one
 * and then the other; help and the next page can be reached through both.
 */
#include "ui/board/BoardKeyMap.h"

#include <qnamespace.h>

namespace rankery::ui {

BoardStep StepOfCharacter(qint16 keyAscii)
{
    switch (keyAscii) {
    case '3': return BoardStep::RevealThird;
    case '2': return BoardStep::RevealSecond;
    case '1': return BoardStep::RevealFirst;
    case ' ': return BoardStep::NextPage;
    case '?': return BoardStep::Help;
    // 27 is the character code of Escape, which is matched here and has no case among the key
    // codes below.
    case 27: return BoardStep::Close;
    default: return BoardStep::None;
    }
}

BoardStep StepOfKeyCode(int keyCode)
{
    switch (keyCode) {
    case Qt::Key_PageDown: return BoardStep::NextPage;
    case Qt::Key_PageUp: return BoardStep::PreviousPage;
    case Qt::Key_Home: return BoardStep::FirstPage;
    case Qt::Key_End: return BoardStep::LastPage;
    case Qt::Key_F1: return BoardStep::Help;
    case Qt::Key_F7: return BoardStep::ShowRound;
    case Qt::Key_F8: return BoardStep::ShowQuiz;
    case Qt::Key_Left: return BoardStep::RoundBefore;
    case Qt::Key_Right: return BoardStep::RoundAfter;
    default: return BoardStep::None;
    }
}

bool IsModifierKey(int keyCode)
{
    switch (keyCode) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta: return true;
    default: return false;
    }
}

} // namespace rankery::ui

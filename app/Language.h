#pragma once

#include <QString>

namespace rankery::app {

// The languages the program speaks beside English, by their codes.
inline constexpr const char *TranslatedLanguages[] = {"de", "nl", "fr"};

// The code of the language the program speaks for the given choice: the
// choice itself when it is one of the translated languages or "en", else the
// desktop's first language when translated, else "en".
QString ChosenLanguage(const QString &choice);

// Loads the program's texts and Qt's own (the standard buttons, the colour
// chooser) in the chosen language, and numbers follow it. English needs no
// translation: every text is then as the code writes it. May be called again
// with another choice; the last one holds.
QString InstallTranslations(const QString &choice);

} // namespace rankery::app

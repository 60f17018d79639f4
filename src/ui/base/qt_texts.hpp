#pragma once
// Qt's own texts (the buttons and captions of the file, print and message
// dialogs) in Japanese, like every text of the program.
#include <QStringList>

class QTranslator;

namespace orvane::ui {

// Where Qt's translations are looked for, in order: where Qt keeps them, then
// a "translations" folder beside the program (a deployed Windows program
// carries them there).
QStringList QtTranslationFolders();

// Installs Qt's Japanese translation from the first of `folders` that has it
// on the application and returns it (owned by the application); nullptr when
// none has it, and the dialogs keep Qt's English texts.
QTranslator* TranslateQtTexts(const QStringList& folders = QtTranslationFolders());

}  // namespace orvane::ui

#pragma once
// Qt's own texts (the buttons and captions of the file, print and message
// dialogs) in Japanese, like every text of the program.

class QTranslator;

namespace orvane::ui {

// Installs Qt's Japanese translation on the application and returns it (owned
// by the application); nullptr when it is not installed, and the dialogs keep
// Qt's English texts.
QTranslator* TranslateQtTexts();

}  // namespace orvane::ui

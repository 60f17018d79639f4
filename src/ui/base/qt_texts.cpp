#include "ui/base/qt_texts.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace orvane::ui {

QTranslator* TranslateQtTexts() {
  // Owned by the application, so it lives as long as the dialogs that use it.
  auto* translator = new QTranslator(QCoreApplication::instance());
  // Where Qt keeps its translations, else beside the program: a deployed
  // Windows program carries them in its own "translations" folder.
  const QString name = QStringLiteral("qtbase_ja");
  if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      !translator->load(name, QCoreApplication::applicationDirPath() + QStringLiteral("/translations"))) {
    delete translator;
    return nullptr;
  }
  QCoreApplication::installTranslator(translator);
  return translator;
}

}  // namespace orvane::ui

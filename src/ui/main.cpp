// Orvane: one instance per user, the splash, then the main window.
#include <QApplication>

#include "ui/app/application_identity.hpp"
#include "ui/app/main_window.hpp"
#include "ui/app/single_instance.hpp"
#include "ui/app/startup.hpp"
#include "ui/base/qt_texts.hpp"

int main(int argc, char** argv) {
  using namespace orvane::ui;
  QApplication app(argc, argv);
  IdentifyApplication();
  TranslateQtTexts();

  // A second start raises the first instance's window and ends, without a word.
  SingleInstance instance;
  if (!instance.Claim()) return 0;

  const auto window =
      OpenWindows(app, StartupFrom(QApplication::arguments().mid(1), QApplication::applicationFilePath()));
  QObject::connect(&instance, &SingleInstance::RaiseRequested, window.get(), &TfrmOrvane::BringToFront);
  return QApplication::exec();
}

// Orvane: one instance per user, the splash, then the main window.
#include <QApplication>
#include <QFileInfo>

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
  TfrmOrvane::Startup startup = StartupFrom(QApplication::arguments().mid(1), QApplication::applicationFilePath());

  // A second start raises the first instance's window, hands it the archive it
  // was started with, and ends without a word.
  const QString name = SingleInstance::DefaultName();
  if (name.isEmpty()) {
    qWarning(
        "Orvane: no server name only this user can hold (runtime folder or pipe); "
        "running without the single-instance guard");
  }
  SingleInstance instance(name);
  const QString file =
      startup.arguments.isEmpty() ? QString() : QFileInfo(startup.arguments.first()).absoluteFilePath();
  if (!instance.Claim(file)) return 0;

  const auto window = OpenWindows(app, std::move(startup));
  QObject::connect(&instance, &SingleInstance::RaiseRequested, window.get(), &TfrmOrvane::BringToFront);
  QObject::connect(&instance, &SingleInstance::FileHandedOver, window.get(), &TfrmOrvane::TakeDroppedFile);
  return QApplication::exec();
}

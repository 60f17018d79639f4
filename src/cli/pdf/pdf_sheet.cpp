/*
 * Writes the printed sheet into FILE: with --race RACE the sheet of that one race, otherwise every
 * race of the loaded card in one file. The GUI application starts before any painting and lives
 * until RunPdfSheet returns. Failures that SessionShowing or LoadedSession have already reported
 * come back as an empty error string, so only a non-empty error is printed again. A wrong argument
 * count gives kUsage, and any failed load or write gives kDataError.
 */
#include "cli/pdf/pdf_sheet.hpp"

#include <QGuiApplication>
#include <expected>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>

#include "cli/cli_context.hpp"
#include "cli/session.hpp"
#include "ui/sheet/day_sheet.hpp"
#include "ui/sheet/sheet_printer.hpp"

namespace orvane::cli {
namespace {

// The printed sheet uses the program's defaults: 3走前 is not printed.
constexpr bool kShow3Sou = false;

// Fonts and painting need a GUI application; without a display the
// offscreen platform serves. Standard error is for the command's own
// messages, so Qt's notes about the environment are dropped.
std::unique_ptr<QGuiApplication> StartGuiApplication() {
  // A platform the user set in QT_QPA_PLATFORM is kept; offscreen is used only when it is unset or
  // empty.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Debug, info and warning messages are dropped; only critical and fatal ones reach standard
  // error.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
  });
  // Static because QGuiApplication keeps using argc and argv for its whole lifetime, so they must
  // outlive this function.
  static int argc = 1;
  static char name[] = "orvane-cli";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

std::expected<void, std::string> WriteRacePdf(const Context& context, const std::filesystem::path& path,
                                              const std::string& raceArgument) {
  const std::optional<RaceSession> session = SessionShowing(context, raceArgument);
  // The empty error means the reason is already on standard error, and RunPdfSheet prints nothing
  // more.
  if (!session) return std::unexpected(std::string());
  return ui::WriteSheetPdf(path, kShow3Sou, [&](ui::SheetPrinter& printer) -> std::expected<void, std::string> {
    printer.Print(*session->Race(), session->RowOrder());
    return {};
  });
}

}  // namespace

int RunPdfSheet(Context& context, const std::vector<std::string>& args) {
  // The form is "--race RACE FILE", so args[1] is the race and args[2] the file.
  const bool oneRace = args.size() == 3 && args[0] == "--race";
  if (args.size() != 1 && !oneRace) {
    context.err << "usage: orvane-cli pdf [--race RACE] FILE\n";
    return kUsage;
  }
  const std::unique_ptr<QGuiApplication> application = StartGuiApplication();
  std::expected<void, std::string> written;
  if (oneRace) {
    written = WriteRacePdf(context, args[2], args[1]);
  } else {
    std::optional<RaceSession> session = LoadedSession(context);
    if (!session) return kDataError;
    DayRunHooks hooks;
    hooks.Notice = [&context](const std::string& message) { context.err << message << '\n'; };
    written = ui::WriteDaySheetPdf(args[0], *session, hooks, kShow3Sou);
  }
  if (!written) {
    // An empty error was already reported where it arose.
    if (!written.error().empty()) context.err << written.error() << '\n';
    return kDataError;
  }
  return kOk;
}

}  // namespace orvane::cli

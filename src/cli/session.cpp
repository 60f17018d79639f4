/*
 * Builds the RaceSession a command works on. LoadedSession loads the card of the context's folder
 * in the popularity mode of --manual. SessionShowing then parses the race argument and shows that
 * race. WriteDayFile loads a session and hands it to a writer along with hooks that print notices.
 * Every failure is reported on context.err and yields nothing or kDataError.
 */
#include "cli/session.hpp"

#include <ostream>

namespace orvane::cli {

std::optional<RaceSession> LoadedSession(const Context& context) {
  RaceSession session(context.folder);
  session.SetUserOddsMode(context.manual);
  const LoadResult result = session.LoadCard();
  // A load error and a folder with no card are separate cases: the second has no error text, so
  // the folder is named instead.
  if (!result.error.empty()) {
    context.err << result.error << '\n';
    return std::nullopt;
  }
  if (!result.loaded) {
    context.err << "レースデータがありません: " << context.folder.Root().string() << '\n';
    return std::nullopt;
  }
  return session;
}

std::optional<RaceSession> SessionShowing(const Context& context, const std::string& raceArgument) {
  std::optional<RaceSession> session = LoadedSession(context);
  int race = 0;
  if (!session || !context.ParseRace(raceArgument, session->Card(), race)) return std::nullopt;
  if (auto shown = session->ShowRace(race); !shown) {
    context.err << shown.error() << '\n';
    return std::nullopt;
  }
  // A parameter-file message is only a warning: it is printed and the session is still returned.
  if (!session->Race()->ParamsMessage.empty()) context.err << session->Race()->ParamsMessage << '\n';
  return session;
}

DayRunHooks ReportingHooks(const Context& context) {
  DayRunHooks hooks;
  // The hook captures the context by reference, so the hooks must not be used after the context is
  // gone.
  hooks.Notice = [&context](const std::string& message) { context.err << message << '\n'; };
  return hooks;
}

int WriteDayFile(const Context& context, const std::filesystem::path& path, DayFileWriter write) {
  std::optional<RaceSession> session = LoadedSession(context);
  if (!session) return kDataError;
  if (auto written = write(path, *session, ReportingHooks(context)); !written) {
    context.err << written.error() << '\n';
    return kDataError;
  }
  return kOk;
}

}  // namespace orvane::cli

#pragma once
// What the sign-in and download dialogs work with, handed to them by the
// window that opens them: the program folder (the settings file, the billing
// log, the default download folder), the proxy as it is when they open, and
// the import that takes the downloaded archive.
#include <QString>
#include <functional>

#include "core/data/program_folder.hpp"
#include "ui/service/proxy_settings.hpp"

namespace orvane::ui {

struct ServiceContext {
  ProgramFolder folder;
  ProxySettings proxy;
  std::function<void(const QString& archive)> importArchive;
};

}  // namespace orvane::ui

#pragma once
// The proxy of the options dialog, kept in memory only: every request to the
// data service goes through it when a server is set.
#include <QString>

namespace orvane::ui {

struct ProxySettings {
  QString server;
  int port = 0;
  QString user;
  QString password;
};

}  // namespace orvane::ui

#pragma once
// What the requests to the data service are made with: the proxy of the
// options dialog (in memory only) and two stored settings beside it, the
// address of the service's settings file and an extra CA file to trust (a
// company proxy that inspects HTTPS, or the fake service).
#include <QString>

#include "core/service/http.hpp"

namespace orvane::ui {

struct ProxySettings;

struct ServiceOptions {
  QString settingsUrl;  // the service's own address unless the user set another
  QString caFile;       // empty: the system's certificates only
};

// From the section "Data"; a missing or blank address is the service's own.
ServiceOptions ReadServiceOptions();
// A blank address is stored as the service's own.
void WriteServiceOptions(const ServiceOptions& options);

HttpSettings ServiceHttpSettings(const ProxySettings& proxy, const ServiceOptions& options);

}  // namespace orvane::ui

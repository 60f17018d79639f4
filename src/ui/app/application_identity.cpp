/*
 * Sets only the application and organisation names, both "Orvane", which Qt also uses for its
 * settings location.
 */
#include "ui/app/application_identity.hpp"

#include <QCoreApplication>

namespace orvane::ui {

void IdentifyApplication() {
  QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
  QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
}

}  // namespace orvane::ui

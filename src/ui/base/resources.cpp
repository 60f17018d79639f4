#include "ui/base/resources.hpp"

#include <QtGlobal>

// The resources live in a static library: their registration must be pulled
// in by name, outside any namespace.
static void InitResources() { Q_INIT_RESOURCE(orvane); }

namespace orvane::ui {

void LoadProgramResources() {
  static const bool loaded = (InitResources(), true);
  (void)loaded;
}

}  // namespace orvane::ui

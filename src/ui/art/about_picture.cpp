/*
 * Loads the shipped About picture, after loading the program's resources, as RGB32.
 */
#include "ui/art/artwork.hpp"
#include "ui/base/resources.hpp"

namespace orvane::ui::art {

QImage AboutPicture() {
  LoadProgramResources();
  return QImage(QStringLiteral(":/art/about.png")).convertToFormat(QImage::Format_RGB32);
}

}  // namespace orvane::ui::art

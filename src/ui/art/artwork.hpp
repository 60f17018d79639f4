#pragma once
// The program's pictures, painted with QPainter: crisp at any size the layout
// asks for. The two with serif lettering are drawn once by orvane-artwork
// (src/ui/tools/artwork.cpp) and shipped as PNG files in the resources, so a
// start loads no serif face.
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>

class QPainter;

namespace orvane::ui::art {

// The header band behind the titles, the bet cards and the toolbar.
QPixmap Banner(QSize size);
inline constexpr QSize kHomePageLinkSize{142, 36};
// The product mark on the header; clicking it opens the product's home page.
QPixmap HomePageLink();

enum class ButtonLook { Normal, Hover, Pressed };
inline constexpr int kButtonSize = 39;
// The picture of toolbar button ImgBtn<button> (0-9), 39 x 39.
QPixmap ToolbarPicture(int button, ButtonLook look);

inline constexpr QSize kTypePictureSize{35, 15};
// The type picture of TypeRank `rank` (0 D, 1 M, 2 S, 3 SS).
QPixmap TypePicture(int rank);
// The type picture of `rank` centred on a grid cell, on screen and in print.
void DrawTypePicture(QPainter& painter, int rank, const QRect& cell);

inline constexpr QSize kAboutSize{421, 164};
// The About picture on its transparent colour, which is the colour of its
// bottom-left pixel (the window shape leaves it out).
QImage AboutPicture();

// The bet panel card kai<card> (0-3) with its printed wording; the texts of
// the labels on top of it are not part of it.
QPixmap BetCard(int card);

}  // namespace orvane::ui::art

/*
 * Builds the details window's upper panel and paints its fixed picture once. The constructor
 * renders the ground, header band, rule and every caption tag into `background_`. It then creates
 * the picker, the two white header labels, and one label beside each tag through MakeLabel, which
 * files each label in `labels_` under its DetailLabel value. Show then sets every label's text
 * from a default-constructed HorseDetails. paintEvent only blits the cached picture, stretching
 * the ground and band when the panel is wider than the form.
 */
#include "ui/details/details_panel.hpp"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "ui/art/palette.hpp"
#include "ui/base/fonts.hpp"
#include "ui/base/text.hpp"

namespace orvane::ui {
namespace {

using L = DetailLabel;

constexpr int kPanelWidth = 606;
constexpr int kFontPixels = 12;  // ＭＳ Ｐゴシック 9 point

// The header band: the picker, then the two white labels.
constexpr int kBandHeight = 30;
constexpr QRect kPickerPlace{6, 4, 190, 22};
constexpr QRect kSeinenPlace{208, 4, 110, 22};
// The three places share the 30-pixel band: each is 22 high from y 4, leaving 4 pixels above and
// below.
constexpr QRect kUmakigouPlace{322, 4, 278, 22};

constexpr int kTagHeight = 17;
constexpr int kLabelGap = 6;  // between a tag and its label

// A column of captions: where its tags start, how wide they and their labels are.
struct CaptionColumn {
  int left;
  int tagWidth;
  int labelWidth;
};

// The profile (names and prizes) above, the win/place records below.
struct CaptionArea {
  int top;
  int pitch;
  std::array<CaptionColumn, 3> columns;
};

// Worked example: 母母 sits in column 1, row 3, so its tag is at x 246, y 40 + 3 × 22 = 106, and 40
// wide. Its label starts at 246 + 40 + 6 = 292 and ends at 449, short of column 2 at 460.
constexpr CaptionArea kProfileArea{40, 22, {{{8, 52, 178}, {246, 40, 158}, {460, 52, 86}}}};
// The lowest record row, row 9, has its top at 138 + 9 × 19 = 309. It ends at 326, inside the
// panel's 330 pixels.
constexpr CaptionArea kRecordArea{138, 19, {{{8, 84, 104}, {206, 84, 104}, {404, 84, 104}}}};
// The rule between the two areas.
constexpr int kRuleY = 130;

struct Caption {
  const char* text;
  DetailLabel label;
  // A reference to one of the two areas above; both have static storage, so the table can stay
  // constexpr.
  const CaptionArea& area;
  int column;
  int row;
};

// Column 1 of the record area skips row 8, so 連対脚質 shares row 9 with 直線成績.
constexpr Caption kCaptions[] = {
    {"産地", L::lblSanti, kProfileArea, 0, 0},        {"生産者", L::lblSeisansya, kProfileArea, 0, 1},
    {"馬主", L::lblBanusi, kProfileArea, 0, 2},       {"調教師", L::lblChokyosi, kProfileArea, 0, 3},
    {"父", L::lblTiti, kProfileArea, 1, 0},           {"母", L::lblHaha, kProfileArea, 1, 1},
    {"母父", L::lblHahaTiti, kProfileArea, 1, 2},     {"母母", L::lblHahaHaha, kProfileArea, 1, 3},
    {"総賞金", L::lblSouSyokin, kProfileArea, 2, 0},  {"本賞金", L::lblHonSyokin, kProfileArea, 2, 1},
    {"全成績", L::lbl1, kRecordArea, 0, 0},           {"全芝", L::lbl2, kRecordArea, 0, 1},
    {"全ダート", L::lbl3, kRecordArea, 0, 2},         {"芝重", L::lbl4, kRecordArea, 0, 3},
    {"ダート重", L::lbl5, kRecordArea, 0, 4},         {"芝右回り", L::lbl6, kRecordArea, 0, 5},
    {"芝左回り", L::lbl7, kRecordArea, 0, 6},         {"ダート右回り", L::lbl8, kRecordArea, 0, 7},
    {"ダート左回り", L::lbl9, kRecordArea, 0, 8},     {"直線成績", L::lbl10, kRecordArea, 0, 9},
    {"芝～1000m", L::lbl1000, kRecordArea, 1, 0},     {"芝～1200m", L::lbl1200, kRecordArea, 1, 1},
    {"芝～1400m", L::lbl1400, kRecordArea, 1, 2},     {"芝～1600m", L::lbl1600, kRecordArea, 1, 3},
    {"芝～1800m", L::lbl1800, kRecordArea, 1, 4},     {"芝～2000m", L::lbl2000, kRecordArea, 1, 5},
    {"芝～2200m", L::lbl2200, kRecordArea, 1, 6},     {"芝2201m～", L::lbl2400, kRecordArea, 1, 7},
    {"連対脚質", L::lblKyakusitu, kRecordArea, 1, 9}, {"ダ～1000m", L::lbl1000d, kRecordArea, 2, 0},
    {"ダ～1200m", L::lbl1200d, kRecordArea, 2, 1},    {"ダ～1400m", L::lbl1400d, kRecordArea, 2, 2},
    {"ダ～1600m", L::lbl1600d, kRecordArea, 2, 3},    {"ダ～1800m", L::lbl1800d, kRecordArea, 2, 4},
    {"ダ～2000m", L::lbl2000d, kRecordArea, 2, 5},    {"ダ～2200m", L::lbl2200d, kRecordArea, 2, 6},
    {"ダ2201m～", L::lbl2400d, kRecordArea, 2, 7},
};

QRect TagRect(const Caption& caption) {
  const CaptionColumn& column = caption.area.columns[static_cast<size_t>(caption.column)];
  return {column.left, caption.area.top + caption.row * caption.area.pitch, column.tagWidth, kTagHeight};
}

QRect LabelRect(const Caption& caption) {
  const QRect tag = TagRect(caption);
  const CaptionColumn& column = caption.area.columns[static_cast<size_t>(caption.column)];
  // QRect::right() is left + width - 1, so the + 1 returns to the tag's outer edge. For a tag at x
  // 8 and 52 wide, that gives 59 + 1 + 6 = 66.
  return {tag.right() + 1 + kLabelGap, tag.top(), column.labelWidth, kTagHeight};
}

// The win/place records line up by blank padding: the fixed-pitch font.
bool IsRecordCount(DetailLabel label) { return label >= L::lbl1; }

const QColor kPanelColour{0xF4, 0xF6, 0xF5};
const QColor kTagColour{0x8E, 0x95, 0x92};
const QColor kTagText{0xFF, 0xFF, 0xFF};
const QColor kRuleColour{0xC8, 0xD0, 0xCC};

// The panel's ground and header band, `width` pixels wide.
void PaintGround(QPainter& p, int width) {
  // Fills the whole panel height first; the band and its gold line are painted over the top 32
  // pixels.
  p.fillRect(0, 0, width, DetailsPanel::kHeight, kPanelColour);
  QLinearGradient band(0, 0, 0, kBandHeight);
  band.setColorAt(0, art::kTurf);
  band.setColorAt(1, art::kTurfDark);
  p.fillRect(0, 0, width, kBandHeight, band);
  // A 2-pixel gold line at y 30 and 31 marks the bottom of the band.
  p.fillRect(0, kBandHeight, width, 2, art::kGold);
}

// The panel's picture: the header band and every caption on its tag.
QPixmap Background() {
  // The picture is always kPanelWidth wide; wider windows get their extra ground from paintEvent.
  QPixmap picture(kPanelWidth, DetailsPanel::kHeight);
  QPainter p(&picture);
  PaintGround(p, kPanelWidth);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(8, kRuleY, kPanelWidth - 16, 1, kRuleColour);

  p.setFont(ProportionalFont(kFontPixels));
  for (const Caption& caption : kCaptions) {
    // Shrinking by half a pixel keeps the antialiased rounded corners inside the tag's integer
    // rectangle.
    const QRectF tag = QRectF(TagRect(caption)).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(tag, 4, 4);
    p.fillPath(path, kTagColour);
    p.setPen(kTagText);
    p.drawText(tag, Qt::AlignCenter, QString::fromUtf8(caption.text));
  }
  return picture;
}

}  // namespace

DetailsPanel::DetailsPanel(QWidget* parent) : QWidget(parent), background_(Background()) {
  setObjectName(QStringLiteral("DetailsPanel"));
  // As wide as the window: its captions keep their places on the left.
  setFixedHeight(kHeight);
  // Keeps the widget at least as wide as the cached picture, so no caption is cut off.
  setMinimumWidth(kPanelWidth);

  cmbBamei_ = new QComboBox(this);
  cmbBamei_->setObjectName(QStringLiteral("cmbBamei"));
  cmbBamei_->setEditable(false);
  cmbBamei_->setGeometry(kPickerPlace);

  const QFont proportional = ProportionalFont(kFontPixels);
  const QFont fixed = FixedFont(kFontPixels);
  for (QLabel* label :
       {MakeLabel(L::lblSeinen, kSeinenPlace, proportional), MakeLabel(L::lblUmakigou, kUmakigouPlace, proportional)}) {
    QPalette white = label->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(white);
  }
  for (const Caption& caption : kCaptions) {
    // Record counts use the fixed-pitch font so their blank padding lines up. Every other caption
    // label uses the proportional font.
    MakeLabel(caption.label, LabelRect(caption), IsRecordCount(caption.label) ? fixed : proportional);
  }
  // Fills every label with the texts of an empty record. Show needs every slot of `labels_` to be
  // set before it runs.
  Show(HorseDetails());
}

QLabel* DetailsPanel::MakeLabel(DetailLabel label, const QRect& place, const QFont& font) {
  auto* shown = new QLabel(this);
  shown->setObjectName(QString::fromLatin1(DetailLabelName(label)));
  shown->setFont(font);
  shown->setGeometry(place);
  shown->setTextFormat(Qt::PlainText);
  shown->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // A label made twice for the same DetailLabel would replace the earlier pointer, leaving the
  // first widget in place but unreachable.
  labels_[static_cast<size_t>(label)] = shown;
  return shown;
}

void DetailsPanel::Show(const HorseDetails& details) {
  // `details.Labels` and `labels_` share the DetailLabel index order, so entry k goes to label k.
  for (size_t k = 0; k < labels_.size(); ++k) labels_[k]->setText(QStringFromCp932(details.Labels[k]));
}

void DetailsPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // A window wider than the form carries the ground and band on to its edge.
  if (width() > kPanelWidth) PaintGround(p, width());
  p.drawPixmap(0, 0, background_);
}

}  // namespace orvane::ui

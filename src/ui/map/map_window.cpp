/*
 * Builds the fixed-size map window: the MapChart on the left shows its centred 544 x 531 part, and
 * a panel on the right holds 18 legend rows, a note, the pattern check box and the print and close
 * buttons. Redraw takes the session's current race, builds its points with the pattern flag, and
 * gives the same points to the chart and to the legend labels. Toggling the box, a right press on
 * the chart viewport, the panel or the box, and a show requested by the program all lead to
 * Redraw. The position and the pattern flag are read at construction and stored on close. Printing
 * and PDF saving both paint a MapPrintout built from the race on screen.
 */
#include "ui/map/map_window.hpp"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>

#include "core/output/day_files.hpp"
#include "ui/base/desktop.hpp"
#include "ui/base/paths.hpp"
#include "ui/base/print_flow.hpp"
#include "ui/base/screen.hpp"
#include "ui/base/text.hpp"
#include "ui/base/user_settings.hpp"
#include "ui/map/map_chart.hpp"
#include "ui/map/map_printout.hpp"
#include "ui/sheet/pdf_file.hpp"

namespace orvane::ui {
namespace {

// The right panel's layout, in pixels from its top left.
constexpr int kInset = 10;
constexpr int kLegendTop = 10;
constexpr int kRowHeight = 20;
constexpr int kSquareWidth = 16;
// 10 + 18 × 20 + 8 = 378, just below the last legend row; the check box follows at 400.
constexpr int kNoteTop = kLegendTop + kMapLegendRows * kRowHeight + 8;
constexpr int kPatternTop = kNoteTop + 22;
constexpr int kButtonHeight = 28;
// 531 - 10 - 28 = 493; the print button sits 6 pixels above it, at 459.
constexpr int kCloseTop = TfrmGraph::kClientSize.height() - kInset - kButtonHeight;
constexpr int kPrintTop = kCloseTop - 6 - kButtonHeight;
constexpr int kPanelInnerWidth = TfrmGraph::kPanelWidth - 2 * kInset;

// 724 - 180 = 544 wide and the full 531 tall: the part of the 550 square the chart shows.
const QSize kChartShown(TfrmGraph::kClientSize.width() - TfrmGraph::kPanelWidth, TfrmGraph::kClientSize.height());
const QColor kPanelColour(0xF4, 0xF7, 0xF5);
// Behind each legend square, so a white one still shows.
const QColor kSquareShadow(0xAA, 0xAA, 0xAA);

const QString& SettingsName() {
  static const QString name = QStringLiteral("frmGraph");
  return name;
}

// With no race, a default RaceView stands in, so a printout can still be filled; it is a
// function-local static, alive for the rest of the program.
const RaceView& RaceOrEmpty(const std::optional<RaceView>& race) {
  static const RaceView kNoRace;
  return race ? *race : kNoRace;
}

// ov + yymmdd, then venue and race, as the race sheet: ov070520_東京11R_展開マップ.pdf.
QString MapFileName(const RaceSummary& race) {
  // The parts are joined as Cp932 bytes and converted once, and then the fixed suffix is appended.
  return QStringFromCp932(DayExportFileName(race, "_") + race.VenueName + race.RaceNumberText) +
         QStringLiteral("R_展開マップ.pdf");
}

// The legend square is the text "■", so its colour is the label's WindowText palette colour.
void SetTextColour(QLabel& label, const QColor& colour) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, colour);
  label.setPalette(palette);
}

}  // namespace

// The order matters: BuildPanel creates radPattern_, which ReadSettings sets. WA_DeleteOnClose
// makes closing the window free it.
TfrmGraph::TfrmGraph(const RaceSession& session, QWidget* main) : QWidget(main, Qt::Dialog), session_(session) {
  setObjectName(QStringLiteral("TfrmGraph"));
  setWindowTitle(QStringLiteral("展開マップ"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(kClientSize);

  Chart1_ = new MapChart(kChartShown, this);
  Chart1_->move(0, 0);
  // Mouse presses go to the view's viewport, not to the view, so the filter is installed there.
  Chart1_->viewport()->installEventFilter(this);
  BuildPanel();
  ReadSettings(main);
}

void TfrmGraph::BuildPanel() {
  panel_ = new QFrame(this);
  panel_->setObjectName(QStringLiteral("pnlLegend"));
  panel_->setGeometry(kChartShown.width(), 0, kPanelWidth, kClientSize.height());
  panel_->setAutoFillBackground(true);
  QPalette palette = panel_->palette();
  palette.setColor(QPalette::Window, kPanelColour);
  panel_->setPalette(palette);
  panel_->installEventFilter(this);
  BuildLegend();
  BuildControls();
}

void TfrmGraph::BuildLegend() {
  for (int k = 0; k < kMapLegendRows; ++k) {
    const int top = kLegendTop + k * kRowHeight;
    auto* square = new QLabel(QStringLiteral("■"), panel_);
    square->setObjectName(QStringLiteral("lblIro%1").arg(k));
    square->setGeometry(kInset, top, kSquareWidth, kRowHeight);
    // Offset 1, 1 with no blur: a hard grey copy behind the square.
    auto* shadow = new QGraphicsDropShadowEffect(square);
    shadow->setOffset(1, 1);
    shadow->setBlurRadius(0);
    shadow->setColor(kSquareShadow);
    square->setGraphicsEffect(shadow);
    auto* text = new QLabel(panel_);
    text->setObjectName(QStringLiteral("lblBamei%1").arg(k));
    // Starts at 10 + 16 + 2 = 28 and is 160 - 18 = 142 wide, so it ends at the panel's inner edge.
    text->setGeometry(kInset + kSquareWidth + 2, top, kPanelInnerWidth - kSquareWidth - 2, kRowHeight);
    lblIro_[static_cast<size_t>(k)] = square;
    lblBamei_[static_cast<size_t>(k)] = text;
  }
}

void TfrmGraph::BuildControls() {
  note_ = new QLabel(QStringLiteral("※右クリックでも切り替え可"), panel_);
  note_->setGeometry(kInset, kNoteTop, kPanelInnerWidth, kRowHeight);
  radPattern_ = new QCheckBox(QStringLiteral("展開パターンで表示(&P)"), panel_);
  radPattern_->setObjectName(QStringLiteral("radPattern"));
  radPattern_->setGeometry(kInset, kPatternTop, kPanelInnerWidth, kRowHeight + 4);
  // With this filter, a right press on the box toggles it once through the filter, which consumes
  // the press before the box sees it.
  radPattern_->installEventFilter(this);
  // Also fires for the filter's toggle(), so every switch redraws.
  connect(radPattern_, &QCheckBox::toggled, this, &TfrmGraph::radPatternClick);

  btnPrint_ = new QPushButton(QStringLiteral("印刷(&P)"), panel_);
  btnPrint_->setObjectName(QStringLiteral("btnPrint"));
  btnPrint_->setGeometry(kInset, kPrintTop, kPanelInnerWidth, kButtonHeight);
  connect(btnPrint_, &QPushButton::clicked, this, &TfrmGraph::btnPrintClick);
  btnClose_ = new QPushButton(QStringLiteral("閉じる(&C)"), panel_);
  btnClose_->setObjectName(QStringLiteral("btnClose"));
  btnClose_->setGeometry(kInset, kCloseTop, kPanelInnerWidth, kButtonHeight);
  // close() runs closeEvent, which stores the settings before the window is deleted.
  connect(btnClose_, &QPushButton::clicked, this, &QWidget::close);
  // The buttons' own right clicks stay theirs, not the panel's.
  for (QPushButton* button : {btnPrint_, btnClose_}) button->setAttribute(Qt::WA_NoMousePropagation);
}

void TfrmGraph::ReadSettings(QWidget* main) {
  const SettingsSection settings(SettingsName());
  // Without `main`, the empty QRect yields (-362, -265) for this 724 x 531 window, and that
  // default then goes through StoredPlaceOnScreen like a stored place.
  const QRect around = main ? main->frameGeometry() : QRect();
  const QPoint centred(around.left() + around.width() / 2 - width() / 2,
                       around.top() + around.height() / 2 - height() / 2);
  const int top = settings.ReadInteger(QStringLiteral("Top"), centred.y());
  // A place kept on a larger screen comes back on this one.
  move(StoredPlaceOnScreen({settings.ReadInteger(QStringLiteral("Left"), centred.x()), top}, size()));
  // Before the first drawing: the window draws when it shows.
  const QSignalBlocker quiet(radPattern_);
  radPattern_->setChecked(settings.ReadBool(QStringLiteral("ShowPattern"), false));
}

void TfrmGraph::WriteSettings() const {
  SettingsSection settings(SettingsName());
  settings.WriteInteger(QStringLiteral("Top"), pos().y());
  settings.WriteInteger(QStringLiteral("Left"), pos().x());
  settings.WriteBool(QStringLiteral("ShowPattern"), ShowPattern());
}

bool TfrmGraph::ShowPattern() const { return radPattern_->isChecked(); }

// With no race, the points are empty: the chart is cleared and every legend row is hidden.
// Otherwise rows beyond the listed count are hidden, and the others take the row's colour and
// text.
void TfrmGraph::Redraw() {
  const std::optional<RaceView>& race = session_.Race();
  // One list for the chart and the legend, so their colours and order match.
  const std::vector<MapPoint> points = race ? MapPoints(*race, ShowPattern()) : std::vector<MapPoint>();
  Chart1_->Show(points, ShowPattern());
  const std::vector<MapLegendRow> rows = MapLegendRows(points);
  for (size_t k = 0; k < lblIro_.size(); ++k) {
    const bool listed = k < rows.size();
    lblIro_[k]->setVisible(listed);
    lblBamei_[k]->setVisible(listed);
    if (!listed) continue;
    SetTextColour(*lblIro_[k], rows[k].colour);
    lblBamei_[k]->setText(rows[k].text);
  }
}

void TfrmGraph::radPatternClick() { Redraw(); }

void TfrmGraph::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous show events come from the window system, for example on restoring from minimised;
  // only a show the program asks for redraws.
  if (!event->spontaneous()) Redraw();
}

void TfrmGraph::closeEvent(QCloseEvent* event) {
  WriteSettings();
  // Accepting lets the close go ahead, and WA_DeleteOnClose then deletes the window.
  event->accept();
}

bool TfrmGraph::eventFilter(QObject* watched, QEvent* event) {
  // Applies to every watched object: a right press toggles the box, which redraws through toggled,
  // and returning true consumes the press. Every other event goes on as usual.
  if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    radPattern_->toggle();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TfrmGraph::btnPrintClick() {
  // The first callback prints and reports success from begin and end; the second is the PDF route
  // that PrintOrOfferPdf is given.
  PrintOrOfferPdf(
      this,
      [this](QPrinter& printer) {
        QPainter painter;
        if (!painter.begin(&printer)) return false;
        // The horizontal resolution serves both directions, as the page layout expects.
        PaintMapPrintout(painter, printer.logicalDpiX(), Printout());
        return painter.end();
      },
      [this] { SavePdf(); });
}

void TfrmGraph::SavePdf() {
  const std::optional<RaceView>& race = session_.Race();
  const QString path = TheDesktop().SaveFileName(
      this, PdfSaveRequest(QStringLiteral("展開マップをPDFで保存"), race ? MapFileName(race->Summary) : QString()));
  if (path.isEmpty()) return;
  const auto written =
      WritePdfFile(PathFromQString(path), [this](QPdfWriter& writer) -> std::expected<void, std::string> {
        // The page's millimetres count from the paper's edge.
        writer.setPageMargins(QMarginsF());
        QPainter painter;
        if (!painter.begin(&writer)) return std::unexpected(kCannotRenderPdf);
        PaintMapPrintout(painter, writer.logicalDpiX(), Printout());
        if (!painter.end()) return std::unexpected(kCannotRenderPdf);
        return {};
      });
  // The text is either kCannotRenderPdf from the painter steps or the error WritePdfFile reports.
  if (!written) TheDesktop().Warn(this, QString::fromStdString(written.error()));
}

// Built from the same race and pattern flag as Redraw. paintChart captures `this` and renders the
// live chart, so the printout must be used while the window exists, and it prints the series as it
// was last shown.
MapPrintout TfrmGraph::Printout() const {
  const RaceView& race = RaceOrEmpty(session_.Race());
  MapPrintout printout;
  printout.title1 = QStringFromCp932(race.Summary.TitleText);
  printout.title2 = QStringFromCp932(race.Summary.DescriptionText);
  printout.frontRunners = QStringFromCp932(race.FrontRunnerLabel);
  printout.legend = MapLegendRows(MapPoints(race, ShowPattern()));
  printout.paintChart = [this](QPainter& painter, const QRectF& target) { Chart1_->Render(painter, target); };
  return printout;
}

}  // namespace orvane::ui

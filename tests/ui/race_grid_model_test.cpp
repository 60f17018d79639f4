// The race grid's model under Qt's model tester, through every change the
// window makes to it: races of different sizes, sorts, the manual popularity
// mode switching the editable cells.
#include "ui/view/race_grid_model.hpp"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <string_view>

#include "ui/base/text.hpp"
#include "ui/support/main_window_fixture.hpp"
#include "ui/view/race_grid_view.hpp"

namespace orvane::ui::test {
namespace {

// Turns what the model tester reports (warnings in its logging category) into
// test failures while it lives.
class ModelTesterFailures {
 public:
  ModelTesterFailures() : previous_(qInstallMessageHandler(&Report)) {}
  ~ModelTesterFailures() { qInstallMessageHandler(previous_); }
  ModelTesterFailures(const ModelTesterFailures&) = delete;
  ModelTesterFailures& operator=(const ModelTesterFailures&) = delete;

 private:
  static void Report(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtDebugMsg && context.category && std::string_view(context.category) == "qt.modeltest") {
      ADD_FAILURE() << message.toStdString();
    }
  }
  QtMessageHandler previous_;
};

class RaceGridModelTest : public MainWindowFixture {
 protected:
  RaceGridModelTest() {
    CopySampleDay();
    Start();
  }
  RaceGridView& Grid() { return Window().Grid(); }
};

TEST_F(RaceGridModelTest, StaysConsistentThroughRacesSortsAndThePopularityMode) {
  const ModelTesterFailures failures;
  QAbstractItemModelTester tester(&Grid().Model(), QAbstractItemModelTester::FailureReportingMode::Warning);

  ASSERT_GT(Window().RaceCount(), 1);
  for (int race = 0; race < Window().RaceCount(); ++race) Window().ShowRace(race);
  for (const int column : {9, 9, 0, 6, 3}) emit Grid().horizontalHeader()->sectionClicked(column);
  Window().ShowRace(0);
  Window().Execute(Command::UserOdds);
  ASSERT_TRUE(Window().UserOddsMode());
  Window().ShowRace(1);
  Window().Execute(Command::UserOdds);
  EXPECT_FALSE(Window().UserOddsMode());
}

// Cells converted before are remembered; whatever the limit, every race shows
// its own texts, also a race seen again after the remembered cells were forgotten.
TEST_F(RaceGridModelTest, CellsAreTheRacesOwnWhateverTheModelRemembers) {
  for (const size_t remembered : {size_t{0}, size_t{1}, size_t{50}, RaceGridModel::kRememberedCells}) {
    SCOPED_TRACE(remembered);
    RaceGridModel model(remembered);
    for (const int race : {10, 0, 10, 1, 0}) {
      Window().ShowRace(race);
      const std::vector<RaceGridRow>& rows = Window().Race()->Rows;
      model.SetRows(rows);
      ASSERT_EQ(model.rowCount(), static_cast<int>(rows.size()));
      for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < kRaceGridColumns; ++c) {
          const QModelIndex cell = model.index(static_cast<int>(r), static_cast<int>(c));
          ASSERT_EQ(model.data(cell, Qt::DisplayRole).toString(), QStringFromCp932(rows[r].Cells[c]))
              << "race " << race << " row " << r << " column " << c;
        }
      }
    }
  }
}

}  // namespace
}  // namespace orvane::ui::test

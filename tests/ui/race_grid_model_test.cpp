// The race grid's model under Qt's model tester, through every change the
// window makes to it: races of different sizes, sorts, the manual popularity
// mode switching the editable cells.
#include "ui/view/race_grid_model.hpp"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <string_view>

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

}  // namespace
}  // namespace orvane::ui::test

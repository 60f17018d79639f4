// The bet panel on the header: which cards and labels show for each formation,
// their texts, and where they sit.
#include "core/bets/bet_panel.hpp"

#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>
#include <map>

#include "core/bets/formation.hpp"
#include "ui/bets/bet_panel_view.hpp"

namespace orvane::ui::test {
namespace {

// Six marked horses in mark order. Every expected text below lists 12 first, 3 second and the
// other four after, so changing this list changes every expected label.
constexpr MarkHorses kMarks{12, 3, 7, 1, 15, 9};

// One row of the table: the marks and pattern fed to FillBetPanel, which of the four cards must be
// visible, and the exact label set. Any label index from 0 to 18 that is absent from labels must
// be hidden.
struct PanelCase {
  const char* name;
  MarkHorses marks;
  int pattern;
  std::array<bool, 4> cards;
  std::map<int, const char*> labels;  // every label that shows, with its text
};

// The 馬連 and 馬単 cards read the same in every race with marks.
std::map<int, const char*> WithQuinellaAndExacta(std::map<int, const char*> labels) {
  // std::map::insert keeps keys already present, so a caller's own entry for 0 to 9 would win. The
  // callers here pass only keys 10 to 18; by the positions checked below, 10 to 13 and 18 sit
  // inside the third card and 14 to 17 inside the fourth.
  labels.insert({{0, "9点"},
                 {1, "12"},
                 {2, "3・7・1・15・9"},
                 {3, "3"},
                 {4, "7・1・15・9"},
                 {5, "10点"},
                 {6, "12"},
                 {7, "3・7・1・15・9"},
                 {8, "3"},
                 {9, "12・7・1・15・9"}});
  return labels;
}

// The tests further down reach kCases[0] and kCases[1] by index, so these two rows must stay first
// and in this order.
const PanelCase kCases[] = {
    {"no marks", {}, kTrioPattern, {false, false, false, false}, {}},
    {"3連複",
     kMarks,
     kTrioPattern,
     {true, true, true, false},
     WithQuinellaAndExacta(
         {{18, "3連複"}, {10, "16点"}, {11, "12・3"}, {12, "12・3・7・1・15・9"}, {13, "12・3・7・1・15・9"}})},
    {"formation A",
     kMarks,
     kFormationA,
     {true, true, true, false},
     WithQuinellaAndExacta(
         {{18, "3連単"}, {10, "40点"}, {11, "12・3"}, {12, "12・3・7・1・15・9"}, {13, "12・3・7・1・15・9"}})},
    {"formations B1 + B2",
     kMarks,
     kFormationsB1B2,
     {true, true, true, true},
     WithQuinellaAndExacta({{18, "3連単"},
                            {10, "20点"},
                            {11, "12"},
                            {12, "3・7・1・15・9"},
                            {13, "3・7・1・15・9"},
                            {14, "20点"},
                            {15, "12"},
                            {16, "3・7・1・15・9"},
                            {17, "3・7・1・15・9"}})},
    {"formations A + B2",
     kMarks,
     kFormationsAB2,
     {true, true, true, true},
     WithQuinellaAndExacta({{18, "3連単"},
                            {10, "40点"},
                            {11, "12・3"},
                            {12, "12・3・7・1・15・9"},
                            {13, "12・3・7・1・15・9"},
                            {14, "20点"},
                            {15, "12"},
                            {16, "3・7・1・15・9"},
                            {17, "3・7・1・15・9"}})},
};

class BetPanelViewTest : public ::testing::Test {
 protected:
  // header_ and view_ are both built before this body runs, so the view is attached first and the
  // resize comes after. The placement test reads geometry at this 998 by 123 size.
  BetPanelViewTest() { header_.resize(998, 123); }

  // Fails on any difference, with the widget name as the failure message, so one call checks a
  // whole row of the table.
  void ExpectShows(const PanelCase& c) {
    for (int card = 0; card < 4; ++card) {
      // isVisibleTo asks whether the widget would show if header_ were shown, so the check works
      // although header_ itself is never shown.
      EXPECT_EQ(view_.Card(card)->isVisibleTo(&header_), c.cards[static_cast<size_t>(card)]) << "kai" << card;
    }
    // Walks all 19 labels, not just the expected ones. A label left visible by an earlier Show
    // fails the same way as a missing one.
    for (int label = 0; label < 19; ++label) {
      const auto shown = c.labels.find(label);
      const bool visible = shown != c.labels.end();
      EXPECT_EQ(view_.Label(label)->isVisibleTo(&header_), visible) << "lblKai" << label;
      if (visible) {
        EXPECT_EQ(view_.Label(label)->text(), QString::fromUtf8(shown->second)) << "lblKai" << label;
      }
    }
  }

  QWidget header_;
  // Declared after header_, so it is constructed after its parent exists.
  BetPanelView view_{&header_};
};

TEST_F(BetPanelViewTest, ShowsTheCardsAndLabelsOfEachFormation) {
  for (const PanelCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // Every case is shown on the same view right after the previous one, so each row also tests
    // switching away from the row before it.
    view_.Show(FillBetPanel(c.marks, c.pattern));
    ExpectShows(c);
  }
}

TEST_F(BetPanelViewTest, ARaceWithoutMarksHidesWhatTheRaceBeforeShowed) {
  view_.Show(FillBetPanel(kMarks, kFormationsAB2));
  // Same pattern with no marks: everything the first Show made visible must be hidden again.
  view_.Show(FillBetPanel({}, kFormationsAB2));
  ExpectShows(kCases[0]);
}

TEST_F(BetPanelViewTest, ATrioRaceAfterATrifectaRaceHidesTheFourthCard) {
  view_.Show(FillBetPanel(kMarks, kFormationsB1B2));
  // B1 plus B2 shows the fourth card; the trio pattern must hide it and bring the labels back to
  // the trio set.
  view_.Show(FillBetPanel(kMarks, kTrioPattern));
  ExpectShows(kCases[1]);
}

TEST_F(BetPanelViewTest, CardsAndLabelsSitWhereTheHeaderPlacesThem) {
  // QRect takes left, top, width and height. The third and fourth cards are wider and sit one
  // pixel lower than the first two.
  const QRect cards[] = {{157, 62, 149, 58}, {308, 62, 149, 58}, {459, 63, 217, 58}, {678, 63, 217, 58}};
  for (int card = 0; card < 4; ++card) {
    EXPECT_EQ(view_.Card(card)->geometry(), cards[card]) << card;
    EXPECT_EQ(view_.Card(card)->objectName(), QStringLiteral("kai") + QString::number(card));
  }
  // Left edge, or the right edge of the 12-pixel box for the right-aligned ones.
  const struct {
    // A right of -1 marks a left-aligned label and a left of -1 marks a right-aligned one; each
    // entry uses exactly one of the two.
    int label, left, right, top;
  } places[] = {{0, 275, -1, 70},  {1, -1, 176, 86},  {2, 202, -1, 86},   {3, -1, 176, 100},  {4, 202, -1, 100},
                {5, 425, -1, 70},  {6, -1, 327, 86},  {7, 353, -1, 86},   {8, -1, 327, 100},  {9, 353, -1, 100},
                {10, 617, -1, 70}, {11, 499, -1, 86}, {12, 566, -1, 86},  {13, 566, -1, 100}, {14, 836, -1, 70},
                {15, 718, -1, 86}, {16, 785, -1, 86}, {17, 785, -1, 100}, {18, 468, -1, 70}};
  for (const auto& p : places) {
    const QLabel* label = view_.Label(p.label);
    SCOPED_TRACE(label->objectName().toStdString());
    EXPECT_EQ(label->y(), p.top);
    if (p.left >= 0) {
      EXPECT_EQ(label->x(), p.left);
      EXPECT_TRUE(label->alignment() & Qt::AlignLeft);
    } else {
      // QRect::right() is left plus width minus one, so adding one gives the edge itself. For
      // label 1 the box must end just before x 176.
      EXPECT_EQ(label->geometry().right() + 1, p.right);
      EXPECT_TRUE(label->alignment() & Qt::AlignRight);
    }
    EXPECT_EQ(label->font().pixelSize(), 12);
    EXPECT_EQ(label->font().families().front(), QStringLiteral("ＭＳ Ｐゴシック"));
  }
  EXPECT_EQ(view_.Label(14)->objectName(), QStringLiteral("lblkai14"));
  EXPECT_EQ(view_.Label(13)->objectName(), QStringLiteral("lblKai13"));
}

}  // namespace
}  // namespace orvane::ui::test

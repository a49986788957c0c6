// The seat and table-extra events: the table update's two record kinds (a
// live seat update, the snapshot's stored get-chips record), the delayed
// table notification that never holds the queue, and the I-am-back reply.

#include <gtest/gtest.h>

#include "Classes/model/RummyAnimations.h"
#include "Classes/model/RummyGame.h"
#include "tests/Classes/ui/table/TableScreenFixture.h"
#include "xmpp/records/AddCashStruct.h"
#include "xmpp/records/TableNotificationStruct.h"
#include "xmpp/records/TableUpdateStruct.h"

namespace table_screen {
namespace {

std::unique_ptr<Zuver_Ediriz::TableUpdateStruct> getChipsUpdate() {
  auto update = std::make_unique<Zuver_Ediriz::TableUpdateStruct>();
  update->seat->index = 1;
  update->seat->player = table_test::kMe;
  update->seat->event = "getchips";
  update->lower_table = "A1";
  update->msg = "A2";
  update->min_money_to_add = "A3";
  update->header_msg = "A4";
  update->positive_btn = "A5";
  update->negative_btn = "A6";
  return update;
}

class TableEventsTest : public TableScreenFixture {
 protected:
  void SetUp() override {
    TableScreenFixture::SetUp();
    probe = showProbe(snapshot());
    ASSERT_NE(probe, nullptr);
    advance(5);
    app->clear();
  }
  ProbeLayer* probe = nullptr;
};

// Both kinds reach the same get-chips step with the texts in the order
// A2, A1, A3, A4, A5, A6; each is read as its own record type.
TEST_F(TableEventsTest, GetChipsFromALiveUpdateOrTheStoredRecordOpensTheAddCashPopup) {
  controller()->setAddCashBtnStatus(true);
  raise(ANIMATE_TABLE_UPDATE_RECEIVED, makeTableEventItem(getChipsUpdate()));
  auto update = getChipsUpdate();
  game()->setUpdateSeatGetChipsData(update.get());
  ASSERT_NE(game()->getUpdateSeatChipsData(), nullptr);
  advance(0.1);
  raise(ANIMATE_TABLE_UPDATE_RECEIVED, std::shared_ptr<void>(game()->getUpdateSeatChipsData(), [](void*) {}), true);
  EXPECT_EQ(app->lines("add cash"), (std::vector<std::string>(2, "add cash: A2|A1|A3|A4|A5|A6")));
  ASSERT_NE(controller()->getAddCashStruct(), nullptr);
  EXPECT_EQ(controller()->getAddCashStruct()->msg, "A2");
  EXPECT_EQ(queued(), 0u);
}

// Without the add-cash status the alert shows and the stored record goes,
// also when the event is the stored record itself (its texts were copied first).
TEST_F(TableEventsTest, GetChipsWithoutAddCashShowsTheAlertAndDropsTheStoredRecord) {
  controller()->setAddCashBtnStatus(false);
  auto update = getChipsUpdate();
  game()->setUpdateSeatGetChipsData(update.get());
  raise(ANIMATE_TABLE_UPDATE_RECEIVED, std::shared_ptr<void>(game()->getUpdateSeatChipsData(), [](void*) {}), true);
  EXPECT_EQ(app->lines("get chips"),
            std::vector<std::string>{"get chips: You don't have sufficient chips to play. Get chips now?"});
  EXPECT_EQ(game()->getUpdateSeatChipsData(), nullptr);
}

// A re-sync replays the stored record as a flagged code-1 event, which the
// table plays as get-chips.
TEST_F(TableEventsTest, TheSnapshotReplaysTheStoredGetChipsRecord) {
  controller()->setAddCashBtnStatus(true);
  auto update = getChipsUpdate();
  game()->setUpdateSeatGetChipsData(update.get());
  controller()->setRummyGame(game());
  advance(5);
  EXPECT_EQ(app->lines("add cash"), std::vector<std::string>{"add cash: A2|A1|A3|A4|A5|A6"});
  EXPECT_EQ(queued(), 0u);
}

TEST_F(TableEventsTest, ATableNotificationShowsAfterItsDelayWithoutHoldingTheQueue) {
  auto notice = std::make_unique<Zuver_Ediriz::TableNotificationStruct>();
  notice->text = "Seats are being shuffled";
  notice->delay = 2;
  notice->timeout = 5;
  raise(ANIMATE_TABLE_NOTIFICATION, makeTableEventItem(std::move(notice)));
  EXPECT_EQ(queued(), 0u);
  advance(0.05);
  raise(static_cast<RummyAnimationEvent>(9));
  EXPECT_EQ(queued(), 0u);  // the next event plays at once
  advance(1.8);
  EXPECT_TRUE(app->lines("top").empty());
  advance(0.3);
  EXPECT_EQ(app->lines("top"), std::vector<std::string>{"top: Seats are being shuffled"});
}

TEST_F(TableEventsTest, MyIAmBackAcceptedArmsTheButtonAgain) {
  scene()->setIAmBackButtonPressed(false);
  raise(ANIMATE_I_AM_BACK_SUCCESS);
  EXPECT_TRUE(scene()->getIAmBackButtonPressed());
}

}  // namespace
}  // namespace table_screen

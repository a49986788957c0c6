#include <gtest/gtest.h>

#include "Classes/model/IncomingNetworkEvent.h"
#include "Classes/model/OutgoingNetworkEvent.h"
#include "Classes/model/RummyAnimations.h"

namespace {

// Counts its own destruction, to see who frees a payload and how often.
struct Payload {
  explicit Payload(int* counter) : deaths(counter) {}
  ~Payload() { ++*deaths; }
  int* deaths;
};

TEST(TableEventsTest, OutgoingDefaultsAndOwnedGroups) {
  OutgoingNetworkEvent event;
  EXPECT_EQ(event.getEvent(), OUTGOING_NONE);
  EXPECT_TRUE(event.getbool());
  EXPECT_EQ(event.getint(), 0);
  EXPECT_TRUE(event.getstring().empty());
  EXPECT_EQ(event.gethouse(), nullptr);
  auto groups = std::make_unique<CardGroups>(CardGroups{{"1", "2"}, {}});
  event.sethouse(std::move(groups));
  ASSERT_NE(event.gethouse(), nullptr);
  EXPECT_EQ(event.gethouse()->size(), 2u);  // freed with the event (checked by the sanitizers)
}

TEST(TableEventsTest, AnimationWithoutPayload) {
  const RummyAnimations animation(ANIMATE_STAND_UP_ERROR, nullptr);
  EXPECT_EQ(animation.getItem(), nullptr);
  EXPECT_FALSE(animation.getEanFlag());
}

TEST(TableEventsTest, PayloadIsFreedOnceWhereverItEnds) {
  int deaths = 0;
  {
    IncomingNetworkEvent unapplied(TABLE_UPDATE_RECEIVED, makeTableEventItem(new Payload(&deaths)));
  }
  EXPECT_EQ(deaths, 1);  // an event dropped with its queue frees its payload

  auto event = std::make_unique<IncomingNetworkEvent>(TABLE_UPDATE_RECEIVED, makeTableEventItem(new Payload(&deaths)));
  auto animation = std::make_unique<RummyAnimations>(ANIMATE_TABLE_UPDATE_RECEIVED, event->takeItem());
  event.reset();
  EXPECT_EQ(deaths, 1);  // moved on: the event no longer frees it
  EXPECT_NE(animation->getItemAs<Payload>(), nullptr);
  animation.reset();
  EXPECT_EQ(deaths, 2);
  EXPECT_EQ(makeTableEventItem(static_cast<Payload*>(nullptr)), nullptr);
}

}  // namespace

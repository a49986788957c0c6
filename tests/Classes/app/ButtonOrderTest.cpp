// The lobby button order push: every package fetched and its end recorded
// (a time-out also marks the button for a retry), a push with no lobby
// buttons leaving the shown order alone, a package of an older push not
// counted against the newer one, the pool buttons replaced at once, and the
// held order asked for again by a retry.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Classes/app/RummyApplication.h"
#include "tests/velmo/VelmoHostFixture.h"
#include "tests/velmo/VelmoNetTestHelpers.h"
#include "velmo/VHttpClient.h"
#include "velmo/VResponse.h"
#include "velmo/WebManager.h"
#include "xmpp/records/ButtonOrderStruct.h"
#include "engine/net/HttpClient.h"

namespace {

// Nothing listens on port 1 of the local host: a fetch there fails at once.
Zuver_Ediriz::ButtonOrderStruct button(const std::string& type) {
  Zuver_Ediriz::ButtonOrderStruct b;
  b.type = type;
  b.index = "1";
  b.btnimageurl = "https://127.0.0.1:1/" + type + ".zip";
  b.btnhash = "h-" + type;
  return b;
}

// The one button the lobby offers while no order is shown: play-now, drawn
// from the shipped pictures (it has no package).
void expectOnlyTheBuiltInButton(const std::vector<Zuver_Ediriz::ButtonOrderStruct>& order, const char* name) {
  ASSERT_EQ(order.size(), 1u) << name;
  EXPECT_EQ(order[0].type, "public") << name;
  EXPECT_EQ(order[0].index, "1") << name;
  EXPECT_EQ(order[0].btnimageurl, "No Url") << name;
  EXPECT_FALSE(order[0].fromServer) << name;
}

class ButtonOrderTest : public velmo_host_test::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    app = std::make_unique<RummyApplication>();
    PictureHooks hooks;
    hooks.updateButtonsOfMainScene = [this] { events.push_back("update buttons"); };
    hooks.retryButtonDownload = [this] { events.push_back("retry"); };
    app->setPictureHooks(hooks);
  }
  void TearDown() override {
    app.reset();
    velmo::WebManager::destroyInstanceForTesting();
    velmo::VHttpClient::destroyInstance();
    engine::network::HttpClient::destroyInstance();
    HostFixture::TearDown();
  }
  bool pump(const std::function<bool()>& done) { return velmo_net_test::pumpUntil(*driver_, done); }
  void pumpFor(double seconds) { velmo_net_test::pumpUntil(*driver_, [] { return false; }, seconds); }

  std::unique_ptr<RummyApplication> app;
  std::vector<std::string> events;
};

TEST_F(ButtonOrderTest, EachArrivalIsRecordedAndOnlyATimeOutAsksForARetry) {
  struct Case {
    const char* name;
    bool hasResponse;
    int curlCode;
    bool issue;
  };
  const Case cases[] = {
      {"time-out", true, 28, true},
      {"refused", true, 7, false},
      {"no response", false, 0, false},
  };
  for (const Case& c : cases) {
    events.clear();
    const Zuver_Ediriz::ButtonOrderStruct pool = button("pool");
    app->setPendingButtonOrder({pool});
    velmo::VResponse response(pool.btnimageurl + "?" + pool.btnhash, nullptr, 0, true, 0, velmo::VResponse::NETWORK,
                              "", false);
    response.curlCode = c.curlCode;
    app->onButtonPackageArrived(pool, c.hasResponse ? &response : nullptr);
    EXPECT_TRUE(app->isCorruptedBtnUrl(pool)) << c.name;
    EXPECT_EQ(app->isRetryButtonDownloadNeeded(), c.issue) << c.name;
    EXPECT_EQ(app->getButtonWhichHaveIssue().size(), c.issue ? 1u : 0u) << c.name;
    // The only pending package ended: the order is shown, without the failed button.
    EXPECT_EQ(events.back(), "update buttons") << c.name;
    EXPECT_EQ(events.size(), c.issue ? 2u : 1u) << c.name;
    expectOnlyTheBuiltInButton(app->getButtonOrder(), c.name);
  }
}

// Before any order the shown order holds the built-in button, so the lobby's
// picture lookup is not complete and takes the shipped pictures; it stays
// one button however often it is asked for.
TEST_F(ButtonOrderTest, BeforeAnyOrderTheShownOrderHoldsTheBuiltInPlayNowButton) {
  EXPECT_TRUE(app->isUnZipCompleated());
  expectOnlyTheBuiltInButton(app->getButtonOrder(), "first");
  expectOnlyTheBuiltInButton(app->getButtonOrder(), "second");
  EXPECT_FALSE(app->isUnZipCompleated());
  EXPECT_EQ(app->getImagePathForKey("public"), "");
}

TEST_F(ButtonOrderTest, APushFetchesEveryPackageAndAnEmptyOneLeavesTheShownOrderAlone) {
  app->onButtonOrderSuccess(new std::vector<Zuver_Ediriz::ButtonOrderStruct>{button("pool"), button("deals")});
  EXPECT_EQ(app->getLastButtonOrderReceived().size(), 2u);
  ASSERT_TRUE(pump([&] { return !events.empty(); }));
  EXPECT_TRUE(app->isCorruptedBtnUrl(button("pool")));
  EXPECT_TRUE(app->isCorruptedBtnUrl(button("deals")));
  EXPECT_EQ(events, std::vector<std::string>{"update buttons"});

  events.clear();
  app->onButtonOrderSuccess(new std::vector<Zuver_Ediriz::ButtonOrderStruct>());
  app->onButtonOrderSuccess(nullptr);
  pumpFor(0.2);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(app->getLastButtonOrderReceived().empty());
}

TEST_F(ButtonOrderTest, PackagesOfAnOlderPushAreNotCountedAgainstTheNewerOne) {
  app->onButtonOrderSuccess(new std::vector<Zuver_Ediriz::ButtonOrderStruct>{button("pool")});
  // A second push before the first package ended: only its own package counts.
  app->onButtonOrderSuccess(new std::vector<Zuver_Ediriz::ButtonOrderStruct>{button("deals"), button("tourney")});
  ASSERT_TRUE(pump([&] { return !events.empty(); }));
  pumpFor(0.2);
  EXPECT_FALSE(app->isCorruptedBtnUrl(button("pool")));
  EXPECT_TRUE(app->isCorruptedBtnUrl(button("deals")));
  EXPECT_TRUE(app->isCorruptedBtnUrl(button("tourney")));
  EXPECT_EQ(events, std::vector<std::string>{"update buttons"});
}

TEST_F(ButtonOrderTest, PoolButtonsAreReplacedAtOnceByEachPush) {
  EXPECT_TRUE(app->getPoolButtonOrder().empty());
  app->onPoolButtonOrderSuccess(new std::vector<Zuver_Ediriz::ButtonOrderStruct>{button("101"), button("201")});
  app->onPoolButtonOrderSuccess(new std::vector<Zuver_Ediriz::ButtonOrderStruct>{button("best")});
  const auto pool = app->getPoolButtonOrder();
  ASSERT_EQ(pool.size(), 1u);
  EXPECT_EQ(pool[0].type, "best");
  // The lobby order is untouched by the pool buttons.
  EXPECT_TRUE(app->getLastButtonOrderReceived().empty());
}

// The pictures asked for again: nothing without a held order, otherwise
// every package of the held order fetched again, three times at most.
TEST_F(ButtonOrderTest, ARetryFetchesTheHeldOrderAgainThreeTimesAtMost) {
  auto shown = [this] { return std::count(events.begin(), events.end(), "update buttons"); };
  app->retryButtonDownload();
  pumpFor(0.2);
  EXPECT_EQ(shown(), 0);
  EXPECT_EQ(app->getButtonRetryCount(), 0);

  app->onButtonOrderSuccess(new std::vector<Zuver_Ediriz::ButtonOrderStruct>{button("pool"), button("deals")});
  ASSERT_TRUE(pump([&] { return shown() == 1; }));
  for (int retry = 1; retry <= RummyApplication::kMaxButtonRetries + 1; ++retry) {
    SCOPED_TRACE(retry);
    const auto before = shown();
    app->retryButtonDownload();
    if (retry > RummyApplication::kMaxButtonRetries) {
      pumpFor(0.3);
      EXPECT_EQ(shown(), before);
      break;
    }
    // Both packages are asked for again and end (failed) before the order is shown again.
    ASSERT_TRUE(pump([&] { return shown() == before + 1; }));
    EXPECT_EQ(app->getLastButtonOrderReceived().size(), 2u);
    EXPECT_TRUE(app->isCorruptedBtnUrl(button("pool")));
    EXPECT_TRUE(app->isCorruptedBtnUrl(button("deals")));
  }
  EXPECT_EQ(app->getButtonRetryCount(), RummyApplication::kMaxButtonRetries);
}

}  // namespace

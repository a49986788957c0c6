// The in-app purchaser over the desktop billing plug-in: loading once,
// product details, purchase outcomes, consumption, listeners, and what
// happens to answers once the purchaser is destroyed.
#include "velmo/IAPurchaser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "velmo/Log.h"
#include "engine/core/Director.h"
#include "engine/plugin/DesktopBilling.h"
#include "engine/plugin/PluginManager.h"

namespace {

using velmo::IAPurchaser;
using Zuver_Ediriz::ProductInfoStruct;

// Records every call, as text.
struct Recorder : velmo::InAppPurchaseListener {
  // Writes one product after another as id|title|description|price|flags|extra. The flags are four
  // digits in the order subscription, popular, bestbuy, listed, so 0001 is a listed product that
  // is no subscription. An empty list leaves the bare word "products", which still shows that the
  // call came.
  void OnGetProductsSuccess(std::vector<ProductInfoStruct> products) override {
    std::string line = "products";
    for (const auto& p : products) {
      line += " " + p.productid + "|" + p.title + "|" + p.description + "|" + p.price + "|" +
              std::to_string(p.subscription) + std::to_string(p.popular) + std::to_string(p.bestbuy) +
              std::to_string(p.listed) + "|" + p.extraText + p.value;
    }
    events.push_back(line);
  }
  // The quotes make an empty error text visible in the event.
  void OnGetProductsError(std::string error) override { events.push_back("products error '" + error + "'"); }
  // Data and signature go to fields of their own, so that events stays a list of fixed texts that
  // can be compared whole. The fields keep the latest successful purchase, even after a test
  // clears events.
  void OnPurchaseSuccess(std::string data, std::string signature) override {
    events.push_back("purchased");
    purchaseData = data;
    this->signature = signature;
  }
  void OnPurchaseError(std::string error) override { events.push_back("purchase error " + error); }
  void OnConsumeSuccess(std::string text) override { events.push_back("consumed " + text); }
  void OnConsumeError(std::string text) override { events.push_back("consume error " + text); }
  std::vector<std::string> events;
  std::string purchaseData, signature;
};

class IAPurchaserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plugin::PluginManager::getInstance()->resetForTesting();
    IAPurchaser::Destruct();
  }
  // The order matters. Destroying the purchaser first means that answers still queued find no one
  // when the tick runs them, and the recorder, a member of the fixture, is still alive at that
  // point. Only then are the plug-ins and the director reset for the next test.
  void TearDown() override {
    IAPurchaser::Destruct();
    Tick();
    plugin::PluginManager::getInstance()->resetForTesting();
    engine::Director::getInstance()->resetForTesting();
  }
  // Returns the shared purchaser with the fixture's recorder attached, whether or not loading
  // succeeded; tests that care ask IsLoaded().
  IAPurchaser* Loaded(const std::string& key = "store-key") {
    IAPurchaser* purchaser = IAPurchaser::GetInstance();
    purchaser->Load(key);
    purchaser->AddInAppListener(&recorder);
    return purchaser;
  }
  // Gives the tests the same plug-in object the purchaser uses, so they can script outcomes and
  // read its calls; loading it by name again doesn't replace it.
  plugin::DesktopBilling* Billing() {
    return dynamic_cast<plugin::DesktopBilling*>(plugin::PluginManager::getInstance()->loadPlugin("IAPGooglePlay"));
  }
  void Tick() { engine::Director::getInstance()->tick(); }
  Recorder recorder;
};

TEST_F(IAPurchaserTest, LoadConfiguresThePluginOnceWithTheFirstKey) {
  IAPurchaser* purchaser = Loaded("key-1");
  purchaser->Load("key-2");
  ASSERT_TRUE(purchaser->IsLoaded());
  plugin::DesktopBilling* billing = Billing();
  ASSERT_NE(billing, nullptr);
  // The second Load changes nothing: the key is still "key-1" and the plug-in was configured a
  // single time.
  EXPECT_EQ(billing->developerInfo(), (plugin::StringMap{{"AppKey", "key-1"}}));
  EXPECT_EQ(billing->callsForTesting("configDeveloperInfo").size(), 1u);
  EXPECT_EQ(billing->getResultListener(), purchaser);
}

TEST_F(IAPurchaserTest, WithoutThePluginNothingIsAskedAndTheNextLoadTriesAgain) {
  // Has to come before Loaded(), so that the first Load finds no plug-in.
  plugin::PluginManager::getInstance()->unregisterPlugin("IAPGooglePlay");
  IAPurchaser* purchaser = Loaded();
  EXPECT_FALSE(purchaser->IsLoaded());
  // Requests without a plug-in are dropped quietly; the listeners don't even get an error.
  purchaser->RequestForProducts({"chips_100"});
  purchaser->PurchaseProduct("chips_100", "me");
  purchaser->ConsumeProduct("a", "b");
  Tick();
  EXPECT_TRUE(recorder.events.empty());
  plugin::PluginManager::getInstance()->resetForTesting();  // the plug-in is there again
  purchaser->Load("store-key");
  EXPECT_TRUE(purchaser->IsLoaded());
}

TEST_F(IAPurchaserTest, ProductDetailsKeepTheStoreOrderAndMarkNonInappTypes) {
  IAPurchaser* purchaser = Loaded();
  Billing()->setProducts({
      {{"productId", "subs_1"}, {"title", "VIP"}, {"description", "Club"}, {"price", "9"}, {"type", "subs"}},
      {{"productId", "chips_1"}, {"title", "Chips"}, {"description", "Pile"}, {"price", "1"}, {"type", "inapp"}},
      {{"productId", "bare"}},
  });
  // The products were set as subs_1, chips_1, bare, but the answer follows the order of this
  // request. "unknown" is left out without an error.
  purchaser->RequestForProducts({"chips_1", "bare", "subs_1", "unknown"});
  EXPECT_TRUE(recorder.events.empty());  // answers arrive on the main thread's next tick
  Tick();
  // Only the type "inapp" clears the subscription digit: chips_1 shows 0001, while subs_1 and also
  // bare, which has no type at all, show 1001.
  EXPECT_EQ(recorder.events,
            std::vector<std::string>{"products chips_1|Chips|Pile|1|0001| bare||||1001| subs_1|VIP|Club|9|1001|"});
  purchaser->RequestForProducts({"none"});
  // Set before the tick, yet the request for "none" above still succeeds: the outcome is settled
  // when the request is made, and only its delivery waits.
  Billing()->script().set("requestProducts", plugin::Outcome::fail());
  purchaser->RequestForProducts({"chips_1"});
  Tick();
  EXPECT_EQ(recorder.events.at(1), "products");  // nothing known: an empty list all the same
  EXPECT_EQ(recorder.events.at(2), "products error ''");
}

TEST_F(IAPurchaserTest, PurchaseOutcomesReachTheListeners) {
  // The last row scripts a success for a product the store doesn't have, and the unknown product
  // still wins over the script.
  struct Row {
    plugin::Outcome outcome;
    const char* product;
    const char* event;
  } rows[] = {
      {plugin::Outcome::success(), "chips_100", "purchased"},
      {plugin::Outcome::refuse(), "chips_100", "purchase error Payment declined"},
      {plugin::Outcome::cancel(), "chips_100", "purchase error User cancelled"},
      {plugin::Outcome::fail(), "chips_100", "purchase error Billing unavailable"},
      {plugin::Outcome::success(), "no_such", "purchase error Item unavailable"},
  };
  IAPurchaser* purchaser = Loaded();
  for (const Row& row : rows) {
    recorder.events.clear();
    Billing()->script().set("payForProduct", row.outcome);
    purchaser->PurchaseProduct(row.product, "me");
    Tick();
    EXPECT_EQ(recorder.events, std::vector<std::string>{row.event}) << row.event;
  }
  // The successful one: purchase data first, signature second, the payload inside.
  EXPECT_NE(recorder.purchaseData.find("\"developerPayload\":\"me\""), std::string::npos) << recorder.purchaseData;
  // Only the first row wrote purchaseData and signature, and the failures after it left them
  // alone, so the success can still be examined after the loop.
  EXPECT_NE(recorder.purchaseData.find("\"productId\":\"chips_100\""), std::string::npos);
  // rfind with position 0 matches only at the start, which makes this a prefix check.
  EXPECT_EQ(recorder.signature.rfind("desktop-signature-", 0), 0u) << recorder.signature;
}

TEST_F(IAPurchaserTest, ConsumeHandsBothTextsInOrderAndReportsNothing) {
  IAPurchaser* purchaser = Loaded();
  purchaser->PurchaseProduct("chips_500", "me");
  Tick();
  ASSERT_EQ(Billing()->ownedPurchases().size(), 1u);
  // Taken as a copy, because consuming removes the entry from the owned purchases.
  const std::string token = Billing()->ownedPurchases()[0].token;
  purchaser->ConsumeProduct(token, recorder.signature);
  Tick();
  const auto calls = Billing()->callsForTesting("consume");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].params.at(0).getStringValue(), token);
  EXPECT_EQ(calls[0].params.at(1).getStringValue(), recorder.signature);
  EXPECT_TRUE(Billing()->ownedPurchases().empty());
  // Even after the tick there is no "consumed" or "consume error" event; the emptied list of owned
  // purchases is the only sign of success.
  EXPECT_EQ(recorder.events, std::vector<std::string>{"purchased"});
}

TEST_F(IAPurchaserTest, ListenersAreAddedOnceCalledInOrderAndRemovable) {
  IAPurchaser* purchaser = Loaded();
  Recorder second;
  // Removes itself while the purchaser is calling its listeners.
  struct SelfRemover : Recorder {
    // Records first and then leaves, so the call that triggers the removal is itself still noted.
    void OnPurchaseError(std::string error) override {
      Recorder::OnPurchaseError(error);
      IAPurchaser::GetInstance()->RemoveInAppListener(this);
    }
  } remover;
  purchaser->AddInAppListener(&recorder);  // again: ignored
  purchaser->AddInAppListener(nullptr);
  purchaser->AddInAppListener(&remover);
  purchaser->AddInAppListener(&second);
  purchaser->RemoveInAppListener(&second);
  purchaser->RemoveInAppListener(&second);  // not registered any more: ignored
  purchaser->AddInAppListener(&second);
  // The three are the recorder, the remover and the second listener; neither the repeated add nor
  // the null one counts.
  EXPECT_EQ(purchaser->ListenerCount(), 3u);
  // The remover drops out during this call. The second listener stands right after it and must
  // still be reached, so removal may not upset the walk through the list.
  purchaser->SignalProductPurchaseError("first");
  purchaser->SignalProductPurchaseError("second");
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"purchase error first", "purchase error second"}));
  EXPECT_EQ(remover.events, std::vector<std::string>{"purchase error first"});
  EXPECT_EQ(second.events, (std::vector<std::string>{"purchase error first", "purchase error second"}));
  purchaser->SignalProductConsumed("c");
  purchaser->SignalProductConsumeError("e");
  EXPECT_EQ(second.events.back(), "consume error e");
  // The purchaser was given plain pointers to these local objects. The remover has already left,
  // so after this only the fixture's recorder remains and nothing points to a local once the test
  // returns.
  purchaser->RemoveInAppListener(&second);
  EXPECT_EQ(purchaser->ListenerCount(), 1u);
}

TEST_F(IAPurchaserTest, AnswersStillQueuedAtDestructAreDropped) {
  IAPurchaser* purchaser = Loaded();
  purchaser->PurchaseProduct("chips_100", "me");
  purchaser->RequestForProducts({"chips_100"});
  IAPurchaser::Destruct();
  // Destroying the purchaser also unloads the plug-in, while both answers are still waiting for
  // the tick.
  EXPECT_FALSE(plugin::PluginManager::getInstance()->isLoaded("IAPGooglePlay"));
  Tick();
  EXPECT_TRUE(recorder.events.empty());
  // A new purchaser loads the plug-in afresh and starts without listeners.
  IAPurchaser* again = IAPurchaser::GetInstance();
  EXPECT_EQ(again->ListenerCount(), 0u);
  again->Load("store-key");
  EXPECT_TRUE(again->IsLoaded());
}

TEST_F(IAPurchaserTest, NeitherTheKeyNorPurchaseDataNorSignatureIsLogged) {
  std::vector<std::string> lines;
  velmo::Log::setConsoleSinkForTesting(
      [&lines](int, const std::string& tag, const std::string& line) { lines.push_back(tag + " " + line); });
  const uint32_t mask = velmo::Log::getInstance()->getLogMask();
  // Turns on every mask bit, so that a line of any level reaches the sink; the old mask is put
  // back below.
  velmo::Log::getInstance()->setLogMask(0xffffffffu);
  IAPurchaser* purchaser = Loaded("SECRET-STORE-KEY");
  purchaser->PurchaseProduct("chips_100", "me");
  Tick();
  // Passes the whole purchase data where a token would go, so the consume path handles the
  // sensitive text as well.
  purchaser->ConsumeProduct(recorder.purchaseData, recorder.signature);
  velmo::Log::getInstance()->setLogMask(mask);
  // The sink refers to the local list of lines and must be gone before that list is. It is removed
  // ahead of the ASSERTs, since a failing one leaves the test at once.
  velmo::Log::setConsoleSinkForTesting(nullptr);
  ASSERT_EQ(recorder.events, std::vector<std::string>{"purchased"});
  // Without any captured line the loop below would pass and prove nothing.
  ASSERT_FALSE(lines.empty());
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("SECRET-STORE-KEY"), std::string::npos) << line;
    EXPECT_EQ(line.find("purchaseToken"), std::string::npos) << line;
    EXPECT_EQ(line.find(recorder.signature), std::string::npos) << line;
  }
}

}  // namespace

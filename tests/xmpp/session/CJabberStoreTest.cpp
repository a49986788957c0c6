// The client's store side over a scripted session and the desktop billing
// plug-in: the store key and listener at login and logout, the product list
// and its details, and the purchase road (stored row, receipt, consume).

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "velmo/IAPurchaser.h"
#include "tests/xmpp/support/JabberSessionHarness.h"
#include "tests/xmpp/support/JabberWiringTestUtil.h"
#include "xmpp/tasks/platform/PaymentRecieptTask.h"
#include "xmpp/records/ProductAndOfferInfoStruct.h"
#include "velmo/SqliteHelper.h"
#include "engine/core/FileUtils.h"
#include "engine/plugin/DesktopBilling.h"
#include "engine/plugin/PluginManager.h"

namespace {

using session_testing::JabberSessionHarness;
using Zuver_Ediriz::ProductAndOfferInfoStruct;
using Zuver_Ediriz::ProductInfoStruct;

// Turns the client's six store signals into one list of text lines, so a test can check content
// and order with a single vector comparison. Deriving from has_slots lets sigslot drop the
// connections when either the log or the client's signals are destroyed, which matters because the
// session object is replaced while the log stays.
struct StoreLog : sigslot::has_slots<sigslot::single_threaded> {
  void Attach(CJabber* jabber) {
    jabber->SignalProductsDetails.connect(this, &StoreLog::OnDetails);
    jabber->SignalProductListError.connect(this, &StoreLog::OnListError);
    jabber->SignalProductPurchased.connect(this, &StoreLog::OnPurchased);
    jabber->SignalPurchaseError.connect(this, &StoreLog::OnPurchaseError);
    jabber->SignalReceiptAccepted.connect(this, &StoreLog::OnAccepted);
    jabber->SignalReceiptError.connect(this, &StoreLog::OnReceiptError);
  }
  // Reads the list without freeing or keeping it. A product with no details shows as its id, an
  // equals sign and nothing more: "vip=". The error suffix appears for a non-empty text, so a
  // failure with empty text yields the same line as a list without titles.
  void OnDetails(ProductAndOfferInfoStruct* offers) {
    std::string line = "details";
    for (const ProductInfoStruct* p : offers->getProducts()) line += " " + p->productid + "=" + p->title;
    events.push_back(line + (offers->error.empty() ? "" : " error " + offers->error));
  }
  void OnListError(std::string error) { events.push_back("list error " + error); }
  void OnPurchased(ProductInfoStruct* product) { events.push_back("purchased " + product->productid); }
  void OnPurchaseError(std::string error) { events.push_back("purchase error " + error); }
  // The data is kept apart from the event line, so the event tables stay short while the test can
  // still compare the whole JSON text.
  void OnAccepted(std::string data) {
    events.push_back("accepted");
    accepted = data;
  }
  void OnReceiptError(PaymentReceiptResult result) { events.push_back("receipt error " + result.code); }
  std::vector<std::string> events;
  std::string accepted;
};

// A session whose client has a store key, a platform and a game service,
// writing its purchase store into a fresh folder.
class CJabberStoreTest : public ::testing::Test {
 protected:
  // The writable path is set before the harness exists, and the settings are filled in before any
  // test opens the session, because login already uses the store key, the platform and the game
  // domain.
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "jabberstoreXXXXXX").string();
    // mkdtemp replaces the six X characters in place, so from here on the pattern holds the real
    // folder name. A failed ASSERT leaves SetUp at once, before a session is built on a folder
    // that does not exist.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern + "/";
    engine::FileUtils::getInstance()->setWritablePath(folder);
    h = std::make_unique<JabberSessionHarness>();
    buzz::XmppClientSettings* settings = h->jabber->GetSettings();
    settings->billingKey = "STORE-KEY";
    settings->platform = "android";
    settings->gameServiceDomain = "game.localhost";
    log.Attach(h->jabber);
  }
  // The order matters: the session goes first so that it no longer uses the store, then the
  // database is closed, and the folder it lives in is removed last. The purchase table test also
  // calls this by hand between rows, and the log's events survive such a call.
  void TearDown() override {
    h.reset();
    velmo::SqliteHelper::getInstance()->closeDatabase("PurchaseDb");
    plugin::PluginManager::getInstance()->resetForTesting();
    engine::FileUtils::getInstance()->setWritablePath("");
    // With an error code argument remove_all reports a failure there instead of throwing, so a
    // cleanup problem cannot end the test run.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  // Opens the session and answers its product-list request with `query`;
  // the keep-alive ping is answered too. Returns the product-list request.
  std::string Open(const std::string& query) {
    h->OpenSession();
    const std::string written = session_testing::AnswerProductList(*h, query);
    h->Receive("<iq type='result' id='ping' from='localhost'/>");
    h->Tick();  // the store's details answer, then the signal
    h->Tick();
    // Throws away what login has written up to here, so that a later TakeWritten, such as the one
    // in Buy, returns just the text of its own step.
    h->TakeWritten();
    return written;
  }
  // The cast gives null if the loaded plug-in is of another type. Tests script it and read its
  // call log through separate calls, so they depend on getting the same plug-in object each time.
  plugin::DesktopBilling* Billing() {
    return dynamic_cast<plugin::DesktopBilling*>(plugin::PluginManager::getInstance()->loadPlugin("IAPGooglePlay"));
  }
  // Reads the purchase table back as one "productId receipt" string per row. The result is a flat
  // map with 1-based keys: the first row's values are under "row1productId" and "row1receipt". An
  // empty table gives a row count of 0 and so an empty vector, and a row without a product id
  // starts with a space.
  std::vector<std::string> Rows() {
    auto rows = velmo::SqliteHelper::getInstance()->select("PurchaseDb", "SELECT productId, receipt FROM Purchases");
    std::vector<std::string> out;
    for (int i = 1; i <= rows["rowCount"].intValue; ++i) {
      const std::string n = std::to_string(i);
      out.push_back(rows["row" + n + "productId"].stringValue + " " + rows["row" + n + "receipt"].stringValue);
    }
    return out;
  }
  // Buys `product` at the desktop store; returns the receipt request sent.
  std::string Buy(const std::string& product) {
    // The purchase needs two scheduler passes before there is a receipt to flush: one for the
    // store's answer and one for the job that handles it. The result is an empty string when
    // nothing was sent, which the declined purchase checks.
    h->jabber->PurchaseProduct(product);
    h->Tick();  // the store's answer
    h->Tick();  // the client's main-thread job
    h->Flush();
    return h->TakeWritten();
  }
  // Returns the text between the first opening marker and the next closing one. For
  // "<token>abc</token>" the start is 0, the marker is 7 long and the end is 10, so 10 - 0 - 7 = 3
  // characters are taken. A missing marker and an empty element both give an empty string.
  static std::string Between(const std::string& text, const std::string& open, const std::string& close) {
    const std::size_t at = text.find(open);
    if (at == std::string::npos) return std::string();
    const std::size_t end = text.find(close, at + open.size());
    return end == std::string::npos ? std::string() : text.substr(at + open.size(), end - at - open.size());
  }

  std::string folder;
  std::unique_ptr<JabberSessionHarness> h;
  StoreLog log;
};

TEST_F(CJabberStoreTest, ALoginLoadsTheKeyRegistersAndAsksForProductsWithTheirDetails) {
  const std::string request =
      Open("<productid value='100'>chips_100</productid><productid>vip</productid><productid>chips_500</productid>");
  EXPECT_NE(request.find("to=\"game.localhost\""), std::string::npos) << request;
  EXPECT_NE(request.find("<query xmlns=\"game:iq:productlist\"><platform>android</platform></query>"),
            std::string::npos)
      << request;
  ASSERT_NE(Billing(), nullptr);
  EXPECT_EQ(Billing()->developerInfo(), (plugin::StringMap{{"AppKey", "STORE-KEY"}}));
  EXPECT_EQ(velmo::IAPurchaser::GetInstance()->ListenerCount(), 1u);
  const auto asked = Billing()->callsForTesting("requestProducts");
  ASSERT_EQ(asked.size(), 1u);
  // The three products travel in one call as three parameters in list order, so index 1 is the
  // second product, the one without a value attribute.
  ASSERT_EQ(asked[0].params.size(), 3u);
  EXPECT_EQ(asked[0].params[1].getStringValue(), "vip");
  // The desktop store knows two of the three; the third keeps no details.
  EXPECT_EQ(log.events, std::vector<std::string>{"details chips_100=100 Chips vip= chips_500=500 Chips"});
  // Checked before the logout so that the null further down proves the list was dropped and not
  // that it was never held.
  ASSERT_NE(h->jabber->GetProductOffers(), nullptr);
  // Logout: unregistered, the list dropped.
  h->Receive("</stream:stream>");
  ASSERT_TRUE(h->jabber->IsLoggedOut());
  // The purchaser is a process-wide singleton that outlives the session, so a listener left
  // registered here would point at a client that is gone.
  EXPECT_EQ(velmo::IAPurchaser::GetInstance()->ListenerCount(), 0u);
  EXPECT_EQ(h->jabber->GetProductOffers(), nullptr);
}

TEST_F(CJabberStoreTest, ARefusedProductListOrDetailsRequestIsReported) {
  h->OpenSession();
  h->Flush();
  // The id is read from the request itself, because an IQ answer is matched to its request by id.
  const std::string id = session_testing::IqIdContaining(h->TakeWritten(), "GetProductListTask");
  h->Receive("<iq type='error' id='" + id + "' from='game.localhost'><error xmlns='game:iq:productlist'>"
             "Store closed</error></iq>");
  h->Tick();
  EXPECT_EQ(log.events, std::vector<std::string>{"list error Store closed"});
  EXPECT_EQ(h->jabber->GetProductOffers(), nullptr);
  // A refused list ends the road early: with no products to ask about, the store is not called.
  EXPECT_TRUE(Billing()->callsForTesting("requestProducts").empty());
  // The store refusing the details: the held list carries the (empty) error text.
  log.events.clear();
  Billing()->script().set("requestProducts", plugin::Outcome::fail());
  // The list is built by hand and passed on as a raw pointer. The test does not delete it
  // afterwards, since the client holds it from then on.
  auto* offers = new ProductAndOfferInfoStruct();
  offers->products.push_back(new ProductInfoStruct());
  offers->products.back()->productid = "chips_100";
  h->jabber->GetProductsDetails(offers);
  h->Tick();
  h->Tick();
  EXPECT_EQ(log.events, std::vector<std::string>{"details chips_100="});
}

TEST_F(CJabberStoreTest, APurchaseIsStoredItsReceiptSentAndTheAnswerDecidesTheConsume) {
  // One purchase played against three server answers. Each reply needs exactly three %s in the
  // order id, token, signature, because a single snprintf call fills them all. A 409 conflict
  // counts as accepted and leads to a consume, while a 500 is reported and leaves the purchase
  // unconsumed.
  struct Row {
    const char* name;
    const char* reply;  // %s: id, then token text, then signature
    std::vector<std::string> events;
    bool consumed;
  } rows[] = {
      {"accepted",
       "<iq type='result' id='%s' from='localhost'><query xmlns='velmo:iq:payment'><token>%s</token>"
       "<signature>%s</signature></query></iq>",
       {"purchased chips_100", "accepted"}, true},
      {"already known",
       "<iq type='error' id='%s' from='localhost'><error code='409'>Conflict %s %s</error></iq>",
       {"purchased chips_100", "accepted"}, true},
      {"refused",
       "<iq type='error' id='%s' from='localhost'><error code='500'>Bad %s %s</error></iq>",
       {"purchased chips_100", "receipt error 500"}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row gets a new session, database and plug-in state. The calls stay paired: the
    // framework's own SetUp comes before the first TearDown here, and its own TearDown follows the
    // last SetUp.
    TearDown();
    SetUp();
    Open("<productid>chips_100</productid>");
    // Open has logged a "details" line, which has to go before the row's events are compared.
    log.events.clear();
    const std::string receipt = Buy("chips_100");
    // The payload of the purchase was the player's JID node.
    const auto paid = Billing()->callsForTesting("payForProduct");
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].params.at(1).getStringValue(), "me");
    ASSERT_EQ(Billing()->ownedPurchases().size(), 1u);
    // Taken by value, because it is compared again after the reply, when a consume may have
    // changed the store's own list.
    const plugin::DesktopBilling::Purchase purchase = Billing()->ownedPurchases()[0];
    // The receipt: set to the server, device ids, platform, the JSON in Base64, the signature, "v3".
    const std::string id = session_testing::IqIdContaining(receipt, "PaymentRecieptTask");
    ASSERT_FALSE(id.empty()) << receipt;
    EXPECT_EQ(receipt.find(" to="), std::string::npos) << receipt;
    const std::string token = Between(receipt, "<token>", "</token>");
    EXPECT_EQ(talk_common::PaymentRecieptTask::DecodeLenient(token), purchase.json());
    EXPECT_EQ(Between(receipt, "<signature>", "</signature>"), purchase.signature());
    EXPECT_NE(receipt.find("<platform>android</platform>"), std::string::npos) << receipt;
    EXPECT_NE(receipt.find("<inappversion>v3</inappversion>"), std::string::npos) << receipt;
    EXPECT_NE(receipt.find("<deviceid"), std::string::npos) << receipt;
    EXPECT_NE(receipt.find("<deviceid_secondary"), std::string::npos) << receipt;
    // Checked before the server answers, so the row is known to be stored whatever the answer will
    // be.
    EXPECT_EQ(Rows(), std::vector<std::string>{"chips_100 " + purchase.json()});
    char reply[2048];
    // snprintf cuts the text at the buffer size instead of writing past it. A cut reply would be
    // broken XML, so a much longer token needs a larger buffer.
    std::snprintf(reply, sizeof(reply), row.reply, id.c_str(), token.c_str(), purchase.signature().c_str());
    h->Receive(reply);
    h->Tick();
    EXPECT_EQ(log.events, row.events);
    const auto consumed = Billing()->callsForTesting("consume");
    ASSERT_EQ(consumed.size(), row.consumed ? 1u : 0u);
    if (row.consumed) {
      // The purchase data (decoded, or as sent) first, the signature second.
      EXPECT_EQ(consumed[0].params.at(0).getStringValue(), purchase.json());
      EXPECT_EQ(consumed[0].params.at(1).getStringValue(), purchase.signature());
      EXPECT_EQ(log.accepted, purchase.json());
    }
    // A refused receipt is an error of that one request and must not end the session.
    EXPECT_TRUE(h->jabber->IsLoggedIn());
  }
}

TEST_F(CJabberStoreTest, AFailedPurchaseIsReportedAndNothingIsStoredOrSent) {
  Open("<productid>chips_100</productid>");
  log.events.clear();
  // The outcome is set per plug-in method and after login, so the product list has already loaded
  // normally.
  Billing()->script().set("payForProduct", plugin::Outcome::refuse());
  EXPECT_EQ(Buy("chips_100"), "");
  EXPECT_EQ(log.events, std::vector<std::string>{"purchase error Payment declined"});
  EXPECT_TRUE(Rows().empty());
}

TEST_F(CJabberStoreTest, APurchaseOfAnUnlistedProductOrWhileClosedIsStillStored) {
  Open("<productid>chips_100</productid>");
  log.events.clear();
  // Not JSON: no product id, no product signalled; the receipt goes out all the same.
  h->jabber->OnPurchaseSuccess("not json", "sig-1");
  h->Tick();
  h->Flush();
  EXPECT_NE(h->TakeWritten().find("velmo:iq:payment"), std::string::npos);
  EXPECT_TRUE(log.events.empty());
  // Closed: the row is stored, the receipt dropped.
  h->Receive("</stream:stream>");
  ASSERT_TRUE(h->jabber->IsLoggedOut());
  h->TakeWritten();
  h->jabber->OnPurchaseSuccess("{\"productId\":\"chips_100\"}", "sig-2");
  h->Tick();
  EXPECT_TRUE(log.events.empty());  // no list is held any more
  // The first row has an empty product id, hence the leading space. Both rows are present, so
  // logging out does not clear the stored purchases.
  EXPECT_EQ(Rows(), (std::vector<std::string>{" not json", "chips_100 {\"productId\":\"chips_100\"}"}));
  // The receipt dropped while closed must not stay behind as a waiting job.
  EXPECT_EQ(h->jabber->PendingJobCount(), 0u);
}

}  // namespace

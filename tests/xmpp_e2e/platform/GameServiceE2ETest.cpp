// The platform tasks that hang from the session's client, on the process's
// one CJabber logged in through CMainApp to the real Prosody set-up over TLS,
// against the scripted game service (platform.json): a chat message to a
// kit-level player, a vCard stored and fetched back from the service's store,
// payment receipts (accepted, refused, already known with "409"), a store
// purchase's own road up to the consume, and script packets (to the service,
// and on the scripts' road). Receipts and the scripts' packets go to the
// connected server, as the client sends them; the set-up's server passes
// them on to the game service and answers from its own address, as the
// game's server does. Records are checked where the tasks hand them over:
// on the main thread.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"
#include "xmpp/session/CMainAppListener.h"
#include "xmpp/session/CMainAppPushListener.h"
#include "EngineSandbox.h"
#include "xmpp/tasks/platform/GetProductListTask.h"
#include "KitClient.h"
#include "velmo/LuaHelper.h"
#include "velmo/LuaObject.h"
#include "MainThread.h"
#include "xmpp/tasks/platform/MessagePushTask.h"
#include "OnlineMainApp.h"
#include "xmpp/tasks/platform/PaymentRecieptTask.h"
#include "PlatformServer.h"
#include "xmpp/tasks/platform/SendLuaInfoTask.h"
#include "velmo/SqliteHelper.h"
#include "TestTls.h"
#include "xmpp/records/VCardInfoStrt.h"
#include "engine/core/Director.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "engine/plugin/PluginManager.h"
#include "engine/plugin/PluginProtocol.h"
#include "jingle/buzz/SaslMechanism.h"

namespace rummy_test {
namespace {

const char kFacebookId[] = "2002";
const char kFacebookToken[] = "fbtok-platform";

// The picture the player stores (zero bytes included); platform.json's
// answer to a store carries the same bytes back.
const char kPicture[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01";
const std::string kPictureBytes(kPicture, sizeof(kPicture) - 1);

// The login's product-list request (answered with an error by the service).
struct ProductListSlot : sigslot::has_slots<sigslot::single_threaded> {
  void OnError(std::string text) { errors.push_back(text); }
  std::vector<std::string> errors;
};

struct Events : CMainAppListener {
  void OnLoggedIn() override { ++loggedIn; }
  void OnLoggedOut(int e, int, bool, bool) override {
    ++loggedOut;
    error = e;
  }
  int loggedIn = 0, loggedOut = 0, error = -1;
};

// Where the session hands the vCard records (main thread); takes them.
struct VcardListener : CMainAppPushListener, sigslot::has_slots<sigslot::single_threaded> {
  void OnVcardInfoSuccess(VCardInfoStrt* info) override { records.emplace_back(info); }
  void OnError() { ++errors; }  // the client's error signal
  std::vector<std::unique_ptr<VCardInfoStrt>> records;
  int errors = 0;
};

class GameServiceE2ETest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!g_server || !g_server->started()) GTEST_SKIP() << (g_server ? g_server->why() : "no server");
    ASSERT_TRUE(sandbox_.Open("platform-e2e"));
    TrustRoots(g_server->trustFile);
    app_ = std::make_unique<OnlineMainApp>();
    app_->SetConfig(MainAppConfig(g_server->env));
    app_->SetListener(&events_);
    app_->StartApp();
    jabber()->SignalProductListError.connect(&productList_, &ProductListSlot::OnError);
    engine::UserDefault::getInstance()->setStringForKey("FB_AccountIdKey", kFacebookId);
    engine::SecureStore::getInstance()->setStringForKey("FB_AccessTokenKey", kFacebookToken);
    app_->DoLoginMainApp();
    ASSERT_TRUE(TickUntil([&] { return events_.loggedIn + events_.loggedOut > 0; }));
    ASSERT_EQ(events_.loggedIn, 1) << "error " << events_.error;
    // Every login asks for the store's products; the service refuses, and the
    // refusal reaches the client's signal (its record freed on the main
    // thread) before the test goes on.
    ASSERT_TRUE(TickUntil([&] { return !productList_.errors.empty(); }));
    EXPECT_EQ(productList_.errors[0], talk_common::GetProductListTask::kDefaultError);
  }
  void TearDown() override {
    // Runs what the main-thread queue still holds while the session lives.
    for (int i = 0; i < 3; ++i) engine::Director::getInstance()->tick();
    app_.reset();
    sandbox_.Close();
  }

  CJabber* jabber() const { return app_->GetJabber(); }
  std::string me() const { return jabber()->GetMyJid().BareJid().Str(); }
  // The service's log line of the request in `ns` we sent (dir "in") or its
  // reply (dir "out"), the `n`-th of its kind from us (0-based).
  bool ServiceSaw(const std::string& dir, const std::string& ns, const std::string& type, ServiceLogLine* line,
                  int n = 0) {
    int seen = 0;
    const std::string self = me();
    return g_server->log().WaitFor(
        [&](const ServiceLogLine& l) {
          const std::string& who = dir == "in" ? l.from : l.to;
          if (l.dir != dir || l.ns != ns || l.type != type || who.rfind(self, 0) != 0) return false;
          return seen++ == n;
        },
        line);
  }

  EngineSandbox sandbox_;  // the test's stores and files
  Events events_;
  ProductListSlot productList_;
  VcardListener vcards_;  // outlives the session
  std::unique_ptr<CMainApp> app_;
};

// Notes the messages a kit-level player's MessagePushTask reports.
struct MessageSlot : sigslot::has_slots<> {
  KitClient* client = nullptr;
  void On(const buzz::Jid& from, const std::string& text, buzz::MessageReceivedType kind, bool) {
    client->Note(from.BareJid().Str() + "|" + text + "|" + std::to_string(kind));
  }
};

TEST_F(GameServiceE2ETest, AChatMessageFromTheSessionReachesAPlayer) {
  MessageSlot slot;  // outlives bob's tasks
  KitClient bob;
  slot.client = &bob;
  ASSERT_TRUE(bob.LogIn(g_server->Settings("bob", "bob-pw")));
  bob.Run([&] {
    auto* task = new buzz::MessagePushTask(bob.client());
    task->SignalMessageReceived.connect(&slot, &MessageSlot::On);
    task->Start();
  });
  ASSERT_TRUE(bob.GoAvailable());  // messages to a bare address go to available sessions
  jabber()->SendMessageW(buzz::Jid(g_server->Jid("bob")), "good game");
  const std::string expected = me() + "|good game|" + std::to_string(buzz::MESSAGE_TYPE_CHAT);
  EXPECT_TRUE(bob.WaitForNote(expected)) << ::testing::PrintToString(bob.Notes());
}

TEST_F(GameServiceE2ETest, AVcardIsStoredWithItsPictureAndFetchedBackFromTheStore) {
  VcardListener& slots = vcards_;
  app_->SetPushListener(&slots);
  jabber()->SignalVcardInfoError.connect(&slots, &VcardListener::OnError);
  const std::string node = jabber()->GetMyJid().node();
  auto* store = new VCardInfoStrt();
  store->photoPath = sandbox_.folder();
  store->photoData = kPictureBytes.data();
  store->photoDataLength = kPictureBytes.size();
  store->NICKNAME = "Meera";
  store->fb_id = node;
  jabber()->SetVCard(store);  // the client owns it now
  ASSERT_TRUE(TickUntil([&] { return slots.records.size() + slots.errors >= 1; }));
  ASSERT_EQ(slots.records.size(), 1u);
  // The store went out with every byte of the picture, type and nickname.
  ServiceLogLine request;
  ASSERT_TRUE(ServiceSaw("in", "velmo:game:vcards", "set", &request));
  const std::string base64 = buzz::SaslMechanism::Base64EncodeFromArray(kPictureBytes.data(), kPictureBytes.size());
  EXPECT_NE(request.xml.find("<BINVAL>" + base64 + "</BINVAL>"), std::string::npos) << request.xml;
  EXPECT_NE(request.xml.find("<TYPE>png</TYPE>"), std::string::npos);
  EXPECT_NE(request.xml.find("<NICKNAME>Meera</NICKNAME>"), std::string::npos);
  // The service's answer carries the picture: written as <own id>.<type>.
  EXPECT_EQ(slots.records[0]->photoPath, sandbox_.folder() + node + ".png");
  EXPECT_EQ(ReadFile(sandbox_.folder() + node + ".png"), kPictureBytes);

  // The fetch: the service answers from its store with what was stored.
  auto* fetch = new VCardInfoStrt();
  fetch->photoPath = sandbox_.folder() + "fetched-";
  fetch->fb_id = node;
  jabber()->GetVcardInfo(fetch);
  ASSERT_TRUE(TickUntil([&] { return slots.records.size() + slots.errors >= 2; }));
  ASSERT_EQ(slots.records.size(), 2u);
  ServiceLogLine reply;
  ASSERT_TRUE(ServiceSaw("out", "velmo:game:vcards", "result", &reply, 1));
  EXPECT_NE(reply.xml.find("<BINVAL>" + base64 + "</BINVAL>"), std::string::npos) << reply.xml;
  EXPECT_NE(reply.xml.find("<TYPE>png</TYPE>"), std::string::npos);
  // A fetch reads the nickname and the picture directly under the query
  // (the game server's fetch answer); the stored form nests them, so the
  // record comes back as asked and no file is written.
  EXPECT_EQ(slots.records[1]->fb_id, node);
  EXPECT_EQ(slots.records[1]->photoPath, sandbox_.folder() + "fetched-");
  EXPECT_TRUE(slots.records[1]->NICKNAME.empty());
  EXPECT_FALSE(std::filesystem::exists(sandbox_.folder() + "fetched-" + node + ".jpg"));
  EXPECT_EQ(slots.errors, 0);
}

// One receipt sent on the XMPP thread; its (ok, record) on the main thread.
struct ReceiptOutcome {
  bool done = false, ok = false;
  PaymentReceiptResult result;
};

TEST_F(GameServiceE2ETest, PaymentReceiptsAreAcceptedOrRefusedWithTheirRecords) {
  // The service's answers to receipts, in order (platform.json): accepted,
  // refused, already known.
  const std::string purchase = "{\"productId\":\"chips_100\",\"orderId\":\"GPA.1\"}";
  struct Row {
    const char* what;
    bool ok;
    PaymentReceiptResult expected;
  } rows[] = {
      // Accepted: the token comes back Base64 (wrapped over two lines) and decoded.
      {"accepted", true, {"server-signature", purchase, "", ""}},
      // Refused with a stanza error: the record keeps what was sent.
      {"refused", false, {"store-signature", purchase, "", ""}},
      // Already known: the legacy code (the error text is a child, not read).
      {"409", false, {"store-signature", purchase, "", "409"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ReceiptOutcome outcome;
    jabber()->StartNotifierTask([&outcome, purchase] {
      // No address: to the connected server, as the client sends receipts.
      auto* task = new talk_common::PaymentRecieptTask();
      task->SendPaymentReceipt(buzz::Jid(), "device-1", purchase, "store-signature", "android", "android-id-1");
      task->callback = [&outcome](bool ok, PaymentReceiptResult* result) {
        std::unique_ptr<PaymentReceiptResult> owned(result);
        outcome.done = true;
        outcome.ok = ok;
        if (owned) outcome.result = *owned;
      };
      task->Start();
    });
    ASSERT_TRUE(TickUntil([&] { return outcome.done; }));
    EXPECT_EQ(outcome.ok, row.ok);
    EXPECT_EQ(outcome.result.token, row.expected.token);
    EXPECT_EQ(outcome.result.signature, row.expected.signature);
    EXPECT_EQ(outcome.result.error, row.expected.error);
    EXPECT_EQ(outcome.result.code, row.expected.code);
  }
  // What the service received through the server: the receipt in Base64
  // with the device fields, from the player's own address.
  ServiceLogLine request;
  ASSERT_TRUE(ServiceSaw("in", "velmo:iq:payment", "set", &request));
  EXPECT_EQ(request.to, g_server->gameDomain);
  const std::string token = buzz::SaslMechanism::Base64EncodeFromArray(purchase.data(), purchase.size());
  for (const std::string& part : std::vector<std::string>{"<deviceid>device-1</deviceid>", "<deviceid_secondary>android-id-1</deviceid_secondary>",
        "<platform>android</platform>", "<token>" + token + "</token>",
        "<signature>store-signature</signature>", "<inappversion>v3</inappversion>"}) {
    EXPECT_NE(request.xml.find(part), std::string::npos) << part << " in " << request.xml;
  }
  EXPECT_TRUE(jabber()->IsLoggedIn());
}

// The client's receipt signals (main thread).
struct ReceiptSlots : sigslot::has_slots<sigslot::single_threaded> {
  void OnAccepted(std::string token) { accepted.push_back(token); }
  void OnError(PaymentReceiptResult result) { errors.push_back(result); }
  std::vector<std::string> accepted;
  std::vector<PaymentReceiptResult> errors;
};

TEST_F(GameServiceE2ETest, AStorePurchaseIsKeptItsReceiptAcceptedAndThePurchaseConsumed) {
  // The store's road: the purchase row is stored, the receipt goes to the
  // connected server, the service accepts it (its next receipt answer), and
  // the store is asked to consume what the answer names.
  ReceiptSlots slots;
  jabber()->SignalReceiptAccepted.connect(&slots, &ReceiptSlots::OnAccepted);
  jabber()->SignalReceiptError.connect(&slots, &ReceiptSlots::OnError);
  // The store plug-in the login loaded (the same instance comes back).
  plugin::PluginProtocol* store = plugin::PluginManager::getInstance()->loadPlugin("IAPGooglePlay");
  ASSERT_NE(store, nullptr);
  store->clearCallsForTesting();
  const std::string purchase = "{\"productId\":\"gems_5\",\"purchaseToken\":\"t-'1\"}";
  jabber()->OnPurchaseSuccess(purchase, "store-signature");  // as the store calls it, from any thread
  ASSERT_TRUE(TickUntil([&] { return slots.accepted.size() + slots.errors.size() > 0; }));
  EXPECT_TRUE(slots.errors.empty());
  // The answer's token (decoded) and signature are what the store consumes.
  const std::string accepted = "{\"productId\":\"chips_100\",\"orderId\":\"GPA.1\"}";
  ASSERT_EQ(slots.accepted, std::vector<std::string>{accepted});
  const auto consumed = store->callsForTesting("consume");
  ASSERT_EQ(consumed.size(), 1u);
  EXPECT_EQ(consumed[0].params.at(0).getStringValue(), accepted);
  EXPECT_EQ(consumed[0].params.at(1).getStringValue(), "server-signature");
  // The receipt the service got carries the purchase as the store gave it.
  // (the latest receipt from us: it was answered, so it is in the log).
  ServiceLogLine request;
  for (const ServiceLogLine& line : g_server->log().Read()) {
    if (line.dir == "in" && line.ns == "velmo:iq:payment" && line.from.rfind(me(), 0) == 0) request = line;
  }
  const std::string token = buzz::SaslMechanism::Base64EncodeFromArray(purchase.data(), purchase.size());
  EXPECT_NE(request.xml.find("<token>" + token + "</token>"), std::string::npos) << request.xml;
  // The row, values as given (bound, so the quote is harmless).
  velmo::SqliteHelper::SelectMap rows =
      velmo::SqliteHelper::getInstance()->select("PurchaseDb", "SELECT productId, receipt FROM Purchases");
  EXPECT_EQ(rows["rowCount"].intValue, 1);
  EXPECT_EQ(rows["row1productId"].stringValue, "gems_5");
  EXPECT_EQ(rows["row1receipt"].stringValue, purchase);
  EXPECT_TRUE(jabber()->IsLoggedIn());
}

TEST_F(GameServiceE2ETest, AScriptPacketIsAnsweredAndTheAnswerReachesItsCallback) {
  velmo::LuaObject packet;
  packet.insertVal("b", velmo::LuaParam(true));
  packet.insertVal("a", velmo::LuaParam(7));
  packet.insertVal("name", velmo::LuaParam("Asha"));
  packet.insertVal("hand", velmo::LuaParam(std::vector<std::string>{"3H", "4H"}));
  auto* nested = new velmo::LuaObject();
  nested->insertVal("x", velmo::LuaParam(-3));
  packet.insertVal("deep", velmo::LuaParam(nested));  // owned by `packet`
  bool done = false, ok = false;
  std::unique_ptr<velmo::LuaObject> answer;
  const std::string to = g_server->gameDomain;
  jabber()->StartNotifierTask([&, packet, to] {
    auto* task = new talk_common::SendLuaInfoTask();
    task->SendLuaInfo(to, packet);
    task->callback = [&](bool replyOk, velmo::LuaObject* result) {
      answer.reset(result);
      ok = replyOk;
      done = true;
    };
    task->Start();
  });
  ASSERT_TRUE(TickUntil([&] { return done; }));
  ASSERT_TRUE(ok);
  ASSERT_TRUE(answer);
  // "score" is text; "player" had child elements, so it is a table (its own
  // text dropped).
  EXPECT_EQ(answer->getVal("score").kind, velmo::LuaParam::KIND_STRING);
  EXPECT_EQ(answer->getVal("score").stringValue, "42");
  const velmo::LuaParam player = answer->getVal("player");
  ASSERT_EQ(player.kind, velmo::LuaParam::KIND_TABLE);
  ASSERT_NE(player.object, nullptr);
  EXPECT_EQ(player.object->getVal("name").stringValue, "Asha");
  EXPECT_EQ(player.object->getVal("seat").stringValue, "2");
  EXPECT_EQ(player.object->getMap().size(), 2u);
  // What the service received: keys in byte order, booleans as 1, a list empty.
  ServiceLogLine request;
  ASSERT_TRUE(ServiceSaw("in", "game:iq:luaInfo", "set", &request));
  EXPECT_NE(request.xml.find("<luaData><a>7</a><b>1</b><deep><x>-3</x></deep><hand /><name>Asha</name></luaData>"),
            std::string::npos)
      << request.xml;
}

TEST_F(GameServiceE2ETest, AScriptsPacketGoesToTheConnectedServerAndItsAnswerReachesTheScript) {
  // The scripts' road: the bridge hook sends without an address, to the
  // connected server; the server passes it on to the service, and the
  // service's answer reaches the script's callback (which borrows the table).
  CJabber::InstallSendLuaInfoHook();
  velmo::LuaObject packet;
  packet.insertVal("seat", velmo::LuaParam(3));
  bool done = false, ok = false;
  std::string score, name;
  velmo::LuaHelper::bridgeHooks().sendLuaInfo(packet, [&](bool replyOk, velmo::LuaObject* result) {
    done = true;
    ok = replyOk;
    if (!result) return;
    score = result->getVal("score").stringValue;
    const velmo::LuaParam player = result->getVal("player");
    if (player.kind == velmo::LuaParam::KIND_TABLE && player.object) name = player.object->getVal("name").stringValue;
  });
  ASSERT_TRUE(TickUntil([&] { return done; }));
  EXPECT_TRUE(ok);
  EXPECT_EQ(score, "42");
  EXPECT_EQ(name, "Asha");
  // The service got the packet from the player through the server.
  bool seen = false;
  for (const ServiceLogLine& line : g_server->log().Read()) {
    seen = seen || (line.dir == "in" && line.ns == "game:iq:luaInfo" && line.from.rfind(me(), 0) == 0 &&
                    line.xml.find("<luaData><seat>3</seat></luaData>") != std::string::npos);
  }
  EXPECT_TRUE(seen);
  EXPECT_TRUE(jabber()->IsLoggedIn());
}

}  // namespace
}  // namespace rummy_test

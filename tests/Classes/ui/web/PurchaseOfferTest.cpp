// A purchase offer end to end: the web actions "open_sku" and
// "open_offer_wall" through the application's own port, over the product
// list the XMPP client holds and the desktop store plug-in. Before the list
// (and the store's details) the actions wait; then the offer's popup shows
// the product, "Cancel" buys nothing and "Purchase" asks the store.
// Screenshots go to screenshots/web/.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/web/WebActionDispatcher.h"
#include "Classes/ui/web/WebPageCallbacks.h"
#include "engine/gfx/Label.h"
#include "engine/plugin/DesktopBilling.h"
#include "engine/plugin/PluginManager.h"
#include "engine/ui/ScrollView.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "velmo/IAPurchaser.h"
#include "xmpp/records/ProductAndOfferInfoStruct.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"

namespace {

// The tests read the offer through child(kOfferTag): null means no offer shows, whether it never
// opened or has closed.
constexpr int kOfferTag = 3211;
// Tag of the dialog that shows while a purchase runs. It must be absent when nothing was asked of
// the store.
constexpr int kLoadingTag = 3001;

// Makes a list whose products carry an id and nothing else, so a title, description or price seen
// later can only come from the store. Each call allocates a new list, which lets one test hand
// over two lists in turn.
Zuver_Ediriz::ProductAndOfferInfoStruct* listed(std::initializer_list<const char*> ids) {
  auto* offers = new Zuver_Ediriz::ProductAndOfferInfoStruct();
  for (const char* id : ids) {
    auto* product = new Zuver_Ediriz::ProductInfoStruct();
    product->productid = id;
    offers->products.push_back(product);
  }
  return offers;
}

}  // namespace

// Joins a real session, the purchaser and the desktop store to the harness's screens. A test puts
// a list into the session's client, dispatches an action and then reads the popup from the scene
// and the purchases from the store.
class PurchaseOfferTest : public ScreenHarness {
 protected:
  void SetUp() override {
    ScreenHarness::SetUp();
    runPlainScene();
    session_ = std::make_unique<CMainApp>();
    // The application gets a bare pointer while session_ keeps the ownership, so TearDown has to
    // register null before it destroys the session.
    app_->registerWithSession(session_.get());
    velmo::IAPurchaser::GetInstance()->Load("STORE-KEY");
    // The cast gives null if the plug-in under that name is of another class. The assertion then
    // ends SetUp and gtest skips the test body, so no test uses a null billing_.
    billing_ = dynamic_cast<plugin::DesktopBilling*>(plugin::PluginManager::getInstance()->loadPlugin("IAPGooglePlay"));
    ASSERT_NE(billing_, nullptr);
    // Both products are known to the store from the start. A test chooses with listed() which of
    // them the client's list names.
    billing_->setProducts({{{"productId", "chips_100"}, {"title", "Pack (Devede Zovaz)"}, {"description", "100 chips"},
                            {"price", "Rs 10"}, {"type", "inapp"}},
                           {{"productId", "chips_500"}, {"title", "Big Pack (Devede Zovaz)"},
                            {"description", "500 chips"}, {"price", "Rs 40"}, {"type", "inapp"}}});
    // The client listens to the store while logged in; this scene has no login.
    velmo::IAPurchaser::GetInstance()->AddInAppListener(session_->GetJabber());
  }
  // Takes things down against the order of SetUp. The listener is removed while the client it
  // points to still exists, the application lets go of the session before the session is
  // destroyed, and the harness goes last.
  void TearDown() override {
    velmo::IAPurchaser::GetInstance()->RemoveInAppListener(session_->GetJabber());
    // A test may end with a dialog still open, as the first one does with the loading dialog.
    // There may also be no layer at all, hence the check.
    if (engine::Node* layer = sceneLayer()) layer->removeAllChildrenWithCleanup(true);
    app_->registerWithSession(nullptr);
    session_.reset();
    velmo::IAPurchaser::Destruct();
    plugin::PluginManager::getInstance()->resetForTesting();
    ScreenHarness::TearDown();
  }
  // Returns true when the action is done with and false when its link should stay pending. The
  // port is dereferenced unchecked, so the screens must be installed: after Screens::uninstall a
  // test must install them again before it dispatches.
  bool dispatch(const web::ActionMap& values) {
    return web::processReceivedUrlWithActionKeyAndCallbackTypeAndInvokeType(values, "", web::kNoAdDialog,
                                                                            web::kDeepLinkSource, *web::actionPort());
  }
  // Walks down the dialog by tags, with the button's own tag as the last step. The result is null
  // while no offer shows, so the tests assert it before they tap.
  engine::Node* offerButton(int buttonTag) const {
    engine::Node* dialog = child(kOfferTag);
    return dialog ? driver_->findByTagPath("10100/10101/2100/" + std::to_string(buttonTag), dialog) : nullptr;
  }
  std::string offerText() const {
    engine::Node* dialog = child(kOfferTag);
    auto* scroll =
        dialog ? dynamic_cast<engine::ui::ScrollView*>(driver_->findByTagPath("10100/10101/10103/10107", dialog)) : nullptr;
    auto* label = scroll ? dynamic_cast<engine::Label*>(scroll->getChildByTag(PopUpDialog::kMessageLabelTag)) : nullptr;
    return label ? label->getString() : "<none>";
  }
  // The client holds the server's list; the store's details arrive on later ticks.
  void listArrives(Zuver_Ediriz::ProductAndOfferInfoStruct* offers) {
    session_->GetJabber()->GetProductsDetails(offers);
    // Without these steps the first product would still have no title, and open_sku would return
    // false.
    driver_->advance(0.1f);
    driver_->advance(0.1f);
  }

  // Declared as an owner so that the session lives through the whole test and ends at a chosen
  // point of TearDown.
  std::unique_ptr<CMainApp> session_;
  // Borrowed from the plug-in manager and not deleted here.
  plugin::DesktopBilling* billing_ = nullptr;
};

// Takes one session through three states: no list, a list without titles, and a list with the
// store's details. Only in the last does open_sku get as far as looking for the product.
TEST_F(PurchaseOfferTest, TheOfferWaitsForTheListThenBuysThroughTheStore) {
  ASSERT_NE(web::actionPort(), nullptr);
  EXPECT_EQ(app_->getProductsAndOffersInfo(), nullptr);
  EXPECT_FALSE(dispatch({{"open_sku", "chips_500"}})) << "no list yet: the link stays pending";
  EXPECT_FALSE(dispatch({{"open_offer_wall", ""}}));

  // The list without the store's details: held, but its first product has no title yet.
  session_->GetJabber()->GetProductsDetails(listed({"chips_100", "chips_500"}));
  EXPECT_NE(app_->getProductsAndOffersInfo(), nullptr);
  // The offer wall needs only a held list, while open_sku also needs the first product's title.
  // The same moment therefore gives true here and false on the next line.
  EXPECT_TRUE(dispatch({{"open_offer_wall", ""}}));
  EXPECT_FALSE(dispatch({{"open_sku", "chips_500"}}));
  driver_->advance(0.1f);
  driver_->advance(0.1f);
  ASSERT_EQ(app_->getProductsAndOffersInfo()->products.front()->title, "Pack (Devede Zovaz)");

  // An unknown id counts as handled, so the link is not kept for another try.
  EXPECT_TRUE(dispatch({{"open_sku", "vip"}}));
  EXPECT_EQ(child(kOfferTag), nullptr) << "an id no product has shows nothing";

  EXPECT_TRUE(dispatch({{"open_sku", "chips_500"}}));
  driver_->tick();
  ASSERT_NE(child(kOfferTag), nullptr);
  // The text is the description, an empty line and the price. All of it comes from the store,
  // since the list gave only the id.
  EXPECT_EQ(offerText(), "500 chips\n\nPrice: Rs 40");
  screenshot("web", "purchase_offer");

  ASSERT_NE(offerButton(PopUpDialog::kNegativeButtonTag), nullptr);
  driver_->tap(offerButton(PopUpDialog::kNegativeButtonTag));
  driver_->advance(0.5f);
  EXPECT_EQ(child(kOfferTag), nullptr);
  EXPECT_TRUE(billing_->ownedPurchases().empty()) << "Cancel buys nothing";

  // Cancel closed the first popup, so the purchase needs a new one.
  ASSERT_TRUE(dispatch({{"open_sku", "chips_500"}}));
  driver_->tick();
  ASSERT_NE(offerButton(PopUpDialog::kPositiveButtonTag), nullptr);
  driver_->tap(offerButton(PopUpDialog::kPositiveButtonTag));
  driver_->advance(0.1f);
  // After 0.1 seconds the store already holds the purchase while the loading dialog still shows.
  ASSERT_EQ(billing_->ownedPurchases().size(), 1u);
  EXPECT_EQ(billing_->ownedPurchases()[0].productId, "chips_500");
  EXPECT_NE(child(kLoadingTag), nullptr) << "Purchasing... shows while the store works";
  screenshot("web", "purchase_offer_purchasing");
}

// The store knows chips_500 all along, yet the offer appears only once the held list names it. The
// second list takes the place of the first and is not merged into it.
TEST_F(PurchaseOfferTest, ANewListReplacesTheOneTheOfferReads) {
  listArrives(listed({"chips_100"}));
  EXPECT_TRUE(dispatch({{"open_sku", "chips_500"}}));
  EXPECT_EQ(child(kOfferTag), nullptr);
  listArrives(listed({"chips_500"}));
  EXPECT_TRUE(dispatch({{"open_sku", "chips_500"}}));
  driver_->tick();
  EXPECT_NE(child(kOfferTag), nullptr);
}

TEST_F(PurchaseOfferTest, AnOfferLeftOpenAfterTheScreensGoBuysNothingWhenTapped) {
  // The screens (and the web actions with them) go while the offer shows;
  // its buttons then reach nothing that is gone.
  struct Row {
    const char* what;
    int button;
  };
  // Both rows share one store, so a purchase made in the first would also fail the second.
  for (const Row row : {Row{"Purchase", PopUpDialog::kPositiveButtonTag}, Row{"Cancel", PopUpDialog::kNegativeButtonTag}}) {
    SCOPED_TRACE(row.what);
    listArrives(listed({"chips_500"}));
    ASSERT_TRUE(dispatch({{"open_sku", "chips_500"}}));
    driver_->tick();
    ASSERT_NE(offerButton(row.button), nullptr);
    // This removes the port but leaves the popup in the scene, and the popup's callback must cope
    // with that when its button is tapped.
    Screens::uninstall(app_->get());
    ASSERT_EQ(web::actionPort(), nullptr);
    driver_->tap(offerButton(row.button));
    driver_->advance(0.5f);
    EXPECT_EQ(child(kOfferTag), nullptr) << "the offer closes";
    EXPECT_TRUE(billing_->ownedPurchases().empty());
    EXPECT_EQ(child(kLoadingTag), nullptr) << "no Purchasing... for a purchase never asked";
    // The next row dispatches through the port again, so the screens have to be back first.
    Screens::install(app_->get());
  }
}

// The gallery's chat, store and bonus screens: a private chat, the daily
// bonus calendar, the buy-chips dialog, the coupon screens, the chips
// win/lose popup, the promotional games and the web view layer.
#include <functional>
#include <memory>
#include <string>

#include "Classes/app/AppScreens.h"
#include "Classes/app/CPPPromotionalGame.h"
#include "Classes/app/LobbyFace.h"
#include "Classes/app/SocialFace.h"
#include "Classes/app/TableFace.h"
#include "Classes/app/WebFace.h"
#include "Classes/model/RummyGame.h"
#include "Classes/model/RummyPlayer.h"
#include "Classes/ui/social/BuyChipsDialog.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/table/TableHudWidgets.h"
#include "Classes/ui/web/WebViewLayer.h"
#include "GalleryScreen.h"
#include "GalleryStage.h"
#include "GalleryTables.h"
#include "engine/core/Node.h"
#include "xmpp/records/CPPAdminMessage.h"
#include "xmpp/records/TableInfoStruct.h"

namespace rummy_tool {

namespace {

// The lobby with a dialog made by `open` on it.
void onLobby(GalleryStage& stage, const std::function<void()>& open) {
    // The callback is called once, between the two waits and before this function returns, so a
    // lambda may capture the stage by reference. The first wait settles the lobby, the second
    // gives the opened dialog time to appear.
    stage.runLobby();
    stage.advance(0.3);
    open();
    stage.advance(0.5);
}

void showDailyBonus(GalleryStage& stage) {
    onLobby(stage, [] {
        auto message = std::make_shared<CPPAdminMessage>();
        message->message = "Come back every day for bigger bonuses!";
        message->offer = "Buy now and get double chips";
        message->loyalty_bonus.today = 3;
        // Seven days of bonuses rising by 100: i = 0 gives 100 and i = 6 gives 700. The label of
        // each is left empty.
        for (int i = 0; i < 7; ++i) message->loyalty_bonus.bonuses.push_back({"", 100 * (i + 1)});
        // The message goes in through the same face the application handles admin messages by, so
        // the calendar is opened by the application and not built here.
        TableFace::current()->processAdminMsgData(message);
    });
}

// The dialog is opened by a static call and places itself, so there is no layer to check or add.
void showBuyChips(GalleryStage& stage) {
    stage.runLobby();
    stage.advance(0.3);
    Zuver_Ediriz::BuyChipsDialogStruct record;
    record.message = "Your chips are running low. Top up to keep playing.";
    record.buyChipsLabel = "Buy Chips";
    record.otherOffersLabel = "Other Offers";
    // The callback ignores the choice it is given, so a press on either button starts nothing
    // further from here.
    BuyChipsDialog::showBuyChipsDialog(record, [](int) {});
    stage.advance(0.5);
}

void showWebView(GalleryStage& stage) {
    stage.runLobby();
    stage.advance(0.3);
    WebViewLayer* layer = WebViewLayer::createWebView();
    // Without a layer or a scene to hold it the function stops before any title or address is set.
    if (!layer || !stage.sceneLayer()) return;
    layer->setTag(WebViewLayer::kPlainLayerTag);
    // The web view joins the scene first and is then given its view, title and address.
    stage.sceneLayer()->addChild(layer, 99999);
    layer->SetViewForProfileAndFunds(engine::Size(0, 0), false, true);
    layer->setTitleToWebView("Add Cash");
    layer->setURLToWebView("https://www.quandrelo.test/addcash.php");
    stage.advance(0.2);
}

// Other games on offer; the application lends its list for the call only.
void showPromotions(GalleryStage& stage) {
    stage.runLobby();
    stage.advance(0.3);
    // The promotional dialog belongs to AppStoreScreens, so the general screens object is cast; if
    // it is of another type the cast gives null and no popup is made.
    auto* screens = dynamic_cast<AppStoreScreens*>(SocialFace::current()->getScreens());
    // The two games show both cases: the first has an address to open, the second has none. Both
    // are locals whose addresses are passed below, so the popup may not rely on them after this
    // function ends.
    CPPPromotionalGame first{"Marble Ridge", "", "https://games.quandrelo.test/tp"};
    CPPPromotionalGame second{"Lantern Quest", "", ""};
    engine::Node* popup = screens ? screens->createPromotionalGamesLayer({&first, &second}) : nullptr;
    if (popup && stage.sceneLayer()) stage.sceneLayer()->addChild(popup, 50, 4330);
    stage.advance(0.5);
}

// The private message dialog, opened from another player's seat at a table.
void showPrivateChatDialog(GalleryStage& stage) {
    GamePlayLayer* layer = galleryShowTable(stage, galleryTableSnapshot("Public", 6, 4));
    RummyGame* game = SocialFace::current()->getRummyGame();
    // The player at index 2 is tested here because the next line builds a RummyPlayer from that
    // pointer.
    if (!layer || !game || !game->getPlayerAtIndex(2)) return;
    // A local player is built from the seat's one, so the dialog is opened with a separate object
    // that lasts until the end of this function, through the final advance.
    const RummyPlayer player(game->getPlayerAtIndex(2));
    table_hud::openPrivateMessageDialog(layer, player);
    stage.advance(0.5);
}

}  // namespace

// Entries carry true when they stand on the lobby and false for the one opened at a table. The
// group changes from social to store to web within the same list.
GalleryScreens gallerySocialScreens() {
    return {
        {"social", "private_chat", true,
         [](GalleryStage& stage) {
             onLobby(stage, [] { LobbyFace::current()->showChatLayerFor("asha@quandrelo.test", false); });
         }},
        {"social", "private_chat_dialog", false, showPrivateChatDialog},
        {"social", "daily_bonus", true, showDailyBonus},
        {"store", "buy_chips", true, showBuyChips},
        {"store", "redeem_coupon", true,
         [](GalleryStage& stage) {
             onLobby(stage, [] { WebFace::current()->showRedeemCouponCodeLayer("WELCOME50"); });
         }},
        {"store", "coupon_result", true,
         [](GalleryStage& stage) {
             // The stage is captured by reference, which holds because onLobby runs the lambda
             // before it returns.
             onLobby(stage, [&stage] { stage.showCouponCodeResponseLayer("Coupon applied", "500"); });
         }},
        {"store", "chips_won", true,
         [](GalleryStage& stage) {
             onLobby(stage, [&stage] {
                 // The last argument is the win flag: true here and false in the chips_lost entry,
                 // which otherwise differs just in its message.
                 stage.showWinLoseChipsPopupDialog("You have 1,200 chips now", "key", true);
             });
         }},
        {"store", "chips_lost", true,
         [](GalleryStage& stage) {
             onLobby(stage, [&stage] {
                 stage.showWinLoseChipsPopupDialog("You have 200 chips left", "key", false);
             });
         }},
        {"store", "promotional_games", true, showPromotions},
        {"web", "web_view", true, showWebView},
    };
}

}  // namespace rummy_tool

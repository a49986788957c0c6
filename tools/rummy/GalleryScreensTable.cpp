// The gallery's table screens: points tables of two and six seats mid-round
// with my hand grouped, a 21-card table, a pool table, the table's menu and
// the pool's split prize, the gift store and a player's profile.
#include <memory>
#include <string>
#include <vector>

#include "Classes/app/CPPGiftStoreItemSuccess.h"
#include "Classes/app/TableFace.h"
#include "Classes/model/RummyGame.h"
#include "Classes/model/RummyPlayer.h"
#include "Classes/ui/table/AutoSplitWinnerLayer.h"
#include "Classes/ui/table/BackMenuLayer.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/table/GiftLayer.h"
#include "Classes/ui/table/PlayerInformationViewLayer.h"
#include "GalleryScreen.h"
#include "GalleryStage.h"
#include "GalleryTables.h"
#include "xmpp/records/AutoSplitPlayerResultStruct.h"
#include "xmpp/records/TableInfoStruct.h"
#include "xmpp/records/VirtualGiftStore.h"

namespace rummy_tool {

namespace {

// Clubs 1-4 (pure), diamonds 5-7 (pure), the three sevens of the other
// suits (a set), and three odd cards.
const std::vector<int> kHand13 = {1, 2, 3, 4, 18, 19, 20, 33, 46, 7, 25, 38, 10};
const std::vector<int> kGroups13 = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3};

void showPoints(GalleryStage& stage, int seats, int mine) {
    GamePlayLayer* layer = galleryShowTable(stage, galleryTableSnapshot("Public", seats, mine));
    galleryDealHand(stage, layer, kHand13, kGroups13);
}

// Three runs of seven: clubs, diamonds and spades 1-7.
void showTwentyOne(GalleryStage& stage) {
    stage.setInteractive21TutorialFromLink(true);
    GamePlayLayer* layer = galleryShowTable(stage, galleryTableSnapshot("TwentyOneCards", 6, 4));
    std::vector<int> codes, groups;
    for (int suit = 0; suit < 3; ++suit) {
        const int first = suit == 2 ? 40 : 1 + 13 * suit;
        for (int c = first; c < first + 7; ++c) {
            codes.push_back(c);
            groups.push_back(suit);
        }
    }
    galleryDealHand(stage, layer, codes, groups);
}

// The table's own menu, slid in by the back key.
void showTableMenu(GalleryStage& stage) {
    GamePlayLayer* layer = galleryShowTable(stage, galleryTableSnapshot("Public", 2, 1));
    galleryDealHand(stage, layer, kHand13, kGroups13);
    auto* menu = layer ? dynamic_cast<BackMenuLayer*>(layer->getChildByTag(BackMenuLayer::kTag)) : nullptr;
    if (menu) menu->onBackPressed();
    stage.advance(0.6);
}

// A pool ended by agreement: the prize split between two players.
void showAutoSplit(GalleryStage& stage) {
    galleryShowTable(stage, galleryTableSnapshot("Pool 101", 3, 1));
    Zuver_Ediriz::AutoSplitPlayerResultStruct result;
    const char* names[] = {"Asha", "Me"};
    for (int i = 0; i < 2; ++i) {
        const std::string address = names[i] + std::string("@quandrelo.test");
        result.players.push_back({names[i], std::to_string(12550 * (i + 1)), address, ""});
    }
    AutoSplitWinnerLayer* board = AutoSplitWinnerLayer::createAutoSplitWinnerLayer(&result);
    if (board && stage.sceneLayer()) stage.sceneLayer()->addChild(board, 143);
    stage.advance(1.0);
}

// The gift store opened from a seat, with two categories of gifts.
void showGiftStore(GalleryStage& stage) {
    auto item = std::make_unique<CPPGiftStoreItemSuccess>();
    item->store = std::make_unique<VirtualGiftStore>();
    VirtualGiftCategory flowers{"Flowers", {}};
    for (int i = 0; i < 7; ++i) {
        flowers.giftitem.push_back({"Rose " + std::to_string(i), "25" + std::to_string(i), "1"});
    }
    item->store->category = {flowers, {"Drinks", {{"Tea", "10", "2"}, {"Coffee", "12", "3"}}}};
    stage.OnGetGiftStoreItemsSuccess(item.release());
    GamePlayLayer* layer = galleryShowTable(stage, galleryTableSnapshot("Public", 6, 4));
    GiftLayer* store = GiftLayer::createGiftLayer();
    if (!layer || !store) return;
    store->buyGiftCallBack([](bool, const VirtualGift&) {});
    layer->addChild(store, GiftLayer::kTag, GiftLayer::kTag);
    stage.advance(0.3);
}

// Another player's profile, opened by a tap on the seat.
void showProfile(GalleryStage& stage) {
    GamePlayLayer* layer = galleryShowTable(stage, galleryTableSnapshot("Public", 6, 4));
    RummyGame* game = TableFace::current()->getRummyGame();
    if (!layer || !game || !game->getPlayerAtIndex(2)) return;
    auto* player = new RummyPlayer(game->getPlayerAtIndex(2));
    player->setPlayerLevel("Level 3");
    PlayerInformationViewLayer* popup = PlayerInformationViewLayer::createPlayerInformationView();
    popup->setInnerPlayerInfoDialog(true, player);
    layer->addChild(popup, PlayerInformationViewLayer::kTag, PlayerInformationViewLayer::kTag);
    stage.advance(0.3);
}

}  // namespace

GalleryScreens galleryTableScreens() {
    return {
        {"table", "points_2_seats_13_cards", false, [](GalleryStage& stage) { showPoints(stage, 2, 1); }},
        {"table", "points_6_seats_13_cards", false, [](GalleryStage& stage) { showPoints(stage, 6, 4); }},
        {"table", "twenty_one_cards_6_seats", false, showTwentyOne},
        {"table", "pool_101_3_seats", false,
         [](GalleryStage& stage) {
             auto info = galleryTableSnapshot("Pool 101", 3, 1);
             for (auto& seat : info->seats) seat.poolpoints = std::to_string(10 * seat.index);
             galleryDealHand(stage, galleryShowTable(stage, std::move(info)), kHand13, kGroups13);
         }},
        {"table", "table_menu", false, showTableMenu},
        {"table", "pool_auto_split", false, showAutoSplit},
        {"table", "gift_store", false, showGiftStore},
        {"table", "player_profile", false, showProfile},
    };
}

}  // namespace rummy_tool

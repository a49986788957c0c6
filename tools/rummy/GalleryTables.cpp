/*
 * Builds a sample table and puts it on the stage in steps that depend on each other.
 * galleryTableSnapshot fills a table record, galleryShowTable turns it into a game and has the
 * application show it, and galleryDealHand replaces the hand on the layer that call returned. The
 * stage owns the game, and its clock has to be moved after each change before the result is looked
 * at.
 */
#include "GalleryTables.h"

#include <memory>
#include <string>
#include <vector>

#include "Classes/app/TableFace.h"
#include "Classes/model/RummyGame.h"
#include "Classes/model/TableServices.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/table/RummyGameScene.h"
#include "GalleryStage.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/UserDefault.h"
#include "xmpp/records/RummyHandCardsInfoStruct.h"
#include "xmpp/records/SeatInfoStruct.h"
#include "xmpp/records/TableInfoStruct.h"

namespace rummy_tool {

namespace {

// Indexed by seat number, which starts at 1, so slot 0 is a filler: seat 1 is Asha and seat 6 is
// Arjun.
const std::vector<std::string> kNames = {"", "Asha", "Ravi", "Meera", "Kabir", "Divya", "Arjun"};

Zuver_Ediriz::SeatInfoStruct seatRecord(int index, const std::string& player, const std::string& name) {
    Zuver_Ediriz::SeatInfoStruct seat;
    seat.index = index;
    seat.player = player;
    seat.name = name;
    seat.display_name = name;
    seat.state = "playing";
    return seat;
}

}  // namespace

// My seat replaces the name of that place and shifts nobody: with three seats and mine = 2 the
// players are Asha, Me and Meera. mine has to lie in 1 to seats; otherwise no seat is mine, yet
// current_index still carries the number.
std::unique_ptr<Zuver_Ediriz::TableInfoStruct> galleryTableSnapshot(const std::string& type, int seats, int mine) {
    auto info = std::make_unique<Zuver_Ediriz::TableInfoStruct>();
    info->table_jid = "table1@games.quandrelo.test";
    info->type = type;
    info->maxplayers = std::to_string(seats);
    info->roundno = "2";
    info->movecount = "9";
    info->floorcard = "40";
    info->wildcard = "27";
    info->pointvalue = "100";
    info->tablestate = "waiting_player_to_pickcard";
    info->current_index = std::to_string(mine);
    info->sync_card_groups_time = 5;
    for (int index = 1; index <= seats; ++index) {
        const bool me = index == mine;
        const std::string name = me ? "Me" : kNames[static_cast<std::size_t>(index) % kNames.size()];
        info->seats.push_back(seatRecord(index, me ? GalleryStage::kMyAddress : name + "@quandrelo.test", name));
    }
    return info;
}

RummyGameScene* galleryTableScene() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running || running->getChildrenCount() < 2) return nullptr;
    // The cast gives null when the second child is another kind of layer, so callers need only one
    // null check.
    return dynamic_cast<RummyGameScene*>(running->getChildren()[1]);
}

GamePlayLayer* galleryShowTable(GalleryStage& stage, std::unique_ptr<Zuver_Ediriz::TableInfoStruct> info,
                                bool grouping) {
    TableFace* app = TableFace::current();
    stage.setGroupingEnabledOnTable(grouping);
    stage.initializeDefaultRummyBrainLua();
    engine::UserDefault::getInstance()->setBoolForKey("is_Watcher_User_FTUE", false);
    // The stage takes ownership of the game here, so the next line asks the application for the
    // plain pointer.
    stage.setRummyGame(RummyGame::initWithTableInfoStruct(info.get(), app->tableServices()));
    stage.showRummyTable(app->getRummyGame());
    stage.advance(0.2);
    RummyGameScene* scene = galleryTableScene();
    return scene ? scene->getGamePlayLayer() : nullptr;
}

void galleryDealHand(GalleryStage& stage, GamePlayLayer* layer, const std::vector<int>& codes,
                     const std::vector<int>& groups) {
    if (!layer) return;
    Zuver_Ediriz::RummyHandCardsInfoStruct hand;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // A card without an entry in groups gets -1: three codes with groups {0, 0} are dealt as
        // 0, 0, -1.
        hand.hand_cards.emplace_back(std::to_string(codes[i]), i < groups.size() ? groups[i] : -1);
    }
    // Cleared first, so that a second deal replaces the hand.
    layer->clearMyHandCards();
    layer->distributeHandCards(&hand, false);
    stage.advance(0.6);
}

}  // namespace rummy_tool

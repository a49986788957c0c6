// The gallery's lobby screens: the lobby with its game buttons, the table
// choosers and pickers it opens, and its friends and invite panels.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/app/LobbyFace.h"
#include "Classes/app/SettingsFace.h"
#include "Classes/ui/lobby/CreatePoolTable.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/TournamentWinLoseLayer.h"
#include "GalleryScreen.h"
#include "GalleryStage.h"
#include "engine/core/TestDriver.h"
#include "engine/core/UserDefault.h"
#include "xmpp/records/ButtonOrderStruct.h"
#include "xmpp/records/CPPInviteReceived.h"
#include "xmpp/session/CFriend.h"
#include "xmpp/session/CFriendStore.h"
#include "xmpp/session/CMainApp.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/MoneyRummyTablePointsInfoStruct.h"
#include "xmpp/records/RummyPlayerUpdateMoneyStruct.h"
#include "xmpp/records/TableMoneyInfoStruct.h"
#include "xmpp/records/TournamentLevelsListStruct.h"
#include "xmpp/records/TournamentLevelsStruct.h"

namespace rummy_tool {

namespace {

// The lobby's game buttons, in the order the server would send them.
std::vector<Zuver_Ediriz::ButtonOrderStruct> sampleButtons() {
    std::vector<Zuver_Ediriz::ButtonOrderStruct> order;
    int index = 1;
    for (const char* type : {"public", "pool", "twentyonecards", "tournament", "private"}) {
        Zuver_Ediriz::ButtonOrderStruct button;
        button.type = type;
        button.index = std::to_string(index++);
        button.actionurl_header = type;
        order.push_back(button);
    }
    return order;
}

// Buy-ins of 100, 500 and 2000 rupees (in paise), winning twice that.
std::vector<Zuver_Ediriz::TournamentLevelsStruct> sampleBuyIns() {
    std::vector<Zuver_Ediriz::TournamentLevelsStruct> levels;
    const char* buyIns[] = {"10000", "50000", "200000"};
    for (int i = 0; i < 3; ++i) {
        Zuver_Ediriz::TournamentLevelsStruct level;
        level.level = std::to_string(i + 1);
        level.buyin = buyIns[i];
        level.rake = "1000";
        level.winamount = std::to_string(2 * std::stoi(buyIns[i]));
        levels.push_back(level);
    }
    return levels;
}

// The stake levels of the points chooser.
void sampleStakes(GalleryStage& stage) {
    auto* info = new Zuver_Ediriz::TableMoneyInfoStruct();
    const std::vector<std::vector<std::string>> rows = {
        {"1", "0.25", ""}, {"3", "5", "MostPlayed"}, {"5", "10", "Recommended"}, {"7", "20", ""}};
    for (const auto& row : rows) {
        Zuver_Ediriz::MoneyRummyTablePointsInfoStruct record;
        record.level = row[0];
        record.money = row[1];
        record.tag = row[2];
        info->tables.push_back(record);
    }
    stage.setRealMoneyRummyPointsTableInfoStruct(info);
}

// The money push: a balance of 500 rupees (in paise) and the levels' limits.
void sampleMoney(GalleryStage& stage) {
    auto* push = new Zuver_Ediriz::RummyPlayerUpdateMoneyStruct();
    push->money = "50000";
    push->playable_money = "50000";
    push->max_point_13card = "80";
    push->depositor_multiplier = "1";
    push->non_depositor_multiplier = "2";
    push->table_level_money_info_13card["3"].min_money = "40000";
    push->table_level_money_info_13card["3"].money_per_point = "100";
    push->addfund_msg = "Add ~ more to play";
    push->mobile_verification_status = "true";
    push->tournament_enabled = true;
    stage.OnPlayerUpdateMoneyReceived(push);
}

// A returning player: the first tap of a table kind offered the tutorial
// once already and the tournament dialog's first opening showed its
// instructions, so a tap opens what it names.
void returningPlayer() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey("HasSeenTutorial", true);
    store->setBoolForKey("TournamentInstructionKey", true);
    store->flush();
}

// The lobby of a player with chips, the sample buttons and levels known.
MainScene* showLobby(GalleryStage& stage) {
    MainScene::setButtonOrderSourceForTesting([] { return sampleButtons(); });
    Zuver_Ediriz::GameStuffStruct config;
    config.tutorial_screen_status = true;
    config.interactive_tutorial = true;
    config.video_tutorial = true;
    config.add_funds_status = "active";
    config.add_funds_header = "Add Cash";
    stage.OnGetRummyGameStuffSuccess(&config);
    stage.setMyMoney("600");
    stage.OnGetRummyLevelsListSuccess({"1", "2", "5", "10"});
    stage.OnGetRummyTournamentLevelsListSuccess(sampleBuyIns());
    sampleStakes(stage);
    sampleMoney(stage);
    stage.runLobby();
    stage.advance(0.5);
    return dynamic_cast<MainScene*>(stage.sceneLayer());
}

}  // namespace

GalleryScreens galleryLobbyScreens() {
    return {
        {"lobby", "lobby", true, [](GalleryStage& stage) { showLobby(stage); }},
        {"lobby", "points_chooser", true,
         [](GalleryStage& stage) {
             showLobby(stage);
             LobbyFace::current()->showPointsTable("", false);
             // The lobby's wait for a session that never comes is not the chooser's.
             LobbyFace::current()->removeMessageDialog();
             stage.advance(0.5);
         }},
        {"lobby", "points_chooser_advanced", true,
         [](GalleryStage& stage) {
             showLobby(stage);
             LobbyFace::current()->showPointsTable("", true);
             // The lobby's wait for a session that never comes is not the chooser's.
             LobbyFace::current()->removeMessageDialog();
             stage.advance(0.5);
         }},
        {"lobby", "first_tap_tutorial_offer", true,
         [](GalleryStage& stage) {
             // A new player's first tap of a table kind offers the tutorial.
             if (MainScene* lobby = showLobby(stage)) lobby->joinTournamentTableCB(nullptr);
             stage.advance(0.5);
         }},
        {"lobby", "tournament_dialog", true,
         [](GalleryStage& stage) {
             returningPlayer();
             if (MainScene* lobby = showLobby(stage)) lobby->joinTournamentTableCB(nullptr);
             stage.advance(0.5);
         }},
        {"lobby", "private_table_dialog", true,
         [](GalleryStage& stage) {
             returningPlayer();
             if (MainScene* lobby = showLobby(stage)) lobby->createAPrivateTableCB(nullptr);
             stage.advance(0.5);
         }},
        {"lobby", "pool_picker", true,
         [](GalleryStage& stage) {
             Zuver_Ediriz::TournamentLevelsListStruct list;
             list.levels = sampleBuyIns();
             std::map<std::string, Zuver_Ediriz::TournamentLevelsListStruct*> pools = {{"pool201", &list}};
             stage.OnGetRummyPoolLevelsListSuccess(pools);
             if (MainScene* lobby = showLobby(stage)) {
                 if (CreatePoolTable* picker = CreatePoolTable::createLayer("pool201")) {
                     lobby->addChild(picker, CreatePoolTable::kTag, CreatePoolTable::kTag);
                 }
             }
             stage.advance(0.5);
         }},
        {"lobby", "exit_question", true,
         [](GalleryStage& stage) {
             showLobby(stage);
             stage.driver().pressBack();
             stage.advance(0.3);
         }},
        {"lobby", "tournament_won", true,
         [](GalleryStage& stage) {
             MainScene* lobby = showLobby(stage);
             auto* layer = TournamentWinLoseLayer::createLayer("Congratulations! You won the tournament.");
             if (lobby && layer) lobby->addChild(layer, TournamentWinLoseLayer::kZOrder, 77);
             stage.advance(2.5);
         }},
        {"lobby", "twenty_one_cards_chooser", true,
         [](GalleryStage& stage) {
             // A new player's tap of the 21-card game opens the chooser.
             MainScene* lobby = showLobby(stage);
             SettingsFace::current()->setTutorialWatchedStatus(false);
             if (lobby) lobby->play21CardRummyNowCB(nullptr);
             stage.advance(0.5);
         }},
        {"lobby", "game_requests", true,
         [](GalleryStage& stage) {
             MainScene* lobby = showLobby(stage);
             // Two friends' invitations, pushed as the server pushes them; a
             // request counts only from a friend of the session's list.
             auto session = std::make_shared<CMainApp>();
             stage.keep(session);
             stage.registerWithSession(session.get());
             // The game service the tables live on, as the login's settings name it.
             if (buzz::XmppClientSettings* settings = CJabber::getInstance()->GetSettings()) {
                 settings->gameServiceDomain = "games.quandrelo.test";
             }
             const char* friends[][3] = {{"asha", "Asha", "Public"}, {"ravi", "Ravi", "TwentyOneCards"}};
             for (const auto& [id, name, type] : friends) {
                 session->GetFriendStore()->AddFriend(
                     std::make_unique<CFriend>(name, id, std::string(id) + "@quandrelo.test", "Available"));
                 auto* invite = new CPPInviteReceived();
                 invite->tableid = std::string("table-") + id + "@games.quandrelo.test";
                 invite->tabletype = type;
                 invite->sender = std::string(id) + "@quandrelo.test";
                 invite->name = name;
                 invite->pointvalue = "100";
                 stage.OnFriendInvitationReceived(invite);
             }
             stage.advance(0.2);
             if (lobby) lobby->showRequestLayer();
             stage.advance(0.5);
         }},
        {"lobby", "friends_list", true,
         [](GalleryStage& stage) {
             showLobby(stage);
             stage.showFriendList();
             stage.advance(0.5);
         }},
        {"lobby", "invite_friends", true,
         [](GalleryStage& stage) {
             showLobby(stage);
             LobbyFace::current()->showInviteFeatureLayer();
             stage.advance(0.5);
         }},
    };
}

}  // namespace rummy_tool

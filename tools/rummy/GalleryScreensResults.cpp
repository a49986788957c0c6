// The gallery's declare screens and results boards: the 13- and 21-card
// declare screens, the declaration box on the table, a refused declaration,
// the round's result board and the pool board.
#include <string>
#include <utility>
#include <vector>

#include "Classes/app/LobbyFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/app/TableFace.h"
#include "Classes/app/TableScreenHooks.h"
#include "Classes/model/Card.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/table/InvalidDeclarationLayerNew.h"
#include "Classes/ui/table/RearrangeCardsLayer.h"
#include "Classes/ui/table/RearrangeCardsLayerMultiLineCards.h"
#include "Classes/ui/table/RummyGameScene.h"
#include "GalleryScreen.h"
#include "GalleryStage.h"
#include "GalleryTables.h"
#include "xmpp/records/InvalidDeclareResult.h"
#include "xmpp/records/PlayerResultStruct.h"
#include "xmpp/records/RummyHouseStruct.h"
#include "xmpp/records/RummyResultStruct.h"
#include "xmpp/records/TableInfoStruct.h"
#include "xmpp/records/UtcClock.h"

namespace rummy_tool {

namespace {

// Card codes run in suits of 13: clubs from 1, diamonds from 14, hearts from 27, spades from 40.
// These are four pure runs: clubs 1-3, diamonds 4-6 (17-19), hearts 7-9 (33-35) and spades 1-4
// (40-43). A groups list passed with this hand is matched by position, so it needs 13 entries or
// must be empty.
const std::vector<int> kDeclared13 = {1, 2, 3, 17, 18, 19, 33, 34, 35, 40, 41, 42, 43};

// My 13 cards on a table waiting for my throw, and the declaration deadline 40 s away.
GamePlayLayer* showThrowTurn(GalleryStage& stage, bool grouping, const std::vector<int>& groups) {
    // The state is set before the snapshot is moved into galleryShowTable; after that move info
    // must not be used again.
    auto info = galleryTableSnapshot("Public", 2, 1);
    info->tablestate = "waiting_player_to_throwcard";
    GamePlayLayer* layer = galleryShowTable(stage, std::move(info), grouping);
    galleryDealHand(stage, layer, kDeclared13, groups);
    // The controller is asked for only now, once the table has been shown. Without one the
    // deadline is skipped and the layer is still returned, so callers test the layer for
    // themselves.
    if (RummyViewController* controller = TableFace::current()->getTableController()) {
        controller->setdeclareTimeoutTime(UtcClock::Now() + 40);
    }
    return layer;
}

// The 21-card screen is built here by hand from the dealt layer, the controller and the table
// scene, where the 13-card entries let the scene do it through showDeclareLayer. If one of the
// three is absent, the table is left as dealt.
void showDeclare21(GalleryStage& stage) {
    auto info = galleryTableSnapshot("TwentyOneCards", 2, 1);
    info->tablestate = "waiting_player_to_throwcard";
    GamePlayLayer* layer = galleryShowTable(stage, std::move(info), false);
    std::vector<int> codes;
    // Codes 1 to 21 give all thirteen clubs and then diamonds 1 to 8 (14-21). No groups are
    // passed, so the hand is dealt ungrouped.
    for (int c = 1; c <= 21; ++c) codes.push_back(c);
    galleryDealHand(stage, layer, codes, {});
    RummyViewController* controller = TableFace::current()->getTableController();
    RummyGameScene* scene = galleryTableScene();
    if (!layer || !controller || !scene) return;
    controller->setdeclareTimeoutTime(UtcClock::Now() + 60);
    // The pointers below point into this local vector, so it must not grow or be reassigned once
    // they are taken, and they end with this function. The advance at the end runs while they are
    // still valid.
    std::vector<Card> hand = layer->getCardsArray();
    std::vector<Card*> cards;
    // The loop variable has to be a reference: with a copy, each stored pointer would be to a
    // temporary that is gone after its turn.
    for (Card& card : hand) cards.push_back(&card);
    // Upper and lower are passed by address and live just as long as the hand above. 30 and 31 are
    // the 4 and 5 of hearts.
    const Card upper(30), lower(31);
    auto* screen = RearrangeCardsLayerMultiLineCards::createLayer(controller, cards, controller->getWildCard(),
                                                                   &upper, &lower);
    constexpr int kTag = RearrangeCardsLayerMultiLineCards::kTag;
    // The tag doubles as the z-order, so the screen can be found by the same number that places
    // it.
    if (screen) scene->addChild(screen, kTag, kTag);
    stage.advance(0.6);
}

// One group of a hand as a result record carries it. Points and card codes are strings here,
// unlike the integer codes used for dealing; the list is taken by value and moved in.
Zuver_Ediriz::RummyHouseStruct house(const std::string& type, const std::string& points,
                                     std::vector<std::string> cards) {
    Zuver_Ediriz::RummyHouseStruct h;
    h.type = type;
    h.points = points;
    h.cards = std::move(cards);
    return h;
}

// Fills what the players of a round have in common; money and rake are the same for each. Rank,
// pool points and houses stay at their defaults until roundResult sets them.
Zuver_Ediriz::PlayerResultStruct player(const std::string& id, const std::string& name, const std::string& points,
                                        const std::string& winloss) {
    Zuver_Ediriz::PlayerResultStruct p;
    p.playerid = id;
    p.playername = name;
    p.points = points;
    p.winloss = winloss;
    p.money = "25000";
    p.rake_amount = "0";
    return p;
}

// A round I won: my groups valid, the others' hands counted.
Zuver_Ediriz::RummyResultStruct roundResult(int seats) {
    Zuver_Ediriz::RummyResultStruct r;
    r.table_jid = "table1@games.quandrelo.test";
    // Both deadlines are counted from the moment the record is built, so it should be built right
    // before it is shown, as showResult does.
    r.result_deadline = UtcClock::Now() + 12.5;
    r.reset_deadline = UtcClock::Now() + 8;
    r.wildcard = "27";
    auto me = player(GalleryStage::kMyAddress, "Me", "0", "4800");
    me.rank = "1";
    me.poolpoints = "12";
    // The set is the three fives: 5 of clubs, 18 (13 + 5) of diamonds and 31 (26 + 5) of hearts.
    // In the impure run 7, 8, 27, 10 the wild card 27 stands in for the 9 of clubs, which is why
    // r.wildcard is "27".
    me.houses = {house("PURE", "0", {"1", "2", "3"}), house("SET", "0", {"5", "18", "31"}),
                 house("IMPURE", "0", {"7", "8", "27", "10"})};
    r.players.push_back(me);
    const char* names[] = {"Ravi", "Meera", "Kabir", "Divya", "Arjun"};
    const char* points[] = {"80", "25", "40", "19", "33"};
    const char* totals[] = {"64", "77", "104", "31", "90"};
    for (int i = 0; i + 1 < seats && i < 5; ++i) {
        auto p = player(std::string(names[i]) + "@quandrelo.test", names[i], points[i], "-1250");
        p.poolpoints = totals[i];
        // The invalid group carries the same points as the player's total, since the pure run
        // beside it counts 0. For the first player that is 80 in both places.
        p.houses = {house("PURE", "0", {"40", "41", "42"}), house("invalid", points[i], {"14", "29", "44", "9"})};
        r.players.push_back(p);
    }
    return r;
}

// Shows the table, lets it settle, then puts the board on it. With no table scene the board is
// left out and the picture is of whatever is there.
void showResult(GalleryStage& stage, const std::string& type, int seats) {
    galleryShowTable(stage, galleryTableSnapshot(type, seats, 1));
    stage.advance(1.5);
    // rfind with position 0 is a prefix test: "Pool" matches and "Public" does not. The pool type
    // is set before the board is created, so it is already in place when the board is built.
    if (type.rfind("Pool", 0) == 0) LobbyFace::current()->setPoolType("Pool101");
    if (RummyGameScene* scene = galleryTableScene()) scene->createAndShowResult(roundResult(seats));
    stage.advance(1.1);
}

// My declaration refused: no pure sequence, and my groups as the server judged them.
void showInvalidDeclaration(GalleryStage& stage) {
    galleryShowTable(stage, galleryTableSnapshot("Public", 2, 1));
    Zuver_Ediriz::InvalidDeclareResult result;
    Zuver_Ediriz::PlayerResultStruct me;
    // This is the address with its resource, the same form GallerySession::GetMyJid returns,
    // whereas roundResult uses the bare address.
    me.playerid = std::string(GalleryStage::kMyAddress) + "/Rummy";
    me.reason = "No pure sequence";
    me.invalid_type = "1";
    // The four groups add up to 13 cards. In the impure one, 27 is the wild card passed below and
    // stands in for the 3 of clubs after 1 and 2; none of the four is marked pure, in line with
    // the reason given.
    me.houses = {house("impure", "0", {"1", "2", "27"}), house("invalid", "30", {"14", "29", "44"}),
                 house("set", "0", {"5", "18", "31"}), house("invalid", "25", {"8", "22", "36", "49"})};
    result.players = {me};
    TableScreens* screens = TableFace::current()->getTableScreens();
    RummyGameScene* scene = galleryTableScene();
    // The layer is made by the installed table screens, so without them there is none, and it is
    // added just when a table scene is there to hold it.
    engine::Node* screen = screens ? screens->createInvalidDeclarationLayer(result, Card(27), nullptr) : nullptr;
    if (screen && scene) scene->addChild(screen, InvalidDeclarationLayerNew::kZOrder);
    stage.advance(0.3);
}

}  // namespace

// Each entry holds a group, a name, a flag and the function that sets the screen up on a stage.
// The flag is false throughout, as these screens all stand on a table.
GalleryScreens galleryResultScreens() {
    return {
        {"declare", "declare_13_cards", false,
         [](GalleryStage& stage) {
             // Neither grouping nor groups are asked for, so the declare screen opens over an
             // ungrouped hand.
             showThrowTurn(stage, false, {});
             if (RummyGameScene* scene = galleryTableScene()) scene->showDeclareLayer();
             stage.advance(1.1);
         }},
        {"declare", "declare_21_cards", false, showDeclare21},
        {"declare", "declaration_box", false,
         [](GalleryStage& stage) {
             // The table clears itself around the box, as when my declaration is sent.
             GamePlayLayer* layer = showThrowTurn(stage, true, {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3});
             if (layer) layer->showDeclareYourCardsDialogBox();
             stage.advance(1.0);
         }},
        {"declare", "declaration_help", false,
         [](GalleryStage& stage) {
             // The returned layer is not needed, because the rest works through the scene.
             showThrowTurn(stage, false, {});
             RummyGameScene* scene = galleryTableScene();
             if (!scene) return;
             scene->showDeclareLayer();
             stage.advance(1.1);
             // The declare screen's help button opens the help.
             constexpr int kTag = RearrangeCardsLayer::kTag;
             // The cast gives null both when no child has the tag and when the child is of another
             // type; the tap is then skipped and the picture shows the screen without help.
             if (auto* screen = dynamic_cast<RearrangeCardsLayer*>(scene->getChildByTag(kTag))) {
                 screen->declareHelpButtonTapped(nullptr);
             }
             stage.advance(2.0);
         }},
        {"declare", "invalid_declaration", false, showInvalidDeclaration},
        {"results", "result_board_2_players", false, [](GalleryStage& stage) { showResult(stage, "Public", 2); }},
        {"results", "result_board_6_players", false, [](GalleryStage& stage) { showResult(stage, "Public", 6); }},
        {"results", "pool_result_6_players", false, [](GalleryStage& stage) { showResult(stage, "Pool", 6); }},
    };
}

}  // namespace rummy_tool

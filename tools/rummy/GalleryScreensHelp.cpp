// The gallery's tutorial and help screens: the tutorial offer, the learn
// menu, the rules pages of both table kinds, the information popup and
// the first steps of the offline tutorial table.
#include <memory>
#include <string>
#include <vector>

#include "Classes/app/RummyApplication.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/table/RummyGameScene.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "Classes/ui/tutorial/TutorialGamePlayLayer.h"
#include "Classes/ui/tutorial/AskForInteractiveTutorialLayer.h"
#include "Classes/ui/tutorial/InformationViewLayer.h"
#include "Classes/ui/tutorial/LearnRummy.h"
#include "GalleryScreen.h"
#include "GalleryStage.h"
#include "GalleryTables.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/TestDriver.h"
#include "xmpp/records/GameRulesStruct.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/session/CMainApp.h"

namespace rummy_tool {

namespace {

// The configuration's tutorials and rules texts, as the server sends them.
void configure(RummyApplication* app) {
    Zuver_Ediriz::GameStuffStruct config;
    config.interactive_tutorial = true;
    config.video_tutorial = true;
    config.public_table_rules = "Card values. Pure sequence first. Lives:#a pure one?an impure one";
    config.public_table_rules_points = "Entry.Players.Prize#10.6.50";
    config.twentyone_table_rules = "Twenty-one values. Eight jokers count.";
    config.twentyone_table_rules_points = "Deals.Jokers.Decks#1.8.3";
    app->OnGetRummyGameStuffSuccess(&config);
}

void showRules(GalleryStage& stage, const std::string& mode) {
    configure(stage.app());
    stage.runPlainScene();
    const auto& make = stage.app()->getLobbySeams().createGameRulesLayer;
    engine::Node* rules = make ? make(mode) : nullptr;
    if (rules && stage.sceneLayer()) stage.sceneLayer()->addChild(rules, 3, 88);
    stage.advance(0.5);
}

// A session with no network: the tutorial model answers through its relay.
class OfflineSession : public CMainApp {
 protected:
    bool IsNetworkAvailable() override { return false; }
};

engine::Node* findTagged(engine::Node* root, int tag) {
    if (!root) return nullptr;
    for (engine::Node* child : root->getChildren()) {
        if (child->getTag() == tag) return child;
        if (engine::Node* found = findTagged(child, tag)) return found;
    }
    return nullptr;
}

// Taps the button of the tutorial's dialog, when one shows.
void tapDialogButton(GalleryStage& stage, int button) {
    engine::Node* scene = engine::Director::getInstance()->getRunningScene();
    engine::Node* dialog = findTagged(scene, TutorialGamePlayLayer::kDialogTag);
    if (engine::Node* target = findTagged(dialog, button)) stage.driver().tap(target);
    stage.advance(0.1);
}

// The offline tutorial, its welcome closed and me seated at seat 1.
void showTutorialSeated(GalleryStage& stage) {
    auto session = std::make_shared<OfflineSession>();
    stage.keep(session);
    stage.app()->registerWithSession(session.get());
    stage.app()->showInteractiveTutorialGame();
    stage.advance(0.5);
    tapDialogButton(stage, PopUpDialog::kNegativeButtonTag);
    GamePlayLayer* layer = galleryTableScene() ? galleryTableScene()->getGamePlayLayer() : nullptr;
    RummyTableSprite* ring = layer ? layer->getTableSprite() : nullptr;
    if (!ring) return;
    auto seats = ring->getPlayerSpritesMap();
    if (seats.count(1) && seats[1]) stage.driver().tap(seats[1].get());
    stage.advance(0.5);
}

}  // namespace

GalleryScreens galleryHelpScreens() {
    return {
        {"tutorial", "tutorial_offer", true,
         [](GalleryStage& stage) {
             configure(stage.app());
             stage.runPlainScene();
             AskForInteractiveTutorialLayer::showOnScene("playpublic", "interactive_tutorial_not_complete");
             stage.advance(0.5);
         }},
        {"tutorial", "learn_menu", true,
         [](GalleryStage& stage) {
             stage.runPlainScene();
             if (LearnRummy* menu = LearnRummy::createLayer(); menu && stage.sceneLayer()) {
                 stage.sceneLayer()->addChild(menu, 50, 113);
             }
             stage.advance(0.5);
         }},
        {"tutorial", "tutorial_table_welcome", false,
         [](GalleryStage& stage) {
             stage.app()->showInteractiveTutorialGame();
             stage.advance(0.5);
         }},
        {"tutorial", "tutorial_table_seated", false, showTutorialSeated},
        {"help", "rules_13_cards", true, [](GalleryStage& stage) { showRules(stage, "Points"); }},
        {"help", "rules_21_cards", true, [](GalleryStage& stage) { showRules(stage, "TwentyOneCards"); }},
        {"help", "information", true,
         [](GalleryStage& stage) {
             stage.runPlainScene();
             Zuver_Ediriz::GameRulesStruct rule;
             rule.head = "Declaring";
             rule.line = {"Arrange all cards in valid groups.", "Two sequences are needed."};
             std::vector<Zuver_Ediriz::GameRulesStruct*> rules = {&rule};
             InformationViewLayer* view =
                 InformationViewLayer::createInformationView("Information", "Points Rummy", "", &rules);
             if (view && stage.sceneLayer()) stage.sceneLayer()->addChild(view, 60, 77);
             stage.advance(0.5);
         }},
    };
}

}  // namespace rummy_tool

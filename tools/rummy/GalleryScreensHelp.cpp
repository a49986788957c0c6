// The gallery's tutorial and help screens: the tutorial offer, the learn
// menu, the rules pages of both table kinds, the information popup and
// the first steps of the offline tutorial table.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Classes/app/LobbyFace.h"
#include "Classes/app/TutorialFace.h"
#include "Classes/model/RummyGame.h"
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
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"

namespace rummy_tool {

namespace {

// The configuration's tutorials and rules texts, as the server sends them.
void configure(GalleryStage& stage) {
    Zuver_Ediriz::GameStuffStruct config;
    config.interactive_tutorial = true;
    config.video_tutorial = true;
    config.public_table_rules = "Card values. Pure sequence first. Lives:#a pure one?an impure one";
    config.public_table_rules_points = "Entry.Players.Prize#10.6.50";
    config.twentyone_table_rules = "Twenty-one values. Eight jokers count.";
    config.twentyone_table_rules_points = "Deals.Jokers.Decks#1.8.3";
    stage.OnGetRummyGameStuffSuccess(&config);
}

void showRules(GalleryStage& stage, const std::string& mode) {
    configure(stage);
    stage.runPlainScene();
    const auto& make = TutorialFace::current()->getLobbySeams().createGameRulesLayer;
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

// The tutorial's dialog (the welcome, the deal note ...), or null.
engine::Node* tutorialDialog() {
    engine::Node* scene = engine::Director::getInstance()->getRunningScene();
    return scene ? scene->getChildByTag(TutorialGamePlayLayer::kDialogTag) : nullptr;
}

// Runs the clock until `done` holds, at most `seconds` of it; the tutorial
// model answers from the session's thread, so each step also lets it run.
void waitFor(GalleryStage& stage, const std::function<bool()>& done, double seconds) {
    for (double waited = 0; waited < seconds && !done(); waited += 0.05) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        stage.advance(0.05);
    }
}

// The offline tutorial, its welcome closed and me seated at seat 1: the model
// seats me and the deal note follows.
void showTutorialSeated(GalleryStage& stage) {
    // The tutorial plays offline: no session is open.
    if (CJabber::isJabberInitialised()) CJabber::getInstance()->SetStateForTesting(CJabber::kStateClosed);
    auto session = std::make_shared<OfflineSession>();
    stage.keep(session);
    stage.registerWithSession(session.get());
    LobbyFace::current()->showInteractiveTutorialGame();
    stage.advance(0.5);
    tapDialogButton(stage, PopUpDialog::kNegativeButtonTag);
    GamePlayLayer* layer = galleryTableScene() ? galleryTableScene()->getGamePlayLayer() : nullptr;
    RummyTableSprite* ring = layer ? layer->getTableSprite() : nullptr;
    if (!ring) return;
    auto seats = ring->getPlayerSpritesMap();
    if (seats.count(1) && seats[1]) stage.driver().tap(seats[1].get());
    waitFor(stage, [] { return tutorialDialog() != nullptr; }, 15);
    stage.advance(0.3);
}

// The instruction menu's item, on the rope of the 13-card tutorial table.
engine::Node* instructionItem(int tag) {
    GamePlayLayer* layer = galleryTableScene() ? galleryTableScene()->getGamePlayLayer() : nullptr;
    engine::Node* rope = layer ? layer->getChildByTag(TutorialGamePlayLayer::kRopeTag) : nullptr;
    engine::Node* menu = rope ? rope->getChildByTag(TutorialGamePlayLayer::kInstructionMenuTag) : nullptr;
    return menu ? menu->getChildByTag(tag) : nullptr;
}

// The tutorial seated, its deal note closed and the cards dealt; then
// `steps` presses of the instruction menu's Next.
void showTutorialStep(GalleryStage& stage, int steps) {
    showTutorialSeated(stage);
    tapDialogButton(stage, PopUpDialog::kPositiveButtonTag);
    waitFor(stage, [] {
        engine::Node* next = instructionItem(TutorialGamePlayLayer::kNextTag);
        return next && next->isVisible();
    }, 15);
    stage.advance(1.0);
    for (int i = 0; i < steps; ++i) {
        if (engine::Node* next = instructionItem(TutorialGamePlayLayer::kNextTag)) stage.driver().tap(next);
        stage.advance(1.0);
    }
}

// The tutorial's arranging screen, opened as declaring on the tutorial table opens it.
void showTutorialArranging(GalleryStage& stage) {
    showTutorialStep(stage, 0);
    if (RummyGameScene* scene = galleryTableScene()) scene->showDeclareLayer();
    stage.advance(1.0);
}

}  // namespace

GalleryScreens galleryHelpScreens() {
    return {
        {"tutorial", "tutorial_offer", true,
         [](GalleryStage& stage) {
             configure(stage);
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
             LobbyFace::current()->showInteractiveTutorialGame();
             stage.advance(0.5);
         }},
        {"tutorial", "tutorial_table_seated", false, showTutorialSeated},
        {"tutorial", "tutorial_step_menu", false, [](GalleryStage& stage) { showTutorialStep(stage, 0); }},
        {"tutorial", "tutorial_step_1", false, [](GalleryStage& stage) { showTutorialStep(stage, 1); }},
        {"tutorial", "tutorial_step_2", false, [](GalleryStage& stage) { showTutorialStep(stage, 2); }},
        {"tutorial", "tutorial_step_3", false, [](GalleryStage& stage) { showTutorialStep(stage, 3); }},
        {"tutorial", "tutorial_arranging", false, showTutorialArranging},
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

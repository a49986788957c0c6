// The gallery's tutorial and help screens: the tutorial offer, the learn
// menu, the rules pages of both table kinds, the information popup and
// steps of the offline tutorial table.
#include <string>
#include <vector>

#include "Classes/app/RummyApplication.h"
#include "Classes/ui/tutorial/AskForInteractiveTutorialLayer.h"
#include "Classes/ui/tutorial/InformationViewLayer.h"
#include "Classes/ui/tutorial/LearnRummy.h"
#include "GalleryScreen.h"
#include "GalleryStage.h"
#include "xmpp/records/GameRulesStruct.h"
#include "xmpp/records/GameStuffStruct.h"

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

void showTutorialStep(GalleryStage& stage, double seconds) {
    stage.app()->showInteractiveTutorialGame();
    stage.advance(seconds);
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
        {"tutorial", "tutorial_table_deal", false, [](GalleryStage& stage) { showTutorialStep(stage, 2.0); }},
        {"tutorial", "tutorial_table_first_pick", false, [](GalleryStage& stage) { showTutorialStep(stage, 6.0); }},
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

// The gallery's shared dialogs and popups, each over the lobby: the loading
// box, a message popup, a two-button question, the notice banner, the
// welcome popup, the forced popup, the compulsory update and the inbox.
#include <functional>
#include <memory>
#include <string>

#include "Classes/app/AppScreens.h"
#include "Classes/app/ChatSqliteHelper.h"
#include "Classes/app/RummyApplication.h"
#include "Classes/ui/common/ForceUpdateLayer.h"
#include "Classes/ui/common/MessagePopupLayer.h"
#include "GalleryScreen.h"
#include "GalleryStage.h"
#include "engine/core/Node.h"
#include "xmpp/records/GameMessageStruct.h"

namespace rummy_tool {

namespace {

void onLobby(GalleryStage& stage, const std::function<void(RummyApplication*)>& open, double seconds = 0.5) {
    stage.runLobby();
    stage.advance(0.3);
    open(stage.app());
    stage.advance(seconds);
}

// The inbox borrows its store; the stage keeps it.
void showInbox(GalleryStage& stage) {
    stage.runLobby();
    stage.advance(0.3);
    auto store = std::make_shared<ChatSqliteHelper>();
    stage.keep(store);
    for (const char* line : {"Asha says: Join my table?", "Ravi says: Good game!"}) {
        auto record = std::make_unique<Zuver_Ediriz::GameMessageStruct>();
        record->sender = "friend@quandrelo.test";
        record->text = line;
        record->msgType = 1;
        store->pushIncomingMessageInList(std::move(record));
    }
    MessagePopupLayer* inbox = MessagePopupLayer::createGameMessagepopup();
    if (!inbox || !stage.sceneLayer()) return;
    inbox->setChatStore(store.get());
    stage.sceneLayer()->addChild(inbox, 1050, 1050);
    inbox->refreshMessageLayer();
    stage.advance(0.3);
}

}  // namespace

GalleryScreens galleryCommonScreens() {
    return {
        {"popups", "loading", true,
         [](GalleryStage& stage) {
             onLobby(stage, [](RummyApplication* app) { app->showMessageDialog("Connecting to rummy tables..."); });
         }},
        {"popups", "message", true,
         [](GalleryStage& stage) {
             onLobby(stage, [](RummyApplication* app) {
                 app->getScreens()->createAndShowPopUpDialog("Table full", "Please choose another table.", 3211);
             });
         }},
        {"popups", "question", true,
         [](GalleryStage& stage) {
             onLobby(stage, [](RummyApplication* app) {
                 TwoButtonPopup question;
                 question.title = "Important Confirmation!";
                 question.message = "Drop this hand?";
                 question.firstButton = "Drop";
                 question.secondButton = "Keep";
                 question.cross = true;
                 question.tag = 3212;
                 app->getScreens()->createAndShowPopUpDialog(question);
             });
         }},
        {"popups", "notice_banner", true,
         [](GalleryStage& stage) {
             auto banner = [](RummyApplication* app) {
                 app->showTopAnimatedNotificationWithMessage("Asha joined the table");
             };
             onLobby(stage, banner, 0.9);
         }},
        {"popups", "welcome", true,
         [](GalleryStage& stage) {
             onLobby(stage, [](RummyApplication* app) { app->getScreens()->createAndShowWelcomePopup(); });
         }},
        {"popups", "force_popup", true,
         [](GalleryStage& stage) {
             onLobby(stage, [](RummyApplication* app) {
                 app->parseJsonforForceUpdate(
                     "{\"mission_body\":\"Missions:#Play three cash games#Claim now\",\"claim_box_text\":\"CLAIM\","
                     "\"claim_cta\":\"https://claims.quandrelo.test/claim\"}");
                 app->showForcePopupLayer();
             });
         }},
        {"popups", "force_update", true,
         [](GalleryStage& stage) {
             stage.runLobby();
             stage.advance(0.3);
             ForceUpdateLayer* update = ForceUpdateLayer::showForceUpdateLayer();
             if (!update || !stage.sceneLayer()) return;
             stage.sceneLayer()->addChild(update, 51, 26);
             stage.advance(0.1);
             update->startDownloadApk();
             update->updateDownloadPercentagelabel(42);
             stage.advance(0.1);
         }},
        {"popups", "inbox", true, showInbox},
    };
}

}  // namespace rummy_tool

// The gallery's shared dialogs and popups, each over the lobby: the loading
// box, a message popup, a two-button question, the notice banner, the
// welcome popup, the forced popup, the compulsory update and the inbox.
#include <functional>
#include <memory>
#include <string>

#include "Classes/app/AppScreens.h"
#include "Classes/app/ChatSqliteHelper.h"
#include "Classes/app/CommonFace.h"
#include "Classes/app/LobbyFace.h"
#include "Classes/app/TableFace.h"
#include "Classes/ui/common/ForceUpdateLayer.h"
#include "Classes/ui/common/MessagePopupLayer.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "GalleryScreen.h"
#include "GalleryStage.h"
#include "engine/core/Node.h"
#include "engine/core/FileUtils.h"
#include "engine/core/TestDriver.h"
#include "velmo/WebManager.h"
#include "velmo/WebManagerDiskCache.h"
#include "xmpp/records/GameMessageStruct.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/WelcomePopupDataStruct.h"

namespace rummy_tool {

namespace {

// Puts the lobby on the stage first and gives it 0.3 s on the clock, so that `open` finds a
// running lobby to put its popup on. `open` is called once, before this function returns, so a
// lambda may capture the stage by reference. `seconds` then runs with the popup up and decides
// which moment of its opening the picture catches.
void onLobby(GalleryStage& stage, const std::function<void()>& open, double seconds = 0.5) {
    stage.runLobby();
    stage.advance(0.3);
    open();
    stage.advance(seconds);
}

// The inbox borrows its store; the stage keeps it.
void showInbox(GalleryStage& stage) {
    stage.runLobby();
    stage.advance(0.3);
    // The inbox gets this store as a raw pointer and stays on the stage after this function
    // returns. Handing a shared pointer to the stage keeps the store alive beyond the local
    // variable; without that the inbox would be left with a dangling pointer.
    auto store = std::make_shared<ChatSqliteHelper>();
    stage.keep(store);
    for (const char* line : {"Asha says: Join my table?", "Ravi says: Good game!"}) {
        auto record = std::make_unique<Zuver_Ediriz::GameMessageStruct>();
        record->sender = "friend@quandrelo.test";
        record->text = line;
        record->msgType = 1;
        // The store takes over each record, so `record` is empty after the move and a new one is
        // made on each pass.
        store->pushIncomingMessageInList(std::move(record));
    }
    MessagePopupLayer* inbox = MessagePopupLayer::createGameMessagepopup();
    // With no inbox or no layer to hold it, the function stops here and the picture shows the
    // lobby alone.
    if (!inbox || !stage.sceneLayer()) return;
    // The store is set before the refresh below, so that the refresh has the two messages to work
    // from.
    inbox->setChatStore(store.get());
    stage.sceneLayer()->addChild(inbox, 1050, 1050);
    inbox->refreshMessageLayer();
    stage.advance(0.3);
}

// The welcome pages as the server sends them, their header pictures already
// downloaded into the picture cache (as the lobby fetches them before it shows
// the pager): a text page with its action, a picture page and a text page.
void sendWelcomePages(GalleryStage& stage) {
    auto pages = std::make_unique<Zuver_Ediriz::WelcomePopupDataStruct>();
    const char* headers[] = {"https://cdn.quandrelo.test/welcome-1.png", "https://cdn.quandrelo.test/welcome-2.png",
                             "https://cdn.quandrelo.test/welcome-3.png"};
    const char* headerArt[] = {"btn_textpublic.png", "btn_textpool.png", "btn_texttournament.png"};
    const velmo::WebManagerDiskCache& cache = velmo::WebManager::getInstance()->diskCacheForTesting();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The two arrays are paired by index and must stay the same length as the loop's count: pass 1
    // stores the bytes of btn_textpool.png under the encoded address of welcome-2.png. The file
    // name must come from encodeFilename on the very address the page carries, or the cached
    // picture would not belong to that page.
    for (int i = 0; i < 3; ++i) {
        const std::vector<unsigned char> bytes = files->getDataFromFile(files->fullPathForFilename(headerArt[i]));
        cache.writeFile(velmo::WebManagerDiskCache::encodeFilename(headers[i]), bytes.data(), bytes.size());
    }
    // The picture page's own image is cached in the same way. One string serves both as the cache
    // key here and as the page's image_url below, so the two cannot drift apart.
    const std::string offer = "https://cdn.quandrelo.test/welcome-offer.png";
    const std::vector<unsigned char> offerBytes = files->getDataFromFile(files->fullPathForFilename("Table-1.png"));
    cache.writeFile(velmo::WebManagerDiskCache::encodeFilename(offer), offerBytes.data(), offerBytes.size());
    // The datatype goes with the fields that are filled: the text pages carry `text`, the image
    // page carries `image_url` instead, and the first page alone has an action button with its
    // link.
    Zuver_Ediriz::WelcomePopupData first;
    first.datatype = "text";
    first.top_header_url = headers[0];
    first.text = "Welcome to Quandrelo! Play your first points game today and win a bonus.";
    first.action_btn_text = "PLAY NOW";
    first.action_btn_link_deeplink = "fennolixquandrelo://lobby?tab=cash";
    Zuver_Ediriz::WelcomePopupData second;
    second.datatype = "image";
    second.top_header_url = headers[1];
    second.image_url = offer;
    Zuver_Ediriz::WelcomePopupData third;
    third.datatype = "text";
    third.top_header_url = headers[2];
    third.text = "Tournaments every hour: join one from the lobby.";
    // The order here is the order of the pages, which the page numbers of showWelcome count from
    // 0.
    pages->popups = {first, second, third};
    // release() gives up ownership, so nothing in this function deletes the pages after the call.
    stage.welcomePopupDataInfoRecived(pages.release(), false);
}

// Finds the pager by its type, depth first: a child is tested before its own children, and the
// first match wins. The root itself is not tested, and a null root gives null.
engine::Node* findPager(engine::Node* root) {
    if (!root) return nullptr;
    for (engine::Node* child : root->getChildren()) {
        if (dynamic_cast<PopUpDialog*>(child)) return child;
        if (engine::Node* found = findPager(child)) return found;
    }
    return nullptr;
}

// The welcome pager on the lobby, turned to page `page` (0 first) by its arrow.
void showWelcome(GalleryStage& stage, int page) {
    stage.runLobby();
    stage.advance(0.3);
    // The pages go in before the popup is made, because the call that makes it takes no pages as
    // an argument.
    sendWelcomePages(stage);
    LobbyFace::current()->getScreens()->createAndShowWelcomePopup();
    stage.advance(0.5);
    engine::Node* pager = findPager(stage.sceneLayer());
    // Page 0 needs no tap and page 2 needs two. The pager is looked up once, while its arrow is
    // looked up again on each pass. Without a pager the loop does not run and the picture shows
    // whatever is on the stage.
    for (int i = 0; i < page && pager; ++i) {
        if (engine::Node* next = stage.driver().findByTagPath(
                "10200/10205/" + std::to_string(PopUpDialog::kWelcomeNextTag), pager)) {
            stage.driver().tap(next);
        }
        // Half a second passes after each tap, so that one turn has time to play before the next
        // tap or the picture.
        stage.advance(0.5);
    }
}

}  // namespace

// Building the list draws nothing: each entry holds a maker that runs when its picture is taken.
// Each maker starts the lobby itself, so no entry relies on one before it.
GalleryScreens galleryCommonScreens() {
    return {
        {"popups", "loading", true,
         [](GalleryStage& stage) {
             onLobby(stage, [] { CommonFace::current()->showMessageDialog("Connecting to rummy tables..."); });
         }},
        {"popups", "message", true,
         [](GalleryStage& stage) {
             onLobby(stage, [] {
                 LobbyFace::current()->getScreens()->createAndShowPopUpDialog("Table full",
                                                                             "Please choose another table.", 3211);
             });
         }},
        {"popups", "question", true,
         [](GalleryStage& stage) {
             onLobby(stage, [] {
                 TwoButtonPopup question;
                 question.title = "Important Confirmation!";
                 question.message = "Drop this hand?";
                 question.firstButton = "Drop";
                 question.secondButton = "Keep";
                 question.cross = true;
                 question.tag = 3212;
                 LobbyFace::current()->getScreens()->createAndShowPopUpDialog(question);
             });
         }},
        {"popups", "notice_banner", true,
         [](GalleryStage& stage) {
             auto banner = [] {
                 TableFace::current()->showTopAnimatedNotificationWithMessage("Asha joined the table");
             };
             // Runs 0.9 s in place of the default 0.5, so the picture catches the banner later in
             // its animation.
             onLobby(stage, banner, 0.9);
         }},
        {"popups", "welcome_page_1", true, [](GalleryStage& stage) { showWelcome(stage, 0); }},
        {"popups", "welcome_page_2", true, [](GalleryStage& stage) { showWelcome(stage, 1); }},
        {"popups", "welcome_page_3", true, [](GalleryStage& stage) { showWelcome(stage, 2); }},
        {"popups", "force_popup", true,
         [](GalleryStage& stage) {
             onLobby(stage, [&stage] {
                 // The configuration asks for the missions popup, as the server's does.
                 Zuver_Ediriz::GameStuffStruct config;
                 config.show_mission_popup = true;
                 config.amount = "500";
                 // The configuration lives on this lambda's stack, so the pointer is good for the
                 // length of this call. Both it and the JSON below are given before the popup is
                 // shown, since showForcePopupLayer takes no arguments.
                 stage.OnGetRummyGameStuffSuccess(&config);
                 stage.parseJsonforForceUpdate(
                     "{\"mission_body\":\"Missions:#Play three cash games#Claim now\",\"claim_box_text\":\"CLAIM\","
                     "\"claim_cta\":\"https://claims.quandrelo.test/claim\"}");
                 stage.showForcePopupLayer();
             });
         }},
        {"popups", "force_update", true,
         [](GalleryStage& stage) {
             // The lobby steps are written out here instead of going through onLobby, because the
             // clock also has to run between adding the layer and starting its download.
             stage.runLobby();
             stage.advance(0.3);
             ForceUpdateLayer* update = ForceUpdateLayer::showForceUpdateLayer();
             if (!update || !stage.sceneLayer()) return;
             stage.sceneLayer()->addChild(update, 51, 26);
             stage.advance(0.1);
             update->startDownloadApk();
             // The percentage is set by hand after the start, so the picture shows 42 without
             // waiting for a real download to get there.
             update->updateDownloadPercentagelabel(42);
             stage.advance(0.1);
         }},
        {"popups", "inbox", true, showInbox},
    };
}

}  // namespace rummy_tool

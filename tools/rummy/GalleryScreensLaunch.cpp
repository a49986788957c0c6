// The gallery's launch and login screens: the splash, the login form and the
// panels the login road opens on it.
#include "Classes/app/AppScreens.h"
#include "Classes/app/LobbyFace.h"
#include "Classes/app/ShowSplash.h"
#include "Classes/ui/login/LoginAccountList.h"
#include "Classes/ui/login/LoginScene.h"
#include "Classes/ui/login/LoginScreenPort.h"
#include "Classes/ui/login/OtpLayer.h"
#include "Classes/ui/login/RestPasswordLayer.h"
#include "GalleryScreen.h"
#include "GalleryStage.h"
#include "engine/core/Node.h"
#include "engine/core/UserDefault.h"

namespace rummy_tool {

namespace {

// Gives null when the stage has no layer or its layer is of another type, so callers test the
// result before using it.
LoginScene* loginScreen(GalleryStage& stage) { return dynamic_cast<LoginScene*>(stage.sceneLayer()); }

// The login screen with its intro played and a number typed in before.
LoginScene* showLogin(GalleryStage& stage) {
    // Stored before runLogin, so the number is already there when the login screen is built.
    engine::UserDefault::getInstance()->setStringForKey("VELMO_USER_CURRENT_BGFG_LOGIN_EMAIL_ID", "9876543210");
    stage.runLogin();
    // The 1.8 s let the intro finish; panels opened by the callers then land on a settled screen.
    stage.advance(1.8);
    return loginScreen(stage);
}

// The one-time-password panel for the sample number.
LoginScene* showOtp(GalleryStage& stage) {
    LoginScene* screen = showLogin(stage);
    // Without a login screen the panel is skipped and null is passed on, which the callers that
    // use the result test for.
    if (screen) screen->showOtpLayer("9876543210", "", "", "", "0", "", true);
    stage.advance(0.5);
    return screen;
}

// Searches by type, depth first, and returns the first panel below `root`; the root itself is not
// tested. It is needed because showOtp hands back the login screen and not the panel.
OtpLayer* findOtp(engine::Node* root) {
    if (!root) return nullptr;
    for (engine::Node* child : root->getChildren()) {
        if (auto* panel = dynamic_cast<OtpLayer*>(child)) return panel;
        if (OtpLayer* found = findOtp(child)) return found;
    }
    return nullptr;
}

Zuver_Ediriz::EmailIDStruct account(const std::string& id, const std::string& text) {
    Zuver_Ediriz::EmailIDStruct entry;
    entry.id = id;
    entry.text = text;
    return entry;
}

}  // namespace

// The makers run later, one for each picture, and each login entry starts its own login screen
// through showLogin or showOtp. The splash is marked false for portrait, so it is drawn in
// landscape alone.
GalleryScreens galleryLaunchScreens() {
    return {
        {"launch", "splash", false,
         [](GalleryStage& stage) {
             // The splash is run directly as the stage's scene, with no login screen under it.
             stage.run(ShowSplash::showSplash());
             stage.advance(1.0);
         }},
        {"login", "login", true, [](GalleryStage& stage) { showLogin(stage); }},
        {"login", "number_login", true,
         [](GalleryStage& stage) {
             if (LoginScene* screen = showLogin(stage)) screen->showNumberLoginLayer();
             stage.advance(0.5);
         }},
        {"login", "one_time_password", true, [](GalleryStage& stage) { showOtp(stage); }},
        {"login", "account_list", true,
         [](GalleryStage& stage) {
             if (LoginScene* screen = showOtp(stage)) {
                 // The list is opened through the screen's port while the password panel is up.
                 // Each group pairs a kind with its rows: two under "fb", one under "email", and a
                 // line of text under "message".
                 screen->port()->showAccountList({{"fb", {account("11", "Ravi K"), account("12", "Ravi Kumar")}},
                                                  {"email", {account("ravi@example.com", "ravi@example.com")}},
                                                  {"message", {account("", "Accounts found for this number")}}});
             }
             stage.advance(0.5);
         }},
        {"login", "display_name", true,
         [](GalleryStage& stage) {
             if (LoginScene* screen = showOtp(stage)) screen->port()->showDisplayNamePanel();
             stage.advance(0.5);
         }},
        {"login", "sign_up_form", true,
         [](GalleryStage& stage) {
             // A number with no account yet: the panel opens the sign-up form.
             showOtp(stage);
             // When no panel is found the form is not opened, but the clock still runs and the
             // picture shows the login screen as it stands.
             if (OtpLayer* panel = findOtp(stage.sceneLayer())) panel->createNewAccountWithDisplayName();
             stage.advance(0.5);
         }},
        {"login", "reset_password", true,
         [](GalleryStage& stage) {
             showLogin(stage);
             if (engine::Node* layer = stage.sceneLayer()) {
                 layer->addChild(RestPasswordLayer::createRestPasswordLayer(), 100, 7777);
             }
             stage.advance(0.5);
         }},
        {"login", "prominent_disclosure", true,
         [](GalleryStage& stage) {
             showLogin(stage);
             // The lobby's face makes this node even though the login screen is the one running.
             // It is tested for null and then added to the login layer here.
             engine::Node* node = LobbyFace::current()->getScreens()->createProminentDisclosure();
             if (node && stage.sceneLayer()) stage.sceneLayer()->addChild(node, 50, 77);
             stage.advance(0.5);
         }},
    };
}

}  // namespace rummy_tool

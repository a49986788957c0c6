// The gallery's settings screens: the side menu, the sound options, the
// about dialog on the lobby, and the table's settings panel.
#include "Classes/ui/settings/AboutGameLayer.h"
#include "Classes/ui/settings/SettingLayer.h"
#include "Classes/ui/settings/SoundOptionLayer.h"
#include "Classes/ui/settings/TableSettingLayer.h"
#include "GalleryScreen.h"
#include "GalleryStage.h"
#include "GalleryTables.h"
#include "engine/core/Director.h"
#include "xmpp/records/TableInfoStruct.h"

namespace rummy_tool {

namespace {

// Starts the lobby and gives it 0.3 s before handing out its layer. The result can be null, so
// callers check it before adding anything; the layer stays the scene's.
engine::Node* lobbyLayer(GalleryStage& stage) {
    stage.runLobby();
    stage.advance(0.3);
    return stage.sceneLayer();
}

}  // namespace

// The first three entries stand on the lobby and carry true; the last stands on a table and
// carries false.
GalleryScreens gallerySettingsScreens() {
    return {
        {"settings", "side_menu", true,
         [](GalleryStage& stage) {
             engine::Node* lobby = lobbyLayer(stage);
             SettingLayer* menu = SettingLayer::createSettingLayer();
             if (!lobby || !menu) return;
             // The menu is placed one full screen width to the right, out of view, and the second
             // that follows gives it time to move in.
             menu->setPosition(engine::Director::getInstance()->getVisibleSize().width, 0);
             lobby->addChild(menu, 50, SettingLayer::kTag);
             stage.advance(1.0);
         }},
        {"settings", "sound_options", true,
         [](GalleryStage& stage) {
             engine::Node* lobby = lobbyLayer(stage);
             SoundOptionLayer* popup = SoundOptionLayer::createSoundOption();
             if (!lobby || !popup) return;
             // The negative width puts this popup off the left edge, the opposite side from the
             // side menu: on a 640-wide stage it starts at x = -640.
             popup->setPosition(-engine::Director::getInstance()->getVisibleSize().width, 0);
             lobby->addChild(popup, 50, 4321);
             stage.advance(0.5);
         }},
        {"settings", "about", true,
         [](GalleryStage& stage) {
             engine::Node* lobby = lobbyLayer(stage);
             // The dialog is created whether or not there is a lobby, but is added only when both
             // exist. Time advances in either case.
             if (AboutGameLayer* dialog = AboutGameLayer::createAboutLayer(); lobby && dialog) {
                 lobby->addChild(dialog, 100, 4322);
             }
             stage.advance(0.5);
         }},
        {"settings", "table_settings", false,
         [](GalleryStage& stage) {
             galleryShowTable(stage, galleryTableSnapshot("Public", 2, 1));
             // The layer is fetched after the table is shown, so it belongs to the table's scene
             // and not to one before it.
             engine::Node* table = stage.sceneLayer();
             TableSettingLayer* panel = TableSettingLayer::createTableSettingLayer();
             if (!table || !panel) return;
             panel->setPosition(engine::Director::getInstance()->getVisibleSize().width, 0);
             table->addChild(panel, TableSettingLayer::kTag, TableSettingLayer::kTag);
             // The panel is placed off the right edge and added first, then told to slide; the 0.6
             // s below lets that movement run.
             panel->slideSettingLayer();
             stage.advance(0.6);
         }},
    };
}

}  // namespace rummy_tool

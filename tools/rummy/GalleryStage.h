// The stage one gallery picture is made on: a fresh application object with
// the screens installed, the desktop host answering as a phone would (number
// formats, the app version), the stores in a folder of its own, the frame in the
// orientation asked for, a session that counts as connected (so tables open
// as they do after a login), and the engine on the virtual clock. Made for
// one picture and destroyed after it, so no screen leaves anything behind
// for the next.
//
// Main thread. The Director is the process's one; the stage borrows it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Node;
class Scene;
class TestDriver;
}  // namespace engine

class CMainApp;
class RummyApplication;
class RummyGame;
struct CPPGiftStoreItemSuccess;
struct CPPInviteReceived;
namespace Zuver_Ediriz {
struct GameStuffStruct;
struct RummyPlayerUpdateMoneyStruct;
struct TableMoneyInfoStruct;
struct TournamentLevelsListStruct;
struct TournamentLevelsStruct;
struct WelcomePopupDataStruct;
}  // namespace Zuver_Ediriz

namespace host {
class DesktopHost;
}  // namespace host

namespace rummy_tool {

class GalleryStage {
 public:
    // The player's address at the sample tables.
    static constexpr const char* kMyAddress = "me@quandrelo.test";

    explicit GalleryStage(bool portrait);
    ~GalleryStage();
    GalleryStage(const GalleryStage&) = delete;
    GalleryStage& operator=(const GalleryStage&) = delete;

    bool portrait() const { return portrait_; }

    // Runs the scene (in place of the running one) and ticks once.
    void run(engine::Scene* scene);
    void runLobby();
    void runLogin();
    // A scene whose own layer names no kind of screen, for dialogs alone.
    void runPlainScene();
    // Moves the engine's virtual clock, in frame steps.
    void advance(double seconds);
    // The running scene's own layer (its second child), or null.
    engine::Node* sceneLayer() const;
    engine::TestDriver& driver() const { return *driver_; }
    // Keeps what a screen borrows (a store it reads) until the stage's
    // scene is gone.
    void keep(std::shared_ptr<void> thing) { kept_.push_back(std::move(thing)); }

    // The stage's application object is reached through its faces
    // (Classes/app/*Face.h, each face's current()); these are the members the
    // pictures call that no face offers, under the application's own names,
    // each forwarded to it. Only GalleryStage.cpp includes the application's
    // header.
    void OnFriendInvitationReceived(CPPInviteReceived* invite);
    void OnGetGiftStoreItemsSuccess(CPPGiftStoreItemSuccess* item);
    void OnGetRummyGameStuffSuccess(const Zuver_Ediriz::GameStuffStruct* record);
    void OnGetRummyLevelsListSuccess(const std::vector<std::string>& levels);
    void OnGetRummyPoolLevelsListSuccess(const std::map<std::string, Zuver_Ediriz::TournamentLevelsListStruct*>& levels);
    void OnGetRummyTournamentLevelsListSuccess(const std::vector<Zuver_Ediriz::TournamentLevelsStruct>& levels);
    void OnPlayerUpdateMoneyReceived(Zuver_Ediriz::RummyPlayerUpdateMoneyStruct* record);
    void initializeDefaultRummyBrainLua();
    void parseJsonforForceUpdate(const std::string& text);
    void registerWithSession(CMainApp* session);
    void setGroupingEnabledOnTable(bool enabled);
    void setInteractive21TutorialFromLink(bool fromLink);
    void setMyMoney(const std::string& money);
    void setRealMoneyRummyPointsTableInfoStruct(Zuver_Ediriz::TableMoneyInfoStruct* info);
    void setRummyGame(std::unique_ptr<RummyGame> game);
    void showCouponCodeResponseLayer(const std::string& message, const std::string& incentive);
    void showForcePopupLayer();
    void showFriendList();
    void showRummyTable(RummyGame* game);
    void showWinLoseChipsPopupDialog(const std::string& message, const std::string& actionKey, bool win);
    void welcomePopupDataInfoRecived(Zuver_Ediriz::WelcomePopupDataStruct* data, bool showNow);

 private:
    std::string folder_;
    bool portrait_;
    std::unique_ptr<engine::TestDriver> driver_;
    std::unique_ptr<host::DesktopHost> phoneHost_;
    std::unique_ptr<RummyApplication> app_;
    std::vector<std::shared_ptr<void>> kept_;
};

}  // namespace rummy_tool

#pragma once
// Screens: the screens' side of the application's seam (AppScreens.h). It
// makes the lobby and login scenes and the shared dialogs the application
// object asks for; the areas that join later (table, social, settings ...)
// add their makers here.
//
// Main thread. One Screens lives as long as the application uses it:
// install() makes the process's one, hands it to the application
// (RummyApplication::setScreens) and keeps it; uninstall() takes it back.
// The desktop program and the screen tests call them. install() also wires
// the login screens into the application (Screens.cpp, the login block).

#include <string>

#include "Classes/app/AppScreens.h"
#include "Classes/app/TableScreenHooks.h"

class RummyApplication;

class Screens : public AppScreens, public AppStoreScreens {
 public:
  // Hands the process's Screens to the application (made on first use).
  static Screens* install(RummyApplication* app);
  // Takes the Screens back from the application (null does nothing).
  static void uninstall(RummyApplication* app);
  // Adds the shipped files' folders of the resources to the engine's file
  // search paths, after the paths already there: "art" (the sprite sheets and
  // pictures) and "scripts" (the rules scripts the game runs by file name),
  // each found through the search paths as they stand (a folder not found is
  // not added). install() calls it first, so the program, the gallery and the
  // tests that install the screens find the shipped files alike; whoever needs
  // them before install() calls it too. Adding again changes nothing.
  static void findShippedFiles();

  engine::Scene* createLobbyScene() override;
  engine::Scene* createLoginScene() override;
  engine::Node* createLoadingDialog(const std::string& text, bool showCancel) override;
  engine::Node* createMessagePopup(const std::string& title, const std::string& text) override;
  void createAndShowPopUpDialog(const std::string& title, const std::string& text, int tag) override;
  void createAndShowPopUpDialog(const TwoButtonPopup& dialog) override;
  void createPersonalisedExpPopup(const std::string& header, const std::string& message, const std::string& button,
                                  bool flag, int tag) override;
  engine::Node* createNotificationLayer(const std::string& text, bool onTable) override;
  engine::Node* createProminentDisclosure() override;
  engine::Node* createForcePopupLayer() override;
  // The store areas' dialogs (PopUpDialog); the other store makers give null until their screens join.
  void createAndShowCustomPopUpDialog(const CustomPopup& dialog) override;
  void createAndShowPopUpDialog(const SubtitledPopup& dialog) override;
  void createTierSelectionPopup(int tag) override;
  void createPersonalisedTableShufflePopup(const std::string& title, const std::string& message, float seconds,
                                           int tag) override;
  void createAndShowTourneyWinenrPopup(const std::string& url) override;
  void createAndShowWelcomePopup() override;
  void createAndShowPopUpDialogWithAutoDismiss(const std::string& title, const std::string& message, float seconds,
                                               int tag) override;

  // ---- The lobby's friends list and invite-a-friend popups ----
  engine::Node* createFriendListLayer() override;
  engine::Node* createInviteFeatureLayer() override;
  engine::Node* createGameRequestList() override;

  // ---- The chat, bonus, promotions and coupon screens (ui/social) ----
  engine::Node* createDailyBonusDialog(const CPPAdminMessage& message) override;
  engine::Node* createChatLayer(const std::string& peer, bool closeOnSend) override;
  engine::Node* createPromotionalGamesLayer(const std::vector<CPPPromotionalGame*>& games) override;
  engine::Node* createChipsWinLosePopUp(const std::string& message, const std::string& actionKey, bool win,
                                        const std::vector<CPPPromotionalGame*>& games) override;
  engine::Node* createRedeemCouponCodeLayer() override;
  engine::Node* createCouponCodeResponseLayer() override;
};

// The table screens' makers (ui/table), handed to the application beside
// Screens (RummyApplication::setTableScreens) by Screens::install and taken
// back by Screens::uninstall.
class TableScreensMaker : public TableScreens {
 public:
  engine::Scene* createTableScene(RummyViewController* controller) override;
  engine::Scene* createTutorialTableScene(RummyViewController* controller) override;
  engine::Node* createWebViewLayer(const std::string& address, const std::string& title) override;
  std::string signPageAddress(const std::string& address) override;
  engine::Node* createAutoSplitWinnerLayer(const Zuver_Ediriz::AutoSplitPlayerResultStruct& result) override;
  engine::Node* createTournamentWinLoseLayer(const std::string& text) override;
  engine::Node* createInvalidDeclarationLayer(const Zuver_Ediriz::InvalidDeclareResult& result, const Card& wildCard,
                                              RummyViewController* controller) override;
  // -- the table's own panels (lobby and settings rooms) --
  engine::Node* createSlideLeaderBoardLayer() override;
  engine::Node* createTournamentSlideLeaderBoardLayer() override;
  engine::Node* createTournamentRanking(RummyViewController* controller, const std::string& message) override;
  void setTournamentRankingTitle(engine::Node* panel, const std::string& title) override;
  void setSlidingPanelSteps(engine::Node* panel, std::function<void(bool opening)> starts,
                            std::function<void()> closed) override;
  void setTournamentRankingInfoLine(engine::Node* panel, const std::string& text) override;
  void setTournamentRankingTimeout(engine::Node* panel, const std::string& text) override;
  void reloadTournamentRanking(engine::Node* panel) override;
  void showTournamentRankingAgain(engine::Node* panel) override;
  void showLeaderboardFriendInfo(engine::Node* panel, const Zuver_Ediriz::PlayerTableInfo& info) override;
  void refreshLeaderboardPanel(engine::Node* panel) override;
  engine::Node* createPreviousHandBoard(RummyViewController* controller,
                                        const Zuver_Ediriz::RummyResultStruct& result) override;
  engine::Node* createInformationView(const std::string& title, const std::string& description,
                                      const std::string& text,
                                      const std::vector<Zuver_Ediriz::GameRulesStruct>* rules) override;
  void showPreviousHand(engine::Node* panel, const Zuver_Ediriz::RummyResultStruct& result) override;
  void showPreviousHandError(engine::Node* panel, const std::string& text) override;
  void showTournamentStandings(engine::Node* panel, const Zuver_Ediriz::MttLeaderBoardInfoStruct& board) override;
  void showTournamentStandingsError(engine::Node* panel, const std::string& text) override;
  engine::Node* createTableSettingLayer() override;
  void slideTableSettingLayer(engine::Node* panel) override;
  engine::Node* createPrivateChatDialog(const RummyPlayer& player) override;
  engine::Node* createFloatingButton(const std::string& picture) override;
  bool isTableSettingLayerOut(engine::Node* panel) override;
  void pushBackSlideLeaderBoard(engine::Node* panel) override;
  // -- end of the table's own panels --
};

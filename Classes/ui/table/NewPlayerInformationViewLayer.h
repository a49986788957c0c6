#pragma once
// NewPlayerInformationViewLayer: the newer profile popup of one player at the
// table (tag 1400 on the game layer, z-order 1400), opened from a seat when
// the configuration does not ask for the older popup. It shows at once what
// the seat knows (avatar, name, level) and fills the rest from the profile
// reply: money, hands won of hands played, money won or lost, friends in the
// game and two rows of achievements with downloaded pictures. It offers a
// chat with the player and blocking or unblocking the player's messages, and
// closes on the back key, a tap outside the dialog and after the chat button.
//
// Main thread only. The popup owns its copy of the player and of the last
// profile record. It acts only on its own player: a profile or block reply
// naming anybody else is ignored, and block and unblock name the popup's
// player. Its picture requests are cancelled (newest first) when it leaves
// the scene, and their callbacks hold a token the popup kills, so a late
// answer finds nothing.
//
// Tags: see the constants (the dialog background 10125 holds the three
// sections 10101..10103 and the close menu 10104; the labels, bars, headers
// and menus are children of their section).

#include <memory>
#include <string>
#include <vector>

#include "jingle/talk_base/SafetyFlag.h"
#include "engine/core/Layer.h"

class TableFace;
class RummyPlayer;
struct GameChatActionStruct;
namespace Zuver_Ediriz {
struct GamePlayerInfoStruct;
}
namespace engine {
class Node;
class Ref;
class Texture2D;
}  // namespace engine

class NewPlayerInformationViewLayer : public engine::Layer {
 public:
  static constexpr int kTag = 1400;
  static constexpr int kTopTag = 10101;
  static constexpr int kMiddleTag = 10102;
  static constexpr int kBottomTag = 10103;
  static constexpr int kCloseMenuTag = 10104;
  static constexpr int kNameTag = 10105;
  static constexpr int kLevelTag = 10106;
  static constexpr int kMoneyTag = 10107;
  static constexpr int kStatsBarTag = 10108;
  static constexpr int kWonWordTag = 10109;
  static constexpr int kWonAmountTag = 10110;
  static constexpr int kHandsCaptionTag = 10111;
  static constexpr int kHandsTag = 10112;
  static constexpr int kFriendsLabelTag = 10115;
  static constexpr int kFriendsBarTag = 10116;
  static constexpr int kFirstHeaderLabelTag = 10117;
  static constexpr int kFirstHeaderTag = 10118;
  static constexpr int kFirstInfoTag = 10119;
  static constexpr int kFirstRowBoxTag = 10120;
  static constexpr int kSecondHeaderLabelTag = 10121;
  static constexpr int kSecondHeaderTag = 10122;
  static constexpr int kSecondInfoTag = 10123;
  static constexpr int kSecondRowBoxTag = 10124;
  static constexpr int kBackgroundTag = 10125;
  static constexpr int kLoadingTag = 10126;
  static constexpr int kChatTag = 10127;
  static constexpr int kBlockTag = 10128;
  static constexpr int kUnblockTag = 10129;
  static constexpr int kMessageTag = 3211;
  static constexpr int kCellTag = 10130;  // each achievement cell, on its section

  static NewPlayerInformationViewLayer* createPlayerInformationView();
  ~NewPlayerInformationViewLayer() override;

  // Called once before the popup is added; the popup owns the player.
  void setInnerPlayerInfoDialog(bool inner, RummyPlayer* player);
  // Fills the popup from a profile reply about its player (the caller keeps the record).
  void updatePlayerInfoLayer(const Zuver_Ediriz::GamePlayerInfoStruct* record);
  // The profile reply was refused: a popup still waiting for it closes (it
  // would otherwise show its placeholder numbers as the player's for good).
  void onProfileRefused();
  // Shows the outcome of a block or unblock request about its player.
  void onGameChatSetAction(const GameChatActionStruct* reply);

  void chatButton(engine::Ref* sender);
  void blockButton(engine::Ref* sender);
  void unblockButton(engine::Ref* sender);
  void backButton(engine::Ref* sender);
  void createInnerPlayerInfoDialog();
  void createOuterPlayerInfoDialog() {}
  void showCloseButton();
  void acceptTouchesOnPopUp();
  void showPlayerAchievementImage();
  void showFirstAchievementInfo(const std::string& text);
  void showSecondAchievementInfo(const std::string& text);
  // A timer callback that stops itself and closes the popup; nothing schedules it.
  void schedulerToRemoveDialogue(float elapsed);
  // A picture for achievement `index` of list 1 or 2 arrived (the bytes of the reply).
  void onAchievementPicture(int list, std::size_t index, const std::vector<unsigned char>& bytes);

  const std::vector<int>& pendingPictureRequests() const { return pending; }
  engine::Node* part(int sectionTag, int tag) const;

  void onEnter() override;
  void onExit() override;

 protected:
  NewPlayerInformationViewLayer() = default;

 private:
  static TableFace* application();
  void buildTopSection(engine::Node& top);
  void buildStatistics(engine::Node& top);
  void layOutStatistics(engine::Node& bar);
  void buildListSection(engine::Node& section, int headerTag, int headerLabelTag, int infoTag, int boxTag);
  void requestPictures(int list);
  void layOutRow(int list);
  bool isOtherPlayer() const;
  void close();

  std::unique_ptr<RummyPlayer> player;
  std::unique_ptr<Zuver_Ediriz::GamePlayerInfoStruct> profile;
  bool innerDialog = false;
  int firstCount = 0;
  int secondCount = 0;
  std::vector<std::shared_ptr<engine::Texture2D>> firstPictures;
  std::vector<std::shared_ptr<engine::Texture2D>> secondPictures;
  std::vector<int> pending;
  std::shared_ptr<talk_base::SafetyFlag> alive = talk_base::SafetyFlag::Create();
  engine::Size visible;
};

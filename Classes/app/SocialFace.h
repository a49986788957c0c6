#pragma once
// SocialFace: what the chat and store screens (Classes/ui/social) ask of the application object, under the
// application's own names. RummyApplication implements it; those screens
// include this header and never RummyApplication.h, so a change to the rest
// of the application object rebuilds none of them.
//
// The screens reach the face through SocialFace::current(): the application
// object while one exists, else null.
//
// Main thread only.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SceneLayerKind.h"

class AppChatWindow;
class AppScreens;
class CFriend;
class ChatSqliteHelper;
class RummyGame;
class RummyViewController;
struct CPPInviteReceived;
namespace engine {
class Node;
class Sprite;
}  // namespace engine
namespace Zuver_Ediriz {
struct AddFundDataStruct;
struct InviteFeatureInfoStruct;
}  // namespace Zuver_Ediriz

class SocialFace {
 public:
  // The pending private-table invitations, oldest first.
  using InvitationList = std::vector<std::unique_ptr<CPPInviteReceived>>;

  virtual ~SocialFace() = default;

  // The application object's face for these screens, or null before one is made.
  static SocialFace* current();
  // An amount as the screens show chips (RummyApplication::getMoneyInFormat).
  static std::string getMoneyInFormat(float rupees);
  static std::string getMoneyInFormat(const std::string& text);

  // ---- State of the application ----
  virtual bool IsApplicationRunningInBackground() const = 0;
  // What the running scene shows.
  virtual appcore::SceneLayerKind getSceneLayerKind() const = 0;
  virtual AppScreens* getScreens() const = 0;
  // The shown table's model and controller, or null away from a table.
  virtual RummyGame* getRummyGame() const = 0;
  virtual RummyViewController* getTableController() const = 0;
  // The table screen's play layer, or null.
  virtual engine::Node* getGamePlayLayer() const = 0;
  // The configured pages by key.
  virtual const std::map<std::string, std::string>& getGameUrlMap() const = 0;
  virtual void removePopupDialogsIfAny() = 0;
  virtual void sendUserJourneyEvent(const std::string& event) = 0;

  // ---- The player and the other players ----
  virtual std::string getMyName() const = 0;
  virtual std::string getMyUserId() const = 0;
  // The own friend record, or null before the server sent it.
  virtual const CFriend* getMineInfo() const = 0;
  // A player's picture (a placeholder until it is known).
  virtual engine::Sprite* getSpriteForId(const std::string& playerId) = 0;
  // Sends the own vCard with this name and picture.
  virtual void setVcard(const std::string& name, const std::string& picturePath) = 0;

  // ---- Chat ----
  // The open chat window, or null.
  virtual AppChatWindow* getChatLayer() const = 0;
  virtual void removeChatLayer() = 0;
  virtual ChatSqliteHelper* getChatSqliteHelper() const = 0;
  virtual void sendGameMessage(const std::string& address, const std::string& text,
                               const std::string& fullAddress) = 0;
  // The chat entry's unsent text, kept while the window is closed.
  virtual void setLastEnteredText(const std::string& text) = 0;

  // ---- Predefined messages ----
  virtual void readLocallySavedPdms() = 0;
  // The lines shown (the configured ones and the player's own).
  virtual std::vector<std::string> getPdmsArray() const = 0;
  // The player's own lines, as stored.
  virtual std::vector<std::string> getLocalSavedPdms() const = 0;
  virtual bool isPdmExist(const std::string& message) const = 0;
  virtual void pushDataIntoPdmArray(const std::string& message) = 0;
  virtual void popDataIntoPdmArray(const std::string& message) = 0;

  // ---- Invitations and coupons ----
  // Null before the first invitation.
  virtual const InvitationList* getInvitationList() const = 0;
  // Answers the invitation at this index of the list.
  virtual void replyInvitation(int index, bool accept) = 0;
  virtual const Zuver_Ediriz::InviteFeatureInfoStruct* getInviteFeatureInfoStruct() const = 0;
  virtual void showInviteFeatureLayer() = 0;
  virtual void redeemCouponCode(const std::string& code) = 0;

  // ---- The store ----
  virtual void showRummyInAppLayer() = 0;
  virtual const Zuver_Ediriz::AddFundDataStruct* getAddFundsRelatedInfo() const = 0;
  // Whether the add-cash page may be minimised to the floating button.
  virtual void setWebviewMinimizable(bool minimizable) = 0;
};

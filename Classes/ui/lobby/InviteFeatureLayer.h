#pragma once
// InviteFeatureLayer: the invite-a-friend popup. The application makes it
// (RummyApplication::showInviteFeatureLayer), tags it 1314 and adds it to the
// scene layer at z-order 50; hideInviteFeatureLayer removes it.
//
// When it enters the stage it builds itself only when the game configuration
// carries an invite feature record: a shade over the screen, the panel
// "ShareBg.png" in the middle and the two share buttons "WhatsApp" and
// "Others". A tap on the shade outside the panel, or the back key, closes it.
// The buttons play the button sound, send their journey events and share
// through the application's share functions. While it is on the stage the
// popup hears the share results: an error of a WhatsApp share it started
// says "Please install WhatsApp to invite friends." in the system message box.
//
// Main thread. Children: 1 shade holding 2 panel holding 3 menu (items 4
// WhatsApp, 5 Others).

#include <string>

#include "engine/core/EventKeyboard.h"
#include "engine/core/Layer.h"
#include "velmo/ShareViaListener.h"

namespace engine {
class Event;
class Ref;
}  // namespace engine

class InviteFeatureLayer : public engine::Layer, public ShareViaListener {
 public:
  static constexpr int kShadeTag = 1;
  static constexpr int kPanelTag = 2;
  static constexpr int kMenuTag = 3;
  static constexpr int kWhatsAppTag = 4;
  static constexpr int kOthersTag = 5;
  // The sub-layer code the popup clears when it closes.
  static constexpr int kInviteSubLayer = 16;

  InviteFeatureLayer();

  // Clears the recorded sub-layer 16, then removes the popup with clean-up.
  void removeDialog();
  void cancelPressed(engine::Ref* sender);
  void whatsAppButtonPressed(engine::Ref* sender);
  void otherOptionsButtonPressed(engine::Ref* sender);
  bool isBuilt() const { return built_; }
  bool isWhatsAppPending() const { return whatsAppPending_; }

  // ---- Share results ----
  void onShareCancel() override {}
  void onShareClosed() override { whatsAppPending_ = false; }
  void onShareError(ErrorCode code, const std::string& message) override;

  void onEnter() override;
  void onExit() override;
  std::string getDescription() const override { return "InviteFeatureLayer"; }

 private:
  void build();
  void addButtons(engine::Node* panel, bool portrait);
  void acceptTouches(engine::Node* shade, engine::Node* panel);
  void onKeyReleased(engine::KeyCode key, engine::Event* event);

  bool built_ = false;
  bool whatsAppPending_ = false;
  bool listening_ = false;
};

#pragma once
// BuyChipsDialog: a modal store prompt. A titled panel with a message, up to
// two buttons (other offers, buy chips) and an optional strip of one or two
// advertisement pictures above or below the panel. The player's choice goes
// to one integer callback (1 buy chips, 2 other offers, 0 a tap outside the
// panel or an advertisement tap) and the dialog closes; the back key closes
// it without a callback.
//
// Main thread only. The dialog attaches itself to the running scene's own
// layer (z-order 5000); picture downloads still pending when it closes are
// cancelled, and a late one finds the dialog gone and is dropped.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "jingle/talk_base/SafetyFlag.h"
#include "engine/core/Layer.h"

namespace engine {
class EventListenerTouchOneByOne;
class Node;
}  // namespace engine

namespace Zuver_Ediriz {
// What a buy-chips dialog with advertisements shows.
struct BuyChipsDialogStruct {
  std::string message;
  std::string buyChipsLabel;     // "" for no buy-chips button
  std::string otherOffersLabel;  // "" for no other-offers button
  int adCount = 0;               // 0, 1 or 2 slots
  std::string firstPicture;
  std::string secondPicture;
  std::string firstAction;
  std::string secondAction;
  int extra = 0;                 // carried, not read
  bool adsOnTop = false;         // the strip above the panel (else below the buttons)
};
}  // namespace Zuver_Ediriz

class BuyChipsDialog : public engine::Layer {
 public:
  enum Tag {
    kPanelTag = 12,
    kFrameTag = 45,
    kHeaderTag = 50,
    kAdAreaTag = 51,
    kAdHolderTag = 52,
    kAdItemTag = 21,
    kAdMenuTag = 22,
    kMenuTag = 101,
    kBuyChipsTag = 2101,
    kOtherOffersTag = 2102,
  };
  using Callback = std::function<void(int choice)>;

  // What the dialog asks of the outside; empty hooks use the web manager / do nothing.
  struct Hooks {
    // Fetches a picture; done(bytes or null) runs later on the main thread. Returns a request id.
    std::function<int(const std::string& address, std::function<void(const std::vector<unsigned char>*)> done)> fetch;
    std::function<void(int requestId)> cancel;
    // RummyApplication::performEventOnAdvertismentClick(action, buy-chips dialog).
    std::function<void(const std::string& action)> advertisementTapped;
  };
  static void setHooks(Hooks hooks);
  static const Hooks& installedHooks();
  // The pictures fetched and cancelled through velmo::WebManager (the start-up installs these).
  static Hooks webManagerHooks();

  static BuyChipsDialog* showBuyChipsDialog(const std::string& message, const std::string& buyChipsLabel,
                                            const std::string& otherOffersLabel, Callback callback);
  static BuyChipsDialog* showBuyChipsDialog(const Zuver_Ediriz::BuyChipsDialogStruct& record, Callback callback);

  void setCallBack(Callback callback) { callback_ = std::move(callback); }
  void removeDialog();
  bool showAdOnTop() const { return record_.adsOnTop; }
  void HandleAdCallback(const std::string& action);
  void onExit() override;

  float panelHeight() const { return panelHeight_; }
  float slotHeight() const { return slotHeight_; }
  engine::Node* panel() const { return panel_; }

 protected:
  explicit BuyChipsDialog(const Zuver_Ediriz::BuyChipsDialogStruct& record);
  ~BuyChipsDialog() override;

 private:
  void createAndShowPopUp();
  float addButtons(engine::Node* frame, float messageBottom);
  void addAdvertisements(engine::Node* frame, float buttonsCentre, float messageBottom);
  void acceptTouchesOnPopUp();
  void choose(int value);
  void showAdsOrImageOnPopup(engine::Node* slot, int index);
  void placePicture(const std::vector<unsigned char>* bytes, engine::Node* slot);

  Zuver_Ediriz::BuyChipsDialogStruct record_;
  float panelWidth_ = 0;
  float panelHeight_ = 0;
  float slotHeight_ = 0;
  float adAreaHeight_ = 0;
  bool adAreaGrown_ = false;
  engine::Node* dim_ = nullptr;
  engine::Node* panel_ = nullptr;
  engine::EventListenerTouchOneByOne* listener_ = nullptr;
  std::vector<int> pending_;
  Callback callback_;
  talk_base::ScopedSafetyFlag alive_;
};

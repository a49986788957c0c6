#pragma once
// MTTNotificationInfoBanner: the strip at the top of the lobby that
// announces a multi-table tournament the player registered for: the
// server's message and, when enabled, a check-it button (1992 in menu 1993)
// opening the tournament's page. It slides in over 0.2 s, stays the
// record's display time and is removed; a tap on it dismisses it at once.
// The application makes it, tags it 1407 and fills it.
//
// The page is signed with the player's identity only when its address is on
// the game's own hosts; any other address opens bare.
// Main thread. Children: 1990 strip holding 1991 message and the menu.

#include <string>

#include "engine/core/Layer.h"
#include "engine/core/Types.h"

namespace Zuver_Ediriz {
struct MTTNotificationStruct;
}
namespace engine {
class Label;
class Ref;
}  // namespace engine

class MTTNotificationInfoBanner : public engine::Layer {
 public:
  static constexpr int kStripTag = 1990;
  static constexpr int kMessageTag = 1991;
  static constexpr int kCheckItTag = 1992;
  static constexpr int kCheckItMenuTag = 1993;
  static constexpr int kPageKind = 9999999;

  // Whether check-it buttons show; kept from the last creation for the process.
  static bool m_showCheckItOutBtn;

  static MTTNotificationInfoBanner* createNotificationInfoBanner(bool showCheckItButton);
  MTTNotificationInfoBanner();

  // From the application's record, or from the given one.
  void updateMttNotificationInfo();
  void setMttNotificationInfo(const Zuver_Ediriz::MTTNotificationStruct& record);
  void showHideHeaderNotification(bool show, double seconds);
  void headerNotificationBtnClicked(engine::Ref* sender);

  const std::string& getPageAddress() const { return address_; }

  void onEnter() override;
  void onExit() override;
  std::string getDescription() const override { return "MTTNotificationInfoBanner"; }

 private:
  void build();
  void acceptTouchOnNotification();
  engine::Node* strip() const { return getChildByTag(kStripTag); }

  engine::Size banner_;
  std::string address_;
  std::string title_;
  bool built_ = false;
};

// The banner's size: 0.6 x width by 80 in landscape; the full width by 160
// upright, or by the top inset + 140 on a notched screen.
engine::Size mttBannerSize(const engine::Size& visible, bool portrait, bool notched, float topInset);
// Whether the page opens signed: only addresses on the game's own hosts.
bool mttBannerPageSigned(const std::string& address);

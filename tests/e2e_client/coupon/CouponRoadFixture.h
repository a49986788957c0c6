#pragma once
// The coupon road of the whole client, played only through its screens: the
// HTTP peer of tools/peers serves the lobby's offers banner and the offers
// page (http/scenarios/coupon.json); a fresh Prosody set-up per test runs the
// scripted game service on the test's scenario file (beside this header,
// with the HTTP peer's address filled in), whose configuration carries the
// banner. The phone's host is the desktop host (HostFixture). The stored login of "couponkiran", the lobby in landscape (the
// player's stored orientation), the engine on the test driver's clock.
//
// The in-app web view of this build loads no page, so the test reads the
// page the view was sent to from the HTTP peer and taps its link on the view
// (WebView::simulateNavigationForTesting), as a finger on the page would.
//
// Main thread of the test program. Every test calls begin() first.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ClientScreens.h"
#include "ClientSession.h"
#include "ServerSetup.h"
#include "engine/core/TestDriver.h"
#include "tests/velmo/HttpPeer.h"
#include "tests/velmo/VelmoHostFixture.h"

class PopUpDialog;

namespace coupon_e2e {

constexpr char kMe[] = "couponkiran";
constexpr char kMyToken[] = "vtok-couponkiran-e2e";

class CouponRoadFixture : public velmo_host_test::HostFixture {
 protected:
  // Starts the HTTP peer and the set-up with the scenario (a file beside
  // this header), logs in through the stored account and shows the lobby.
  void begin(const std::string& scenario);
  void TearDown() override;

  const rummy_test::XmppTestEnv& env() const { return server_.env(); }
  bool playUntil(const std::function<bool()>& done, double seconds = 20) {
    return e2e_client::playUntil(*driver_, done, seconds);
  }
  void playFor(double seconds) { e2e_client::playFor(*driver_, seconds); }
  bool tap(engine::Node* node) {
    EXPECT_NE(node, nullptr);
    return node && driver_->tap(node);
  }
  void screenshot(const std::string& name) { e2e_client::screenshot("coupon", name); }

  // The lobby's offers banner, once its picture came from the HTTP peer, tapped;
  // true once the offers page shows in the lobby's web view.
  bool openOffersPage();
  // The offers page's link of that id, read from the page the web view was
  // sent to and tapped on the view; true once the web view closed.
  bool tapPageLink(const std::string& id);
  // Its "Redeem a code" link; true once the coupon entry shows.
  bool tapRedeemLink();
  // The lobby's offers banner, then the page's link: the coupon entry.
  void reachCouponEntry();

  engine::Node* couponEntry() const;
  // Taps the entry box and types `code` as the keyboard delivers it.
  void typeCode(const std::string& code);
  // typeCode, then a tap on Submit.
  void typeAndSubmit(const std::string& code);
  void tapSubmit();
  // The application's message popup (tag 3211) on the lobby, or null.
  PopUpDialog* messagePopup() const;
  // Closes the message popup with its one button ("Close").
  void closeMessagePopup();

  // The requests the service received in that namespace, their XML.
  std::vector<std::string> requests(const std::string& ns) const;
  // The text of the lobby's chips label.
  std::string lobbyChips() const;

  std::unique_ptr<velmo_test::HttpPeer> web_;
  rummy_test::ServerSetup server_;
  e2e_client::ClientSession client_;
  std::string scenarioFolder_;
};

}  // namespace coupon_e2e

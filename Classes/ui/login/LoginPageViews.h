#pragma once
// LoginPageViews: the in-app page screens the login screen opens its pages
// in (terms, help desk, certificate, a reply's captcha page). The login room
// does not know the web view layers; whoever installs the screens fills the
// two makers below. With no maker, or when it gives null, the page opens in
// the system's browser instead.
//
// Main thread. Process-wide: set once by the screens' installation (tests
// set and clear it).

#include <functional>
#include <string>

namespace engine {
class Node;
}

struct LoginPageViews {
  // An autoreleased, unattached page under the web view's header (which
  // shows the title when it is not empty), already loading the address.
  std::function<engine::Node*(const std::string& address, const std::string& title)> createPageWithHeader;
  // A page layer of the visible size, centred (anchor 0.5, 0.5), added to
  // the parent at (z, tag) and then loading the address (its web view is
  // made when it enters the stage); null when none was added.
  std::function<engine::Node*(engine::Node* parent, int z, int tag, const std::string& address)> openPageLayer;

  static LoginPageViews& get() {
    static LoginPageViews views;
    return views;
  }
};

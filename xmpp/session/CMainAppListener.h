#pragma once
// What the session object tells the application object (RummyApplication in
// Classes/ implements it and registers with CMainApp::SetListener). Every
// call is made on the main thread; the defaults do nothing.

#include <string>

class CMainAppListener {
 public:
  virtual ~CMainAppListener() = default;

  virtual void OnLoggedIn() {}
  virtual void OnStateChange() {}
  // `actualLogout` false: the connection was lost rather than closed on request.
  virtual void OnLoggedOut(int error, int subcode, bool actualLogout, bool noServerLeft) {}
  virtual void OnRequestTimedOut(const std::string& taskName) {}
  virtual bool IsApplicationRunningInBackground() const { return false; }
  // The loading dialog with a text ("Waiting for network...", "Connecting...").
  virtual void showMessageDialog(const std::string& text) {}
  // Each new network state; true when the application started a login or a
  // logout of its own (the session ignores the answer).
  virtual bool onNetworkConnectivityChanged(bool reachable) { return false; }
  // Sets up the Facebook SDK's session before a Facebook login.
  virtual void restoreFacebookSession(const std::string& accountId, const std::string& token) {}
  // XMPP thread, once per session: CMainApp::OnInitListeners calls it just
  // before it makes the game's push listeners, so push tasks made here (with
  // the session's kit client as parent) are asked before the game's own.
  virtual void OnInitListeners() {}
};

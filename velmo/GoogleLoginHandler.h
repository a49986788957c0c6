#pragma once
// Google sign-in through the plug-in "GoogleLoginManager" (user kind): starts
// the sign-in, reads the two ids the game keeps for its own login, signs out,
// revokes access, and turns the plug-in's result codes into one callback.
//
// Main thread (the plug-in framework delivers results there). One instance
// for the process, made by the first getInstance. Without the plug-in every
// operation writes "not able to initiate protocol" and does nothing; the ids
// are empty. The ids are secrets of the login: never logged.

#include <functional>
#include <string>

#include "engine/plugin/ProtocolUser.h"

class GoogleLoginHandler : public plugin::UserActionListener {
 public:
  static constexpr const char* kPluginName = "GoogleLoginManager";
  // (result code, success): (0, true) signed in, (1, false) failed.
  using LoginCallback = std::function<void(int code, bool ok)>;

  static GoogleLoginHandler* getInstance();
  // A fresh adapter on the next getInstance (tests only).
  static void destroyInstanceForTesting();

  GoogleLoginHandler(const GoogleLoginHandler&) = delete;
  GoogleLoginHandler& operator=(const GoogleLoginHandler&) = delete;
  ~GoogleLoginHandler() override;

  // Stores the callback (it replaces the pending one and stays after it is
  // called), then starts the sign-in.
  void login(LoginCallback callback);
  void logout();
  void revokeAccess();
  std::string getOAuthId();
  std::string getUserId();
  bool isLoaded() const { return m_protocolUser != nullptr; }

  // 0 signed in, 1 failed (both call the pending callback), 2 signed out.
  void onActionResult(plugin::ProtocolUser* plugin, int code, const char* message) override;

 private:
  GoogleLoginHandler();
  plugin::ProtocolUser* pluginOrLog();

  static GoogleLoginHandler* s_instance;
  static constexpr const char* kLogTag = "GoogleLoginHandler";
  plugin::ProtocolUser* m_protocolUser = nullptr;  // owned by the plug-in manager while loaded
  LoginCallback m_loginCallback;
};

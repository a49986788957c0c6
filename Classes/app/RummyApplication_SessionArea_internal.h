#pragma once
// The records the session, permission and update areas of the application
// object keep (RummyApplication::SessionArea), shared by their files only.
// Main thread.

#include <memory>
#include <string>
#include <vector>

#include "RummyApplication.h"
#include "xmpp/records/ForcePopupInfoStruct.h"
#include "xmpp/records/NotifReqStruct.h"
#include "xmpp/records/PushPayload.h"
#include "xmpp/records/UpdateGameVersionStruct.h"

struct RummyApplication::SessionArea {
  // Replaced by each forced-popup document.
  std::vector<Zuver_Ediriz::ForcePopupInfoStruct> forcePopupInfo;
  // The last launch from a push notification; sent after every login.
  std::unique_ptr<Zuver_Ediriz::PushPayload> pushLaunchRecord;
  // The server's latest notification-status question, until its report is answered.
  std::unique_ptr<Zuver_Ediriz::NotifReqStruct> notificationRequest;
  // Kept by the money push.
  Zuver_Ediriz::UpdateGameVersionStruct gameUpdateInfo;
  // The compulsory update: OK pressed, the package complete, where it was written.
  bool updateAccepted = false;
  bool updateDownloaded = false;
  std::string downloadedApkPath;
};

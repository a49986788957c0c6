#pragma once
// The state the money push, welcome popup, friends and invitation areas of
// RummyApplication keep (RummyApplication_MoneyPush.cpp, _Welcome.cpp,
// _Friends.cpp, _Invitations.cpp). Main thread only; made on first use and
// kept for the process.

#include <memory>
#include <string>
#include <vector>

#include "RummyApplication.h"
#include "xmpp/records/CPPInviteReceived.h"
#include "xmpp/records/KycInfoStruct.h"
#include "xmpp/records/PlayerInfoUpdateStruct.h"
#include "xmpp/records/SettingBannerStruct.h"
#include "xmpp/records/ValidationDataStruct.h"
#include "xmpp/records/WelcomePopupDataStruct.h"

struct RummyApplication::SocialArea {
  // ---- Money push ----
  std::unique_ptr<Zuver_Ediriz::ValidationDataStruct> validationData;
  std::vector<int> kycLevels13cards;
  std::vector<int> kycLevels21cards;
  std::vector<int> gameCountLvlsList13cards;
  std::vector<int> gameCountLvlsList21cards;
  std::vector<int> mobileVerifyLvlsList13cards;
  std::vector<int> mobileVerifyLvlsList21cards;
  std::vector<int> dobInfoLvlsList13cards;
  std::vector<int> dobInfoLvlsList21cards;
  std::unique_ptr<Zuver_Ediriz::KycInfoStruct> kycInfo;
  std::string dobStatus;

  // ---- Welcome popup, settings banner, player-info update ----
  std::unique_ptr<Zuver_Ediriz::WelcomePopupDataStruct> welcomePopupData;
  int welcomePopupAssetsArrived = 0;
  int welcomePopupAssetsExpected = 0;
  bool welcomePopupPendingAfterWebview = false;
  // Counts the fetches started; an arrival of an older round is not counted.
  int welcomeFetchRound = 0;
  std::unique_ptr<Zuver_Ediriz::SettingBannerStruct> bannerData;
  std::unique_ptr<Zuver_Ediriz::PlayerInfoUpdateStruct> playerInfoUpdate;

  // ---- Friends ----
  std::string facebookGraphAddress;  // empty: appcore::kDefaultFacebookGraphAddress

  // ---- Invitations ----
  std::unique_ptr<InvitationList> invitationList;
};

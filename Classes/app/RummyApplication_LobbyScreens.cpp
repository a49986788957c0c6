// RummyApplication: the session's facts the lobby's seams read.
#include "Classes/app/RequestRoad.h"
#include "Classes/app/RummyApplication.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"

// A client that was never started (no login yet) has nothing to report: the
// lobby's announcement starts the login, whose states follow.
int RummyApplication::getJabberStateForLobby() const {
  const CJabber* client = request_road::jabber();
  const int state = client ? client->GetJabberState() : CJabber::kStateNone;
  return state == CJabber::kStateNone ? -1 : state;
}

void RummyApplication::sendInstallNotify() {
  if (CJabber* client = request_road::jabber()) client->InstallNotify();
}

std::string RummyApplication::getTournamentInfoText() const { return m_session ? m_session->m_tournamentInfo : ""; }

void RummyApplication::sendFacebookInvitation(const std::vector<std::string>& recipientIds,
                                              const std::string& requestId) {
  if (CJabber* client = request_road::jabber()) client->SendFacebookInvitation(recipientIds, requestId);
}

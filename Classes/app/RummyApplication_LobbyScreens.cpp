// RummyApplication: the session's facts the lobby's seams read, and the
// lobby panels the application opens on the lobby.
#include "Classes/app/RequestRoad.h"
#include "Classes/app/RummyApplication.h"
#include "engine/core/Node.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"

// The client's state, or -1 when there is no client yet.
int RummyApplication::getJabberStateForLobby() const {
  // A state of -1 lets the lobby tell "no client" apart without touching a client that does not
  // exist.
  const CJabber* client = request_road::jabber();
  return client ? client->GetJabberState() : -1;
}

void RummyApplication::sendInstallNotify() {
  if (CJabber* client = request_road::jabber()) client->InstallNotify();
}

std::string RummyApplication::getTournamentInfoText() const { return m_session ? m_session->m_tournamentInfo : ""; }

void RummyApplication::sendFacebookInvitation(const std::vector<std::string>& recipientIds,
                                              const std::string& requestId) {
  if (CJabber* client = request_road::jabber()) client->SendFacebookInvitation(recipientIds, requestId);
}

namespace {

constexpr int kPoolPickerTag = 108;
constexpr int kPoolChooserTag = 107;
constexpr SubLayer kPoolPickerSubLayer = 4;

}  // namespace

engine::Node* RummyApplication::addPoolTablePicker(int zOrder) {
  engine::Node* lobby = getMainScene() ? getSceneLayer() : nullptr;
  // The tag lookup allows one picker at a time: a second call while one is open returns null, as
  // do a missing lobby and an unset maker.
  if (!lobby || lobby->getChildByTag(kPoolPickerTag) || !m_lobbyPanelMakers.createPoolTable) return nullptr;
  engine::Node* picker = m_lobbyPanelMakers.createPoolTable(getPoolType());
  // The maker may return null too; then nothing is added and the caller sees null.
  if (picker) lobby->addChild(picker, zOrder, kPoolPickerTag);
  return picker;
}

void RummyApplication::createAndShowPoolSelectLayer() {
  // The sub-layer changes only when a picker was really added, so a repeated tap leaves the state
  // alone. The tag's value, 108, serves as the z-order as well.
  if (addPoolTablePicker(kPoolPickerTag)) setLayerState(kPoolPickerSubLayer);
}

void RummyApplication::updateButtonsOfPoolSelect() {
  engine::Node* lobby = getMainScene() ? getSceneLayer() : nullptr;
  engine::Node* chooser = lobby ? lobby->getChildByTag(kPoolChooserTag) : nullptr;
  // Refills the chooser already on screen and does not open one; without a child tagged 107 this
  // does nothing.
  if (chooser && m_lobbyPanelMakers.fillPoolChooser) m_lobbyPanelMakers.fillPoolChooser(chooser);
}

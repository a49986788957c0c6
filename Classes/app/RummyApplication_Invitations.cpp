// Invitations and game requests: the pushed and listed requests, kept oldest
// first; their announcement; the answers, the invitations sent from a
// private table, and the invite-a-friend feature popup.

#include <algorithm>
#include <utility>

#include "Classes/model/RummyGame.h"
#include "GameSoundManager.h"
#include "RequestRoad.h"
#include "RummyApplication_SocialArea_internal.h"
#include "engine/core/Node.h"
#include "jingle/buzz/Jid.h"
#include "xmpp/records/CPPGameError.h"
#include "xmpp/records/CPPGameRequestSuccess.h"
#include "xmpp/records/CPPNewGameRequest.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/session/CFriend.h"
#include "xmpp/session/CFriendStore.h"
#include "xmpp/session/CMainApp.h"
#include "xmpp/tasks/lobby/InviteFriendsToPrivateTableTask.h"
#include "xmpp/tasks/lobby/ReplyInviteToPrivateTableTask.h"

namespace {

// Holds the pending table requests in one list of the social area and brings the screen in line
// after a change. Pushes and list replies both enter through OnFriendInvitationReceived, which
// checks the sending table, then either removes that table's requests or appends one from a known
// friend, and sorts by time. An answer can name a table or a position, and its entry is dropped
// right after the request is made, without waiting for the reply. Records pass between handlers as
// raw owning pointers, so the receiving handler must free them.
constexpr const char* kTitle = "Quandrelo";
constexpr int kMessagePopupTag = 3211;
constexpr int kInviteFeatureTag = 1314;
constexpr int kInviteFeatureZOrder = 50;
constexpr int kHideEventToLobby = 0;

// The request's table is the authenticated sender of the stanza (or of the
// game service's list reply): a table on the game service's domain. Anything
// else (no sender, the server itself, another domain) names no table.
bool isServiceTable(const std::string& address, const std::string& serviceDomain) {
  // A node such as t5 on the matching domain passes. The bare domain fails because its node is
  // empty, and while the service domain is unknown no address passes.
  const buzz::Jid jid(address);
  return jid.IsValid() && !jid.node().empty() && !serviceDomain.empty() && jid.domain() == serviceDomain;
}

}  // namespace

const RummyApplication::InvitationList* RummyApplication::getInvitationList() const {
  // Null means that no invitation has been handled yet; after that the list exists and may be
  // empty.
  return m_social ? m_social->invitationList.get() : nullptr;
}

void RummyApplication::OnGetInvitationListSuccess(std::vector<std::unique_ptr<CPPInviteReceived>> invitations) {
  // Listed invitations take the same way as pushed ones, so each accepted entry also gets its
  // banner, sound and vibration. The handler takes ownership of the released pointer, and null is
  // allowed.
  for (std::unique_ptr<CPPInviteReceived>& invite : invitations) OnFriendInvitationReceived(invite.release());
  refreshRequestList(false);
}

void RummyApplication::OnReplyOfInvitationReceived(CPPNewGameRequest* reply) { delete reply; }

void RummyApplication::sortInvitations() {
  // The list is dereferenced unchecked, so it has to be created before this call.
  InvitationList& list = *socialArea().invitationList;
  // Being stable, the sort leaves requests with equal times in their order of arrival.
  std::stable_sort(list.begin(), list.end(),
                   [](const std::unique_ptr<CPPInviteReceived>& a, const std::unique_ptr<CPPInviteReceived>& b) {
                     return a->time < b->time;
                   });
}

void RummyApplication::OnFriendInvitationReceived(CPPInviteReceived* invite) {
  const std::unique_ptr<CPPInviteReceived> pushed(invite);  // freed in every case
  SocialArea& area = socialArea();
  // Created before the push is checked, so even a refused push leaves an empty list instead of
  // null, and the table screen can then be given a count of 0.
  if (!area.invitationList) area.invitationList = std::make_unique<InvitationList>();
  if (!pushed || !isServiceTable(pushed->tableid, request_road::gameService())) return;
  InvitationList& list = *area.invitationList;
  // A withdrawal removes all requests of that table, whoever sent them, and needs no known friend
  // as sender.
  if (pushed->destroy) {
    const std::size_t before = list.size();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const std::unique_ptr<CPPInviteReceived>& kept) {
                                return kept->tableid == pushed->tableid;
                              }),
               list.end());
    sortInvitations();
    // The flag is true only if something was removed: with three requests held and one for this
    // table, 2 differs from 3 and the screen learns of a withdrawal.
    refreshRequestList(list.size() != before);
    return;
  }
  CFriendStore* store = m_session ? m_session->GetFriendStore() : nullptr;
  const CFriend* inviter = store ? store->GetFriendByJabberId(pushed->sender) : nullptr;
  // Requests are shown only from people in the friend store; without a session or a store there is
  // no inviter and the push is dropped.
  if (!inviter) return;
  auto copy = std::make_unique<CPPInviteReceived>(pushed.get());
  if (copy->name.empty()) copy->name = inviter->GetFriendName();
  // The reference stays valid after the move and through later sorting, because only the owning
  // pointers change place while the record stays where it is on the heap.
  CPPInviteReceived& request = *copy;
  list.push_back(std::move(copy));
  showTopAnimatedNotificationWithMessage("Game request from " + request.name + ".");
  // The time of receipt replaces the time carried by the record, so it has to be set before the
  // sort that orders by it.
  request.time = CMainApp::GetUTCTimeIntervalSince1970();
  sortInvitations();
  GameSoundManager::getInstance()->playGameRequestSound();
  GameSoundManager::getInstance()->playVibration();
  const std::string avatar = getCachedPlayerAvatar(inviter->GetFriendId());
  if (IsApplicationRunningInBackground()) {
    ShowActionBarRequestNotification("1 point : " + request.pointvalue + " chips.", request.tableid, avatar,
                                     "Game request from " + request.name + ", for table", request.name);
  }
  refreshRequestList(false);
}

void RummyApplication::refreshRequestList(bool withdrawn) {
  AppSocialScreen* screen = socialScreen();
  if (!screen) return;
  const appcore::SceneLayerKind kind = getSceneLayerKind();
  if (kind == appcore::SceneLayerKind::kLobby) {
    screen->refreshRequestLayer();
  } else if (kind == appcore::SceneLayerKind::kTableScene && m_rummyGame && getInvitationList()) {
    screen->showRequestButton(static_cast<int>(getInvitationList()->size()), withdrawn);
  }
}

// ---- Answers ----

void RummyApplication::replyInvitation(const std::string& tableAddress, bool accept) {
  const InvitationList* list = getInvitationList();
  if (!list) return;
  for (std::size_t i = 0; i < list->size(); ++i) {
    // The first match is the oldest request of that table, and only this one is answered.
    if ((*list)[i] && (*list)[i]->tableid == tableAddress) {
      replyInvitation(static_cast<int>(i), accept);
      return;
    }
  }
}

void RummyApplication::replyInvitation(int index, bool accept) {
  const InvitationList* list = getInvitationList();
  if (!list || index < 0 || static_cast<std::size_t>(index) >= list->size() || !(*list)[index]) return;
  // Copied because the entry is erased below while the request still needs the address.
  const std::string table = (*list)[index]->tableid;
  // Accepting while seated gives up the current table before the answer is sent; declining leaves
  // it untouched.
  if (accept && m_rummyGame) {
    m_rummyGame->leaveTable();
    if (m_loginHooks.hideRummyTable) m_loginHooks.hideRummyTable(kHideEventToLobby);
  }
  RummyApplication* self = this;
  request_road::sendFor<Zuver_Ediriz::ReplyInviteToPrivateTableTask>(
      *this, [table, accept](Zuver_Ediriz::ReplyInviteToPrivateTableTask& task) { task.ReplyInvite(table, accept); },
      [self](bool ok, std::unique_ptr<std::string> text) {
        // A reply without text becomes an empty string, so the handlers below get a record they
        // can own.
        if (!text) text = std::make_unique<std::string>();
        if (ok) {
          self->OnReplyInviteToPrivateTableSuccess(text.release());
        } else {
          self->OnReplyInviteToPrivateTableError(text.release());
        }
      });
  // The entry goes whether or not the request could be sent, and later entries move down by one,
  // so positions held by a caller are stale after this.
  deleteGameRequestAtIndex(index);
}

void RummyApplication::deleteGameRequestAtIndex(int index) {
  InvitationList* list = m_social ? m_social->invitationList.get() : nullptr;
  // An index out of range erases nothing, but the screen is still refreshed.
  if (list && index >= 0 && static_cast<std::size_t>(index) < list->size()) list->erase(list->begin() + index);
  refreshRequestList(false);
}

void RummyApplication::OnReplyInviteToPrivateTableSuccess(std::string* text) {
  std::unique_ptr<std::string> owned(text);
  removeMessageDialog();
}

void RummyApplication::OnReplyInviteToPrivateTableError(std::string* text) {
  std::unique_ptr<std::string> owned(text);
  removeMessageDialog();
  // An acceptance at a table moves to the lobby first, and the refusal may
  // come before the lobby has entered, whose entry clears open pop-ups: the
  // message goes up on the next frame, over the screen then shown.
  showPopupOnceLobbyEntered(kTitle, "Unable To Join Private table!", kMessagePopupTag);
}

// ---- Invitations sent from a private table ----

void RummyApplication::InviteFriend(const std::string& tableId, const std::vector<std::string>& addresses) {
  std::vector<buzz::Jid> friends;
  for (const std::string& address : addresses) friends.emplace_back(address);
  RummyApplication* self = this;
  request_road::sendFor<Zuver_Ediriz::InviteFriendsToPrivateTableTask>(
      *this,
      [tableId, friends](Zuver_Ediriz::InviteFriendsToPrivateTableTask& task) { task.inviteFriend(tableId, friends); },
      [self](bool ok, std::unique_ptr<Zuver_Ediriz::GameRequestSuccessStruct> reply) {
        if (ok) {
          self->OnInviteFriendsToPrivateTableSuccess(new CPPGameRequestSuccess(reply.get()));
          return;
        }
        auto* error = new CPPGameError();
        // A failure without a reply still produces an error record, with its sender and text left
        // as constructed.
        if (reply) {
          error->from = reply->jid;
          error->error = reply->error;
        }
        self->OnInviteFriendsToPrivateTableError(error);
      });
}

void RummyApplication::OnInviteFriendsToPrivateTableSuccess(CPPGameRequestSuccess* record) { delete record; }

void RummyApplication::OnInviteFriendsToPrivateTableError(CPPGameError* record) { delete record; }

void RummyApplication::FacebookInvitationSent() { showTopAnimatedNotificationWithMessage("Request sent successfully."); }

// ---- The invite-a-friend feature ----

const Zuver_Ediriz::InviteFeatureInfoStruct* RummyApplication::getInviteFeatureInfoStruct() const {
  // Points into the kept configuration, so it must not be held beyond the life of that
  // configuration.
  return m_gameStuff ? &m_gameStuff->invite_feature_info : nullptr;
}

bool RummyApplication::isInviteFeatureEnabled() const {
  const Zuver_Ediriz::InviteFeatureInfoStruct* info = getInviteFeatureInfoStruct();
  return info && info->enabled;
}

void RummyApplication::showInviteFeatureLayer() {
  engine::Node* layer = getSceneLayer();
  // The layer is checked first so that no popup is created without a parent to take it.
  engine::Node* popup = (layer && m_screens) ? m_screens->createInviteFeatureLayer() : nullptr;
  if (!popup) return;
  // hideInviteFeatureLayer finds the popup by this tag alone.
  popup->setTag(kInviteFeatureTag);
  layer->addChild(popup, kInviteFeatureZOrder);
}

void RummyApplication::hideInviteFeatureLayer() {
  if (engine::Node* layer = getSceneLayer()) layer->removeChildByTag(kInviteFeatureTag, true);
}

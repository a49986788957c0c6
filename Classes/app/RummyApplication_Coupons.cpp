// Coupons: the entry screen (1315) and the result screen (1316) on the scene
// layer, the redeem request and its error text, the pushed outcome; and the
// account requests that share the road: the time bonus claim and the two
// support messages.

#include "RummyApplication.h"

#include <memory>
#include <utility>

#include "Classes/model/RummyGame.h"
#include "DialogRules.h"
#include "RequestRoad.h"
#include "StoreDecisions.h"
#include "velmo/DeviceHelper.h"
#include "velmo/GameHelper.h"
#include "velmo/Log.h"
#include "xmpp/records/RedeemedCouponInfoStruct.h"
#include "xmpp/tasks/lobby/ClaimBonusNotifierTask.h"
#include "xmpp/tasks/lobby/IssueMessageNotifierTask.h"
#include "xmpp/tasks/lobby/RedeemCouponTask.h"
#include "xmpp/tasks/lobby/SendReportIssueMessageNotifierTask.h"
#include "engine/core/Node.h"
#include "jingle/buzz/Jid.h"

namespace {

constexpr const char* kLogTag = "RummyApplication";

// The scene layer's child of that tag when it is of the mixin's kind, else null.
template <class Mixin>
engine::Node* childOfKind(engine::Node* layer, int tag) {
  // A null layer gives null. The cast is just a test of kind: the node itself is returned, so a
  // caller that wants the mixin's methods has to cast again.
  engine::Node* child = layer ? layer->getChildByTag(tag) : nullptr;
  return dynamic_cast<Mixin*>(child) ? child : nullptr;
}

// Goes by the tag alone, without the kind test of childOfKind, so a child of another kind under
// this tag is removed too. A missing layer or child makes it a no-op, so hiding a screen that is
// not up does no harm.
void removeChildTagged(engine::Node* layer, int tag) {
  engine::Node* child = layer ? layer->getChildByTag(tag) : nullptr;
  if (child) child->removeFromParentAndCleanup(true);
}

}  // namespace

// ---- The entry screen ----

void RummyApplication::showRedeemCouponCodeLayer(const std::string& code) {
  AppStoreScreens* screens = storeScreens();
  // The layer is checked before the screen is made, so no node is created without a layer to put
  // it on.
  engine::Node* entry = screens && getSceneLayer() ? screens->createRedeemCouponCodeLayer() : nullptr;
  if (!entry) return;
  // The code is filled in before the screen joins the layer. A node that is not an AppCouponEntry
  // is still shown, without the code, and getRedeemCouponCodeLayer then answers null for it.
  if (auto* coupon = dynamic_cast<AppCouponEntry*>(entry)) coupon->setCouponCode(code);
  // The tag is the one link to the open screen: no pointer is kept, and the getter and the hide
  // method both look it up again.
  addNodeToSceneLayer(entry, appcore::kCouponEntryTag, appcore::kStoreLayerZOrder);
}

engine::Node* RummyApplication::getRedeemCouponCodeLayer() const {
  return childOfKind<AppCouponEntry>(getSceneLayer(), appcore::kCouponEntryTag);
}

void RummyApplication::hideRedeemCouponCodeLayer() { removeChildTagged(getSceneLayer(), appcore::kCouponEntryTag); }

// ---- The request ----

void RummyApplication::redeemCouponCode(const std::string& code) {
  // Read before the job is built and captured by value together with the code, so the job refers
  // to nothing on this call's stack.
  const std::string to = request_road::gameService();
  request_road::sendFor<Zuver_Ediriz::RedeemCouponTask>(
      *this, [to, code](Zuver_Ediriz::RedeemCouponTask& task) { task.redeemCouponCode(buzz::Jid(to), code); },
      [this](bool ok, std::unique_ptr<std::string> text) {
        // The reply text is owned by this callback and moved into one of the two handlers, which
        // frees it on return even when it does not use it.
        if (ok) {
          OnRedeemCouponCodeSuccess(std::move(text));
        } else {
          OnRedeemCouponCodeError(std::move(text));
        }
      });
}

// The entry screen stays open: the outcome arrives as a push.
void RummyApplication::OnRedeemCouponCodeSuccess(std::unique_ptr<std::string> /*text*/) {}

void RummyApplication::OnRedeemCouponCodeError(std::unique_ptr<std::string> text) {
  // A failure without a text shows nothing to the player. With a text the popup opens and this
  // method leaves the entry screen as it is, so the code can be corrected there.
  if (!text || text->empty() || !m_screens) return;
  m_screens->createAndShowPopUpDialog(appcore::kPopupTitle, *text, appcore::kMessagePopupTag);
}

// ---- The outcome ----

void RummyApplication::onRedeemCouponListenerResponseReceived(Zuver_Ediriz::RedeemedCouponInfoStruct* coupon) {
  // Takes the raw record over first, so that it is freed on both paths. A null record opens no
  // screen.
  std::unique_ptr<Zuver_Ediriz::RedeemedCouponInfoStruct> owned(coupon);
  // The strings are passed by reference into the record, which stays alive until the result screen
  // has been filled.
  if (owned) showCouponCodeResponseLayer(owned->message, owned->incentiveChips);
}

// Built the same way as the entry screen but under its own tag. It does not take the entry screen
// down; that needs a call of hideRedeemCouponCodeLayer.
void RummyApplication::showCouponCodeResponseLayer(const std::string& message, const std::string& incentive) {
  AppStoreScreens* screens = storeScreens();
  engine::Node* result = screens && getSceneLayer() ? screens->createCouponCodeResponseLayer() : nullptr;
  if (!result) return;
  if (auto* shown = dynamic_cast<AppCouponResult*>(result)) shown->setMessageAndIncentive(message, incentive);
  addNodeToSceneLayer(result, appcore::kCouponResultTag, appcore::kStoreLayerZOrder);
}

engine::Node* RummyApplication::getCouponCodeResponseLayer() const {
  return childOfKind<AppCouponResult>(getSceneLayer(), appcore::kCouponResultTag);
}

void RummyApplication::hideCouponCodeResponseLayer() { removeChildTagged(getSceneLayer(), appcore::kCouponResultTag); }

// ---- Time bonus and support messages ----

void RummyApplication::ClaimNotifire() {
  const std::string to = request_road::gameService();
  request_road::sendFor<Zuver_Ediriz::ClaimBonusNotifierTask>(
      *this, [to](Zuver_Ediriz::ClaimBonusNotifierTask& task) { task.SetClaimed(buzz::Jid(to)); },
      [](bool ok, std::unique_ptr<std::string>) {
        // The outcome is logged and nothing more: the player sees no popup for a claim that
        // succeeds or fails here.
        velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, kLogTag, "%s",
                                            ok ? "time bonus claimed" : "time bonus claim failed");
      });
}

void RummyApplication::sendIssueMessage(const std::string& type, const std::string& message) {
  // Without a game the message still goes out, with an empty table id. sendReportIssueString
  // differs: it sends nothing unless there is a game.
  const std::string table = m_rummyGame ? m_rummyGame->getTableId() : std::string();
  const std::string platform = GameHelper::getPlatform();
  const std::string version = velmo::DeviceHelper::getAppVersion();
  request_road::sendFor<Zuver_Ediriz::IssueMessageNotifierTask>(
      *this,
      [table, type, message, platform, version](Zuver_Ediriz::IssueMessageNotifierTask& task) {
        task.sendIssueMessage(table, type, message, platform, version);
      },
      [this](bool ok, std::unique_ptr<std::string>) {
        // The loading dialog is taken down for success and failure alike, before the popup opens,
        // so the outcome is not shown next to a dialog that still says it is waiting.
        removeMessageDialog();
        if (m_screens) {
          m_screens->createAndShowPopUpDialog(appcore::kPopupTitle, ok ? "Sent" : "Some error has occurred",
                                              appcore::kMessagePopupTag);
        }
      });
}

void RummyApplication::sendReportIssueString(const std::string& issue, const std::string& playerId) {
  // A report belongs to a table, so without a game there is no request and no popup.
  if (!m_rummyGame) return;
  const std::string table = m_rummyGame->getTableId();
  request_road::sendFor<Zuver_Ediriz::SendReportIssueMessageNotifierTask>(
      *this,
      [issue, table, playerId](Zuver_Ediriz::SendReportIssueMessageNotifierTask& task) {
        task.sendReportIssueMessage(issue, table, playerId);
      },
      [this](bool ok, std::unique_ptr<std::string>) {
        // Checked when the reply comes, not when the report is sent: without screens the report
        // has still been made, just not confirmed. Unlike sendIssueMessage, this reply leaves a
        // loading dialog alone.
        if (!m_screens) return;
        m_screens->createAndShowPopUpDialog(
            appcore::kPopupTitle, ok ? "Your issue is successfully submitted" : "Some Error has occurred",
            appcore::kMessagePopupTag);
      });
}

/*
 * Sends a theme purchase and reports the outcome through one of two signals, chosen by the type of
 * the reply. The members carry the caller's name, index and cost from purchaseTheme to
 * OnReplyArrived, as name and cost are not sent.
 */
#include "GamePurchaseThemeTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "jingle/buzz/Constants.h"

namespace buzz {

namespace {
const char kNs[] = "game:iq:purchasetheme";
const QName kQuery(kNs, "query");
const QName kIndex(kNs, "index");
const QName kCost(kNs, "cost");
const QName kUrl(kNs, "url");
const QName kHash(kNs, "hash");
const QName kError(kNs, "error");
std::atomic<int> g_counter{0};
}  // namespace

using namespace Zuver_Ediriz::internal;

GamePurchaseThemeTask::GamePurchaseThemeTask(XmppTaskParentInterface* parent) : PlatformIqRequest(parent) {}

XmppReturnStatus GamePurchaseThemeTask::purchaseTheme(const Jid& to, const std::string& name,
                                                      const std::string& index, const std::string& cost) {
  XmlElement* query = NewRequest(to, kQuery, "GamePurchaseThemeTask", g_counter);
  if (!query) return XMPP_RETURN_BADSTATE;
  if (index != "0") AddText(query, kIndex, index);
  // Stored only once NewRequest has succeeded, so a refused second call cannot replace the values
  // the first reply needs.
  name_ = name;
  index_ = index;
  cost_ = cost;
  return XMPP_RETURN_OK;
}

void GamePurchaseThemeTask::OnReplyArrived(const XmlElement& reply) {
  VirtualTheme theme;
  theme.from = BareFrom(&reply);
  theme.name = name_;
  if (reply.Attr(QN_TYPE) != STR_RESULT) {
    theme.error = Text(&reply, kError);
    theme.index = index_;
    theme.cost = cost_;
    SignalPurchaseError(theme);
    return;
  }
  const XmlElement* query = Child(&reply, kQuery);
  // Has tests for presence, so "0" and "-1" stand in only for a missing element.
  theme.cost = Has(query, kCost) ? Text(query, kCost) : "0";
  theme.index = Has(query, kIndex) ? Text(query, kIndex) : "-1";
  theme.url = Text(query, kUrl);
  theme.hash = Text(query, kHash);
  SignalPurchaseSuccess(theme);
}

}  // namespace buzz

/*
 * Asks for the theme catalogue and builds a nested store of categories and themes, which goes to
 * the slot with the caller's tag. The tag is not sent; tag_ holds it between the request and the
 * reply. A failed reply raises only SignalError, without the tag.
 */
#include "GetThemeStoreItemsTask.h"

#include <memory>

#include "xmpp/tasks/GameParse_internal.h"
#include "jingle/buzz/Constants.h"

namespace buzz {

namespace {
const char kNs[] = "game:iq:themeitems";
const QName kQuery(kNs, "query");
const QName kCount(kNs, "count");
const QName kUrl(kNs, "url");
const QName kCategory(kNs, "category");
const QName kThemeItem(kNs, "themeitem");
const QName kCtype("", "ctype");
std::atomic<int> g_counter{0};

// Every field read here is a child element, and a theme with missing ones is kept.
VirtualTheme ReadTheme(const XmlElement& item) {
  using namespace Zuver_Ediriz::internal;
  VirtualTheme theme;
  theme.hash = Text(&item, QName(kNs, "hash"));
  theme.name = Text(&item, QName(kNs, "name"));
  theme.cost = Text(&item, QName(kNs, "cost"));
  theme.index = Text(&item, QName(kNs, "index"));
  theme.url = Text(&item, QName(kNs, "url"));
  theme.sshash = Text(&item, QName(kNs, "sshash"));
  theme.ssurl = Text(&item, QName(kNs, "ssurl"));
  return theme;
}
}  // namespace

using namespace Zuver_Ediriz::internal;

GetThemeStoreItemsTask::GetThemeStoreItemsTask(XmppTaskParentInterface* parent) : PlatformIqRequest(parent) {}

XmppReturnStatus GetThemeStoreItemsTask::GetThemeStoreItems(const Jid& to, const std::string& tag) {
  if (!NewRequest(to, kQuery, "GetThemeStoreItemsTask", g_counter)) return XMPP_RETURN_BADSTATE;
  // Kept only after the request was accepted, so a refused call does not change the tag of the
  // running one.
  tag_ = tag;
  return XMPP_RETURN_OK;
}

void GetThemeStoreItemsTask::OnReplyArrived(const XmlElement& reply) {
  if (reply.Attr(QN_TYPE) != STR_RESULT) {
    SignalError(std::string());
    return;
  }
  auto store = std::make_unique<VirtualThemeStore>();
  const XmlElement* query = Child(&reply, kQuery);
  store->count = Text(query, kCount);
  store->url = Text(query, kUrl);
  // Without "query" the loop is skipped, and the signal below still goes out with an empty store.
  for (const XmlElement* cat = query ? query->FirstNamed(kCategory) : nullptr; cat; cat = cat->NextNamed(kCategory)) {
    VirtualThemeCategory category;
    category.ctype = cat->Attr(kCtype);
    for (const XmlElement* item = cat->FirstNamed(kThemeItem); item; item = item->NextNamed(kThemeItem)) {
      category.themes.push_back(ReadTheme(*item));
    }
    store->categories.push_back(std::move(category));
  }
  if (SignalThemeStore.is_empty()) return;  // nobody to own it: freed here
  // Ownership ends here: each connected slot gets the same pointer, so only one may delete it.
  SignalThemeStore(tag_, store.release());
}

}  // namespace buzz

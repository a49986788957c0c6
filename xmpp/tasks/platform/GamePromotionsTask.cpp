/*
 * Builds a promotions request for one platform and turns the reply into a heap list of games. The
 * two halves share only the XML names below; no state is kept between them.
 */
#include "GamePromotionsTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace buzz {

namespace {
const char kNs[] = "game:iq:promotions";
const QName kQuery(kNs, "query");
const QName kPlatform(kNs, "platform");
const QName kApp(kNs, "app");
const QName kName(kNs, "name");
const QName kImageUrl(kNs, "imageurl");
const QName kAppLink(kNs, "applink");
}  // namespace

using namespace Zuver_Ediriz::internal;

XmppReturnStatus GamePromotionsTask::GetPromotionalGames(const std::string& to, const std::string& platform) {
  // Tested before MakePacket, so a late call leaves the request already built untouched.
  if (GetState() != STATE_INIT) return XMPP_RETURN_BADSTATE;
  AddText(AddQuery(MakePacket(STR_GET, Jid(to)), kQuery), kPlatform, platform);
  return XMPP_RETURN_OK;
}

// The flag is ignored: only the presence of "query" counts, so an error reply without one gives an
// empty list.
std::vector<PromotionalGame>* GamePromotionsTask::ExtractFromPacket(bool, const XmlElement* reply) {
  auto* games = new std::vector<PromotionalGame>();
  const XmlElement* query = Child(reply, kQuery);
  if (!query) return games;
  for (const XmlElement* app = query->FirstNamed(kApp); app; app = app->NextNamed(kApp)) {
    games->push_back(PromotionalGame{Text(app, kName), Text(app, kImageUrl), Text(app, kAppLink)});
  }
  return games;
}

}  // namespace buzz

/*
 * Sends an empty list request and turns the reply into an error text or a heap list of records.
 * ReadGame maps one "game" element to one record; OnReplyProcessed picks the signal by the iq
 * type.
 */
#include "GetGamesListTask.h"

#include <memory>

#include "xmpp/tasks/GameParse_internal.h"
#include "jingle/buzz/Constants.h"

namespace buzz {

namespace {
const char kNs[] = "game:iq:list";
const QName kQuery(kNs, "query");
const QName kGame(kNs, "game");
const QName kError(kNs, "error");
const QName kGameIdAttr("", "gameid");
const QName kNameAttr("", "name");
const char kDefaultError[] = "Error occured while retrieving games list";
std::atomic<int> g_counter{0};

// Draws on two sources: gameid and gameName are attributes, the rest are child elements. The child
// "name" fills item.name, while the attribute "name" fills gameName.
Zuver_Ediriz::GamesListItemStruct ReadGame(const XmlElement& game) {
  using namespace Zuver_Ediriz::internal;
  Zuver_Ediriz::GamesListItemStruct item;
  item.fb_id = Text(&game, QName(kNs, "fb_id"));
  item.jabber_id = Text(&game, QName(kNs, "jabber_id"));
  item.name = Text(&game, QName(kNs, "name"));
  item.gameid = game.Attr(kGameIdAttr);
  item.gameName = game.Attr(kNameAttr);
  item.state = Text(&game, QName(kNs, "state"));
  item.time = Text(&game, QName(kNs, "time"));
  item.dealer = Has(&game, QName(kNs, "dealer"));
  item.baazi = Has(&game, QName(kNs, "baazi"));
  return item;
}
}  // namespace

using namespace Zuver_Ediriz::internal;

GetGamesListTask::GetGamesListTask(XmppTaskParentInterface* parent) : PlatformIqRequest(parent) {}

XmppReturnStatus GetGamesListTask::GetGamesList(const Jid& to) {
  return NewRequest(to, kQuery, "GetGamesListTask", g_counter) ? XMPP_RETURN_OK : XMPP_RETURN_BADSTATE;
}

void GetGamesListTask::OnReplyProcessed(const XmlElement& reply) {
  if (reply.Attr(QN_TYPE) != STR_RESULT) {
    const XmlElement* error = Child(&reply, kError);
    // The default replaces only a missing element; an "error" without text is passed on as empty.
    SignalError(error ? error->BodyText() : std::string(kDefaultError));
    return;
  }
  const XmlElement* query = Child(&reply, kQuery);
  // A result without "query" raises neither signal.
  if (!query || SignalGamesList.is_empty()) return;
  auto list = std::make_unique<GamesList>();
  for (const XmlElement* game = query->FirstNamed(kGame); game; game = game->NextNamed(kGame)) {
    list->push_back(ReadGame(*game));
  }
  // From here the list is a bare pointer that this task no longer frees.
  SignalGamesList(list.release());
}

}  // namespace buzz

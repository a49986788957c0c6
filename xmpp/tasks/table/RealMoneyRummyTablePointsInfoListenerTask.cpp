/*
 * Turns a push of public tables into one record with an entry per table element, in the order
 * received. Field texts are copied as they come, except the tag, which is translated to a shorter
 * form.
 */
#include "RealMoneyRummyTablePointsInfoListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:broadcast:rummypublictables";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kTable(kNs, "table");
const buzz::QName kMoney(kNs, "money");
const buzz::QName kMinMoney(kNs, "minmoney");
const buzz::QName kLevel(kNs, "level");
const buzz::QName kPlayerCount(kNs, "playercount");
const buzz::QName kMostPlayedOrRecommended(kNs, "most_played_or_recommended");

}  // namespace

using namespace internal;

RealMoneyRummyTablePointsInfoListenerTask::RealMoneyRummyTablePointsInfoListenerTask() : XmppListenerTask(kQuery) {}

TableMoneyInfoStruct* RealMoneyRummyTablePointsInfoListenerTask::ExtractFromPacket(const buzz::XmlElement* push) {
  auto* r = new TableMoneyInfoStruct();
  for (const buzz::XmlElement* t = Child(Child(push, kQuery), kTable); t; t = t->NextNamed(kTable)) {
    MoneyRummyTablePointsInfoStruct item;
    TextIfPresent(t, kMoney, &item.money);
    TextIfPresent(t, kMinMoney, &item.minmoney);
    TextIfPresent(t, kLevel, &item.level);
    TextIfPresent(t, kPlayerCount, &item.playercount);
    // Held in a local because just two exact values are translated: "MostPlayed13Level" becomes
    // "MostPlayed". Other text leaves item.tag at its default, so a new level name needs its own
    // line here.
    const std::string tag = Text(t, kMostPlayedOrRecommended);
    if (tag == "MostPlayed13Level") item.tag = "MostPlayed";
    if (tag == "Recommended13Level") item.tag = "Recommended";
    r->tables.push_back(std::move(item));
  }
  return r;
}

}  // namespace Zuver_Ediriz

#include "ReportPageAddress.h"

#include "velmo/UrlPlaceholders.h"

namespace table_hud {

namespace {

std::string encodedId(const std::string& id) {
  return velmo::UrlPlaceholders::percentEncode(beforeAt(id), "_.~");
}

// An address without its resource ("/..."), for the "is it me" comparison.
std::string bareAddress(const std::string& address) { return address.substr(0, address.find('/')); }

}  // namespace

std::string beforeAt(const std::string& id) { return id.substr(0, id.find('@')); }

std::string reportPageAddress(const ReportFacts& facts) {
  const std::string me = bareAddress(facts.myAddress);
  std::string players;
  for (const std::string& id : facts.seatedIds) {
    if (!me.empty() && bareAddress(id) == me) continue;
    if (!players.empty()) players += "-";
    players += encodedId(id);
  }
  return facts.baseAddress + encodedId(facts.myAddress) + "::" +
         velmo::UrlPlaceholders::percentEncode(facts.platform, "_.~") + "::" +
         encodedId(facts.tableId) + "-" + std::to_string(facts.roundCount) + "::" + players;
}

}  // namespace table_hud

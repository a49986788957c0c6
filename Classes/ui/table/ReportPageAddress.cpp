/*
 * Joins the base address and the encoded groups into the report page's address, gathering the
 * player list first and appending it last.
 */
#include "ReportPageAddress.h"

#include "velmo/UrlPlaceholders.h"

namespace table_hud {

namespace {

std::string encodedId(const std::string& id) {
  return velmo::UrlPlaceholders::percentEncode(beforeAt(id), "_.~");
}

}  // namespace

std::string beforeAt(const std::string& id) { return id.substr(0, id.find('@')); }

std::string reportPageAddress(const ReportFacts& facts) {
  std::string players;
  for (const std::string& id : facts.seatedIds) {
    if (facts.isMe && facts.isMe(id)) continue;
    // Testing the text built so far, not the loop position, avoids a leading dash when the first
    // seat is mine.
    if (!players.empty()) players += "-";
    players += encodedId(id);
  }
  return facts.baseAddress + encodedId(facts.reporter) + "::" +
         velmo::UrlPlaceholders::percentEncode(facts.platform, "_.~") + "::" +
         encodedId(facts.tableId) + "-" + std::to_string(facts.roundCount) + "::" + players;
}

}  // namespace table_hud

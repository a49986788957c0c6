// The report page's address: reporter, platform, table and round, the other
// players, every id encoded.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ui/table/ReportPageAddress.h"

using table_hud::ReportFacts;
using table_hud::reportPageAddress;

namespace {

ReportFacts facts(const std::string& table, std::vector<std::string> seated) {
  ReportFacts f;
  f.baseAddress = "https://web.example/report?d=";
  f.reporter = "u1@rummy.test/Rummy";
  f.isMe = [](const std::string& id) { return id == "u1@rummy.test"; };
  f.platform = "android";
  f.tableId = table;
  f.roundCount = 3;
  f.seatedIds = std::move(seated);
  return f;
}

}  // namespace

// Ids lose everything from "@" on before they are encoded. A "-" inside an id must become %2D
// because the plain "-" joins table to round and player to player: "a-b" and "c d#e" give
// "a%2Db-c+d%23e". With nobody else seated the last "::" stays.
TEST(ReportPageAddressTest, GroupsAreJoinedWithTheirSeparators) {
  const std::string base = "https://web.example/report?d=";
  struct Case {
    const char* name;
    ReportFacts f;
    std::string address;
  } const cases[] = {
      {"two others beside me", facts("t9@tables.rummy.test", {"u2@rummy.test", "u1@rummy.test", "u3@rummy.test"}),
       base + "u1::android::t9-3::u2-u3"},
      {"me in the highest seat", facts("t9@x", {"u2@rummy.test", "u3@rummy.test", "u1@rummy.test"}),
       base + "u1::android::t9-3::u2-u3"},
      {"alone at the table", facts("t9@x", {"u1@rummy.test"}), base + "u1::android::t9-3::"},
      {"a table id without @", facts("t9", {}), base + "u1::android::t9-3::"},
      {"ids that would break the address",
       facts("t-9&x=1@x", {"a-b@rummy.test", "c d#e@rummy.test"}),
       base + "u1::android::t%2D9%26x%3D1-3::a%2Db-c+d%23e"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(reportPageAddress(c.f), c.address) << c.name;
  }
}

// With an empty isMe nobody is filtered out, so u1 is listed too, and the empty reporter still
// keeps its "::" place.
TEST(ReportPageAddressTest, WithoutMyRecordEverySeatIsListed) {
  ReportFacts f = facts("t9@x", {"u1@rummy.test", "u2@rummy.test"});
  f.reporter.clear();
  f.isMe = nullptr;
  EXPECT_EQ(reportPageAddress(f), f.baseAddress + "::android::t9-3::u1-u2");
}

/*
 * Checks how a Jid is split into node, domain and resource, which texts it refuses, and how two of
 * them compare. A table drives the parsing constructor, and further tests cover the constructor
 * from three parts, the bare form and the comparisons. Node and domain come out in lower case,
 * while the resource keeps its case.
 */
#include <gtest/gtest.h>

#include "jingle/buzz/Jid.h"

namespace buzz {
namespace {

TEST(JidTest, ParsingTable) {
  // The first slash ends the domain, so "d/res/with@and/" has domain d and no node, despite the
  // later @. Refused texts must leave all parts empty, not half filled. A node of 1023 characters
  // passes and one of 1024 does not; a domain label of 64 is too long.
  struct Case {
    std::string text;
    bool valid;
    const char* node;
    const char* domain;
    const char* resource;
    const char* str;
  } cases[] = {
      {"user@example.com/Rummy", true, "user", "example.com", "Rummy", "user@example.com/Rummy"},
      {"User@Example.COM/Res", true, "user", "example.com", "Res", "user@example.com/Res"},
      {"table1@game.localhost", true, "table1", "game.localhost", "", "table1@game.localhost"},
      {"localhost", true, "", "localhost", "", "localhost"},
      {"d/res/with@and/", true, "", "d", "res/with@and/", "d/res/with@and/"},
      {"a@[::1]", true, "a", "[::1]", "", "a@[::1]"},
      {"a@127.0.0.1/x y", true, "a", "127.0.0.1", "x y", "a@127.0.0.1/x y"},
      {"", false, "", "", "", ""},
      {"@example.com", false, "", "", "", ""},
      {"user@", false, "", "", "", ""},
      {"user@example.com/", false, "", "", "", ""},
      {"us er@example.com", false, "", "", "", ""},
      {"a\"b@example.com", false, "", "", "", ""},
      {"a:b@example.com", false, "", "", "", ""},
      {"a@b@example.com", false, "", "", "", ""},
      {"a@exa mple.com", false, "", "", "", ""},
      {"a@example..com", false, "", "", "", ""},
      {"a@.example.com", false, "", "", "", ""},
      {"a@example.com/\x01", false, "", "", "", ""},
      {"a@" + std::string(64, 'x') + ".com", false, "", "", "", ""},
      {std::string(1024, 'n') + "@d", false, "", "", "", ""},
      {std::string(1023, 'n') + "@d", true, nullptr, "d", "", nullptr},
  };
  for (const Case& c : cases) {
    Jid jid(c.text);
    SCOPED_TRACE(c.text.substr(0, 40));
    EXPECT_EQ(jid.IsValid(), c.valid);
    // A null node or str skips that check, as in the row with the 1023-character node.
    if (c.node) {
      EXPECT_EQ(jid.node(), c.node);
    }
    EXPECT_EQ(jid.domain(), c.domain);
    EXPECT_EQ(jid.resource(), c.resource);
    if (c.str) {
      EXPECT_EQ(jid.Str(), c.str);
    }
  }
}

TEST(JidTest, PartsConstructorValidatesToo) {
  EXPECT_EQ(Jid("Bob", "Example.com", "Phone").Str(), "bob@example.com/Phone");
  EXPECT_FALSE(Jid("bob", "", "r").IsValid());
  // A slash in the node is refused here as well: printed as "b/b@d", it would read back as domain
  // b with resource "b@d".
  EXPECT_FALSE(Jid("b/b", "d", "").IsValid());
  EXPECT_EQ(Jid("", "d", "").Str(), "d");
}

TEST(JidTest, ComparisonAndBareForms) {
  Jid full("a@d/r1");
  Jid other("A@D/r2");
  EXPECT_TRUE(full.IsFull());
  EXPECT_FALSE(full.IsBare());
  EXPECT_TRUE(full.BareJid().IsBare());
  EXPECT_EQ(full.BareJid(), Jid("a@d"));
  EXPECT_TRUE(full.BareEquals(other));
  EXPECT_NE(full, other);
  EXPECT_EQ(Jid("a@d/R"), Jid("A@d/R"));
  EXPECT_NE(Jid("a@d/R"), Jid("a@d/r"));  // resources keep their case
  EXPECT_TRUE(Jid("a@d") < Jid("a@e"));
  EXPECT_EQ(JID_EMPTY, Jid(""));
  EXPECT_FALSE(JID_EMPTY.IsValid());
  // Having no resource is not enough to be bare; the Jid must be valid too.
  EXPECT_FALSE(JID_EMPTY.IsBare());
}

}  // namespace
}  // namespace buzz

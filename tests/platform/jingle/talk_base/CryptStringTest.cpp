/*
 * Checks copying, clearing, raw export and URL encoding of the string type, and at compile time
 * that it has no stream output. Contents are read back through its own copy functions.
 */
#include "jingle/talk_base/CryptString.h"

#include <gtest/gtest.h>

#include <sstream>
#include <type_traits>

namespace {

using talk_base::CryptString;
using talk_base::InsecureCryptStringImpl;

// A secret must not be printable by accident.
template <class T, class = void>
struct Streamable : std::false_type {};
// Chosen only if the << expression compiles; otherwise substitution fails quietly and the false
// primary template is used.
template <class T>
struct Streamable<T, std::void_t<decltype(std::declval<std::ostream&>() << std::declval<T>())>>
    : std::true_type {};
static_assert(!Streamable<CryptString>::value, "CryptString must not be streamable");

std::string Bytes(const CryptString& s) {
  // One byte more than the length, for the terminator. The '?' filling shows that CopyTo really
  // wrote the zero.
  std::string out(s.GetLength() + 1, '?');
  s.CopyTo(&out[0], true);
  EXPECT_EQ(out.back(), '\0');
  out.pop_back();
  return out;
}

TEST(CryptStringTest, CopiesAreIndependentAndClearEmptiesOnlyOne) {
  InsecureCryptStringImpl impl("s3cret");
  CryptString a(impl);
  impl.password() = "changed";  // a took its own copy
  CryptString b = a;
  a.Clear();
  EXPECT_EQ(a.GetLength(), 0u);
  EXPECT_TRUE(a.empty());
  EXPECT_EQ(Bytes(b), "s3cret");
  b = a;
  EXPECT_TRUE(b.empty());
}

TEST(CryptStringTest, RawCopyAppendsTheBytes) {
  // The explicit length 3 keeps the zero byte inside; a bare literal would end after "a".
  CryptString s(InsecureCryptStringImpl(std::string("a\0b", 3)));
  std::vector<unsigned char> raw = {'x'};
  s.CopyRawTo(&raw);
  EXPECT_EQ(raw, (std::vector<unsigned char>{'x', 'a', 0, 'b'}));
}

TEST(CryptStringTest, UrlEncodeTable) {
  // Escapes work byte by byte: the two bytes C3 A9 give two escapes, and a space gives %20, not a
  // plus.
  struct Row {
    const char* in;
    const char* out;
  } rows[] = {
      {"plain-_.~AZaz09", "plain-_.~AZaz09"},
      {"a b&c=d", "a%20b%26c%3Dd"},
      {"%+/", "%25%2B%2F"},
      {"\xC3\xA9", "%C3%A9"},
      {"", ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(CryptString(InsecureCryptStringImpl(row.in)).UrlEncode(), row.out) << row.in;
  }
}

TEST(CryptStringTest, DefaultIsEmpty) {
  CryptString s;
  char buf[1] = {'x'};
  s.CopyTo(buf, true);
  EXPECT_EQ(buf[0], '\0');
  EXPECT_EQ(s.UrlEncode(), "");
}

}  // namespace

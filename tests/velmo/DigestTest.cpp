/*
 * Checks the MD5 and SHA-1 code against published test vectors and pins the calling rules around
 * them. The MD5 tests share one table and pick rows from it by index, so adding or moving a row
 * changes what they compare. The SHA-1 vectors go through a helper that runs reset, repeated input
 * and result on a fresh context. The last test walks one context by hand through refused calls, a
 * state error and a reset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "velmo/MD5.h"
#include "velmo/SHA1.h"

namespace {

struct DigestCase {
  std::string text;
  std::string hex;
};

// The test suite of RFC 1321, appendix A.5.
const DigestCase kMd5Suite[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

TEST(MD5Test, Rfc1321Suite) {
  for (const auto& c : kMd5Suite) {
    EXPECT_EQ(velmo::md5(c.text), c.hex) << '"' << c.text << '"';
    // The stream operator has to print the same hex text as the one-call function.
    std::ostringstream out;
    out << velmo::MD5(c.text);
    EXPECT_EQ(out.str(), c.hex);
  }
}

TEST(MD5Test, PiecewiseUpdatesMatchOneCall) {
  const std::string text = kMd5Suite[6].text;  // 80 bytes: crosses a 64-byte block
  // The sizes sit on both sides of the 64-byte block. 63 gives pieces of 63 and 17, so the second
  // one completes a block partway through; 64 ends exactly on the boundary and leaves 16; 65 runs
  // one byte over; 7 gives eleven pieces and a last one of 3.
  for (std::size_t split : {std::size_t{1}, std::size_t{7}, std::size_t{63}, std::size_t{64}, std::size_t{65}}) {
    velmo::MD5 digest;
    for (std::size_t at = 0; at < text.size(); at += split) {
      // Cuts the last piece to what is left, since a full step would read past the end of the
      // text.
      const std::size_t n = std::min(split, text.size() - at);
      digest.update(reinterpret_cast<const unsigned char*>(text.data() + at), n);
    }
    EXPECT_EQ(digest.finalize().hexdigest(), kMd5Suite[6].hex) << "pieces of " << split;
  }
}

TEST(MD5Test, FinalizeRulesAndReuse) {
  velmo::MD5 digest;
  digest.update("abc", 3);
  EXPECT_EQ(digest.hexdigest(), "");  // not finalized yet
  digest.finalize();
  // Kept as a copy, so the later comparison is against the value from before the ignored calls.
  const std::string first = digest.hexdigest();
  digest.update("more", 4);  // after finalize: ignored
  digest.finalize();         // second call: nothing
  EXPECT_EQ(digest.hexdigest(), first);
  EXPECT_EQ(first, kMd5Suite[2].hex);
  // init makes a finalized digest usable again. The hex text is empty until the next finalize, and
  // "a" then gives its own vector, so nothing of "abc" is left in the state.
  digest.init();
  EXPECT_EQ(digest.hexdigest(), "");
  digest.update("a", 1);
  EXPECT_EQ(digest.finalize().hexdigest(), kMd5Suite[1].hex);
}

// Feeds the piece repeat times into one context. The checks are EXPECT because gtest's ASSERT
// macros cannot be used in a function that returns a value.
std::string sha1Hex(const std::string& piece, int repeat) {
  velmo::SHA1Context context;
  EXPECT_EQ(velmo::SHA1Reset(&context), velmo::shaSuccess);
  for (int i = 0; i < repeat; ++i) {
    EXPECT_EQ(velmo::SHA1Input(&context, reinterpret_cast<const std::uint8_t*>(piece.data()), piece.size()),
              velmo::shaSuccess);
  }
  // Starts non-empty to show that the result is appended to the caller's text and does not replace
  // it.
  std::string out = "prefix:";
  EXPECT_EQ(velmo::SHA1Result(&context, &out), velmo::shaSuccess);
  return out;
}

TEST(SHA1Test, Rfc3174Suite) {
  struct Case {
    std::string piece;
    int repeat;
    std::string hex;
  };
  // The 56-byte message leaves no room in its block for the padding and the 8-byte length, so a
  // second block is needed. The million-byte message goes in one byte at a time, and the last row
  // is ten whole blocks of 64 bytes.
  const Case cases[] = {
      {"abc", 1, "a9993e364706816aba3e25717850c26c9cd0d89d"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", 1, "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
      {"a", 1000000, "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
      {"0123456701234567012345670123456701234567012345670123456701234567", 10,
       "dea356a2cddd90c7a7ecedc5ebb563934f460452"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sha1Hex(c.piece, c.repeat), "prefix:" + c.hex) << c.piece << " x" << c.repeat;
  }
}

TEST(SHA1Test, ErrorCodesAndCorruption) {
  std::string out;
  const std::uint8_t byte = 'a';
  EXPECT_EQ(velmo::SHA1Reset(nullptr), velmo::shaNull);
  EXPECT_EQ(velmo::SHA1Input(nullptr, &byte, 1), velmo::shaNull);
  EXPECT_EQ(velmo::SHA1Result(nullptr, &out), velmo::shaNull);

  velmo::SHA1Context context;
  velmo::SHA1Reset(&context);
  // The refused null calls do not spoil the context: the "abc" digest taken from it below is still
  // right.
  EXPECT_EQ(velmo::SHA1Input(&context, nullptr, 1), velmo::shaNull);
  EXPECT_EQ(velmo::SHA1Input(&context, nullptr, 0), velmo::shaSuccess);  // length 0 changes nothing
  EXPECT_EQ(velmo::SHA1Result(&context, nullptr), velmo::shaNull);
  EXPECT_EQ(velmo::SHA1Input(&context, reinterpret_cast<const std::uint8_t*>("abc"), 3), velmo::shaSuccess);
  EXPECT_EQ(velmo::SHA1Result(&context, &out), velmo::shaSuccess);
  EXPECT_EQ(out, "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(velmo::SHA1Result(&context, &out), velmo::shaSuccess);  // same digest appended again
  EXPECT_EQ(out.substr(40), out.substr(0, 40));

  // Input after the result is a state error, and the context stays corrupted.
  EXPECT_EQ(velmo::SHA1Input(&context, &byte, 1), velmo::shaStateError);
  EXPECT_EQ(velmo::SHA1Result(&context, &out), velmo::shaStateError);
  EXPECT_EQ(velmo::SHA1Input(&context, &byte, 1), velmo::shaStateError);
  // Still two digests of 40 characters, so the failed result call appended nothing.
  EXPECT_EQ(out.size(), 80u);
  // Reset clears it.
  EXPECT_EQ(velmo::SHA1Reset(&context), velmo::shaSuccess);
  EXPECT_EQ(velmo::SHA1Input(&context, &byte, 1), velmo::shaSuccess);
}

}  // namespace

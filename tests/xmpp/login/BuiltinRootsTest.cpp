// The built-in root certificates: the generated set against the table of
// roots it was made from (tools/tls_roots/roots.tsv), and what
// LoadBuiltinSSLRootCertificates puts into a context's store.

#include <gtest/gtest.h>

#include <openssl/asn1.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "xmpp/login/BuiltinRootCertificates.h"

namespace talk_base {
namespace {

// One line of the table, cut to what the generated set is compared on. The row number is the key
// that joins a line to its generated root, and the digest may be given only in part.
struct TableRow {
  int row = 0;
  std::string subject;
  std::string valid_until;  // YYYY-MM-DD
  size_t bytes = 0;
  std::string sha256_begins;  // hex
};

// The table's rows by place; '#' lines are comments, the first other line
// names the columns.
std::map<int, TableRow> ReadTable() {
  // If the file cannot be opened, the loop never runs and the map comes back empty, which the
  // caller's check of the row count reports.
  std::ifstream in(RUMMY_SOURCE_ROOT "/tools/tls_roots/roots.tsv");
  std::map<int, TableRow> rows;
  std::string line;
  bool header = true;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (header) {
      header = false;
      continue;
    }
    std::vector<std::string> cells;
    std::stringstream cells_in(line);
    for (std::string cell; std::getline(cells_in, cell, '\t');) cells.push_back(cell);
    // A line without exactly six cells is dropped. An empty last cell is never produced by
    // getline, so a line ending in a tab after five cells counts five and is dropped too.
    if (cells.size() != 6) continue;
    TableRow row;
    row.row = std::atoi(cells[0].c_str());
    row.subject = cells[1];
    row.valid_until = cells[3];
    row.bytes = static_cast<size_t>(std::atol(cells[4].c_str()));
    row.sha256_begins = cells[5];
    // A repeated row number replaces the earlier entry, so the map ends up smaller than the number
    // of lines.
    rows[row.row] = row;
  }
  return rows;
}

// Gives two lower-case digits per byte, 64 in all for SHA-256. The comparison is by characters, so
// the table's digests must be lower case as well.
std::string Sha256Hex(const unsigned char* data, size_t length) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int digest_length = 0;
  EVP_Digest(data, length, digest, &digest_length, EVP_sha256(), nullptr);
  std::string hex;
  char pair[3];
  for (unsigned int i = 0; i < digest_length; ++i) {
    std::snprintf(pair, sizeof(pair), "%02x", digest[i]);
    hex += pair;
  }
  return hex;
}

// The day is in UTC. A time that cannot be converted gives an empty string, which matches no date
// in the table.
std::string NotAfterDay(const X509* certificate) {
  std::tm when{};
  if (ASN1_TIME_to_tm(X509_get0_notAfter(certificate), &when) != 1) return "";
  char day[16];
  std::strftime(day, sizeof(day), "%Y-%m-%d", &when);
  return day;
}

TEST(BuiltinRootsTest, TheGeneratedSetIsTheTablesRowsInOrderByLengthAndDigest) {
  const std::map<int, TableRow> table = ReadTable();
  ASSERT_EQ(table.size(), 39u);
  const BuiltinRootCertificateSet set = BuiltinRootCertificates();
  ASSERT_GT(set.count, 0u);
  std::map<int, bool> found;
  // Starting at 0 and demanding a strict rise means row numbers begin at 1 or later and none
  // occurs twice: 1, 4, 4 fails at the second 4.
  int previous = 0;
  for (size_t i = 0; i < set.count; ++i) {
    const BuiltinRootCertificate& root = set.roots[i];
    SCOPED_TRACE("row " + std::to_string(root.row) + " " + root.name);
    // This must stop the test before the lookup below, since at() throws for a row the table
    // lacks.
    ASSERT_EQ(table.count(root.row), 1u);
    const TableRow& row = table.at(root.row);
    EXPECT_GT(root.row, previous) << "not in table order";
    previous = root.row;
    found[root.row] = true;
    EXPECT_EQ(root.name, row.subject);
    EXPECT_EQ(root.length, row.bytes);
    // The computed digest is cut to the length the table gives: with 16 digits there, only the
    // first 16 of 64 are compared.
    EXPECT_EQ(Sha256Hex(root.der, root.length).substr(0, row.sha256_begins.size()), row.sha256_begins);
    // A whole self-signed authority certificate, valid until the table's day.
    const unsigned char* der = root.der;
    // d2i_X509 moves the pointer it is given past what it parsed, hence the copy. Ending exactly
    // at the root's length shows that no bytes trail the certificate.
    X509* certificate = d2i_X509(nullptr, &der, static_cast<long>(root.length));  // NOLINT(runtime/int)
    ASSERT_NE(certificate, nullptr);
    EXPECT_EQ(der, root.der + root.length);
    EXPECT_EQ(X509_check_issued(certificate, certificate), X509_V_OK);
    EXPECT_GT(X509_check_ca(certificate), 0);
    EXPECT_EQ(NotAfterDay(certificate), row.valid_until);
    X509_free(certificate);
  }
  // Table rows without a generated root are only printed, not failed: the set may be a part of the
  // table, but may hold nothing outside it.
  std::string missing;
  for (const auto& [place, row] : table) {
    if (!found.count(place)) missing += "\n  row " + std::to_string(place) + ": " + row.subject;
  }
  std::printf("%zu of %zu table rows built in; left out:%s\n", set.count, table.size(),
              missing.empty() ? " none" : missing.c_str());
}

// The number of certificates in `context`'s store.
int StoredCertificates(SSL_CTX* context) {
  return sk_X509_OBJECT_num(X509_STORE_get0_objects(SSL_CTX_get_cert_store(context)));
}

TEST(BuiltinRootsTest, EveryGeneratedRootLoadsIntoANewContext) {
  SSL_CTX* context = SSL_CTX_new(TLS_method());
  ASSERT_NE(context, nullptr);
  EXPECT_TRUE(LoadBuiltinSSLRootCertificates(context));
  // The count would fall short if a root failed to decode or repeated another, as a store keeps
  // one copy of a certificate.
  EXPECT_EQ(StoredCertificates(context), static_cast<int>(BuiltinRootCertificates().count));
  SSL_CTX_free(context);
}

TEST(BuiltinRootsTest, RootsThatDoNotDecodeAreSkippedAndOnlyAnEmptyResultFails) {
  const BuiltinRootCertificate& real = BuiltinRootCertificates().roots[0];
  const unsigned char garbage[] = {0x30, 0x03, 0x02, 0x01, 0x00};
  // The order matters: the cases take the first two or all three entries, so a count of 2 leaves
  // out the only root that decodes.
  const BuiltinRootCertificate mixed[] = {{1, "garbage", garbage, sizeof(garbage)},
                                          {2, "truncated", real.der, real.length / 2},
                                          real};
  struct Case {
    const char* what;
    BuiltinRootCertificateSet roots;
    bool loaded;
    int stored;
  } cases[] = {
      {"empty set", {nullptr, 0}, false, 0},
      {"nothing decodes", {mixed, 2}, false, 0},
      {"one decodes beside two that do not", {mixed, 3}, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The override is given by address, so the case must outlive its use; passing null after the
    // loop ends it before the array goes away.
    SetBuiltinRootCertificatesForTesting(&c.roots);
    SSL_CTX* context = SSL_CTX_new(TLS_method());
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(LoadBuiltinSSLRootCertificates(context), c.loaded);
    EXPECT_EQ(StoredCertificates(context), c.stored);
    SSL_CTX_free(context);
  }
  SetBuiltinRootCertificatesForTesting(nullptr);
}

}  // namespace
}  // namespace talk_base

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "velmo/IniReader.h"
#include "VelmoNetTestHelpers.h"

namespace {

using velmo::IniReader;

std::string writeFile(const velmo_net_test::TempFolder& folder, const std::string& name, const std::string& text) {
  const std::string path = folder.path() + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

TEST(IniReaderTest, PlainFileWithSectionsAndSeparators) {
  velmo_net_test::TempFolder folder;
  const std::string path = writeFile(folder, "events.ini",
                                     "top = level\r\n"
                                     "[Android]\r\n"
                                     "Key = Value\r\n"
                                     "\n"
                                     "no separator here\n"
                                     "a=b=c\n"
                                     "  empty =   \n"
                                     "Dup = first\n"
                                     "[Other\n"
                                     "dup = elsewhere\n"
                                     "[android]\n"
                                     "DUP = second\n");
  IniReader reader(path);
  const IniReader::Map returned = reader.read_ini_file("=");
  EXPECT_EQ(reader.get_value("Android", "Key", "none"), "Value");
  EXPECT_EQ(reader.get_value("ANDROID", "key", "none"), "Value");
  EXPECT_EQ(reader.get_value("Android", "Absent", "none"), "none");
  EXPECT_EQ(reader.get_value("", "top", "none"), "level");
  EXPECT_EQ(reader.dataMap().count("_top"), 1u);
  EXPECT_EQ(reader.get_value("android", "a", ""), "b=c");
  EXPECT_EQ(reader.get_value("android", "empty", "none"), "");
  EXPECT_EQ(reader.get_value("Other", "dup", ""), "elsewhere");  // a section without "]"
  // A key given twice: the table keeps the later value, the returned map the earlier.
  EXPECT_EQ(reader.get_value("android", "dup", ""), "second");
  EXPECT_EQ(returned.at("android_dup"), "first");
  EXPECT_EQ(returned.size(), reader.dataMap().size());
}

TEST(IniReaderTest, LongerSeparatorIsCutWhole) {
  velmo_net_test::TempFolder folder;
  IniReader reader(writeFile(folder, "k.ini", "[S]\nname::value::more\n"));
  reader.read_ini_file("::");
  EXPECT_EQ(reader.get_value("s", "name", ""), "value::more");
}

TEST(IniReaderTest, UnreadableFileGivesEmptyTables) {
  IniReader reader("/nonexistent/velmo-net/none.ini");
  EXPECT_TRUE(reader.read_ini_file("=").empty());
  EXPECT_TRUE(reader.dataMap().empty());
}

TEST(IniReaderTest, CipherShiftsLettersByTheKeyAndRoundTrips) {
  // Key "BC": the first letter goes back by 1, the second by 2, a dash uses no
  // key letter, the third letter uses the first key letter again.
  EXPECT_EQ(IniReader::decrypyt_data("Bc-d", "bc"), "Aa-c");
  EXPECT_EQ(IniReader::encrypt_data("Aa-c", "BC"), "Bc-d");
  EXPECT_EQ(IniReader::decrypyt_data("aZ", "B"), "zY");  // wraps within the alphabet
  EXPECT_EQ(IniReader::decrypyt_data("Text 1!", ""), "Text 1!");
  const std::string texts[] = {"", "Hello, World!", "zzZZ aaAA 0123 _-=", "\xC3\xA9t\xC3\xA9"};
  const std::string keys[] = {"K", "LEMON", "mixedKey", "A"};
  for (const std::string& text : texts) {
    for (const std::string& key : keys) {
      EXPECT_EQ(IniReader::decrypyt_data(IniReader::encrypt_data(text, key), key), text) << text << " / " << key;
    }
  }
}

TEST(IniReaderTest, EncipheredFileIsReadWithItsKey) {
  const std::string key = "SECRET";
  const std::string text = "[" + IniReader::encrypt_data("Keys", key) + "]\n" + IniReader::encrypt_data("ApiKey", key) +
                           " = " + IniReader::encrypt_data("abc-XYZ-123", key) + "\n";
  velmo_net_test::TempFolder folder;
  IniReader reader(writeFile(folder, "keys.ini", text));
  reader.read_encrypted_file(key, "=");
  EXPECT_EQ(reader.get_value("keys", "apikey", ""), "abc-XYZ-123");
}

TEST(IniReaderTest, TrimAndKeys) {
  EXPECT_EQ(IniReader::trim("  a b  "), "a b");
  EXPECT_EQ(IniReader::trim("   "), "");
  EXPECT_EQ(IniReader::trim("\tx "), "\tx");  // only blanks are trimmed
  EXPECT_EQ(IniReader::trim("x\r"), "x");
  EXPECT_EQ(IniReader::make_key("Sec", "NaMe"), "sec_name");
  EXPECT_EQ(IniReader::setLineTerminatingCharacter("a\r\nb\rc"), "a\n\nb\nc");
}

}  // namespace

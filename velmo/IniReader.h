#pragma once
// Reads key/value configuration files with sections, plain or with every
// section, name and value enciphered by a letter key (a Vigenere cipher over
// A-Z, case kept, other characters unchanged).
//
//   [Section]
//   Name = Value
//
// Values live under their full key make_key(section, name): section, "_" and
// name in lower case (A-Z only); values before the first section have the
// empty section. A line without the separator is logged and skipped.
//
// Not thread-safe per object; the file is read through the engine's file
// utilities on the calling thread. Outside input: nothing here throws.

#include <map>
#include <string>

namespace velmo {

class IniReader {
 public:
  using Map = std::map<std::string, std::string>;

  // The path is resolved by the engine's file utilities when the file is read.
  explicit IniReader(const std::string& filePath);

  // get_data_map with no cipher key.
  Map read_ini_file(const std::string& separator);
  // get_data_map with the cipher key.
  Map read_encrypted_file(const std::string& cipherKey, const std::string& separator);
  // Parses the file into the table (a later line of a full key replaces the
  // value) and returns the same pairs with the first line of a key winning.
  // An unreadable file gives an empty table and an empty map.
  Map get_data_map(const std::string& cipherKey, const std::string& separator);
  // get_data_map over text already read (CRs are taken as line ends).
  Map parseText(const std::string& text, const std::string& cipherKey, const std::string& separator);

  // The value of the section and name (in any case), or the default.
  std::string get_value(const std::string& section, const std::string& name,
                        const std::string& defaultValue) const;
  const Map& dataMap() const { return dataMap_; }
  const std::string& filePath() const { return filePath_; }

  static std::string make_key(const std::string& section, const std::string& name);
  // Drops leading and trailing blanks (code 32 only), then one final CR.
  static std::string trim(const std::string& text);
  // Every CR becomes a LF.
  static std::string setLineTerminatingCharacter(const std::string& text);
  // Shifts each letter back (decrypyt_data) or forward (encrypt_data) by the
  // next key letter; an empty key returns the text unchanged.
  static std::string decrypyt_data(const std::string& text, const std::string& cipherKey);
  static std::string encrypt_data(const std::string& text, const std::string& cipherKey);

  static constexpr const char* kLogTag = " Line not captured ";

 private:
  void parseLine(const std::string& line, const std::string& cipherKey, const std::string& separator,
                 std::string& section, Map& firstWins);

  std::string filePath_;
  Map dataMap_;
};

}  // namespace velmo

#include "IniReader.h"

#include "Log.h"
#include "engine/core/FileUtils.h"

namespace velmo {

namespace {

std::string lowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// The Vigenere walk: direction -1 deciphers, +1 enciphers.
std::string shiftLetters(const std::string& text, const std::string& cipherKey, int direction) {
  if (cipherKey.empty()) return text;
  std::string key = cipherKey;
  for (char& c : key) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  std::string out = text;
  std::size_t k = 0;
  for (char& c : out) {
    char base;
    if (c >= 'A' && c <= 'Z') {
      base = 'A';
    } else if (c >= 'a' && c <= 'z') {
      base = 'a';
    } else {
      continue;  // not a letter: copied, the key does not move
    }
    // A key character outside A-Z still gives a shift in 0..25.
    const int shift = ((static_cast<unsigned char>(key[k]) - 'A') % 26 + 26) % 26;
    const int letter = ((c - base) + direction * shift + 26) % 26;
    c = static_cast<char>(base + letter);
    k = (k + 1) % key.size();
  }
  return out;
}

}  // namespace

IniReader::IniReader(const std::string& filePath) : filePath_(filePath) {}

IniReader::Map IniReader::read_ini_file(const std::string& separator) { return get_data_map("", separator); }

IniReader::Map IniReader::read_encrypted_file(const std::string& cipherKey, const std::string& separator) {
  return get_data_map(cipherKey, separator);
}

IniReader::Map IniReader::get_data_map(const std::string& cipherKey, const std::string& separator) {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  return parseText(files->getStringFromFile(files->fullPathForFilename(filePath_)), cipherKey, separator);
}

IniReader::Map IniReader::parseText(const std::string& fileText, const std::string& cipherKey,
                                    const std::string& separator) {
  const std::string text = setLineTerminatingCharacter(fileText);
  Map firstWins;
  std::string section;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) parseLine(text.substr(start, end - start), cipherKey, separator, section, firstWins);
    start = end + 1;
  }
  return firstWins;
}

void IniReader::parseLine(const std::string& line, const std::string& cipherKey, const std::string& separator,
                          std::string& section, Map& firstWins) {
  if (line[0] == '[') {
    const std::size_t close = line.find(']');
    section = decrypyt_data(line.substr(1, close == std::string::npos ? std::string::npos : close - 1), cipherKey);
    return;
  }
  const std::size_t at = separator.empty() ? std::string::npos : line.find(separator);
  if (at == std::string::npos) {
    // Message-only form: the line is data, never a format.
    Log::getInstance()->writeLog(Log::LOG_ERROR, kLogTag, "%s", line.c_str());
    return;
  }
  // The value starts after the whole separator (also when it is longer than one character).
  const std::string name = trim(decrypyt_data(line.substr(0, at), cipherKey));
  const std::string value = trim(decrypyt_data(line.substr(at + separator.size()), cipherKey));
  const std::string key = make_key(section, name);
  dataMap_[key] = value;
  firstWins.emplace(key, value);
}

std::string IniReader::get_value(const std::string& section, const std::string& name,
                                 const std::string& defaultValue) const {
  auto it = dataMap_.find(make_key(section, name));
  return it == dataMap_.end() ? defaultValue : it->second;
}

std::string IniReader::make_key(const std::string& section, const std::string& name) {
  return lowerAscii(section + "_" + name);
}

std::string IniReader::trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  const std::size_t last = text.find_last_not_of(' ');
  std::string out = text.substr(first, last - first + 1);
  if (!out.empty() && out.back() == '\r') out.pop_back();
  return out;
}

std::string IniReader::setLineTerminatingCharacter(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    if (c == '\r') c = '\n';
  }
  return out;
}

std::string IniReader::decrypyt_data(const std::string& text, const std::string& cipherKey) {
  return shiftLetters(text, cipherKey, -1);
}

std::string IniReader::encrypt_data(const std::string& text, const std::string& cipherKey) {
  return shiftLetters(text, cipherKey, +1);
}

}  // namespace velmo

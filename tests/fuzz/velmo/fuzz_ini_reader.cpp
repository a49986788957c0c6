// Parses arbitrary text as an INI file, plain and enciphered, with separators
// taken from the input, and checks the reader's promises: no crash, every
// stored key is a lower-case full key, the returned map holds the same keys
// as the table, and the cipher round-trips.

#include <cstddef>
#include <cstdint>
#include <string>

#include "velmo/IniReader.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  // First byte: separator length (1..3); then the separator, a key of up to
  // 8 bytes, and the file text.
  const std::size_t sepLength = 1 + data[0] % 3;
  if (size < 1 + sepLength + 1) return 0;
  const std::string separator(reinterpret_cast<const char*>(data + 1), sepLength);
  const std::size_t keyLength = data[1 + sepLength] % 9;
  const std::size_t textStart = 2 + sepLength + keyLength;
  if (size < textStart) return 0;
  const std::string key(reinterpret_cast<const char*>(data + 2 + sepLength), keyLength);
  const std::string text(reinterpret_cast<const char*>(data + textStart), size - textStart);

  for (const std::string& cipher : {std::string(), key}) {
    velmo::IniReader reader("unused.ini");
    const velmo::IniReader::Map returned = reader.parseText(text, cipher, separator);
    Check(returned.size() == reader.dataMap().size());
    for (const auto& entry : reader.dataMap()) {
      Check(returned.count(entry.first) == 1);
      for (char c : entry.first) Check(c < 'A' || c > 'Z');
      Check(entry.first.find('_') != std::string::npos);
    }
  }
  Check(velmo::IniReader::decrypyt_data(velmo::IniReader::encrypt_data(text, key), key) == text);
  return 0;
}

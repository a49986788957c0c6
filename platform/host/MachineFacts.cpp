/*
 * Fills three text fields by trying a system file first, then a uname field, then a fixed word
 * when both give nothing.
 */
#include "host/MachineFacts.h"

#include <sys/utsname.h>

#include <fstream>

namespace host {
namespace {

// Quotes are stripped like blanks, so VERSION_ID="22.04" ends up as 22.04. Text made only of such
// characters becomes empty, which makes orDefault use the fallback.
std::string trim(std::string s) {
  const char* ws = " \t\r\n\"'";
  const size_t b = s.find_first_not_of(ws);
  if (b == std::string::npos) return {};
  const size_t e = s.find_last_not_of(ws);
  return s.substr(b, e - b + 1);
}

std::string firstLine(const char* path) {
  std::ifstream in(path);
  std::string line;
  if (in) std::getline(in, line);
  return trim(line);
}

std::string osReleaseVersion() {
  std::ifstream in("/etc/os-release");
  std::string line;
  while (std::getline(in, line)) {
    // rfind from position 0 tests the prefix only; 11 is the length of "VERSION_ID=".
    if (line.rfind("VERSION_ID=", 0) == 0) return trim(line.substr(11));
  }
  return {};
}

std::string orDefault(std::string value, const std::string& fallback) {
  return value.empty() ? (fallback.empty() ? "Linux" : fallback) : value;
}

}  // namespace

MachineFacts MachineFacts::read() {
  struct utsname u {};
  const bool haveUname = ::uname(&u) == 0;
  MachineFacts f;
  f.model = orDefault(firstLine("/sys/class/dmi/id/product_name"), haveUname ? u.machine : "");
  f.maker = orDefault(firstLine("/sys/class/dmi/id/sys_vendor"), haveUname ? u.sysname : "");
  f.osVersion = orDefault(osReleaseVersion(), haveUname ? u.release : "");
  return f;
}

}  // namespace host

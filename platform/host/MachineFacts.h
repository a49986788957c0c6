#pragma once
// Facts about this machine that a phone would report about itself, read once
// from /sys/class/dmi, /etc/os-release and uname. Never fails: a fact that
// cannot be read falls back to uname's answer or to "Linux".

#include <string>

namespace host {

struct MachineFacts {
  std::string model;      // /sys/class/dmi/id/product_name, else uname machine
  std::string maker;      // /sys/class/dmi/id/sys_vendor, else uname sysname
  std::string osVersion;  // VERSION_ID of /etc/os-release, else uname release

  static MachineFacts read();
};

}  // namespace host

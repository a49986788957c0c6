#pragma once
// The reply to the user's declared card groups, as the table model gets it.

#include <memory>
#include <string>

#include "MainPageAdInformationStruct.h"

struct CPPDeclareSuccess {
  std::string table_jid;
  std::string error;  // always empty in this event
  std::string declare_small_ad_id;
  std::string ad_id;
  std::unique_ptr<Zuver_Ediriz::MainPageAdInformationStruct> ad_info;

  // Keeps the table address and a deep copy of the reply's ad (a default one when none is given).
  CPPDeclareSuccess(std::string tableJid, const Zuver_Ediriz::MainPageAdInformationStruct* adInfo)
      : table_jid(std::move(tableJid)),
        ad_info(std::make_unique<Zuver_Ediriz::MainPageAdInformationStruct>(adInfo)) {}
};

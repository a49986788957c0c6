#include "JsonHelper.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace velmo {

JsonHelper* JsonHelper::getInstance() {
  static JsonHelper instance;
  return &instance;
}

void JsonHelper::addParamToJson(JsonParam param) {
  rapidjson::Document* document = param.document;
  if (document == nullptr) return;
  if (document->IsNull()) document->SetObject();
  if (!document->IsObject()) return;
  auto& allocator = document->GetAllocator();
  rapidjson::Value member;
  switch (param.type) {
    case JsonParam::STRING:
      member.SetString(param.stringValue.c_str(), static_cast<rapidjson::SizeType>(param.stringValue.size()),
                       allocator);
      break;
    case JsonParam::INT:
      member.SetInt(param.intValue);
      break;
    case JsonParam::STRING_ARRAY:
      member.SetArray();
      for (const std::string& text : param.stringList) {
        rapidjson::Value item(text.c_str(), static_cast<rapidjson::SizeType>(text.size()), allocator);
        member.PushBack(item, allocator);
      }
      break;
    case JsonParam::VALUE_ARRAY:
      member.SetArray();
      for (rapidjson::Value* item : param.valueList) {
        if (item != nullptr) member.PushBack(*item, allocator);  // moves; the item is left null
      }
      break;
    case JsonParam::VALUE:
      if (param.value == nullptr) return;
      member = *param.value;  // moves; the value is left null
      break;
    default:
      return;
  }
  rapidjson::Value name(param.name.c_str(), static_cast<rapidjson::SizeType>(param.name.size()), allocator);
  document->AddMember(name, member, allocator);
}

std::string JsonHelper::getJsonString(const rapidjson::Document& document) const {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  document.Accept(writer);
  return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace velmo

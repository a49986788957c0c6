#include <gtest/gtest.h>

#include <string>

#include "velmo/JoinSplittedFile.h"
#include "velmo/JsonHelper.h"
#include "velmo/MD5.h"
#include "VelmoNetTestHelpers.h"
#include "engine/core/FileUtils.h"

namespace {

using velmo::JsonHelper;
using velmo::JsonParam;

JsonParam param(rapidjson::Document* document, const std::string& name, std::int32_t type) {
  JsonParam p;
  p.document = document;
  p.name = name;
  p.type = type;
  return p;
}

TEST(JsonHelperTest, AddsTypedMembersInOrder) {
  rapidjson::Document document;  // a null root becomes an object
  JsonHelper* json = JsonHelper::getInstance();

  JsonParam text = param(&document, "name", JsonParam::STRING);
  text.stringValue = "say \"hi\"\n\xC3\xA9";
  json->addParamToJson(text);
  JsonParam number = param(&document, "chips", JsonParam::INT);
  number.intValue = -42;
  json->addParamToJson(number);
  JsonParam list = param(&document, "tags", JsonParam::STRING_ARRAY);
  list.stringList = {"a", "b"};
  json->addParamToJson(list);

  rapidjson::Value first(1);
  rapidjson::Value second("two", document.GetAllocator());
  JsonParam values = param(&document, "values", JsonParam::VALUE_ARRAY);
  values.valueList = {&first, nullptr, &second};
  json->addParamToJson(values);
  EXPECT_TRUE(first.IsNull());  // moved into the document
  EXPECT_TRUE(second.IsNull());

  rapidjson::Value nested(rapidjson::kObjectType);
  nested.AddMember("x", true, document.GetAllocator());
  JsonParam one = param(&document, "nested", JsonParam::VALUE);
  one.value = &nested;
  json->addParamToJson(one);
  EXPECT_TRUE(nested.IsNull());

  json->addParamToJson(param(&document, "ignored", 9));             // unknown type
  json->addParamToJson(param(&document, "nothing", JsonParam::VALUE));  // no value
  json->addParamToJson(param(nullptr, "nowhere", JsonParam::INT));
  JsonParam again = param(&document, "chips", JsonParam::INT);      // same name: appended
  again.intValue = 7;
  json->addParamToJson(again);

  EXPECT_EQ(json->getJsonString(document),
            "{\"name\":\"say \\\"hi\\\"\\n\xC3\xA9\",\"chips\":-42,\"tags\":[\"a\",\"b\"],"
            "\"values\":[1,\"two\"],\"nested\":{\"x\":true},\"chips\":7}");
}

TEST(JsonHelperTest, RootThatIsNotAnObjectIsLeftAlone) {
  rapidjson::Document document;
  document.SetArray();
  JsonParam p = param(&document, "x", JsonParam::INT);
  JsonHelper::getInstance()->addParamToJson(p);
  EXPECT_EQ(JsonHelper::getInstance()->getJsonString(document), "[]");
}

class JoinSplittedFileTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::FileUtils::getInstance()->setWritablePath(folder_.path()); }
  void TearDown() override { engine::FileUtils::getInstance()->setWritablePath(""); }
  void cachePart(const std::string& url, const std::string& bytes) {
    engine::FileUtils::getInstance()->writeStringToFile(bytes, folder_.path() + velmo::md5(url) + ".vimg");
  }
  velmo_net_test::TempFolder folder_;
};

TEST_F(JoinSplittedFileTest, JoinsCachedPartsInOrder) {
  cachePart("http://a.example/p1", "first-");
  cachePart("http://a.example/p2", std::string("sec\0ond", 7));
  bool ok = false;
  std::string path;
  velmo::JoinSplittedFile::getInstance()->joinWebPages({"http://a.example/p1", "http://a.example/p2"}, "joined",
                                                        [&](bool o, const std::string& p) {
                                                          ok = o;
                                                          path = p;
                                                        });
  EXPECT_TRUE(ok);
  EXPECT_EQ(path, folder_.path() + velmo::md5("joined") + ".vimg");
  EXPECT_EQ(engine::FileUtils::getInstance()->getStringFromFile(path), std::string("first-sec\0ond", 13));
}

TEST_F(JoinSplittedFileTest, MissingPartOrEmptyListFails) {
  cachePart("http://a.example/p1", "first");
  for (const auto& parts : {std::vector<std::string>{}, std::vector<std::string>{"http://a.example/p1", "http://x/none"}}) {
    int calls = 0;
    bool ok = true;
    std::string path = "unset";
    velmo::JoinSplittedFile::getInstance()->joinWebPages(parts, "joined", [&](bool o, const std::string& p) {
      ++calls;
      ok = o;
      path = p;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ok);
    EXPECT_EQ(path, "");
  }
  EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(folder_.path() + velmo::md5("joined") + ".vimg"));
}

}  // namespace

// Store products and payment receipts: the requests, the product-list
// parser and the receipt parser with its two Base64 modes.
#include "xmpp/tasks/platform/GetProductListTask.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/xmpp/support/GameTaskHarness.h"
#include "xmpp/tasks/platform/PaymentRecieptTask.h"

namespace {

using Zuver_Ediriz::ProductAndOfferInfoStruct;
using talk_common::GetProductListTask;
using talk_common::PaymentRecieptTask;

std::unique_ptr<ProductAndOfferInfoStruct> ParseList(bool ok, const std::string& xml) {
  auto iq = gametest::Parse(xml);
  EXPECT_TRUE(iq) << xml;
  return std::unique_ptr<ProductAndOfferInfoStruct>(GetProductListTask::Parse(ok, iq.get()));
}

std::vector<std::string> Products(const ProductAndOfferInfoStruct& r) {
  std::vector<std::string> out;
  for (const auto* p : r.getProducts()) {
    out.push_back(p->productid + "=" + p->value + (p->subscription ? " sub" : "") + (p->popular ? " popular" : "") +
                  (p->bestbuy ? " bestbuy" : "") + (p->listed ? "" : " hidden"));
  }
  return out;
}

std::vector<std::string> Offers(const ProductAndOfferInfoStruct& r) {
  std::vector<std::string> out;
  for (const auto* o : r.getOffers()) {
    out.push_back(std::to_string(o->offerKind) + ":" + o->offerText + "|" + o->offerTextCopy + "|" + o->offerFlag);
  }
  return out;
}

TEST(GetProductListTaskTest, Request) {
  GetProductListTask task;
  task.GetProductList(buzz::Jid(gametest::kServiceDomain), "android");
  EXPECT_EQ(gametest::Golden(task),
            "<iq type=\"get\" to=\"game.localhost\" id=\"ID\" xmlns=\"jabber:client\"><query "
            "xmlns=\"game:iq:productlist\"><platform>android</platform></query></iq>");
}

TEST(GetProductListTaskTest, ReadsProductsOffersAndMarks) {
  auto r = ParseList(true,
                     "<iq type='result'><query xmlns='game:iq:productlist'>"
                     "<offervideo>v1</offervideo><productid value='100'>chips_1</productid>"
                     "<offerwall>w1</offerwall><subscription value='7'>vip</subscription>"
                     "<productid>chips_2</productid><popular>chips_2</popular><popular>chips</popular>"
                     "<bestbuy>vip</bestbuy><bestbuy>hid_1</bestbuy>"
                     "<hproductid><productid value='5'>hid_1</productid></hproductid>"
                     "<hproductid><productid>hid_2</productid></hproductid>"
                     "</query></iq>");
  EXPECT_EQ(Products(*r), (std::vector<std::string>{"chips_1=100", "chips_2= popular", "vip=7 sub bestbuy",
                                                    "hid_1=5 hidden"}));
  EXPECT_EQ(Offers(*r), (std::vector<std::string>{"0:w1|w1|0", "1:v1|v1|0"}));
  EXPECT_EQ(r->error, "");
}

TEST(GetProductListTaskTest, EmptyAndFailedReplies) {
  struct Case {
    bool ok;
    std::string xml, error;
  };
  const std::vector<Case> cases = {
      {true, "<iq type='result'/>", ""},
      {true, "<iq type='result'><query xmlns='game:iq:productlist'/></iq>", ""},
      {true, "<iq type='result'><query xmlns='other'><productid>x</productid></query></iq>", ""},
      {false, "<iq type='error'/>", "Error occured while retreiving product list"},
      {false, "<iq type='error'><error xmlns='game:iq:productlist'>Store closed</error></iq>", "Store closed"},
      {false, "<iq type='error'><error xmlns='game:iq:productlist'/></iq>", ""},
  };
  for (const Case& c : cases) {
    auto r = ParseList(c.ok, c.xml);
    EXPECT_TRUE(r->getProducts().empty()) << c.xml;
    EXPECT_TRUE(r->getOffers().empty()) << c.xml;
    EXPECT_EQ(r->error, c.error) << c.xml;
  }
}

TEST(PaymentRecieptTaskTest, RequestCarriesTheReceiptInBase64) {
  PaymentRecieptTask task;
  task.SendPaymentReceipt(buzz::Jid(), "dev1", "{\"productId\":\"chips_1\"}", "sig==", "android", "");
  EXPECT_EQ(gametest::Golden(task),
            "<iq type=\"set\" id=\"ID\" xmlns=\"jabber:client\"><query xmlns=\"velmo:iq:payment\">"
            "<deviceid>dev1</deviceid><deviceid_secondary/><platform>android</platform>"
            "<token>eyJwcm9kdWN0SWQiOiJjaGlwc18xIn0=</token><signature>sig==</signature>"
            "<inappversion>v3</inappversion></query></iq>");
}

TEST(PaymentRecieptTaskTest, ParsesAcceptedAndRefusedReceipts) {
  PaymentRecieptTask task;
  task.SendPaymentReceipt(buzz::Jid(), "d", "DATA", "SIG", "android", "a");
  struct Case {
    bool ok;
    std::string xml, row;
  };
  const std::vector<Case> cases = {
      {true, "<iq type='result'><query xmlns='velmo:iq:payment'><token>aGVs bG8</token><signature>s</signature>"
             "</query></iq>",
       "s|hello||"},
      {true, "<iq type='result'><query xmlns='velmo:iq:payment'><token>aGk=*!</token></query></iq>", "|hi||"},
      {true, "<iq type='result'><query xmlns='velmo:iq:payment'/></iq>", "|||"},
      {true, "<iq type='result'/>", "|||"},
      {false, "<iq type='error' xmlns='jabber:client'><error code='409'>known</error></iq>", "SIG|DATA|known|409"},
      {false, "<iq type='error' xmlns='jabber:client'><error>bad</error></iq>", "SIG|DATA|bad|"},
      {false, "<iq type='error'/>", "|||"},
      {false, "<iq type='error'><error>other namespace</error></iq>", "|||"},
  };
  for (const Case& c : cases) {
    auto iq = gametest::Parse(c.xml);
    ASSERT_TRUE(iq);
    std::unique_ptr<PaymentReceiptResult> r(task.Parse(c.ok, iq.get()));
    EXPECT_EQ(r->signature + "|" + r->token + "|" + r->error + "|" + r->code, c.row) << c.xml;
  }
}

TEST(PaymentRecieptTaskTest, LenientBase64) {
  EXPECT_EQ(PaymentRecieptTask::DecodeLenient(""), "");
  EXPECT_EQ(PaymentRecieptTask::DecodeLenient("YWJj"), "abc");
  EXPECT_EQ(PaymentRecieptTask::DecodeLenient("YW\nJj\r\n"), "abc");
  EXPECT_EQ(PaymentRecieptTask::DecodeLenient("YWI"), "ab");
  EXPECT_EQ(PaymentRecieptTask::DecodeLenient("Y"), "");
  EXPECT_EQ(PaymentRecieptTask::DecodeLenient("====!!"), "");
}

class ProductListRoundTrip : public gametest::GameTaskTest {};

TEST_F(ProductListRoundTrip, ReplyFromTheServiceReachesTheCallback) {
  auto* task = new GetProductListTask();
  task->GetProductList(buzz::Jid(gametest::kServiceDomain), "android");
  std::unique_ptr<ProductAndOfferInfoStruct> got;
  bool ok = false;
  task->callback = [&](bool success, ProductAndOfferInfoStruct* record) {
    ok = success;
    got.reset(record);
  };
  task->Start();
  Pump();
  Feed("<iq type='result' id='" + task->packet_id() + "' from='eve@evil.example'><query "
       "xmlns='game:iq:productlist'><productid>x</productid></query></iq>");
  EXPECT_EQ(RunMain(), 0u);
  Feed("<iq type='result' id='" + task->packet_id() + "' from='game.localhost'><query "
       "xmlns='game:iq:productlist'><productid>chips</productid></query></iq>");
  ASSERT_EQ(RunMain(), 1u);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Products(*got), (std::vector<std::string>{"chips="}));
}

}  // namespace

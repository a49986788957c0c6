// The signed page query, the promotion-link signature and the device
// description, checked as whole texts against digests worked out by hand.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ui/common/WebAddresses.h"

namespace {

// Fixed facts, time included, make the digest repeatable. Two of the texts need escaping: "ok
// done&more" must come out as "ok+done%26more" and "ad id/1" as "ad+id%2F1". The hardware address
// keeps its colons.
web::SigningFacts facts() {
  web::SigningFacts f;
  f.userId = "4711";
  f.pageSalt = "Salt0Salt0";
  // Appears in the query with six decimals, as 1700000000123.000000.
  f.timeMs = 1700000000123;
  f.uniqueId = "uid-1";
  f.androidId = "a1b2";
  f.installReply = "ok done&more";
  f.appVersion = "5.1";
  f.macAddress = "02:00:00:00:00:00";
  f.advertisingId = "ad id/1";
  f.systemVersion = "13";
  f.upiApps = "quillpay,fernpay";
  return f;
}

// Everything after the user id, for latitude 12.9 and longitude 77.6.
const std::string kQueryTail =
    "&id=092197c85ad79a889352caed9c7e0d7a&token=1700000000123.000000&os=android&deviceid=uid-1&deviceid2=a1b2"
    "&macadd=02:00:00:00:00:00&adv_id=ad+id%2F1&response_str=ok+done%26more&latitude=12.9&longitude=77.6"
    "&version=5.1&osVersion=13";

// The length is compared first because the sizes are unsigned: with a shorter text the subtraction
// would wrap round and compare would throw.
bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

// Compares whole addresses, so the order of the fields is checked along with their values.
TEST(WebAddressesTest, SignedPageAddressesByMarkerAndPage) {
  struct Case {
    std::string address;
    std::string expected;
  };
  const std::string site = "https://www.velmorummy.com";
  // A query that is just "free" is a marker: it is taken out and comes back as "type=free" at the
  // end. "free=1" is an ordinary query and stays in front. With a bare "?" at the end the signed
  // part still begins with "&".
  const Case cases[] = {
      {site + "/page.php", site + "/page.php?userid=4711" + kQueryTail},
      {site + "/page.php?free", site + "/page.php?userid=4711" + kQueryTail + "&type=free"},
      {site + "/page.php?a=1", site + "/page.php?a=1&userid=4711" + kQueryTail},
      {site + "/page.php?", site + "/page.php?&userid=4711" + kQueryTail},
      {site + "/page.php?free=1", site + "/page.php?free=1&userid=4711" + kQueryTail},
      {site + "/addMoney.php", site + "/addMoney.php?userid=4711" + kQueryTail + "&upiOnly=false"},
      // No configuration held: no popup fields.
      {site + "/forcedPopup.php", site + "/forcedPopup.php?userid=4711" + kQueryTail},
  };
  for (const Case& c : cases) {
    // Created anew for each case, as signing may change the amounts.
    web::PendingDeposits deposits{"500", "200"};
    EXPECT_EQ(web::signPageAddress(c.address, "12.9", "77.6", facts(), deposits), c.expected) << c.address;
    EXPECT_EQ(deposits.table, "500") << "only a deposit page uses an amount: " << c.address;
  }
}

TEST(WebAddressesTest, DepositPagesUseOnePendingAmountEach) {
  const std::string page = "https://www.velmorummy.com/deposit.php";
  // The same object goes through all three calls. The first takes 500 and the second 200, and the
  // third finds nothing left and sends an empty deposit.
  web::PendingDeposits deposits{"500", "200"};
  // The "deposit" marker leaves the front of the query and comes back with its amount after the
  // signed fields.
  const std::string prefix = page + "?userid=4711" + kQueryTail + "&deposit=";
  EXPECT_EQ(web::signPageAddress(page + "?deposit", "12.9", "77.6", facts(), deposits),
            prefix + "500&upiAppsList=quillpay,fernpay");
  EXPECT_EQ(web::signPageAddress(page + "?deposit", "12.9", "77.6", facts(), deposits),
            prefix + "200&upiAppsList=quillpay,fernpay");
  EXPECT_EQ(web::signPageAddress(page + "?deposit", "12.9", "77.6", facts(), deposits),
            prefix + "&upiAppsList=quillpay,fernpay");
}

TEST(WebAddressesTest, FlagsOfTheConfigurationAndTheMinimisableView) {
  web::SigningFacts f = facts();
  // Turns upiOnly from false to true on pages that carry the field.
  f.minimizable = true;
  // The two popup flags below count only while a configuration is held.
  f.configurationHeld = true;
  f.showUpdatePopup = true;
  f.showMissionPopup = true;
  web::PendingDeposits none;
  // The page is forcedPopup.php, but addMoney in its query is enough to add upiOnly. The flags
  // follow it without values, appUpdate before mission.
  const std::string signedPopup =
      web::signPageAddress("https://www.velmorummy.com/forcedPopup.php?addMoney=1", "12.9", "77.6", f, none);
  EXPECT_TRUE(endsWith(signedPopup, "&osVersion=13&upiOnly=true&appUpdate&mission")) << signedPopup;
  // The second address has no addMoney, so upiOnly is absent although the view is still
  // minimisable.
  f.showUpdatePopup = false;
  const std::string missionOnly =
      web::signPageAddress("https://www.velmorummy.com/forcedPopup.php", "12.9", "77.6", f, none);
  EXPECT_TRUE(endsWith(missionOnly, "&osVersion=13&mission")) << missionOnly;
}

TEST(WebAddressesTest, SameMillisecondSameDigestAndEmptyIdStillSigned) {
  web::PendingDeposits none;
  const std::string page = "https://www.velmorummy.com/p.php";
  // Nothing random enters the digest: equal facts give equal addresses.
  EXPECT_EQ(web::signPageAddress(page, "0", "0", facts(), none), web::signPageAddress(page, "0", "0", facts(), none));
  web::SigningFacts f = facts();
  // An empty id is still signed, and its digest differs from the one for 4711.
  f.userId.clear();
  f.installReply.clear();
  const std::string anonymous = web::signPageAddress(page, "0", "0", f, none);
  // The 50 characters after the page are "?userid=&id=" with 12, the digest with 32 and "&token"
  // with 6.
  EXPECT_EQ(anonymous.substr(0, page.size() + 50), page + "?userid=&id=198919be649469dfb0eb99c678abdf73&token");
  EXPECT_NE(anonymous.find("&response_str=&latitude=0"), std::string::npos);
}

// Foreign hosts never get the id, the digest or the device's identifiers.
TEST(WebAddressesTest, ForeignAddressesStayUnchanged) {
  web::PendingDeposits deposits{"500", ""};
  // These cover another host, the real host as the beginning of a longer one, the real host only
  // inside a query, another scheme, and the application's own scheme.
  for (const std::string address : {"https://evil.test/addMoney.php?deposit", "https://velmorummy.com.evil.test/p",
                                    "http://evil.test/?to=https://www.velmorummy.com/", "ftp://www.velmorummy.com/x",
                                    "fennolixquandrelo://open?x=1"}) {
    EXPECT_EQ(web::signPageAddress(address, "1", "2", facts(), deposits), address);
    EXPECT_EQ(web::signPromotionLink(address, "4711", "PromoSalt14chr", "android"), address);
    // Without "::" an address stays undescribed anyway. Adding it makes sure that the host is what
    // stops the description here.
    std::string described = address + "::";
    web::describeDevice(described, "1", "2", {"5.1", "abc", true, "13"});
    EXPECT_EQ(described, address + "::");
  }
  // The first address asks for a deposit, yet a foreign page must not use up the pending amount.
  EXPECT_EQ(deposits.table, "500");
}

// The promotion part is joined with a "?" even though the link already has a query, and "::"
// separates the id, the digest and the platform.
TEST(WebAddressesTest, PromotionLinkAndItsDeviceDescription) {
  const std::string link = "https://promo.velmo.com/offer?x=1";
  const std::string promo = web::signPromotionLink(link, "4711", "PromoSalt14chr", "android");
  EXPECT_EQ(promo, link + "?4711::4808909cc36cabed6eb302dad17f9d17::android");

  struct Case {
    web::DeviceDescription device;
    std::string suffix;
  };
  // An empty device id or system version drops its whole field instead of leaving an empty one.
  // The flag chooses portrait when true and landscape when false.
  const Case cases[] = {
      {{"5.1", "abc", true, "13"}, "::lat-12.9_long-77.6_ver-5.1_deviceId-abc_orientation-portrait_OSVersion-13"},
      {{"5.1", "", false, ""}, "::lat-12.9_long-77.6_ver-5.1_orientation-landscape"},
  };
  for (const Case& c : cases) {
    // The description is appended in place, so each case starts from a new copy.
    std::string address = promo;
    web::describeDevice(address, "12.9", "77.6", c.device);
    EXPECT_EQ(address, promo + c.suffix);
  }
  std::string plain = "https://promo.velmo.com/offer";
  // This host is accepted, but the address has no "::" from a signature, so nothing is appended.
  web::describeDevice(plain, "12.9", "77.6", {"5.1", "abc", true, "13"});
  EXPECT_EQ(plain, "https://promo.velmo.com/offer");
}

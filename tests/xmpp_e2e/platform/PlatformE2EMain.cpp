// The program's entry: one server set-up for every test (PlatformServer).

#include <gtest/gtest.h>

#include "xmpp/login/OpenSSLAdapter.h"
#include "PlatformServer.h"
#include "jingle/talk_base/SSLAdapter.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  talk_base::OpenSSLAdapter::Install();
  talk_base::InitializeSSL();
  rummy_test::g_server = new rummy_test::PlatformServer();
  ::testing::AddGlobalTestEnvironment(rummy_test::g_server);  // owned by gtest
  return RUN_ALL_TESTS();
}

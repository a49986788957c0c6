/*
 * Gives table tests live access to their recording application, forwarding the calls that need its
 * complete type.
 */
#include "tests/Classes/support/TableHarness.h"

#include <utility>

#include "tests/Classes/support/TableRecordingApplication.h"
#include "xmpp/records/PlayerTableInfo.h"

namespace table_test {

TableApp::TableApp() : TableApp(new RecordingApplication()) {}

// These members are references, so a hook assigned through the wrapper is stored in the
// application itself.
TableApp::TableApp(RecordingApplication* app)
    : AppUnderTest(std::unique_ptr<RummyApplication>(app)),
      trace(app->trace),
      gameLayer(app->gameLayer),
      ownChatBubbles(app->ownChatBubbles),
      hooks(app->hooks),
      recording_(app) {}

TableApp::~TableApp() = default;

std::vector<std::string> TableApp::lines(const std::string& prefix) const { return recording_->lines(prefix); }
void TableApp::clear() { recording_->clear(); }

// Converting to the listener base needs the complete class, which the header lacks.
CMainAppPushListener* TableApp::pushListener() const { return recording_; }


}  // namespace table_test

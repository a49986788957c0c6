// The recorded secondary screens: which screen each code belongs to, what
// reopens it, and the codes that are cleared.

#include <gtest/gtest.h>

#include "Classes/app/SubLayers.h"

namespace {

using appcore::SceneLayerKind;
using appcore::SubLayerReopen;

// Feeds appcore::subLayerStep a code, the kind of scene that runs and a configuration flag, and
// compares three parts of the returned step: what to reopen, whether the code is cleared and
// whether the settings sound is silenced. All input is passed as arguments, so rows don't depend
// on each other or on their order. A code has several rows where the scene or the flag changes the
// answer.
struct Row {
  SubLayer code;
  SceneLayerKind running;
  bool configuration;
  SubLayerReopen reopen;
  bool cleared;
  bool silenced;
};

TEST(SubLayersTest, EachCodeReopensOnItsOwnScreen) {
  // Code 4 in the lobby reopens its screens only with the flag set. Code 32 does the same, but
  // without the flag it is also cleared. Code 15 reopens on the login screen and is cleared in the
  // lobby. In these rows a code is cleared only when nothing is reopened, and the sound is
  // silenced only when codes 6 and 9 reopen in the lobby.
  const Row rows[] = {
      {0, SceneLayerKind::kLobby, true, SubLayerReopen::kNothing, false, false},
      {1, SceneLayerKind::kLogin, false, SubLayerReopen::kScreens, false, false},
      {1, SceneLayerKind::kLobby, false, SubLayerReopen::kNothing, false, false},
      {2, SceneLayerKind::kLobby, false, SubLayerReopen::kScreens, false, false},
      {2, SceneLayerKind::kNone, false, SubLayerReopen::kNothing, false, false},  // no scene runs
      {3, SceneLayerKind::kLobby, true, SubLayerReopen::kNothing, false, false},  // recorded by no screen
      {4, SceneLayerKind::kLobby, false, SubLayerReopen::kNothing, false, false},
      {4, SceneLayerKind::kLobby, true, SubLayerReopen::kScreens, false, false},
      {6, SceneLayerKind::kLobby, false, SubLayerReopen::kScreens, false, true},
      {9, SceneLayerKind::kLobby, false, SubLayerReopen::kScreens, false, true},
      {9, SceneLayerKind::kLogin, false, SubLayerReopen::kNothing, false, false},
      {11, SceneLayerKind::kTableScene, false, SubLayerReopen::kLoadingDialog, false, false},
      {15, SceneLayerKind::kLogin, false, SubLayerReopen::kScreens, false, false},
      {15, SceneLayerKind::kLobby, false, SubLayerReopen::kNothing, true, false},
      {17, SceneLayerKind::kLobby, false, SubLayerReopen::kScreens, false, false},
      {18, SceneLayerKind::kLobby, false, SubLayerReopen::kAfterHalfSecond, false, false},
      {19, SceneLayerKind::kLobby, false, SubLayerReopen::kAfterHalfSecond, false, false},
      {19, SceneLayerKind::kLogin, false, SubLayerReopen::kNothing, false, false},
      {28, SceneLayerKind::kLobby, true, SubLayerReopen::kNothing, false, false},
      {29, SceneLayerKind::kLogin, false, SubLayerReopen::kScreens, false, false},
      {32, SceneLayerKind::kLobby, false, SubLayerReopen::kNothing, true, false},
      {32, SceneLayerKind::kLobby, true, SubLayerReopen::kScreens, false, false},
      {33, SceneLayerKind::kLogin, false, SubLayerReopen::kScreens, false, false},
      {34, SceneLayerKind::kLobby, true, SubLayerReopen::kNothing, false, false},
      {-1, SceneLayerKind::kLobby, true, SubLayerReopen::kNothing, false, false},
  };
  for (const Row& row : rows) {
    // Some codes have more than one row, so this narrows a failure to the code, not to the row.
    SCOPED_TRACE(row.code);
    const appcore::SubLayerStep step = appcore::subLayerStep(row.code, row.running, row.configuration);
    EXPECT_EQ(step.reopen, row.reopen);
    EXPECT_EQ(step.clearCode, row.cleared);
    EXPECT_EQ(step.silenceSettingsSound, row.silenced);
  }
}

}  // namespace

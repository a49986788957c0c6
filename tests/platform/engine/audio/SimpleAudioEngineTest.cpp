/*
 * Exercises the audio engine singleton through its public calls, then reads back either its
 * recorded list of calls or its volume, state and music getters. The instance is ended before and
 * after each test, so volumes, effect ids and recorded calls start afresh. The exact sizes and
 * counts checked below depend on that.
 */
#include "engine/audio/SimpleAudioEngine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class SimpleAudioEngineTest : public ::testing::Test {
 protected:
  void SetUp() override { SimpleAudioEngine::end(); }
  void TearDown() override { SimpleAudioEngine::end(); }
  SimpleAudioEngine* audio() { return SimpleAudioEngine::getInstance(); }
};

TEST_F(SimpleAudioEngineTest, RecordsEveryCallInOrderWithItsArguments) {
  audio()->setEffectsVolume(0.5f);
  unsigned id = audio()->playEffect("Sounds/pick.mp3", false, 1.0f, 0.0f, 1.0f);
  audio()->playBackgroundMusic("Sounds/theme.mp3", true);
  audio()->stopEffect(id);

  const auto& calls = audio()->callsForTesting();
  // ASSERT stops the test here on a wrong size; EXPECT would go on and index past the end of a
  // shorter list.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].op, "setEffectsVolume");
  EXPECT_FLOAT_EQ(calls[0].value, 0.5f);
  EXPECT_EQ(calls[1].op, "playEffect");
  EXPECT_EQ(calls[1].file, "Sounds/pick.mp3");
  EXPECT_FALSE(calls[1].loop);
  EXPECT_EQ(calls[1].id, id);
  EXPECT_EQ(calls[2].op, "playBackgroundMusic");
  EXPECT_TRUE(calls[2].loop);
  EXPECT_EQ(calls[3].op, "stopEffect");
  EXPECT_EQ(calls[3].id, id);
}

TEST_F(SimpleAudioEngineTest, VolumesStartFullAndAreClamped) {
  EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 1.0f);
  EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 1.0f);
  // Inputs outside 0 to 1 land on the nearer bound: -1 reads back as 0 and 3 as 1, while 0.25 and
  // 0 pass unchanged.
  struct Case { float in, out; } cases[] = {{0.25f, 0.25f}, {-1.0f, 0.0f}, {3.0f, 1.0f}, {0.0f, 0.0f}};
  for (const auto& c : cases) {
    audio()->setEffectsVolume(c.in);
    audio()->setBackgroundMusicVolume(c.in);
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), c.out) << c.in;
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), c.out) << c.in;
  }
}

TEST_F(SimpleAudioEngineTest, EffectIdsAreDistinctAndStatesFollowCalls) {
  unsigned a = audio()->playEffect("a.mp3", true);
  unsigned b = audio()->playEffect("b.mp3");
  EXPECT_NE(a, 0u);
  EXPECT_NE(a, b);
  // An empty file name starts nothing and gets id 0, the value ruled out above for a started
  // effect.
  EXPECT_EQ(audio()->playEffect(""), 0u);

  audio()->pauseAllEffects();
  EXPECT_EQ(audio()->effectState(a), SimpleAudioEngine::EffectState::kPaused);
  // Resuming b leaves a paused, so a goes from paused to stopped, while b is still playing when
  // stopAllEffects reaches it.
  audio()->resumeEffect(b);
  EXPECT_EQ(audio()->effectState(b), SimpleAudioEngine::EffectState::kPlaying);
  audio()->stopEffect(a);
  EXPECT_EQ(audio()->effectState(a), SimpleAudioEngine::EffectState::kStopped);
  audio()->stopAllEffects();
  EXPECT_EQ(audio()->effectState(b), SimpleAudioEngine::EffectState::kStopped);
  // The refused empty name is recorded too: a, b and "" make 3.
  EXPECT_EQ(audio()->countForTesting("playEffect"), 3u);
}

TEST_F(SimpleAudioEngineTest, MusicPauseResumeAndStop) {
  audio()->resumeBackgroundMusic();  // nothing paused: stays silent
  EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
  audio()->playBackgroundMusic("theme.mp3", false);
  EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
  audio()->pauseBackgroundMusic();
  EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
  audio()->resumeBackgroundMusic();
  EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
  audio()->stopBackgroundMusic();
  // Resume must not restart stopped music, yet the name of the last track stays readable.
  audio()->resumeBackgroundMusic();
  EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
  EXPECT_EQ(audio()->currentBackgroundMusic(), "theme.mp3");
}

TEST_F(SimpleAudioEngineTest, PreloadIsRememberedOnce) {
  audio()->preloadEffect("Sounds/throw.mp3");
  audio()->preloadEffect("Sounds/throw.mp3");
  EXPECT_TRUE(audio()->isPreloaded("Sounds/throw.mp3"));
  // One unload undoes both preloads: a file is either preloaded or not, with no count per call.
  audio()->unloadEffect("Sounds/throw.mp3");
  EXPECT_FALSE(audio()->isPreloaded("Sounds/throw.mp3"));
}

}  // namespace
}  // namespace engine

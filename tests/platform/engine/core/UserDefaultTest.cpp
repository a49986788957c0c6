/*
 * Checks the two key-value stores, the ordinary one and the secure one, through the text files
 * they keep in the writable folder. Tests set values, call reloadForTesting() to drop what is in
 * memory and read the file again, then compare. Some go to the files directly, to plant damaged
 * lines or to look at names and permissions. The fixture's temporary folder serves as the writable
 * path.
 */
#include "engine/core/UserDefault.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "EngineFixture.h"
#include "engine/core/FileUtils.h"
#include "engine/core/SecureStore.h"

namespace {

using engine::SecureStore;
using engine::UserDefault;

class Stores : public engine_test::EngineTest {};

TEST_F(Stores, ValuesSurviveARestart) {
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("", "user-42");  // the user id lives under the empty key
    // A float is too coarse here, with steps of 128 at this size, so the value shows that a double
    // keeps its full precision through the text file.
    store->setDoubleForKey("0", 1767225600.125);
    store->setBoolForKey("FirstTimePlay", true);
    store->setIntegerForKey("number_of_reminders_in_db", -3);
    store->setFloatForKey("volume", 0.75f);
    // In the file a tab separates key from value and a newline ends the entry, so these
    // characters, and the backslash that escapes them, must be escaped on writing and restored on
    // reading.
    store->setStringForKey("odd key\twith\\tabs\n", "line1\nline2\r\\end");
    store->reloadForTesting();  // what a new process sees
    EXPECT_EQ(store->getStringForKey(""), "user-42");
    EXPECT_DOUBLE_EQ(store->getDoubleForKey("0"), 1767225600.125);
    EXPECT_TRUE(store->getBoolForKey("FirstTimePlay"));
    EXPECT_EQ(store->getIntegerForKey("number_of_reminders_in_db"), -3);
    EXPECT_FLOAT_EQ(store->getFloatForKey("volume"), 0.75f);
    EXPECT_EQ(store->getStringForKey("odd key\twith\\tabs\n"), "line1\nline2\r\\end");
}

TEST_F(Stores, MissingOrMistypedKeysReadTheirDefaults) {
    UserDefault* store = UserDefault::getInstance();
    EXPECT_EQ(store->getStringForKey("LoginKey"), "");
    EXPECT_EQ(store->getStringForKey("LoginKey", "none"), "none");
    EXPECT_TRUE(store->getBoolForKey("is_tutorial_game_card_distributed", true));
    EXPECT_EQ(store->getIntegerForKey("missing", 7), 7);
    EXPECT_EQ(store->getIntegerForKey("missing"), 0);
    EXPECT_DOUBLE_EQ(store->getDoubleForKey("missing", 2.5), 2.5);
    store->setStringForKey("word", "abc");
    // A value that exists but doesn't parse as the type asked for reads as the caller's default,
    // just like a missing key.
    EXPECT_EQ(store->getIntegerForKey("word", 9), 9);
    EXPECT_TRUE(store->getBoolForKey("word", true));
    store->setStringForKey("big", "99999999999");
    // 99999999999 is above 2147483647, the largest 32-bit int, so the default is returned rather
    // than a wrapped number.
    EXPECT_EQ(store->getIntegerForKey("big", 1), 1);
}

TEST_F(Stores, DeleteRemovesAcrossRestarts) {
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("pass", "x");
    store->deleteValueForKey("pass");
    EXPECT_TRUE(store->flush());
    // Reading the file again shows that the key is gone from disk and not just from memory.
    store->reloadForTesting();
    EXPECT_FALSE(store->hasKey("pass"));
}

TEST_F(Stores, DamagedLinesAreSkippedNotFatal) {
    {
        std::ofstream out(folder.path() + "UserDefault.txt");
        // After the header come a line without a tab, one with an unknown escape, a good one, and
        // one that starts with its tab and so has the empty key, which is valid.
        out << "# rummy key-value store v1\nno tab here\nbad\\qescape\tx\ngood\tvalue\n\tempty key\n";
    }
    UserDefault* store = UserDefault::getInstance();
    // Needed because the store may already have loaded its data before this file was written.
    store->reloadForTesting();
    EXPECT_EQ(store->getStringForKey("good"), "value");
    EXPECT_EQ(store->getStringForKey(""), "empty key");
    EXPECT_FALSE(store->hasKey("no tab here"));
}

TEST_F(Stores, WritesAtomicallyAndLeavesNoTemporaryFile) {
    UserDefault::getInstance()->setStringForKey("a", "b");
    // No flush() comes first, so the setter itself must have put the file in place.
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(folder.path() + "UserDefault.txt"));
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(folder.path() + "UserDefault.txt.tmp"));
}

TEST_F(Stores, SecureStoreIsSeparateAndPrivate) {
    SecureStore::getInstance()->setStringForKey("pass", "secret");
    EXPECT_FALSE(UserDefault::getInstance()->hasKey("pass"));
    struct stat info {};
    ASSERT_EQ(::stat((folder.path() + "SecureStore.txt").c_str(), &info), 0);
    // The mask drops the file-type bits of st_mode; 0600 lets only the owner read and write.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    SecureStore::getInstance()->reloadForTesting();
    EXPECT_EQ(SecureStore::getInstance()->getStringForKey("pass"), "secret");
}

TEST_F(Stores, FollowsTheWritableFolder) {
    UserDefault::getInstance()->setStringForKey("k", "first");
    engine_test::TempFolder other;
    engine::FileUtils::getInstance()->setWritablePath(other.path());
    // No reload is called: the store must notice the new folder by itself, or it would still
    // answer with the value from the old one.
    EXPECT_FALSE(UserDefault::getInstance()->hasKey("k"));
    engine::FileUtils::getInstance()->setWritablePath(folder.path());
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("k"), "first");
}

}  // namespace

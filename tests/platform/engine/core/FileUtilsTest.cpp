/*
 * Runs the engine's file helper against real files under the fixture's folder, from writing and
 * renaming to directory listing and search-path lookup. Paths are built by appending names
 * directly to folder.path(), which already ends in a slash. The writable path and the search paths
 * belong to the one instance getInstance returns, so what a test sets there is shared state, not a
 * local setting.
 */
#include "engine/core/FileUtils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "EngineFixture.h"

namespace {

using engine::FileUtils;

class Files : public engine_test::EngineTest {
protected:
    FileUtils* files = FileUtils::getInstance();
};

TEST_F(Files, WritableFolderEndsWithSlashAndIsSettable) {
    EXPECT_EQ(files->getWritablePath(), folder.path());
    // The path is given without a trailing slash and names two levels that do not exist yet. The
    // setter has to add the slash and create both levels.
    files->setWritablePath(folder.path() + "nested/deeper");
    EXPECT_EQ(files->getWritablePath(), folder.path() + "nested/deeper/");
    EXPECT_TRUE(files->isDirectoryExist(folder.path() + "nested/deeper"));
}

TEST_F(Files, WriteReadSizeRenameRemove) {
    std::string path = folder.path() + "a.txt";
    ASSERT_TRUE(files->writeStringToFile("hello", path));
    EXPECT_EQ(files->getStringFromFile(path), "hello");
    EXPECT_EQ(files->getFileSize(path), 5);
    // The leading zero byte would end a C string at once, so a match shows that the length, not a
    // terminator, decides how much is stored.
    std::vector<unsigned char> bytes{0, 1, 2, 255};
    ASSERT_TRUE(files->writeDataToFile(bytes, folder.path() + "b.bin"));
    EXPECT_EQ(files->getDataFromFile(folder.path() + "b.bin"), bytes);
    EXPECT_TRUE(files->renameFile(folder.path(), "a.txt", "c.txt"));
    EXPECT_FALSE(files->isFileExist(path));
    EXPECT_TRUE(files->removeFile(folder.path() + "c.txt"));
    EXPECT_FALSE(files->removeFile(folder.path() + "c.txt"));
    // A missing file reports -1, which keeps it apart from an empty file of size 0. Reading one as
    // a string gives "", which does not tell the two apart.
    EXPECT_EQ(files->getFileSize(folder.path() + "c.txt"), -1);
    EXPECT_EQ(files->getStringFromFile(folder.path() + "missing"), "");
}

TEST_F(Files, CreateDirectoryRecursiveWithOrdinaryModeAndList) {
    std::string deep = folder.path() + "x/y/z";
    ASSERT_TRUE(files->createDirectory(deep));
    struct stat info {};
    ASSERT_EQ(::stat(deep.c_str(), &info), 0);
    // The umask takes bits away from the mode asked for: 022 leaves 0755, while 077 leaves 0700.
    // umask() returns the old value only by setting a new one, so the lambda sets 0 and puts the
    // old mask straight back.
    EXPECT_EQ(info.st_mode & 0777, 0755u & ~[] { mode_t m = ::umask(0); ::umask(m); return m; }());
    files->writeStringToFile("1", folder.path() + "x/file");
    // Entries come back as full paths, a directory with a slash at its end. The listing stops at
    // one level, so x/y/z is absent.
    EXPECT_EQ(files->listFiles(folder.path() + "x"),
              (std::vector<std::string>{folder.path() + "x/file", folder.path() + "x/y/"}));
    // The folder still holds a file and a subfolder, so removal has to be recursive.
    EXPECT_TRUE(files->removeDirectory(folder.path() + "x"));
    EXPECT_FALSE(files->isDirectoryExist(folder.path() + "x"));
}

TEST_F(Files, SearchPathsResolveInOrder) {
    files->createDirectory(folder.path() + "first");
    files->createDirectory(folder.path() + "second");
    files->writeStringToFile("2", folder.path() + "second/cards.plist");
    files->writeStringToFile("1", folder.path() + "first/shared.txt");
    files->writeStringToFile("2", folder.path() + "second/shared.txt");
    files->setSearchPaths({folder.path() + "first", folder.path() + "second"});
    EXPECT_EQ(files->fullPathForFilename("cards.plist"), folder.path() + "second/cards.plist");
    // Both folders hold this name; "1" is the content from the first folder, so the earlier search
    // path wins.
    EXPECT_EQ(files->getStringFromFile("shared.txt"), "1");
    EXPECT_EQ(files->fullPathForFilename("nothing.png"), "");
    EXPECT_FALSE(files->isFileExist("nothing.png"));
    EXPECT_TRUE(files->isFileExist("cards.plist"));
}

TEST_F(Files, DefaultSearchPathIsTheResourcesFolder) {
    files->resetForTesting();
    std::vector<std::string> paths = files->getSearchPaths();
    ASSERT_EQ(paths.size(), 1u);
    const char* env = std::getenv("RUMMY_RESOURCES");
    // An unset or empty variable falls back to the compiled-in folder. That folder must not be
    // empty, because back() below needs at least one character.
    std::string expected = env && *env ? std::string(env) : std::string(RUMMY_RESOURCES_DIR);
    if (expected.back() != '/') expected += '/';
    EXPECT_EQ(paths[0], expected);
}

}  // namespace

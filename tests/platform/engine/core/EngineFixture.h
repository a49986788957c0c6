// Shared fixture: a clean engine on a virtual clock with a running scene,
// and a fresh writable folder per test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Scene.h"
#include "engine/core/SecureStore.h"
#include "engine/core/TestDriver.h"
#include "engine/core/UserDefault.h"

namespace engine_test {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "engine-core-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        char* made = ::mkdtemp(buffer.data());
        path_ = made ? std::string(made) + "/" : std::string();
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance()->setWritablePath(folder.path());
        engine::UserDefault::getInstance()->reloadForTesting();
        engine::SecureStore::getInstance()->reloadForTesting();
        director = engine::Director::getInstance();
    }
    void TearDown() override {
        // Before the fixture's members go: scenes still running exit now.
        director->resetForTesting();
        engine::FileUtils::getInstance()->resetForTesting();
        engine::UserDefault::getInstance()->reloadForTesting();
        engine::SecureStore::getInstance()->reloadForTesting();
    }

    // Runs a fresh scene and applies it with one tick of dt 0.
    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        director->runWithScene(scene);
        driver.tick();
        return scene;
    }

    TempFolder folder;
    engine::TestDriver driver;
    engine::Director* director = nullptr;
};

}  // namespace engine_test

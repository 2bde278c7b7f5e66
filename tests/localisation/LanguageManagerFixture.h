#pragma once
// A runtime, a temporary assets folder with hand-written language files, a captured log and a
// chosen device language; everything is restored when the test ends.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/ScopedLogCapture.h"
#include "localisation/LanguageManager.h"

class LanguageManagerFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes <folder>/<name>.xml below the temporary assets folder.
    void WriteFile(std::string_view folder, std::string_view name, std::string_view text);
    // The three files of a language, each a <resources> document with the given entries.
    void WriteLanguage(std::string_view code, std::string_view inGameEntries,
                       std::string_view rtgEntries = "", std::string_view aboutEntries = "");

    // A manager on an object that wakes only after `configure` has set its fields.
    template <class F>
    LanguageManager& CreateManager(F&& configure) {
        engine::GameObject& object = engine::GameObject::Create("LanguageManager");
        object.SetActive(false);
        LanguageManager& manager = object.AddComponent<LanguageManager>();
        configure(manager);
        object.SetActive(true);
        return manager;
    }
    LanguageManager& CreateManager() {
        return CreateManager([](LanguageManager&) {});
    }

    std::filesystem::path assets;
    engine::Runtime runtime;
    engine::ScopedLogCapture log;
};

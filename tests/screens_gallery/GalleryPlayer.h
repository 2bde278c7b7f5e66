#pragma once
// The gallery as a player reaches it: the engine headless on a fresh store, the build's assets
// with the fixture quiz database grown to the persons a case needs, the first scene with the
// scene loader and the main menu, the gallery opened through the menu's button. Links open
// through a test opener that writes each address it is given to a file.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "../game/GameAssets.h"
#include "database/GallerySQLThreadHelper.h"
#include "database/ThreadAdapter.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Image.h"
#include "menus/MainMenuScene.h"
#include "screens/KSVSceneLoadingHelper.h"
#include "screens/LoadingScene.h"
#include "screens/ScreenScenes.h"
#include "screens/gallery/GalleryScene.h"
#include "screens/gallery/KSVGallerySceneController.h"
#include "tests/support/ScreenSteps.h"
#include "tests/support/SqliteFile.h"

namespace Kestrova::testing {

inline const std::string GALLERY = "GalleryScene/GalleryCanvas/";
inline const std::string ROWS = GALLERY + "Rows/Row";
inline const std::string DIALOG = GALLERY + "CopyrightDialog/Card/";
inline const std::string GALLERY_BUTTON = "MainMenuScene/MainMenuCanvas/GalleryButton";

// The fixture holds persons 1 to 57; a gallery of more gets persons "Extra 058" and on, whose
// portraits and credits are those of the fixture's persons in turn.
inline constexpr int FIXTURE_PERSONS = 57;

struct GallerySetup {
    int persons = 120;
    std::vector<int> identified;                     // marked under "{id}_achievement"
    std::vector<std::pair<int, std::string>> names;  // the name, in every language, of an id
    int width = 540;
    int height = 960;
    std::string language = "en";
};

inline std::string ExtraName(int id) {
    std::string digits = std::to_string(id);
    return "Extra_" + std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
}

// Adds persons up to `persons` and renames the ones asked for.
inline void GrowDatabase(const std::filesystem::path& file, const GallerySetup& setup) {
    static const char* const LANGS[] = {"en", "pl", "de", "fr", "it", "es", "pt",
                                        "ru", "ko", "ja", "nl", "sv", "tr", "zh"};
    std::string sql = "BEGIN;";
    const auto setNames = [](int id, const std::string& name) {
        std::string set;
        for (const char* lang : LANGS) {
            set += std::string(set.empty() ? "" : ", ") + "name_" + lang + " = '" + name + "'";
        }
        return "UPDATE person SET " + set + " WHERE id = " + std::to_string(id) + ";";
    };
    for (int id = FIXTURE_PERSONS + 1; id <= setup.persons; ++id) {
        const int like = (id - 1) % FIXTURE_PERSONS + 1;
        sql +=
            "INSERT INTO person SELECT " + std::to_string(id) +
            ", name_en, name_pl, name_de, name_fr, name_it, name_es, name_pt, name_ru, "
            "name_ko, name_ja, name_nl, name_sv, name_tr, name_zh, img_id, category_id, "
            "website_id, description_id, gender_id, look_id, activePerson FROM person WHERE id = " +
            std::to_string(like) + ";";
        sql += setNames(id, ExtraName(id));
    }
    for (const auto& [id, name] : setup.names) {
        sql += setNames(id, name);
    }
    sql += "COMMIT;";
    ASSERT_EQ(test_support::ExecuteSql(file, sql), "");
}

class GalleryPlayer {
public:
    explicit GalleryPlayer(const GallerySetup& setup) : files(QuizDatabase::Fixture) {
        engine::PlayerPrefs::Use(nullptr);
        engine::PlayerPrefs::DeleteAll();
        GrowDatabase(files.assets() / "quizdatabase.sqlite", setup);
        for (const int id : setup.identified) {
            engine::PlayerPrefs::SetInt(std::to_string(id) + "_achievement", 1);
        }
        {
            std::ofstream script(opener());
            script << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << opened().string() << "'\n";
        }
        std::filesystem::permissions(opener(), std::filesystem::perms::owner_all);
        engine::Application::SetUrlOpener(opener().string());
        engine::Application::SetAssetsFolder(files.assets());
        engine::testing::EngineOptions options;
        options.width = setup.width;
        options.height = setup.height;
        options.language = setup.language;
        options.dataDir = files.data();
        options.stepSeconds = 1.f / 30.f;
        driver = engine::testing::HeadlessDriver::Start(options);
        RegisterMainMenuScene();
        RegisterScreenScenes();
        started =
            driver != nullptr && driver->LoadScene(LOADING_SCENE_NAME) &&
            test_support::StepUntilShown(*driver, KSVSceneLoadingHelper::MAIN_MENU_SCENE, 300);
    }
    ~GalleryPlayer() {
        driver.reset();
        engine::Application::SetAssetsFolder({});
        engine::Application::SetUrlOpener("");
        engine::PlayerPrefs::DeleteAll();
    }
    GalleryPlayer(const GalleryPlayer&) = delete;
    GalleryPlayer& operator=(const GalleryPlayer&) = delete;

    static KSVGallerySceneController* controller() {
        return KSVGallerySceneController::FindInstance();
    }

    // Taps the menu's gallery button and steps until the list is read and the shown page's
    // portraits are decoded; false after five seconds. whileReading runs once the screen shows,
    // before the persons are in.
    bool OpenGallery(const std::function<void()>& whileReading = {}) {
        if (!driver->Tap(GALLERY_BUTTON) ||
            !test_support::StepUntilShown(*driver, KSVSceneLoadingHelper::GALLERY_SCENE, 150)) {
            return false;
        }
        if (whileReading) {
            whileReading();
        }
        // The reading is over when its adapter has run the gallery's InitGallery and gone
        // inactive again.
        for (int frame = 0; frame < 150; ++frame) {
            driver->Step();
            const KSVGallerySceneController* gallery = controller();
            const ThreadAdapter* adapter =
                gallery != nullptr && gallery->gallerySqlThreadHelper != nullptr
                    ? gallery->gallerySqlThreadHelper->adapter()
                    : nullptr;
            if (adapter != nullptr && !adapter->gameObject().activeSelf()) {
                return PortraitsSettled();
            }
        }
        return false;
    }
    // Steps until every shown identified row has its portrait.
    bool PortraitsSettled() {
        for (int frame = 0; frame < 60; ++frame) {
            bool settled = true;
            for (int row = 1; row <= 10; ++row) {
                const std::string path = ROWS + std::to_string(row);
                if (Visible(path + "/CopyrightButton") && !HasPortrait(row)) {
                    settled = false;
                }
            }
            if (settled) {
                return true;
            }
            driver->Step();
        }
        return false;
    }

    bool HasPortrait(int row) const {
        const std::string path = ROWS + std::to_string(row) + "/Picture/Image";
        const engine::GameObject* object = driver->Find(path);
        const auto* image = object != nullptr ? object->GetComponent<engine::Image>() : nullptr;
        return image != nullptr && image->enabled() && !image->sprite().IsEmpty() &&
               driver->IsVisible(path);
    }

    std::string Text(std::string_view path) const { return driver->GetText(path).value_or("?"); }
    bool Visible(std::string_view path) const { return driver->IsVisible(path); }

    // The addresses the test opener was given, one a line.
    std::vector<std::string> Opened() const {
        std::vector<std::string> lines;
        std::ifstream in(opened());
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    // The opener runs in the background: waits until it has written `count` addresses.
    bool WaitForOpened(std::size_t count) const {
        for (int i = 0; i < 200 && Opened().size() < count; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return Opened().size() >= count;
    }

    std::filesystem::path opener() const { return files.data() / "opener.sh"; }
    std::filesystem::path opened() const { return files.data() / "opened.txt"; }

    engine::ScopedLogCapture log;  // keeps the screens' lines out of the test output
    GameAssets files;
    std::unique_ptr<engine::testing::HeadlessDriver> driver;
    bool started = false;
};

}  // namespace Kestrova::testing

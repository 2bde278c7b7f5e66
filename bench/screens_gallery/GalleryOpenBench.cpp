// Opening the gallery with 360 persons, every one identified: the time from the tap on the main
// menu's gallery button to the first frame drawn with the whole first page's portraits, and the
// peak memory of the process meanwhile. Targets on this machine: under 150 ms, and a peak under
// 1.3 x (the game's own memory with the main menu open + the decoded portraits of two pages).
// For comparison, decoding every portrait at once, which the gallery does not do.
//
// The game's database and portraits of the build are used (the staged portrait pack); its active
// persons are repeated under new ids up to 360.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "database/GallerySQLThreadHelper.h"
#include "database/ThreadAdapter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/render/Renderer.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "menus/MainMenuScene.h"
#include "screens/KSVSceneLoader.h"
#include "screens/KSVSceneLoadingHelper.h"
#include "screens/LoadingScene.h"
#include "screens/ScreenScenes.h"
#include "screens/gallery/KSVGallerySceneController.h"
#include "tests/support/SqliteFile.h"

namespace {

using Clock = std::chrono::steady_clock;
using Kestrova::KSVGallerySceneController;
using Kestrova::KSVSceneLoadingHelper;

constexpr int PERSONS = 360;
constexpr double TARGET_MS = 150.0;
constexpr double MEMORY_FACTOR = 1.3;
// 310 x 310 pixels at 4 bytes each make 384400 bytes per decoded portrait. Two pages of ten rows
// make 7688000 bytes, about 7.7 MB.
constexpr double PORTRAIT_BYTES = 310.0 * 310.0 * 4.0;
constexpr double TWO_PAGES_BYTES = 20.0 * PORTRAIT_BYTES;
constexpr float STEP_SECONDS = 1.f / 60.f;

const std::string GALLERY_BUTTON = "MainMenuScene/MainMenuCanvas/GalleryButton";
// A prefix that ends in the middle of a name. FirstPageDrawn appends the row number, giving "Row1"
// to "Row10".
const std::string ROWS = "GalleryScene/GalleryCanvas/Rows/Row";

// VmRSS or VmHWM of this process, in bytes.
double ProcStatus(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The field is passed with its colon and must start the line. For "VmRSS:" followed by a
        // tab and "123456 kB", the text after the separator is parsed up to the unit and
        // multiplied by 1024, giving 126418944 bytes. A field that is not found gives 0.
        if (line.rfind(field, 0) == 0) {
            return std::stod(line.substr(std::string(field).size() + 1)) * 1024.0;
        }
    }
    return 0.0;
}

// From here on VmHWM counts from the present size.
void ResetPeak() {
    // The temporary stream is closed at the end of this statement, so the write is done before the
    // caller goes on measuring.
    std::ofstream("/proc/self/clear_refs") << "5";
}

// A fresh asset folder: the build's assets linked in, the database copied and grown to 360
// active persons.
struct BenchAssets {
    // The process id keeps two benchmark processes running at once out of each other's folder.
    // This member is initialized before the constructor body runs, which assets() and data()
    // depend on.
    std::filesystem::path root = std::filesystem::temp_directory_path() /
                                 ("kestrova-gallery-bench-" + std::to_string(getpid()));
    std::vector<int> ids;
    std::string error;

    BenchAssets() {
        const std::filesystem::path built = KESTROVA_ASSETS_DIR;
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(assets());
        std::filesystem::create_directories(data());
        for (const auto& entry : std::filesystem::directory_iterator(built)) {
            // The database is the one file that gets changed, so it is copied. The other entries
            // are only linked, which avoids duplicating the staged pictures.
            if (entry.path().filename() != "quizdatabase.sqlite") {
                std::filesystem::create_symlink(entry.path(), assets() / entry.path().filename());
            }
        }
        const std::filesystem::path db = assets() / "quizdatabase.sqlite";
        std::filesystem::copy_file(built / "quizdatabase.sqlite", db);
        std::vector<int> active;
        for (const auto& row :
             test_support::QueryRows(db, "SELECT id FROM person WHERE activePerson = 1")) {
            active.push_back(std::stoi(row.at(0)));
        }
        // Returning here leaves ids empty, and without this check the copying loop below would
        // never end, as each pass would add nothing.
        if (active.empty()) {
            error = "no active persons in " + db.string();
            return;
        }
        // All inserts go into one transaction, so SQLite commits once and not after every row.
        std::string sql = "BEGIN;";
        ids = active;
        // Each pass repeats the active persons once more until 360 is reached. With 100 active
        // persons, passes 1 and 2 add 100 each and pass 3 stops after 60.
        for (int copy = 1; static_cast<int>(ids.size()) < PERSONS; ++copy) {
            for (std::size_t i = 0; i < active.size() && static_cast<int>(ids.size()) < PERSONS;
                 ++i) {
                // Copy 2 of person 17 becomes 200017. The new ids stay distinct as long as the
                // packaged ids are below 100000.
                const int id = copy * 100000 + active[i];
                // The INSERT names no columns, so the SELECT must list them in the table's own
                // order, with the new id in first place. A change to the person table has to be
                // followed here.
                sql += "INSERT INTO person SELECT " + std::to_string(id) +
                       ", name_en, name_pl, name_de, name_fr, name_it, name_es, name_pt, name_ru,"
                       " name_ko, name_ja, name_nl, name_sv, name_tr, name_zh, img_id,"
                       " category_id, website_id, description_id, gender_id, activePerson"
                       " FROM person WHERE id = " +
                       std::to_string(active[i]) + ";";
                ids.push_back(id);
            }
        }
        // An empty error after this means the database is ready. The benchmark checks it before
        // opening the gallery.
        error = test_support::ExecuteSql(db, sql + "COMMIT;");
    }
    // remove_all deletes symbolic links without following them, so the build's own assets stay in
    // place.
    ~BenchAssets() { std::filesystem::remove_all(root); }
    std::filesystem::path assets() const { return root / "assets"; }
    std::filesystem::path data() const { return root / "data"; }
};

// True once all ten rows have an enabled image with a sprite. This looks at the state of the
// objects and not at pixels, which is why OpenGallery steps one more frame after it succeeds.
bool FirstPageDrawn(engine::testing::HeadlessDriver& driver) {
    for (int row = 1; row <= 10; ++row) {
        const engine::GameObject* object =
            driver.Find(ROWS + std::to_string(row) + "/Picture/Image");
        const auto* image = object != nullptr ? object->GetComponent<engine::Image>() : nullptr;
        if (image == nullptr || !image->enabled() || image->sprite().IsEmpty()) {
            return false;
        }
    }
    return true;
}

// The result of one opening. ok starts as false, so every early return in OpenGallery counts as a
// failure.
struct Opening {
    double firstPageMs = 0.0;
    double gameSeconds = 0.0;  // of the virtual clock: the hand-over's poll waits in it
    double listToPageMs = 0.0;
    int frames = 0;
    double menuBytes = 0.0;
    double peakBytes = 0.0;
    bool ok = false;
};

// Starts a new driver, waits for the main menu, taps the gallery button and steps until the first
// page has its portraits. Wall time, virtual time and memory are all taken around that same
// stretch.
Opening OpenGallery(const BenchAssets& files) {
    Opening result;
    engine::ScopedLogCapture log;
    engine::PlayerPrefs::Use(nullptr);
    engine::PlayerPrefs::DeleteAll();
    for (const int id : files.ids) {
        // One entry per person, such as "100017_achievement", marks the copies as identified just
        // like the packaged persons.
        engine::PlayerPrefs::SetInt(std::to_string(id) + "_achievement", 1);
    }
    engine::Application::SetAssetsFolder(files.assets());
    engine::testing::EngineOptions options;
    options.width = 540;
    options.height = 960;
    options.dataDir = files.data();
    options.stepSeconds = STEP_SECONDS;
    auto driver = engine::testing::HeadlessDriver::Start(options);
    if (driver == nullptr) {
        return result;
    }
    Kestrova::RegisterMainMenuScene();
    Kestrova::RegisterScreenScenes();
    if (!driver->LoadScene(Kestrova::LOADING_SCENE_NAME)) {
        return result;
    }
    // Waits until the loader is idle and the main menu is the active scene, as either alone can
    // hold during the hand-over. The limit of 600 steps is ten seconds of virtual time.
    for (int frame = 0; frame < 600; ++frame) {
        const auto* loader = Kestrova::KSVSceneLoader::FindInstance();
        const auto* scene = engine::SceneManager::GetActiveScene();
        if (loader != nullptr && !loader->isLoading() && scene != nullptr &&
            scene->name() == KSVSceneLoadingHelper::MAIN_MENU_SCENE) {
            break;
        }
        driver->Step();
    }
    driver->RunFor(1.0);  // the menu settled and drawn
    // The menu's size is read first and the peak reset after it, so memory used only while
    // starting up does not count against the gallery.
    result.menuBytes = ProcStatus("VmRSS:");
    ResetPeak();

    const double gameStart = engine::Time::unscaledTime();
    // The clock starts before the tap, so the work done inside Tap is part of the result.
    const Clock::time_point start = Clock::now();
    Clock::time_point listed{};
    driver->Tap(GALLERY_BUTTON);
    for (result.frames = 2; result.frames < 600; ++result.frames) {
        const KSVGallerySceneController* gallery = KSVGallerySceneController::FindInstance();
        // Noted only once, at the first step where the controller reports a list. A default time
        // point stands for not seen yet.
        if (listed == Clock::time_point{} && gallery != nullptr && gallery->quizLength > 0) {
            listed = Clock::now();
        }
        if (FirstPageDrawn(*driver)) {
            driver->Step();  // the frame that draws them
            // Requires all 360 persons to be counted by the gallery. A page drawn from a shorter
            // list would not be the case being measured.
            result.ok = gallery != nullptr && gallery->userAnswerLength == PERSONS;
            break;
        }
        driver->Step();
    }
    const Clock::time_point end = Clock::now();
    result.firstPageMs = std::chrono::duration<double, std::milli>(end - start).count();
    result.listToPageMs = std::chrono::duration<double, std::milli>(end - listed).count();
    // Virtual time grows with the steps and not with the work done in them: 30 steps are half a
    // second here, however quickly they ran.
    result.gameSeconds = engine::Time::unscaledTime() - gameStart;
    result.peakBytes = ProcStatus("VmHWM:");
    // The driver goes first, while the assets folder is still set. The folder and the preferences
    // outlive it, so they are reset for the next iteration.
    driver.reset();
    engine::Application::SetAssetsFolder({});
    engine::PlayerPrefs::DeleteAll();
    return result;
}

void BM_OpenGalleryOf360(benchmark::State& state) {
    // Built once, outside the timed loop, and shared by the iterations. Its destructor removes the
    // folder when the benchmark returns.
    const BenchAssets files;
    if (!files.error.empty()) {
        state.SkipWithError(files.error.c_str());
        return;
    }
    Opening last;
    for (auto _ : state) {
        last = OpenGallery(files);
        if (!last.ok) {
            state.SkipWithError("the gallery's first page was not drawn with 360 portraits");
            return;
        }
        // Manual time is given in seconds. Only the stretch from tap to page is reported, so
        // starting the driver and reaching the menu do not count.
        state.SetIterationTime(last.firstPageMs / 1000.0);
    }
    // A menu of 100 MB plus 7.688 MB for two pages, times 1.3, allows a peak of about 140 MB. This
    // and the counters use the last iteration, not an average.
    const double target = MEMORY_FACTOR * (last.menuBytes + TWO_PAGES_BYTES);
    state.counters["first_page_ms"] = last.firstPageMs;
    state.counters["time_ratio"] = last.firstPageMs / TARGET_MS;
    state.counters["list_to_page_ms"] = last.listToPageMs;
    state.counters["game_s"] = last.gameSeconds;
    state.counters["menu_MB"] = last.menuBytes / 1e6;
    state.counters["peak_MB"] = last.peakBytes / 1e6;
    state.counters["memory_ratio"] = last.peakBytes / target;
    std::printf(
        "\ngallery of %d: first page %.1f ms (ratio %.2f to %.0f ms; %.1f ms of it after the "
        "list arrived, %.2f s of game time, %d frames); peak %.1f MB, target %.1f MB "
        "(1.3 x (menu %.1f MB + two pages %.1f MB)), ratio %.2f\n",
        PERSONS, last.firstPageMs, last.firstPageMs / TARGET_MS, TARGET_MS, last.listToPageMs,
        last.gameSeconds, last.frames, last.peakBytes / 1e6, target / 1e6, last.menuBytes / 1e6,
        TWO_PAGES_BYTES / 1e6, last.peakBytes / target);
}
BENCHMARK(BM_OpenGalleryOf360)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// What decoding every identified person's portrait at once would cost, as a list built in one
// go would: the time and the memory it adds, both growing with the persons.
void BM_DecodeEveryPortraitAtOnce(benchmark::State& state) {
    const BenchAssets files;
    engine::ScopedLogCapture log;
    std::vector<std::filesystem::path> portraits;
    const std::filesystem::path folder = files.assets() / "Game/Tessarin/310x310";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        portraits.push_back(entry.path());
    }
    if (portraits.empty()) {
        state.SkipWithError("no portraits staged");
        return;
    }
    double addedBytes = 0.0;
    for (auto _ : state) {
        engine::RendererSettings settings;
        settings.width = 540;
        settings.height = 960;
        settings.headless = true;
        auto renderer = engine::Renderer::Create(settings);
        // Read after the renderer exists, so its own memory is not counted as part of the
        // portraits.
        const double before = ProcStatus("VmRSS:");
        const Clock::time_point start = Clock::now();
        // One picture per person: the pack repeats, so each is kept under a key of its own.
        for (int i = 0; i < PERSONS; ++i) {
            // The index wraps round the pack: with 50 files, person 50 decodes file 0 again. Every
            // turn does a full decode, so the cost is that of 360 portraits.
            const std::filesystem::path& file =
                portraits[static_cast<std::size_t>(i) % portraits.size()];
            renderer->AddPicture("every/" + std::to_string(i),
                                 engine::DecodedPicture::Decode(file));
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        // Taken while the renderer still holds the pictures, as it is destroyed at the end of each
        // iteration. The figure kept is that of the last one.
        addedBytes = ProcStatus("VmRSS:") - before;
    }
    state.counters["added_MB"] = addedBytes / 1e6;
    std::printf("\nevery portrait of %d decoded at once: %.1f MB more memory\n", PERSONS,
                addedBytes / 1e6);
}
BENCHMARK(BM_DecodeEveryPortraitAtOnce)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace

BENCHMARK_MAIN();

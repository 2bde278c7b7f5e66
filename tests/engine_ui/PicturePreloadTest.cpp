// The pictures of a loading scene, decoded on worker threads and handed to the renderer's
// cache before the scene is first drawn.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/render/Renderer.h"
#include "engine/render/sdl/SdlHandles.h"
#include "engine/ui/PicturePreloader.h"
#include "engine/ui/Pictures.h"
#include "engine/ui/UiRenderer.h"
#include "tests/engine_ui/PixelProbe.h"
#include "tests/engine_ui/UiTestScene.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::GameObject;
using engine::SceneManager;
using engine::Sprite;
using enginetest::UiTestScene;

// Registration and loading must use the same name, so both take it from here.
constexpr const char* kScene = "Pictures";
constexpr engine::RectF kFullCanvas{0.f, 0.f, 1080.f, 1920.f};
// Bounds the waiting loops, so that a load that hangs ends as a failed check instead of blocking
// the test run.
constexpr int kMaxFrames = 2000;

std::unique_ptr<engine::Renderer> MakeRenderer() {
    engine::RendererSettings settings;
    // A tenth of the 1080 x 1920 canvas in each direction, so the canvas centre (540, 960) falls
    // on pixel (54, 96), which the tests probe.
    settings.width = 108;
    settings.height = 192;
    settings.headless = true;
    // The result may be null where no headless renderer can be made; callers check for that and
    // skip.
    return engine::Renderer::Create(settings);
}

// A square PNG of one colour (0xAARRGGBB).
std::filesystem::path MakePicture(const test_support::TempFolder& folder, const std::string& name,
                                  Uint32 argb, int sizePx = 256) {
    engine::sdl::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, sizePx, sizePx, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(surface.get(), nullptr, argb);
    const auto path = folder.path() / name;
    IMG_SavePNG(surface.get(), path.c_str());
    return path;
}

// Registers kScene: a canvas with one full-canvas image per file, later ones drawn on top;
// files listed in `hidden` sit on inactive objects.
void RegisterPictureScene(std::vector<std::filesystem::path> files,
                          std::vector<std::filesystem::path> hidden = {}) {
    // The builder is stored and runs later, during the load, so it captures copies of both lists
    // and not references to the parameters.
    SceneManager::RegisterScene(kScene, [files, hidden](engine::Scene& scene) {
        GameObject& canvas = scene.CreateRoot("Canvas");
        canvas.AddComponent<engine::Canvas>();
        for (const auto& file : files) {
            GameObject& o = UiTestScene::Panel(canvas, file.filename().string(), kFullCanvas);
            o.GetComponent<engine::Image>()->SetSprite(Sprite::FromFile(file));
        }
        for (const auto& file : hidden) {
            GameObject& o = UiTestScene::Panel(canvas, "hidden", kFullCanvas);
            o.GetComponent<engine::Image>()->SetSprite(Sprite::FromFile(file));
            // The sprite is set before the object is switched off, so the tree holds a picture
            // that is not drawn but can still be found by the preload.
            o.SetActive(false);
        }
    });
}

// Steps until the load is done, giving the workers a moment between frames.
void StepUntilDone(engine::Runtime& runtime, const engine::AsyncOperation& op) {
    // Steps first and sleeps only if the load is still open, so no further frame is drawn after
    // the one that finishes it.
    for (int i = 0; i < kMaxFrames && !op.isDone(); ++i) {
        runtime.Step(1.f / 60.f);
        if (!op.isDone()) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    // A failed ASSERT returns from this helper only; the calling test goes on with its own checks.
    ASSERT_TRUE(op.isDone());
}

class PicturePreloadTest : public testing::Test {
protected:
    void SetUp() override {
        renderer = MakeRenderer();
        if (renderer == nullptr) {
            // A skip in SetUp also keeps the test body from running, so the tests can use renderer
            // and ui without a null check.
            GTEST_SKIP() << "no headless renderer";
        }
        ui = std::make_unique<engine::UiRenderer>(*renderer);
        ui->SetBackground(engine::Color::BLACK);
        ui->Install(runtime);
        SceneManager::SetLoadFrames(1);
    }

    // Members are destroyed from the bottom up: the runtime, then the UI renderer, then the
    // renderer it was built on, and last the folder with the picture files.
    test_support::TempFolder folder;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::UiRenderer> ui;
    engine::Runtime runtime;  // goes first, as in the engine host
};

TEST_F(PicturePreloadTest, TheScenesPicturesAreInTheCacheBeforeItsFirstDraw) {
    const auto red = MakePicture(folder, "red.png", 0xFFFF0000);
    const auto blue = MakePicture(folder, "blue.png", 0xFF0000FF);
    RegisterPictureScene({red}, {blue});
    auto op = SceneManager::LoadSceneAsync(kScene);
    bool cachedWhenLoaded = false;
    std::uint64_t framesWhenLoaded = 0;
    // The cache is sampled at the moment of completion, because a later draw can load a missing
    // picture itself and would hide a preload that did not happen.
    op->OnCompleted([&] {
        cachedWhenLoaded = renderer->HasPicture(red) && renderer->HasPicture(blue);
        framesWhenLoaded = renderer->frameCount();
    });
    StepUntilDone(runtime, *op);
    EXPECT_TRUE(cachedWhenLoaded);
    // The frame of the step that loaded it already shows the picture.
    EXPECT_EQ(renderer->frameCount(), framesWhenLoaded + 1);
    const SDL_Color c = enginetest::PixelAt(*renderer, 54, 96);
    // Full red and no blue: the visible picture was drawn, and the inactive one was loaded without
    // being shown.
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.b, 0);
    EXPECT_EQ(renderer->LoadPicture(red).width, 256);
}

TEST_F(PicturePreloadTest, PicturesThatFailAreLoggedOnceAndTheSceneStillShows) {
    engine::ScopedLogCapture capture;
    const auto red = MakePicture(folder, "red.png", 0xFFFF0000);
    const auto broken = folder.Write("broken.png", "not a picture");
    // The two bad files lie above the red one, so a red pixel at the end also shows that a failed
    // picture covers nothing.
    RegisterPictureScene({red, folder.path() / "missing.png", broken});
    auto op = SceneManager::LoadSceneAsync(kScene);
    StepUntilDone(runtime, *op);
    // Draws more frames with the bad pictures still in the scene; the count of two warnings below
    // would grow if each draw logged them again.
    runtime.RunFrames(3);
    EXPECT_TRUE(op->succeeded());
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "cannot load picture"), 2);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "missing.png"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "broken.png"));
    EXPECT_EQ(enginetest::PixelAt(*renderer, 54, 96).r, 255);
}

TEST_F(PicturePreloadTest, GathersEachPictureNotDecodedYetOnceInTreeOrder) {
    const auto red = MakePicture(folder, "red.png", 0xFFFF0000);
    const auto blue = MakePicture(folder, "blue.png", 0xFF0000FF);
    const auto green = MakePicture(folder, "green.png", 0xFF00FF00);
    // Puts green in the cache beforehand, so the preloader has no reason to list it.
    renderer->LoadPicture(green);
    GameObject& root = GameObject::Create("root");
    // The return type is spelled out because a deduced one would drop the reference, and the
    // nested call below needs the real child object.
    const auto add = [](GameObject& parent, const char* name, Sprite sprite) -> GameObject& {
        GameObject& o = parent.CreateChild(name);
        o.AddComponent<engine::Image>().SetSprite(std::move(sprite));
        return o;
    };
    add(root, "shape", Sprite::RoundedRect(8.f));
    add(root, "cached", Sprite::FromFile(green));
    // Blue hangs below red and is inactive, which tests both the order, parent before child, and
    // that hidden objects are searched too.
    add(add(root, "red", Sprite::FromFile(red)), "hidden", Sprite::FromFile(blue)).SetActive(false);
    // The same file spelled with an extra "." in its path; it must be recognised as red and not
    // listed twice.
    add(root, "again", Sprite::FromFile(folder.path() / "." / "red.png"));
    engine::PicturePreloader preloader(*renderer);
    EXPECT_EQ(preloader.PicturesToDecode(*root.scene()),
              (std::vector<std::filesystem::path>{red, blue}));
}

// Pictures asked for while a screen is up: decoded off the main thread and handed over by the
// poll, freed again on Unload; an image showing a freed picture finds it anew when drawn.
TEST_F(PicturePreloadTest, PicturesLoadAheadAndUnloadAgain) {
    const auto red = MakePicture(folder, "red.png", 0xFFFF0000);
    const auto blue = MakePicture(folder, "blue.png", 0xFF0000FF);
    engine::LoadPoll poll = engine::Pictures::Load({red, blue, red});
    // Each call of the poll moves finished pictures on and returns the progress, so the loop must
    // keep calling it until it reaches 1.
    for (int i = 0; i < kMaxFrames && poll() < 1.f; ++i) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_TRUE(engine::Pictures::IsLoaded(red));
    EXPECT_TRUE(engine::Pictures::IsLoaded(blue));
    // Keeps the handle from before the unload, to compare its id with the one given after the
    // picture is decoded again.
    const engine::PictureHandle before = renderer->LoadPicture(red);
    EXPECT_EQ(before.width, 256);

    RegisterPictureScene({red});
    auto op = SceneManager::LoadSceneAsync(kScene);
    StepUntilDone(runtime, *op);
    runtime.RunFrames(1);
    EXPECT_EQ(enginetest::PixelAt(*renderer, 54, 96).r, 255);

    // Read before the unload, since the test needs to see the number rise when a picture is freed.
    const std::uint64_t generation = renderer->pictureGeneration();
    engine::Pictures::Unload(red);
    EXPECT_FALSE(engine::Pictures::IsLoaded(red));
    EXPECT_TRUE(engine::Pictures::IsLoaded(blue));
    EXPECT_GT(renderer->pictureGeneration(), generation);
    runtime.RunFrames(1);
    // Drawn again, so decoded again, under a new id: the old handle stays dead.
    EXPECT_EQ(enginetest::PixelAt(*renderer, 54, 96).r, 255);
    EXPECT_TRUE(engine::Pictures::IsLoaded(red));
    EXPECT_NE(renderer->LoadPicture(red).id, before.id);
}

TEST(PicturesWithoutRenderer, NothingIsWaitedFor) {
    const std::filesystem::path file = "nowhere/face.png";
    EXPECT_TRUE(engine::Pictures::IsLoaded(file));
    // The very first poll already reports 1, so a caller that waits for pictures does not hang
    // when no renderer exists.
    EXPECT_EQ(engine::Pictures::Load({file})(), 1.f);
    engine::Pictures::Unload(file);  // nothing to free
}

// Either the runtime or the UI renderer may go while pictures are still decoding.
TEST(PicturePreloadTeardown, EitherSideMayGoFirstWhileDecoding) {
    struct Order {
        const char* name;
        bool uiRendererFirst;
    };
    test_support::TempFolder folder;
    std::vector<std::filesystem::path> files;
    // Eight pictures of 1024 x 1024 pixels, about 4 MB each once decoded at 32 bits, to make it
    // likely that work is still going on at teardown.
    for (int i = 0; i < 8; ++i) {
        files.push_back(MakePicture(folder, "p" + std::to_string(i) + ".png", 0xFF808080, 1024));
    }
    for (const Order order : {Order{"RuntimeFirst", false}, Order{"UiRendererFirst", true}}) {
        SCOPED_TRACE(order.name);
        auto renderer = MakeRenderer();
        if (renderer == nullptr) {
            GTEST_SKIP() << "no headless renderer";
        }
        auto ui = std::make_unique<engine::UiRenderer>(*renderer);
        auto runtime = std::make_unique<engine::Runtime>();
        ui->Install(*runtime);
        SceneManager::SetLoadFrames(1);
        RegisterPictureScene(files);
        auto op = SceneManager::LoadSceneAsync(kScene);
        runtime->Step(1.f / 60.f);  // built; eight large pictures take a while to decode
        if (order.uiRendererFirst) {
            ui.reset();
            // With the UI renderer gone nothing can take the pictures over, so one more step must
            // be enough to finish the load.
            runtime->Step(1.f / 60.f);  // the load no longer waits for the pictures
            EXPECT_TRUE(op->isDone());
        }
        // In the first order the runtime goes while the UI renderer still exists. In the second,
        // ui is already empty and the reset after this one does nothing.
        runtime.reset();
        ui.reset();
    }
}

}  // namespace

// The scene loader on the runtime alone: small screen scenes with probes, loaded and switched
// frame by frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/ui/Text.h"
#include "screens/KSVSceneLoader.h"
#include "screens/SceneActivator.h"
#include "screens/ScreenScene.h"

namespace Kestrova {
namespace {

using engine::LogLevel;

// Counts the frames its screen content runs.
class UpdateProbe final : public engine::Component {
public:
    // Tests compare this with 0, so a single frame run by hidden content would show.
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

// The scene that holds the loader itself. It stays loaded while the screens around it come and go.
constexpr const char* FIRST = "First";

// Each test gets its own runtime with one loader scene and four small screens. SetUp only
// registers the builders; a test fills initialScenes and fallbackScenes, loads FIRST, and then
// steps frames by hand until the loader is idle. Probe() and Shown() read the result from the
// screens.
class SceneLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The builder runs when FIRST is loaded, not here. It reads the scene lists through the
        // fixture at that moment, so a test must set them before the load, and every load of FIRST
        // points loader at the new object.
        engine::SceneManager::RegisterScene(FIRST, [this](engine::Scene& scene) {
            engine::GameObject& host = scene.CreateRoot(std::string(KSVSceneLoader::ObjectName));
            loader = &host.AddComponent<KSVSceneLoader>();
            // Both panels hang under one parent, so a panel can be active itself and still not be
            // shown while the parent is off.
            engine::GameObject& display = host.CreateChild("Display");
            engine::GameObject& splash = display.CreateChild("Splash");
            engine::GameObject& loading = display.CreateChild("Loading");
            loader->splashPanel = &splash;
            loader->splashLoadingText = &splash.AddComponent<engine::Text>();
            loader->loadingPanel = &loading;
            loader->loadingText = &loading.AddComponent<engine::Text>();
            loader->initialScenesNames = initialScenes;
            // Switching to or from this scene leaves the stored back target as it was.
            loader->lastSceneIgnoreList = {"Ignored"};
            loader->fallbackScenesNames = fallbackScenes;
        });
        for (const char* name : {"A", "B", "C", "Ignored"}) {
            RegisterScreenScene(name, [](engine::Scene& scene) {
                // One root with the probe is all a screen needs. Probe() searches below root 0, so
                // the content has to be found there.
                scene.CreateRoot("Content").AddComponent<UpdateProbe>();
            });
        }
    }

    // Loads the first scene and steps until the start-up load is over.
    void StartUp(std::vector<std::string> scenes = {"A", "B", "C", "Ignored"}) {
        // Must come before the load, because the builder copies the list into the loader.
        initialScenes = std::move(scenes);
        engine::SceneManager::LoadScene(FIRST);
        StepUntilLoaded();
    }
    // Steps until the first scene is loaded (its loader awake), then until its loader has
    // nothing to load.
    void StepUntilStarted() {
        // The null test comes first, as there is no loader until the builder has run. The scene
        // must also count as loaded, since the pointer is set while it is still being built. Ten
        // frames are the limit, so a failed start ends in the ASSERT and not in an endless loop.
        for (int i = 0; i < 10 && (loader == nullptr || !loader->gameObject().scene()->isLoaded());
             ++i) {
            runtime.Step(1.f / 60.f);
        }
        ASSERT_NE(loader, nullptr);
    }
    // One frame is run before the loader is first asked and one after it is idle, so a load about
    // to begin is noticed and its last effects are in place. The limit keeps a load that hangs
    // from hanging the test.
    void StepUntilLoaded(int maxFrames = 100) {
        StepUntilStarted();
        runtime.Step(1.f / 60.f);
        for (int i = 0; i < maxFrames && loader->isLoading(); ++i) {
            runtime.Step(1.f / 60.f);
        }
        runtime.Step(1.f / 60.f);
    }
    std::string Active() const { return engine::SceneManager::GetActiveScene()->name(); }
    // The probe of a scene's content, shown or not.
    UpdateProbe* Probe(const char* scene) const {
        // A scene that is not loaded gives null, which lets the tests ask about any name.
        engine::Scene* s = engine::SceneManager::GetSceneByName(scene);
        return s == nullptr ? nullptr : s->GetRoot(0).GetComponentInChildren<UpdateProbe>(true);
    }
    // False for a hidden screen and for one that is not loaded at all. Tests that need to tell the
    // two apart ask IsSceneLoaded as well.
    bool Shown(const char* scene) const {
        UpdateProbe* probe = Probe(scene);
        return probe != nullptr && probe->gameObject().activeInHierarchy();
    }

    // Declared before the runtime and so destroyed after it, which keeps lines logged during the
    // runtime's shutdown in the capture.
    engine::ScopedLogCapture log;
    engine::Runtime runtime;
    // Not owned: the object belongs to the FIRST scene and goes with it, so a test that loads
    // FIRST again must reset this pointer.
    KSVSceneLoader* loader = nullptr;
    std::vector<std::string> initialScenes;
    std::vector<std::string> fallbackScenes;
};

TEST_F(SceneLoaderTest, StartUpLoadsTheSetBehindTheSplashAndShowsOnlyItsFirstScene) {
    // Does what StartUp does, but by hand, because the splash has to be watched in every frame of
    // the load.
    initialScenes = {"A", "B"};
    engine::SceneManager::LoadScene(FIRST);
    std::vector<std::string> labels;
    StepUntilStarted();
    while (loader->isLoading()) {
        EXPECT_TRUE(loader->splashPanel->activeInHierarchy());
        EXPECT_FALSE(loader->loadingPanel->activeInHierarchy());
        const std::string& text = loader->splashLoadingText->text();
        // Keeps a label only when it changes, so the result does not depend on how many frames
        // each one stays up.
        if (labels.empty() || labels.back() != text) {
            labels.push_back(text);
        }
        runtime.Step(1.f / 60.f);
    }
    // A scene is asked for each frame; with nothing to wait for, each is done in the frame it
    // is built, and the last frame shows the first scene instead of the label.
    EXPECT_EQ(labels, (std::vector<std::string>{"Loading 0%", "Loading 50%"}));
    // Written in the frame that ends the load. The loop above has stopped by then, so this text is
    // not among the collected labels.
    EXPECT_EQ(loader->splashLoadingText->text(), "Loading 100%");
    EXPECT_EQ(Active(), "A");
    EXPECT_FALSE(loader->useSplashLoadingScene);
    EXPECT_FALSE(loader->splashPanel->activeInHierarchy());
    EXPECT_FALSE(loader->loadingPanel->activeInHierarchy());
    EXPECT_TRUE(loader->loadingPanel->activeSelf());  // the next load's panel, under the display
    EXPECT_TRUE(Shown("A"));
    EXPECT_FALSE(Shown("B"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "ActivateFirstScene"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "TryToShowPromo: "));

    // The start-up is over here, so these frames show the lasting state: the shown screen counts
    // on and the hidden one stays at 0.
    runtime.RunFrames(5);
    EXPECT_GT(Probe("A")->updates, 0);
    EXPECT_EQ(Probe("B")->updates, 0);  // hidden content does no per-frame work
}

TEST_F(SceneLoaderTest, StartUpReadiesThePromotionThroughItsHook) {
    int promos = 0;
    // Returns true from the first call on, which tells the loader that the promotion was taken and
    // so keeps the warning away. The count shows that it is asked just once.
    KSVSceneLoader::SetPromoHook([&promos] { return ++promos > 0; });
    StartUp({"A"});
    // The hook is static and outlives the loader. It also refers to a local variable, so it has to
    // be taken out before the test ends.
    KSVSceneLoader::SetPromoHook({});
    EXPECT_EQ(promos, 1);
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "TryToShowPromo"));
    EXPECT_EQ(Active(), "A");
}

// One row of the table: the switches to make, then the scene that must be active and the back
// target that must be stored. The word "<back>" stands for a call of SwitchToLastScene.
struct SwitchCase {
    const char* name;
    std::vector<std::string> switches;  // from "A", in order
    std::string active;
    std::string lastUsed;
};

TEST_F(SceneLoaderTest, SwitchesKeepOneStepOfHistory) {
    // Going back is itself a switch and stores the scene it leaves. From A to B stores A, back to
    // A stores B, and back again shows B with A stored, so repeated backs swap two scenes and
    // never reach further.
    const SwitchCase cases[] = {
        {"to the active scene changes nothing", {"A"}, "A", ""},
        {"a switch stores the scene left", {"B"}, "B", "A"},
        {"two switches keep the last", {"B", "C"}, "C", "B"},
        {"to an ignored scene stores nothing", {"B", "Ignored"}, "Ignored", "A"},
        {"from an ignored scene stores nothing", {"Ignored", "B"}, "B", ""},
        {"back goes to the stored scene", {"B", "<back>"}, "A", "B"},
        {"back twice returns where it started", {"B", "<back>", "<back>"}, "B", "A"},
        {"back with no history stays", {"<back>"}, "A", ""},
        {"a scene that is not loaded is ignored", {"Missing"}, "A", ""},
    };
    StartUp();
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        loader->SwitchToScene("A");
        // Must follow the switch to "A", which may itself store the scene the last case ended on.
        loader->lastUsedScene.clear();
        for (const std::string& target : c.switches) {
            if (target == "<back>") {
                loader->SwitchToLastScene();
            } else {
                loader->SwitchToScene(target);
            }
            runtime.Step(1.f / 60.f);
        }
        EXPECT_EQ(Active(), c.active);
        EXPECT_EQ(loader->lastUsedScene, c.lastUsed);
        // Goes through all four screens, so a case also fails when the old screen stays visible
        // beside the new one.
        for (const char* scene : {"A", "B", "C", "Ignored"}) {
            EXPECT_EQ(Shown(scene), c.active == scene) << scene;
        }
        EXPECT_TRUE(loader->IsSceneActive(c.active));
    }
}

TEST_F(SceneLoaderTest, LoadingASetUnloadsTheOthersAndReloadsItsOwnScenesAfresh) {
    StartUp({"A", "B"});
    // The number is kept instead of the pointer, because the old probe is destroyed by the load. A
    // different number later proves that "B" was built again although it was loaded before.
    const std::uint64_t oldB = Probe("B")->instanceId();
    loader->lastUsedScene = "A";
    bool completed = false;
    loader->LoadScenes({{"B", {}}, {"C", {}}}, [&completed] { completed = true; });
    // Checked before any frame is stepped: the call itself raises the panel and makes the loader's
    // scene active, so the old screens can be unloaded.
    EXPECT_TRUE(loader->loadingPanel->activeInHierarchy());  // the first step runs at once
    EXPECT_EQ(Active(), FIRST);
    StepUntilLoaded();
    EXPECT_TRUE(completed);
    EXPECT_FALSE(loader->IsSceneLoaded("A"));
    EXPECT_TRUE(loader->IsSceneLoaded("B"));
    EXPECT_NE(Probe("B")->instanceId(), oldB);
    EXPECT_EQ(Active(), "B");
    EXPECT_TRUE(Shown("B"));
    EXPECT_FALSE(Shown("C"));
    EXPECT_FALSE(loader->loadingPanel->activeInHierarchy());
    EXPECT_EQ(loader->loadingText->text(), "Loading 100%");
    EXPECT_TRUE(loader->IsSceneLoaded(FIRST));  // the loader's own scene stays
    EXPECT_EQ(loader->lastUsedScene, "A");      // a load keeps the history
}

TEST_F(SceneLoaderTest, ACarriedObjectSurvivesTheUnloadOfItsScreenAndLandsInItsTarget) {
    StartUp({"A"});
    engine::GameObject& settings = engine::GameObject::Create("GameSettings");  // in "A"
    ASSERT_EQ(settings.scene()->name(), "A");
    // A weak reference does not keep the object alive. It would read null below if the unload of
    // "A" had taken the object along.
    engine::WeakRef<engine::GameObject> ref(settings);
    loader->LoadScenes({{"B", {}}, {"C", ref}});
    StepUntilLoaded();
    ASSERT_NE(ref.Get(), nullptr);
    EXPECT_EQ(ref->scene()->name(), "C");
    EXPECT_FALSE(loader->IsSceneLoaded("A"));
}

TEST_F(SceneLoaderTest, AnEmptySetFailsBeforeAnythingIsHidden) {
    StartUp({"A"});
    // No frame is stepped after this call, so the error and the untouched screen are checked as
    // the call leaves them.
    loader->LoadScenes({});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Empty sceneConfigs"));
    EXPECT_EQ(Active(), "A");
    EXPECT_TRUE(Shown("A"));
    EXPECT_FALSE(loader->loadingPanel->activeInHierarchy());
}

// A scene that is not registered ends its load at once; with no screen to fall back to, the
// program quits rather than leave a blank screen.
TEST_F(SceneLoaderTest, ALoadThatEndsAtOnceNeverWritesTheLabel) {
    StartUp({"A"});
    // A marker no progress text can equal, so a single write to the label would be noticed.
    loader->loadingText->SetText("untouched");
    bool completed = false;
    loader->LoadScenes({{"NotRegistered", {}}}, [&completed] { completed = true; });
    StepUntilLoaded();
    EXPECT_EQ(loader->loadingText->text(), "untouched");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ActivateFirstScene: 'NotRegistered'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "there is no screen to fall back to; quitting"));
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    // The callback reports a set that is shown; a load that ends in quitting does not call it.
    EXPECT_FALSE(completed);
    EXPECT_FALSE(loader->loadingPanel->activeInHierarchy());
    // The request is global to the program, so it is taken back before another test looks at it.
    engine::Application::ClearQuitRequest();
}

struct FallbackCase {
    const char* name;
    std::vector<std::string> initial;   // the start-up set
    std::vector<SceneConfig> load;      // loaded after start-up; empty: none
    std::vector<std::string> fallback;  // the menus
    std::string shown;                  // empty: the program quits
};

TEST_F(SceneLoaderTest, ASetWhoseFirstSceneCannotBeShownFallsBackToTheMenus) {
    const FallbackCase cases[] = {
        {"a later set", {"A"}, {{"NotRegistered", {}}, {"C", {}}}, {"B", "A"}, "B"},
        {"the start-up set", {"NotRegistered", "C"}, {}, {"B"}, "B"},
        {"the menus themselves", {"B"}, {{"NotRegistered", {}}}, {"NotRegistered"}, ""},
    };
    for (const FallbackCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before StartUp, since the new loader takes its menus from here while it is built.
        fallbackScenes = c.fallback;
        // The loader of the case before would still look started. With null, StepUntilStarted
        // waits for the one built in this round.
        loader = nullptr;
        StartUp(c.initial);
        if (!c.load.empty()) {
            loader->LoadScenes(c.load);
            StepUntilLoaded();
        }
        // The waits above end with the failed load. This one carries the load of the menus that
        // follows it.
        StepUntilLoaded();  // the fallback load
        EXPECT_TRUE(log.Contains(LogLevel::Error, "'NotRegistered' cannot be shown"));
        EXPECT_FALSE(loader->loadingPanel->activeInHierarchy());
        EXPECT_FALSE(loader->splashPanel->activeInHierarchy());
        // Here the first menu cannot be shown either. Falling back to the menus again would go on
        // for ever, so the program is asked to quit, and there is no screen left to check.
        if (c.shown.empty()) {
            EXPECT_TRUE(engine::Application::IsQuitRequested());
            engine::Application::ClearQuitRequest();
            continue;
        }
        EXPECT_FALSE(engine::Application::IsQuitRequested());
        EXPECT_EQ(Active(), c.shown);
        EXPECT_TRUE(Shown(c.shown.c_str()));
        // "C" belongs to the set that failed, so the fallback must have unloaded it even where it
        // could be loaded.
        EXPECT_FALSE(loader->IsSceneLoaded("C"));
    }
}

TEST_F(SceneLoaderTest, ASwitchAskedForWhileASetLoadsIsRefused) {
    StartUp({"A"});
    // A back target the refused switch must leave alone. FIRST is active during the load, so a
    // switch carried out there could have stored it in place of "C".
    loader->lastUsedScene = "C";
    loader->LoadScenes({{"A", {}}, {"B", {}}, {"C", {}}});
    // Stops in the middle of the load, with "B" ready and "C" still to come; the ASSERT below
    // makes sure the moment was not missed.
    for (int i = 0; i < 100 && !loader->IsSceneLoaded("B"); ++i) {
        runtime.Step(1.f / 60.f);
    }
    ASSERT_TRUE(loader->isLoading());
    loader->SwitchToScene("B");  // loaded already, while "C" still loads
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "a load is running; the switch to 'B' is refused"));
    StepUntilLoaded();
    EXPECT_EQ(Active(), "A");
    EXPECT_EQ(loader->lastUsedScene, "C") << "the loader's own scene is no back target";
    for (const char* scene : {"A", "B", "C"}) {
        // Made a std::string so that the texts are compared and not the addresses of two literals.
        EXPECT_EQ(Shown(scene), scene == std::string("A")) << scene;
    }
    loader->SwitchToLastScene();
    EXPECT_EQ(Active(), "C");
    EXPECT_TRUE(Shown("C"));
    EXPECT_FALSE(Shown("A"));
}

TEST_F(SceneLoaderTest, ALoadAskedForWhileOneRunsIsRefused) {
    StartUp({"A"});
    loader->LoadScenes({{"B", {}}});
    // Asked for before a single frame has passed. The second set is dropped, neither queued nor
    // put in place of the first, so "C" is never loaded.
    loader->LoadScenes({{"C", {}}});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "a load is running"));
    StepUntilLoaded();
    EXPECT_EQ(Active(), "B");
    EXPECT_FALSE(loader->IsSceneLoaded("C"));
}

TEST_F(SceneLoaderTest, AScreenLoadedAloneStaysShown) {
    // FIRST is not loaded here, so there is no loader to choose a screen, and the screen must not
    // stay hidden waiting for one.
    engine::SceneManager::LoadScene("A");
    runtime.RunFrames(5);
    EXPECT_TRUE(Shown("A"));
    EXPECT_EQ(KSVSceneLoader::FindInstance(), nullptr);
}

}  // namespace
}  // namespace Kestrova

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.h"

namespace engine {

class GameObject;
class Scene;

using SceneBuilder = std::function<void(Scene&)>;
enum class LoadSceneMode { Single, Additive };

// How far some preload work for one scene is, 0..1; 1 when it is done. Polled once a frame on
// the main thread while the scene loads.
using LoadPoll = std::function<float()>;
// Starts the preload work for a scene whose tree is built but whose components still sleep;
// an empty poll when there is nothing to wait for. The scene is only valid during the call.
using LoadStep = std::function<LoadPoll(Scene&)>;

// Scene registration, loading and switching on the current runtime. Main thread only.
class SceneManager {
public:
    // The build index of a scene is its registration order. Registering a name again replaces it.
    static void RegisterScene(std::string name, SceneBuilder builder);
    static bool IsRegistered(std::string_view name);

    // Builds the scene on the next frame and runs the load steps' preload work; a scene whose
    // work is done then (or that has none) is loaded in that same frame, otherwise over the
    // frames the work takes, its progress following the work. Until the work is done (and
    // the load frames, when more than one, have passed), the scene is not loaded: finds, drawing
    // and input do not see it, and its components have not woken. Then it becomes loaded and its
    // components get Awake/OnEnable. Single mode then unloads the other scenes (objects kept with
    // DontDestroyOnLoad stay) and makes the new one active.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(
        std::string_view name, LoadSceneMode mode = LoadSceneMode::Additive);
    static std::shared_ptr<AsyncOperation> LoadScene(std::string_view name);
    // Destroys the scene's objects at the end of the frame. A scene still loading is dropped
    // instead: its load completes without success.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene& scene);
    static Scene* GetSceneByName(std::string_view name);
    static std::size_t sceneCount();
    static Scene& GetSceneAt(std::size_t index);
    // Moves a root object (with its tree) into another loaded scene.
    static void MoveGameObjectToScene(GameObject& object, Scene& scene);
    // Frames a load takes at least (1, the default: no more than its work); tests of loading
    // displays can ask for more.
    static void SetLoadFrames(int frames);
    // True while a requested load is not done: frames then need no pacing to the display.
    static bool IsLoading();
    // Adds preload work every later load waits for (pictures to decode, say); returns an id
    // for RemoveLoadStep. Steps run in the order they were added.
    static int AddLoadStep(LoadStep step);
    static void RemoveLoadStep(int id);
};

}  // namespace engine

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

// Scene registration, loading and switching on the current runtime. Main thread only.
class SceneManager {
public:
    // The build index of a scene is its registration order. Registering a name again replaces it.
    static void RegisterScene(std::string name, SceneBuilder builder);
    static bool IsRegistered(std::string_view name);

    // Builds the scene over the next frames; progress goes from 0 to 1. Single mode unloads the
    // other scenes (objects kept with DontDestroyOnLoad stay) and makes the new one active.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(
        std::string_view name, LoadSceneMode mode = LoadSceneMode::Additive);
    static std::shared_ptr<AsyncOperation> LoadScene(std::string_view name);
    // Destroys the scene's objects at the end of the frame.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene& scene);
    static Scene* GetSceneByName(std::string_view name);
    static std::size_t sceneCount();
    static Scene& GetSceneAt(std::size_t index);
    // Moves a root object (with its tree) into another loaded scene.
    static void MoveGameObjectToScene(GameObject& object, Scene& scene);
    // Frames a load takes (at least 1); loads in tests can be made to finish in one frame.
    static void SetLoadFrames(int frames);
};

}  // namespace engine

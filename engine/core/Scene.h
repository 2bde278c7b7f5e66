#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded (or loading) tree of root objects. Scenes are built by a registered builder function;
// the runtime owns them.
class Scene {
public:
    Scene(std::string name, int buildIndex);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    // Registration order of the scene's builder; -1 for scenes made by the runtime itself.
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }

    std::size_t rootCount() const { return roots_.size(); }
    GameObject& GetRoot(std::size_t index) const { return *roots_.at(index); }
    std::vector<GameObject*> rootObjects() const;
    GameObject& CreateRoot(std::string name);

private:
    friend class GameObject;
    friend class Runtime;
    friend class SceneManager;

    std::string name_;
    int buildIndex_;
    bool loaded_ = false;
    bool loading_ = false;  // built, waiting for its preload work: its components sleep
    bool unloadQueued_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine

#pragma once

#include "engine/core/Component.h"

namespace engine::ads::detail {

// Hands the SDK's queued callbacks to the game once a frame, on the main thread; lives on an
// object kept across scene changes.
class SdkPump final : public Component {
public:
    static bool Exists();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline int alive_ = 0;
};

}  // namespace engine::ads::detail

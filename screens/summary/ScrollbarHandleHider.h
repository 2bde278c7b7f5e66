#pragma once
// Shows a scrollbar's handle only while there is something to scroll: a handle as long as its
// track would read as a stray line beside content that fits.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Graphic;
class Scrollbar;
}  // namespace engine

namespace Kestrova {

class ScrollbarHandleHider final : public engine::Component {
public:
    ScrollbarHandleHider(engine::Scrollbar& scrollbar, engine::Graphic& handle);

protected:
    void Update() override;

private:
    engine::WeakRef<engine::Scrollbar> scrollbar_;
    engine::WeakRef<engine::Graphic> handle_;
};

}  // namespace Kestrova

#pragma once
// One row of the gallery: the row's number, and either an identified person - portrait, name,
// a tap opening the encyclopaedia page, the copyright button - or a locked row with a question
// mark and the lock, which does nothing when touched. The controller fills the ten rows of a
// page one by one; the portrait may come later than the rest (it is decoded off the main
// thread), through ShowPortrait.

#include <functional>
#include <string_view>

#include "core/KSVPerson.h"
#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Kestrova {

class GalleryRowPanel final : public engine::Component {
public:
    static constexpr std::string_view loggerClassName = "Kestrova.GalleryRowPanel";
    using CopyrightEvent = std::function<void()>;

    // Fills the row as number questionNumber (counted from 1). With showPerson (and a person)
    // the person's row with personSprite as its portrait; otherwise a locked row.
    void UpdateGalleryRow(int questionNumber, const KSVPersonPtr& person,
                          const engine::Sprite& personSprite, bool showPerson,
                          CopyrightEvent copyrightEvent);
    // The portrait of the person shown, once it is decoded; empty: none yet.
    void ShowPortrait(const engine::Sprite& personSprite);
    const engine::Sprite& shownPortrait() const;

    // Set with the screen.
    engine::Text* counterText = nullptr;
    engine::Image* personImage = nullptr;
    engine::Text* personNameText = nullptr;
    engine::Text* lockText = nullptr;  // its object carries the lock
    engine::Text* questionMarkText = nullptr;
    engine::Button* personButton = nullptr;
    engine::Button* copyrightButton = nullptr;

protected:
    void Start() override;

private:
    void ShowPerson(const KSVPerson& person, CopyrightEvent copyrightEvent);
    void ShowLocked();
    void ClearButtons();

    bool filled_ = false;
};

}  // namespace Kestrova

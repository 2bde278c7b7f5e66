#pragma once
// Marks a label as a letter picture of the older word screens: it finds its label when it
// starts and does nothing else.

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace Kestrova {

class LetterImg final : public engine::Component {
public:
    engine::Text* label() const { return label_; }

protected:
    void Start() override;

private:
    engine::Text* label_ = nullptr;
};

}  // namespace Kestrova

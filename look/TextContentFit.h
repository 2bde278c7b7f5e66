#pragma once
// The content of a scroll view that holds one long label: as tall as its viewport with normal
// text (the label's best fit sets the text in that box, as in a plain panel), and as tall as the
// label's text needs at its largest size with large text, so that the text grows and scrolls
// instead of shrinking. Follows the label's text, the viewport's size and the text size.

#include <string>

#include "engine/core/Component.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Kestrova::Look {

class TextContentFit final : public engine::Component {
public:
    engine::Text* label = nullptr;  // below the content, stretched with paddingPx on each side
    engine::RectTransform* viewport = nullptr;
    float paddingPx = 0.f;

    // Sets the content's height for the label's current text at once.
    void Fit();

protected:
    void Update() override { Fit(); }

private:
    std::string fittedText_;
    float fittedViewportHeight_ = -1.f;
    bool fittedLarge_ = false;
};

}  // namespace Kestrova::Look

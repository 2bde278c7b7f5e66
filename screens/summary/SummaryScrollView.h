#pragma once
// A vertical scroll view of the summary screen: the area between the top bar and the bottom
// bar clips a content column of a fixed size, with a thin scrollbar in the right margin.

#include <string>

#include "engine/ui/Vector2.h"

namespace engine {
class GameObject;
class RectTransform;
class Scrollbar;
}  // namespace engine

namespace Kestrova {

struct SummaryScrollView {
    engine::GameObject* root = nullptr;        // carries the ScrollRect; it is the viewport
    engine::RectTransform* content = nullptr;  // top-centred in the viewport
    engine::Scrollbar* scrollbar = nullptr;    // on "<name>bar", a sibling of the root
};

// The view fills `canvas` less topPx and bottomPx; the scrollbar is widthPx wide, insetPx from
// the canvas's right edge.
SummaryScrollView MakeSummaryScrollView(engine::GameObject& canvas, std::string name, float topPx,
                                        float bottomPx, engine::Vector2 contentSize,
                                        float scrollbarWidthPx, float scrollbarInsetPx);

}  // namespace Kestrova

/*
 * Builds a viewport node with a content column inside it and, beside it on the canvas, a scrollbar
 * with a rounded handle. The ScrollRect is added last, when the content, viewport and bar it
 * connects all exist. The returned pointers do not own anything; the caller fills the content
 * column.
 */
#include "screens/summary/SummaryScrollView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "look/Elements.h"
#include "look/Theme.h"
#include "screens/summary/ScrollbarHandleHider.h"

namespace Kestrova {

namespace {

constexpr float CANVAS_WIDTH = 1080.f;

}  // namespace

SummaryScrollView MakeSummaryScrollView(engine::GameObject& canvas, std::string name, float topPx,
                                        float bottomPx, engine::Vector2 contentSize,
                                        float scrollbarWidthPx, float scrollbarInsetPx) {
    SummaryScrollView view;
    // Made before `name` is moved away on the next line; "NormalScroll" gives "NormalScrollbar".
    const std::string barName = name + "bar";
    view.root = &Look::MakeNode(canvas, std::move(name));
    auto& viewport = engine::RectTransform::Of(*view.root);
    viewport.Stretch(0.f, topPx, 0.f, bottomPx);
    // A clear image makes the whole area catch drags, not only the cards.
    view.root->AddComponent<engine::Image>().SetColor(engine::Color::CLEAR);

    engine::GameObject& content = view.root->CreateChild("Content");
    view.content = &engine::RectTransform::Of(content);
    view.content->Place({0.5f, 0.f}, contentSize);

    engine::GameObject& bar = Look::MakeNode(canvas, barName);
    // The left inset is counted from the full canvas width: a bar 8 wide with an inset of 6 gets
    // 1080 - 6 - 8 = 1066 and spans 1066 to 1074. The extra space above and below keeps it off the
    // two bars.
    engine::RectTransform::Of(bar).Stretch(CANVAS_WIDTH - scrollbarInsetPx - scrollbarWidthPx,
                                           topPx + Look::Theme::SPACE_S, scrollbarInsetPx,
                                           bottomPx + Look::Theme::SPACE_S);
    engine::GameObject& handle = Look::MakeNode(bar, "Handle");
    auto& handleImage = handle.AddComponent<engine::Image>();
    // A radius of half the width makes the handle's ends full semicircles.
    handleImage.SetSprite(engine::Sprite::RoundedRect(scrollbarWidthPx * 0.5f));
    handleImage.SetColor(Look::Theme::OUTLINE);
    view.scrollbar = &bar.AddComponent<engine::Scrollbar>();
    view.scrollbar->SetHandleRect(&engine::RectTransform::Of(handle));
    bar.AddComponent<ScrollbarHandleHider>(*view.scrollbar, handleImage);

    auto& scroll = view.root->AddComponent<engine::ScrollRect>();
    scroll.SetContent(view.content);
    scroll.SetViewport(&viewport);
    scroll.SetVerticalScrollbar(view.scrollbar);
    return view;
}

}  // namespace Kestrova

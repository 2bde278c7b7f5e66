/*
 * Builds a full-screen sheet over the game out of plain UI objects and takes it away again. Show
 * makes a root with a canvas, then the backdrop, the card and its contents, with Placed, Fill and
 * Label doing the repeated work. The component goes on the root last, and the button's listener
 * calls its Close. No static pointer to the view is kept: Find looks it up by object name. The
 * input hold follows OnEnable and OnDisable.
 */
#include "engine/sdk/GamesServicesView.h"

#include <algorithm>
#include <utility>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/KeyShortcut.h"
#include "engine/platform/Debug.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DialogBackdrop.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::sdk {

namespace {

// The service's own look, apart from the game's: a light sheet with a green accent.
constexpr Color BACKDROP = Color::FromHex(0x0B0F14, 0.72f);
constexpr Color SHEET = Color::FromHex(0xFFFFFF);
constexpr Color ROW = Color::FromHex(0xF1F4F6);
constexpr Color INK = Color::FromHex(0x1B1F24);
constexpr Color CAPTION = Color::FromHex(0x5B6672);
constexpr Color ACCENT = Color::FromHex(0x1A7F5A);
constexpr Color ON_ACCENT = Color::FromHex(0xFFFFFF);

constexpr float CARD_WIDTH = 960.f;
constexpr float CARD_RADIUS = 44.f;
constexpr float PADDING = 48.f;
constexpr float HEADER_HEIGHT = 210.f;
constexpr float ROW_HEIGHT = 196.f;
constexpr float ROW_GAP = 20.f;
constexpr float NOTE_HEIGHT = 240.f;
// Holds the close button with PADDING above and below it: 48 + 140 + 48 = 236. Change it along
// with those two.
constexpr float FOOTER_HEIGHT = 236.f;
constexpr float BUTTON_HEIGHT = 140.f;
constexpr float VALUE_WIDTH = 330.f;
constexpr float MAX_CARD_HEIGHT = 1800.f;

using namespace engine::anchors;

// Callers treat y as growing downward: a positive y moves a child down from a top anchor, a
// negative one lifts it off a bottom anchor.
GameObject& Placed(GameObject& parent, std::string name, Vector2 anchor, Vector2 size,
                   Vector2 position) {
    GameObject& child = parent.CreateChild(std::move(name));
    RectTransform::Of(child).Place(anchor, size, position);
    return child;
}

Image& Fill(GameObject& object, Color color, float cornerRadius) {
    Image& image = object.AddComponent<Image>();
    if (cornerRadius > 0.f) {
        image.SetSprite(Sprite::RoundedRect(cornerRadius));
    }
    image.SetColor(color);
    return image;
}

// A label over the object's rectangle (less the insets), fitted between min and max sizes.
Text& Label(GameObject& parent, std::string name, std::string text, int minPx, int maxPx,
            Color color, HorizontalAlign align, bool bold, Vector2 insetMin = {},
            Vector2 insetMax = {}) {
    GameObject& object = parent.CreateChild(std::move(name));
    RectTransform& rect = RectTransform::Of(object);
    rect.Stretch();
    rect.SetOffsetMin(insetMin);
    rect.SetOffsetMax({-insetMax.x, -insetMax.y});
    Text& label = object.AddComponent<Text>();
    label.SetText(std::move(text));
    label.SetFontSize(maxPx);
    label.SetBestFit(true);
    label.SetMinSize(minPx);
    label.SetMaxSize(maxPx);
    label.SetBold(bold);
    label.SetColor(color);
    label.SetAlignment(align, VerticalAlign::Middle);
    // Keeps the label out of tap tests, so a tap on the close button's text reaches the button
    // under it.
    label.SetRaycastTarget(false);
    return label;
}

void BuildRow(GameObject& rows, std::size_t index, const GamesServicesView::Row& content) {
    const float top = static_cast<float>(index) * (ROW_HEIGHT + ROW_GAP);
    GameObject& row = Placed(rows, "Row" + std::to_string(index + 1), TOP_CENTER,
                             {CARD_WIDTH - 2 * PADDING, ROW_HEIGHT}, {0.f, top});
    Fill(row, ROW, 28.f).SetRaycastTarget(false);
    // The row is 864 wide and the value's box starts at 864 - 330 = 534; title and detail end 346
    // from the right edge, at 518, which leaves 16 between them and the value.
    const float textRight = VALUE_WIDTH + 16.f;
    const bool hasDetail = !content.detail.empty();
    // With a detail line the title runs from 20 to 105.84 (196 less 46%), just where the detail
    // begins (54%), so changing one share means changing the other. Alone, the title has 20 above
    // and below and sits in the middle.
    const float titleBottom = hasDetail ? ROW_HEIGHT * 0.46f : 20.f;
    Label(row, "Title", content.title, 28, 46, INK, HorizontalAlign::Left, true, {36.f, 20.f},
          {textRight, titleBottom});
    if (hasDetail) {
        Label(row, "Detail", content.detail, 24, 34, CAPTION, HorizontalAlign::Left, false,
              {36.f, ROW_HEIGHT * 0.54f}, {textRight, 22.f});
    }
    Label(row, "Value", content.value, 36, 68, ACCENT, HorizontalAlign::Right, true,
          {CARD_WIDTH - 2 * PADDING - VALUE_WIDTH, 24.f}, {36.f, 24.f});
}

}  // namespace

GamesServicesView* GamesServicesView::Show(Content content) {
    if (!Runtime::Exists()) {
        Debug::LogWarning("GamesServices: no running engine to show the view");
        return nullptr;
    }
    if (GamesServicesView* shown = Find()) {
        // Destruction waits for the end of the frame, so the old root still exists while the new
        // one is made. Renaming it keeps a lookup by name from hitting the old one.
        shown->gameObject().SetName("GamesServicesViewClosing");
        shown->Close();
    }
    GameObject& root = GameObject::Create(std::string(OBJECT_NAME));
    DontDestroyOnLoad(root);
    root.AddComponent<Canvas>().SetSortingOrder(SORTING_ORDER);
    GameObject& backdrop = root.CreateChild("Backdrop");
    RectTransform::Of(backdrop).SetCoversWholeCanvas(true);
    Fill(backdrop, BACKDROP, 0.f);  // catches every tap meant for the screen behind
    backdrop.AddComponent<DialogBackdrop>();

    // The last row has no gap under it: three rows take 3 * 216 - 20 = 628, and the card becomes
    // 210 + 628 + 236 = 1074. With the note instead it is 686.
    const float bodyHeight =
        content.rows.empty()
            ? NOTE_HEIGHT
            : static_cast<float>(content.rows.size()) * (ROW_HEIGHT + ROW_GAP) - ROW_GAP;
    const float cardHeight = std::min(MAX_CARD_HEIGHT, HEADER_HEIGHT + bodyHeight + FOOTER_HEIGHT);
    GameObject& card = Placed(root, "Card", CENTER, {CARD_WIDTH, cardHeight}, {});
    Fill(card, SHEET, CARD_RADIUS);

    GameObject& header =
        Placed(card, "Header", TOP_CENTER, {CARD_WIDTH - 2 * PADDING, HEADER_HEIGHT}, {});
    Label(header, "Title", std::move(content.title), 40, 66, INK, HorizontalAlign::Center, true,
          {0.f, 40.f}, {0.f, 40.f});
    Fill(Placed(header, "Accent", BOTTOM_CENTER, {120.f, 8.f}, {0.f, -28.f}), ACCENT, 4.f)
        .SetRaycastTarget(false);

    GameObject& body =
        Placed(card, "Rows", TOP_CENTER, {CARD_WIDTH, bodyHeight}, {0.f, HEADER_HEIGHT});
    for (std::size_t i = 0; i < content.rows.size(); ++i) {
        BuildRow(body, i, content.rows[i]);
    }
    if (content.rows.empty()) {
        Label(body, "Note", std::move(content.note), 30, 44, CAPTION, HorizontalAlign::Center,
              false, {PADDING, 0.f}, {PADDING, 0.f})
            .SetWrap(true);
    }

    GameObject& close = Placed(card, "CloseButton", BOTTOM_CENTER,
                               {CARD_WIDTH - 2 * PADDING, BUTTON_HEIGHT}, {0.f, -PADDING});
    Fill(close, ACCENT, BUTTON_HEIGHT / 2.f);
    Label(close, "Label", std::move(content.closeLabel), 32, 50, ON_ACCENT, HorizontalAlign::Center,
          true, {32.f, 0.f}, {32.f, 0.f});
    Button& button = close.AddComponent<Button>();
    close.AddComponent<KeyShortcut>().Set(KeyCode::Escape);

    auto& view = root.AddComponent<GamesServicesView>();
    // The captured reference stays valid for the listener because button and view belong to the
    // same object tree and go away together.
    button.onClick().AddListener([&view] { view.Close(); });
    return &view;
}

GamesServicesView* GamesServicesView::Find() {
    GameObject* root = FindObjectByName(OBJECT_NAME);
    // A view closed earlier in this frame still has its object, but counts as not shown.
    return root != nullptr && !root->isDestroyQueued() ? root->GetComponent<GamesServicesView>()
                                                       : nullptr;
}

void GamesServicesView::Close() {
    Destroy(gameObject());
}

// The flag pairs each hold with one release, so a repeated call of either method changes nothing.
// Close releases nothing itself and leaves that to OnDisable.
void GamesServicesView::OnEnable() {
    if (!holdsInput_) {
        holdsInput_ = true;
        Input::HoldForSystemView(true);
    }
}

void GamesServicesView::OnDisable() {
    if (holdsInput_) {
        holdsInput_ = false;
        Input::HoldForSystemView(false);
    }
}

}  // namespace engine::sdk

/*
 * Builds a demo screen of UI controls from hand-placed coordinates and hands it to a controller.
 * BuildDemoScene makes the canvas, then calls one builder per section; each creates its objects
 * and stores pointers to the parts the controller needs in one shared DemoController::Refs. The
 * texts come from DemoLanguages, whose order fixes both the chips and the list rows. The
 * controller component is added last, because it is constructed from the filled Refs.
 * RegisterDemoScene has to run before the scene can be loaded by name.
 */
#include "engine/testing/DemoScene.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/testing/DemoController.h"
#include "engine/testing/DemoWidgets.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::testing {

namespace {

using namespace demo;

using namespace engine::anchors;
constexpr float WIDTH = 992.f;
// Two buttons 480 wide, centred at -256 and 256, reach from -496 to 496. That is exactly WIDTH,
// with a gap of 32 between them.
constexpr float HALF_GAP = 256.f;  // centre offset of the two buttons of a row
constexpr Vector2 BUTTON{480.f, 120.f};
constexpr int CHIP_COLUMNS = 7;
constexpr Vector2 CHIP_SIZE{128.f, 84.f};
// Seven chips at this pitch span 6 * 144 + 128 = 992, the full WIDTH, with 16 between neighbours.
constexpr float CHIP_PITCH_X = 144.f;
constexpr float CHIP_PITCH_Y = 100.f;
constexpr float ROW_HEIGHT = 150.f;
constexpr float PORTRAIT_PX = 180.f;

// The first picture of the portrait folder, when the build has one; the demo shows a
// placeholder otherwise.
std::filesystem::path FirstPortrait() {
    const std::filesystem::path folder = Application::assetsFolder() / "Game/Tessarin/310x310";
    std::error_code error;
    std::filesystem::path first;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception, and the function then returns an empty path.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        // Directory order is unspecified, so the smallest path is kept to make the choice
        // repeatable. The extension match is case-sensitive.
        if (entry.path().extension() == ".png" && (first.empty() || entry.path() < first)) {
            first = entry.path();
        }
    }
    return first;
}

// Lays the chips out in rows of seven and joins them in one ToggleGroup. refs.chips keeps the
// order of DemoLanguages, so an index means the same language in both.
void BuildChips(GameObject& canvas, DemoController::Refs& refs) {
    GameObject& chips = PlaceChild(canvas, "Languages", TOP_CENTER, {WIDTH, 184.f}, {0.f, 270.f});
    ToggleGroup& group = chips.AddComponent<ToggleGroup>();
    const auto& languages = DemoLanguages();
    for (std::size_t i = 0; i < languages.size(); ++i) {
        const auto column = static_cast<float>(static_cast<int>(i) % CHIP_COLUMNS);
        const auto row = static_cast<float>(static_cast<int>(i) / CHIP_COLUMNS);
        // Column 3 is the middle one and lands at x 0. Index 9 gives column 2, row 1, hence x -144
        // and y 100. The second row ends at 100 + 84 = 184, the container's height.
        const Vector2 position{(column - 3.f) * CHIP_PITCH_X, row * CHIP_PITCH_Y};
        Toggle& chip = MakeChip(chips, "Lang_" + std::string(languages[i].code), CHIP_SIZE,
                                position, std::string(languages[i].chip));
        chip.SetGroup(&group);
        refs.chips[i] = &chip;
    }
}

void BuildSampleCard(GameObject& canvas, DemoController::Refs& refs) {
    GameObject& card = PlaceChild(canvas, "SampleCard", TOP_CENTER, {WIDTH, 220.f}, {0.f, 480.f});
    AddShape(card, PANEL);
    GameObject& frame =
        PlaceChild(card, "Portrait", {0.f, 0.5f}, {PORTRAIT_PX, PORTRAIT_PX}, {20.f, 0.f});
    // The folder is searched once, while the scene is built. An empty path selects the
    // placeholder, a letter on a chip-coloured square.
    if (const auto portrait = FirstPortrait(); !portrait.empty()) {
        Image& picture = frame.AddComponent<Image>();
        picture.SetSprite(Sprite::FromFile(portrait));
        picture.SetPreserveAspect(true);
    } else {
        AddShape(frame, CHIP, 20.f);
        AddLabel(frame, "Initial", "K", 96, GOLD).SetBold(true);
    }
    AddShape(FillChild(frame, "Frame"), GOLD.WithAlpha(0.8f), 20.f, 4.f).SetRaycastTarget(false);
    GameObject& textArea = FillChild(card, "Text", 24.f);
    // Moves the left edge from the padding of 24 to 228, which clears the portrait (20 + 180) and
    // leaves 28 between. The y of 24 repeats the padding, because the call sets both coordinates.
    RectTransform::Of(textArea).SetOffsetMin({PORTRAIT_PX + 48.f, 24.f});
    Text& sample = AddLabel(textArea, "Sample", "", 48, BODY, HorizontalAlign::Left);
    // The same label has to hold sentences of different lengths as the language changes, so its
    // size may shrink from 48 down to 26.
    sample.SetBestFit(true);
    sample.SetMinSize(26);
    sample.SetMaxSize(48);
    refs.sample = &sample;
}

// The texts start empty and are reached later through refs. MakeButton and MakeCheckbox return
// only the control, so its label is looked up as the Text below it; each control has just one.
void BuildControls(GameObject& canvas, DemoController::Refs& refs) {
    refs.tapButton =
        &MakeButton(canvas, "TapButton", BUTTON, {-HALF_GAP, 730.f}, ButtonLook::Primary, "");
    refs.tapLabel = refs.tapButton->gameObject().GetComponentInChildren<Text>();
    Animator& animator = refs.tapButton->gameObject().AddComponent<Animator>();
    // This function only defines the two states; refs.tapAnimator is how the controller gets at
    // them.
    animator.AddState({"idle", 0.f, false, false, AnimatorState::Range{1.f, 1.f}, std::nullopt});
    animator.AddState({"pulse", 0.6f, true, true, AnimatorState::Range{1.f, 1.05f}, std::nullopt});
    refs.tapAnimator = &animator;

    Button& disabled =
        MakeButton(canvas, "DisabledButton", BUTTON, {HALF_GAP, 730.f}, ButtonLook::Secondary, "");
    disabled.SetInteractable(false);
    disabled.gameObject().AddComponent<CanvasGroup>().SetAlpha(0.45f);  // the 40 % disabled look
    refs.disabledLabel = disabled.gameObject().GetComponentInChildren<Text>();

    GameObject& count = PlaceChild(canvas, "TapCount", TOP_CENTER, {WIDTH, 64.f}, {0.f, 866.f});
    refs.count = &AddLabel(count, "Label", "", 36, CAPTION);

    refs.openButton = &MakeButton(canvas, "OpenPanelButton", BUTTON, {-HALF_GAP, 946.f},
                                  ButtonLook::Secondary, "");
    refs.openLabel = refs.openButton->gameObject().GetComponentInChildren<Text>();
    refs.fadeToggle = &MakeCheckbox(canvas, "FadeToggle", BUTTON, {HALF_GAP, 946.f}, "");
    refs.fadeLabel = refs.fadeToggle->gameObject().GetComponentInChildren<Text>();
}

// Nests the scroll view as list, viewport, content and rows. The CanvasGroup sits on the list
// itself, above both the rows and the scrollbar.
void BuildList(GameObject& canvas, DemoController::Refs& refs) {
    GameObject& list = PlaceChild(canvas, "List", TOP_CENTER, {WIDTH, 780.f}, {0.f, 1100.f});
    AddShape(list, PANEL);
    refs.listGroup = &list.AddComponent<CanvasGroup>();
    GameObject& viewport = FillChild(list, "Viewport", 12.f);
    // Leaves 40 free at the right for the scrollbar. The bar is 12 wide and ends 16 from the edge,
    // so 12 remain between it and the rows.
    RectTransform::Of(viewport).SetOffsetMax({-40.f, -12.f});
    GameObject& content = viewport.CreateChild("Content");
    RectTransform& contentRect = RectTransform::Of(content);
    // Anchored across the parent's top edge, so a width delta of 0 means full width and the height
    // grows downwards.
    contentRect.SetAnchors({0.f, 0.f}, {1.f, 0.f});
    contentRect.SetPivot({0.5f, 0.f});
    const auto& languages = DemoLanguages();
    // Fourteen rows of 150 make 2100, against a viewport height of 780 - 24 = 756, so the list has
    // something to scroll. The height must follow the row count, since the rows are placed by
    // hand.
    contentRect.SetSizeDelta({0.f, ROW_HEIGHT * static_cast<float>(languages.size())});
    for (std::size_t i = 0; i < languages.size(); ++i) {
        GameObject& row = content.CreateChild("Row_" + std::string(languages[i].code));
        RectTransform& rowRect = RectTransform::Of(row);
        rowRect.SetAnchors({0.f, 0.f}, {1.f, 0.f});
        rowRect.SetPivot({0.5f, 0.f});
        rowRect.SetSizeDelta({0.f, ROW_HEIGHT});
        rowRect.SetAnchoredPosition({0.f, ROW_HEIGHT * static_cast<float>(i)});
        if (i % 2 == 1) {
            AddShape(row, CHIP.WithAlpha(0.5f), 16.f);
        }
        GameObject& name = PlaceChild(row, "Name", {0.f, 0.f}, {WIDTH - 120.f, 56.f}, {24.f, 14.f});
        Text& nameLabel = AddLabel(name, "Label", std::string(languages[i].nativeName), 40, GOLD,
                                   HorizontalAlign::Left);
        nameLabel.SetBold(true);
        // Rows in different languages are on screen together, so each label carries its own hint
        // instead of relying on the default text language.
        nameLabel.SetLanguage(languages[i].hint);
        GameObject& line = PlaceChild(row, "Line", {0.f, 0.f}, {WIDTH - 120.f, 70.f}, {24.f, 70.f});
        Text& lineLabel = AddLabel(line, "Label", std::string(languages[i].question), 34, BODY,
                                   HorizontalAlign::Left);
        lineLabel.SetBestFit(true);
        lineLabel.SetMinSize(20);
        lineLabel.SetMaxSize(34);
        lineLabel.SetLanguage(languages[i].hint);
    }
    ScrollRect& scroll = list.AddComponent<ScrollRect>();
    scroll.SetViewport(&RectTransform::Of(viewport));
    scroll.SetContent(&contentRect);

    GameObject& bar = PlaceChild(list, "Scrollbar", {1.f, 0.5f}, {12.f, 740.f}, {-16.f, 0.f});
    AddShape(bar, INK, 6.f);
    GameObject& handle = bar.CreateChild("Handle");
    AddShape(handle, GOLD.WithAlpha(0.8f), 6.f);
    Scrollbar& scrollbar = bar.AddComponent<Scrollbar>();
    // The handle is given no size or place here; its rectangle is handed to the scrollbar.
    scrollbar.SetHandleRect(&RectTransform::Of(handle));
    scroll.SetVerticalScrollbar(&scrollbar);
}

// Builds the panel as the canvas's last child, with a backdrop over the whole canvas and a card in
// its centre. The panel is still active on return; refs.panel is the handle for showing or hiding
// it.
void BuildPanel(GameObject& canvas, DemoController::Refs& refs) {
    GameObject& panel = FillChild(canvas, "Panel");
    refs.panel = &panel;
    AddShape(FillChild(panel, "Backdrop"), Color::BLACK.WithAlpha(0.6f), 0.f);
    GameObject& card = PlaceChild(panel, "Card", Vector2::HALF, {860.f, 560.f});
    AddShape(card, PANEL);
    GameObject& title = PlaceChild(card, "Title", TOP_CENTER, {760.f, 90.f}, {0.f, 40.f});
    AddLabel(title, "Label", std::string(Application::productName()), 56, GOLD).SetBold(true);
    GameObject& body = PlaceChild(card, "Body", TOP_CENTER, {760.f, 220.f}, {0.f, 140.f});
    Text& bodyLabel = AddLabel(body, "Label", "", 44, BODY);
    bodyLabel.SetBestFit(true);
    bodyLabel.SetMinSize(28);
    bodyLabel.SetMaxSize(44);
    refs.panelBody = &bodyLabel;
    // The button ends at 400 + 120 = 520, leaving 40 below it in the 560 high card, as much as
    // above the title.
    refs.closeButton =
        &MakeButton(card, "CloseButton", {400.f, 120.f}, {0.f, 400.f}, ButtonLook::Primary, "");
    refs.closeLabel = refs.closeButton->gameObject().GetComponentInChildren<Text>();
}

}  // namespace

// Only stores the builder under the name; no object is created until the scene is loaded.
void RegisterDemoScene() {
    SceneManager::RegisterScene(std::string(DEMO_SCENE_NAME), BuildDemoScene);
}

void BuildDemoScene(Scene& scene) {
    GameObject& canvas = scene.CreateRoot("DemoCanvas");
    canvas.AddComponent<Canvas>();
    AddShape(FillChild(canvas, "Background"), INK, 0.f);

    DemoController::Refs refs;
    // Sections are placed by their distance from the canvas top, so a change of height means
    // moving those below. This title ends at 180 and the subtitle starts at 184.
    GameObject& title = PlaceChild(canvas, "Title", TOP_CENTER, {WIDTH, 110.f}, {0.f, 70.f});
    refs.title = &AddLabel(title, "Label", std::string(Application::productName()), 72, GOLD);
    refs.title->SetBold(true);
    GameObject& subtitle = PlaceChild(canvas, "Subtitle", TOP_CENTER, {WIDTH, 60.f}, {0.f, 184.f});
    refs.subtitle = &AddLabel(subtitle, "Label", "", 34, CAPTION);

    BuildChips(canvas, refs);
    BuildSampleCard(canvas, refs);
    BuildControls(canvas, refs);
    BuildList(canvas, refs);
    BuildPanel(canvas, refs);
    // Must stay after the builders: a pointer stored in refs later than this would not be in what
    // the controller was constructed from.
    canvas.AddComponent<DemoController>(refs);
}

}  // namespace engine::testing

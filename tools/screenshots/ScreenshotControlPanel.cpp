/*
 * Builds the object tree of the screenshot panel in code and wires it to its script. The template
 * hands out BuildPanel, which makes the canvas, a child carrying the script, and below that a
 * small and a large view. Along the way it stores pointers to the views and texts in the script,
 * which later shows, hides and fills them. Clicks run back the other way, through listeners that
 * call the script's methods.
 */
#include "tools/screenshots/ScreenshotControlPanel.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "look/Elements.h"
#include "look/Theme.h"
#include "look/WidgetsButtons.h"
#include "tools/screenshots/ScreenshotControlPanelScript.h"

namespace {

using Kestrova::Look::Theme;

// Above every screen and dialog of the game.
constexpr int PANEL_SORTING_ORDER = 1000;
constexpr float CORNER_BUTTON_SIZE = 96.f;
constexpr float TEXT_ROW_HEIGHT = 44.f;
constexpr float BUTTON_WIDTH = 236.f;
constexpr float BUTTON_HEIGHT = 88.f;
constexpr int BUTTONS_PER_ROW = 4;
// Must match the number of MakeInfoLine calls in BuildPanel, as the buttons start below this many
// rows.
constexpr int TEXT_ROWS = 5;

using Action = void (ScreenshotControlPanelScript::*)();

// One row of the button table: the object's name, its caption and the script method that a click
// calls.
struct PanelButton {
    const char* name;
    const char* text;
    Action action;
};

// The order here is the order on screen, four to a row from the left. A new entry needs no other
// change: the row count and the place of the Close button follow from the size of the table.
constexpr std::array<PanelButton, 10> BUTTONS{{
    {"ResMinus", "Res -", &ScreenshotControlPanelScript::ResMinus},
    {"ResPlus", "Res +", &ScreenshotControlPanelScript::ResPlus},
    {"LanMinus", "Lang -", &ScreenshotControlPanelScript::LanMinus},
    {"LanPlus", "Lang +", &ScreenshotControlPanelScript::LanPlus},
    {"Single", "Shot", &ScreenshotControlPanelScript::SingleScreenshot},
    {"AllRes", "All res", &ScreenshotControlPanelScript::AllResScreenshots},
    {"AllLang", "All lang", &ScreenshotControlPanelScript::AllLangScreenshots},
    {"Ultimate", "Ultimate", &ScreenshotControlPanelScript::UltimateScreenshots},
    {"IntervalMinus", "Int -", &ScreenshotControlPanelScript::AutoInterMinus},
    {"IntervalPlus", "Int +", &ScreenshotControlPanelScript::AutoInterPlus},
}};

engine::Button& MakePanelButton(engine::GameObject& parent, const std::string& name,
                                const std::string& text, engine::Vector2 position) {
    const Kestrova::Look::ButtonParts parts = Kestrova::Look::MakeButton(
        parent, name, text, Kestrova::Look::ButtonStyle::Secondary, {BUTTON_WIDTH, BUTTON_HEIGHT});
    // The position is measured from the parent's top left corner, which is how place() computes
    // it.
    parts.rect->Place({0.f, 0.f}, {BUTTON_WIDTH, BUTTON_HEIGHT}, position);
    return *parts.button;
}

// Makes a left-aligned line that stays empty until the script's UpdateContent sets its text. Rows
// count from 0, so row 4 starts 176 units below row 0.
engine::Text& MakeInfoLine(engine::GameObject& parent, const std::string& name, int row) {
    engine::Text& label =
        Kestrova::Look::MakeLabel(parent, name, "", Kestrova::Look::TextRole::Caption, Theme::TEXT,
                                  engine::HorizontalAlign::Left);
    engine::RectTransform::Of(label.gameObject())
        .Place({0.f, 0.f}, {Theme::CONTENT_WIDTH, TEXT_ROW_HEIGHT},
               {Theme::SPACE_M, Theme::SPACE_M + TEXT_ROW_HEIGHT * static_cast<float>(row)});
    return label;
}

void BuildPanel(engine::GameObject& root) {
    engine::RectTransform::Of(root).Stretch();
    root.AddComponent<engine::Canvas>().SetSortingOrder(PANEL_SORTING_ORDER);
    engine::GameObject& host = Kestrova::Look::MakeNode(root, "Controls");
    auto& panel = host.AddComponent<ScreenshotControlPanelScript>();
    // The script sits on a child, so it needs the root to remove or keep the panel as a whole;
    // Start uses it for both.
    panel.myCanvas = &root;

    // Small: a corner button, see-through while the panel is not visible.
    engine::GameObject& small = Kestrova::Look::MakeNode(host, "Minimalized");
    engine::GameObject& corner = small.CreateChild("MaximalizeButton");
    engine::RectTransform::Of(corner).Place({1.f, 1.f}, {CORNER_BUTTON_SIZE, CORNER_BUTTON_SIZE},
                                            {-Theme::SPACE_S, -Theme::SPACE_S});
    auto& cornerImage = corner.AddComponent<engine::Image>();
    auto& cornerButton = corner.AddComponent<engine::Button>();
    cornerButton.SetTargetGraphic(&cornerImage);
    // The listener holds a reference to the script, so the button must not outlive it.
    cornerButton.onClick().AddListener([&panel] { panel.SetMaximalized(true); });
    engine::Text& cornerLabel = Kestrova::Look::MakeLabel(
        corner, "Label", "PNG", Kestrova::Look::TextRole::Caption, Theme::ON_PRIMARY);
    // The image is kept apart from the other parts: SetVisible recolours it but switches the parts
    // off. That leaves the corner button's own object active when the panel is not visible.
    panel.maximalizeButtonImage = &cornerImage;
    panel.maximalizeButtonParts.push_back(&cornerLabel.gameObject());
    panel.minimalizedPanel = &small;

    // Large: the five texts and the buttons on a strip at the top.
    engine::GameObject& large = Kestrova::Look::MakeNode(host, "Maximalized");
    // Whole rows for the table plus the Close button, rounded up: (10 + 4) / 4 = 3 rows for 11
    // buttons.
    const auto rows = static_cast<float>((BUTTONS.size() + BUTTONS_PER_ROW) / BUTTONS_PER_ROW);
    // One margin above the texts and one between them and the buttons.
    const float buttonsTop = Theme::SPACE_M * 2.f + TEXT_ROW_HEIGHT * TEXT_ROWS;
    const float height = buttonsTop + rows * (BUTTON_HEIGHT + Theme::SPACE_XS) + Theme::SPACE_M;
    engine::RectTransform::Of(large).Place({0.5f, 0.f}, {1080.f, height});
    Kestrova::Look::AddSurface(large, Theme::BACKDROP, 0.f);
    panel.resNameText = &MakeInfoLine(large, "Resolution", 0);
    panel.devNameText = &MakeInfoLine(large, "Device", 1);
    panel.lanNameText = &MakeInfoLine(large, "Language", 2);
    panel.savLocationText = &MakeInfoLine(large, "SaveLocation", 3);
    panel.activeIntervalText = &MakeInfoLine(large, "Interval", 4);
    // Maps a running index to a grid position. Index 5 is column 1 of row 1, and index 10, the
    // Close button, is column 2 of row 2.
    auto place = [&](std::size_t index) {
        const auto column = static_cast<float>(index % BUTTONS_PER_ROW);
        const auto row = static_cast<float>(index / BUTTONS_PER_ROW);
        return engine::Vector2{Theme::SPACE_M + column * (BUTTON_WIDTH + Theme::SPACE_XS),
                               buttonsTop + row * (BUTTON_HEIGHT + Theme::SPACE_XS)};
    };
    for (std::size_t i = 0; i < BUTTONS.size(); ++i) {
        // Copied into the listener by value, because this local is gone by the time of a click.
        const Action action = BUTTONS[i].action;
        MakePanelButton(large, BUTTONS[i].name, BUTTONS[i].text, place(i))
            .onClick()
            .AddListener([&panel, action] { (panel.*action)(); });
    }
    // Takes the first place after the table. It stands outside the table because SetMaximalized
    // needs an argument, which the Action type does not allow.
    MakePanelButton(large, "Minimalize", "Close", place(BUTTONS.size()))
        .onClick()
        .AddListener([&panel] { panel.SetMaximalized(false); });
    panel.maximalizedPanel = &large;
}

}  // namespace

// Passes the builder on without calling it, so making the template creates no objects.
engine::ObjectTemplate ScreenshotControlPanelTemplate() {
    return {std::string(SCREENSHOT_PANEL_NAME), &BuildPanel};
}

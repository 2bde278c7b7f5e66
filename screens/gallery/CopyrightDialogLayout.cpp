/*
 * Builds the dialog in two steps: the shared builder makes card, title, body and OK button, then
 * the content area is filled from the top down with author, licence and a pair of link buttons.
 * The manager on the dialog's root receives these controls, and a window component on an object of
 * its own points to that manager. The caller gets both back, together with the labels it has to
 * register for translation or fitting.
 */
#include "screens/gallery/CopyrightDialogLayout.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/dialogs/DialogFadeIn.h"
#include "look/Elements.h"
#include "look/WidgetsPanels.h"
#include "screens/gallery/KSVCopyrightDialogManager.h"
#include "screens/gallery/KSVCopyrightDialogWindow.h"

namespace Kestrova::Dialogs {

namespace {

using engine::Vector2;
using Look::TextRole;
using Look::Theme;

using namespace engine::anchors;

constexpr float BODY_HEIGHT = 56.f;     // "Author:"
constexpr float AUTHOR_HEIGHT = 128.f;  // two lines of a long credit
constexpr float LICENSE_HEIGHT = 64.f;
constexpr float LINK_HEIGHT = Theme::BUTTON_HEIGHT_SMALL;
// The same rows and gaps that y steps through in BuildCopyrightDialog. A row added in only one of
// the two places pushes the link buttons out of the content area or leaves a hole under them.
constexpr float CONTENT_HEIGHT =
    AUTHOR_HEIGHT + Theme::SPACE_XS + LICENSE_HEIGHT + Theme::SPACE_M + LINK_HEIGHT;

// Makes an empty label as wide as the content area, its top y below the area's top. The width is
// read at once, so content must already have its size.
engine::Text& PlaceLabel(engine::GameObject& content, std::string name, TextRole role,
                         engine::Color color, float y, float height) {
    engine::Text& label = Look::MakeLabel(content, std::move(name), "", role, color);
    engine::RectTransform::Of(label.gameObject())
        .Place(TOP_CENTER, {engine::RectTransform::Of(content).size().x, height}, {0.f, y});
    return label;
}

}  // namespace

CopyrightDialogParts BuildCopyrightDialog(engine::GameObject& parent) {
    Look::DialogLayout layout;
    layout.bodyHeightPx = BODY_HEIGHT;
    layout.contentHeightPx = CONTENT_HEIGHT;
    const Look::DialogParts dialog =
        Look::MakeDialog(parent, "CopyrightDialog", {"Copyrights", "Author:", "OK", ""}, layout);
    dialog.body->gameObject().SetName("Text");
    // The builder's body serves here as the small heading over the author's name, hence the
    // caption role and colour instead of the body's.
    Look::ApplyTextRole(*dialog.body, TextRole::Caption);
    dialog.body->SetColor(Theme::CAPTION);
    dialog.confirm.button->gameObject().SetName("YesButton");
    dialog.root->AddComponent<DialogFadeIn>();

    CopyrightDialogParts parts;
    auto& panel = dialog.root->AddComponent<KSVCopyrightDialogManager>();
    panel.containerGameOverPanelObject = dialog.root;
    panel.titleText = dialog.title;
    panel.descText = dialog.body;
    panel.yesButton = dialog.confirm.button;
    parts.okLabel = dialog.confirm.label;

    engine::GameObject& content = *dialog.content;
    // Top of the next row: the author at 0, the licence at 128 + SPACE_XS, the buttons another 64
    // + SPACE_M further down.
    float y = 0.f;
    panel.authorNameText =
        &PlaceLabel(content, "Author", TextRole::Body, Theme::TEXT, y, AUTHOR_HEIGHT);
    panel.authorNameText->SetBold(true);
    y += AUTHOR_HEIGHT + Theme::SPACE_XS;
    panel.licenseNameText =
        &PlaceLabel(content, "License", TextRole::Caption, Theme::CAPTION, y, LICENSE_HEIGHT);
    y += LICENSE_HEIGHT + Theme::SPACE_M;

    const float width = engine::RectTransform::Of(content).size().x;
    // Each button takes half of what is left after one SPACE_M; anchored to opposite edges, they
    // leave just that gap in the middle.
    const Vector2 half{(width - Theme::SPACE_M) * 0.5f, LINK_HEIGHT};
    Look::ButtonParts source = Look::MakeSecondaryButton(content, "SourceButton", "", half);
    source.rect->Place(TOP_LEFT, half, {0.f, y});
    Look::ButtonParts license = Look::MakeSecondaryButton(content, "LicenseButton", "", half);
    license.rect->Place(TOP_RIGHT, half, {0.f, y});
    panel.sourceLinkButton = source.button;
    panel.sourceLinkText = source.label;
    panel.licenseLinkButton = license.button;
    panel.licenseLinkText = license.label;
    parts.filledLabels = {panel.authorNameText, panel.licenseNameText, source.label, license.label};

    // Placed beside the dialog, not inside it: the root is switched off below, and an object under
    // it would become inactive too.
    engine::GameObject& windows = parent.CreateChild("CopyrightDialogWindow");
    auto& window = windows.AddComponent<KSVCopyrightDialogWindow>();
    window.copyrightDialogGameManager = &panel;
    parts.panel = &panel;
    parts.window = &window;
    dialog.root->SetActive(false);
    return parts;
}

}  // namespace Kestrova::Dialogs

#pragma once

#include <string_view>

namespace engine {
class Scene;
}

namespace Kestrova::Look {

inline constexpr std::string_view WIDGET_GALLERY_SCENE = "WidgetGallery";

// Registers the widget gallery under WIDGET_GALLERY_SCENE: every widget and icon of the look,
// on five pages, in one of the gallery's languages (GalleryLanguageCodes; English otherwise).
// For screenshots and for anyone building a screen. Its objects, for scripts and tests:
//   GalleryCanvas/TopBar (with Row/Trailing/DiamondChip), GalleryCanvas/Page_0 .. Page_2,
//   GalleryCanvas/PageControl (PreviousButton, Page, NextButton), and the dialog pages
//   GalleryCanvas/Page_3 (LeaveDialog) and Page_4 (RoundDialog), whose buttons turn the pages.
void RegisterWidgetGallery(std::string_view languageCode = "en");
void BuildWidgetGallery(engine::Scene& scene, std::string_view languageCode);

}  // namespace Kestrova::Look

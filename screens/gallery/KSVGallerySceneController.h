#pragma once
// The gallery ("GalleryScene"): every person of the quiz database, ten to a page - first the
// identified ones by name in the interface language's order, each with portrait, name, a tap to
// the encyclopaedia page and a copyright button, then one locked row per person not identified
// yet. Each opening reads all persons again on a worker thread and rebuilds the list. Only the
// portraits of the page shown and of the next are kept decoded (engine::KeptPictures); a row's
// portrait shows once it is decoded. Paging wraps around at both ends. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/KSVPerson.h"
#include "engine/core/Component.h"
#include "engine/ui/KeptPictures.h"
#include "engine/ui/Sprite.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class TranslationApplyScript;

namespace Kestrova {

namespace Dialogs {
class KSVCopyrightDialogWindow;
}
class GalleryNameOrder;
class GalleryRowPanel;
class GallerySQLThreadHelper;

class KSVGallerySceneController final : public engine::Component {
public:
    static constexpr std::string_view SceneName = "GalleryScene";
    static constexpr std::string_view loggerClassName = "Kestrova.KSVGallerySceneController";
    static constexpr std::int32_t PERSON_NUMBER_TO_SHOW = 10;

    // The controller of the object this controller was created on; null when that object is
    // not there.
    static KSVGallerySceneController* FindInstance();

    KSVGallerySceneController();
    ~KSVGallerySceneController() override;

    // Right after the switch to the gallery: reads all persons on the worker thread, then
    // InitGallery runs.
    void ShowGalleryWithSwitch();
    // Builds the list from the database manager's allPeopleList and shows page 1.
    void InitGallery();
    // Previous / next page, wrapping around.
    void ButtonLeftClick();
    void ButtonRightClick();
    // Stops the worker and goes back; also the Back key.
    void ToLastScene();
    // Logs "ShowCopyRightDialog"; opens the copyright dialog for a given person.
    void ShowCopyRightDialog(const KSVPersonPtr& person, const engine::Sprite& personSprite);
    void OnLanguageChange();

    // --- Fields, set with the screen ---
    engine::GameObject* userAnswerPanel = nullptr;
    engine::Text* gallerySummaryText = nullptr;
    engine::Text* galleryResultSummaryText = nullptr;
    engine::Text* counterPageText = nullptr;
    Dialogs::KSVCopyrightDialogWindow* copyrightDialogWindow = nullptr;
    GallerySQLThreadHelper* gallerySqlThreadHelper = nullptr;
    TranslationApplyScript* translator = nullptr;  // may be absent
    bool testMode = false;  // every person shown, in database order; the stored marks cleared

    // --- State ---
    std::vector<GalleryRowPanel*> listGalleryRow;  // gathered from userAnswerPanel
    std::int32_t currentIndexList = 0;
    std::int32_t quizPageIndex = 0;
    std::int32_t quizPagesNumber = 0;
    std::int32_t quizLength = 0;
    std::int32_t userAnswerLength = 0;
    std::vector<engine::Sprite> listPersonSprites;
    std::vector<KSVPersonPtr> peopleList;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void GatherRows();
    void ShowPage();
    bool HasPages() const;
    // Asks for the portraits of the page shown and the next; rows show theirs once decoded.
    void KeepPagePictures();
    void ShowDecodedPortraits();
    // The portrait is decoded and there to draw.
    static bool ShowsPicture(const engine::Sprite& sprite);
    std::vector<std::filesystem::path> PagePictures(std::int32_t pageIndex) const;
    void ApplyTranslator();

    engine::KeptPictures pictures_;
    std::unique_ptr<GalleryNameOrder> nameOrder_;
    bool built_ = false;  // InitGallery has run

    static inline std::string objectName_;
};

}  // namespace Kestrova

/*
 * Drives the gallery screen: the helper prepares the persons, its callback InitGallery builds the
 * person list, the matching sprites and the page count, and ShowPage fills the rows. Portraits
 * come separately: each page change tells pictures_ which files to keep, and Update polls it and
 * puts finished portraits into rows still without one. Page turns and portraits wait for built_,
 * which InitGallery sets. Leaving the screen frees the portraits, and showing it again asks for
 * the same pages.
 */
#include "screens/gallery/KSVGallerySceneController.h"

#include <algorithm>
#include <utility>

#include "core/LanguageCode.h"
#include "core/TextLookup.h"
#include "database/GallerySQLThreadHelper.h"
#include "database/ResourceManager.h"
#include "database/SQLDatabaseManager.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/platform/FileArrival.h"
#include "engine/platform/Format.h"
#include "engine/ui/Text.h"
#include "localisation/TranslationApplyScript.h"
#include "progress/GalleryAchievementManager.h"
#include "screens/KSVSceneLoadingHelper.h"
#include "screens/SceneActivator.h"
#include "screens/gallery/GalleryNameOrder.h"
#include "screens/gallery/GalleryRowPanel.h"
#include "screens/gallery/KSVCopyrightDialogWindow.h"

namespace Kestrova {

namespace {

constexpr std::string_view ON_LANGUAGE_CHANGE = "OnLanguageChange";
constexpr std::string_view COUNT_KEY = "galleryUnlockedNumber";
// {0} is filled with the number of persons listed, {1} with the number of all persons.
constexpr std::string_view COUNT_DEFAULT = "{0} from {1}";

void Clear(engine::Text* label) {
    if (label != nullptr) {
        label->SetText({});
    }
}

}  // namespace

KSVGallerySceneController* KSVGallerySceneController::FindInstance() {
    // The name is noted in Awake, so until then there is nothing to look for.
    if (objectName_.empty()) {
        return nullptr;
    }
    engine::GameObject* object = engine::FindObjectByName(objectName_);
    return object != nullptr ? object->GetComponent<KSVGallerySceneController>() : nullptr;
}

KSVGallerySceneController::KSVGallerySceneController() {
    RegisterMessage(std::string(ON_LANGUAGE_CHANGE),
                    std::function<void()>([this] { OnLanguageChange(); }));
}

KSVGallerySceneController::~KSVGallerySceneController() = default;

void KSVGallerySceneController::Awake() {
    objectName_ = gameObject().name();
    Clear(gallerySummaryText);
    Clear(galleryResultSummaryText);
    Clear(counterPageText);
    GatherRows();
}

void KSVGallerySceneController::OnEnable() {
    ApplyTranslator();
    // Shown again after being left: its pages' portraits were freed then.
    if (built_) {
        KeepPagePictures();
    }
}

void KSVGallerySceneController::OnDisable() {
    // Rows drop their portraits first, so nothing draws a freed picture again.
    for (GalleryRowPanel* row : listGalleryRow) {
        row->ShowPortrait({});
    }
    pictures_.ReleaseAll();
}

void KSVGallerySceneController::Update() {
    // Polled before the rows are looked at, so a portrait that has finished decoding can appear in
    // the same frame.
    pictures_.Poll();
    ShowDecodedPortraits();
    if (SceneActivator::IsBackPressedOn(*this)) {
        // Back closes an open copyright dialog first: left open, it would still lie over the
        // gallery the next time it is shown.
        if (copyrightDialogWindow != nullptr && copyrightDialogWindow->IsDialogOnTheScreen()) {
            copyrightDialogWindow->CloseDialog();
        } else {
            ToLastScene();
        }
    }
}

void KSVGallerySceneController::GatherRows() {
    listGalleryRow.clear();
    if (userAnswerPanel != nullptr) {
        // The order found here is the order on the page: ShowPage gives the first row the page's
        // first person.
        listGalleryRow = userAnswerPanel->GetComponentsInChildren<GalleryRowPanel>(true);
    }
}

void KSVGallerySceneController::ShowGalleryWithSwitch() {
    const SQLiter::SQLDatabaseManager* manager = SQLiter::SQLDatabaseManager::GetInstance();
    if (manager != nullptr && !manager->allPeopleList.empty()) {
        engine::Debug::LogWarning("Thread isn't needed");
    }
    if (gallerySqlThreadHelper == nullptr) {
        engine::Debug::LogError(engine::Format(
            "{0}: no GallerySQLThreadHelper, the gallery stays empty", loggerClassName));
        return;
    }
    gallerySqlThreadHelper->PrepareAllPeople(this, [this] { InitGallery(); });
}

// Rebuilds all the pages draw from and goes back to the first page. quizLength counts all persons,
// userAnswerLength only the listed ones: 23 persons with 12 unlocked make (23 + 9) / 10 = 3 pages,
// rows 1 to 12 with persons, 13 to 23 locked, and seven rows hidden on the last page.
void KSVGallerySceneController::InitGallery() {
    const SQLiter::SQLDatabaseManager* manager = SQLiter::SQLDatabaseManager::GetInstance();
    // A lasting empty list, so that `all` can refer to the manager's own list; a temporary in the
    // conditional below would make it copy the whole list.
    static const std::vector<KSVPersonPtr> none;
    const std::vector<KSVPersonPtr>& all = manager != nullptr ? manager->allPeopleList : none;
    quizLength = static_cast<std::int32_t>(all.size());

    GalleryAchievementManager* gallery = GalleryAchievementManager::GetInstance();
    // Test mode lists everyone, so no row is locked, and keeps the order of the manager's list;
    // only the unlocked persons are sorted by name.
    if (testMode) {
        peopleList = all;
        if (gallery != nullptr) {
            gallery->ResetUnlockedPeopleList(all);
        }
    } else {
        peopleList =
            gallery != nullptr ? gallery->GetUnlockedPeopleList(all) : std::vector<KSVPersonPtr>{};
        const std::string language = LanguageCode::Current();
        // The sorter is kept between calls and made anew only when the language has changed.
        if (nameOrder_ == nullptr || nameOrder_->languageCode() != language) {
            nameOrder_ = std::make_unique<GalleryNameOrder>(language);
        }
        nameOrder_->Sort(peopleList);
    }

    userAnswerLength = static_cast<std::int32_t>(peopleList.size());
    currentIndexList = 0;
    quizPageIndex = 0;
    // At least one page: an empty database still shows a page, "1/1".
    quizPagesNumber = std::max(1, (quizLength + PERSON_NUMBER_TO_SHOW - 1) / PERSON_NUMBER_TO_SHOW);

    // Sprites name their files only; the pixels are decoded page by page (KeepPagePictures).
    listPersonSprites.clear();
    listPersonSprites.reserve(peopleList.size());
    // listPersonSprites runs parallel to peopleList, so a null person still adds an empty sprite
    // to keep the indices matched.
    for (const KSVPersonPtr& person : peopleList) {
        listPersonSprites.push_back(person != nullptr ? ResourceManager::GetPersonSprite(*person)
                                                      : engine::Sprite{});
    }
    engine::Debug::LogWarning(engine::Format("ListPersonSprite: {0}", listPersonSprites.size()));

    if (galleryResultSummaryText != nullptr) {
        galleryResultSummaryText->SetText(
            engine::Format(TextLookup::GetLangStringWithDefault(COUNT_KEY, COUNT_DEFAULT),
                           userAnswerLength, quizLength));
    }
    // Set before ShowPage, because ShowDecodedPortraits, which ShowPage reaches through
    // KeepPagePictures, does nothing until then.
    built_ = true;
    ShowPage();
}

void KSVGallerySceneController::ButtonLeftClick() {
    if (!HasPages()) {
        return;
    }
    // Wraps from the first page to the last: with three pages, index 0 becomes 2 and
    // currentIndexList 20. That index must be set before each ShowPage, which moves it on while
    // filling the rows.
    quizPageIndex = quizPageIndex - 1 < 0 ? quizPagesNumber - 1 : quizPageIndex - 1;
    currentIndexList = quizPageIndex * PERSON_NUMBER_TO_SHOW;
    ShowPage();
}

void KSVGallerySceneController::ButtonRightClick() {
    if (!HasPages()) {
        return;
    }
    quizPageIndex = quizPageIndex + 1 >= quizPagesNumber ? 0 : quizPageIndex + 1;
    currentIndexList = quizPageIndex * PERSON_NUMBER_TO_SHOW;
    ShowPage();
}

// The page buttons can be pressed while the persons are still being read: there is no page
// to turn to until they are in.
bool KSVGallerySceneController::HasPages() const {
    return built_ && quizPagesNumber > 0;
}

// Expects currentIndexList at the page's first person and leaves it one past the last row filled,
// 10 after a full first page. A second call without resetting it would fill the rows with the
// following page's persons.
void KSVGallerySceneController::ShowPage() {
    if (listGalleryRow.empty()) {
        GatherRows();
    }
    const std::size_t rows =
        std::min(listGalleryRow.size(), static_cast<std::size_t>(PERSON_NUMBER_TO_SHOW));
    for (std::size_t r = 0; r < rows; ++r) {
        GalleryRowPanel* row = listGalleryRow[r];
        const std::int32_t i = currentIndexList;
        ++currentIndexList;
        // The last page of a database that is no multiple of ten has no one for its last rows.
        row->gameObject().SetActive(i < quizLength);
        if (i < userAnswerLength) {
            const KSVPersonPtr& person = peopleList[static_cast<std::size_t>(i)];
            const engine::Sprite& sprite = listPersonSprites[static_cast<std::size_t>(i)];
            // An undecoded portrait is handed over as an empty sprite; the row's empty portrait is
            // what later tells ShowDecodedPortraits to fill it.
            const bool decoded = ShowsPicture(sprite);
            // The event holds its own copies of person and sprite, so it doesn't depend on the
            // lists, which InitGallery replaces.
            row->UpdateGalleryRow(i + 1, person, decoded ? sprite : engine::Sprite{}, true,
                                  [this, person, sprite] { ShowCopyRightDialog(person, sprite); });
        } else {
            row->UpdateGalleryRow(i + 1, nullptr, {}, false, {});
        }
    }
    if (counterPageText != nullptr) {
        counterPageText->SetText(engine::Format("{0}/{1}", quizPageIndex + 1, quizPagesNumber));
    }
    // Comes after the rows are refilled: they have let go of the previous page's portraits before
    // those may be freed.
    KeepPagePictures();
    ApplyTranslator();
}

std::vector<std::filesystem::path> KSVGallerySceneController::PagePictures(
    std::int32_t pageIndex) const {
    std::vector<std::filesystem::path> files;
    const std::int32_t first = pageIndex * PERSON_NUMBER_TO_SHOW;
    // Locked rows have no files. With 12 persons listed, the third page gives first = 20 and end =
    // 12, so the loop doesn't run and the list stays empty.
    const std::int32_t end = std::min(userAnswerLength, first + PERSON_NUMBER_TO_SHOW);
    for (std::int32_t i = first; i < end; ++i) {
        const engine::Sprite& sprite = listPersonSprites[static_cast<std::size_t>(i)];
        if (sprite.kind == engine::Sprite::Kind::Picture) {
            files.push_back(sprite.path);
        }
    }
    return files;
}

void KSVGallerySceneController::KeepPagePictures() {
    // Wraps like ButtonRightClick, so on the last page the first one is decoded ahead. With a
    // single page, next equals the current page and an empty list is passed.
    const std::int32_t next = quizPageIndex + 1 >= quizPagesNumber ? 0 : quizPageIndex + 1;
    pictures_.Keep(PagePictures(quizPageIndex), next != quizPageIndex
                                                    ? PagePictures(next)
                                                    : std::vector<std::filesystem::path>{});
    ShowDecodedPortraits();
}

bool KSVGallerySceneController::ShowsPicture(const engine::Sprite& sprite) {
    // A portrait whose fetch failed (the web) keeps the row's placeholder, as a missing one does.
    return !sprite.IsEmpty() && engine::KeptPictures::IsReady(sprite.path) &&
           engine::platform::FileExists(sprite.path);
}

void KSVGallerySceneController::ShowDecodedPortraits() {
    if (!built_) {
        return;
    }
    // Worked out from the page index, since currentIndexList already points past this page once
    // ShowPage has run.
    const std::int32_t first = quizPageIndex * PERSON_NUMBER_TO_SHOW;
    const std::size_t rows =
        std::min(listGalleryRow.size(), static_cast<std::size_t>(PERSON_NUMBER_TO_SHOW));
    for (std::size_t r = 0; r < rows; ++r) {
        const std::int32_t i = first + static_cast<std::int32_t>(r);
        if (i >= userAnswerLength) {
            // Listed persons fill the rows from the front, so every row after this one is without
            // a person too.
            break;
        }
        const engine::Sprite& sprite = listPersonSprites[static_cast<std::size_t>(i)];
        GalleryRowPanel* row = listGalleryRow[r];
        if (row->shownPortrait().IsEmpty() && ShowsPicture(sprite)) {
            row->ShowPortrait(sprite);
        }
    }
}

void KSVGallerySceneController::ToLastScene() {
    if (gallerySqlThreadHelper != nullptr) {
        // The helper is told to abort before the scene changes, as its callback fills this
        // screen's rows and labels.
        gallerySqlThreadHelper->AbortMyThread();
    }
    KSVSceneLoadingHelper::ToLastScene();
}

void KSVGallerySceneController::ShowCopyRightDialog(const KSVPersonPtr& person,
                                                    const engine::Sprite& personSprite) {
    engine::Debug::Log("ShowCopyRightDialog");
    if (person != nullptr && copyrightDialogWindow != nullptr) {
        copyrightDialogWindow->ShowCopyrightDialog(*person, personSprite);
    }
}

void KSVGallerySceneController::OnLanguageChange() {
    ApplyTranslator();
}

void KSVGallerySceneController::ApplyTranslator() {
    if (translator != nullptr) {
        translator->UpdateNoTranslationsFields();
        translator->ApplyTranslations();
    }
}

}  // namespace Kestrova

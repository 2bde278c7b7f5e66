/*
 * Resolves a fixed table of faces to font files, then answers which face has a code point, how
 * wide it is and which SDL_ttf font draws it. The constructor finds paths and builds the fallback
 * chains without parsing a font. Questions about coverage, advances and metrics go through
 * Measured, which reads a face's design data on first use, and their answers are cached. Drawing
 * goes through Get, which opens a separate SDL_ttf font per face. An empty path marks a face that
 * was not found, and a file still on its way makes its face answer as if it had no glyphs until it
 * is here.
 */
#include "engine/render/sdl/FontLibrary.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/platform/Debug.h"
#include "engine/platform/FileArrival.h"
#include "engine/render/sdl/DesignFace.h"

namespace engine::sdl {

namespace {

// The order carries meaning. Each value indexes both FACE_DEFS and `faces`, JP, KR and SC stand
// together in each weight because CjkFace adds 1 or 2 to the first, and a regular face comes
// before its bold one because the constructor looks it up while still filling `faces`.
enum FaceId {
    SANS,
    SANS_BOLD,
    CJK_JP,
    CJK_KR,
    CJK_SC,
    CJK_JP_BOLD,
    CJK_KR_BOLD,
    CJK_SC_BOLD,
    SYMBOLS2,
    SYMBOLS,
    DEJAVU,
    FACE_COUNT
};

// An empty family turns the family check off, and regularFace -1 means that no other face stands
// in.
struct FaceDef {
    std::string_view name;
    std::string_view file;
    std::string_view family;  // checked against the collection's face to pick the index
    unsigned index;
    int regularFace;  // a bold face missing on the system is drawn as this face, emboldened
};

// A row's position is its face id, so the rows must follow FaceId. The three CJK faces of a weight
// share one collection file and differ by index and family.
constexpr std::array<FaceDef, FACE_COUNT> FACE_DEFS{{
    {"Noto Sans", "NotoSans-Regular.ttf", "Noto Sans", 0, -1},
    {"Noto Sans Bold", "NotoSans-Bold.ttf", "Noto Sans", 0, SANS},
    {"Noto Sans CJK JP", "NotoSansCJK-Regular.ttc", "Noto Sans CJK JP", 0, -1},
    {"Noto Sans CJK KR", "NotoSansCJK-Regular.ttc", "Noto Sans CJK KR", 1, -1},
    {"Noto Sans CJK SC", "NotoSansCJK-Regular.ttc", "Noto Sans CJK SC", 2, -1},
    {"Noto Sans CJK JP Bold", "NotoSansCJK-Bold.ttc", "Noto Sans CJK JP", 0, CJK_JP},
    {"Noto Sans CJK KR Bold", "NotoSansCJK-Bold.ttc", "Noto Sans CJK KR", 1, CJK_KR},
    {"Noto Sans CJK SC Bold", "NotoSansCJK-Bold.ttc", "Noto Sans CJK SC", 2, CJK_SC},
    {"Noto Sans Symbols 2", "NotoSansSymbols2-Regular.ttf", "", 0, -1},
    {"Noto Sans Symbols", "NotoSansSymbols-Regular.ttf", "", 0, -1},
    {"DejaVu Sans", "DejaVuSans.ttf", "", 0, -1},
}};

// Tried in this order for each file separately, so the faces may come from different folders.
constexpr std::array<std::string_view, 7> SYSTEM_FONT_DIRS{
    "/usr/share/fonts/truetype/noto",
    "/usr/share/fonts/opentype/noto",
    "/usr/share/fonts/noto",
    "/usr/share/fonts/noto-cjk",
    "/usr/share/fonts/google-noto",
    "/usr/share/fonts/google-noto-cjk",
    "/usr/share/fonts/truetype/dejavu",
};

// Get, MetricsOf and ScaledAdvance all cap the size here, so measuring and drawing agree on
// oversized text. The cap also keeps a size within the 16 bits SizeKey gives it.
constexpr int MAX_SIZE_PX = 1000;
// Unhinted: outlines drawn as designed, advances linear in the size (the layout measures what
// is drawn at any scale), and rasterising runs no hinting bytecode.
constexpr int DRAW_HINTING = TTF_HINTING_NONE;
// Advances of code points below this sit in a flat array of 592 floats per face, the rest in a
// hash map.
constexpr char32_t LATIN_TABLE_SIZE = 0x250;
// Bounds both the log lines and the set that remembers them.
constexpr std::size_t MAX_WARNED_GLYPHS = 64;

// The order is the priority: the configured folder, then the environment variable, then the system
// folders. A variable set to nothing is skipped, since an empty folder would make FindFile look in
// the working directory.
std::vector<std::filesystem::path> SearchFolders(const FontSettings& settings) {
    std::vector<std::filesystem::path> folders;
    if (!settings.fontDirectory.empty()) {
        folders.push_back(settings.fontDirectory);
    }
    if (const char* env = std::getenv("KESTROVA_FONT_DIR"); env != nullptr && *env != '\0') {
        folders.emplace_back(env);
    }
    if (settings.searchSystemFolders) {
        for (std::string_view dir : SYSTEM_FONT_DIRS) {
            folders.emplace_back(dir);
        }
    }
    return folders;
}

std::filesystem::path FindFile(const std::vector<std::filesystem::path>& folders,
                               std::string_view file) {
    for (const auto& folder : folders) {
        auto candidate = folder / file;
        if (platform::FileExists(candidate)) {
            return candidate;
        }
    }
    return {};
}

// Bold Korean, for example, is CJK_JP_BOLD + 1 = CJK_KR_BOLD. Default shares the Japanese face.
int CjkFace(bool bold, TextLanguage language) {
    const int base = bold ? CJK_JP_BOLD : CJK_JP;
    switch (language) {
        case TextLanguage::Korean:
            return base + 1;
        case TextLanguage::ChineseSimplified:
            return base + 2;
        case TextLanguage::Japanese:
        case TextLanguage::Default:
            break;
    }
    return base;
}

constexpr char32_t BMP_SIZE = 0x10000;

// Which code points of the Basic Multilingual Plane a face has, as far as asked.
struct BmpCoverage {
    // A bit in `provided` means something only once the same bit in `known` is set. The two sets
    // take 16 KiB a face, so they are allocated on the first question.
    std::bitset<BMP_SIZE> known;
    std::bitset<BMP_SIZE> provided;
};

// The face goes above the low 16 bits and the size into them: face 3 at 24 px gives 0x30018. The
// size must be positive and below 65536.
std::uint32_t SizeKey(int face, int sizePx) {
    return (static_cast<std::uint32_t>(face) << 16) | static_cast<std::uint32_t>(sizePx);
}

}  // namespace

// An empty path or `broken` rules a face out for everything, while `drawFailed` stops only drawing
// and leaves measuring at work. The design data and the draw font are opened independently from
// the same path and index.
struct FontLibrary::Face {
    std::string name;
    std::string family;
    std::filesystem::path path;
    unsigned index = 0;
    bool syntheticBold = false;
    bool broken = false;
    std::unique_ptr<DesignFace> design;
    FontPtr drawFont;  // one per face, resized as drawing needs
    int drawSize = 0;
    bool drawFailed = false;
    std::unique_ptr<BmpCoverage> bmpCoverage;  // made when first asked
    std::unordered_map<char32_t, bool> otherCoverage;
    std::array<float, LATIN_TABLE_SIZE> latinAdvances;  // ems, -1 unknown
    std::unordered_map<char32_t, float> otherAdvances;
};

FontLibrary::FontLibrary(const FontSettings& settings) {
    if (!ttf.ok()) {
        Debug::LogError(std::string("FontLibrary: TTF_Init failed: ") + TTF_GetError());
    }
    const auto folders = SearchFolders(settings);
    for (const FaceDef& def : FACE_DEFS) {
        auto face = std::make_unique<Face>();
        face->name = def.name;
        face->family = def.family;
        face->index = def.index;
        face->path = FindFile(folders, def.file);
        face->latinAdvances.fill(-1.f);
        // A missing bold file borrows the regular face's path and index, and SDL_ttf then thickens
        // it. If the regular file is missing too, the path stays empty and the flag stays false.
        if (face->path.empty() && def.regularFace >= 0) {
            const Face& regular = *faces[static_cast<std::size_t>(def.regularFace)];
            face->path = regular.path;
            face->index = regular.index;
            face->syntheticBold = !regular.path.empty();
        }
        faces.push_back(std::move(face));
    }
    // The cast and the index in Chain both rely on TextLanguage values running from 0 to 3. Faces
    // without a file are left out, so with only Noto Sans and DejaVu found a regular chain is
    // SANS, DEJAVU, and with no fonts at all it is empty.
    for (int bold = 0; bold < 2; ++bold) {
        for (int language = 0; language < 4; ++language) {
            const std::array<int, 5> order{bold != 0 ? SANS_BOLD : SANS,
                                           CjkFace(bold != 0, static_cast<TextLanguage>(language)),
                                           SYMBOLS2, SYMBOLS, DEJAVU};
            for (int id : order) {
                if (!faces[static_cast<std::size_t>(id)]->path.empty()) {
                    chains[bold][language].push_back(id);
                }
            }
        }
    }
    // A bold face that borrowed its path waits for the regular file.
    for (int id = 0; id < FACE_COUNT; ++id) {
        if (platform::FileAwaited(faces[static_cast<std::size_t>(id)]->path)) {
            awaited.push_back(id);
        }
    }
    if (faces[SANS]->path.empty()) {
        Debug::LogError(
            "FontLibrary: NotoSans-Regular.ttf not found (install fonts-noto-core or set "
            "KESTROVA_FONT_DIR); texts will not be drawn");
    }
    if (faces[CJK_JP]->path.empty()) {
        Debug::LogWarning(
            "FontLibrary: NotoSansCJK-Regular.ttc not found (install fonts-noto-cjk); Japanese, "
            "Korean and Chinese will not be drawn");
    }
}

bool FontLibrary::RequestFor(TextLanguage language) {
    if (language == TextLanguage::Default) {
        return false;
    }
    bool coming = false;
    for (const bool bold : {false, true}) {
        const Face* face = Known(CjkFace(bold, language));
        // The call stands left of `|| coming`, so the bold face is asked about even when the
        // regular one is already coming.
        coming = (face != nullptr && platform::FileComing(face->path)) || coming;
    }
    return coming;
}

// An id leaves the list as it is counted, so each face is reported once, and several that came
// between two calls give a single true.
bool FontLibrary::Arrived() {
    return std::erase_if(awaited, [this](int id) {
               return !platform::FileAwaited(faces[static_cast<std::size_t>(id)]->path);
           }) > 0;
}

FontLibrary::~FontLibrary() {
    // Fonts must close while SDL_ttf is still initialised.
    faces.clear();
}

// Judged by the regular Sans face alone. A file found but not yet read counts as present, since
// `broken` is set only when Measured fails to open it.
bool FontLibrary::HasFonts() const {
    return !faces[SANS]->path.empty() && !faces[SANS]->broken;
}

// The span views the library's own vector, which is filled in the constructor and not changed
// afterwards.
std::span<const int> FontLibrary::Chain(bool bold, TextLanguage language) const {
    return chains[bold ? 1 : 0][static_cast<int>(language)];
}

// The result is a valid id even for an empty chain. A face still awaited is passed over, so the
// answer for the same character can change once Arrived has returned true.
int FontLibrary::FaceFor(std::span<const int> chain, char32_t c) {
    for (int face : chain) {
        if (Provides(face, c)) {
            return face;
        }
    }
    WarnMissingGlyph(c);
    return chain.empty() ? SANS : chain.front();
}

// A false for an unreadable or awaited face is returned before anything is cached, so coverage is
// asked for afresh when the file is here.
bool FontLibrary::Provides(int faceId, char32_t c) {
    Face* measured = Measured(faceId);
    if (measured == nullptr) {
        return false;
    }
    Face& face = *measured;
    // Code points past the Basic Multilingual Plane, such as U+1F600, lie outside the bitsets and
    // go to a map.
    if (c >= BMP_SIZE) {
        if (auto it = face.otherCoverage.find(c); it != face.otherCoverage.end()) {
            return it->second;
        }
        return face.otherCoverage.emplace(c, face.design->HasGlyph(c)).first->second;
    }
    if (face.bmpCoverage == nullptr) {
        face.bmpCoverage = std::make_unique<BmpCoverage>();
    }
    BmpCoverage& bmp = *face.bmpCoverage;
    if (!bmp.known[c]) {
        bmp.known[c] = true;
        bmp.provided[c] = face.design->HasGlyph(c);
    }
    return bmp.provided[c];
}

// Measured comes first because it turns away awaited and broken faces and may correct the face's
// index, which OpenDrawFont then uses.
TTF_Font* FontLibrary::Get(int faceId, int sizePx) {
    if (Measured(faceId) == nullptr || sizePx <= 0) {
        return nullptr;
    }
    sizePx = std::min(sizePx, MAX_SIZE_PX);
    Face& face = *faces[static_cast<std::size_t>(faceId)];
    if (face.drawFont == nullptr) {
        if (face.drawFailed) {
            return nullptr;  // logged once, not every frame
        }
        face.drawFont = OpenDrawFont(face, sizePx);
        if (face.drawFont == nullptr) {
            face.drawFailed = true;
            Debug::LogWarning("FontLibrary: cannot open " + face.path.string() + ": " +
                              TTF_GetError());
            return nullptr;
        }
        face.drawSize = sizePx;
        TTF_SetFontHinting(face.drawFont.get(), DRAW_HINTING);
        if (face.syntheticBold) {
            TTF_SetFontStyle(face.drawFont.get(), TTF_STYLE_BOLD);
        }
    } else if (face.drawSize != sizePx) {
        // Resizing costs a few microseconds; opening again would parse the file again.
        if (TTF_SetFontSize(face.drawFont.get(), sizePx) != 0) {
            // `drawSize` keeps its old value, so the next Get at this size tries again.
            return nullptr;
        }
        face.drawSize = sizePx;
    }
    return face.drawFont.get();
}

// The reference stays valid as more entries come, because an unordered_map does not move its
// elements when it grows, and NONE is static for the same reason.
const FontLibrary::Metrics& FontLibrary::MetricsOf(int faceId, int sizePx) {
    static const Metrics NONE{};
    Face* measured = Measured(faceId);
    if (measured == nullptr || sizePx <= 0) {
        return NONE;
    }
    sizePx = std::min(sizePx, MAX_SIZE_PX);
    // The key is made after capping, so 1200 px and 1000 px share one entry.
    const std::uint32_t key = SizeKey(faceId, sizePx);
    if (auto it = metrics.find(key); it != metrics.end()) {
        return it->second;
    }
    return metrics.emplace(key, measured->design->MetricsAt(sizePx)).first->second;
}

// An awaited face gives 0 without caching it, so the real advance is read later.
float FontLibrary::EmAdvance(int faceId, char32_t c) {
    if (c == U'\n' || c == U'\r') {
        return 0.f;
    }
    Face* measured = Measured(faceId);
    if (measured == nullptr) {
        return 0.f;
    }
    Face& face = *measured;
    const DesignFace* design = face.design.get();
    if (c < LATIN_TABLE_SIZE) {
        float& cached = face.latinAdvances[c];
        if (cached < 0.f) {
            cached = design->EmAdvance(c);
        }
        return cached;
    }
    if (auto it = face.otherAdvances.find(c); it != face.otherAdvances.end()) {
        return it->second;
    }
    return face.otherAdvances.emplace(c, design->EmAdvance(c)).first->second;
}

// An emboldened face at 24 px with an advance of 0.5 em gives 12 + 24 / 10 = 14 px, the division
// being whole. Zero advances return early, so line breaks and zero-width marks gain no widening.
float FontLibrary::ScaledAdvance(int faceId, int sizePx, float emAdvance) const {
    if (emAdvance <= 0.f || sizePx <= 0) {
        return 0.f;
    }
    sizePx = std::min(sizePx, MAX_SIZE_PX);
    const Face* face = Known(faceId);
    // SDL_ttf widens every glyph of an emboldened font by a tenth of its size.
    const int widening = face != nullptr && face->syntheticBold ? sizePx / 10 : 0;
    return emAdvance * static_cast<float>(sizePx) + static_cast<float>(widening);
}

std::string FontLibrary::FaceName(int face) const {
    if (face < 0 || face >= FACE_COUNT) {
        return "?";
    }
    return faces[static_cast<std::size_t>(face)]->name;
}

std::filesystem::path FontLibrary::FacePath(int face) const {
    if (face < 0 || face >= FACE_COUNT) {
        return {};
    }
    return faces[static_cast<std::size_t>(face)]->path;
}

// Checks without opening the file, so a face that is still awaited is returned too. RequestFor
// needs that to get at its path.
FontLibrary::Face* FontLibrary::Known(int faceId) const {
    if (faceId < 0 || faceId >= FACE_COUNT) {
        return nullptr;
    }
    Face* face = faces[static_cast<std::size_t>(faceId)].get();
    return face->path.empty() || face->broken ? nullptr : face;
}

// The one way to a face's design data. The awaited check must come before opening, because a
// failed open sets `broken`, which nothing clears again.
FontLibrary::Face* FontLibrary::Measured(int faceId) {
    Face* face = Known(faceId);
    if (face == nullptr) {
        return nullptr;
    }
    if (face->design == nullptr) {
        if (platform::FileAwaited(face->path)) {
            return nullptr;  // its fetch may not have been asked for yet; read once it is here
        }
        face->design = DesignFace::Open(face->path, face->index);
        if (face->design != nullptr && !face->family.empty() &&
            face->design->FamilyName() != face->family) {
            // When no face in the file has the wanted family, the one opened at the table's index
            // is kept.
            if (const auto index = FamilyIndex(*face)) {
                face->index = *index;
                face->design = DesignFace::Open(face->path, face->index);
            }
        }
        if (face->design == nullptr) {
            face->broken = true;
            Debug::LogWarning("FontLibrary: cannot read " + face->path.string());
            return nullptr;
        }
    }
    return face;
}

// Checks the family again, by the name SDL_ttf reports, and reopens only if the search gives a
// different index. A failed reopen returns null, which Get records as a failed font.
FontPtr FontLibrary::OpenDrawFont(Face& face, int sizePx) {
    FontPtr font(TTF_OpenFontIndex(face.path.c_str(), sizePx, face.index));
    const char* family = font != nullptr ? TTF_FontFaceFamilyName(font.get()) : nullptr;
    if (font == nullptr || face.family.empty() || (family != nullptr && face.family == family)) {
        return font;
    }
    if (const auto index = FamilyIndex(face); index && *index != face.index) {
        face.index = *index;
        font.reset(TTF_OpenFontIndex(face.path.c_str(), sizePx, face.index));
    }
    return font;
}

// A collection's faces are looked up by family, in case a build of it orders them otherwise.
std::optional<unsigned> FontLibrary::FamilyIndex(const Face& face) const {
    // Face 0 is opened whatever index the face has, because it also tells how many faces the file
    // holds.
    const auto first = DesignFace::Open(face.path, 0);
    if (first == nullptr || first->FamilyName() == face.family) {
        return first != nullptr ? std::optional<unsigned>(0) : std::nullopt;
    }
    for (unsigned i = 1; i < first->FaceCount(); ++i) {
        const auto candidate = DesignFace::Open(face.path, i);
        if (candidate != nullptr && candidate->FamilyName() == face.family) {
            return i;
        }
    }
    return std::nullopt;
}

// The insert stands last in the condition, so a code point met while a file is awaited is not
// marked as warned and can still be logged later.
void FontLibrary::WarnMissingGlyph(char32_t c) {
    // A face on its way may well have it.
    if (!awaited.empty() || warnedGlyphs.size() >= MAX_WARNED_GLYPHS ||
        !warnedGlyphs.insert(c).second) {
        return;
    }
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    Debug::LogWarning(std::string("FontLibrary: no font has a glyph for ") + code);
}

}  // namespace engine::sdl

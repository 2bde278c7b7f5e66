#include "engine/render/sdl/FontLibrary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/platform/Debug.h"

namespace engine::sdl {

namespace {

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

struct FaceDef {
    std::string_view name;
    std::string_view file;
    std::string_view family;  // checked against the collection's face to pick the index
    long index;
    int regularFace;  // a bold face missing on the system is drawn as this face, emboldened
};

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

constexpr std::array<std::string_view, 7> SYSTEM_FONT_DIRS{
    "/usr/share/fonts/truetype/noto",
    "/usr/share/fonts/opentype/noto",
    "/usr/share/fonts/noto",
    "/usr/share/fonts/noto-cjk",
    "/usr/share/fonts/google-noto",
    "/usr/share/fonts/google-noto-cjk",
    "/usr/share/fonts/truetype/dejavu",
};

constexpr int PROBE_SIZE_PX = 16;
constexpr int MAX_SIZE_PX = 1000;
constexpr char32_t LATIN_TABLE_SIZE = 0x250;
constexpr std::size_t MAX_WARNED_GLYPHS = 64;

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
    std::error_code error;
    for (const auto& folder : folders) {
        auto candidate = folder / file;
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return {};
}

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

}  // namespace

struct FontLibrary::Face {
    std::string name;
    std::string family;
    std::filesystem::path path;
    long index = 0;
    bool indexResolved = false;
    bool syntheticBold = false;
    bool broken = false;
    std::vector<std::int8_t> bmpCoverage;  // -1 unknown, 0 no, 1 yes
    std::unordered_map<char32_t, bool> otherCoverage;
};

struct FontLibrary::SizedFont {
    FontPtr font;
    Metrics metrics;
    std::array<float, LATIN_TABLE_SIZE> latinAdvances;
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
        face->indexResolved = def.family.empty();
        face->path = FindFile(folders, def.file);
        if (face->path.empty() && def.regularFace >= 0) {
            const Face& regular = *faces[static_cast<std::size_t>(def.regularFace)];
            face->path = regular.path;
            face->index = regular.index;
            face->syntheticBold = !regular.path.empty();
        }
        faces.push_back(std::move(face));
    }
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

FontLibrary::~FontLibrary() {
    // Fonts must close while SDL_ttf is still initialised.
    sized.clear();
}

bool FontLibrary::HasFonts() const {
    return !faces[SANS]->path.empty() && !faces[SANS]->broken;
}

std::span<const int> FontLibrary::Chain(bool bold, TextLanguage language) const {
    return chains[bold ? 1 : 0][static_cast<int>(language)];
}

int FontLibrary::FaceFor(std::span<const int> chain, char32_t c) {
    for (int face : chain) {
        if (Provides(face, c)) {
            return face;
        }
    }
    WarnMissingGlyph(c);
    return chain.empty() ? SANS : chain.front();
}

bool FontLibrary::Provides(int faceId, char32_t c) {
    if (faceId < 0 || faceId >= FACE_COUNT) {
        return false;
    }
    Face& face = *faces[static_cast<std::size_t>(faceId)];
    if (face.path.empty() || face.broken) {
        return false;
    }
    std::int8_t* slot = nullptr;
    if (c < 0x10000) {
        if (face.bmpCoverage.empty()) {
            face.bmpCoverage.assign(0x10000, -1);
        }
        slot = &face.bmpCoverage[c];
        if (*slot >= 0) {
            return *slot == 1;
        }
    } else if (auto it = face.otherCoverage.find(c); it != face.otherCoverage.end()) {
        return it->second;
    }
    TTF_Font* probe = Get(faceId, PROBE_SIZE_PX);
    const bool provided = probe != nullptr && TTF_GlyphIsProvided32(probe, c) != 0;
    if (slot != nullptr) {
        *slot = provided ? 1 : 0;
    } else {
        face.otherCoverage.emplace(c, provided);
    }
    return provided;
}

TTF_Font* FontLibrary::Get(int face, int sizePx) {
    SizedFont* font = Sized(face, sizePx);
    return font != nullptr ? font->font.get() : nullptr;
}

const FontLibrary::Metrics& FontLibrary::MetricsOf(int face, int sizePx) {
    static const Metrics NONE{};
    SizedFont* font = Sized(face, sizePx);
    return font != nullptr ? font->metrics : NONE;
}

float FontLibrary::Advance(int face, int sizePx, char32_t c) {
    SizedFont* font = Sized(face, sizePx);
    if (font == nullptr || c == U'\n' || c == U'\r') {
        return 0.f;
    }
    float* cached = nullptr;
    if (c < LATIN_TABLE_SIZE) {
        cached = &font->latinAdvances[c];
        if (*cached >= 0.f) {
            return *cached;
        }
    } else if (auto it = font->otherAdvances.find(c); it != font->otherAdvances.end()) {
        return it->second;
    }
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
    if (TTF_GlyphMetrics32(font->font.get(), c, &minX, &maxX, &minY, &maxY, &advance) != 0) {
        advance = 0;
    }
    const auto value = static_cast<float>(advance);
    if (cached != nullptr) {
        *cached = value;
    } else {
        font->otherAdvances.emplace(c, value);
    }
    return value;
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

FontLibrary::SizedFont* FontLibrary::Sized(int faceId, int sizePx) {
    if (faceId < 0 || faceId >= FACE_COUNT || sizePx <= 0) {
        return nullptr;
    }
    sizePx = std::min(sizePx, MAX_SIZE_PX);
    const auto key =
        (static_cast<std::uint32_t>(faceId) << 16) | static_cast<std::uint32_t>(sizePx);
    if (auto it = sized.find(key); it != sized.end()) {
        return it->second.get();
    }
    Face& face = *faces[static_cast<std::size_t>(faceId)];
    if (face.path.empty() || face.broken) {
        return nullptr;
    }
    const long index = ResolveIndex(face);
    FontPtr font(TTF_OpenFontIndex(face.path.c_str(), sizePx, index));
    if (font == nullptr) {
        face.broken = true;
        Debug::LogWarning("FontLibrary: cannot open " + face.path.string() + ": " + TTF_GetError());
        return nullptr;
    }
    if (face.syntheticBold) {
        TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    }
    auto entry = std::make_unique<SizedFont>();
    entry->metrics = {TTF_FontAscent(font.get()), -TTF_FontDescent(font.get()),
                      TTF_FontHeight(font.get()), TTF_FontLineSkip(font.get())};
    entry->latinAdvances.fill(-1.f);
    entry->font = std::move(font);
    return sized.emplace(key, std::move(entry)).first->second.get();
}

int FontLibrary::ResolveIndex(Face& face) {
    if (face.indexResolved) {
        return static_cast<int>(face.index);
    }
    face.indexResolved = true;
    FontPtr probe(TTF_OpenFontIndex(face.path.c_str(), PROBE_SIZE_PX, face.index));
    if (probe == nullptr) {
        return static_cast<int>(face.index);
    }
    const auto familyOf = [](TTF_Font* font) {
        const char* family = TTF_FontFaceFamilyName(font);
        return std::string(family != nullptr ? family : "");
    };
    if (familyOf(probe.get()) == face.family) {
        return static_cast<int>(face.index);
    }
    const long count = TTF_FontFaces(probe.get());
    for (long i = 0; i < count; ++i) {
        FontPtr candidate(TTF_OpenFontIndex(face.path.c_str(), PROBE_SIZE_PX, i));
        if (candidate != nullptr && familyOf(candidate.get()) == face.family) {
            face.index = i;
            break;
        }
    }
    return static_cast<int>(face.index);
}

void FontLibrary::WarnMissingGlyph(char32_t c) {
    if (warnedGlyphs.size() >= MAX_WARNED_GLYPHS || !warnedGlyphs.insert(c).second) {
        return;
    }
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    Debug::LogWarning(std::string("FontLibrary: no font has a glyph for ") + code);
}

}  // namespace engine::sdl

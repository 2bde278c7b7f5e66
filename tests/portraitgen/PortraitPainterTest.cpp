// The stand-in portraits the game's tests show: one for every fixture person, under the name
// the game looks up, and told apart by colour and figure.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "tests/support/TempFolder.h"
#include "tools/dbgen/Diagnostics.h"
#include "tools/dbgen/SourceLoader.h"
#include "tools/portraitgen/PortraitPainter.h"

namespace Kestrova::PortraitGen {
namespace {

// Copying the bytes avoids the alignment and aliasing rules a pointer cast would run into. It
// takes four bytes per pixel and a point inside the picture for granted, and steps rows by pitch,
// which can be larger than w * 4.
std::uint32_t PixelAt(const SDL_Surface& surface, int x, int y) {
    std::uint32_t pixel = 0;
    std::memcpy(&pixel,
                static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch + x * 4,
                sizeof pixel);
    return pixel;
}

// Compares row by row so that padding after the last pixel of a row does not count. The size comes
// from a, so b must be at least as large and also use four bytes per pixel.
bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
    for (int y = 0; y < a.h; ++y) {
        if (std::memcmp(static_cast<const std::uint8_t*>(a.pixels) + y * a.pitch,
                        static_cast<const std::uint8_t*>(b.pixels) + y * b.pitch,
                        static_cast<std::size_t>(a.w) * 4) != 0) {
            return false;
        }
    }
    return true;
}

TEST(PortraitPainter, PersonsDifferInColourAndWomenInFigure) {
    const SurfacePtr first = PortraitPainter::Paint(1, false);
    const SurfacePtr second = PortraitPainter::Paint(2, false);
    const SurfacePtr woman = PortraitPainter::Paint(1, true);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(woman, nullptr);
    EXPECT_EQ(first->w, PortraitPainter::SIZE_PX);
    EXPECT_EQ(first->h, PortraitPainter::SIZE_PX);
    EXPECT_NE(PixelAt(*first, 300, 10), PixelAt(*second, 300, 10));  // background
    // The same number gives the same background for man and woman, so the difference found next
    // must lie in the figure.
    EXPECT_EQ(PixelAt(*first, 300, 10), PixelAt(*woman, 300, 10));
    EXPECT_FALSE(SamePixels(*first, *woman));
    // Painting is repeatable: the same arguments give the same pixels.
    EXPECT_TRUE(SamePixels(*first, *PortraitPainter::Paint(1, false)));
}

TEST(PortraitPainter, WrittenPictureReadsBackAndAnUnwritableFileIsReported) {
    const test_support::TempFolder folder;
    const std::filesystem::path file = folder.path() / "ada.png";
    std::string error;
    ASSERT_TRUE(PortraitPainter::Write(7, true, file, error)) << error;
    const SurfacePtr read(IMG_Load(file.c_str()));
    ASSERT_NE(read, nullptr) << IMG_GetError();
    EXPECT_EQ(read->w, PortraitPainter::SIZE_PX);
    EXPECT_EQ(read->h, PortraitPainter::SIZE_PX);

    // The folder "missing" does not exist and Write is expected not to create it. The error must
    // contain the path, so that a failed run tells which picture was not written.
    EXPECT_FALSE(PortraitPainter::Write(7, true, folder.path() / "missing" / "ada.png", error));
    EXPECT_NE(error.find("missing/ada.png"), std::string::npos) << error;
}

TEST(FixturePortraits, EveryFixturePersonHasItsPortraitUnderTheLookedUpName) {
    DbGen::Diagnostics diagnostics;
    const DbGen::QuizSource source =
        DbGen::SourceLoader::Load(KESTROVA_FIXTURE_SOURCE, diagnostics);
    // A failed load or an empty list would let the loop below pass without checking a single
    // portrait.
    ASSERT_FALSE(diagnostics.HasErrors());
    ASSERT_FALSE(source.persons.empty());
    for (const DbGen::Person& person : source.persons) {
        const std::filesystem::path file =
            std::filesystem::path(KESTROVA_FIXTURE_PORTRAITS) /
            (DbGen::SourceLoader::ImageNameOf(person.image) + ".png");
        // EXPECT rather than ASSERT, so one run lists all the persons whose picture is missing.
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << person.id << ": " << file;
    }
}

}  // namespace
}  // namespace Kestrova::PortraitGen

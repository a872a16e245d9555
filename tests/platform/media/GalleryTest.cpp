/*
 * Checks how any text becomes a file name and how images land in the album, by reading the written
 * PNG files back from the pictures folder.
 */
#include <nlohmann/json.hpp>

#include "engine/io/Settings.h"
#include "platform/media/FileNames.h"
#include "platform/media/Gallery.h"
#include "support/EngineTest.h"

namespace huevella::platform {
namespace {

TEST(SafeFileName, AnyTextBecomesOneVisiblePathComponent) {
    // Separators, colons and control characters turn into "_", and dots and spaces go from the
    // ends: "../../etc/passwd" becomes ".._.._etc_passwd" and then "_.._etc_passwd". The NUL case
    // gives its length, 8, since the text would otherwise end at "nul".
    const std::pair<std::string, std::string> cases[] = {
        {"Crème brûlée 2", "Crème brûlée 2"},
        {"../../etc/passwd", "_.._etc_passwd"},
        {"/absolute", "_absolute"},
        {"a\\b:c\n", "a_b_c_"},
        {std::string("nul\0byte", 8), "nul_byte"},
        {" .hidden. ", "hidden"},
        {"..", ""},
        {"", ""},
    };
    for (const auto& [text, name] : cases) EXPECT_EQ(SafeFileName(text), name);
}

class GalleryTest : public EngineTest {
protected:
    // Empty for a missing file as well as for one that does not decode.
    std::optional<Bitmap> Saved(const Path& name) const {
        const auto png = Files::Read(Application::PicturesFolder() / "Album" / name);
        return png ? DecodePng(*png) : std::nullopt;
    }

    const Bitmap red{2, 2, {255, 0, 0, 255}};
    const Bitmap blue{2, 2, {0, 0, 255, 255}};
};

TEST_F(GalleryTest, SavingUnderTheSameNameKeepsBothImages) {
    ASSERT_TRUE(Gallery::SaveImage(red, "Album/", "Apple"));
    ASSERT_TRUE(Gallery::SaveImage(blue, "Album/", "Apple"));

    EXPECT_EQ(Saved("Apple.png").value().pixels, red.pixels);
    EXPECT_EQ(Saved("Apple (2).png").value().pixels, blue.pixels);
}

TEST_F(GalleryTest, EmptyAndEndlessNamesAreSavedToo) {
    std::string endless;
    // Four bytes each in UTF-8, so 1200 bytes, far beyond the 255 that common file systems allow
    // in a name.
    for (int i = 0; i < 300; ++i) endless += "🍎";

    EXPECT_TRUE(Gallery::SaveImage(red, "Album/", endless));
    // Nothing is left of this name, so "Picture" steps in.
    EXPECT_TRUE(Gallery::SaveImage(red, "Album/", ".."));
    EXPECT_TRUE(Saved("Picture.png"));
}

TEST_F(GalleryTest, NothingIsWrittenUntilThePermissionIsGranted) {
    Settings::Overlay({{"gallery", {{"permission", "ask"}}}});
    EXPECT_FALSE(Gallery::SaveImage(red, "Album/", "Apple"));
    EXPECT_FALSE(Saved("Apple.png"));

    EXPECT_TRUE(Gallery::RequestWritePermission());
    EXPECT_TRUE(Gallery::SaveImage(red, "Album/", "Apple"));
}

}  // namespace
}  // namespace huevella::platform

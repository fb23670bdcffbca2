/*
 * Checks the committed pixel font from three sides: its bytes, its file structure and how SFML
 * draws it. One test regenerates the font into a temporary folder and compares it with the
 * committed copy; another walks the table directory with big-endian reads and recomputes each
 * checksum. The glyph tests go through SFML instead, flattening a glyph into a list of numbers
 * that can be compared and scanned. The font is read through a relative path, so the tests must
 * run from the folder that holds assets/.
 */
#include "assetgen/PixelFont.h"
#include "sfml/Sfml.h"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// Serves both as the committed file's path and as the path below the temporary root where the
// regenerated font is looked for.
constexpr const char* fontPath = "assets/16/nes.otf";

std::vector<std::uint8_t> bytesOf(const std::string& path)
{
    // A file that cannot be opened yields an empty vector rather than an error, so callers must
    // check for emptiness or size.
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::uint32_t readU32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    // Big-endian, as sfnt files store numbers: bytes 00 01 00 00 give 0x00010000. The at() calls
    // throw on a read past the end.
    return static_cast<std::uint32_t>(b.at(at)) << 24 | static_cast<std::uint32_t>(b.at(at + 1)) << 16
        | static_cast<std::uint32_t>(b.at(at + 2)) << 8 | b.at(at + 3);
}

std::uint32_t checksum(const std::vector<std::uint8_t>& b, std::size_t from, std::size_t length)
{
    std::uint32_t sum = 0;
    // Sums big-endian 32-bit words modulo 2^32. Bytes past length count as zero, so a 5-byte range
    // adds bytes 0 to 3 as one word and byte 4, shifted left by 24, as the second.
    for (std::size_t i = 0; i < length; i += 4) {
        std::uint32_t word = 0;
        for (std::size_t k = 0; k < 4; ++k)
            word = word << 8 | (i + k < length ? b.at(from + i + k) : 0u);
        sum += word;
    }
    return sum;
}

// Alpha values a glyph leaves in the font's texture, with its box: enough to tell two glyphs apart.
std::vector<int> glyphPixels(sf::Font& font, std::uint32_t code, unsigned size)
{
    // Must come before the texture is copied: getGlyph is what rasterises the glyph into the page
    // for this size.
    const sf::Glyph& g = font.getGlyph(code, size, false);
    const sf::Image page = font.getTexture(size).copyToImage();
    // The first five entries are left, top, width, height and advance; alpha values start at index
    // 5. The glyph tests below rely on these positions.
    std::vector<int> out
        = {static_cast<int>(left(g.bounds)), static_cast<int>(top(g.bounds)), static_cast<int>(width(g.bounds)),
           static_cast<int>(height(g.bounds)), static_cast<int>(g.advance)};
    for (int y = 0; y < height(g.textureRect); ++y)
        for (int x = 0; x < width(g.textureRect); ++x)
            out.push_back(pixelAt(page, static_cast<unsigned>(left(g.textureRect) + x),
                                  static_cast<unsigned>(top(g.textureRect) + y))
                              .a);
    return out;
}

TEST(Font, RegeneratesByteForByteAsCommitted)
{
    const std::vector<std::uint8_t> committed = bytesOf(fontPath);
    ASSERT_FALSE(committed.empty()) << fontPath << " is missing";
    const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "zephyrion-font";
    // A failed ASSERT leaves the test before the clean-up at its end, so leftovers of an earlier
    // run are cleared here first.
    std::filesystem::remove_all(root);
    ASSERT_TRUE(pixelfont::writeFontFile(root.string()));
    EXPECT_TRUE(bytesOf((root / fontPath).string()) == committed) << "run the assets target";
    std::filesystem::remove_all(root);
}

TEST(Font, HasEveryRequiredTableWithItsChecksum)
{
    const std::vector<std::uint8_t> font = bytesOf(fontPath);
    // The sfnt header takes 12 bytes, and the table count is read from bytes 4 and 5 of it.
    ASSERT_GE(font.size(), 12u);
    EXPECT_EQ(readU32(font, 0), 0x00010000u) << "not a TrueType-outline sfnt";
    const unsigned tables = static_cast<unsigned>(font.at(4)) << 8 | font.at(5);
    std::map<std::string, bool> found;
    // Only these tags are required. Another table in the file is still checksummed below and
    // simply joins the map as found.
    for (const char* tag : {"head", "hhea", "maxp", "OS/2", "hmtx", "cmap", "loca", "glyf", "name", "post"})
        found[tag] = false;
    for (unsigned i = 0; i < tables; ++i) {
        // Records of 16 bytes follow the 12-byte header, so record 2 starts at byte 44. Each holds
        // tag, checksum, offset and length, four bytes apiece.
        const std::size_t record = 12 + 16 * i;
        const std::string tag(font.begin() + static_cast<long>(record), font.begin() + static_cast<long>(record + 4));
        const std::uint32_t offset = readU32(font, record + 8);
        const std::uint32_t length = readU32(font, record + 12);
        ASSERT_LE(offset + length, font.size()) << tag;
        std::uint32_t expected = checksum(font, offset, length);
        if (tag == "head")
            expected -= readU32(font, offset + 8); // the whole-file adjustment is left out of head's own sum
        EXPECT_EQ(readU32(font, record + 4), expected) << tag;
        found[tag] = true;
    }
    for (const auto& [tag, present] : found)
        EXPECT_TRUE(present) << tag << " table missing";
    // The adjustment stored in head is chosen so that the whole file, itself included, sums to
    // this constant. Changing any table therefore means recomputing it.
    EXPECT_EQ(checksum(font, 0, font.size()), 0xB1B0AFBAu);
}

TEST(FontGlyphs, DrawEveryPrintableAsciiCharacterCrisplyAtSize24)
{
    sf::Font font;
    ASSERT_TRUE(openFont(font, fontPath));
    // A private-use code point has no glyph, so it shows what "missing" looks like.
    const std::vector<int> missing = glyphPixels(font, 0xE000, 24);
    // Space is included: it may have an empty box, but it must still advance and differ from the
    // missing glyph.
    for (std::uint32_t c = 32; c <= 126; ++c) {
        const std::vector<int> pixels = glyphPixels(font, c, 24);
        EXPECT_NE(pixels, missing) << "no glyph for '" << static_cast<char>(c) << "'";
        EXPECT_GT(pixels[4], 0) << "'" << static_cast<char>(c) << "' does not advance";
        // A font pixel is 3 x 3 screen pixels, so edges fall between screen pixels: nothing half-covered.
        for (std::size_t i = 5; i < pixels.size(); ++i)
            if (pixels[i] != 0 && pixels[i] != 255) {
                ADD_FAILURE() << "'" << static_cast<char>(c) << "' is blurred (alpha " << pixels[i] << ")";
                // One report per character is enough; without the break each blurred pixel would
                // add its own failure.
                break;
            }
        // Indices 2 and 3 are the box's width and height. An empty box passes, since 0 % 3 is 0.
        EXPECT_EQ(pixels[2] % 3, 0) << "'" << static_cast<char>(c) << "' width is not whole font pixels";
        EXPECT_EQ(pixels[3] % 3, 0) << "'" << static_cast<char>(c) << "' height is not whole font pixels";
    }
}

TEST(FontGlyphs, LongestGameLineFitsRightOfItsPosition)
{
    sf::Font font;
    ASSERT_TRUE(openFont(font, fontPath));
    const sf::Text text = textInFont(font, "Congratulations! Thanks for play this alpha", 24);
    // The lower bound catches text that measures as nearly empty, which the upper bound alone
    // would accept. The upper one is the room left of the window's edge: 1024 - 124 = 900.
    EXPECT_GT(width(text.getLocalBounds()), 300.f);
    EXPECT_LT(width(text.getLocalBounds()), 900.f) << "drawn at x 124 in a 1024 px window";
}

} // namespace

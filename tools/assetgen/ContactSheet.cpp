/*
 * Lays named pictures out on one dark sheet in left-to-right rows that wrap at a given width. It
 * works in two passes: the first gives each entry a position and finds the sheet's height, the
 * second draws the name, the enlarged pixels blended over a checkerboard, the cell dividers and
 * the numbers. The block size helpers serve the first pass and must agree with what the second one
 * draws. Entries hold pointers to their images, so those images have to outlive the call.
 */
#include "assetgen/ContactSheet.h"

#include "assetgen/Palette.h"
#include "assetgen/PixelFont.h"
#include "sfml/Sfml.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int margin = 24;
constexpr int labelScale = 2;
// With the label scale of 2 this is 9 * 2 + 6 = 24 pixels. The same height is reserved above a
// picture for its name and below it for cell numbers.
constexpr int labelHeight = 9 * labelScale + 6;

// Blends src over a dst taken as opaque, so the result is opaque too. Adding 0.5 before the cast
// rounds to nearest: 200 at alpha 128 over 46 gives about 123.3, stored as 123.
sf::Color over(sf::Color dst, sf::Color src)
{
    const double a = src.a / 255.0;
    auto ch = [a](std::uint8_t s, std::uint8_t d) { return static_cast<std::uint8_t>(s * a + d * (1 - a) + 0.5); };
    return sf::Color(ch(src.r, dst.r), ch(src.g, dst.g), ch(src.b, dst.b));
}

// The wider of picture and name, so that a long name over a tiny picture does not run into the
// next block.
int blockWidth(const SheetEntry& e)
{
    const int w = static_cast<int>(e.image->getSize().x) * e.scale;
    return std::max(w, pixelfont::textWidth(e.name, labelScale));
}

int blockHeight(const SheetEntry& e)
{
    return labelHeight + static_cast<int>(e.image->getSize().y) * e.scale + labelHeight;
}

} // namespace

sf::Image contactSheet(const std::vector<SheetEntry>& entries, int width)
{
    struct Placed {
        const SheetEntry* entry;
        int x, y;
    };
    std::vector<Placed> placed;
    int x = margin;
    int y = margin;
    int rowHeight = 0;
    for (const SheetEntry& e : entries) {
        // The first block of a row is placed even if it is too wide, since moving it down would
        // gain no room and leave an empty row.
        if (x > margin && x + blockWidth(e) > width - margin) {
            x = margin;
            y += rowHeight + margin;
            rowHeight = 0;
        }
        placed.push_back({&e, x, y});
        x += blockWidth(e) + margin * 2;
        rowHeight = std::max(rowHeight, blockHeight(e));
    }
    // The height depends on how the rows wrapped, so the image can be created only after the
    // placing loop has finished.
    const int height = y + rowHeight + margin;

    sf::Image sheet;
    makeImage(sheet, sf::Vector2u(static_cast<unsigned>(width), static_cast<unsigned>(height)), sf::Color(20, 18, 30));
    const sf::Color checkA(34, 32, 48);
    const sf::Color checkB(46, 44, 62);
    for (const Placed& p : placed) {
        const SheetEntry& e = *p.entry;
        pixelfont::drawText(sheet, p.x, p.y, e.name, labelScale, paletteColor('w'));
        const int top = p.y + labelHeight;
        const int w = static_cast<int>(e.image->getSize().x);
        const int h = static_cast<int>(e.image->getSize().y);
        for (int sy = 0; sy < h * e.scale; ++sy)
            for (int sx = 0; sx < w * e.scale; ++sx) {
                const sf::Color back = ((sx / 8 + sy / 8) % 2) ? checkA : checkB;
                const sf::Color c
                    = pixelAt(*e.image, static_cast<unsigned>(sx / e.scale), static_cast<unsigned>(sy / e.scale));
                setPixelAt(sheet, static_cast<unsigned>(p.x + sx), static_cast<unsigned>(top + sy), over(back, c));
            }
        // Cell numbers under each cell, and a thin line between cells.
        const int cols = w / e.cellW;
        const int rows = h / e.cellH;
        for (int cy = 0; cy < rows; ++cy)
            for (int cx = 0; cx < cols; ++cx) {
                const int left = p.x + cx * e.cellW * e.scale;
                // The divider is painted over the leftmost sheet column of the cell, hence none
                // for the first cell.
                if (cx > 0)
                    for (int sy = 0; sy < h * e.scale; ++sy)
                        setPixelAt(sheet, static_cast<unsigned>(left), static_cast<unsigned>(top + sy),
                                   paletteColor('M'));
                // A picture with a single cell gets no number. Numbers count row by row but stand
                // only below the bottom row: 4 columns by 2 rows shows 4 to 7.
                if (cols * rows > 1 && cy == rows - 1)
                    pixelfont::drawText(sheet, left + 2, top + h * e.scale + 6, std::to_string(cy * cols + cx),
                                        labelScale, paletteColor('3'));
            }
    }
    return sheet;
}

#include "assetgen/PixelFont.h"

#include <algorithm>
#include <array>
#include <climits>
#include <filesystem>
#include <fstream>
#include <map>

namespace pixelfont {
namespace {

struct Point {
    int x;
    int y;
    bool operator<(const Point& o) const { return x != o.x ? x < o.x : y < o.y; }
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
};

using Contour = std::vector<Point>;

struct Edge {
    Point from;
    Point to;
};

// Traces the union of a glyph's pixels into closed contours, clockwise with y up as
// TrueType wants for filled areas, one point per corner.
std::vector<Contour> traceOutline(const std::vector<std::string>& rows)
{
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows[0].size());
    auto filled = [&](int c, int r) {
        return c >= 0 && r >= 0 && c < width && r < height &&
               rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == '#';
    };
    std::vector<Edge> edges;
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            if (!filled(c, r))
                continue;
            const int x0 = c;
            const int y0 = baselineRow - r; // bottom of the pixel, y up
            if (!filled(c - 1, r))
                edges.push_back({{x0, y0}, {x0, y0 + 1}});
            if (!filled(c, r - 1))
                edges.push_back({{x0, y0 + 1}, {x0 + 1, y0 + 1}});
            if (!filled(c + 1, r))
                edges.push_back({{x0 + 1, y0 + 1}, {x0 + 1, y0}});
            if (!filled(c, r + 1))
                edges.push_back({{x0 + 1, y0}, {x0, y0}});
        }

    std::multimap<Point, std::size_t> outgoing;
    for (std::size_t i = 0; i < edges.size(); ++i)
        outgoing.emplace(edges[i].from, i);
    std::vector<bool> used(edges.size(), false);

    std::vector<Contour> contours;
    for (std::size_t start = 0; start < edges.size(); ++start) {
        if (used[start])
            continue;
        Contour loop;
        std::size_t current = start;
        while (!used[current]) {
            used[current] = true;
            loop.push_back(edges[current].from);
            const Point at = edges[current].to;
            const int dx = edges[current].to.x - edges[current].from.x;
            const int dy = edges[current].to.y - edges[current].from.y;
            // Where two pixels touch only at a corner, take the right turn so each
            // keeps its own contour and no contour crosses itself.
            std::size_t chosen = SIZE_MAX;
            int bestTurn = INT_MAX;
            auto range = outgoing.equal_range(at);
            for (auto it = range.first; it != range.second; ++it) {
                if (used[it->second] && it->second != start)
                    continue;
                const Edge& e = edges[it->second];
                const int turn = dx * (e.to.y - e.from.y) - dy * (e.to.x - e.from.x);
                if (turn < bestTurn) {
                    bestTurn = turn;
                    chosen = it->second;
                }
            }
            if (chosen == SIZE_MAX || chosen == start)
                break;
            current = chosen;
        }
        // Drop points in the middle of straight runs.
        Contour simple;
        const std::size_t n = loop.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Point& prev = loop[(i + n - 1) % n];
            const Point& here = loop[i];
            const Point& next = loop[(i + 1) % n];
            const bool straight = (prev.x == here.x && here.x == next.x) || (prev.y == here.y && here.y == next.y);
            if (!straight)
                simple.push_back(here);
        }
        contours.push_back(simple);
    }
    return contours;
}

class Bytes {
public:
    std::vector<std::uint8_t> data;
    void u8(unsigned v) { data.push_back(static_cast<std::uint8_t>(v)); }
    void u16(unsigned v)
    {
        u8((v >> 8) & 0xFF);
        u8(v & 0xFF);
    }
    void i16(int v) { u16(static_cast<unsigned>(v) & 0xFFFF); }
    void u32(std::uint32_t v)
    {
        u16(v >> 16);
        u16(v & 0xFFFF);
    }
    void u64(std::uint64_t v)
    {
        u32(static_cast<std::uint32_t>(v >> 32));
        u32(static_cast<std::uint32_t>(v));
    }
    void tag(const char* t)
    {
        for (int i = 0; i < 4; ++i)
            u8(static_cast<unsigned char>(t[i]));
    }
    void pad4()
    {
        while (data.size() % 4)
            u8(0);
    }
    void append(const std::vector<std::uint8_t>& more) { data.insert(data.end(), more.begin(), more.end()); }
    std::size_t size() const { return data.size(); }
};

std::uint32_t checksum(const std::vector<std::uint8_t>& table)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < table.size(); i += 4) {
        std::uint32_t word = 0;
        for (std::size_t k = 0; k < 4; ++k)
            word = (word << 8) | (i + k < table.size() ? table[i + k] : 0u);
        sum += word;
    }
    return sum;
}

struct BuiltGlyph {
    std::vector<std::uint8_t> data; // empty for blank glyphs
    int advance = 0;
    int xMin = 0;
    int yMin = 0;
    int xMax = 0;
    int yMax = 0;
    int points = 0;
    int contours = 0;
};

BuiltGlyph buildGlyph(const Glyph& g)
{
    BuiltGlyph out;
    out.advance = g.advance * unitsPerPixel;
    const std::vector<Contour> contours = traceOutline(g.rows);
    if (contours.empty())
        return out;
    out.xMin = out.yMin = INT_MAX;
    out.xMax = out.yMax = INT_MIN;
    for (const Contour& c : contours)
        for (const Point& p : c) {
            out.xMin = std::min(out.xMin, p.x * unitsPerPixel);
            out.yMin = std::min(out.yMin, p.y * unitsPerPixel);
            out.xMax = std::max(out.xMax, p.x * unitsPerPixel);
            out.yMax = std::max(out.yMax, p.y * unitsPerPixel);
        }
    Bytes b;
    b.i16(static_cast<int>(contours.size()));
    b.i16(out.xMin);
    b.i16(out.yMin);
    b.i16(out.xMax);
    b.i16(out.yMax);
    int end = -1;
    for (const Contour& c : contours) {
        end += static_cast<int>(c.size());
        b.u16(static_cast<unsigned>(end));
    }
    b.u16(0); // no instructions: the outlines already sit on the pixel grid
    const int count = end + 1;
    for (int i = 0; i < count; ++i)
        b.u8(0x01); // on-curve, full 16-bit deltas
    Point last{0, 0};
    for (const Contour& c : contours)
        for (const Point& p : c) {
            b.i16((p.x - last.x) * unitsPerPixel);
            last.x = p.x;
        }
    for (const Contour& c : contours)
        for (const Point& p : c) {
            b.i16((p.y - last.y) * unitsPerPixel);
            last.y = p.y;
        }
    b.pad4();
    out.data = b.data;
    out.points = count;
    out.contours = static_cast<int>(contours.size());
    return out;
}

std::vector<std::uint8_t> nameTable()
{
    const std::vector<std::pair<int, std::string>> names = {
        {0, "Copyright 2026 the Zephyrion project. Drawn for the game."},
        {1, "Zephyrion Pixel"},
        {2, "Regular"},
        {3, "Zephyrion Pixel Regular 1.000"},
        {4, "Zephyrion Pixel Regular"},
        {5, "Version 1.000"},
        {6, "ZephyrionPixel-Regular"},
        {13, "Free to use, change and share with the game or on its own; see FONT-LICENSE.txt."},
    };
    Bytes strings;
    Bytes b;
    b.u16(0);
    b.u16(static_cast<unsigned>(names.size()));
    b.u16(static_cast<unsigned>(6 + 12 * names.size()));
    for (const auto& [id, text] : names) {
        const std::size_t offset = strings.size();
        for (char ch : text)
            strings.u16(static_cast<unsigned char>(ch)); // ASCII as UTF-16BE
        b.u16(3); // Windows
        b.u16(1); // Unicode BMP
        b.u16(0x0409);
        b.u16(static_cast<unsigned>(id));
        b.u16(static_cast<unsigned>(text.size() * 2));
        b.u16(static_cast<unsigned>(offset));
    }
    b.append(strings.data);
    return b.data;
}

} // namespace

std::vector<std::uint8_t> buildFontFile()
{
    constexpr int firstCode = 32;
    constexpr int lastCode = 126;
    std::vector<BuiltGlyph> glyphs;
    glyphs.push_back(buildGlyph(missingGlyph()));
    for (int c = firstCode; c <= lastCode; ++c)
        glyphs.push_back(buildGlyph(glyph(static_cast<char32_t>(c))));
    const unsigned numGlyphs = static_cast<unsigned>(glyphs.size());

    int xMin = INT_MAX;
    int yMin = INT_MAX;
    int xMax = INT_MIN;
    int yMax = INT_MIN;
    int maxAdvance = 0;
    int minRsb = INT_MAX;
    int maxExtent = 0;
    int maxPoints = 0;
    int maxContours = 0;
    long advanceSum = 0;
    int advanceCount = 0;
    for (const BuiltGlyph& g : glyphs) {
        maxAdvance = std::max(maxAdvance, g.advance);
        advanceSum += g.advance;
        ++advanceCount;
        if (g.data.empty())
            continue;
        xMin = std::min(xMin, g.xMin);
        yMin = std::min(yMin, g.yMin);
        xMax = std::max(xMax, g.xMax);
        yMax = std::max(yMax, g.yMax);
        minRsb = std::min(minRsb, g.advance - g.xMax);
        maxExtent = std::max(maxExtent, g.xMax);
        maxPoints = std::max(maxPoints, g.points);
        maxContours = std::max(maxContours, g.contours);
    }
    const int ascender = emPixels * unitsPerPixel;
    const int descender = -2 * unitsPerPixel;

    Bytes glyf, loca;
    for (const BuiltGlyph& g : glyphs) {
        loca.u32(static_cast<std::uint32_t>(glyf.size()));
        glyf.append(g.data);
    }
    loca.u32(static_cast<std::uint32_t>(glyf.size()));

    Bytes head;
    head.u32(0x00010000);
    head.u32(0x00010000);
    head.u32(0); // checkSumAdjustment, filled in last
    head.u32(0x5F0F3CF5);
    head.u16(0x000B); // baseline at y=0, lsb at x=0, integer scaling
    head.u16(unitsPerEm);
    const std::uint64_t stamp = 44561ull * 86400ull; // 2026-01-01 since 1904: a fixed date keeps the file reproducible
    head.u64(stamp);
    head.u64(stamp);
    head.i16(xMin);
    head.i16(yMin);
    head.i16(xMax);
    head.i16(yMax);
    head.u16(0);
    head.u16(emPixels);
    head.i16(2);
    head.i16(1); // long loca offsets
    head.i16(0);

    Bytes hhea;
    hhea.u32(0x00010000);
    hhea.i16(ascender);
    hhea.i16(descender);
    hhea.i16(0);
    hhea.u16(static_cast<unsigned>(maxAdvance));
    hhea.i16(0);
    hhea.i16(minRsb);
    hhea.i16(maxExtent);
    hhea.i16(1);
    hhea.i16(0);
    hhea.i16(0);
    for (int i = 0; i < 4; ++i)
        hhea.i16(0);
    hhea.i16(0);
    hhea.u16(numGlyphs);

    Bytes maxp;
    maxp.u32(0x00010000);
    maxp.u16(numGlyphs);
    maxp.u16(static_cast<unsigned>(maxPoints));
    maxp.u16(static_cast<unsigned>(maxContours));
    maxp.u16(0);
    maxp.u16(0);
    maxp.u16(2);
    for (int i = 0; i < 8; ++i)
        maxp.u16(0);

    Bytes os2;
    os2.u16(4);
    os2.i16(static_cast<int>(advanceSum / advanceCount));
    os2.u16(400);
    os2.u16(5);
    os2.u16(0); // installable: no embedding limits
    os2.i16(5 * unitsPerPixel);
    os2.i16(5 * unitsPerPixel);
    os2.i16(0);
    os2.i16(unitsPerPixel);
    os2.i16(5 * unitsPerPixel);
    os2.i16(5 * unitsPerPixel);
    os2.i16(0);
    os2.i16(3 * unitsPerPixel);
    os2.i16(unitsPerPixel);
    os2.i16(3 * unitsPerPixel);
    os2.i16(0);
    for (int i = 0; i < 10; ++i)
        os2.u8(0);
    os2.u32(1); // Basic Latin
    os2.u32(0);
    os2.u32(0);
    os2.u32(0);
    os2.tag("ZEPH");
    os2.u16(0x00C0); // regular, use typo metrics
    os2.u16(firstCode);
    os2.u16(lastCode);
    os2.i16(ascender);
    os2.i16(descender);
    os2.i16(0);
    os2.u16(static_cast<unsigned>(ascender));
    os2.u16(static_cast<unsigned>(-descender));
    os2.u32(1); // Latin 1 code page
    os2.u32(0);
    os2.i16(5 * unitsPerPixel);
    os2.i16(7 * unitsPerPixel);
    os2.u16(0);
    os2.u16(32);
    os2.u16(1);

    Bytes hmtx;
    for (const BuiltGlyph& g : glyphs) {
        hmtx.u16(static_cast<unsigned>(g.advance));
        hmtx.i16(g.data.empty() ? 0 : g.xMin);
    }

    // One format-4 segment maps 32..126 onto glyphs 1..95, then the closing segment.
    Bytes sub;
    sub.u16(4);
    sub.u16(16 + 2 * 8);
    sub.u16(0);
    sub.u16(4); // two segments
    sub.u16(4);
    sub.u16(1);
    sub.u16(0);
    sub.u16(lastCode);
    sub.u16(0xFFFF);
    sub.u16(0);
    sub.u16(firstCode);
    sub.u16(0xFFFF);
    sub.i16(1 - firstCode);
    sub.i16(1);
    sub.u16(0);
    sub.u16(0);
    Bytes cmap;
    cmap.u16(0);
    cmap.u16(2);
    cmap.u16(0);
    cmap.u16(3);
    cmap.u32(20);
    cmap.u16(3);
    cmap.u16(1);
    cmap.u32(20);
    cmap.append(sub.data);

    Bytes post;
    post.u32(0x00030000);
    post.u32(0);
    post.i16(-unitsPerPixel);
    post.i16(unitsPerPixel);
    post.u32(0);
    for (int i = 0; i < 4; ++i)
        post.u32(0);

    // Table records must be sorted by tag.
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>*>> tables = {
        {"OS/2", &os2.data}, {"cmap", &cmap.data}, {"glyf", &glyf.data}, {"head", &head.data},
        {"hhea", &hhea.data}, {"hmtx", &hmtx.data}, {"loca", &loca.data}, {"maxp", &maxp.data},
        {"name", nullptr},   {"post", &post.data},
    };
    std::vector<std::uint8_t> name = nameTable();

    Bytes file;
    const unsigned numTables = static_cast<unsigned>(tables.size());
    file.u32(0x00010000);
    file.u16(numTables);
    file.u16(128); // 16 * 2^floor(log2 10)
    file.u16(3);
    file.u16(numTables * 16 - 128);
    std::uint32_t offset = 12 + 16 * numTables;
    std::size_t headOffset = 0;
    for (const auto& [tag, table] : tables) {
        const std::vector<std::uint8_t>& data = table ? *table : name;
        if (std::string(tag) == "head")
            headOffset = offset;
        file.tag(tag);
        file.u32(checksum(data));
        file.u32(offset);
        file.u32(static_cast<std::uint32_t>(data.size()));
        offset += static_cast<std::uint32_t>((data.size() + 3) / 4 * 4);
    }
    for (const auto& entry : tables) {
        file.append(entry.second ? *entry.second : name);
        file.pad4();
    }
    const std::uint32_t adjustment = 0xB1B0AFBAu - checksum(file.data);
    for (int i = 0; i < 4; ++i)
        file.data[headOffset + 8 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(adjustment >> (24 - 8 * i));
    return file.data;
}

bool writeFontFile(const std::string& root)
{
    const std::vector<std::uint8_t> font = buildFontFile();
    const std::filesystem::path path = std::filesystem::path(root) / "assets/16/nes.otf";
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(font.data()), static_cast<std::streamsize>(font.size()));
    return static_cast<bool>(out);
}

int drawText(sf::Image& image, int x, int y, const std::string& text, int scale, sf::Color color)
{
    const int w = static_cast<int>(image.getSize().x);
    const int h = static_cast<int>(image.getSize().y);
    int penX = x;
    for (char ch : text) {
        const Glyph& g = glyph(static_cast<char32_t>(static_cast<unsigned char>(ch)));
        for (std::size_t r = 0; r < g.rows.size(); ++r)
            for (std::size_t c = 0; c < g.rows[r].size(); ++c) {
                if (g.rows[r][c] != '#')
                    continue;
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx) {
                        const int px = penX + static_cast<int>(c) * scale + dx;
                        const int py = y + static_cast<int>(r) * scale + dy;
                        if (px >= 0 && py >= 0 && px < w && py < h)
                            image.setPixel(static_cast<unsigned>(px), static_cast<unsigned>(py), color);
                    }
            }
        penX += g.advance * scale;
    }
    return penX - x;
}

int textWidth(const std::string& text, int scale)
{
    int width = 0;
    for (char ch : text)
        width += glyph(static_cast<char32_t>(static_cast<unsigned char>(ch))).advance * scale;
    return width;
}

} // namespace pixelfont

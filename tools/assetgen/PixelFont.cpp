/*
 * Turns glyphs drawn as rows of '#' into a TrueType font file, and also paints the same glyphs
 * straight into images. For the font, each glyph's pixels are traced into closed contours and
 * encoded, the glyphs are measured as a whole, and the tables are built from both and joined with
 * a directory and checksums. The glyph order fixed at the start is shared by the outlines, their
 * offsets, the advances and the character map, so these must change together. Drawing text needs
 * none of this and reads the pixel rows directly.
 */
#include "assetgen/PixelFont.h"
#include "sfml/Sfml.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>

namespace pixelfont {
namespace {

// The printable ASCII characters, which follow the replacement box as glyphs 1..95.
constexpr int firstCode = 32;
constexpr int lastCode = 126;
constexpr int ascender = emPixels * unitsPerPixel;
// Negative because it lies below the baseline: room for two pixels.
constexpr int descender = -2 * unitsPerPixel;

struct Point {
    int x;
    int y;
    // Ordering by x, then y, has no geometric meaning; it lets points serve as keys of the edge
    // map.
    bool operator<(const Point& o) const { return x != o.x ? x < o.x : y < o.y; }
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
};

using Contour = std::vector<Point>;

struct Edge {
    Point from;
    Point to;
};

// The sides of a glyph's pixels that face an empty neighbour, each directed so
// that its pixel lies on its right: clockwise with y up.
std::vector<Edge> outlineEdges(const std::vector<std::string>& rows)
{
    const int height = static_cast<int>(rows.size());
    // The first row sets the width for the whole glyph, so there must be at least one row and none
    // may be shorter than the first.
    const int width = static_cast<int>(rows[0].size());
    // Positions outside the grid count as empty, so pixels on the border get their outer sides
    // too.
    auto filled = [&](int c, int r) {
        return c >= 0 && r >= 0 && c < width && r < height
            && rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == '#';
    };
    std::vector<Edge> edges;
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            if (!filled(c, r))
                continue;
            const int x0 = c;
            // A pixel in the baseline row spans y 0 to 1, and one in the row below it spans -1 to
            // 0.
            const int y0 = baselineRow - r; // bottom of the pixel, y up
            // The left side runs up, the top runs right, the right side runs down and the bottom
            // runs left. A lone pixel thus yields four edges that join into a closed square, while
            // sides shared by two pixels yield none.
            if (!filled(c - 1, r))
                edges.push_back({{x0, y0}, {x0, y0 + 1}});
            if (!filled(c, r - 1))
                edges.push_back({{x0, y0 + 1}, {x0 + 1, y0 + 1}});
            if (!filled(c + 1, r))
                edges.push_back({{x0 + 1, y0 + 1}, {x0 + 1, y0}});
            if (!filled(c, r + 1))
                edges.push_back({{x0 + 1, y0}, {x0, y0}});
        }
    return edges;
}

// The outline's edges with, for each corner, the edges that leave it and which
// of them a contour has taken.
struct EdgeWalk {
    std::vector<Edge> edges;
    // A multimap, because two edges leave a corner where two pixels touch only diagonally.
    std::multimap<Point, std::size_t> outgoing;
    std::vector<bool> used;
};

// The edge a contour takes after `current`, or SIZE_MAX where none is left.
// Where two pixels touch only at a corner, take the right turn so each keeps
// its own contour and no contour crosses itself.
std::size_t nextEdge(const EdgeWalk& walk, std::size_t current, std::size_t start)
{
    const Edge& in = walk.edges[current];
    const int dx = in.to.x - in.from.x;
    const int dy = in.to.y - in.from.y;
    std::size_t chosen = SIZE_MAX;
    int bestTurn = INT_MAX;
    auto range = walk.outgoing.equal_range(in.to);
    for (auto it = range.first; it != range.second; ++it) {
        // The starting edge stays a candidate though it is already used; choosing it is how the
        // caller learns that the contour has closed.
        if (walk.used[it->second] && it->second != start)
            continue;
        const Edge& e = walk.edges[it->second];
        // The cross product of two unit edges: -1 for a right turn, 0 for straight on, 1 for a
        // left turn. Going up (0, 1) and then right (1, 0) gives 0 * 0 - 1 * 1 = -1, so the
        // smallest value is the rightmost turn.
        const int turn = dx * (e.to.y - e.from.y) - dy * (e.to.x - e.from.x);
        if (turn < bestTurn) {
            bestTurn = turn;
            chosen = it->second;
        }
    }
    return chosen;
}

// Walks unused edges from `start` until the contour closes, one point per edge.
Contour followContour(EdgeWalk& walk, std::size_t start)
{
    Contour loop;
    std::size_t current = start;
    while (!walk.used[current]) {
        walk.used[current] = true;
        // Only the start of each edge is stored. The last edge leads back to the first point,
        // which is not repeated because TrueType closes contours by itself.
        loop.push_back(walk.edges[current].from);
        const std::size_t chosen = nextEdge(walk, current, start);
        if (chosen == SIZE_MAX || chosen == start)
            break;
        current = chosen;
    }
    return loop;
}

// The contour's corners: the points in the middle of straight runs dropped.
Contour withoutStraightRuns(const Contour& loop)
{
    // Neighbours are taken round the end of the loop, so the point where the walk happened to
    // start can be dropped as well. A bar two pixels wide and one high has six edge points and
    // keeps four corners.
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
    return simple;
}

// Traces the union of a glyph's pixels into closed contours, clockwise with y up as
// TrueType wants for filled areas, one point per corner.
std::vector<Contour> traceOutline(const std::vector<std::string>& rows)
{
    EdgeWalk walk;
    walk.edges = outlineEdges(rows);
    for (std::size_t i = 0; i < walk.edges.size(); ++i)
        walk.outgoing.emplace(walk.edges[i].from, i);
    walk.used.assign(walk.edges.size(), false);
    std::vector<Contour> contours;
    // Each edge ends up in one contour, and further passes pick up separate parts and holes. As
    // filled pixels stay on the right, holes run counter-clockwise, which is what leaves them
    // empty when the font is filled.
    for (std::size_t start = 0; start < walk.edges.size(); ++start)
        if (!walk.used[start])
            contours.push_back(withoutStraightRuns(followContour(walk, start)));
    return contours;
}

// A growing byte buffer that writes numbers high byte first, the order font files use whatever the
// machine's own.
class Bytes {
public:
    std::vector<std::uint8_t> data;
    void u8(unsigned v) { data.push_back(static_cast<std::uint8_t>(v)); }
    void u16(unsigned v)
    {
        u8((v >> 8) & 0xFF);
        u8(v & 0xFF);
    }
    // Masking keeps the low 16 bits in two's complement: -100 is written as 0xFF9C.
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
    // Reads exactly four characters, so the string must have at least that many.
    void tag(const char* t)
    {
        for (int i = 0; i < 4; ++i)
            u8(static_cast<unsigned char>(t[i]));
    }
    // Aligns to this buffer's own start, which matches alignment in the file only if the buffer is
    // itself placed on a multiple of four.
    void pad4()
    {
        while (data.size() % 4)
            u8(0);
    }
    void append(const std::vector<std::uint8_t>& more) { data.insert(data.end(), more.begin(), more.end()); }
    std::size_t size() const { return data.size(); }
};

// Sums the table as big-endian 32-bit words, wrapping on overflow, with missing bytes at the end
// read as zero. Bytes 01 02 03 04 05 give 0x01020304 + 0x05000000 = 0x06020304. Padding a table
// with zeros up to four bytes therefore leaves its checksum unchanged.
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

// An encoded glyph with the figures the other tables need. Advance and bounds are in font units,
// not pixels.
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
    // A glyph without pixels keeps its advance but has no data, and its bounds stay at zero.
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
    // The format stores the index of each contour's last point, counted through the whole glyph:
    // two contours of four points give 3 and 7. The last index plus one is then the point count.
    int end = -1;
    for (const Contour& c : contours) {
        end += static_cast<int>(c.size());
        b.u16(static_cast<unsigned>(end));
    }
    b.u16(0); // no instructions: the outlines already sit on the pixel grid
    const int count = end + 1;
    for (int i = 0; i < count; ++i)
        b.u8(0x01); // on-curve, full 16-bit deltas
    // Coordinates are stored as steps from the previous point, all x first and then all y, and the
    // steps carry on from one contour into the next. A bar with corners (0,0), (0,1), (2,1), (2,0)
    // gives x steps 0, 0, 2, 0 and y steps 0, 1, 0, -1, each times unitsPerPixel.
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
    // Keeps each glyph's length a multiple of four, so the next one starts aligned once they are
    // joined.
    b.pad4();
    out.data = b.data;
    out.points = count;
    out.contours = static_cast<int>(contours.size());
    return out;
}

// Builds the table of names: fixed-size records first, then the text they point into. The ids must
// stay in ascending order, as the format wants the records sorted.
std::vector<std::uint8_t> nameTable()
{
    const std::vector<std::pair<int, std::string>> names = {
        {0, "Copyright 2026 The Zephyrion developers. Drawn for the game."},
        {1, "Zephyrion Pixel"},
        {2, "Regular"},
        {3, "Zephyrion Pixel Regular 1.000"},
        {4, "Zephyrion Pixel Regular"},
        {5, "Version 1.000"},
        {6, "ZephyrionPixel-Regular"},
        {13, "MIT licence, with the game or on its own; see FONT-LICENSE.txt."},
    };
    Bytes strings;
    Bytes b;
    b.u16(0);
    b.u16(static_cast<unsigned>(names.size()));
    // Where the text begins: a 6-byte header plus 12 bytes per record, 102 for the eight names
    // here.
    b.u16(static_cast<unsigned>(6 + 12 * names.size()));
    for (const auto& [id, text] : names) {
        const std::size_t offset = strings.size();
        for (char ch : text)
            strings.u16(static_cast<unsigned char>(ch)); // ASCII as UTF-16BE
        b.u16(3);                                        // Windows
        b.u16(1);                                        // Unicode BMP
        // The language id for US English.
        b.u16(0x0409);
        b.u16(static_cast<unsigned>(id));
        // Length and offset count bytes, not characters, so each character counts for two.
        b.u16(static_cast<unsigned>(text.size() * 2));
        b.u16(static_cast<unsigned>(offset));
    }
    b.append(strings.data);
    return b.data;
}

// Glyph 0 is the replacement box; the printable ASCII characters follow it.
std::vector<BuiltGlyph> buildGlyphs()
{
    std::vector<BuiltGlyph> glyphs;
    glyphs.push_back(buildGlyph(missingGlyph()));
    // A character's glyph index is its code minus 31, so 'A' (65) becomes glyph 34. The character
    // map relies on this order.
    for (int c = firstCode; c <= lastCode; ++c)
        glyphs.push_back(buildGlyph(glyph(static_cast<char32_t>(c))));
    return glyphs;
}

// What the header tables say of the glyphs as a whole.
struct FontMetrics {
    unsigned glyphCount = 0;
    int xMin = INT_MAX;
    int yMin = INT_MAX;
    int xMax = INT_MIN;
    int yMax = INT_MIN;
    int maxAdvance = 0;
    int averageAdvance = 0;
    // The smallest gap between a glyph's right edge and its advance; negative if a glyph reaches
    // past its advance.
    int minRsb = INT_MAX;
    int maxExtent = 0;
    int maxPoints = 0;
    int maxContours = 0;
};

// Needs at least one glyph, since it divides by their number, and at least one with an outline,
// since otherwise the bounds keep their starting extremes.
FontMetrics measure(const std::vector<BuiltGlyph>& glyphs)
{
    FontMetrics m;
    m.glyphCount = static_cast<unsigned>(glyphs.size());
    long advanceSum = 0;
    for (const BuiltGlyph& g : glyphs) {
        m.maxAdvance = std::max(m.maxAdvance, g.advance);
        advanceSum += g.advance;
        // Blank glyphs count towards the advances but have no outline to widen the bounds.
        if (g.data.empty())
            continue;
        m.xMin = std::min(m.xMin, g.xMin);
        m.yMin = std::min(m.yMin, g.yMin);
        m.xMax = std::max(m.xMax, g.xMax);
        m.yMax = std::max(m.yMax, g.yMax);
        m.minRsb = std::min(m.minRsb, g.advance - g.xMax);
        // The format defines the extent as left bearing plus outline width; with the bearing equal
        // to xMin, that is simply xMax.
        m.maxExtent = std::max(m.maxExtent, g.xMax);
        m.maxPoints = std::max(m.maxPoints, g.points);
        m.maxContours = std::max(m.maxContours, g.contours);
    }
    m.averageAdvance = static_cast<int>(advanceSum / static_cast<long>(glyphs.size()));
    return m;
}

// Joins the glyph data without gaps in glyph order; the offset table adds up the same sizes and
// depends on that.
std::vector<std::uint8_t> glyfTable(const std::vector<BuiltGlyph>& glyphs)
{
    Bytes glyf;
    for (const BuiltGlyph& g : glyphs)
        glyf.append(g.data);
    return glyf.data;
}

// Where each glyph starts in glyf, and where the last one ends.
std::vector<std::uint8_t> locaTable(const std::vector<BuiltGlyph>& glyphs)
{
    Bytes loca;
    std::uint32_t offset = 0;
    for (const BuiltGlyph& g : glyphs) {
        loca.u32(offset);
        offset += static_cast<std::uint32_t>(g.data.size());
    }
    // One more offset than there are glyphs, because a glyph's length is the difference between
    // its own offset and the next. A blank glyph repeats the offset and so has length zero.
    loca.u32(offset);
    return loca.data;
}

std::vector<std::uint8_t> headTable(const FontMetrics& m)
{
    Bytes head;
    // These two words put the checksum adjustment at byte 8 of the table, where assembleFont later
    // writes it.
    head.u32(0x00010000);
    head.u32(0x00010000);
    head.u32(0); // checkSumAdjustment, filled in last
    // The magic number the format requires in this place.
    head.u32(0x5F0F3CF5);
    head.u16(0x000B); // baseline at y=0, lsb at x=0, integer scaling
    head.u16(unitsPerEm);
    // The day count is 122 years * 365 + 31 leap days = 44561.
    const std::uint64_t stamp = 44561ull * 86400ull; // 2026-01-01 since 1904: a fixed date keeps the file reproducible
    head.u64(stamp);
    head.u64(stamp);
    head.i16(m.xMin);
    head.i16(m.yMin);
    head.i16(m.xMax);
    head.i16(m.yMax);
    head.u16(0);
    // The smallest readable size in pixels per em: one screen pixel for each drawn pixel.
    head.u16(emPixels);
    head.i16(2);
    head.i16(1); // long loca offsets
    head.i16(0);
    return head.data;
}

std::vector<std::uint8_t> hheaTable(const FontMetrics& m)
{
    Bytes hhea;
    hhea.u32(0x00010000);
    hhea.i16(ascender);
    hhea.i16(descender);
    hhea.i16(0);
    hhea.u16(static_cast<unsigned>(m.maxAdvance));
    hhea.i16(0);
    hhea.i16(m.minRsb);
    hhea.i16(m.maxExtent);
    // A rise of 1 over a run of 0, the next value, describes an upright caret.
    hhea.i16(1);
    hhea.i16(0);
    hhea.i16(0);
    for (int i = 0; i < 4; ++i)
        hhea.i16(0);
    hhea.i16(0);
    // The number of advance and bearing pairs in hmtx. It equals the glyph count because hmtxTable
    // writes a full pair for each glyph.
    hhea.u16(m.glyphCount);
    return hhea.data;
}

std::vector<std::uint8_t> maxpTable(const FontMetrics& m)
{
    Bytes maxp;
    maxp.u32(0x00010000);
    maxp.u16(m.glyphCount);
    maxp.u16(static_cast<unsigned>(m.maxPoints));
    maxp.u16(static_cast<unsigned>(m.maxContours));
    // This zero and the next are the limits for composite glyphs, which the font does not use:
    // each glyph carries its own outline.
    maxp.u16(0);
    maxp.u16(0);
    maxp.u16(2);
    // The remaining limits concern instructions and components, and the glyphs have neither.
    for (int i = 0; i < 8; ++i)
        maxp.u16(0);
    return maxp.data;
}

std::vector<std::uint8_t> os2Table(const FontMetrics& m)
{
    Bytes os2;
    os2.u16(4);
    os2.i16(m.averageAdvance);
    // Regular weight, followed by normal width.
    os2.u16(400);
    os2.u16(5);
    os2.u16(0); // installable: no embedding limits
    // Four values for subscripts come first, then four for superscripts: width, height, x offset
    // and y offset. Stroke thickness and position for strikeout follow.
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
    // The same ascent and descent as in hhea, with no line gap in either, so that line spacing
    // does not depend on which table a program reads.
    os2.i16(ascender);
    os2.i16(descender);
    os2.i16(0);
    os2.u16(static_cast<unsigned>(ascender));
    // This field counts downwards as a positive number, unlike the signed descender above, hence
    // the minus.
    os2.u16(static_cast<unsigned>(-descender));
    os2.u32(1); // Latin 1 code page
    os2.u32(0);
    // Height of the small letters, then of the capitals, in font units.
    os2.i16(5 * unitsPerPixel);
    os2.i16(7 * unitsPerPixel);
    os2.u16(0);
    os2.u16(32);
    os2.u16(1);
    return os2.data;
}

std::vector<std::uint8_t> hmtxTable(const std::vector<BuiltGlyph>& glyphs)
{
    Bytes hmtx;
    for (const BuiltGlyph& g : glyphs) {
        hmtx.u16(static_cast<unsigned>(g.advance));
        // The bearing equals the outline's left edge, so glyphs are shown where they were drawn,
        // without a shift. This is also what the flag in head promises.
        hmtx.i16(g.data.empty() ? 0 : g.xMin);
    }
    return hmtx.data;
}

// One format-4 segment maps 32..126 onto glyphs 1..95, then the closing segment.
std::vector<std::uint8_t> cmapTable()
{
    Bytes sub;
    sub.u16(4);
    // Length of the subtable in bytes: 16 fixed ones and 8 for each of the two segments.
    sub.u16(16 + 2 * 8);
    sub.u16(0);
    // The format stores twice the segment count; the next three values are search hints derived
    // from it.
    sub.u16(4); // two segments
    sub.u16(4);
    sub.u16(1);
    sub.u16(0);
    sub.u16(lastCode);
    sub.u16(0xFFFF);
    sub.u16(0);
    sub.u16(firstCode);
    sub.u16(0xFFFF);
    // Added to the code to get the glyph: 32 - 31 = 1 and 126 - 31 = 95.
    sub.i16(1 - firstCode);
    // Added modulo 65536, so the closing code 0xFFFF maps to glyph 0.
    sub.i16(1);
    // Zero range offsets mean that the deltas alone decide the glyph.
    sub.u16(0);
    sub.u16(0);
    Bytes cmap;
    cmap.u16(0);
    // Two records, one for the Unicode platform and one for Windows, share a single subtable at
    // byte 20, just after the 4-byte header and two 8-byte records.
    cmap.u16(2);
    cmap.u16(0);
    cmap.u16(3);
    cmap.u32(20);
    cmap.u16(3);
    cmap.u16(1);
    cmap.u32(20);
    cmap.append(sub.data);
    return cmap.data;
}

std::vector<std::uint8_t> postTable()
{
    Bytes post;
    // Version 3 stores no glyph names, so the table is this header alone.
    post.u32(0x00030000);
    post.u32(0);
    // The underline lies one drawn pixel below the baseline and is one pixel thick.
    post.i16(-unitsPerPixel);
    post.i16(unitsPerPixel);
    post.u32(0);
    for (int i = 0; i < 4; ++i)
        post.u32(0);
    return post.data;
}

struct Table {
    const char* tag;
    std::vector<std::uint8_t> data;
};

// The sfnt header and one record per table: its tag, checksum, offset and length.
Bytes tableDirectory(const std::vector<Table>& tables)
{
    Bytes directory;
    const unsigned numTables = static_cast<unsigned>(tables.size());
    directory.u32(0x00010000);
    directory.u16(numTables);
    // This value and the 3 after it are fixed for 8 to 15 tables; outside that range both need
    // recomputing, and so does the 128 in the next line. Ten tables give 10 * 16 - 128 = 32.
    directory.u16(128); // 16 * 2^floor(log2 10)
    directory.u16(3);
    directory.u16(numTables * 16 - 128);
    // Table data starts after the 12-byte header and one 16-byte record per table, at 172 for ten
    // tables.
    std::uint32_t offset = 12 + 16 * numTables;
    for (const Table& table : tables) {
        directory.tag(table.tag);
        directory.u32(checksum(table.data));
        directory.u32(offset);
        directory.u32(static_cast<std::uint32_t>(table.data.size()));
        // Rounds up to four bytes just as assembleFont pads, so a length of 5 advances the offset
        // by 8. The recorded length stays unpadded.
        offset += static_cast<std::uint32_t>((table.data.size() + 3) / 4 * 4);
    }
    return directory;
}

// The directory, then every table padded to four bytes; head's checksum
// adjustment makes the whole file sum to the number the format fixes.
std::vector<std::uint8_t> assembleFont(const std::vector<Table>& tables)
{
    // The tables must follow in the same order as here, since the directory has already fixed
    // their offsets.
    Bytes file = tableDirectory(tables);
    std::size_t headOffset = 0;
    for (const Table& table : tables) {
        if (std::string(table.tag) == "head")
            headOffset = file.size();
        file.append(table.data);
        file.pad4();
    }
    // Taken while the adjustment field is still zero. The field sits on a word boundary, so
    // writing the difference there raises the file's wrapping sum to exactly the required number.
    const std::uint32_t adjustment = 0xB1B0AFBAu - checksum(file.data);
    for (int i = 0; i < 4; ++i)
        file.data[headOffset + 8 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(adjustment >> (24 - 8 * i));
    return file.data;
}

} // namespace

// The result depends only on the glyphs and constants, so unchanged glyphs give the same bytes on
// each run.
std::vector<std::uint8_t> buildFontFile()
{
    const std::vector<BuiltGlyph> glyphs = buildGlyphs();
    const FontMetrics metrics = measure(glyphs);
    // Table records must be sorted by tag.
    return assembleFont({
        {"OS/2", os2Table(metrics)},
        {"cmap", cmapTable()},
        {"glyf", glyfTable(glyphs)},
        {"head", headTable(metrics)},
        {"hhea", hheaTable(metrics)},
        {"hmtx", hmtxTable(glyphs)},
        {"loca", locaTable(glyphs)},
        {"maxp", maxpTable(metrics)},
        {"name", nameTable()},
        {"post", postTable()},
    });
}

bool writeFontFile(const std::string& root)
{
    const std::vector<std::uint8_t> font = buildFontFile();
    const std::filesystem::path path = std::filesystem::path(root) / "assets/16/nes.otf";
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    // If the file cannot be opened, the stream is left in a failed state, the write does nothing
    // and the function returns false.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(font.data()), static_cast<std::streamsize>(font.size()));
    return static_cast<bool>(out);
}

// Here y is the top of the glyph's rows, not the baseline. Parts outside the image are clipped
// pixel by pixel, yet the returned width still covers the whole text.
int drawText(sf::Image& image, int x, int y, const std::string& text, int scale, sf::Color color)
{
    const int w = static_cast<int>(image.getSize().x);
    const int h = static_cast<int>(image.getSize().y);
    int penX = x;
    for (char ch : text) {
        // Going through unsigned char keeps bytes above 127 in 128 to 255; a negative char would
        // otherwise turn into a huge code.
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
                            setPixelAt(image, static_cast<unsigned>(px), static_cast<unsigned>(py), color);
                    }
            }
        // Moves by the glyph's advance, which need not equal the width of its rows.
        penX += g.advance * scale;
    }
    return penX - x;
}

// Sums advances exactly as drawText does, so it can be used to reserve room beforehand. The last
// character's full advance is included, and an empty text gives 0.
int textWidth(const std::string& text, int scale)
{
    int width = 0;
    for (char ch : text)
        width += glyph(static_cast<char32_t>(static_cast<unsigned char>(ch))).advance * scale;
    return width;
}

} // namespace pixelfont

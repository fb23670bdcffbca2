/*
 * Rewrites an Ogg file in memory, page by page, then saves it over itself. Each page's length
 * comes from its own segment table, which is how the walk finds the next header. Nothing is
 * written until the last page has passed its checks, so a malformed file stays as it was.
 */
#include "assetgen/OggSerial.h"

#include <array>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// A page: "OggS", version, flags, granule position (8 bytes), serial (4),
// sequence number (4), checksum (4), segment count, segment table, data.
constexpr std::size_t serialAt = 14;
constexpr std::size_t checksumAt = 22;
constexpr std::size_t segmentCountAt = 26;
constexpr std::size_t headerSize = 27;

// Ogg's CRC-32: polynomial 0x04c11db7, most significant bit first, from zero,
// over the page with its checksum field zeroed.
std::uint32_t pageChecksum(const unsigned char* page, std::size_t size)
{
    // Each entry is the checksum of one byte, built once. For byte 1, seven shifts reach
    // 0x80000000 and the eighth gives 0x04c11db7.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t byte = 0; byte < 256; ++byte) {
            std::uint32_t value = byte << 24;
            for (int bit = 0; bit < 8; ++bit)
                value = (value & 0x80000000u) ? (value << 1) ^ 0x04c11db7u : value << 1;
            entries[byte] = value;
        }
        return entries;
    }();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < size; ++i)
        crc = (crc << 8) ^ table[((crc >> 24) ^ page[i]) & 0xff];
    return crc;
}

void putLittleEndian(unsigned char* at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<unsigned char>(value >> (8 * i));
}

} // namespace

bool setOggSerial(const std::string& path, std::uint32_t serial)
{
    std::vector<unsigned char> bytes;
    {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return false;
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::size_t page = 0;
    while (page < bytes.size()) {
        unsigned char* header = bytes.data() + page;
        // The length test comes first so that the header is read only when all of it is present.
        if (bytes.size() - page < headerSize || std::string(header, header + 4) != "OggS")
            return false;
        const std::size_t segments = header[segmentCountAt];
        if (bytes.size() - page < headerSize + segments)
            return false;
        // Segment table bytes are data lengths: two segments of 255 and 10 make 27 + 2 + 265 = 294
        // bytes.
        std::size_t size = headerSize + segments;
        for (std::size_t i = 0; i < segments; ++i)
            size += header[headerSize + i];
        if (bytes.size() - page < size)
            return false;
        putLittleEndian(header + serialAt, serial);
        // The checksum covers the new serial and a zeroed checksum field, so both are stored
        // before it is computed.
        putLittleEndian(header + checksumAt, 0);
        putLittleEndian(header + checksumAt, pageChecksum(header, size));
        page += size;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing here lets a failed open or a late write error show in the result.
    return static_cast<bool>(out.flush());
}

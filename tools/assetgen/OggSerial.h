#pragma once

#include <cstdint>
#include <string>

// Ogg encoders stamp each stream with a serial number of their choosing
// (SFML 2 takes std::rand(), SFML 3 std::random_device), so the same samples
// would be written as different bytes from run to run. The asset tool writes
// this one instead.
constexpr std::uint32_t assetOggSerial = 0x5a455048;

// Sets the serial of every page of the Ogg file at path, with each page's
// checksum made again. False if the file cannot be read or written or is not
// a sequence of whole Ogg pages.
bool setOggSerial(const std::string& path, std::uint32_t serial);

#pragma once

#include <cstdint>
#include <span>
#include <string>

// Writes data to path byte for byte, replacing a file of that name. Throws
// std::runtime_error naming the file and the reason on the first failure of
// create, write or close.
void WriteWholeFile(const std::string& path, std::span<const std::uint8_t> data);

// Writes the resources "bassmod" and "sound" as tempDir/bassmod.dll and
// tempDir/sound.xm, in this order, and returns the module's path. Throws on
// the first failure, so a caller that stores the result has it only when
// both files are written.
std::string ExtractResources(const std::string& tempDir);

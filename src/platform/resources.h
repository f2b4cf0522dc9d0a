#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Named raw-data resources carried inside the program, looked up without
// regard to case. A missing name throws std::runtime_error("Resource <name> not found").
std::span<const std::uint8_t> GetResourceData(std::string_view name);
std::string GetResourceString(std::string_view name);
bool HasResource(std::string_view name);

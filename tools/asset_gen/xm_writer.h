#pragma once

#include <cstdint>
#include <vector>

#include "xm_module.h"

// Encodes the module as an XM file of format version 1.04 with packed
// patterns, linear frequencies and delta-coded sample data. Throws
// std::runtime_error when the module cannot be expressed in that format.
std::vector<std::uint8_t> EncodeXm(const XmModule& module);

#pragma once

#include <string>

// Each generator writes its files into dir and throws std::runtime_error on failure.
void GenerateImages(const std::string& dir);
void GenerateAudio(const std::string& dir);

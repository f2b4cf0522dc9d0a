#pragma once

#include <string>

// Deletes dir and everything below it, deepest entries first. A symbolic link
// is removed itself, never followed. Whatever cannot be deleted stays; no
// error is raised or reported. A dir that is missing or no folder is left alone.
void DeleteTree(const std::string& dir);

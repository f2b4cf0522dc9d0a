#pragma once

#include <string>

class TRandom;

// Path unchanged when it ends with '/', otherwise path + "/"; "" gives "/".
std::string AddBackslash(const std::string& path);

// The system's temporary path: $TMPDIR when set and not empty, else /tmp.
std::string TempBase();

// Makes this run's private folder: base/<Random(65535)>, created by us alone
// with mode 0700 (missing parents of base are made first). A name that already
// exists is never used: another number is drawn, up to kRunFolderAttempts
// times. Returns the folder's path without a trailing '/'. Throws
// std::runtime_error when no folder could be made.
std::string MakeRunFolder(TRandom& random, const std::string& base);

inline constexpr int kRunFolderAttempts = 100;

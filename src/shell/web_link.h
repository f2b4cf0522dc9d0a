#pragma once

#include <string>

// The pages the two logos open; set when the program is built.
extern const char* const WebAddress;
extern const char* const WebAddress2;

// Opens the address with the desktop's default handler; a failure shows nothing.
void do_web(const std::string& address);

#pragma once

#include <string>

// Shows an error or notice to the player and waits for it to be dismissed.
void ShowMessage(const std::string& text);

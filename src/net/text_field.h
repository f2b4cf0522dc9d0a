#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A one-line text being edited: UTF-8, a caret between characters, and a
// limit in bytes. Characters that would not fit, and control characters,
// are not taken.
class TTextField {
public:
    explicit TTextField(std::size_t maxBytes, bool digitsOnly = false) : MaxBytes(maxBytes), DigitsOnly(digitsOnly) {}

    void Insert(std::string_view utf8);
    void Backspace();
    void Left();
    void Right();
    void SetText(std::string_view utf8);

    const std::string& Text() const { return Value; }
    // Byte offset of the caret in Text().
    std::size_t Caret() const { return CaretPos; }

private:
    std::size_t MaxBytes;
    bool DigitsOnly;
    std::string Value;
    std::size_t CaretPos = 0;
};

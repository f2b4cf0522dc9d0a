/*
 * Edits a byte-limited UTF-8 line whose caret stays on character boundaries. Insert filters
 * characters and places them at the caret, while Backspace, Left and Right step over a lead byte
 * together with its continuation bytes.
 */
#include "net/text_field.h"

namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Length of the character starting at text[0]: its lead byte and the
// continuation bytes that follow it.
std::size_t CharacterLength(std::string_view text) {
    // The sequence is not validated; a lead byte with no continuation bytes after it counts as one
    // character.
    std::size_t length = 1;
    while (length < text.size() && IsContinuation(text[length])) ++length;
    return length;
}

}  // namespace

void TTextField::Insert(std::string_view utf8) {
    while (!utf8.empty()) {
        const std::size_t length = CharacterLength(utf8);
        const std::string_view character = utf8.substr(0, length);
        utf8.remove_prefix(length);
        const auto first = static_cast<unsigned char>(character[0]);
        // Stray continuation bytes are dropped along with control characters.
        if (first < 0x20 || first == 0x7F || IsContinuation(character[0])) continue;
        // In digit mode every byte above '9' is refused, multibyte characters included.
        if (DigitsOnly && (first < '0' || first > '9')) continue;
        // Returns at the first character that does not fit, so nothing after it is taken either.
        if (Value.size() + character.size() > MaxBytes) return;
        Value.insert(CaretPos, character);
        CaretPos += character.size();
    }
}

void TTextField::Backspace() {
    if (CaretPos == 0) return;
    const std::size_t end = CaretPos;
    // Left finds the start of the previous character, so the whole character is erased.
    Left();
    Value.erase(CaretPos, end - CaretPos);
}

void TTextField::Left() {
    if (CaretPos == 0) return;
    --CaretPos;
    while (CaretPos > 0 && IsContinuation(Value[CaretPos])) --CaretPos;
}

void TTextField::Right() {
    if (CaretPos < Value.size()) CaretPos += CharacterLength(std::string_view(Value).substr(CaretPos));
}

void TTextField::SetText(std::string_view utf8) {
    Value.clear();
    CaretPos = 0;
    Insert(utf8);
}

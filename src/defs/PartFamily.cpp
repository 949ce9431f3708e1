#include "PartFamily.h"

#include <cctype>

namespace {

bool IsLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// Whether the text holds the word, in any case, not as part of a longer word.
bool HasWord(const std::string& text, const std::string& word) {
    for (size_t at = 0; at + word.size() <= text.size(); ++at) {
        size_t i = 0;
        while (i < word.size() && std::tolower(static_cast<unsigned char>(text[at + i])) == word[i])
            ++i;
        const bool alone = (at == 0 || !IsLetter(text[at - 1])) &&
                           (at + word.size() == text.size() || !IsLetter(text[at + word.size()]));
        if (i == word.size() && alone)
            return true;
    }
    return false;
}

} // namespace

bool IsStartPiece(const L_PARTDEF& def) {
    return HasWord(def.Description, "start") || HasWord(def.Description, "finish");
}

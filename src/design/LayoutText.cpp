/*
 * Turns a line of layout text into track parts, and a track back into such a line. ReadLayoutText
 * splits the text into tokens, and ReadPiece peels each token from the outside in: the count
 * before '*', then the kerbs after '/', then the height after '^'. That leaves the code and its
 * turn for ReadCode. The last curve's turn is carried from token to token, so an unturned curve
 * follows the one before it. TrackText writes each part with PieceText in the same grammar and
 * merges equal neighbours into counted runs.
 */
#include "LayoutText.h"

#include "base/UiText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

constexpr int MIN_LEVEL = -128; // a part's height level is a signed byte
constexpr int MAX_LEVEL = 127;

struct Token {
    std::string Text;
    size_t Column = 0; // 1-based, in the whole text
};

// Commas and whitespace both separate and never appear in a token, and a run of them counts as
// one. So "S350, C2L" gives S350 at column 1 and C2L at column 7.
std::vector<Token> Tokens(const std::string& text) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < text.size()) {
        const auto separator = [&](size_t k) {
            return text[k] == ',' || std::isspace(static_cast<unsigned char>(text[k]));
        };
        while (i < text.size() && separator(i))
            ++i;
        const size_t start = i;
        while (i < text.size() && !separator(i))
            ++i;
        if (i > start)
            tokens.push_back({text.substr(start, i - start), start + 1});
    }
    return tokens;
}

// A whole number in [least, most]; false for anything else.
bool Whole(const std::string& text, int least, int most, int& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    // A leading '+' is skipped by hand, since from_chars accepts a '-' but no '+'.
    if (first != last && *first == '+')
        ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    // The whole text must be the number: "3x", an empty text or a value out of range all give
    // false.
    return first != last && error == std::errc() && end == last && value >= least && value <= most;
}

bool SameLetters(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

// The part of that code: as written first, else in any case.
L_PARTDEF* FindPart(L_BRAND& brand, const std::string& code) {
    if (L_PARTDEF* exact = brand.FindCode(code))
        return exact;
    // When several parts are equal but for case, the first in the brand's order wins.
    for (int i = 0; i < brand.PartCount; ++i)
        if (SameLetters(brand.Parts[i].Code, code))
            return &brand.Parts[i];
    return nullptr;
}

// Both the token number and the column are 1-based.
std::string Where(const Token& token, size_t number) {
    return Texts::Fill(Texts::Mark("token %1 at character %2"),
                       {std::to_string(number), std::to_string(token.Column)});
}

// One token read into count parts alike; an error names what is wrong.
struct Piece {
    int Count = 1;
    T_PART Part;
    std::string Error;
};

// Reads "/I", "/O", "/IO" from the end of body into the part's kerb bits.
bool ReadKerbs(std::string& body, uint8_t& status) {
    // Kerbs are taken before the height, so they must stand last: "C2^3/I" reads, while "C2/I^3"
    // fails with "I^3" as its kerbs.
    const size_t slash = body.find('/');
    if (slash == std::string::npos)
        return true;
    const std::string kerbs = body.substr(slash + 1);
    body.erase(slash);
    if (kerbs.empty() || kerbs.size() > 2)
        return false;
    for (char c : kerbs) {
        const char k = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const uint8_t bit = k == 'I' ? PS_INNER_BORDER : k == 'O' ? PS_OUTER_BORDER : 0;
        if (!bit || (status & bit))
            return false;
        status |= bit;
    }
    return true;
}

// The code and turn of CODE[L|R]: a trailing L or R is a turn when what
// stands before it is a curve's code, so "C1L" is C1 turned left even if
// the system also sold a "C1L".
void ReadCode(L_BRAND& brand, const std::string& body, L_PARTDEF*& def, uint8_t& turn) {
    const char last =
        body.empty() ? '\0'
                     : static_cast<char>(std::toupper(static_cast<unsigned char>(body.back())));
    // The curve reading is tried first, so "C1L" means C1 turned left whenever C1 is a curve.
    if (last == 'L' || last == 'R') {
        L_PARTDEF* curve = FindPart(brand, body.substr(0, body.size() - 1));
        if (curve && curve->Type == PT_Curve) {
            def = curve;
            turn = last == 'L' ? PS_LEFT : PS_RIGHT;
            return;
        }
    }
    // Otherwise the whole body is a code and carries no turn.
    def = FindPart(brand, body);
    turn = 0;
    // When the whole body is no part, a trailing L or R on a code that is no curve still yields
    // that part with a turn. So "S350L", with S350 a straight, reaches ReadPiece's not-a-curve
    // message instead of the unknown-code one.
    if (!def && (last == 'L' || last == 'R'))
        if (L_PARTDEF* other = FindPart(brand, body.substr(0, body.size() - 1))) {
            def = other; // a turn on what cannot turn: said by the caller
            turn = last == 'L' ? PS_LEFT : PS_RIGHT;
        }
}

Piece ReadPiece(L_BRAND& brand, const Token& token, size_t number, uint8_t& lastTurn) {
    Piece piece;
    std::string body = token.Text;
    const size_t star = body.find('*');
    if (star != std::string::npos) {
        // The count must be 1 to MAX_TRACK_PARTS; "0*S350" and "*S350" both fail.
        if (!Whole(body.substr(0, star), 1, MAX_TRACK_PARTS, piece.Count)) {
            piece.Error =
                Texts::Fill(Texts::Mark("Malformed count in %1 (%2): write N*CODE with "
                                        "N from 1 to %3."),
                            {token.Text, Where(token, number), std::to_string(MAX_TRACK_PARTS)});
            return piece;
        }
        body.erase(0, star + 1);
    }
    // For "3*C2L^2/O" the count is 3. The kerbs then leave "C2L^2" with the outer bit, the height
    // leaves "C2L" at level 2, and ReadCode gives C2 turned left.
    uint8_t status = 0;
    if (!ReadKerbs(body, status)) {
        piece.Error = Texts::Fill(Texts::Mark("Malformed kerbs in %1 (%2): write /I, /O or /IO."),
                                  {token.Text, Where(token, number)});
        return piece;
    }
    int level = 0;
    const size_t caret = body.find('^');
    if (caret != std::string::npos) {
        if (!Whole(body.substr(caret + 1), MIN_LEVEL, MAX_LEVEL, level)) {
            piece.Error = Texts::Fill(
                Texts::Mark("Malformed height in %1 (%2): write ^H with H from %3 to %4."),
                {token.Text, Where(token, number), std::to_string(MIN_LEVEL),
                 std::to_string(MAX_LEVEL)});
            return piece;
        }
        body.erase(caret);
    }
    L_PARTDEF* def = nullptr;
    uint8_t turn = 0;
    ReadCode(brand, body, def, turn);
    // An empty body, as in "3*", names the whole token in the message.
    if (!def) {
        piece.Error =
            Texts::Fill(Texts::Mark("Unknown part code %1 (%2) in %3."),
                        {body.empty() ? token.Text : body, Where(token, number), brand.Name});
        return piece;
    }
    if (turn && def->Type != PT_Curve) {
        piece.Error = Texts::Fill(Texts::Mark("%1 is not a curve and takes no L or R (%2)."),
                                  {def->Code, Where(token, number)});
        return piece;
    }
    // A curve written without a turn turns as the curve before it did.
    if (def->Type == PT_Curve)
        lastTurn = turn ? turn : lastTurn;
    // Only curves carry a turn bit; any other part's status holds its kerbs alone.
    piece.Part = T_PART{static_cast<int8_t>(level),
                        static_cast<uint8_t>(status | (def->Type == PT_Curve ? lastTurn : 0)), def};
    return piece;
}

std::string PieceText(const T_PART& part) {
    std::string text = part.Def->Code;
    if (part.Def->Type == PT_Curve)
        text += (part.Status & PS_LEFT) ? "L" : "R";
    if (part.Height != 0)
        text += "^" + std::to_string(part.Height);
    if (part.Status & (PS_INNER_BORDER | PS_OUTER_BORDER)) {
        text += "/";
        if (part.Status & PS_INNER_BORDER)
            text += "I";
        if (part.Status & PS_OUTER_BORDER)
            text += "O";
    }
    return text;
}

} // namespace

LayoutTextResult ReadLayoutText(L_BRAND& brand, const std::string& text) {
    LayoutTextResult result;
    const std::vector<Token> tokens = Tokens(text);
    // An empty text, or one of separators only, is an error rather than an empty result.
    if (tokens.empty()) {
        result.Error = Texts::Mark("Nothing to lay: type part codes such as S350 C2-450L.");
        return result;
    }
    uint8_t lastTurn = PS_RIGHT; // the first curve without a turn turns right
    for (size_t k = 0; k < tokens.size(); ++k) {
        const Piece piece = ReadPiece(brand, tokens[k], k + 1, lastTurn);
        // A count that would carry the parts past MAX_TRACK_PARTS fails at that token, before
        // anything of it is inserted.
        if (!piece.Error.empty() ||
            result.Parts.size() + static_cast<size_t>(piece.Count) > MAX_TRACK_PARTS) {
            result.Error =
                !piece.Error.empty()
                    ? piece.Error
                    : Texts::Fill(Texts::Mark("More than %1 parts: a track holds no "
                                              "more (%2)."),
                                  {std::to_string(MAX_TRACK_PARTS), Where(tokens[k], k + 1)});
            // Any error drops the parts read so far, so the caller gets all of the text or
            // nothing.
            result.Parts.clear();
            return result;
        }
        result.Parts.insert(result.Parts.end(), static_cast<size_t>(piece.Count), piece.Part);
    }
    return result;
}

std::string TrackText(const T_TRACK& track) {
    std::string text;
    const int count = std::clamp(track.PartCount, 0, MAX_TRACK_PARTS);
    for (int i = 0; i < count;) {
        const T_PART& part = track.Parts[i];
        // Null and empty-part records are skipped, and they also end a run, since a run counts
        // adjacent parts only.
        if (!part.Def || part.Def == track.EmptyDef) {
            ++i;
            continue;
        }
        const std::string piece = PieceText(part);
        int run = 1;
        // Parts join a run only when their whole text matches, turn, height and kerbs included;
        // other status bits are not compared.
        while (i + run < count && track.Parts[i + run].Def == part.Def &&
               PieceText(track.Parts[i + run]) == piece)
            ++run;
        if (!text.empty())
            text += ' ';
        // Four equal left C2-450 curves come out as "4*C2-450L"; a single one is written without a
        // count.
        text += (run > 1 ? std::to_string(run) + "*" : "") + piece;
        i += run;
    }
    return text;
}

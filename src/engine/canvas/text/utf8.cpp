/*
 * Converts between UTF-8 bytes and whole code points. The case functions decode, map each code
 * point and encode again, since one letter may take several bytes; malformed input therefore comes
 * back with replacement characters in it.
 */
#include "engine/canvas/text/utf8.h"

#include <bit>
#include <clocale>
#include <cwctype>

namespace kerfu {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

/// The process's own locale may be plain "C", which knows no accented letters.
locale_t UnicodeLocale() {
    static const locale_t locale = [] {
        const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return locale;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The count of leading one bits is 0 for ASCII and 2 to 4 for a lead byte; 1 marks a
        // continuation byte without a lead.
        const int length = std::countl_one(lead);
        if (length == 1 || length > 4) {
            result += REPLACEMENT;
            continue;
        }
        char32_t code = lead & (0x7Fu >> length);
        int missing = length == 0 ? 0 : length - 1;
        // Stops before a byte that doesn't continue the sequence, so that byte is decoded afresh:
        // E2 82 41 gives one replacement, then A.
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing) {
            code = code << 6 | (text[i++] & 0x3Fu);
        }
        result += missing == 0 ? code : REPLACEMENT;
    }
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t code : text) {
        const int tail = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        // The cast below keeps only the low byte. For é, U+00E9, tail is 1, so the bytes are C0 |
        // 03 = C3, then A9.
        const unsigned lead = tail == 0 ? 0 : 0xFF80u >> tail;
        result += static_cast<char>(lead | code >> 6 * tail);
        for (int i = tail - 1; i >= 0; --i) {
            result += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
        }
    }
    return result;
}

std::string ToUpperUtf8(std::string_view text) {
    std::u32string upper;
    for (const char32_t code : DecodeUtf8(text)) {
        // towupper_l returns one code point for one, so it can't produce the two letters.
        if (code == U'ß') {
            upper += U"SS";
        } else {
            upper += static_cast<char32_t>(towupper_l(code, UnicodeLocale()));
        }
    }
    return EncodeUtf8(upper);
}

std::string ToLowerUtf8(std::string_view text) {
    std::u32string lower = DecodeUtf8(text);
    for (char32_t& code : lower) code = towlower_l(code, UnicodeLocale());
    return EncodeUtf8(lower);
}

}  // namespace kerfu

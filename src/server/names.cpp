/*
 * Decodes names from UTF-8 into code points so that they can be screened and compared.
 * HasHiddenCharacters and Folded both start from Decoded, which gives nothing for malformed input:
 * the first then answers true, the second hands the bytes back unchanged. Folded lowers each
 * point, decomposes it, reorders combining marks, lowers again and encodes, and the order of those
 * steps matters. HarfBuzz supplies categories, decompositions and combining classes, and the C
 * library the lower case.
 */
#include "server/names.h"

#include <hb.h>
#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

namespace vantry::Names {
namespace {

constexpr char32_t kFinalSigma = U'\u03C2';
constexpr char32_t kSigma = U'\u03C3';

/// The code points of valid UTF-8, or nothing.
std::optional<std::u32string> Decoded(std::string_view text) {
    std::u32string points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // A stray continuation byte such as 0x80, or a lead from 0xF8 up, matches no pattern and
        // gives 0, which is refused below.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || i + length > text.size()) return std::nullopt;
        // The mask keeps the payload bits of the lead byte. For C3 A9, 0x7F >> 2 is 0x1F, which
        // leaves 3, and (3 << 6) | 0x29 gives U+00E9.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            point = (point << 6) | (next & 0x3F);
        }
        // Indexed by length, the smallest point that needs that many bytes. Longer spellings are
        // refused: C0 80 decodes to 0, below 0x80, so one character cannot be written in two ways.
        constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < kLeast[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return std::nullopt;
        points.push_back(point);
        i += length;
    }
    return points;
}

std::string Encoded(const std::u32string& points) {
    std::string text;
    for (const char32_t point : points) {
        if (point < 0x80) {
            text += static_cast<char>(point);
        } else if (point < 0x800) {
            text += static_cast<char>(0xC0 | (point >> 6));
            text += static_cast<char>(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            text += static_cast<char>(0xE0 | (point >> 12));
            text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (point & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (point >> 18));
            text += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (point & 0x3F));
        }
    }
    return text;
}

hb_unicode_funcs_t* Unicode() {
    static hb_unicode_funcs_t* const funcs = hb_unicode_funcs_get_default();
    return funcs;
}

/// Lower case mappings for every script come with the C library's UTF-8 character type.
locale_t CaseMapping() {
    // Built once and kept for the life of the process. If the lambda throws, the static stays
    // unset and the next call tries again.
    static const locale_t locale = [] {
        const locale_t made = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
        if (!made) throw std::runtime_error("the C.UTF-8 character type is missing");
        return made;
    }();
    return locale;
}

void Decompose(char32_t point, std::u32string& out) {
    hb_codepoint_t first = 0;
    hb_codepoint_t second = 0;
    // One call splits off a single level, so the parts are split in turn: U+1EBF becomes U+00EA
    // and U+0301, and then U+0065, U+0302, U+0301. A second part of 0 means that the point maps to
    // one other point.
    if (!hb_unicode_decompose(Unicode(), point, &first, &second)) {
        out.push_back(point);
        return;
    }
    Decompose(first, out);
    if (second != 0) Decompose(second, out);
}

}  // namespace

bool HasHiddenCharacters(std::string_view text) {
    const auto points = Decoded(text);
    if (!points) return true;
    return std::ranges::any_of(*points, [](char32_t point) {
        switch (hb_unicode_general_category(Unicode(), point)) {
            case HB_UNICODE_GENERAL_CATEGORY_CONTROL:
            case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
            case HB_UNICODE_GENERAL_CATEGORY_LINE_SEPARATOR:
            case HB_UNICODE_GENERAL_CATEGORY_PARAGRAPH_SEPARATOR:
            case HB_UNICODE_GENERAL_CATEGORY_SURROGATE:
                return true;
            default:
                return false;
        }
    });
}

std::string Folded(std::string_view text) {
    const auto points = Decoded(text);
    if (!points) return std::string(text);
    std::u32string folded;
    for (const char32_t point : *points) {
        const auto lower = static_cast<char32_t>(towlower_l(static_cast<wint_t>(point), CaseMapping()));
        // Lower case keeps the two small sigmas apart, so the final form is replaced here;
        // otherwise a capital sigma at the end of a word would not match it.
        Decompose(lower == kFinalSigma ? kSigma : lower, folded);
    }
    // Marks that attach to one letter in any order are put in one order.
    const auto classOf = [](char32_t point) { return hb_unicode_combining_class(Unicode(), point); };
    for (auto run = folded.begin(); run != folded.end();) {
        // A run of marks ends at the next point of class 0, which stays where it is. U+0301 (230)
        // before U+0323 (220) is swapped, while marks of equal class keep their order, because
        // there the order changes the meaning.
        const auto end = std::find_if(run, folded.end(), [&](char32_t point) { return classOf(point) == 0; });
        std::stable_sort(run, end, [&](char32_t a, char32_t b) { return classOf(a) < classOf(b); });
        run = end == folded.end() ? end : end + 1;
    }
    // A decomposed capital may hold a capital base letter.
    for (char32_t& point : folded) point = static_cast<char32_t>(towlower_l(static_cast<wint_t>(point), CaseMapping()));
    return Encoded(folded);
}

}  // namespace vantry::Names

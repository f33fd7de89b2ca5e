/*
 * Splits the decoded text at line feeds, runs each line through FriBidi and encodes the joined
 * result again. A line goes through classification, embedding levels, joining and shaping, and
 * last reordering, each step reading the arrays filled by the ones before.
 */
#include "engine/render/ArabicShaper.h"

#include <fribidi.h>

#include <vector>

#include "engine/render/TextShaper.h"

namespace eng {

namespace {

std::u32string ShapeLine(const std::u32string& line) {
    if (line.empty())
        return line;
    const FriBidiStrIndex len = static_cast<FriBidiStrIndex>(line.size());
    // FriBidi shapes and reorders this copy in place; `line` stays as it was for the early
    // returns.
    std::vector<FriBidiChar> chars(line.begin(), line.end());
    std::vector<FriBidiCharType> types(len);
    std::vector<FriBidiBracketType> brackets(len);
    std::vector<FriBidiLevel> levels(len);
    std::vector<FriBidiArabicProp> joining(len);

    fribidi_get_bidi_types(chars.data(), len, types.data());
    bool anyRtl = false;
    for (FriBidiCharType t : types)
        anyRtl |= FRIBIDI_IS_RTL(t);
    if (!anyRtl)
        return line;
    fribidi_get_bracket_types(chars.data(), len, types.data(), brackets.data());
    // A neutral start lets FriBidi take the direction from the line's own letters; it writes the
    // result back for the reordering below.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &direction, levels.data()))
        return line;
    fribidi_get_joining_types(chars.data(), len, joining.data());
    // Joining depends on neighbours in reading order, so it and the shaping must come before the
    // reordering.
    fribidi_join_arabic(types.data(), len, levels.data(), joining.data());
    fribidi_shape(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, levels.data(), len, joining.data(), chars.data());
    if (!fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types.data(), len, 0, direction, levels.data(), chars.data(),
                              nullptr))
        return line;

    // A lam-alef ligature leaves a zero-width placeholder where the alef was; drop it.
    std::u32string out;
    out.reserve(chars.size());
    for (FriBidiChar c : chars)
        if (c != 0xFEFF)
            out.push_back(static_cast<char32_t>(c));
    return out;
}

} // namespace

std::string ArabicShaper::Shape(std::string_view utf8) {
    std::u32string text = TextShaper::Decode(utf8);
    std::u32string out;
    size_t start = 0;
    // Leaves only after the piece behind the last line feed, which may be empty, so a trailing
    // line feed survives.
    while (true) {
        size_t end = text.find(U'\n', start);
        out += ShapeLine(text.substr(start, end == std::u32string::npos ? std::u32string::npos : end - start));
        if (end == std::u32string::npos)
            break;
        out += U'\n';
        start = end + 1;
    }
    return TextShaper::Encode(out);
}

} // namespace eng

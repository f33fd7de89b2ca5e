/*
 * Holds the registered passes and the extra glyphs for the whole program in function-local
 * statics, which are built on first use and so are ready even for calls made during static
 * initialisation. UseGlyphs feeds decoded text into the set; RunPasses calls the passes with the
 * GUI it is given.
 */
#include "engine/ui/ImmediateGui.h"

#include <utility>
#include <vector>

namespace eng {

namespace {

struct Entry {
    int Id;
    ImmediateGui::Pass Run;
};

std::vector<Entry>& Passes() {
    static std::vector<Entry> passes;
    return passes;
}

// Holds the last id given out; AddPass increments it first, so ids start at 1.
int& NextId() {
    static int id = 0;
    return id;
}

struct GlyphSet {
    std::u32string Chars;
    int Version = 0;
};

GlyphSet& Glyphs() {
    static GlyphSet set;
    return set;
}

// The code points of UTF-8 text; broken sequences are skipped.
std::u32string Decode(std::string_view text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length; 0 marks a byte that cannot start a character.
        int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
            ++i;
            continue;
        }
        // Keeps the lead byte's payload bits: for three bytes the mask is 0x0F, so E4 B8 AD
        // becomes U+4E2D.
        char32_t cp = length == 1 ? c : c & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<size_t>(length);
    }
    return out;
}

} // namespace

void ImmediateGui::UseGlyphs(std::string_view text) {
    GlyphSet& set = ::eng::Glyphs();
    bool added = false;
    for (char32_t cp : Decode(text))
        if (cp >= 0x100 && set.Chars.find(cp) == std::u32string::npos) {
            set.Chars.push_back(cp);
            added = true;
        }
    if (added)
        ++set.Version;
}

const std::u32string& ImmediateGui::Glyphs() { return ::eng::Glyphs().Chars; }

int ImmediateGui::GlyphsVersion() { return ::eng::Glyphs().Version; }

int ImmediateGui::AddPass(Pass pass) {
    const int id = ++NextId();
    Passes().push_back({id, std::move(pass)});
    return id;
}

void ImmediateGui::RemovePass(int id) {
    std::erase_if(Passes(), [id](const Entry& e) { return e.Id == id; });
}

bool ImmediateGui::HasPasses() { return !Passes().empty(); }

void ImmediateGui::RunPasses(ImmediateGui& gui) {
    // A pass may call AddPass or RemovePass, which would invalidate a loop over the live list.
    const std::vector<Entry> snapshot = Passes();
    for (const Entry& entry : snapshot)
        if (entry.Run)
            entry.Run(gui);
}

} // namespace eng

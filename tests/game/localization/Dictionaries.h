#pragma once
// The shipped language dictionaries as the game finds them: "Languages/<Name>" in the built
// resource folder, read with the engine's resource loader and parsed keeping the file's order.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "game/Utility/PublicPara.h"

namespace localizationtest {

// The names of the game's languages, in the order of LanguageEnum (English 0 ... Vietnamese 38).
inline constexpr std::array<std::string_view, 39> LanguageNames = {
    "English",    "French",        "German",   "Portuguese", "Spanish",   "Italian",     "Hungarian",
    "Dutch",      "Polish",        "Czech",    "Swedish",    "Romanian",  "Danish",      "Finnish",
    "Indonesian", "Norwegian",     "Bulgarian", "Croatian",  "Estonian",  "Greek",       "Icelandic",
    "Latvian",    "Lithuanian",    "Luxembourgish", "Russian", "SerboCroatian", "Slovak", "Slovenian",
    "Turkish",    "Ukrainian",     "Arabic",   "ChineseSimplified", "ChineseTW", "Hindi", "Japanese",
    "Korean",     "Malay",         "Thai",     "Vietnamese",
};

// The dictionary's text resource, or null when there is none.
inline std::shared_ptr<eng::TextAsset> DictionaryAsset(std::string_view language) {
    const std::string path = std::string(PublicPara::LangPrefix) + std::string(language);
    if (!eng::Resources::Exists<eng::TextAsset>(path))
        return nullptr;
    return eng::Resources::Load<eng::TextAsset>(path);
}

// The dictionary parsed with its members in file order; nullopt when it is missing or is not
// JSON (invalid UTF-8 included). `error` says why.
inline std::optional<nlohmann::ordered_json> ReadDictionary(std::string_view language, std::string* error = nullptr) {
    auto asset = DictionaryAsset(language);
    if (!asset) {
        if (error)
            *error = "no resource " + std::string(PublicPara::LangPrefix) + std::string(language);
        return std::nullopt;
    }
    try {
        return nlohmann::ordered_json::parse(asset->Text);
    } catch (const std::exception& e) {
        if (error)
            *error = e.what();
        return std::nullopt;
    }
}

} // namespace localizationtest

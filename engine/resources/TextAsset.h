#pragma once
// A text resource (level files, dictionaries, any .txt or .json): the file's bytes as UTF-8
// text and its resource path. Made by the Resources loader, shared by everyone who loaded it.
#include <string>

namespace eng {

class TextAsset {
public:
    TextAsset(std::string name, std::string text) : Name(std::move(name)), Text(std::move(text)) {}

    // The resource path it was loaded by ("Levels/normal").
    std::string Name;
    std::string Text;
};

} // namespace eng

#pragma once
// The game's languages; Unset until the player or the device has chosen one.
enum class LanguageEnum : int {
    Unset = -1,
    English = 0, French = 1, German = 2, Portuguese = 3, Spanish = 4, Italian = 5, Hungarian = 6, Dutch = 7,
    Polish = 8, Czech = 9, Swedish = 10, Romanian = 11, Danish = 12, Finnish = 13, Indonesian = 14,
    Norwegian = 15, Bulgarian = 16, Croatian = 17, Estonian = 18, Greek = 19, Icelandic = 20, Latvian = 21,
    Lithuanian = 22, Luxembourgish = 23, Russian = 24, SerboCroatian = 25, Slovak = 26, Slovenian = 27,
    Turkish = 28, Ukrainian = 29, Arabic = 30, ChineseSimplified = 31, ChineseTW = 32, Hindi = 33,
    Japanese = 34, Korean = 35, Malay = 36, Thai = 37, Vietnamese = 38,
};

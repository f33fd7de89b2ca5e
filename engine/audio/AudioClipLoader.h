#pragma once
// Registers audio clips with the resource folder: "Audios/Pour" loads <assets>/Audios/Pour.wav.
// Static; call Register once at start-up (repeating it is harmless).
namespace eng {

class AudioClipLoader {
public:
    static void Register();
};

} // namespace eng

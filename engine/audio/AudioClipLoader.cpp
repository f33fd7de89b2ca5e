#include "engine/audio/AudioClipLoader.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavDecoder.h"
#include "engine/resources/Resources.h"

namespace eng {

void AudioClipLoader::Register() {
    Resources::RegisterLoader<AudioClip>(
        "audio clip", {".wav"},
        [](const std::filesystem::path& file, std::string_view path) -> std::shared_ptr<AudioClip> {
            // The clip is named by its resource path's last part, as the game names its sounds.
            std::string name(path);
            if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
            auto data = WavDecoder::LoadFile(file.string(), name);
            if (!data) return nullptr;
            return std::make_shared<AudioClip>(std::move(data));
        });
}

} // namespace eng

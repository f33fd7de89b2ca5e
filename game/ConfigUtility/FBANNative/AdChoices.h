#pragma once
// The ad-choices badge of a native ad: its picture, fetched from the ad's address, and its link,
// opened on a tap. Only https addresses are fetched or opened (anything else is refused and
// logged), and a picture larger than MaxImageBytes is refused. A component of the native ad view.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureRegistry.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ConfigUtility {

class AdChoices : public eng::Component {
public:
    static constexpr size_t MaxImageBytes = 256 * 1024;
    // Fetches `url` into `out`, reading at most `maxBytes` (false on any failure). There is no
    // network stack in this build: the game installs none, so no picture is fetched.
    using Downloader = std::function<bool(const std::string& url, size_t maxBytes, eng::ImageData& out)>;
    static inline Downloader Download;

    eng::Handle<eng::Image> image;
    eng::Handle<eng::Text> text;
    eng::Handle<eng::CanvasGroup> canvasGroup;

    void SetAddresses(std::string imageUrl, std::string linkUrl);
    // True when the picture was fetched and shown.
    bool LoadAdChoicesImage();
    // True when the link was handed to the platform to open.
    bool AdChoicesTapped();

    // An address the badge may fetch or open: https with a host.
    static bool IsSafeAddress(const std::string& url);

protected:
    void Awake() override;

private:
    std::string imageUrl;
    std::string linkURL;
    std::unique_ptr<eng::Sprite> m_Sprite; // the fetched picture, drawn by `image`
};

} // namespace ConfigUtility

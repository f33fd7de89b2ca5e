/*
 * Runs the ad-choices badge: it stores a picture address and a link, fetches the picture on
 * request and opens the link on a tap. Both addresses pass through IsSafeAddress when they are
 * used, not when they are set. Loading checks the address, the downloader and the picture data in
 * turn, and only then creates a texture and sprite; a failed step returns false and leaves the
 * current picture alone.
 */
#include "game/ConfigUtility/FBANNative/AdChoices.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace ConfigUtility {

bool AdChoices::IsSafeAddress(const std::string& url) {
    static const std::string scheme = "https://";
    if (url.size() <= scheme.size())
        return false;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i])
            return false;
    // A host must follow, and no character that could end or bend the address.
    const char host = url[scheme.size()];
    if (host == '/' || host == '@' || host == ':')
        return false;
    // Rejects spaces, control characters and backslashes anywhere in the address; bytes from 0x80
    // up are let through.
    return std::none_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f || c == '\\';
    });
}

void AdChoices::Awake() {
    // The badge starts invisible and takes no input.
    if (eng::CanvasGroup* group = canvasGroup.Get()) {
        group->Alpha = 0.0f;
        group->Interactable = false;
    }
}

void AdChoices::SetAddresses(std::string image, std::string link) {
    imageUrl = std::move(image);
    linkURL = std::move(link);
}

bool AdChoices::LoadAdChoicesImage() {
    if (!IsSafeAddress(imageUrl)) {
        eng::Log::Warning("AdChoices: refused to fetch a picture from a non-https address: " + imageUrl);
        return false;
    }
    if (!Download) {
        eng::Log::Info("AdChoices: no downloader in this build; the badge shows no picture");
        return false;
    }
    eng::ImageData picture;
    if (!Download(imageUrl, MaxImageBytes, picture) || picture.Width <= 0 || picture.Height <= 0) {
        eng::Log::Warning("AdChoices: the picture could not be fetched from " + imageUrl);
        return false;
    }
    // Expects four bytes per pixel, so a 64 x 64 picture must hold exactly 16384 bytes. The sides
    // are widened before multiplying so that large values do not overflow int. A size mismatch is
    // logged with the same message as an oversized picture.
    if (picture.Pixels.size() > MaxImageBytes ||
        picture.Pixels.size() != static_cast<size_t>(picture.Width) * static_cast<size_t>(picture.Height) * 4) {
        eng::Log::Warning("AdChoices: refused a picture over " + std::to_string(MaxImageBytes) + " bytes from " +
                          imageUrl);
        return false;
    }
    // Looked up before the texture is created, so a badge without an image leaves no unused
    // texture behind.
    eng::Image* target = image.Get();
    if (!target)
        return false;
    // Copied out first, because the picture is moved into the registry on the next line and the
    // sprite still needs its size.
    const int width = picture.Width, height = picture.Height;
    eng::TextureId texture = eng::TextureRegistry::Instance().Create("AdChoices", std::move(picture));
    // The badge keeps ownership and the image receives a bare pointer, so the sprite has to
    // outlive its use there.
    m_Sprite = std::make_unique<eng::Sprite>();
    eng::Sprite* sprite = m_Sprite.get();
    sprite->Name = "AdChoices";
    sprite->Texture = texture;
    sprite->TextureWidth = width;
    sprite->TextureHeight = height;
    sprite->PixelRect = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    sprite->Pivot = {0.5f, 0.5f};
    target->SetSprite(sprite);
    return true;
}

// False means either a refused address or that the platform did not open it.
bool AdChoices::AdChoicesTapped() {
    if (!IsSafeAddress(linkURL)) {
        eng::Log::Warning("AdChoices: refused to open a non-https address: " + linkURL);
        return false;
    }
    return eng::Application::OpenURL(linkURL);
}

} // namespace ConfigUtility

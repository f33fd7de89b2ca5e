#pragma once
// The review service behind IGoogleReviewService, over the store's in-app review flow. The
// locator owns it from its registration to the end of the process.
#include <memory>
#include <string>

#include "game/Service/IGoogleReviewService.h"
#include "game/StoreReview/ReviewManager.h"

class GoogleReviewManager : public IGoogleReviewService {
public:
    // The fallback page: https://<StoreHost>/store/apps/details?id=<ApplicationId> (settings).
    static inline std::string StoreHost = "play.google.com";
    static inline std::string ApplicationId = "com.vortan.colourtubes";
    static std::string StorePageUrl();

    void SetLocator(Vortan::VFramework::IServiceLocator* locator) override { m_Locator = locator; }
    Vortan::VFramework::IServiceLocator& GetLocator() override { return *m_Locator; }
    bool IsInitialized() const override { return m_IsInitialized; }
    void SetIsInitialized(bool value) override { m_IsInitialized = value; }
    void Init() override {}
    void DeInit() override {}
    void Start() override {}
    // Nothing to load ahead: one frame.
    eng::Task<void> InitAsync(Vortan::VFramework::IProgress* progress) override;

    eng::Task<void> IE_PreRequire() override;
    eng::Task<void> IE_Review(std::function<void()> callback) override;

private:
    static void OpenStorePage();

    std::shared_ptr<Vortan::StoreReview::ReviewManager> rm;
    std::shared_ptr<Vortan::StoreReview::PlayReviewInfo> playReviewInfo;
    Vortan::VFramework::IServiceLocator* m_Locator = nullptr;
    bool m_IsInitialized = false;
};

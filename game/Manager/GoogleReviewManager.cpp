#include "game/Manager/GoogleReviewManager.h"

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/platform/Application.h"
#include "engine/task/Scheduler.h"
#include "game/Data/UserData.h"
#include "game/Service/IDataService.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

using Vortan::StoreReview::ReviewErrorCode;
using Vortan::StoreReview::ReviewErrorCodeName;
using Vortan::StoreReview::ReviewOperation;

std::string GoogleReviewManager::StorePageUrl() {
    return "https://" + StoreHost + "/store/apps/details?id=" + ApplicationId;
}

eng::Task<void> GoogleReviewManager::InitAsync(Vortan::VFramework::IProgress*) {
    co_await eng::Scheduler::NextFrame();
}

eng::Task<void> GoogleReviewManager::IE_PreRequire() {
    playReviewInfo = nullptr;
    rm = std::make_shared<Vortan::StoreReview::ReviewManager>();
    std::shared_ptr<ReviewOperation> request = rm->RequestReviewFlow();
    // The wait's condition holds a plain pointer (the frame's `request` keeps the operation):
    // a condition that owns something is destroyed twice by this compiler.
    ReviewOperation* pendingRequest = request.get();
    co_await eng::Scheduler::WaitUntil([pendingRequest] { return pendingRequest->IsDone(); });
    if (request->Error() != ReviewErrorCode::NoError) {
        eng::Log::Info(eng::Format("requestFlowOperation:{0}", ReviewErrorCodeName(request->Error())));
        co_return;
    }
    playReviewInfo = request->GetResult();
}

eng::Task<void> GoogleReviewManager::IE_Review(std::function<void()> callback) {
    IDataService* data = GetLocator().GetService<IDataService>();
    // Given back on every exit: the end, a callback that throws, or the owner going mid-flow.
    Vortan::UI::InputLockScope lock(Vortan::UI::UIManager::I());
    if (!playReviewInfo) {
        data->UserData().Reviewed = true;
        OpenStorePage();
        if (callback)
            callback();
        co_return;
    }
    std::shared_ptr<ReviewOperation> launch = rm->LaunchReviewFlow(*playReviewInfo);
    ReviewOperation* pendingLaunch = launch.get(); // a plain pointer, as above
    co_await eng::Scheduler::WaitUntil([pendingLaunch] { return pendingLaunch->IsDone(); });
    if (launch->Error() != ReviewErrorCode::NoError) {
        eng::Log::Info(eng::Format("launchFlowError:{0}", ReviewErrorCodeName(launch->Error())));
        OpenStorePage();
    }
    // Whether or not the player rated: the store does not tell.
    data->UserData().Reviewed = true;
    if (callback)
        callback();
}

void GoogleReviewManager::OpenStorePage() {
    if (!eng::Application::OpenURL(StorePageUrl()))
        eng::Log::Warning("GoogleReviewManager: the store page could not be opened");
}

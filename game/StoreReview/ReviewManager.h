#pragma once
// The store's in-app review flow as the game calls it. No store exists on this desktop, so this
// is our stand-in: a request and a launch that finish after configurable delays (unscaled
// seconds) with configurable error codes; every launch is recorded. Main thread only.
//
// Settings, also read at first use from the data folder's "store_review.json" (VW_STORE_REVIEW_FILE
// names another): {"requestDelay": 0.3, "requestError": "NoError", "launchDelay": 1.0,
// "launchError": "NoError"}; an error is a ReviewErrorCode name.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Vortan::StoreReview {

enum class ReviewErrorCode : int {
    NoError = 0,
    ErrorRequestingFlow = 1,
    ErrorLaunchingFlow = 2,
    PlayStoreNotFound = 3,
};
const char* ReviewErrorCodeName(ReviewErrorCode code);
std::optional<ReviewErrorCode> ReviewErrorCodeFromName(std::string_view name);

// What a launch needs, handed out by a successful request.
struct PlayReviewInfo {
    int Id = 0;
};

// A request or a launch under way; done once its delay has passed.
class ReviewOperation {
public:
    ReviewOperation(double doneAt, ReviewErrorCode error, std::shared_ptr<PlayReviewInfo> info)
        : m_DoneAt(doneAt), m_Error(error), m_Info(std::move(info)) {}
    bool IsDone() const;
    ReviewErrorCode Error() const { return m_Error; }
    // The review information of a request that ended without error; null otherwise.
    std::shared_ptr<PlayReviewInfo> GetResult() const { return m_Error == ReviewErrorCode::NoError ? m_Info : nullptr; }

private:
    double m_DoneAt;
    ReviewErrorCode m_Error;
    std::shared_ptr<PlayReviewInfo> m_Info;
};

class ReviewManager {
public:
    struct Settings {
        double RequestDelay = 0.3;
        ReviewErrorCode RequestError = ReviewErrorCode::NoError;
        double LaunchDelay = 1.0;
        ReviewErrorCode LaunchError = ReviewErrorCode::NoError;
    };
    static Settings& Config();
    // Launches begun in this process (what headless runs and tests read).
    static int LaunchCount();
    static void ResetForTests();

    std::shared_ptr<ReviewOperation> RequestReviewFlow();
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const PlayReviewInfo& info);
};

} // namespace Vortan::StoreReview

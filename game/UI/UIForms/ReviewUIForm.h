#pragma once
// The rating prompt: five stars; one to four offer a feedback mail, five offers the store's
// review. Each showing starts with the invitation, no decision button and blinking stars, and
// ends in QuitReview, which closes the prompt at once and runs onQuitEnd once. Opened only by the
// game service's ShowReview, which sets onQuitEnd. A pop-up from the template "UI/ReviewUIForm";
// the screen manager owns it.
#include <array>
#include <functional>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "packages/com.vortan.ui/Runtime/Panels/PopUIPanel.h"

class IGoogleReviewService;
class ReviewStarGroup;
namespace eng {
class SceneObject;
}

class ReviewUIForm : public Vortan::UI::Panels::PopUIPanel {
public:
    static constexpr const char* FeedbackSubject = "FeedBack - Zembra";

    std::array<eng::Handle<eng::Button>, 5> Stars;
    eng::Handle<eng::Button> Like, Cancel, Feedback;
    eng::Handle<eng::SceneObject> hint;
    eng::Handle<ReviewStarGroup> reviewStarGroup;

    // Runs when the screen has closed; may be empty.
    std::function<void()> onQuitEnd;
    IGoogleReviewService* googleReviewService = nullptr;

    void OnLowStarClick();
    void OnHighStarClick();
    void OnLikeClick();
    void OnCancelClick();
    void OnFeedBackClick();
    void QuitReview();

    // The review flow started in this showing.
    bool ReviewStarted() const { return reviewStarted; }

    void OnESCClick() override { OnCancelClick(); }
    eng::Task<void> OnAnimationIn(eng::CancellationToken token) override;
    eng::Task<void> OnAnimationOut(eng::CancellationToken token) override;

    static void RegisterTemplate();

protected:
    void Awake() override;
    void Start() override;

private:
    static void SetShown(const eng::Handle<eng::Button>& button, bool on);
    bool reviewStarted = false;
    bool quitting = false;
};

/*
 * Runs the rating prompt from the first star tap to its closing. A star only swaps which decision
 * button shows; Like, Feedback and Cancel are the ways out, and all of them end in QuitReview. Two
 * flags, reset at the start of each showing, keep the store's review from starting twice and the
 * closing steps from running twice.
 */
#include "game/UI/UIForms/ReviewUIForm.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Scheduler.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Platform/PlatformUtils.h"
#include "game/Review/ReviewStarGroup.h"
#include "game/Service/IGoogleReviewService.h"
#include "game/Utility/PublicPara.h"
#include "packages/com.vortan.ui/Runtime/IUIManager.h"

void ReviewUIForm::Awake() {
    PopUIPanel::Awake();
    eng::Handle<ReviewUIForm> self(this);
    // Skips a button the template left empty. The listener holds a handle and not a bare pointer,
    // so a tap that arrives after the form is gone finds nothing and does nothing.
    auto bind = [self](const eng::Handle<eng::Button>& handle, void (ReviewUIForm::*handler)()) {
        if (eng::Button* b = handle.Get())
            b->onClick.AddListener([self, handler] {
                if (ReviewUIForm* form = self.Get())
                    (form->*handler)();
            });
    };
    // Indexes 0 to 3 are the stars one to four and lead to feedback; only index 4, the fifth star,
    // leads to the store's review.
    for (int i = 0; i < 5; ++i)
        bind(Stars[i], i < 4 ? &ReviewUIForm::OnLowStarClick : &ReviewUIForm::OnHighStarClick);
    bind(Like, &ReviewUIForm::OnLikeClick);
    bind(Cancel, &ReviewUIForm::OnCancelClick);
    bind(Feedback, &ReviewUIForm::OnFeedBackClick);
    googleReviewService = FindMainService<IGoogleReviewService>();
}

void ReviewUIForm::Start() {
    // The store's review information is asked for once, in the background.
    if (googleReviewService)
        eng::Scheduler::Current().Start(googleReviewService->IE_PreRequire());
    eng::Log::Info("Google PreRequire Complete");
}

void ReviewUIForm::SetShown(const eng::Handle<eng::Button>& button, bool on) {
    if (eng::Button* b = button.Get())
        b->GetSceneObject()->SetActive(on);
}

eng::Task<void> ReviewUIForm::OnAnimationIn(eng::CancellationToken token) {
    // Flags left from an earlier showing would make Like and QuitReview return at once, and the
    // prompt could not be closed, so they are cleared before the fade in.
    reviewStarted = false;
    quitting = false;
    if (eng::SceneObject* h = hint.Get())
        h->SetActive(true);
    SetShown(Like, false);
    SetShown(Feedback, false);
    if (ReviewStarGroup* stars = reviewStarGroup.Get())
        stars->PlayLoopStarsAnim();
    co_await PopUIPanel::OnAnimationIn(token);
}

// The prompt goes at once.
eng::Task<void> ReviewUIForm::OnAnimationOut(eng::CancellationToken) { co_return; }

void ReviewUIForm::OnLowStarClick() {
    if (eng::SceneObject* h = hint.Get())
        h->SetActive(false);
    // Like and Feedback share one place on the card, so one is hidden whenever the other is shown.
    // The player may change stars and switch back and forth.
    SetShown(Like, false);
    SetShown(Feedback, true);
}

void ReviewUIForm::OnHighStarClick() {
    if (eng::SceneObject* h = hint.Get())
        h->SetActive(false);
    SetShown(Feedback, false);
    SetShown(Like, true);
}

void ReviewUIForm::OnLikeClick() {
    // One review flow a showing: a second tap while the store's sheet opens does nothing.
    if (reviewStarted || quitting)
        return;
    reviewStarted = true;
    // Without a review service the prompt still closes through QuitReview, so onQuitEnd is not
    // lost.
    if (!googleReviewService) {
        QuitReview();
        return;
    }
    eng::Handle<ReviewUIForm> self(this);
    // The prompt stays open until the review flow calls back. If Cancel closed it in the meantime,
    // the late call finds quitting set and has no effect.
    eng::Scheduler::Current().Start(googleReviewService->IE_Review([self] {
        if (ReviewUIForm* form = self.Get())
            form->QuitReview();
    }),
                                    eng::Handle<eng::Object>(this));
}

void ReviewUIForm::OnFeedBackClick() {
    if (quitting)
        return;
    Vortan::Platform::PlatformUtils::Feedback(PublicPara::CoEmailAddress, FeedbackSubject, "");
    QuitReview();
}

void ReviewUIForm::OnCancelClick() { QuitReview(); }

void ReviewUIForm::QuitReview() {
    // Closed once a showing: the close action never runs twice.
    if (quitting)
        return;
    quitting = true;
    if (Vortan::UI::IUIManager* ui = UI())
        ui->Back(false);
    // Runs a copy, so an action that replaces or clears onQuitEnd does not destroy the function
    // while it is running.
    std::function<void()> action = onQuitEnd;
    if (action)
        action();
}

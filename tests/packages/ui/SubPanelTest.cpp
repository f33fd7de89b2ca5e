// Sub-panels: one live copy per class, the entry that unlocks its controls only at its end, the
// hide that destroys the copy when its exit ends, duplicate templates and typed updates.
#include "tests/packages/ui/UIWorld.h"

#include "packages/com.vortan.ui/Runtime/Extensions/TaskAnimationExtension.h"
#include "packages/com.vortan.ui/Runtime/SubUI/SubUICtrl.h"

namespace uitest {
namespace {

using Vortan::UI::Extensions::TaskExtension::TaskAnimationExtension;
using Vortan::UI::SubUI::AbstractSubPanel;
using Vortan::UI::SubUI::DuplicateSubPanelError;
using Vortan::UI::SubUI::InvalidCastError;
using Vortan::UI::SubUI::SubPanelTemplate;
using Vortan::UI::SubUI::SubUICtrl;

// Fades in and out over 0.2 s.
class FadingSub : public AbstractSubPanel {
public:
    int Updates = 0;

protected:
    // The routine holds a handle, not a bare pointer, because the panel may be destroyed during
    // the fade. It is resolved again after the wait, and OnAnimationInEnd is called only on a
    // panel that still lives. An entry that never makes this call never reports its end.
    void OnAnimationIn() override {
        StartRoutine([](eng::Handle<FadingSub> self) -> eng::Task<void> {
            co_await TaskAnimationExtension::Fade(self->CanvasGroup, 1, 0.2f);
            if (FadingSub* s = self.Get())
                s->OnAnimationInEnd();
        }(this));
    }
    // The callback is moved into the routine and on into OnAnimationOutEnd, so it runs no earlier
    // than the end of the fade. If the panel dies before that, the callback is dropped with the
    // routine.
    void OnAnimationOut(std::function<void()> callback) override {
        StartRoutine([](eng::Handle<FadingSub> self, std::function<void()> cb) -> eng::Task<void> {
            co_await TaskAnimationExtension::Fade(self->CanvasGroup, 0, 0.2f);
            if (FadingSub* s = self.Get())
                s->OnAnimationOutEnd(std::move(cb));
        }(this, std::move(callback)));
    }
};

// A class of its own to the controller, yet still a FadingSub to a cast. The tests for one copy
// per class and for typed updates rest on this pair.
class OtherSub : public FadingSub {};

// Registers a factory that builds a panel of class T under the given parent. The group starts at
// alpha 0, so the entry has something to fade in from.
template <class T>
void RegisterSub(const std::string& path) {
    eng::TemplateRegistry::Instance().Register(path, [](eng::Scene& scene, eng::SceneObject* parent) {
        eng::SceneObject* root = scene.CreateObject<eng::RectTransform>("Sub", parent);
        root->AddComponent<eng::CanvasGroup>()->Alpha = 0;
        root->AddComponent<T>();
        return root;
    });
}

// Two registrations meet here: the registry maps a path to a factory, and the controller maps a
// class to a path. A panel can be shown only when both are in place.
struct SubWorld : UIWorld {
    SubUICtrl* Ctrl = nullptr;
    SubWorld() {
        RegisterSub<FadingSub>("UI/Sub/FadingSub");
        RegisterSub<OtherSub>("UI/Sub/OtherSub");
        eng::SceneObject* host = Engine.GetScene().CreateObject<eng::RectTransform>("Host");
        Ctrl = host->AddComponent<SubUICtrl>();
        Ctrl->RegisterSubPanel<FadingSub>("UI/Sub/FadingSub");
        Ctrl->RegisterSubPanel<OtherSub>("UI/Sub/OtherSub");
    }
    // The registry is shared by the whole process, so the paths are taken out again for the next
    // SubWorld. This body runs before the base destructor, while the world still stands.
    ~SubWorld() {
        eng::TemplateRegistry::Instance().Unregister("UI/Sub/FadingSub");
        eng::TemplateRegistry::Instance().Unregister("UI/Sub/OtherSub");
    }
    // Counts the host's children, so a copy that is still playing its exit is included although
    // Live no longer returns it.
    size_t Copies() const { return Ctrl->GetSceneObject()->ChildCount(); }
};

TEST(SubPanel, OneLiveCopyPerClassWhoseControlsWaitForTheEndOfItsEntry) {
    SubWorld w;
    w.Ctrl->Show<FadingSub>();
    FadingSub* sub = w.Ctrl->Live<FadingSub>();
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->IsShow);
    EXPECT_EQ(sub->SubUICtrl.Get(), w.Ctrl);
    EXPECT_TRUE(sub->CanvasGroup->BlocksRaycasts) << "it swallows touches during its entry";
    EXPECT_FALSE(sub->CanInteract());
    EXPECT_FALSE(w.UI().IsLockInput()) << "outside the screen manager's lock";
    // Six frames are 0.375 s, enough for the 0.2 s fade and the frame of waiting at its end.
    w.Engine.RunFrames(6, kDt);
    EXPECT_TRUE(sub->CanInteract());

    w.Ctrl->Show<FadingSub>(); // plays its entry again on the same copy
    EXPECT_EQ(w.Copies(), 1u);
    EXPECT_EQ(w.Ctrl->Live<FadingSub>(), sub);
    EXPECT_FALSE(sub->CanInteract());
    w.Ctrl->Show<OtherSub>();
    EXPECT_EQ(w.Copies(), 2u) << "one per class";
}

TEST(SubPanel, HideDestroysTheCopyWhenItsExitEndsAndAShowMeanwhileMakesAFreshOne) {
    SubWorld w;
    w.Ctrl->Show<FadingSub>();
    w.Engine.RunFrames(6, kDt);
    // A handle, because the copy is destroyed further down; IsAlive can then be asked where a bare
    // pointer would dangle.
    eng::Handle<FadingSub> old = w.Ctrl->Live<FadingSub>();
    w.Ctrl->Hide<FadingSub>();
    EXPECT_FALSE(old->IsShow);
    EXPECT_EQ(w.Ctrl->Live<FadingSub>(), nullptr) << "out of the live list at once";
    w.Ctrl->Show<FadingSub>();
    EXPECT_EQ(w.Copies(), 2u) << "the old copy is still fading out";
    EXPECT_NE(w.Ctrl->Live<FadingSub>(), old.Get());
    // The old exit and the new entry run side by side, and six frames are enough for both. Only
    // the fresh copy is left.
    w.Engine.RunFrames(6, kDt);
    EXPECT_FALSE(old.IsAlive());
    EXPECT_EQ(w.Copies(), 1u);

    w.Ctrl->Hide<FadingSub>();
    w.Ctrl->Hide<FadingSub>(); // nothing live: nothing happens
    w.Engine.RunFrames(6, kDt);
    EXPECT_EQ(w.Copies(), 0u);
}

TEST(SubPanel, UnknownClassesAndDuplicateTemplates) {
    SubWorld w;
    // Showing or hiding by a name that was never registered is no error and makes no copy.
    // Registering a class a second time throws.
    w.Ctrl->Show("NoSuchSub");
    w.Ctrl->Hide("NoSuchSub");
    EXPECT_EQ(w.Copies(), 0u);
    EXPECT_THROW(w.Ctrl->RegisterSubPanel<FadingSub>("UI/Sub/FadingSub"), DuplicateSubPanelError);

    // Listed twice on a controller's template: the controller's creation raises it.
    std::vector<std::string> errors;
    // The error is not thrown out of Instantiate but goes to the engine's handler, which rethrows
    // it here to get at its text.
    w.Engine.SetUnhandledExceptionHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& x) {
            errors.push_back(x.what());
        }
    });
    eng::TemplateRegistry::Instance().Register("UI/Sub/Twice", [](eng::Scene& scene, eng::SceneObject* parent) {
        eng::SceneObject* root = scene.CreateObject<eng::RectTransform>("Twice", parent);
        auto* ctrl = root->AddComponent<SubUICtrl>();
        // The list is filled after AddComponent has returned, so the duplicate can only be noticed
        // later than that, once the controller sees its finished list.
        ctrl->subPanels = {SubPanelTemplate::Of<FadingSub>("UI/Sub/FadingSub"),
                           SubPanelTemplate::Of<FadingSub>("UI/Sub/FadingSub")};
        return root;
    });
    w.Engine.GetScene().Instantiate("UI/Sub/Twice");
    eng::TemplateRegistry::Instance().Unregister("UI/Sub/Twice");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("FadingSub"), std::string::npos);
}

TEST(SubPanel, UpdateDataHandsThePanelOnAsItsOwnClassOnly) {
    SubWorld w;
    w.Ctrl->Show<OtherSub>();
    AbstractSubPanel* sub = w.Ctrl->Live<OtherSub>();
    sub->UpdateData<FadingSub>([](FadingSub* s) { ++s->Updates; }); // a base class fits
    EXPECT_EQ(static_cast<FadingSub*>(sub)->Updates, 1);
    sub->UpdateData<OtherSub>(nullptr); // no callback: nothing
    w.Ctrl->Show<FadingSub>();
    // The other direction fails: the live panel is a plain FadingSub and not an OtherSub, so the
    // cast throws before the callback is run.
    EXPECT_THROW(w.Ctrl->Live<FadingSub>()->UpdateData<OtherSub>([](OtherSub*) {}), InvalidCastError);
}

} // namespace
} // namespace uitest

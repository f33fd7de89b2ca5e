/*
 * Assembles a camera-space canvas with its event system, lets the caller fill in the lower layers,
 * then puts the play area and the board on top. The callback gets a partly filled BoardScreen:
 * Camera, Screen, Canvas and Scaler are set, while Board is still null. AddFlash needs Screen, and
 * can run inside the callback or later on the returned struct.
 */
#include "game/InGame/BoardScreen.h"

#include "engine/input/EventSystem.h"
#include "engine/input/StandaloneInputModule.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/InGame/PipeFinishEffect.h"
#include "game/Manager/PipeManager.h"
#include "game/UI/UIForms/GameUIForm.h"
#include "game/UI/UIForms/TemplateKit.h"

BoardScreen BoardScreen::Build(eng::Scene& scene, const std::function<void(BoardScreen&)>& under) {
    BoardScreen s;
    s.Camera = scene.CreateObject("UICam")->AddComponent<eng::Camera>();
    eng::SceneObject* es = scene.CreateObject("EventSystem");
    es->AddComponent<eng::EventSystem>();
    es->AddComponent<eng::StandaloneInputModule>();

    s.Screen = scene.CreateObject<eng::RectTransform>("GameUIForm");
    s.Canvas = s.Screen->AddComponent<eng::Canvas>();
    s.Canvas->RenderMode = eng::CanvasRenderMode::ScreenSpaceCamera;
    s.Canvas->WorldCamera = s.Camera;
    s.Scaler = s.Screen->AddComponent<eng::CanvasScaler>();
    if (under)
        under(s);

    eng::SceneObject* area = scene.CreateObject<eng::RectTransform>("PlayArea", s.Screen);
    TemplateKit::Stretch(area);
    eng::SceneObject* boardObject = scene.CreateObject<eng::RectTransform>("Board", area);
    auto* r = static_cast<eng::RectTransform*>(boardObject->GetTransform());
    // A little below the middle, as on the game screen.
    r->SetSizeDelta({1080, 1300});
    r->SetAnchoredPosition({0, -60});
    s.Board = boardObject->AddComponent<PipeManager>();
    return s;
}

PipeFinishEffect* BoardScreen::AddFlash() {
    eng::SceneObject* flash = Screen->GetScene().CreateObject<eng::RectTransform>("PipeFinishEffect", Screen);
    TemplateKit::Stretch(flash);
    Flash = flash->AddComponent<PipeFinishEffect>();
    auto* light = flash->AddComponent<eng::Image>();
    // The image covers the whole screen, so it must let taps through to the board, and it starts
    // fully transparent so that nothing shows before a flash.
    light->RaycastTarget = false;
    light->SetColor({0, 0, 0, 0});
    // Both looks of the effect drive this one image. The particle handles are not set here, and
    // the effect skips empty ones.
    Flash->newFullScreenLight = light;
    Flash->fullScreenLight = light;
    // The form is told only at this moment, so set Form before calling; one added later would not
    // know the flash.
    if (Form)
        Form->pipeFinishEffect = Flash;
    return Flash;
}

#pragma once
// The consent form of our consent-library stand-in: a pop-up with a title, the text on data use
// and one button that agrees and closes it. The back key does not close it. Stored template
// "UI/ConsentFormUIForm"; the screen manager owns the object.
#include <string_view>

#include "engine/ui/Button.h"
#include "packages/com.vortan.ui/Runtime/Panels/PopUIPanel.h"

class ConsentFormUIForm : public Vortan::UI::Panels::PopUIPanel {
public:
    static constexpr std::string_view TemplatePath = "UI/ConsentFormUIForm";

    eng::Handle<eng::Button> btnAgree;

    static void EnsureRegistered();

protected:
    void Awake() override;
};

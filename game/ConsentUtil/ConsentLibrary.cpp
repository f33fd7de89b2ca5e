#include "game/ConsentUtil/ConsentLibrary.h"

#include "engine/core/Log.h"
#include "game/ConsentUtil/ConsentFormUIForm.h"
#include "packages/com.vortan.ui/Runtime/IUIManager.h"

namespace {

ConsentLibrary& Shared() {
    static ConsentLibrary library;
    return library;
}

} // namespace

ConsentLibrary* ConsentLibrary::getInstance() { return &Shared(); }

void ConsentLibrary::onCreate(Vortan::UI::IUIManager* activity) {
    if (m_Shown > 0)
        return;
    ++m_Shown;
    eng::Log::Info("Consent library: the consent form is shown");
    if (!activity)
        return;
    ConsentFormUIForm::EnsureRegistered();
    activity->ShowUI<ConsentFormUIForm>();
}

void ConsentLibrary::OnAgree() {
    m_Agreed = true;
    eng::Log::Info("Consent library: the player agreed");
}

void ConsentLibrary::ResetForTests() { Shared() = ConsentLibrary{}; }

/*
 * Decides whether the consent form has to appear and stores the answer. onCreate reads the answer
 * file and, if it holds no agreement, counts a showing and opens the form; the form's button comes
 * back through OnAgree, which writes the file.
 */
#include "game/ConsentUtil/ConsentLibrary.h"

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/JsonFile.h"
#include "engine/storage/OutsideFile.h"
#include "game/ConsentUtil/ConsentFormUIForm.h"
#include "packages/com.vortan.ui/Runtime/IUIManager.h"

namespace {

ConsentLibrary& Shared() {
    static ConsentLibrary library;
    return library;
}

} // namespace

ConsentLibrary* ConsentLibrary::getInstance() { return &Shared(); }

std::filesystem::path ConsentLibrary::AnswerFile() { return eng::DataFolder::Path() / "consent.json"; }

void ConsentLibrary::onCreate(Vortan::UI::IUIManager* activity) {
    if (m_Shown > 0 || m_Agreed)
        return;
    if (std::optional<nlohmann::json> kept = eng::OutsideFile::ReadObject(AnswerFile(), "Consent library")) {
        // Only a boolean true counts as an answer: a missing key, false or the string "true" all
        // lead to the form.
        if (auto it = kept->find("agreed"); it != kept->end() && it->is_boolean() && it->get<bool>()) {
            m_Agreed = true;
            eng::Log::Info("Consent library: the player's answer is kept; no form");
            return;
        }
    }
    ++m_Shown;
    eng::Log::Info("Consent library: the consent form is shown");
    if (!activity)
        return;
    // ShowUI needs the template to exist, so it is registered first.
    ConsentFormUIForm::EnsureRegistered();
    activity->ShowUI<ConsentFormUIForm>();
}

void ConsentLibrary::OnAgree() {
    m_Agreed = true;
    eng::Log::Info("Consent library: the player agreed");
    if (!eng::JsonFile::WriteObject(AnswerFile(), nlohmann::json{{"agreed", true}}, "Consent library"))
        eng::Log::Warning("Consent library: the answer could not be kept; the form shows again next time");
}

// Assigning over the shared object keeps its address, so pointers from getInstance, such as the
// one ConsentUtil holds, stay valid.
void ConsentLibrary::ResetForTests() { Shared() = ConsentLibrary{}; }

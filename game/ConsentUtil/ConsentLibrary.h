#pragma once
// The consent-form library as the game calls it. No such library exists on this desktop, so
// this is our stand-in: handed the running activity (the screen manager that hosts screens),
// it shows the consent form and records that it did; the form is a one-button pop-up of ours.
// Like a consent library it keeps the player's answer (the data folder's "consent.json") and
// shows the form again only while no answer is kept, at most once per process. Process-wide,
// main thread only.
#include <filesystem>
#include <string>

namespace Vortan::UI {
class IUIManager;
}

class ConsentLibrary {
public:
    // The library's shared instance.
    static ConsentLibrary* getInstance();

    // Shows the form on `activity` unless an answer is kept or it was shown in this process. A
    // null activity (a run without screens) only records the showing.
    void onCreate(Vortan::UI::IUIManager* activity);

    int ShownCount() const { return m_Shown; }
    bool Agreed() const { return m_Agreed; }
    // The form's button: the answer is kept from here on.
    void OnAgree();
    // The file the answer is kept in.
    static std::filesystem::path AnswerFile();

    static void ResetForTests();

private:
    int m_Shown = 0;
    bool m_Agreed = false;
};

#pragma once
// The consent-form library as the game calls it. No such library exists on this desktop, so
// this is our stand-in: handed the running activity (the screen manager that hosts screens),
// it shows the consent form once per process and records that it did; the form is a one-button
// pop-up of ours. Process-wide, main thread only.
#include <string>

namespace Vortan::UI {
class IUIManager;
}

class ConsentLibrary {
public:
    // The library's shared instance.
    static ConsentLibrary* getInstance();

    // Shows the form on `activity` unless it was shown in this process. A null activity (a run
    // without screens) only records the showing.
    void onCreate(Vortan::UI::IUIManager* activity);

    int ShownCount() const { return m_Shown; }
    bool Agreed() const { return m_Agreed; }
    // The form's button.
    void OnAgree();

    static void ResetForTests();

private:
    int m_Shown = 0;
    bool m_Agreed = false;
};

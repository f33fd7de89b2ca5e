#pragma once
// The game's bridge to the consent-form library: one object, made on first use, that hands the
// running activity to the library. The splash calls it once, when its fade-out has ended.
#include <cstdint>

class ConsentLibrary;

class ConsentUtil {
public:
    static ConsentUtil& Instance();

    // Hands the current activity (the screen manager) to the library, which shows the form as
    // it decides.
    void onCreate();

    // The splash's call at the end of its fade-out: outside the editor, onCreate and the log
    // "ConsentUtil Init Complete: <ms>ms" with the start-up stopwatch's milliseconds; in the
    // editor nothing.
    static void StartAfterSplash(int64_t startupMilliseconds);

private:
    ConsentUtil();

    ConsentLibrary* consentUtil = nullptr;
};

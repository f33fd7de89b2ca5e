#pragma once
// The game's base for its experiments: the analytics and data services (fetched when the
// object is made, so both must be registered by then), the device's country, and the draw.
// The country comes from the phone's configuration; off a phone it is empty, which matches no
// target, so every country experiment places the player in None there.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/Experiment/BaseExperiment.h"
#include "game/Service/ICanGetLocator.h"

class IDataService;
class IFirebaseService;

class BaseZembraExperiment : public Vortan::Experiment::BaseExperiment, public virtual Vortan::VFramework::ICanGetLocator {
public:
    BaseZembraExperiment();

    Vortan::VFramework::IServiceLocator& GetLocator() override;
    std::string ToString() const override { return ToJson(); }

    // The device locale's two-letter country (logged) on a phone, else the empty text.
    static std::string GetCountry();
    // The source of every draw, a uniform float in [0, 1]; the engine's shared random source
    // unless set (tests give a seeded one, or fixed values). Empty goes back to the engine's.
    static void SetDraw(std::function<float()> draw);

protected:
    // One uniform draw in [0, 1].
    static float Draw();
    // A new object of class T read from a stored text.
    template <class T>
    static std::unique_ptr<Vortan::Experiment::BaseExperiment> Read(const std::string& data) {
        auto experiment = std::make_unique<T>();
        experiment->ReadJson(data);
        return experiment;
    }

    // For a country experiment: when the device's country is `country` the player is in the
    // target (true); otherwise the group is None and isTarget is left as it was (false).
    bool EnterTarget(std::string_view country);

    IFirebaseService* const firebaseService;
    IDataService* const dataService;
};

// An experiment aimed at new players, read back as its own class T.
template <class T>
class NewUserExperiment : public BaseZembraExperiment {
public:
    ExperimentTargetUser TargetUser() const override { return ExperimentTargetUser::NewUser; }
    std::unique_ptr<Vortan::Experiment::BaseExperiment> FromString(const std::string& data) const override {
        return Read<T>(data);
    }
};

#pragma once
// The pet's resource ("ScriptableObject/DogResource"): the template paths of its seven views and
// the localisation keys of its eighteen speech lists. Loaded once by the pet service and never
// changed; Check tells what an asset lacks, so a broken one is logged and refused at load.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Data/JsonField.h"

class DogResource {
public:
    static constexpr const char* Path = "ScriptableObject/DogResource";

    std::string dogNormal;
    std::string dogHappy;
    std::string dogSad1;
    std::string dogSad2;
    std::string dogSleep;
    std::string dogShadow;
    std::string dogNone;
    std::vector<std::string> sadSpeak1, sadSpeak2;
    std::vector<std::string> startSpeak1, startSpeak2, startSpeak3, startSpeak4, startSpeak5;
    std::vector<std::string> encourageSpeak1, encourageSpeak2, encourageSpeak3, encourageSpeak4;
    std::vector<std::string> praiseSpeak1, praiseSpeak2, praiseSpeak3;
    std::vector<std::string> interactSpeak1, interactSpeak2;
    std::vector<std::string> sleepSpeak;
    std::vector<std::string> firstSpeak;

    // What is wrong with the asset, one line each: a view whose template is not registered, a
    // speech list without keys, an empty key. Empty when it can be used.
    std::vector<std::string> Check() const;
    // The asset read through the checked reader; null (and logged) when it is missing, does not
    // fit the record or fails Check.
    static std::shared_ptr<const DogResource> Load();
};

VW_JSON_RECORD(DogResource, dogNormal, dogHappy, dogSad1, dogSad2, dogSleep, dogShadow, dogNone, sadSpeak1, sadSpeak2,
               startSpeak1, startSpeak2, startSpeak3, startSpeak4, startSpeak5, encourageSpeak1, encourageSpeak2,
               encourageSpeak3, encourageSpeak4, praiseSpeak1, praiseSpeak2, praiseSpeak3, interactSpeak1,
               interactSpeak2, sleepSpeak, firstSpeak)

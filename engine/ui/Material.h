#pragma once
// How a graphic is drawn beyond its colour: a shader name, a blend mode and named float
// properties that the game animates (a cloth's "_DissloveAmount", a wave's height). Shared by
// every graphic that points at it through a shared_ptr; Instantiate gives a graphic its own copy.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Object.h"

namespace eng {

enum class MaterialBlend { Alpha = 0, Additive = 1 };

class Material : public Object {
public:
    Material() = default;
    explicit Material(std::string shader, MaterialBlend blend = MaterialBlend::Alpha)
        : Shader(std::move(shader)), Blend(blend) {}

    std::string Name;
    std::string Shader = "UI/Default";
    MaterialBlend Blend = MaterialBlend::Alpha;
    // Multiplies the colour of everything drawn with the material.
    Color Tint = Color::White();

    bool HasFloat(std::string_view name) const { return m_Floats.find(name) != m_Floats.end(); }
    // 0 for a property that was never set, as a shader's default would be.
    float GetFloat(std::string_view name) const {
        auto it = m_Floats.find(name);
        return it == m_Floats.end() ? 0.0f : it->second;
    }
    void SetFloat(std::string_view name, float value) {
        auto it = m_Floats.find(name);
        if (it == m_Floats.end())
            m_Floats.emplace(std::string(name), value);
        else
            it->second = value;
    }
    const std::map<std::string, float, std::less<>>& Floats() const { return m_Floats; }

    // A new material with the same shader, blend, tint and properties ("new Material(template)").
    std::shared_ptr<Material> Instantiate() const {
        auto copy = std::make_shared<Material>(Shader, Blend);
        copy->Name = Name;
        copy->Tint = Tint;
        copy->m_Floats = m_Floats;
        return copy;
    }

private:
    std::map<std::string, float, std::less<>> m_Floats;
};

} // namespace eng

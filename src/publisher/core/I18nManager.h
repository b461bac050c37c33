#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "publisher/core/BaseManager.h"

namespace engine {
class Sprite;
}

namespace BrevantCorp::Larchwood {

class I18nElement;
class I18nResourcesManager;

/// Holds the language, which the first launch takes from the system, and keeps the registered labels in it.
class I18nManager final : public BaseManager {
public:
    static void Describe(engine::TypeBuilder<I18nManager>& type);

    /// The translation, or the key itself when there is none.
    std::string GetString(const std::string& key) const;
    /// The stored language when it has a table, else "EN".
    std::string GetLanguage() const;
    /// The flag of `GetLanguage()`.
    engine::Ref<engine::Sprite> GetCurrentStrite() const;
    void NextLanguages();

    void AddElement(engine::Ref<I18nElement> element) { _elements.push_back(element); }
    void DelElement(engine::Ref<I18nElement> element) { std::erase(_elements, element); }

    engine::Ref<I18nResourcesManager> i18NResourcesManager;
    engine::Event<> onChange;

private:
    void OnCreate() override;

    std::vector<engine::Ref<I18nElement>> _elements;
};

}  // namespace BrevantCorp::Larchwood

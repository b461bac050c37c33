#pragma once

#include <map>
#include <string>

#include "engine/ui/Sprite.h"
#include "publisher/core/AResourcesManager.h"

namespace BrevantCorp::Larchwood {

/// The translation tables, "I18n/<code>", each completed from "I18nBase/<code>", and the languages' flags.
class I18nResourcesManager final : public AResourcesManager {
public:
    using Table = std::map<std::string, std::string>;

    static void Describe(engine::TypeBuilder<I18nResourcesManager>& type);

    /// Null for a language that is not loaded.
    const Table* GetStrings(const std::string& lang) const;
    /// The key itself when there is no translation, with an error line if the language has others.
    std::string GetString(const std::string& key, const std::string& lang) const;
    engine::Ref<engine::Sprite> GetSprite(const std::string& lang) const;

    /// By language code, which is also the order they are loaded in.
    std::map<std::string, Table> i18ns;

private:
    void OnCreate() override;
};

}  // namespace BrevantCorp::Larchwood

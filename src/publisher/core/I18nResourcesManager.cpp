/*
 * Builds one text table per language at creation and answers lookups from them. Only codes found
 * in "I18n" become languages; a table that exists in "I18nBase" alone is not offered.
 */
#include "publisher/core/I18nResourcesManager.h"

#include "engine/assets/TypeBuilder.h"
#include "publisher/core/BVDataManager.h"
#include "publisher/core/BVManager.h"
#include "publisher/core/I18nTable.h"

namespace BrevantCorp::Larchwood {

void I18nResourcesManager::Describe(engine::TypeBuilder<I18nResourcesManager>& type) {
    type.Base<AResourcesManager>();
    type.ExecutionOrder(-15);
}

void I18nResourcesManager::OnCreate() {
    const auto bases = LoadDictionary<I18nTable>("I18nBase");
    for (const auto& [code, table] : LoadDictionary<I18nTable>("I18n")) {
        // The texts are moved, not copied, so the loaded asset no longer holds them.
        Table& texts = i18ns[code] = std::move(table->texts);
        // merge adds only keys that the language lacks: if both tables have "play", the language's
        // own text stays.
        if (bases.contains(code)) texts.merge(bases.at(code)->texts);
    }
    UnloadUnusedAssets();
}

const I18nResourcesManager::Table* I18nResourcesManager::GetStrings(const std::string& lang) const {
    const auto table = i18ns.find(lang);
    return table == i18ns.end() ? nullptr : &table->second;
}

std::string I18nResourcesManager::GetString(const std::string& key, const std::string& lang) const {
    const Table* table = GetStrings(lang);
    // A missing or empty table gives the key back without an error line, unlike a single missing
    // entry below.
    if (!table || table->empty()) return key;
    if (const auto entry = table->find(key); entry != table->end()) return entry->second;
    engine::Log::Error("[BVManager.i18nManager] Couldn't find the {} translation for \"{}\"",
                       BVManager::instance->dataManager()->GetLanguage(), key);
    return key;
}

engine::Ref<engine::Sprite> I18nResourcesManager::GetSprite(const std::string& lang) const {
    return Load<engine::Sprite>("Sprites/I18n/" + lang + ".svg");
}

}  // namespace BrevantCorp::Larchwood

/*
 * Chooses the language and answers text lookups from the resource manager's tables. The choice is
 * kept in the data manager, so it outlasts the run. NextLanguages stores the new code first, then
 * refreshes the labels, which read that code back through GetString.
 */
#include "publisher/core/I18nManager.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/device/DeviceInfo.h"
#include "publisher/core/BVDataManager.h"
#include "publisher/core/BVManager.h"
#include "publisher/core/I18nElement.h"
#include "publisher/core/I18nResourcesManager.h"
#include "publisher/core/LanguageCodes.h"

namespace BrevantCorp::Larchwood {

void I18nManager::Describe(engine::TypeBuilder<I18nManager>& type) {
    type.Base<BaseManager>();
    // One step after the data and resource managers' -15, since OnCreate already reads the data
    // manager.
    type.ExecutionOrder(-14);
    type.Field("i18NResourcesManager", &I18nManager::i18NResourcesManager);
}

void I18nManager::OnCreate() {
    BVMANAGER->SetI18nManager(this);
    BVDataManager& data = *BVMANAGER->dataManager();
    if (!data.HasLanguage()) data.SetLanguage(std::string(LanguageCodeOf(engine::SystemLanguage())));
}

std::string I18nManager::GetString(const std::string& key) const {
    const std::string text = i18NResourcesManager->GetString(key, BVMANAGER->dataManager()->GetLanguage());
    // An entry whose translation is empty also shows its key.
    return text.empty() ? key : text;
}

std::string I18nManager::GetLanguage() const {
    const std::string stored = BVMANAGER->dataManager()->GetLanguage();
    return i18NResourcesManager->GetStrings(stored) ? stored : "EN";
}

engine::Ref<engine::Sprite> I18nManager::GetCurrentStrite() const {
    return i18NResourcesManager->GetSprite(GetLanguage());
}

void I18nManager::NextLanguages() {
    const auto& tables = i18NResourcesManager->i18ns;
    if (tables.empty()) return;
    auto next = tables.find(GetLanguage());
    // Goes round in code order: with DE, EN and FR, EN leads to FR and FR back to DE. The first
    // test keeps the end iterator from being advanced.
    if (next == tables.end() || ++next == tables.end()) next = tables.begin();
    BVMANAGER->dataManager()->SetLanguage(next->first);

    for (const engine::Ref<I18nElement>& element : _elements) element->UpdateText();
    // Comes last, so listeners find the registered labels already translated.
    onChange.Invoke();
}

}  // namespace BrevantCorp::Larchwood

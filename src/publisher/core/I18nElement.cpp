/*
 * Translates a label at creation and registers it with the language manager, which calls
 * UpdateText again when the language changes.
 */
#include "publisher/core/I18nElement.h"

#include "engine/ui/Text.h"
#include "publisher/core/BVManager.h"
#include "publisher/core/I18nManager.h"

namespace BrevantCorp::Larchwood {

void I18nElement::OnCreate() {
    _text = GetComponent<engine::Text>();
    if (!_text) {
        engine::Log::Error("Text component not found for translation");
        return;
    }
    // Read before UpdateText replaces the label's text, or the key would be lost.
    _key = _text->GetText();
    UpdateText();
    BVManager::instance->i18nManager()->AddElement(this);
}

void I18nElement::UpdateText() {
    if (_text) _text->SetText(BVManager::instance->i18nManager()->GetString(_key));
}

void I18nElement::OnDestroyNotQuitting() {
    // A component without a label was never registered.
    if (_text) BVManager::instance->i18nManager()->DelElement(this);
}

}  // namespace BrevantCorp::Larchwood

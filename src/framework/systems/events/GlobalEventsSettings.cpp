/*
 * Describes, completes and validates the list of event names. The framework's own two names are
 * added on construction and again on saving, so removing them from the list does not last.
 */
#include "framework/systems/events/GlobalEventsSettings.h"

void GlobalEventElement::Describe(engine::TypeBuilder<GlobalEventElement>& type) {
    type.Field("name", &GlobalEventElement::name)
        .Hint("Название события (на английском, без пробелов и специальных символов)");
}

void GlobalEventsSettings::Describe(engine::TypeBuilder<GlobalEventsSettings>& type) {
    type.Field("events", &GlobalEventsSettings::events).Hint("Список глобальных событий");
}

void GlobalEventsSettings::Save() {
    AddFrameworkEvents();
    KelvaneSystemSettings::Save();
}

bool GlobalEventsSettings::ValidateAll() const {
    // Without valueChanged the result is false whatever the names are; Check sets it just before
    // calling this.
    return valueChanged && ValidateStringsBase(events, &GlobalEventElement::name) &&
           ValidateDuplicateBase(events, &GlobalEventElement::name);
}

void GlobalEventsSettings::AddFrameworkEvents() {
    for (const char* name : {"ProgressLevelChanged", "XPChanged"}) {
        // The count keeps a name from being added twice, which the duplicate check would reject.
        if (std::ranges::count(events, name, &GlobalEventElement::name) == 0) events.push_back({name});
    }
}

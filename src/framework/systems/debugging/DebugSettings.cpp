/*
 * Registers the log's switches and word lists as named fields with hints for whoever edits them.
 * The list of keywords consists of elements that have a description of their own, while the
 * excluded words are plain strings.
 */
#include "framework/systems/debugging/DebugSettings.h"

namespace Kelvane::Systems::Debugging {

void ConsoleModeElement::Describe(engine::TypeBuilder<ConsoleModeElement>& type) {
    // A keyword that is switched off stays in the list but matches nothing, so a filter can be
    // changed without retyping its words.
    type.Field("enabled", &ConsoleModeElement::enabled)
        .Hint("Использовать ли данное ключевое слово в текущем фильтре");
    type.Field("key", &ConsoleModeElement::key).Hint("Ключевое слово (с учётом регистра)");
}

void DebugSettings::Describe(engine::TypeBuilder<DebugSettings>& type) {
    type.Field("enableConsole", &DebugSettings::enableConsole).Hint("Включить логгирование");
    type.Field("enableKelvaneMessages", &DebugSettings::enableKelvaneMessages);
    type.Field("enableFilter", &DebugSettings::enableFilter)
        .Hint("Фильтровать ли сообщения (пропускать только те, что содержат что-то из списка ключевых слов)");
    type.Field("keywords", &DebugSettings::keywords)
        .Hint("Ключевые слова, сообщения которые их содержат будут пропущены в логи");
    // Works independently of the keyword filter. With both on, a message needs a keyword and must
    // hold no excluded word.
    type.Field("enableExceptFilter", &DebugSettings::enableExceptFilter)
        .Hint("Фильтровать ли сообщения (не пропускать те, что содержат что-то из списка слов-исключений)");
    type.Field("consoleExceptWords", &DebugSettings::consoleExceptWords)
        .Hint("Сообщения с какими словами необходимо пропускать и не записывать в логи");
}

}  // namespace Kelvane::Systems::Debugging

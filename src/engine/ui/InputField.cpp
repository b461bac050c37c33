/*
 * Edits a label's text by replacing ranges of it. Keystrokes arrive in `Type`: typed text replaces
 * the selection, and an `EditKey` becomes a replacement, a move of the caret or the end of the
 * edit. Selections are byte offsets with `begin` not after `end`, and an empty one is the caret.
 * The label gets a copy of the selection, which `EndEdit` clears.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Utf8.h"

namespace engine {

void InputField::Describe(TypeBuilder<InputField>& type) {
    type.Base<Control>();
    type.Field("label", &InputField::label);
}

void InputField::Check(std::vector<std::string>& findings) const {
    if (!label) findings.push_back("an input field needs a label");
}

void InputField::SetText(const std::string& text) {
    label->SetText(text);
    if (EventSystem::Focused() == this) Select({text.size(), text.size()});
}

void InputField::Activate() {
    // A second click must not replace `textBeforeEdit`, or cancelling would return to a
    // half-edited text.
    if (EventSystem::Focused() == this) return;
    EventSystem::Focus(this);
    textBeforeEdit = GetText();
    Select({0, textBeforeEdit.size()});
}

void InputField::Type(const Keystroke& keystroke) {
    if (const auto* typed = std::get_if<std::string>(&keystroke)) {
        Replace(selection, *typed);
    } else {
        Press(std::get<EditKey>(keystroke));
    }
}

void InputField::Press(EditKey key) {
    const std::string& text = GetText();
    const bool isCaret = selection.begin == selection.end;
    // With a range selected, Backspace and Delete remove just that range, and Left and Right put
    // the caret at its start or end.
    const std::size_t before = isCaret ? utf8::Previous(text, selection.begin) : selection.begin;
    const std::size_t after = isCaret ? utf8::Next(text, selection.end) : selection.end;
    switch (key) {
        case EditKey::Backspace:
            return Replace({before, selection.end}, "");
        case EditKey::Delete:
            return Replace({selection.begin, after}, "");
        case EditKey::Left:
            return Select({before, before});
        case EditKey::Right:
            return Select({after, after});
        case EditKey::Home:
            return Select({0, 0});
        case EditKey::End:
            return Select({text.size(), text.size()});
        case EditKey::Cancel:
            SetText(textBeforeEdit);
            [[fallthrough]];
        case EditKey::Confirm:
            return EventSystem::Focus(nullptr);
    }
}

void InputField::EndEdit() {
    label->SetSelection(std::nullopt);
    // A copy, since a listener may set the text that `GetText` refers to.
    OnEndEdit.Invoke(std::string(GetText()));
}

void InputField::Replace(Text::Selection range, const std::string& replacement) {
    // Replacing 1..3 of "hello" with "a" gives "halo" and puts the caret at 1 + 1 = 2.
    label->SetText(std::string(GetText()).replace(range.begin, range.end - range.begin, replacement));
    const std::size_t caret = range.begin + replacement.size();
    Select({caret, caret});
}

void InputField::Select(Text::Selection range) {
    selection = range;
    label->SetSelection(range);
}

}  // namespace engine

#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

namespace engine {

/// One line of editable text, shown in `label`. An edit starts with everything selected, so typing replaces
/// it, and ends when it is confirmed or cancelled, or the field is left or hidden.
class InputField final : public Control {
public:
    static void Describe(TypeBuilder<InputField>& type);

    const std::string& GetText() const { return label->GetText(); }
    void SetText(const std::string& text);

    /// Takes the keyboard.
    void Activate();
    void Click() override { Activate(); }

    /// A cancelled edit ends with the text that it began with.
    Event<const std::string&> OnEndEdit;

private:
    friend class EventSystem;

    void Check(std::vector<std::string>& findings) const override;
    void Type(const Keystroke& keystroke);
    void Press(EditKey key);
    void EndEdit();
    void Replace(Text::Selection range, const std::string& replacement);
    void Select(Text::Selection range);

    Ref<Text> label;

    std::string textBeforeEdit;
    Text::Selection selection;
};

}  // namespace engine

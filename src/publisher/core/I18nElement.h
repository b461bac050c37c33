#pragma once

#include <string>

#include "publisher/core/BaseManager.h"

namespace engine {
class Text;
}

namespace BrevantCorp::Larchwood {

/// Translates the label on its object. The authored text is the key.
class I18nElement final : public BaseManager {
public:
    void UpdateText();

private:
    void OnCreate() override;
    void OnDestroyNotQuitting() override;

    std::string _key;
    engine::Ref<engine::Text> _text;
};

}  // namespace BrevantCorp::Larchwood

#pragma once

#include <map>
#include <string>

#include "engine/assets/Asset.h"

namespace BrevantCorp::Larchwood {

/// One language's texts: a JSON object from key to translation, in a file named after the language's code.
class I18nTable final : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<I18nTable>& type);

    std::map<std::string, std::string> texts;

private:
    void Load(const engine::DataNode& document) override;
};

}  // namespace BrevantCorp::Larchwood

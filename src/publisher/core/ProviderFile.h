#pragma once

#include "engine/assets/Asset.h"

namespace BrevantCorp::Larchwood {

/// A file that the configuration import stored for an outside provider, which alone knows its content.
class ProviderFile final : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<ProviderFile>& type);

private:
    void Load(const engine::DataNode&) override {}
};

}  // namespace BrevantCorp::Larchwood

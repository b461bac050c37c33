#pragma once

#include <string_view>

#include "framework/systems/resources/Resource.h"

namespace Utilities {

/// A resource that lives in the preference store. Its count is never negative, and every write, even of the
/// count it has, is announced and stored.
class PlayerPrefsResource : public Kelvane::Systems::Resources::Resource {
public:
    static void Describe(engine::TypeBuilder<PlayerPrefsResource>& type) { type.Base<Resource>(); }

    void GetSavedValue() override;
    int GetCurrentValue() const override { return _currentValue; }
    /// Ignores a sum that does not fit.
    void Add(int count) override;
    void Take(int count) override;
    void Set(int count) override;

protected:
    virtual std::string_view PlayerPrefsKey() const = 0;
    virtual int DefaultValue() const = 0;

private:
    void SetCurrentValue(int value);

    int _currentValue = 0;
};

}  // namespace Utilities

#pragma once

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "framework/miscellaneous/NameHash.h"
#include "framework/miscellaneous/StaticScriptableObject.h"

namespace Kelvane::Systems {

/// The settings asset of a system. Its elements have names, from which enumeration members are made.
template <class T>
class KelvaneSystemSettings : public Miscellaneous::StaticScriptableObject<T> {
public:
    /// A file that is being checked counts as edited.
    void Check(std::vector<std::string>& findings) const override {
        ValueChanged();
        if (!ValidateAll()) findings.push_back("names must be unique and match ^[A-Za-z][A-Za-z0-9]*$");
    }

protected:
    void ValueChanged() const { valueChanged = true; }
    virtual bool ValidateAll() const = 0;
    /// For editing tools, before they write the asset.
    virtual void Save() {}

    template <class Item, class NameOf>
    static bool ValidateStringsBase(const std::vector<Item>& items, NameOf nameOf) {
        return std::ranges::all_of(items, IsMemberName, nameOf);
    }

    template <class Item, class KeyOf>
    static bool ValidateDuplicateBase(const std::vector<Item>& items, KeyOf keyOf) {
        std::set<std::string> keys;
        for (const Item& item : items) keys.insert(std::invoke(keyOf, item));
        return keys.size() == items.size();
    }

    /// The first item whose name hashes to the member's value, or null.
    template <class Item, class Enum>
    static const Item* FindByName(const std::vector<Item>& items, std::string Item::*name, Enum member) {
        for (const Item& item : items) {
            if (static_cast<Enum>(Miscellaneous::NameHash(item.*name)) == member) return &item;
        }
        return nullptr;
    }

    mutable bool valueChanged = false;

private:
    static bool IsMemberName(const std::string& name) {
        const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
        return !name.empty() && isLetter(name.front()) &&
               std::ranges::all_of(name, [&](char c) { return isLetter(c) || (c >= '0' && c <= '9'); });
    }
};

}  // namespace Kelvane::Systems

#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Enum.h"

// Marks on described fields, which tell an inspecting tool how to offer them. The game does not read them.

namespace BrevantCorp::Larchwood {

/// Hides the field while the named bool field equals the value.
struct BvBoolHideAttribute {
    std::string ConditionalSourceField;
    bool HideWhenEqualToValue = false;
};

/// Ties the field to some values of the named enumeration field, kept by name.
struct BvEnumShowAttribute {
    template <class... E>
    explicit BvEnumShowAttribute(std::string conditionalSourceField, E... enumValues) {
        Setup(std::move(conditionalSourceField), {engine::EnumName(enumValues)...});
    }

    void Setup(std::string conditionalSourceField, std::vector<std::string> hideWhenEqualToValues) {
        ConditionalSourceField = std::move(conditionalSourceField);
        HideWhenEqualToValues = std::move(hideWhenEqualToValues);
    }

    std::string ConditionalSourceField;
    std::vector<std::string> HideWhenEqualToValues;
};

/// The field is shown but cannot be edited.
struct BvReadOnlyAttribute {};

/// The field is stored but not shown.
struct HiddenField {};

/// The field holds one of the project's tags.
struct BvTagSelectorAttribute {
    bool UseDefaultTagFieldDrawer = false;
};

}  // namespace BrevantCorp::Larchwood

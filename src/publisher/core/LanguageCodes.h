#pragma once

#include <string_view>

namespace BrevantCorp::Larchwood {

/// The code of the translation table for a system language (ISO 639); "EN" for a language not listed.
std::string_view LanguageCodeOf(std::string_view systemLanguage);

}  // namespace BrevantCorp::Larchwood

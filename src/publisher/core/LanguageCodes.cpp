/*
 * Finds a translation table's code by walking a fixed list, with English as the fallback.
 */
#include "publisher/core/LanguageCodes.h"

#include <utility>

namespace BrevantCorp::Larchwood {

namespace {

// Several languages share a table: "hr", "bs" and "sr" all give "SH". Some codes differ from the
// system's, such as "he", which gives "IW", so upper-casing the input would not do.
constexpr std::pair<std::string_view, std::string_view> CODES[] = {
    {"af", "AF"}, {"ar", "AR"}, {"be", "RU"}, {"bg", "BG"}, {"bs", "SH"}, {"ca", "ES"}, {"cs", "CS"},
    {"da", "DA"}, {"de", "DE"}, {"el", "EL"}, {"en", "EN"}, {"es", "ES"}, {"et", "ET"}, {"eu", "ES"},
    {"fi", "FI"}, {"fo", "FO"}, {"fr", "FR"}, {"he", "IW"}, {"hr", "SH"}, {"hu", "HU"}, {"id", "IN"},
    {"is", "IS"}, {"it", "IT"}, {"ja", "JA"}, {"ko", "KO"}, {"lt", "LT"}, {"lv", "LV"}, {"nb", "NO"},
    {"nl", "NL"}, {"nn", "NO"}, {"no", "NO"}, {"pl", "PL"}, {"pt", "PT"}, {"ro", "RO"}, {"ru", "RU"},
    {"sh", "SH"}, {"sk", "SK"}, {"sl", "SL"}, {"sr", "SH"}, {"sv", "SV"}, {"th", "TH"}, {"tr", "TR"},
    {"uk", "RU"}, {"vi", "VI"}, {"zh", "ZH"},
};

}  // namespace

std::string_view LanguageCodeOf(std::string_view systemLanguage) {
    for (const auto& [language, code] : CODES) {
        // The whole text must match, case included: "pt" gives "PT", but "pt-BR" falls through to
        // "EN".
        if (language == systemLanguage) return code;
    }
    return "EN";
}

}  // namespace BrevantCorp::Larchwood

/*
 * Reads the whole document as one map, for files from either folder, so the texts sit at the top
 * level.
 */
#include "publisher/core/I18nTable.h"

#include "engine/assets/TypeBuilder.h"

namespace BrevantCorp::Larchwood {

void I18nTable::Describe(engine::TypeBuilder<I18nTable>& type) {
    type.Folder("resources/I18n");
    type.Folder("resources/I18nBase");
}

void I18nTable::Load(const engine::DataNode& document) {
    engine::ReadValue(document, texts);
}

}  // namespace BrevantCorp::Larchwood

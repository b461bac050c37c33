/*
 * Registers the ".plist" files of one folder as assets without reading their content.
 */
#include "publisher/core/ProviderFile.h"

#include "engine/assets/TypeBuilder.h"

namespace BrevantCorp::Larchwood {

void ProviderFile::Describe(engine::TypeBuilder<ProviderFile>& type) {
    type.Folder("Larchwood");
    type.FileExtension(".plist");
}

}  // namespace BrevantCorp::Larchwood

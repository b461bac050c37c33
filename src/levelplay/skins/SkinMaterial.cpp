/*
 * Lets data set the mesh and the materials it receives.
 */
#include "levelplay/skins/SkinMaterial.h"

void SkinMaterial::Describe(engine::TypeBuilder<SkinMaterial>& type) {
    type.Field("skin", &SkinMaterial::skin);
    type.Field("materials", &SkinMaterial::materials);
}

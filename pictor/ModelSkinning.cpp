/*
 * The empty render() replaces Model's drawing, so nothing reaches the GPU.
 */
#include "pictor/ModelSkinning.h"

namespace YarrimPT
{
ModelSkinning::ModelSkinning() {}

ModelSkinning::~ModelSkinning() {}

void ModelSkinning::render() {}
}

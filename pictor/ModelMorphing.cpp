/*
 * The empty render() replaces Model's drawing, so no GPU call is made.
 */
#include "pictor/ModelMorphing.h"

namespace YarrimPT
{
ModelMorphing::ModelMorphing() {}

ModelMorphing::~ModelMorphing() {}

void ModelMorphing::render() {}
}

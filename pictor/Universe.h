#pragma once

#include "foundation/keel/CreateableFromFile.h"
#include "pictor/ICamera.h"
#include "pictor/IUniverse.h"

namespace YarrimPT
{
// Content the camera selects from: the current item is what it sees.
class Universe : public YarrimKeel::CreateableFromFile, public IUniverse
{
public:
    virtual ~Universe();

protected:
    Universe();

    void setCamera(ICamera* camera) override;
    void compile() override;

    ICamera* camera;
};
}

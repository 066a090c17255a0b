#pragma once

namespace YarrimKeel
{

// Anything that is started, stopped and asked whether it runs.
class IEngine
{
public:
    virtual ~IEngine() {}
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isRunning() = 0;

protected:
    IEngine() {}
    IEngine(const IEngine&) {}
    IEngine& operator=(const IEngine&) { return *this; }
};

}   // namespace YarrimKeel

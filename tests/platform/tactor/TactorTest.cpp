/*
 * Checks that a Tactor, used directly or as an IEngine, runs only between start() and stop(), and
 * that a copy takes over the running state but shares no later change.
 */
#include "foundation/tactor/Tactor.h"

#include <gtest/gtest.h>

#include <memory>

using YarrimTC::Tactor;

TEST(Tactor, RunsFromStartUntilStop)
{
    std::unique_ptr<YarrimKeel::IEngine> engine(new Tactor());
    EXPECT_FALSE(engine->isRunning());
    // Stopping is allowed before any start and twice in a row.
    engine->stop();
    EXPECT_FALSE(engine->isRunning());
    engine->start();
    EXPECT_TRUE(engine->isRunning());
    engine->stop();
    engine->stop();
    EXPECT_FALSE(engine->isRunning());
}

TEST(Tactor, CopiesTakeTheStateAndStayIndependent)
{
    Tactor started;
    started.start();
    Tactor copied(started);
    Tactor assigned;
    assigned = started;
    EXPECT_TRUE(copied.isRunning());
    EXPECT_TRUE(assigned.isRunning());

    copied.stop();
    EXPECT_TRUE(started.isRunning());
    EXPECT_TRUE(assigned.isRunning());
}

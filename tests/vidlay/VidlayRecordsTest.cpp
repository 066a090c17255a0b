/*
 * Checks the plain records that pass API, monitor and effect data around: their empty defaults,
 * the ban on copying the owning lists, and that clear frees a list and resets it. The ban is
 * checked at compile time, so breaking it stops the build.
 */
#include "vidlay/VidlayEffectParameter.h"
#include "vidlay/VidlayINFOS.h"
#include "vidlay/VidlayMONITORS.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace YarrimVidlay;

namespace
{

// The lists own raw arrays: a copy would free them twice.
// NOLINTBEGIN(misc-redundant-expression): the two traits differ, though both are false
static_assert(!std::is_copy_constructible<VidlayINFOS>::value && !std::is_copy_assignable<VidlayINFOS>::value,
              "the API list is not copied");
static_assert(!std::is_copy_constructible<VidlayMONITORS>::value && !std::is_copy_assignable<VidlayMONITORS>::value,
              "the monitor list is not copied");
static_assert(!std::is_copy_constructible<VidlayMONITOR>::value && !std::is_copy_assignable<VidlayMONITOR>::value,
              "a monitor is not copied");
// NOLINTEND(misc-redundant-expression)

TEST(VidlayRecordsTest, DefaultsAreEmpty)
{
    const VidlayEffectParameter parameter;
    EXPECT_EQ(nullptr, parameter.value);
    EXPECT_EQ(-1, parameter.reserved);
    EXPECT_EQ(nullptr, parameter.name);

    const VidlayMONITOR monitor;
    EXPECT_EQ(nullptr, monitor.modes);
    EXPECT_EQ(0u, monitor.modeCount);
    EXPECT_EQ("", monitor.name);
}

TEST(VidlayRecordsTest, ClearingAListFreesItAndCanBeRepeated)
{
    VidlayINFOS infos;
    infos.infos = new VidlayINFO[10];
    // Slot 9 lies beyond the count of 1 yet its string holds heap memory, so clear has to free the
    // whole array and not just the counted entries.
    infos.infos[9].name = "a name long enough to live on the heap, not in the string";
    infos.count = 1;
    infos.clear();
    EXPECT_EQ(nullptr, infos.infos);
    EXPECT_EQ(0u, infos.count);
    // The first call left a null array and a zero count, which a further call must accept.
    infos.clear();

    VidlayMONITORS monitors;
    monitors.monitors = new VidlayMONITOR[2];
    monitors.count = 2;
    // The mode array belongs to its monitor, so clearing the outer list must release it as well;
    // the test does not delete it.
    monitors.monitors[1].modes = new VidlayDISPLAYMODE[3];
    monitors.monitors[1].modeCount = 3;
    monitors.clear();
    EXPECT_EQ(nullptr, monitors.monitors);
    EXPECT_EQ(0u, monitors.count);
}

}   // namespace

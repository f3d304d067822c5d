// The cross-promotion reporter: one event per state with the package, its line first, and a
// state past the table logged without a report.

#include "services/FlurryReport.hpp"

#include "ReporterTest.hpp"

namespace services::test {
namespace {

using ::testing::ElementsAre;

using FlurryReportTest = ReporterTest;

TEST_F(FlurryReportTest, EachStateIsAnEventWithThePackage) {
    FlurryReport::PushStateReport(0, "com.example.glyphora");
    FlurryReport::PushStateReport(1, "com.example.glyphora");
    FlurryReport::PushStateReport(2, "com.example.tarrock");
    FlurryReport::PushStateReport(3, "com.example.tarrock");
    EXPECT_THAT(sent(), ElementsAre(Sent{"PushShow", "pkg", "com.example.glyphora"}, Sent{"PushClick", "pkg", "com.example.glyphora"},
                                    Sent{"PushInstalled", "pkg", "com.example.tarrock"}));
    EXPECT_TRUE(world.logged("Flurry:PushState:PushInstalled:com.example.tarrock"));
    EXPECT_TRUE(world.logged("FlurryReport.PushStateReport: 3 is past"));
}

} // namespace
} // namespace services::test

// The user job data/ArcSmoothing.uiscript, run through lwhost as a user runs it: a wavy polyline and a
// contour inside a group smoothed into arcs with the value 5; OK leaves the smoothed curves in their
// sources' places and the sources gone.

#include "HostFixture.h"

#include <sstream>
#include <string>

#include "SampleJobs.h"

namespace {

class ArcSmoothingJobTest : public HostFixture {};

TEST_F(ArcSmoothingJobTest, TheSmoothedCurvesReplaceTheirSourcesAndTheContourStaysInItsGroup)
{
    SampleScriptRun run;
    ASSERT_TRUE(RunSampleScript(userDir(), "ArcSmoothing.uiscript", run));
    EXPECT_NE(run.transcript.find("dialog ArcSmootherDialog \"Arc Smoothing\" (layout)"), std::string::npos)
        << run.transcript;
    EXPECT_NE(run.transcript.find("edit 10 \"5\""), std::string::npos);
    EXPECT_NE(run.transcript.find("ended: 1 (OK)"), std::string::npos);
    EXPECT_NE(run.transcript.find("command ArcSmoothing: result 1"), std::string::npos);

    // The sources are gone: no named shape is left, and no NURBS curve made along the way.
    EXPECT_EQ(run.dump.find("\"Wave\""), std::string::npos) << run.dump;
    EXPECT_EQ(run.dump.find("\"Contour\""), std::string::npos) << run.dump;
    EXPECT_EQ(run.dump.find("curve3d"), std::string::npos) << run.dump;
    // The group holds the smoothed contour, the layer the smoothed wave; both of arcs and corners only.
    const size_t group = run.dump.find("group \"Parts\"");
    ASSERT_NE(group, std::string::npos) << run.dump;
    const size_t inside = run.dump.find("\n      #", group);
    ASSERT_NE(inside, std::string::npos) << run.dump;
    EXPECT_NE(run.dump.substr(inside, run.dump.find('\n', inside + 1) - inside).find(" plugin path="), std::string::npos)
        << "the contour object: " << run.dump;
    // The object's path among its members (the drawn outline comes first).
    const size_t pathId = run.dump.find(" plugin path=#", inside);
    ASSERT_NE(pathId, std::string::npos) << run.dump;
    const std::string id = run.dump.substr(pathId + 13, run.dump.find_first_of(" \n", pathId + 13) - pathId - 13);
    const size_t path = run.dump.find("\n        " + id + " ", inside);
    ASSERT_NE(path, std::string::npos) << id << run.dump;
    const std::string contour = run.dump.substr(path, run.dump.find('\n', path + 1) - path);
    EXPECT_NE(contour.find("polyline closed"), std::string::npos) << contour;
    EXPECT_NE(contour.find(";3;"), std::string::npos) << "arc vertices: " << contour;
    const size_t wave = run.dump.find("\n    #", inside);
    ASSERT_NE(wave, std::string::npos) << run.dump;
    const std::string smoothed = run.dump.substr(wave, run.dump.find('\n', wave + 1) - wave);
    EXPECT_NE(smoothed.find("polyline open vertices=(0,0)"), std::string::npos) << smoothed;
    EXPECT_NE(smoothed.find(";3;"), std::string::npos) << smoothed;
    for (const char* curveKind : {";1;", ";2;"})
        EXPECT_EQ(run.dump.find(curveKind, group), std::string::npos) << "no curve vertex is left";
}

}  // namespace

// The user job of "Create NC Machinings": the sample drawing of plain shapes (data/Drawings/NCShapes.txt)
// turned into NC objects through data/CreateNCMachinings.uiscript and saved, then exported as a program
// through the sample router.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "HostFixture.h"
#include "SampleJobs.h"

namespace fs = std::filesystem;

namespace {

// A chain of lwhost jobs in which each step works on what the one before left on disk: a generator
// builds the drawing, one job prepares the user folder, one converts and saves the drawing, and
// the last opens that copy and exports it. The three jobs share one user folder, so what an
// earlier job stored there is present for the later ones. Each step is asserted, because the next
// has nothing to work on when it fails.
class NCShapesJobTest : public HostFixture {};

TEST_F(NCShapesJobTest, DrawnShapesBecomeAProgram)
{
    const fs::path drawing = userDir() / "NCShapes.lwd";
    // The command goes through the shell, so each path stands in quotes and may contain spaces.
    const std::string make = std::string("\"") + LW_LWLIBGEN_PATH + "\" --shapes \"" +
                             SampleFile("Drawings/NCShapes.txt").string() + "\" \"" + drawing.string() + "\"";
    ASSERT_EQ(std::system(make.c_str()), 0) << make;
    const fs::path user = userDir() / "user";
    {
        // The inner scope keeps this job's streams apart from the out and err of the conversion
        // below.
        HostOptions check = SampleJob(user);
        check.commands = {"CheckProgramFolders"};
        check.uiDefault = "ok";
        std::ostringstream out, err;
        ASSERT_EQ(RunHostJobApart(check, out, err), 0) << err.str() << out.str();
    }

    const fs::path converted = userDir() / "NCShapes-nc.lwd";
    HostOptions convert = SampleJob(user);
    convert.openDrawing = drawing.string();
    convert.commands = {"CreateNCMachinings"};
    convert.uiScript = SampleFile("CreateNCMachinings.uiscript").string();
    convert.saveDrawing = converted.string();
    // The dash sends the dump to the job's output, where the checks below read it.
    convert.dumpDrawing = "-";
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(convert, out, err), 0) << err.str() << out.str();
    const std::string dump = out.str();
    EXPECT_NE(dump.find("command CreateNCMachinings: result 1"), std::string::npos) << dump;
    EXPECT_NE(dump.find("alerts: 0"), std::string::npos) << dump;
    // The outline and the L-shaped routing are contours, the label went along, the workpiece is 606 x 406.
    for (const char* line : {"polyline closed vertices=(0,0) (600,0) (600,400) (0,400)",
                             "polyline open vertices=(100,300) (100,350) (300,350)", "text selected at=(20,380,0)",
                             "rectangle box=(203,0,-203,606)"})
        EXPECT_NE(dump.find(line), std::string::npos) << line << "\n" << dump;
    // Only objects directly on the layer start at this indent; members of a group are indented
    // deeper and don't count.
    size_t onLayer = 0;
    for (size_t at = dump.find("\n    #"); at != std::string::npos; at = dump.find("\n    #", at + 1))
        ++onLayer;
    EXPECT_EQ(onLayer, 1u) << "the layer holds only the overall group\n" << dump;
    EXPECT_NE(ReadFileBytes(user / "lw" / "Data" / "Dialogs" / "CreateNCMachinings.txt").find("CreateWorkpiece:1"),
              std::string::npos);

    fs::create_directories(user / "NC");
    HostOptions exportJob = SampleJob(user);
    // The export reads the saved copy, so the NC objects must also survive saving and reopening.
    exportJob.openDrawing = converted.string();
    exportJob.commands = {"NCExport"};
    exportJob.uiScript = SampleFile("NCExport.uiscript").string();
    std::ostringstream exportOut, exportErr;
    ASSERT_EQ(RunHostJobApart(exportJob, exportOut, exportErr), 0) << exportErr.str() << exportOut.str();
    EXPECT_NE(exportOut.str().find("[inform] Export successful."), std::string::npos) << exportOut.str();
    const std::string program = ReadFileBytes(user / "NC" / "001_.nc");
    // The size agrees with the workpiece's box in the dump: 203 - (-203) = 406 by 606 - 0 = 606.
    for (const char* line : {"(SIZE 606.00 X 406.00", "G81 X53.00 Y353.00", "G81 X553.00 Y353.00",
                             "(CONTOUR", "G1 X103.00 Y103.00", "(POCKET 120.00 X 60.00 RADIUS 10.00",
                             "DEPTH 40.00 AT Z0.00)", "G0 X3.00 Y203.00 Z0.00"})
        EXPECT_NE(program.find(line), std::string::npos) << line << "\n" << program;
}

}  // namespace

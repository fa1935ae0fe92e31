#pragma once
// Jobs on the sample installation (data/), run through lwhost as a user runs them.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "HostJob.h"
#include "sdk/PluginEntry.h"

// A file of the sample installation.
inline std::filesystem::path SampleFile(const std::string& relative)
{
    return std::filesystem::path(LW_DATA_FOLDER) / relative;
}

// A job of the library on the sample program folder, in the given user folder.
inline HostOptions SampleJob(const std::filesystem::path& userFolder)
{
    HostOptions options;
    options.pluginPath = LW_PLUGIN_PATH;
    options.programFolder = LW_DATA_FOLDER;
    options.userFolder = userFolder.string();
    return options;
}

// The sample kitchen (data/Drawings/Kitchen.uiscript: three cabinets, saved with all of them selected).
inline ::testing::AssertionResult MakeSampleKitchen(const std::filesystem::path& userFolder,
                                                    const std::filesystem::path& drawing)
{
    HostOptions make = SampleJob(userFolder);
    make.actions = {ModuleAction::kLoad};
    make.uiScript = SampleFile("Drawings/Kitchen.uiscript").string();
    make.saveDrawing = drawing.string();
    std::ostringstream out, err;
    if (RunHostJob(make, out, err) != 0)
        return ::testing::AssertionFailure() << "the sample kitchen failed:\n" << err.str() << out.str();
    return ::testing::AssertionSuccess();
}

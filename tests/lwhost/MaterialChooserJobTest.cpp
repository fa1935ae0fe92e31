// The user job data/MaterialChooser.uiscript run through lwhost: the material chooser of companion
// objects through the host's interface, a favourite saved, the values handed back, and the plain
// favourites dialog listing the new favourite.

#include "HostFixture.h"

#include <sstream>

#include "JobProcess.h"
#include "sdk/PluginEntry.h"

namespace fs = std::filesystem;

namespace {

class MaterialChooserJobTest : public HostFixture {};

TEST_F(MaterialChooserJobTest, TheChooserHandsBackItsValuesAndTheFavouriteIsListed)
{
    const fs::path script = fs::path(LW_DATA_FOLDER) / "MaterialChooser.uiscript";
    HostOptions options;
    options.pluginPath = LW_PLUGIN_PATH;
    options.programFolder = LW_DATA_FOLDER;
    options.userFolder = (userDir() / "chooser").string();
    options.actions = {ModuleAction::kLoad};
    options.uiScript = script.string();
    options.uiLog = "-";
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(options, out, err), 0) << err.str() << out.str();
    const std::string text = out.str();
    EXPECT_NE(text.find("RETURN = \"OK: description Worktop; board SP-W19; thickness 19; covering 1 HPL-W; "
                        "thickness 0.8; covering 2 texture 2 \"Oak natural\"\""),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("entries \"Default Favorite\" \"-\" \"MiscPartMaterial\" \"Oak top\""), std::string::npos);
    EXPECT_EQ(text.find("Error accessing"), std::string::npos);  // every default favourite has its file
    const fs::path saved = userDir() / "chooser" / "lw" / "LW Resources" / "Favorites" / "MiscPartMaterials" / "Oak top.txt";
    ASSERT_TRUE(fs::exists(saved));
    EXPECT_NE(ReadFileBytes(saved).find("Covering2Texture:Oak natural\r\n"), std::string::npos);
}

}  // namespace

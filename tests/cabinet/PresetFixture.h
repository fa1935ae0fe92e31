#pragma once
// A command run whose favourites folder the sub-model presets are read from, with the document defaults
// record at hand.

#include <filesystem>
#include <string>

#include "HostFixture.h"
#include "hostobjects/records/DocumentPrefData.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"

class PresetFixture : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
        // What every unit reads besides the sub-model presets.
        WriteFileBytes(userDir() / "lw" / "LW Resources" / "Configurations" / "Miscellaneous.txt", "# settings\r\n");
        WriteFavorite("Material.txt", "# favourites\r\n");
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        DestroyAllSingletons();
        HostFixture::TearDown();
    }
    std::filesystem::path Favorites() const { return userDir() / "lw" / "LW Resources" / "Favorites"; }
    void WriteFavorite(const std::string& name, const std::string& text) const { WriteFileBytes(Favorites() / name, text); }
    static void UseDocumentPreset(int slot, const std::string& name)
    {
        DocumentPrefData prefs;
        prefs.SetSwitch(slot, true);
        prefs.SetName(slot, name.c_str());
        prefs.CreateInDocument();
    }
    size_t Alerts() { return alerts().Records().size(); }
};

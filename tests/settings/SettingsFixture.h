#pragma once
// A run with program folders: the data folder and the settings folder lie in the temporary user folder
// and are marked ready, so the folder-bound files resolve there (unless a test turns that off).

#include <filesystem>
#include <string>

#include "HostFixture.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "sdk/NativePath.h"

class SettingsFixture : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        ResetSingletonRegistry();
        ResetProgramFolders();
        user = NativePath::FolderFromNative(env().userFolder);
        if (!fFoldersReady)
            return;
        std::filesystem::create_directories(dataDir());
        std::filesystem::create_directories(settingsDir());
        StoreProgramFolders(user + "data", user + "settings\\", false, true);
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        DestroyAllSingletons();
        HostFixture::TearDown();
    }

    std::filesystem::path dataDir() const { return userDir() / "data"; }
    std::filesystem::path settingsDir() const { return userDir() / "settings"; }
    // A path text of a native path.
    static TXString Text(const std::filesystem::path& path) { return NativePath::FromNative(path.string()); }
    static bool Same(const TXString& a, const TXString& b) { return a.EqualExact(b.view()); }

    TXString user;
    // Off for a run whose folder check has not run yet.
    bool fFoldersReady = true;
};

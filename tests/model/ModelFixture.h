#pragma once
// The headless host with fresh singletons and the program folders of a command run.

#include <filesystem>
#include <string>

#include "HostFixture.h"
#include "core/ProgramFolders.h"
#include "core/Singleton.h"

class ModelFixture : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        DestroyAllSingletons();
        HostFixture::TearDown();
    }
    std::filesystem::path Resources() const { return userDir() / "lw" / "LW Resources"; }
    void WriteMaterial(const std::string& text) const { WriteFileBytes(Resources() / "Favorites" / "Material.txt", text); }
};

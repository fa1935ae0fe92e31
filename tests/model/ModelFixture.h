/*
 * Resets the singletons and then the program folders before each test and releases them in reverse
 * order, with helpers that locate the user's resource folder and write a material file there.
 */
#pragma once
// Fresh singletons and the program folders of a command run.

#include <filesystem>
#include <string>

#include "SingletonsFixture.h"
#include "core/files/ProgramFolders.h"

class ModelFixture : public SingletonsFixture {
protected:
    void SetUp() override
    {
        SingletonsFixture::SetUp();
        ResetProgramFolders();
        SetUpProgramFolders();
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        SingletonsFixture::TearDown();
    }
    std::filesystem::path Resources() const { return userDir() / "lw" / "LW Resources"; }
    void WriteMaterial(const std::string& text) const { WriteFileBytes(Resources() / "Favorites" / "Material.txt", text); }
};

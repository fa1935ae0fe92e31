#pragma once

#include "UiFixture.h"

#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "sdk/NativePath.h"

#include <filesystem>

#include <string>

// The library browser on a fresh installation. The shop panel reads its news from the database and stamps the
// news fetch in the key-value store; no catalogue tables are needed.
class MopsenFixture : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        SetUpFolders();
        for (const TXString& name : SQLAllTablesList::TableNames())
            if (name != "keyvaluestore")
                RegisterSQLTableClass(name, nullptr);
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        DestroyAllSingletons();
        ResetSQLTableClasses();
        UiFixture::TearDown();
    }
    // The test installation's folders; a fixture on other folders replaces this.
    virtual void SetUpFolders()
    {
        ResetProgramFolders();
        SetUpProgramFolders();
    }

    static std::string RunLog()
    {
        std::string log;
        LWLogger& logger = LWLogger::Instance();
        for (int32_t i = 0; i < logger.CountEntries(); ++i)
            log += logger.GetEntry(size_t(i)).GetText().bytes() + "\n";
        return log;
    }
};

// The browser on the sample installation: its program folder and a user's copy of its resources.
class MopsenSampleFixture : public MopsenFixture {
protected:
    void SetUpFolders() override
    {
        namespace fs = std::filesystem;
        env().programFolder = (SourceDir() / "data").string() + "/";
        fs::copy(SourceDir() / "data" / "lindwerk" / "lw" / "LW Resources", userDir() / "data",
                 fs::copy_options::recursive);
        fs::create_directories(userDir() / "settings" / "Dialogs");
        ResetSingletonRegistry();
        ResetProgramFolders();
        const TXString user = NativePath::FolderFromNative(env().userFolder);
        StoreProgramFolders(user + "data", user + "settings\\", false, true);
    }
};

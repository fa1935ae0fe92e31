// Writers that replace a file, met as on a full disk: a write that fails (at once, or only when the last
// bytes are handed over at the end) is reported, the earlier file stays byte for byte and no temporary
// file is left.

#include <functional>

#include "FileSizeLimit.h"
#include "HostFixture.h"
#include "catalogue/PlankettResourceInfos.h"
#include "core/settings/DialogPreferences.h"
#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "dialogs/Preset.h"
#include "host/document/HostDrawing.h"
#include "sdk/NativePath.h"

namespace {

namespace fs = std::filesystem;

constexpr int kEntries = 40;

bool RunLogMentions(const char* text)
{
    for (int i = 0; i < LWLogger::Instance().CountEntries(); ++i)
        if (LWLogger::Instance().GetEntry(static_cast<size_t>(i)).GetText().Contains(text))
            return true;
    return false;
}

class ShelfPreset : public CPreset {
public:
    TXString GetFolder() override { return "Shelves"; }
    void WriteValues(LWFileWriter& writer) override
    {
        for (int i = 0; i < kEntries; ++i)
            writer.WriteInt(TXString::Formatted("Shelf%02d", i), width + i);
    }
    int width = 600;
};

PlankettResourceInfo Record(const char* name, long type)
{
    PlankettResourceInfo r;
    r.name = name;
    r.language = "DEU";
    r.type = type;
    r.supplier = 77;
    r.flavour = 3;
    return r;
}

class FailedWritesTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        ResetSingletonRegistry();
        ResetProgramFolders();
        const TXString user = NativePath::FolderFromNative(env().userFolder);
        fs::create_directories(userDir() / "data" / "Favorites" / "Shelves");
        fs::create_directories(userDir() / "settings" / "Dialogs");
        StoreProgramFolders(user + "data", user + "settings\\", false, true);
        fs::create_directories(drawings());
        host().application().activeDocumentPath = NativePath::FromNative((drawings() / "Kitchen.vwx").string());
        hostdoc::HostDrawing empty;
        std::string error;
        ASSERT_TRUE(SaveDrawing(empty, (drawings() / "empty.vwx").string(), error)) << error;
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        DestroyAllSingletons();
        HostFixture::TearDown();
    }
    fs::path drawings() const { return userDir() / "drawings"; }

    // Each writer writes a version of its file (a larger one for a higher version); true when written.
    bool SaveDrawingVersion(int version)
    {
        hostdoc::HostDrawing drawing;
        for (int i = 0; i < 20 * version; ++i)
            drawing.CreateSymbolDefinition(TXString::Formatted("Symbol %d", i), nullptr);
        std::string error;
        return SaveDrawing(drawing, (userDir() / "drawing" / "Kitchen.lwd").string(), error);
    }
    static bool WritePreferenceVersion(int version)
    {
        DialogPreferencesWriter writer("ChooseSymbols.txt", true);
        for (int i = 0; i < kEntries * version; ++i)
            writer.SetText(TXString::Formatted("Column%02d", i), "Supplier selection");
        return writer.Close();
    }
    static bool WritePresetVersion(int version)
    {
        ShelfPreset preset;
        preset.width = 100 * version;
        return preset.SaveToFile("Oak");
    }
    bool WritePackageVersion(int version)
    {
        for (int i = 0; i < version; ++i) {
            if (!host().drawing().GetNamedObject(TXString::Formatted("Herd %d", i)))
                host().drawing().CreateSymbolDefinition(TXString::Formatted("Herd %d", i), nullptr);
        }
        PlankettResourceInfos infos(LWTXStringArray{"DEU"});
        for (int i = 0; i < version; ++i)
            infos.Store(Record(TXString::Formatted("Herd %d", i).c_str(), 4 + i));
        return infos.CreateArchive();
    }
};

}  // namespace

TEST_F(FailedWritesTest, AFailedWriteIsReportedAndLeavesTheEarlierFileAsItWas)
{
    struct Row {
        const char* writer;
        fs::path folder;  // all the writer may touch
        std::function<bool(int)> write;
        const char* logged;  // what the run log says of the failure (null: reported by its result only)
    };
    const std::vector<Row> rows = {
        {"drawing save", userDir() / "drawing", [this](int v) { return SaveDrawingVersion(v); }, nullptr},
        {"preference file", userDir() / "settings", WritePreferenceVersion, "ChooseSymbols.txt"},
        {"preset file", userDir() / "data" / "Favorites", WritePresetVersion, "Oak.txt"},
        {"catalogue package", drawings(), [this](int v) { return WritePackageVersion(v); }, "Kitchen"},
    };
    fs::create_directories(userDir() / "drawing");
    for (const Row& row : rows) {
        for (const bool replacing : {false, true}) {
            if (replacing) {
                ASSERT_TRUE(row.write(1)) << row.writer;
            }
            const auto before = FolderSnapshot(row.folder);
            for (const rlim_t limit : {rlim_t{0}, rlim_t{300}}) {
                const int result = RunWithFileSizeLimit(limit, [&] {
                    // The child answers true only for a failure that was reported as such.
                    return !row.write(3) && (!row.logged || RunLogMentions(row.logged));
                });
                const std::string what = std::string(row.writer) + (replacing ? ", replacing" : ", new") +
                                         ", limit " + std::to_string(limit);
                EXPECT_EQ(1, result) << what;
                EXPECT_EQ(before, FolderSnapshot(row.folder)) << what;
            }
        }
        // Without the limit the same write goes through.
        EXPECT_TRUE(row.write(3)) << row.writer;
    }
}

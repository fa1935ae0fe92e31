#pragma once
// The class table: which host class receives each kind of part and fitting the package draws. Class
// names come from "Classes.txt" (configurations), hatches from "Material.txt" (favourites); a class is
// found, or made, on demand and its number kept for the life of the table.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/files/FolderFiles.h"
#include "core/settings/Singleton.h"
#include "sdk/TXString.h"

struct ClosetClassEntry {
    int32_t number = 0;
    char className[256] = {};
    char key[256] = {};
    int32_t hostClass = -1;
    const char* hatchBase = nullptr;  // none: the class gets no hatch of its own
};

class DediroVedodir : public Singleton {
public:
    // The entry that stands for the none class, and for any number without an entry.
    static constexpr int32_t kNoneEntry = 101;

    static DediroVedodir* Instance();
    static void ReleaseInstance();
    ~DediroVedodir() override;
    void ClearInstance() override { sInstance = nullptr; }
    EDocumentRank GetDocumentRank() const override { return kDocumentRankClassAssignments; }

    int32_t GetClassID(int32_t entry, bool create);
    const TXString& GetPrefix() const { return fPrefix; }
    LWConfigurationsReader& GetClassesReader() { return fClasses; }
    const std::vector<ClosetClassEntry>& GetEntries() const { return fEntries; }

    // The package's standard settings of a class it made.
    static void SetStandardClassAttributes(int32_t classIndex);

private:
    DediroVedodir();
    int32_t CreateClass(ClosetClassEntry& entry);

    LWDefaultsReader fMaterial;
    LWConfigurationsReader fClasses;
    TXString fPrefix;
    std::vector<ClosetClassEntry> fEntries;
    static DediroVedodir* sInstance;
};

// The class-name prefix of "Classes.txt".
TXString GetClassNamePrefix();

#pragma once
// The symbol roller's settings, kept per document in a record on the document object: where its symbols
// come from, the library folder, and how the run and the choice among several symbols behave.

#include <cstdint>

#include "hostobjects/objects/VWAuxObject.h"

enum SymbolRollerSource : int32_t {
    kRollerSourceRoot = 1,        // the top level of the document's symbols
    kRollerSourceAllFolders = 2,  // every symbol of the document, folders included
    kRollerSourceFolder = 3,      // one symbol folder of the document
    kRollerSourceLibrary = 4,     // a library folder through the cache file
};

class SymbolRollerPreferences : public VWNamedAuxObject {
public:
    static constexpr OSType kTag = MakeTag('L', 'W', 'S', 'R');

    // Loads the document's record when there is one.
    SymbolRollerPreferences();
    // Saves the record unless this is an immutable copy.
    ~SymbolRollerPreferences() override;
    SymbolRollerPreferences(const SymbolRollerPreferences&) = delete;
    SymbolRollerPreferences& operator=(const SymbolRollerPreferences&) = delete;

    void Write(VWAuxObjectStreamer& streamer) override;
    void Read(VWAuxObjectReader& reader) override;
    TXString GetValueText() override { return {}; }
    int32_t GetVersion() override { return 1; }

    static int32_t GetSource();
    static void SetSource(int32_t source);
    static bool GetUsePIOsOnly();
    static void SetUsePIOsOnly(bool on);
    static bool GetConstrainAlongFirstAngle();
    static void SetConstrainAlongFirstAngle(bool on);
    static TXString GetLibraryPath();
    static void SetLibraryPath(const TXString& path);
    static TXString GetSymbolFolder();
    static void SetSymbolFolder(const TXString& folder);
    static bool GetSelectByDialog();
    static void SetSelectByDialog(bool on);
    static bool IsCyclingByModeBar() { return !GetSelectByDialog(); }
    // The only question that does not create the record.
    static bool IsStoredInDocument();

    TXString fSymbolFolder;
    TXString fLibraryPath;
    int32_t fSource = kRollerSourceAllFolders;
    bool fConstrainAlongFirstAngle = true;
    bool fUsePIOsOnly = false;
    bool fSelectByDialog = true;

protected:
    bool fSaveOnDestruction = true;
    bool fFound = false;
};

class ImmutableSymbolRollerPreferences : public SymbolRollerPreferences {
public:
    ImmutableSymbolRollerPreferences() { fSaveOnDestruction = false; }
    bool IsStored() const { return fFound; }
};

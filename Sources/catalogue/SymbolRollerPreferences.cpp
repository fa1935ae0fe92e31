#include "catalogue/SymbolRollerPreferences.h"

#include "sdk/IHost.h"
#include "sdk/IHostRecords.h"

namespace {
VWObjectHandle DocumentObject() { return VWObjectHandle(Host().Records().DocumentHeader()); }
}  // namespace

SymbolRollerPreferences::SymbolRollerPreferences() : VWNamedAuxObject(TXString(), kTag)
{
    const VWObjectHandle record = Find(DocumentObject());
    fFound = record.IsSet();
    if (fFound)
        LoadFromRecord(record);
}

SymbolRollerPreferences::~SymbolRollerPreferences()
{
    if (fSaveOnDestruction)
        Save(DocumentObject());
}

void SymbolRollerPreferences::Write(VWAuxObjectStreamer& streamer)
{
    streamer.WriteLong(fSource);
    streamer.WriteByte(fConstrainAlongFirstAngle ? 1 : 0);
    streamer.WriteText(fSymbolFolder);
    streamer.WriteText(fLibraryPath);
    streamer.WriteByte(fSelectByDialog ? 1 : 0);
    streamer.WriteByte(fUsePIOsOnly ? 1 : 0);
}

void SymbolRollerPreferences::Read(VWAuxObjectReader& reader)
{
    fSource = reader.ReadLong();
    fConstrainAlongFirstAngle = reader.ReadBool();
    reader.ReadText(fSymbolFolder);
    reader.ReadText(fLibraryPath);
    fSelectByDialog = reader.ReadBool();
    fUsePIOsOnly = reader.ReadBool();
}

int32_t SymbolRollerPreferences::GetSource() { return SymbolRollerPreferences().fSource; }
void SymbolRollerPreferences::SetSource(int32_t source)
{
    SymbolRollerPreferences preferences;
    preferences.fSource = source;
}
bool SymbolRollerPreferences::GetUsePIOsOnly() { return SymbolRollerPreferences().fUsePIOsOnly; }
void SymbolRollerPreferences::SetUsePIOsOnly(bool on)
{
    SymbolRollerPreferences preferences;
    preferences.fUsePIOsOnly = on;
}
bool SymbolRollerPreferences::GetConstrainAlongFirstAngle() { return SymbolRollerPreferences().fConstrainAlongFirstAngle; }
void SymbolRollerPreferences::SetConstrainAlongFirstAngle(bool on)
{
    SymbolRollerPreferences preferences;
    preferences.fConstrainAlongFirstAngle = on;
}
// A copy of the text: returning the temporary's member would move it out before the record is saved.
TXString SymbolRollerPreferences::GetLibraryPath()
{
    const SymbolRollerPreferences preferences;
    return preferences.fLibraryPath;
}
void SymbolRollerPreferences::SetLibraryPath(const TXString& path)
{
    SymbolRollerPreferences preferences;
    preferences.fLibraryPath = path;
}
TXString SymbolRollerPreferences::GetSymbolFolder()
{
    const SymbolRollerPreferences preferences;
    return preferences.fSymbolFolder;
}
void SymbolRollerPreferences::SetSymbolFolder(const TXString& folder)
{
    SymbolRollerPreferences preferences;
    preferences.fSymbolFolder = folder;
}
bool SymbolRollerPreferences::GetSelectByDialog() { return SymbolRollerPreferences().fSelectByDialog; }
void SymbolRollerPreferences::SetSelectByDialog(bool on)
{
    SymbolRollerPreferences preferences;
    preferences.fSelectByDialog = on;
}

bool SymbolRollerPreferences::IsStoredInDocument() { return ImmutableSymbolRollerPreferences().IsStored(); }

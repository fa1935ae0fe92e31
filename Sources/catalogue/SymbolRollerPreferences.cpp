/*
 * Keeps the roller's settings in a record on the document header object. Constructing an object
 * loads that record if there is one, and destroying it writes all fields back, so a changed field
 * is stored only when the object goes out of scope. The static getters and setters build such an
 * object for a single field.
 */
#include "catalogue/SymbolRollerPreferences.h"

#include "sdk/IHost.h"
#include "sdk/IHostRecords.h"

namespace {
VWObjectHandle DocumentObject() { return VWObjectHandle(Host().Records().DocumentHeader()); }
}  // namespace

SymbolRollerPreferences::SymbolRollerPreferences() : VWNamedAuxObject(TXString(), kTag)
{
    // Without a record the members keep the defaults of their declarations.
    const VWObjectHandle record = Find(DocumentObject());
    fFound = record.IsSet();
    if (fFound)
        LoadFromRecord(record);
}

SymbolRollerPreferences::~SymbolRollerPreferences()
{
    // Virtual calls made from here still reach this class's Write; from a base class destructor
    // they no longer would.
    if (fSaveOnDestruction)
        Save(DocumentObject());
}

// The order and width of the fields are the record's format: nothing marks them, so Read has to
// take them in this same sequence.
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

namespace {
// Every accessor opens the document's record and saves it again when it is done. The value is copied out
// before the record goes: returning the temporary's member would move a text out before it is saved.
template <typename T>
T LoadField(T SymbolRollerPreferences::*field)
{
    const SymbolRollerPreferences preferences;
    return preferences.*field;
}
// Loads all fields, changes one and writes all back. If another saving object is still alive, its
// later destruction overwrites the value set here with its own older one.
template <typename T>
void StoreField(T SymbolRollerPreferences::*field, const T& value)
{
    SymbolRollerPreferences preferences;
    preferences.*field = value;
}
}  // namespace

int32_t SymbolRollerPreferences::GetSource() { return LoadField(&SymbolRollerPreferences::fSource); }
void SymbolRollerPreferences::SetSource(int32_t source) { StoreField(&SymbolRollerPreferences::fSource, source); }
bool SymbolRollerPreferences::GetUsePIOsOnly() { return LoadField(&SymbolRollerPreferences::fUsePIOsOnly); }
void SymbolRollerPreferences::SetUsePIOsOnly(bool on) { StoreField(&SymbolRollerPreferences::fUsePIOsOnly, on); }
bool SymbolRollerPreferences::GetConstrainAlongFirstAngle()
{
    return LoadField(&SymbolRollerPreferences::fConstrainAlongFirstAngle);
}
void SymbolRollerPreferences::SetConstrainAlongFirstAngle(bool on)
{
    StoreField(&SymbolRollerPreferences::fConstrainAlongFirstAngle, on);
}
TXString SymbolRollerPreferences::GetLibraryPath() { return LoadField(&SymbolRollerPreferences::fLibraryPath); }
void SymbolRollerPreferences::SetLibraryPath(const TXString& path) { StoreField(&SymbolRollerPreferences::fLibraryPath, path); }
TXString SymbolRollerPreferences::GetSymbolFolder() { return LoadField(&SymbolRollerPreferences::fSymbolFolder); }
void SymbolRollerPreferences::SetSymbolFolder(const TXString& folder)
{
    StoreField(&SymbolRollerPreferences::fSymbolFolder, folder);
}
bool SymbolRollerPreferences::GetSelectByDialog() { return LoadField(&SymbolRollerPreferences::fSelectByDialog); }
void SymbolRollerPreferences::SetSelectByDialog(bool on) { StoreField(&SymbolRollerPreferences::fSelectByDialog, on); }

// Asked through the immutable copy, whose destruction does not save; a getter would leave a record
// behind and turn the next answer to true.
bool SymbolRollerPreferences::IsStoredInDocument() { return ImmutableSymbolRollerPreferences().IsStored(); }

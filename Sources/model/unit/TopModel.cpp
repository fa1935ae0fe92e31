/*
 * Keeps the measurements and switches of the finished top and bottom in one packed record and
 * works out how far each cover reaches at its left and right end. Offset tables drive byte
 * swapping, mirroring and preset reading, so a change to the record's layout has to be carried
 * into each table concerned. A new model first tries the document's preset, then the default file
 * if the caller wants it; ReadRecord can later replace these values with stored ones. GetTopEnd
 * and GetBottomEnd combine the record with the fillings of the unit.
 */
#include "model/unit/TopModel.h"

#include <utility>

#include "hostobjects/records/DocumentPrefData.h"
#include "core/files/FileDialogs.h"
#include "core/files/FolderFiles.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "hostobjects/objects/CADObject.h"
#include "core/text/ByteOrder.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FillingsModel.h"

namespace {

constexpr uint32_t kRecordObjectTag = MakeTag('F', 'R', 'C', 'L');
// Versions 200-202 end before the two offsets.
constexpr int32_t kShortSize = 142;
// The positions of the doubles. The gaps at 94 and 136 to 140 hold one-byte switches, which need
// no swapping. A double missing from this list would be stored in the machine's own order.
constexpr uint16_t kDoubleOffsets[] = {54, 62, 70, 78, 86, 96, 104, 112, 120, 128, 142, 150};
// Right and left partners that change places when the unit is mirrored; values for front, back,
// thickness and offset are the same on both sides.
constexpr OffsetPair kMirroredDoubles[] = {{54, 62}, {96, 104}};
constexpr OffsetPair kMirroredBytes[] = {{94, 139}, {136, 140}};

// The preset keys have no string numbers of their own, so they stand here as the files spell them; in the
// order they are read.
struct KeyAt {
    // The flag says how the bytes at the offset are read: true for a one-byte switch, false for an
    // eight-byte double.
    const char* key;
    uint16_t at;
    bool flag;
};
constexpr KeyAt kPresetKeys[] = {
    {"UeberstandRechts", 54, false}, {"UeberstandLinks", 62, false}, {"UeberstandHinten", 70, false},
    {"UeberstandVorne", 78, false}, {"Staerke", 86, false}, {"BreiteAnBlenden", 94, true},
    {"BreiteAnRBlenden", 139, true}, {"UeberstandRechtsUnten", 96, false}, {"UeberstandLinksUnten", 104, false},
    {"UeberstandHintenUnten", 112, false}, {"UeberstandVorneUnten", 120, false}, {"StaerkeUnten", 128, false},
    {"BreiteAnBlendenUnten", 136, true}, {"BreiteAnRBlendenUnten", 140, true}, {"DeckelSockel", 138, true},
    {"DeckelUnten", 137, true}, {"TopOffset", 142, false}, {"BottomOffset", 150, false},
};

}  // namespace

TopRecord::TopRecord()
{
    InitHeader();
    // Zeroing first gives the bytes between the fields a defined value before the defaults are
    // set.
    std::memset(fBody, 0, sizeof fBody);
    LW_TOP_DOUBLES(LW_PACKED_DEFAULT_DOUBLE)
    LW_TOP_FLAGS(LW_PACKED_DEFAULT_FLAG)
    StoreVersion(kVersion);
    SetTag(kTag);
}

void TopRecord::SwapByteOrder()
{
    SwapFieldsAt(Address(0), kDoubleOffsets, {});
    SwapHeader();
}

int32_t TopRecord::GetStoredSize() const
{
    const int16_t v = GetVersion();
    // 142 is where TopOffset begins, so a version 201 record ends just before it, while a version
    // 203 record has the full 160 bytes.
    return v >= 200 && v <= 202 ? kShortSize : kSize;
}

void TopRecord::Mirror()
{
    SwapPairs<double>(kMirroredDoubles);
    SwapPairs<uint8_t>(kMirroredBytes);
}

void TopRecord::ReadPreset(LWFileReader& reader)
{
    if (!reader.IsLoaded())
        return;
    // The present value is passed as the default, which is how an absent key keeps it. Switches
    // are written back as 0 or 1.
    for (const KeyAt& k : kPresetKeys) {
        if (k.flag)
            SetByte(k.at, reader.GetBoolDefault(k.key, Byte(k.at) != 0) ? 1 : 0);
        else
            SetDouble(k.at, reader.GetReal(k.key, GetDouble(k.at)));
    }
}

TopModel::TopModel(CabinetUnit* unit, bool loadDefaults) : fUnit(unit)
{
    // The result tells whether the document asked for a preset, not whether its file was readable.
    // A document with an unreadable preset therefore does not fall back to the default file.
    if (!LoadDocumentPreset() && loadDefaults) {
        LWDefaultsReader reader(GetNameString(kNameFinishedShelfFile), true);
        fRecord.ReadPreset(reader);
    }
    fRecord.SetTag(TopRecord::kTag);
    fRecord.StoreVersion(TopRecord::kVersion);
}

TopModel::~TopModel() = default;

bool TopModel::LoadDocumentPreset()
{
    if (!DocumentPrefData::ExistsInDocument())
        return false;
    DocumentPrefData prefs;
    prefs.Load();
    if (!prefs.GetSwitch(DocumentPrefData::kTop))
        return false;
    LWDefaultsReader reader(FavoriteFilePath(GetNameString(kNameFinishedShelvesFolder), prefs.GetName(DocumentPrefData::kTop),
                                             GetNameString(kNameFinishedShelfFile)),
                            false);
    fRecord.ReadPreset(reader);
    fRecord.SetTopUsesDocumentDefaults(true);
    return true;
}

void TopModel::LoadFromPreset(const TXString& presetPath, CabinetUnit*)
{
    LWFileReader reader(presetPath, false);
    fRecord.ReadPreset(reader);
}

bool TopModel::HasPart(int16_t kind) const
{
    switch (kind) {
    case 6: return fUnit && fUnit->HasCover();
    case 29: return fRecord.HasBottomCover();
    default: return false;
    }
}

// The record's overhang is the start value, adjusted first for the scribe and then for a double
// side. Example with the width flag set: overhang 10, Breite 50, position 2 and Ueberschlag 15
// give 10 + 50 - 15 = 45. Without that flag, a flush top or a positive overlap sets the end to 0.
CoverEnd TopModel::GetTopEnd(bool left) const
{
    CoverEnd end;
    end.extension = left ? fRecord.GetTopOverhangLeft() : fRecord.GetTopOverhangRight();
    if (!fUnit || !fUnit->GetFillingsModel())
        return end;
    const FillingsRecord& f = *fUnit->GetFillingsModel()->GetRecord();
    const int16_t pos = left ? f.GetPosLeft() : f.GetPosRight();
    const bool widthFlag = (left ? f.GetDLTopCoverAcross() : f.GetDRTopCoverAcross()) != 0;
    const double overlap = left ? f.GetDLTopOverlap() : f.GetDRTopOverlap();
    if (pos == 1 || pos == 2) {
        if (widthFlag) {
            end.extension += left ? f.GetBreiteLinks() : f.GetBreiteRechts();
            if (pos == 2)
                end.extension -= left ? f.GetUeberschlagLinks() : f.GetUeberschlagRechts();
        } else if ((left ? f.GetDLTopFlush() : f.GetDRTopFlush()) != 0 || overlap > 0) {
            end.extension = 0;
        }
    }
    // The order of the cases is their priority. Gehrung discards what was worked out above and
    // uses the panel thickness alone; the width flag adds it, so 45 and a panel of 19 become 64; a
    // positive overlap sets 0 and gives no boundary.
    if ((left ? f.GetDoppelseiteLinks() : f.GetDoppelseiteRechts()) != 0) {
        const double panel = left ? f.GetDSstaerkeL() : f.GetDSstaerkeR();
        if ((left ? f.GetDLGehrung() : f.GetDRGehrung()) != 0) {
            end.sideKind = 'M';
            end.extension = panel;
            end.hasBoundary = true;
            end.boundaryThickness = panel;
        } else if (widthFlag) {
            end.sideKind = 'P';
            end.extension += panel;
            end.hasBoundary = true;
            end.boundaryThickness = panel;
        } else if (overlap > 0) {
            end.sideKind = 'P';
            end.extension = 0;
        }
    }
    return end;
}

// The width flag comes from this record, not from the fillings as in GetTopEnd, and the scribe
// width takes the place of the overhang: Breite 50 at position 2 with Ueberschlag 15 gives 35 for
// an overhang of any size.
CoverEnd TopModel::GetBottomEnd(bool left) const
{
    CoverEnd end;
    end.extension = left ? fRecord.GetBottomOverhangLeft() : fRecord.GetBottomOverhangRight();
    if (!fUnit || !fUnit->GetFillingsModel())
        return end;
    const FillingsRecord& f = *fUnit->GetFillingsModel()->GetRecord();
    const bool widthFlag = left ? fRecord.HasBottomWidthToPanels() : fRecord.HasBottomWidthToPanelsR();
    const int16_t pos = left ? f.GetPosLeft() : f.GetPosRight();
    const double panel = left ? f.GetDSstaerkeL() : f.GetDSstaerkeR();
    if (widthFlag && (pos == 1 || pos == 2)) {
        end.extension = left ? f.GetBreiteLinks() : f.GetBreiteRechts();
        if (pos == 2)
            end.extension -= left ? f.GetUeberschlagLinks() : f.GetUeberschlagRechts();
    }
    if (widthFlag && (left ? f.GetDoppelseiteLinks() : f.GetDoppelseiteRechts()) != 0 &&
        fRecord.IsBottomCoverOnPlinth())
        end.extension += panel;
    // Applied last: option 3 replaces the extension by the panel thickness, option 1 adds to it.
    // With an overhang of 10, no width flag and a panel of 19 they give 19 and 29.
    const int16_t option = left ? f.GetDLBotDeckelOptionen() : f.GetDRBotDeckelOptionen();
    if (option == 3) {
        end.extension = panel;
        end.sideKind = 'M';
        end.hasBoundary = true;
        end.boundaryThickness = panel;
    } else if (option == 1) {
        end.extension += panel;
        end.sideKind = 'P';
        end.hasBoundary = true;
        end.boundaryThickness = panel;
    }
    return end;
}

void TopModel::ReadRecord(DataObject& object)
{
    // The stored version stays 0 until a record has been read this way; presets do not set it.
    fStoredVersion = ReadPackedRecord(fRecord, object, fUnit);
}

std::optional<DataObject> TopModel::CreateDataObject()
{
    return CreatePackedDataObject(fRecord, kRecordObjectTag);
}

// A unit's records on its cabinet object: reading them back by tag, writing them in their fixed order,
// the text records of the id formulas and frame sections, and the readers that need no whole unit.
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "model/unit/InteriorModel.h"
#include "model/unit/TopModel.h"
#include "core/files/FolderFiles.h"
#include "core/settings/HostInformation.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/catalogue/FittingTypeTables.h"
#include "model/unit/FittingList.h"
#include "database/catalogue/BeschlagsInfoInterface.h"
#include "core/text/ProductName.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/FrameSectionCache.h"
#include "hostobjects/pio/PolyDataObject.h"
#include "model/unit/Texture.h"
#include "model/unit/UnitGroupManager.h"
#include "model/unit/MaterialManager.h"
#include "model/unit/MaterialManagerProxy.h"
#include "model/unit/BoxModel.h"
#include "model/unit/CarcassRecord.h"
#include "model/records/FrontDivisionRecord.h"
#include "model/unit/PartColorTable.h"
#include "model/records/UnitFittingsUpgrade.h"
#include "model/records/UnitObjectRecords.h"
#include "model/records/UnitFrontDivision.h"
#include "model/records/UnitRegeneration.h"
#include "core/text/ByteOrder.h"
#include "model/unit/CabinetUnit.h"
#include "hostobjects/records/DataRecord.h"
#include "hostobjects/records/RezevaVozazezOdoziderezi.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"
#include "model/unit/BackModel.h"
#include "model/unit/FillingsModel.h"
#include "model/unit/PlinthFittingPresets.h"
#include "model/unit/PlinthModel.h"

namespace {

// The local name serves both sides: MakeTextRecord stamps it on what it writes, and the readers
// pick text records out by it.
constexpr uint32_t kTextTag = UnitRecordTags::kText;
// CurrentRecordVersion returns this same constant, so raising it makes IsUnitObjectOutdated report
// units whose text records carry the old number.
constexpr int16_t kTextVersion = 200;
// Behind the header: the text, its zero and spare bytes.
constexpr int32_t kTextSpare = 44;
constexpr const char* kIdFormulasFile = "IDFormulas.txt";

// A bare header with no fields of its own. Besides text records it is used to look at the tag and
// version of a record of whatever kind before the matching reader is chosen.
class TextRecordHeader : public DataRecord {};

// The bytes of the object's data block behind the host prefix (0 without a block).
long StoredBytes(const DataObject& object)
{
    if (!object.GetRecord())
        return 0;
    // The size the host reports includes the prefix, while the callers count from the record
    // header, so the prefix is taken off here.
    return long(Host().Records().GetDataObjectSize(object.GetHandle())) - long(kDataObjectPrefixSize);
}

// The dowel distance field was once written in the wrong byte order; a reversal that gives a sensible
// distance is taken as the value meant.
double RepairDowelDistance(double stored)
{
    // Worked on a copy, so the stored value can still be returned. A distance of 8.0 saved in the
    // wrong order reads as a tiny number near 4e-320; its reversal is 8.0, lies within 0.1 to 19.0
    // and is taken. A correct 8.0 reverses to that tiny number, fails the range and stays 8.0.
    double reversed = stored;
    SwapBytes64(&reversed);
    return (reversed >= 0.1 && reversed <= 19.0) ? reversed : stored;
}

// Reads one fitting, completes its catalogue texts where needed and offers it to the unit's list.
// It runs once per fitting record, in the order LoadFromObject feeds them.
void ReadFittingRecord(CabinetUnit& unit, DataObject& record)
{
    FittingRecord fitting;
    // Has to come first: the order number, supplier, kind and article id used below are read from
    // the fitting it fills.
    unit.GetFittings()->ReadRecord(record, fitting, &unit);
    // Fittings stored without catalogue texts get them from the catalogue table of their kind; a record
    // too old to store a supplier leaves it to the reading chain, which reports what it cannot settle.
    if (fitting.GetOrderNumber().IsEmpty() && fitting.GetSupplier().IsEmpty() &&
        unit.GetFittings()->GetStoredVersion() >= UnitFittingsList::kFirstVersionWithSupplier) {
        // The caller owns the created table, hence the unique_ptr. A null result is allowed for
        // and leaves the fitting without texts; it is still offered to the list.
        const std::unique_ptr<BeschlagsInfoInterface> info(CreateFittingsInfoForFittingType(fitting.GetFittingKind()));
        if (info)
            info->FillFittingRecord(fitting.GetArticleId(), TXString(), TXString(), &fitting);
    }
    // Taken only when the list accepts it: a second leveller or carcass connector of one side is refused.
    unit.GetFittings()->GetList().AddUnique(nullptr, fitting);
}

// The symbol definition of a symbol instance; the object itself otherwise.
CADObject RecordHolder(const CADObject& object)
{
    // For a symbol the records are looked up on the definition, so the instances of one symbol
    // share a single set of unit records.
    if (object.IsSymbol())
        return CADObject(Host().Document().GetSymbolDefinition(object.GetHandle()));
    return object;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Reading

bool CabinetUnit::LoadFromObject(Extended2DPoly* outline, const CADObject& object, bool carcassOnly, bool rewrite)
{
    // The record readers below mostly append, so what an earlier load left is emptied first;
    // otherwise a second load would double the textures, groups, fittings and frame sections. The
    // group manager is a shared instance, so clearing it also drops the groups of a unit loaded
    // before this one.
    fColorTable->ResetCount();
    UnitFrontDivision::SetFrontCode()(*fFrontModel, TXString(), IsFeetAndInchUnits());
    UnitGroupManager::Instance()->ClearGroups();
    fFittings->GetList().Clear();
    ClearFrameSections();
    // The flag is shared by all units. It is lowered before the first version check so that the
    // rewrite test further down answers for this load alone.
    RezevaVozazezOdoziderezi::Instance()->SetRecordVersionChanged(false);

    // Runs before the records are read, because it may set the newer-version mark that is tested
    // after the loop.
    CheckCuttingListRecordVersion(object, *this);
    // One reading of the fittings, from the first record through the chain of UpgradeStoredRecords.
    std::optional<UnitFittingsList::Reading> fittingsReading(std::in_place, *fFittings);

    // The host puts each attached record at the head of the list: walking it from the tail reads the
    // records in the order they were written, so the fittings, textures and groups keep their order.
    std::vector<DataObject> records;
    // Collected into a vector first, as the host's list is walked here from its head and the loop
    // below needs the opposite direction.
    for (DataObject record = object.GetDataObject(UnitRecordTags::kRecordObject); record.IsValid();
         record = object.GetNextDataObject(record, UnitRecordTags::kRecordObject))
        records.push_back(record);
    bool carcassRead = false;
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        DataObject& record = *it;
        TextRecordHeader header;
        header.ReadHeader(record);
        // With carcassOnly the other records are passed over, yet the clearing above has already
        // happened: the unit then has no fittings, textures or groups from this object.
        if (carcassOnly && header.GetTag() != CarcassRecord::kTag)
            continue;
        ReadRecord(record, header.GetTag(), outline);
        // Becomes the return value, which tells the caller whether the object held a carcass
        // record at all.
        if (header.GetTag() == CarcassRecord::kTag)
            carcassRead = true;
    }

    // The second flag keeps the alert to one showing per unit object, however often it is loaded;
    // nothing in this method lowers it again.
    if (fNewerVersionFound && !fNewerVersionWarned) {
        AlertCritical(ExpandProductName(GetMessageString(kMsgUnitFromNewerVersion)),
                      ExpandProductName(GetMessageString(kMsgUnitFromNewerVersionAdvice)));
        fNewerVersionWarned = 1;
    }

    // One empty formula is enough to replace both from the settings file, so the pair stays
    // consistent: a stored part formula with an empty unit formula is overwritten too. Only a
    // complete stored pair is kept and brought to the current placeholder spelling.
    if (fUnitIdFormula.IsEmpty() || fPartIdFormula.IsEmpty())
        LoadIdFormulas();
    else
        NormalizePartIdFormula();

    // Stored textures take precedence; the colour set named in the carcass is read only when the
    // table is still empty after the records.
    if (fColorTable->GetCount() > 0) {
        Texture t1, t2, t3;
        fColorTable->GetKindTextures(34, t1, t2, t3);
        // An empty first name marks a table stored in the old layout. The textures are copied out
        // before ApplyOldLayout, since it works on the very table they come from.
        if (t1.GetName().IsEmpty()) {
            const std::vector<Texture> old = fColorTable->GetTextures();
            fColorTable->ApplyOldLayout(old);
        }
    } else if (fCarcass->GetColorTableName()[0] != '\0') {
        // A name without a dot gets the extension, so "Oak" becomes "Oak.txt", while "Oak.v2"
        // counts as complete and is left alone.
        TXString name = TextFromHostString(fCarcass->GetColorTableName());
        if (name.bytes().find('.') == std::string::npos)
            name += ".txt";
        fColorTable->ReadColorSet(name, false);
    }

    // Placed after the loop, because only then have the stored material entries been read and the
    // remaining gaps can be told.
    fMaterials->FillUnsetEntries();
    // Left out for a carcass-only load: the interior, top, plinth and fittings records were not
    // read, so there is nothing stored to bring up to date.
    if (!carcassOnly)
        UpgradeStoredRecords(outline);
    // Ends the reading here and not at the end of the method, so it is closed before the rewrite
    // below walks the fittings list.
    fittingsReading.reset();

    // Writes back only if the caller allows it and some step since the start of this load raised
    // the shared flag.
    if (rewrite && RezevaVozazezOdoziderezi::Instance()->IsRecordVersionChanged()) {
        UnitRegeneration::PrepareOutline()(*this, outline);
        // A symbol definition is regenerated as a whole; another object just has its records
        // exchanged and is then reset.
        if (object.IsSymbolDefinition()) {
            UnitRegeneration::RegenerateObject()(*this, outline, object, true, true, false);
        } else {
            // WriteRecords only attaches. Without this removal the old records would stay beside
            // the new ones and the next load would read both.
            CADObject(object).RemoveDataObjects(UnitRecordTags::kRecordObject);
            if (outline)
                outline->StoreReferencePoints();
            WriteRecords(outline, object);
            CADObject(object).Reset();
        }
        // Lowered again because the object now carries current records; left up, it would mislead
        // the next user of the shared flag.
        RezevaVozazezOdoziderezi::Instance()->SetRecordVersionChanged(false);
    }

    // Comes after the rewrite, so the records written above do not include its effect.
    MirrorIfFlipped(object, outline);
    return carcassRead;
}

// Brings older contents to the current meaning, each step guarded by the version its own record
// was stored with. It must run after the whole record loop, since steps combine values from
// several records, such as connector distances with board thicknesses.
void CabinetUnit::UpgradeStoredRecords(Extended2DPoly* outline)
{
    const int16_t interiorVersion = fInteriorModel->GetStoredVersion();
    if (interiorVersion < 208) {
        // The connector distances of older units: the middle of the board each connector sits in.
        const double left = GetLeftSideThickness() / 2, right = GetRightSideThickness() / 2;
        // With a 19 mm left side and a 16 mm top board the top left connector gets 9.5 in the
        // normal joint and 8 where the side runs through. The mitre joints get a fixed 6.0.
        const double top = GetTopBoardThickness() / 2, bottom = GetBottomBoardThickness() / 2;
        SetConnectorDistanceTopLeft(left);
        SetConnectorDistanceBottomLeft(left);
        SetConnectorDistanceTopRight(right);
        SetConnectorDistanceBottomRight(right);
        SetConnectorDistanceTopLeftSideThrough(top);
        SetConnectorDistanceBottomLeftSideThrough(bottom);
        SetConnectorDistanceTopRightSideThrough(top);
        SetConnectorDistanceBottomRightSideThrough(bottom);
        SetConnectorDistanceTopLeftMitre(6.0);
        SetConnectorDistanceBottomLeftMitre(6.0);
        SetConnectorDistanceTopRightMitre(6.0);
        SetConnectorDistanceBottomRightMitre(6.0);
    }
    const int16_t topVersion = fTopModel->GetStoredVersion();
    // A stored version of 0 skips the step.
    if (topVersion != 0 && topVersion < TopRecord::kVersion) {
        // The top record's scribe flags now belong to the scribes.
        fFillingsModel->TakeOverTopCoverFlags(HasTopWidthToPanels(), HasTopWidthToPanelsR());
        // Cleared only after the fillings model has taken the values over; the other order would
        // hand it two false flags.
        SetHasTopWidthToPanels(false);
        SetHasTopWidthToPanelsR(false);
    }
    // The fittings' own chain also takes the hole-row distance off with its version 218 step.
    UnitFittingsUpgrade::Upgrade()(*fFittings, fFittings->GetStoredVersion(), *this, outline);
    // Plinths up to version 210 kept their levellers in the plinth record.
    const int16_t plinthVersion = fPlinthModel->GetStoredVersion();
    const PlinthRecord& plinth = *fPlinthModel->GetRecord();
    // The leveller is added after the fittings' chain has run, so the new record does not pass
    // through those upgrade steps.
    if (plinthVersion != 0 && plinthVersion <= 210 && plinth.GetLegacyLevellerCount() != 0)
        fFittings->GetList().Add(MakeLegacyLevellerRecord(plinth));
}

// Hands one record to the part of the unit that owns its tag. An unknown tag falls through to the
// default and is ignored, so a foreign record does not stop the load.
void CabinetUnit::ReadRecord(DataObject& record, uint32_t tag, Extended2DPoly* outline)
{
    switch (tag) {
    case BackRecord::kTag:
        fBackModel->ReadFromDataObject(record);
        break;
    case FillingsRecord::kTag:
        fFillingsModel->ReadFromDataObject(record);
        break;
    case InteriorRecord::kTag:
        fInteriorModel->ReadRecord(record);
        break;
    case PlinthRecord::kTag:
        fPlinthModel->ReadRecord(record);
        break;
    case TopRecord::kTag:
        fTopModel->ReadRecord(record);
        break;
    case FrontDivisionRecord::kTag:
        UnitFrontDivision::ReadRecord()(*fFrontModel, record);
        break;
    // Written directly after the front division, so on loading it is also read after it.
    case UnitRecordTags::kFrontCode:
        UnitFrontDivision::ReadFrontCodeRecord()(*fFrontModel, record);
        break;
    case UnitRecordTags::kMaterialSet:
        fMaterials->ReadEntryFromObject(record, this);
        break;
    case Texture::kTag: {
        Texture texture;
        texture.ReadFromDataObject(record, this);
        fColorTable->InsertTexture(texture);
        break;
    }
    case UnitGroup::kTag: {
        auto group = std::make_unique<UnitGroup>();
        group->ReadFromDataObject(record, this);
        // A group without a name is dropped here; the manager takes ownership of the others.
        if (!group->GetName().IsEmpty())
            UnitGroupManager::Instance()->AddGroup(std::move(group));
        break;
    }
    case PolyDataObject::kTag:
        // Callers may load a unit without wanting its outline; the stored polygon is then skipped.
        if (outline)
            outline->ReadDataObject(record.GetHandle());
        break;
    case kTextTag:
        ReadTextRecord(record);
        break;
    case FittingRecord::kTag:
        ReadFittingRecord(*this, record);
        break;
    case CarcassRecord::kTag:
        fCarcass->ReadFromObject(record, this);
        // Repaired at the moment of reading, so later users of the carcass see the corrected
        // distance.
        fCarcass->SetDowelMinWallDistance(RepairDowelDistance(fCarcass->GetDowelMinWallDistance()));
        break;
    default:
        break;
    }
}

// Reads one text record written by MakeTextRecord and stores the text where the header's component
// code says: a frame section pair or one of the two id formulas.
void CabinetUnit::ReadTextRecord(DataObject& record)
{
    TextRecordHeader header;
    record.SetRecordSize(DataRecord::kHeaderSize);
    header.ReadFromObject(record);
    // MakeTextRecord stores the header swapped, so it is swapped back before the component code is
    // compared.
    header.SwapHeader();
    const long stored = StoredBytes(record);
    // A block with nothing behind its header leaves the formulas and section lists as they were.
    if (stored <= DataRecord::kHeaderSize)
        return;
    // The text ends at its zero or, without one, at the end of the block.
    const char* begin = reinterpret_cast<const char*>(record.GetRecord()) + DataRecord::kHeaderSize;
    // The range covers the spare bytes too. For a 10-character text, 54 bytes follow the header
    // and the search stops at the zero at index 10.
    const char* end = begin + (stored - DataRecord::kHeaderSize);
    const TXString text(std::string(begin, std::find(begin, end, '\0')));
    switch (header.GetComponentCode()) {
    case UnitRecordTags::kFrameSectionText: {
        // The first "::" separates key from value: "A::B::C" gives key "A" and value "B::C". A key
        // must therefore not contain "::" itself, and a text without it is ignored.
        const size_t split = text.bytes().find("::");
        if (split == std::string::npos)
            break;
        // Both lists grow together, so equal indexes belong to one section; FindFrameSectionValue
        // relies on that.
        fFrameSectionKeys.Append(TXString(text.bytes().substr(0, split)));
        fFrameSectionValues.Append(TXString(text.bytes().substr(split + 2)));
        break;
    }
    case UnitRecordTags::kPartIdFormulaText:
        fPartIdFormula = text;
        break;
    case UnitRecordTags::kUnitIdFormulaText:
        fUnitIdFormula = text;
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------------
// Writing

void CabinetUnit::WriteRecords(Extended2DPoly* outline, const CADObject& object)
{
    // The order matters twice. LoadFromObject reads the records in the order written here, while
    // ReadUnitRecordsFromObject starts from the head of the host's list and so meets the last ones
    // first.
    fBackModel->AppendDataObject(object);
    fFillingsModel->AppendDataObject(object);
    fInteriorModel->AppendDataObject(object);
    fPlinthModel->AppendDataObject(object);
    fTopModel->AppendDataObject(object);
    AttachDataObject(fFrontModel->CreateDataObject(), object);
    AttachDataObject(UnitFrontDivision::CreateFrontCodeDataObject()(*fFrontModel), object);
    FittingList& fittings = fFittings->GetList();
    for (int16_t i = 0; i < fittings.GetCount(); ++i)
        AttachDataObject(UnitFittingsList::WriteRecord(*fittings.GetAt(i)), object);
    fMaterialProxy->AppendDataObject(object);
    UnitGroupManager::Instance()->AttachGroupsTo(object);
    // The frame sections the unit's frames were built with come back with the unit, one entry per section:
    // the framed fronts stand in the groups of their front nodes.
    IHostDocument& doc = Host().Document();
    TXStringArray sections;
    // Held in a std::function so that it can call itself for groups within groups.
    std::function<void(MCObjectHandle)> collect = [&](MCObjectHandle container) {
        for (MCObjectHandle member = doc.FirstMember(container); member; member = doc.NextObject(member)) {
            FrameSectionCache cache;
            if (cache.ReadFrom(member)) {
                // Many members can share one section, so the key is looked up first and only its
                // first appearance writes a record.
                if (sections.Find(cache.GetKey()) < 0) {
                    sections.Append(cache.GetKey());
                    AttachDataObject(MakeTextRecord(TXString(cache.GetKey().bytes() + "::" + cache.GetValue().bytes()),
                                                    UnitRecordTags::kFrameSectionText),
                                     object);
                }
            } else if (doc.GetObjectType(member) == ObjectType::kGroup) {
                // Only groups without a cache of their own are entered; other members are passed
                // over.
                collect(member);
            }
        }
    };
    // An object without a handle has no members to search; its records are still attached.
    if (object.GetHandle())
        collect(object.GetHandle());
    AttachDataObject(MakeTextRecord(fUnitIdFormula, UnitRecordTags::kUnitIdFormulaText), object);
    AttachDataObject(MakeTextRecord(fPartIdFormula, UnitRecordTags::kPartIdFormulaText), object);
    // The outline and carcass are attached after the long run of fittings and materials, which
    // puts them near the head of the list, where the quick readers find them after few steps.
    if (outline) {
        DataObject poly(0, outline->CreateDataObject());
        if (poly.IsValid())
            poly.AttachTo(object);
    }
    fCarcassModel->AppendDataObject(object);
    if (object.IsPluginObject())
        CADObject(object).AddDataObject(CADObject::kMarkerTag, 0);
}

// Builds a text record in the layout ReadTextRecord expects: swapped header, text, closing zero,
// spare bytes. The result is not yet attached to an object.
DataObject CabinetUnit::MakeTextRecord(const TXString& text, uint32_t componentCode)
{
    // Counted in bytes, not characters, so a text with multi-byte characters gets enough room.
    const int32_t length = int32_t(text.bytes().size());
    DataObject object(length + DataRecord::kHeaderSize + kTextSpare, UnitRecordTags::kRecordObject);
    // If the host gave no block, the object is returned as it is, before anything is written into
    // it; the callers pass it straight on to AttachDataObject.
    if (!object.IsValid() || !object.GetRecord())
        return object;
    TextRecordHeader header;
    header.InitHeader();
    header.StoreVersion(kTextVersion);
    header.SetTag(kTextTag);
    header.SetComponentCode(componentCode);
    header.SwapHeader();
    header.WriteToObject(object, DataRecord::kHeaderSize);
    // Swapped a second time to return the local header to its working byte order after the stored
    // copy was made.
    header.SwapHeader();
    object.SetRecordSize(length + DataRecord::kHeaderSize + kTextSpare);
    uint8_t* bytes = object.GetRecord() + DataRecord::kHeaderSize;
    std::memcpy(bytes, text.bytes().data(), size_t(length));
    bytes[length] = 0;
    return object;
}

// ---------------------------------------------------------------------------------------------------
// Id formulas and frame sections

void CabinetUnit::ReadIdFormulas(TXString& unitFormula, TXString& partFormula)
{
    // If the file cannot be loaded, both arguments keep what they held, so callers should set them
    // beforehand.
    LWConfigurationsReader reader(kIdFormulasFile, true);
    if (!reader.IsLoaded())
        return;
    unitFormula = reader.GetText("UnitID");
    partFormula = reader.GetText("PartID");
}

// Overwrites both members together, whichever of them was empty.
void CabinetUnit::LoadIdFormulas() { ReadIdFormulas(fUnitIdFormula, fPartIdFormula); }

// Older part formulas use the PARTNR placeholder. LoadFromObject runs this on stored formulas
// only; those from the settings file are taken as written.
void CabinetUnit::NormalizePartIdFormula() { fPartIdFormula.Replace("[?PARTNR]", "[?PARTNO]"); }

// A linear search in which the first matching key wins. An unknown key gives an empty text, which
// cannot be told from a section stored with an empty value.
TXString CabinetUnit::FindFrameSectionValue(const TXString& key) const
{
    for (size_t i = 0; i < fFrameSectionKeys.GetSize() && i < fFrameSectionValues.GetSize(); ++i)
        if (fFrameSectionKeys.GetAt(i) == key)
            return fFrameSectionValues.GetAt(i);
    return TXString();
}

// Both lists are emptied together, as an entry left in one would shift every later pair.
void CabinetUnit::ClearFrameSections()
{
    fFrameSectionKeys.Clear();
    fFrameSectionValues.Clear();
}

// ---------------------------------------------------------------------------------------------------
// Readers without a unit

void CheckCuttingListRecordVersion(const CADObject& object, CabinetUnit& unit)
{
    // The first cutting-list record on the object, else depth first among its members.
    std::vector<CADObject> pending{object};
    // An explicit stack instead of recursion: the last entry is taken next.
    while (!pending.empty()) {
        const CADObject current = pending.back();
        pending.pop_back();
        const DataObject found = current.GetDataObject(UnitRecordTags::kCuttingList);
        if (found.IsValid()) {
            TextRecordHeader header;
            header.ReadHeader(found);
            // A result of 1 is treated as a record newer than this program knows. It only marks
            // the unit; the alert follows later in LoadFromObject.
            if (header.SetVersion(UnitRecordTags::kCuttingListVersion) == 1)
                unit.SetNewerVersionFound(1);
            // The first record found settles the question, whether or not it was newer, and the
            // remaining members are not visited.
            return;
        }
        std::vector<CADObject> members;
        for (CADObject m = current.GetFirstMember(); m.IsValid(); m = current.GetNextObject(m))
            members.push_back(m);
        // Pushed in reverse so that the first member lies on top: members 1, 2, 3 go in as 3, 2, 1
        // and come out as 1, 2, 3, each followed by its own members.
        pending.insert(pending.end(), members.rbegin(), members.rend());
    }
}

// The version each kind of record is expected to carry now. 0 stands for an unknown tag, which
// IsUnitObjectOutdated leaves out of its comparison.
int16_t CurrentRecordVersion(uint32_t tag)
{
    switch (tag) {
    case BackRecord::kTag: return BackRecord::kVersion;
    case FillingsRecord::kTag: return FillingsRecord::kVersion;
    case InteriorRecord::kTag: return InteriorRecord::kVersion;
    case PlinthRecord::kTag: return PlinthRecord::kVersion;
    case TopRecord::kTag: return TopRecord::kVersion;
    case FrontDivisionRecord::kTag: return FrontDivisionRecord::kVersion;
    // This kind and the material set and unit group are given as plain numbers. They must change
    // together with the version their writers store, or freshly written units would count as
    // outdated.
    case UnitRecordTags::kFrontCode: return 200;
    case FittingRecord::kTag: return FittingRecord::kVersion;
    case UnitRecordTags::kMaterialSet: return 206;
    case Texture::kTag: return Texture::kVersion;
    case UnitRecordTags::kUnitGroup: return 202;
    case kTextTag: return kTextVersion;
    case PolyDataObject::kTag: return PolyDataObject::kVersion;
    case CarcassRecord::kTag: return CarcassRecord::kVersion;
    case UnitRecordTags::kCuttingList: return UnitRecordTags::kCuttingListVersion;
    default: return 0;
    }
}

// Tells from the record headers alone whether a unit needs rewriting, without loading it. Objects
// that are neither symbol, plug-in object nor symbol definition are answered with false.
bool IsUnitObjectOutdated(const CADObject& object)
{
    if (!object.IsSymbolOrPlugin() && !object.IsSymbolDefinition())
        return false;
    const CADObject holder = RecordHolder(object);
    for (DataObject record = holder.GetDataObject(UnitRecordTags::kRecordObject); record.IsValid();
         record = holder.GetNextDataObject(record, UnitRecordTags::kRecordObject)) {
        TextRecordHeader header;
        header.ReadHeader(record);
        const int16_t current = CurrentRecordVersion(header.GetTag());
        // Compared for difference, not for less, so a record from a newer version counts as
        // outdated as well. One such record is enough.
        if (current != 0 && header.GetVersion() != current)
            return true;
    }
    return false;
}

// Fetches chosen parts of a stored unit without building one. Each output may be null, and the
// return value says only whether a carcass record was found, not whether the formula or outline
// was.
bool ReadUnitRecordsFromObject(const CADObject& object, CarcassRecord* carcass, TXString* unitFormula,
                               Extended2DPoly* outline, bool overDocumentDefaults)
{
    const CADObject holder = RecordHolder(object);
    bool carcassFound = false;
    // An output the caller did not ask for counts as found from the start, so the walk need not go
    // on for it.
    bool formulaFound = unitFormula == nullptr;
    bool outlineFound = outline == nullptr;
    for (DataObject record = holder.GetDataObject(UnitRecordTags::kRecordObject); record.IsValid();
         record = holder.GetNextDataObject(record, UnitRecordTags::kRecordObject)) {
        TextRecordHeader header;
        header.ReadHeader(record);
        // The flag is set even without a carcass to fill, so passing null simply asks whether the
        // record exists.
        if (header.GetTag() == CarcassRecord::kTag && !carcassFound) {
            if (carcass && overDocumentDefaults)
                carcass->ReadOverDocumentDefaults(record);
            else if (carcass)
                carcass->ReadFromObject(record);
            carcassFound = true;
        } else if (header.GetTag() == PolyDataObject::kTag && !outlineFound) {
            outline->ReadDataObject(record.GetHandle());
            outlineFound = true;
        } else if (header.GetTag() == kTextTag && !formulaFound) {
            record.SetRecordSize(DataRecord::kHeaderSize);
            header.ReadFromObject(record);
            if (header.GetComponentCode() == UnitRecordTags::kUnitIdFormulaText) {
                const long stored = StoredBytes(record);
                const char* begin = reinterpret_cast<const char*>(record.GetRecord()) + DataRecord::kHeaderSize;
                const char* end = begin + std::max<long>(0, stored - DataRecord::kHeaderSize);
                *unitFormula = TXString(std::string(begin, std::find(begin, end, '\0')));
                formulaFound = true;
            }
        }
        // Stops as soon as everything asked for is there. As the carcass is written last and
        // stands at the head, a request for it alone usually ends at the first record.
        if (carcassFound && formulaFound && outlineFound)
            break;
    }
    return carcassFound;
}

bool ReadUnitRecordsFromHandle(MCObjectHandle handle, CarcassRecord* carcass, TXString* unitFormula,
                               Extended2DPoly* outline)
{
    CADObject object(handle);
    // A group carries no unit records for this purpose; its first member is taken as the unit.
    if (object.IsGroup())
        object = object.GetFirstMember();
    return ReadUnitRecordsFromObject(object, carcass, unitFormula, outline);
}

// Anything but a symbol definition passes with true; a definition passes only if its first member
// is a plug-in object with a carcass record.
bool SymbolHoldsUnit(const CADObject& object)
{
    if (!object.IsSymbolDefinition())
        return true;
    const CADObject first = object.GetFirstMember();
    return first.IsPluginObject() && ReadUnitRecordsFromObject(first, nullptr, nullptr, nullptr);
}

bool ReadUnitNameAndIdTexts(const CADObject& object, char* name, char* unitId)
{
    // A carcass on the stack receives the record and is discarded on return, so the texts are
    // copied out before that. Without a carcass record the result is false and the texts are those
    // the new carcass started with.
    CarcassRecord carcass(false);
    const bool found = ReadUnitRecordsFromObject(object, &carcass, nullptr, nullptr);
    if (name)
        std::memcpy(name, carcass.GetName(), std::strlen(carcass.GetName()) + 1);
    if (unitId)
        std::memcpy(unitId, carcass.GetUnitId(), std::strlen(carcass.GetUnitId()) + 1);
    return found;
}

bool ReadUnitNameAndIdTexts(const CADObject& object, TXString& name, TXString& unitId)
{
    // Zero-filled, so both start as empty texts. The two arguments are overwritten even when the
    // result is false.
    char nameBuffer[1024] = {};
    char idBuffer[1024] = {};
    const bool found = ReadUnitNameAndIdTexts(object, nameBuffer, idBuffer);
    name = TXString(nameBuffer);
    unitId = TXString(idBuffer);
    return found;
}

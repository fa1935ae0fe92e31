/*
 * Holds the state of one cabinet unit and passes calls on to the sub-models, tables and lists it
 * owns. A combined key picks a sub-model with its upper half and a property with its lower half,
 * while the named accessors go straight to the records. Carcass values pass through fCarcass, a
 * borrowed pointer to the record inside fCarcassModel, so both routes change the same data. The
 * constructor builds the parts in an order that later parts rely on, and derived values such as
 * the top closure are worked out from the records on each call.
 */
#include "model/unit/CabinetUnit.h"

#include <cstring>
#include <vector>


#include "model/unit/InteriorModel.h"
#include "model/unit/TopModel.h"
#include "model/records/UnitBuilders.h"
#include "model/records/UnitFrontDivision.h"
#include "hostobjects/records/DocumentPrefData.h"
#include "core/files/FileDialogs.h"
#include "core/files/FolderFiles.h"
#include "core/text/PascalStrings.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "model/unit/FittingList.h"
#include "geometry/Extended2DPoly.h"
#include "core/text/UuidValue.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/records/LWUUIDManager.h"
#include "model/unit/MaterialManager.h"
#include "model/unit/MaterialManagerProxy.h"
#include "geometry/HoleRowPositions.h"
#include "model/unit/BoxModel.h"
#include "model/unit/CarcassRecord.h"
#include "model/unit/PartColorTable.h"
#include "model/records/SpanValueTable.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "model/unit/BackModel.h"
#include "model/unit/FillingsModel.h"
#include "model/unit/PlinthModel.h"

namespace {

// One counter for the whole process, shared by every unit; it belongs to no document and starts at
// 0 with each program run.
int32_t gRunningNumber = 0;

// Text capacities of the carcass record's text fields, the terminator included.
constexpr size_t kUnitNameBuffer = 63;

}  // namespace

CabinetUnit::CabinetUnit(bool loadDocumentDefaults)
    : fLeftSpans(std::make_unique<SpanValueTable>()),
      fRightSpans(std::make_unique<SpanValueTable>()),
      fTopSpans(std::make_unique<SpanValueTable>()),
      fBottomSpans(std::make_unique<SpanValueTable>()),
      fUnitSymbol(std::make_unique<CADSymbol>())
{
    fRefreshRect = WorldRect();
    fFittings = std::make_unique<UnitFittingsList>();
    // The carcass model comes before the other sub-models, which receive this still unfinished
    // unit: fCarcass must already point at the record if one of them asks for a carcass value. The
    // pointer holds as long as the model keeps its record.
    fCarcassModel = std::make_unique<BoxModel>(this, loadDocumentDefaults);
    fCarcass = fCarcassModel->GetRecord();
    fInteriorModel = std::make_unique<InteriorModel>(this, loadDocumentDefaults);
    fBackModel = std::make_unique<BackModel>(this, loadDocumentDefaults);
    fFillingsModel = std::make_unique<FillingsModel>(this, loadDocumentDefaults);
    fPlinthModel = std::make_unique<PlinthModel>(this, loadDocumentDefaults);
    fTopModel = std::make_unique<TopModel>(this, loadDocumentDefaults);
    fFrontModel = UnitFrontDivision::Create()(this, loadDocumentDefaults);
    fTraverseBuilder = UnitBuilders::Traverse()(this);
    fLeftSideBuilder = UnitBuilders::LeftSide()(this);
    fRightSideBuilder = UnitBuilders::RightSide()(this);
    fBottomTopBuilder = UnitBuilders::BottomTop()(this);
    fLeftSidePositions = std::make_unique<HoleRowPositions>();
    fRightSidePositions = std::make_unique<HoleRowPositions>();
    fColorTable = PartColorTable::Configured();
    // Needs the carcass record and the colour table. ApplyDocumentMaterialSet further down needs
    // the colour table as well, because it reads textures into it.
    ApplyDocumentColorTable();
    fMaterials = std::make_unique<MaterialManager>(loadDocumentDefaults);
    // Starts the slot flags at false; the next call raises them when the document's material
    // switch is on and leaves them alone otherwise.
    fMaterials->SetFromDefaults(false);
    ApplyDocumentMaterialSet();
    // The proxy gets bare pointers, so the material manager and the colour table must exist first
    // and must not be replaced while it is in use.
    fMaterialProxy = std::make_unique<MaterialManagerProxy>(fMaterials.get(), fColorTable.get());
    fOwnOutline = std::make_unique<Extended2DPoly>();
    // The outline queries go through fOutline, which starts at the unit's own polygon;
    // fSavedOutline is a separate copy for SaveOutline and RestoreOutline.
    fOutline = fOwnOutline.get();
    fSavedOutline = std::make_unique<Extended2DPoly>();
    fRefreshRect = WorldRect();
    if (loadDocumentDefaults)
        FillMissingFittingSuppliers();
}

CabinetUnit::~CabinetUnit() = default;

void CabinetUnit::ApplyDocumentColorTable()
{
    // Cleared first, so that both early returns leave the carcass marked as not using the
    // document's table. The colour option and table name are left as they are in those cases.
    fCarcass->SetColorTableFromDocument(0);
    if (!DocumentPrefData::ExistsInDocument())
        return;
    DocumentPrefData prefs;
    prefs.Load();
    if (!prefs.GetSwitch(DocumentPrefData::kColours))
        return;
    fCarcass->SetColorTableOption(1);
    fCarcass->SetColorTableFromDocument(1);
    const TXString name = prefs.GetName(DocumentPrefData::kColours);
    fCarcass->SetColorTableName(name.c_str());
    // A missing colour set keeps the table's defaults without an alert.
    fColorTable->ReadColorSet(TXString(fCarcass->GetColorTableName()) + ".txt", false);
    // The option was set to 1 above, so this turns the table's flag on, also when the colour file
    // could not be read.
    fColorTable->SetFlag(fCarcass->GetColorTableOption() ? 1 : 0);
}

void CabinetUnit::ApplyDocumentMaterialSet()
{
    if (!DocumentPrefData::ExistsInDocument())
        return;
    DocumentPrefData prefs;
    prefs.Load();
    if (!prefs.GetSwitch(DocumentPrefData::kMaterials))
        return;
    const TXString file = MaterialSetFile(prefs.GetName(DocumentPrefData::kMaterials));
    if (!file.IsEmpty()) {
        // A missing file keeps the defaults without an alert.
        LWDefaultsReader reader(file, false);
        reader.SetUseIndex(true);
        fMaterials->Read(reader);
        fColorTable->ReadTextures(reader, nullptr);
    }
    // Reached even when the set name is empty and no file was read, so the flag follows the
    // document's switch and not the success of reading.
    fMaterials->SetFromDefaults(true);
}

void CabinetUnit::LoadDocumentMaterialDefaults()
{
    // Keeps the constructor's order, colour set before textures. Without the document's material
    // switch the materials and slot flags stay as they were, since nothing is reset first.
    ApplyDocumentColorTable();
    ApplyDocumentMaterialSet();
}

TXString CabinetUnit::MaterialSetFile(const TXString& setName)
{
    if (setName.IsEmpty())
        return TXString();
    return FavoriteFilePath(GetNameString(kNameMaterials), setName, GetNameString(kNameMaterialFile));
}

void CabinetUnit::LoadMaterialSet(const TXString& setName, const MaterialExchangeSelection* selection)
{
    const TXString file = MaterialSetFile(setName);
    if (file.IsEmpty())
        return;
    // The second argument is true here, unlike in ApplyDocumentMaterialSet, where false keeps a
    // missing file quiet. Returning when nothing was loaded leaves materials and textures
    // untouched.
    LWDefaultsReader reader(file, true);
    if (!reader.IsLoaded())
        return;
    reader.SetUseIndex(true);
    fMaterials->Read(reader, selection);
    if (!selection) {
        fColorTable->ReadTextures(reader, nullptr);
        return;
    }
    // The colour table reads the selection's bytes: the kinds' flags stand behind the name.
    std::vector<uint8_t> bytes(sizeof *selection);
    // A byte copy, valid as long as MaterialExchangeSelection stays a plain struct without members
    // that own memory. Reordering its members would also shift the bytes that ReadTextures gets.
    std::memcpy(bytes.data(), selection, bytes.size());
    fColorTable->ReadTextures(reader, &bytes);
}

void CabinetUnit::SetMaterialSlotFlags(bool flag) { fMaterials->SetFromDefaults(flag); }

bool CabinetUnit::AreMaterialSlotFlagsSet() const { return fMaterials->IsFromDefaults(); }

void CabinetUnit::GetSavedDimensions(double& width, double& height, double& depth) const
{
    width = fSavedWidth;
    height = fSavedHeight;
    depth = fSavedDepth;
}

void CabinetUnit::SetSavedDimensions(double width, double height, double depth)
{
    fSavedWidth = width;
    fSavedHeight = height;
    fSavedDepth = depth;
}

// Stores a copy of the polygon together with the current carcass dimensions, so that
// RestoreOutline can bring both back as one state. A null outline saves neither.
void CabinetUnit::SaveOutline(Extended2DPoly* outline)
{
    if (!outline)
        return;
    *fSavedOutline = *outline;
    SetSavedDimensions(GetWidth(), GetHeight(), GetDepth());
}

void CabinetUnit::RestoreOutline(Extended2DPoly* outline)
{
    if (!outline)
        return;
    *outline = *fSavedOutline;
    // The sizes go directly into the carcass and not through SetDimensions, which would also
    // resize the polygon just restored. SaveOutline should have run before, or the initial values
    // of the saved members come back.
    double width = 0, height = 0, depth = 0;
    GetSavedDimensions(width, height, depth);
    SetWidth(width);
    SetHeight(height);
    SetDepth(depth);
}

bool CabinetUnit::GetBottomSpanValueAt(double position, double& value) const
{
    return fBottomSpans->GetValueAt(position, value);
}

bool CabinetUnit::GetTopDepthAt(double position, double& value) const
{
    // A working copy, so the caller's value stays unchanged when the table has nothing for this
    // position, whatever the lookup does to its argument.
    double v = value;
    if (!fTopSpans->GetValueAt(position, v))
        return false;
    value = v;
    return true;
}

// ---- combined-key property access ----

UnitModelBase* CabinetUnit::GetSubModel(int32_t type)
{
    // The unit keeps ownership of what is returned. An unknown type gives null, which the
    // key-based methods below take as nothing to do.
    switch (type) {
    case kCarcassModel:
        return fCarcassModel.get();
    case kInteriorModel:
        return fInteriorModel.get();
    case kTopModel:
        return fTopModel.get();
    case kBackModel:
        return fBackModel.get();
    case kPlinthModel:
        return fPlinthModel.get();
    case kFillingsModel:
        return fFillingsModel.get();
    case kFrontDivisionModel:
        return fFrontModel.get();
    case kMaterialProxy:
        return fMaterialProxy.get();
    default:
        return nullptr;
    }
}

namespace {

// Upper 16 bits, read as signed. Key 0x00030002 gives model 3 and, with IdOf, property 2;
// 0xFFFF0001 gives model -1. The unsigned cast keeps the key's sign out of the shift.
int32_t ModelOf(int32_t key) { return int32_t(int16_t(uint32_t(key) >> 16)); }
// The lower half stays unsigned, so ids run from 0 to 65535.
int32_t IdOf(int32_t key) { return int32_t(uint32_t(key) & 0xFFFF); }

}  // namespace

void CabinetUnit::LoadSubModelFromPreset(int32_t key, const TXString& file)
{
    if (UnitModelBase* m = GetSubModel(ModelOf(key)))
        m->LoadFromPreset(file, this);
}

// The value type chooses the SetProperty overload of the sub-model, so the method called must fit
// the property: BoxModel ignores an insertion height sent as a short. For an unknown model the
// value is dropped.
#define LW_UNIT_SET(Name, Type)                                 \
    void CabinetUnit::Name(int32_t key, Type value)             \
    {                                                           \
        if (UnitModelBase* m = GetSubModel(ModelOf(key)))       \
            m->SetProperty(IdOf(key), value);                   \
    }
// For an unknown model the value is not written, so a caller needs to give it a default before the
// call.
#define LW_UNIT_GET(Name, Type)                                 \
    void CabinetUnit::Name(int32_t key, Type& value)            \
    {                                                           \
        if (UnitModelBase* m = GetSubModel(ModelOf(key)))       \
            m->GetProperty(IdOf(key), value);                   \
    }
LW_UNIT_SET(SetBoolProperty, bool)
LW_UNIT_SET(SetStringProperty, const TXString&)
LW_UNIT_SET(SetDoubleProperty, double)
LW_UNIT_SET(SetShortProperty, int16_t)
LW_UNIT_SET(SetCharProperty, char)
LW_UNIT_GET(GetBoolProperty, bool)
LW_UNIT_GET(GetStringProperty, TXString)
LW_UNIT_GET(GetDoubleProperty, double)
LW_UNIT_GET(GetShortProperty, int16_t)
LW_UNIT_GET(GetCharProperty, char)
#undef LW_UNIT_SET
#undef LW_UNIT_GET

TXString CabinetUnit::GetUnitShortText()
{
    TXString text;
    if (fCarcassModel)
        fCarcassModel->GetProperty(BoxModel::kPropJobPositionName, text);
    // A job position name of 20 characters comes back as its first 14; the record keeps the full
    // text.
    text.Truncate(14);
    return text;
}

// ---- carcass values ----

#define LW_CARCASS_VALUE(Type, Getter, Setter, RecordGet, RecordSet)      \
    Type CabinetUnit::Getter() const { return Type(fCarcass->RecordGet()); } \
    void CabinetUnit::Setter(Type v) { fCarcass->RecordSet(v); }
// Flags reach the record as 0 or 1. The record's method names are passed separately because some
// differ from the unit's, as HasPlinthHoleRow and HasHoleRowPlinth do.
#define LW_CARCASS_FLAG(Getter, Setter, RecordGet, RecordSet)              \
    bool CabinetUnit::Getter() const { return fCarcass->RecordGet(); }     \
    void CabinetUnit::Setter(bool v) { fCarcass->RecordSet(v ? 1 : 0); }

// The two names in a row are not always alike: the grid start offset is the record's hole row
// bottom and the end offset its top. The entered offsets near the end of the list go through
// accessors of their own.
LW_CARCASS_VALUE(double, GetWidth, SetWidth, GetWidth, SetWidth)
LW_CARCASS_VALUE(double, GetHeight, SetHeight, GetHeight, SetHeight)
LW_CARCASS_VALUE(double, GetDepth, SetDepth, GetDepth, SetDepth)
LW_CARCASS_VALUE(double, GetBottomBoardThickness, SetBottomBoardThickness, GetBottomThickness, SetBottomThickness)
LW_CARCASS_FLAG(HasLeftSide, SetHasLeftSide, HasLeftSide, SetHasLeftSide)
LW_CARCASS_FLAG(HasRightSide, SetHasRightSide, HasRightSide, SetHasRightSide)
LW_CARCASS_FLAG(HasTopBoard, SetHasTopBoard, HasTopBoard, SetHasTopBoard)
LW_CARCASS_FLAG(HasBottomBoard, SetHasBottomBoard, HasBottomBoard, SetHasBottomBoard)
LW_CARCASS_FLAG(HasBack, SetHasBack, HasBack, SetHasBack)
LW_CARCASS_FLAG(HasPlinth, SetHasPlinth, HasPlinth, SetHasPlinth)
LW_CARCASS_FLAG(HasCover, SetHasCover, HasCover, SetHasCover)
LW_CARCASS_FLAG(GetColorTableOption, SetColorTableOption, GetColorTableOption, SetColorTableOption)
LW_CARCASS_VALUE(int16_t, GetPolygonKind, SetPolygonKind, GetPolygonKind, SetPolygonKind)
LW_CARCASS_VALUE(int16_t, GetInsertionPoint, SetInsertionPoint, GetInsertionPoint, SetInsertionPoint)
LW_CARCASS_FLAG(Has2DRectangle, SetHas2DRectangle, Has2DRectangle, Set2DRectangle)
LW_CARCASS_FLAG(IsClassValid, SetClassValid, IsClassValid, SetClassValid)
LW_CARCASS_FLAG(UsesPartColors, SetUsesPartColors, UsesPartColors, SetUsesPartColors)
LW_CARCASS_FLAG(Has2DRectangleName, SetHas2DRectangleName, Has2DRectangleName, Set2DRectangleName)
LW_CARCASS_VALUE(double, GetLeftSideThickness, SetLeftSideThickness, GetLeftSideThickness, SetLeftSideThickness)
LW_CARCASS_FLAG(HasFrontDivision, SetHasFrontDivision, HasFrontDivision, SetHasFrontDivision)
LW_CARCASS_VALUE(double, GetInsertionHeight, SetInsertionHeight, GetInsertionHeight, SetInsertionHeight)
LW_CARCASS_VALUE(double, GetGridStartOffset, SetGridStartOffset, GetHoleRowBottom, SetHoleRowBottom)
LW_CARCASS_VALUE(double, GetGridEndOffset, SetGridEndOffset, GetHoleRowTop, SetHoleRowTop)
LW_CARCASS_FLAG(HasPlinthHoleRow, SetHasPlinthHoleRow, HasHoleRowPlinth, SetHoleRowPlinth)
LW_CARCASS_FLAG(HasHoleRow32, SetHasHoleRow32, HasHoleRow32, SetHoleRow32)
LW_CARCASS_FLAG(IsColorTableFromDocument, SetColorTableFromDocument, IsColorTableFromDocument, SetColorTableFromDocument)
LW_CARCASS_VALUE(double, GetTopBoardThickness, SetTopBoardThickness, GetTopThickness, SetTopThickness)
LW_CARCASS_VALUE(double, GetRightSideThickness, SetRightSideThickness, GetRightSideThickness, SetRightSideThickness)
LW_CARCASS_VALUE(double, GetShelfOverhangRightTop, SetShelfOverhangRightTop, GetTopOverhangRight, SetTopOverhangRight)
LW_CARCASS_VALUE(double, GetShelfOverhangLeftTop, SetShelfOverhangLeftTop, GetTopOverhangLeft, SetTopOverhangLeft)
LW_CARCASS_VALUE(double, GetShelfOverhangRightBottom, SetShelfOverhangRightBottom, GetBottomOverhangRight,
                 SetBottomOverhangRight)
LW_CARCASS_VALUE(double, GetShelfOverhangLeftBottom, SetShelfOverhangLeftBottom, GetBottomOverhangLeft,
                 SetBottomOverhangLeft)
LW_CARCASS_VALUE(char, GetCarcassJointKind, SetCarcassJointKind, GetJointKind, SetJointKind)
LW_CARCASS_VALUE(int16_t, GetText2DPosition, SetText2DPosition, Get2DTextPosition, Set2DTextPosition)
LW_CARCASS_VALUE(int16_t, GetText2DSize, SetText2DSize, GetText2DSize, SetText2DSize)
LW_CARCASS_FLAG(HasCentredHoleRow, SetHasCentredHoleRow, IsHoleRowCentred, SetHoleRowCentred)
LW_CARCASS_VALUE(double, GetGridSpacing, SetGridSpacing, GetGridSpacing, SetGridSpacing)
LW_CARCASS_VALUE(double, GetEnteredGridStartOffset, SetEnteredGridStartOffset, GetEnteredGridStartOffset,
                 SetEnteredGridStartOffset)
LW_CARCASS_VALUE(double, GetEnteredGridEndOffset, SetEnteredGridEndOffset, GetEnteredGridEndOffset,
                 SetEnteredGridEndOffset)
#undef LW_CARCASS_VALUE
#undef LW_CARCASS_FLAG

int16_t CabinetUnit::GetCarcassDowelSetting() const { return fCarcass->GetCarcassDowel(); }
int16_t CabinetUnit::GetInnerDowelSetting() const { return fCarcass->GetInnerDowel(); }
int16_t CabinetUnit::GetCarcassConnectorSetting() const { return fCarcass->GetCarcassConnector(); }
int16_t CabinetUnit::GetInnerConnectorSetting() const { return fCarcass->GetInnerConnector(); }
double CabinetUnit::GetDowelMinWallDistance() const { return fCarcass->GetDowelMinWallDistance(); }

// ---- carcass texts ----

void CabinetUnit::GetUnitName(char* buffer) const { CopyCString(buffer, fCarcass->GetName(), kUnitNameBuffer); }
void CabinetUnit::SetUnitName(const char* text) { fCarcass->SetName(text); }
// The const char* getters pass on the record's own pointer without copying, so copy the text
// before changing the field. GetUnitName instead fills the caller's buffer, which must have room
// for 63 characters with the terminator.
const char* CabinetUnit::GetUnitClassName() const { return fCarcass->GetUnitClass(); }
void CabinetUnit::SetUnitClassName(const char* text) { fCarcass->SetUnitClass(text); }
const char* CabinetUnit::GetJobPositionName() const { return fCarcass->GetJobPositionName(); }
void CabinetUnit::SetJobPositionName(const char* text) { fCarcass->SetJobPositionName(text); }
const char* CabinetUnit::GetColorTableName() const { return fCarcass->GetColorTableName(); }
void CabinetUnit::SetColorTableName(const char* text) { fCarcass->SetColorTableName(text); }
const char* CabinetUnit::GetClass2DName() const { return fCarcass->GetClass2DName(); }
void CabinetUnit::SetClass2DName(const char* text) { fCarcass->SetClass2DName(text); }
TXString CabinetUnit::GetMaterialPresetName() const { return TXString(fCarcass->GetMaterialPresetName()); }
void CabinetUnit::SetMaterialPresetName(const TXString& text) { fCarcass->SetMaterialPresetName(text.c_str()); }
TXString CabinetUnit::GetReservedText() const { return TXString(fCarcass->GetReservedText()); }
void CabinetUnit::SetReservedText(const TXString& text) { fCarcass->SetReservedText(text.c_str()); }

WorldPt3& CabinetUnit::GetInsertionOffset(WorldPt3& point) const
{
    point = fCarcass->GetInsertionOffset();
    return point;
}

// ---- dimensions ----

void CabinetUnit::GetDimensions(double& width, double& height, double& depth) const
{
    width = GetWidth();
    height = GetHeight();
    depth = GetDepth();
}

WorldPt3& CabinetUnit::GetSizeVector(WorldPt3& point) const
{
    point = WorldPt3(GetWidth(), GetHeight(), GetDepth());
    return point;
}

void CabinetUnit::SetDimensions(Extended2DPoly& outline, double width, double height, double depth)
{
    // The outline is flat, so its two lengths depend on the kind. For 600 wide, 720 high and 560
    // deep, kind 0 gets 600 by 560, kind 1 gets 600 by 720 and kind 2 gets 560 by 720. The carcass
    // takes the three values whatever the kind.
    const int32_t kind = outline.GetKind();
    SetWidth(width);
    if (kind != 2)
        outline.SetWidth(width);
    SetHeight(height);
    if (kind != 0)
        outline.SetDepth(height);
    SetDepth(depth);
    if (kind == 2)
        outline.SetWidth(depth);
    if (kind == 0)
        outline.SetDepth(depth);
    // The body lengths go along the body's axes as the regeneration's sizing gives them: a front-view
    // outline takes its body depth from the z length, a side view its thickness from the x length.
    outline.SetStoredSize(width);
    outline.SetYLength(height);
    outline.SetZLength(depth);
    outline.Normalize(false);
}

// ---- interior values ----

#define LW_UNIT_INTERIOR_DOUBLE(Name, at, def)                                                  \
    double CabinetUnit::Get##Name() const { return fInteriorModel->GetRecord()->Get##Name(); } \
    void CabinetUnit::Set##Name(double v) { fInteriorModel->GetRecord()->Set##Name(v); }
#define LW_UNIT_INTERIOR_FLAG(Getter, Setter, at, def)                                    \
    bool CabinetUnit::Getter() const { return fInteriorModel->GetRecord()->Getter(); } \
    void CabinetUnit::Setter(bool v) { fInteriorModel->GetRecord()->Setter(v); }
#define LW_UNIT_INTERIOR_LETTER(Name, at, def)                                                \
    char CabinetUnit::Get##Name() const { return fInteriorModel->GetRecord()->Get##Name(); } \
    void CabinetUnit::Set##Name(char v) { fInteriorModel->GetRecord()->Set##Name(v); }
// Each list calls the given macro once per entry and so yields a getter and setter pair. The at
// and def arguments belong to the list format and are unused here. A new entry needs matching
// declarations in the class.
LW_INTERIOR_DOUBLES(LW_UNIT_INTERIOR_DOUBLE)
LW_INTERIOR_FLAGS(LW_UNIT_INTERIOR_FLAG)
LW_INTERIOR_LETTERS(LW_UNIT_INTERIOR_LETTER)
#undef LW_UNIT_INTERIOR_DOUBLE
#undef LW_UNIT_INTERIOR_FLAG
#undef LW_UNIT_INTERIOR_LETTER

bool CabinetUnit::InteriorUsesDocumentDefaults() const { return fInteriorModel->GetRecord()->UsesDocumentDefaults(); }
void CabinetUnit::SetInteriorUsesDocumentDefaults(bool v) { fInteriorModel->GetRecord()->SetUsesDocumentDefaults(v); }

#define LW_UNIT_TOP_DOUBLE(Name, at, def)                                                  \
    double CabinetUnit::Get##Name() const { return fTopModel->GetRecord()->Get##Name(); } \
    void CabinetUnit::Set##Name(double v) { fTopModel->GetRecord()->Set##Name(v); }
#define LW_UNIT_TOP_FLAG(Getter, Setter, at, def)                                    \
    bool CabinetUnit::Getter() const { return fTopModel->GetRecord()->Getter(); } \
    void CabinetUnit::Setter(bool v) { fTopModel->GetRecord()->Setter(v); }
LW_TOP_DOUBLES(LW_UNIT_TOP_DOUBLE)
LW_TOP_FLAGS(LW_UNIT_TOP_FLAG)
#undef LW_UNIT_TOP_DOUBLE
#undef LW_UNIT_TOP_FLAG

#define LW_UNIT_BACK_DOUBLE(Name, at, def)                                                  \
    double CabinetUnit::Get##Name() const { return fBackModel->GetRecord()->Get##Name(); } \
    void CabinetUnit::Set##Name(double v) { fBackModel->GetRecord()->Set##Name(v); }
#define LW_UNIT_BACK_FLAG(Getter, Setter, at, def)                                    \
    bool CabinetUnit::Getter() const { return fBackModel->GetRecord()->Getter(); } \
    void CabinetUnit::Setter(bool v) { fBackModel->GetRecord()->Setter(v); }
#define LW_UNIT_BACK_LETTER(Name, at, def)                                                \
    char CabinetUnit::Get##Name() const { return fBackModel->GetRecord()->Get##Name(); } \
    void CabinetUnit::Set##Name(char v) { fBackModel->GetRecord()->Set##Name(v); }
LW_BACK_DOUBLES(LW_UNIT_BACK_DOUBLE)
LW_BACK_FLAGS(LW_UNIT_BACK_FLAG)
LW_BACK_LETTERS(LW_UNIT_BACK_LETTER)
#undef LW_UNIT_BACK_DOUBLE
#undef LW_UNIT_BACK_FLAG
#undef LW_UNIT_BACK_LETTER

#define LW_UNIT_PLINTH_DOUBLE(Name, at, def)                                                  \
    double CabinetUnit::Get##Name() const { return fPlinthModel->GetRecord()->Get##Name(); } \
    void CabinetUnit::Set##Name(double v) { fPlinthModel->GetRecord()->Set##Name(v); }
#define LW_UNIT_PLINTH_FLAG(Getter, Setter, at, def)                                    \
    bool CabinetUnit::Getter() const { return fPlinthModel->GetRecord()->Getter(); } \
    void CabinetUnit::Setter(bool v) { fPlinthModel->GetRecord()->Setter(v); }
#define LW_UNIT_PLINTH_SHORT(Name, at, def)                                                  \
    int16_t CabinetUnit::Get##Name() const { return fPlinthModel->GetRecord()->Get##Name(); } \
    void CabinetUnit::Set##Name(int16_t v) { fPlinthModel->GetRecord()->Set##Name(v); }
LW_PLINTH_DOUBLES(LW_UNIT_PLINTH_DOUBLE)
LW_PLINTH_FLAGS(LW_UNIT_PLINTH_FLAG)
LW_PLINTH_SHORTS(LW_UNIT_PLINTH_SHORT)
#undef LW_UNIT_PLINTH_DOUBLE
#undef LW_UNIT_PLINTH_FLAG
#undef LW_UNIT_PLINTH_SHORT

int16_t CabinetUnit::GetBackKind() const { return fBackModel->GetRecord()->GetKind(); }
void CabinetUnit::SetBackKind(int16_t kind) { fBackModel->GetRecord()->SetKind(kind); }
double CabinetUnit::GetBackDepthAllowance() const { return fBackModel->GetDepthAllowance(HasBack()); }
int32_t CabinetUnit::GetBackKindAtEdge(char letter) const { return fBackModel->GetJointMode(letter, 8); }

namespace {
// b when a < b, else a: an unordered comparison keeps a.
double LargerOf(double a, double b) { return a < b ? b : a; }
}  // namespace

double CabinetUnit::GetTopBackOffsetWithBoard() const
{
    // An absent board adds nothing, even if a thickness is still stored: offset 10 with a board of
    // 19 gives 29, without it 10.
    return GetTopBackOffset() + (HasTopBoard() ? GetTopBoardThickness() : 0.0);
}

namespace {
double BackTotal(const CabinetUnit& unit, double distance, char edge)
{
    // A unit without back counts as kind 0, so a kind still stored for it adds nothing. For kinds
    // 2, 3 and 7 the allowance is added when the joint mode at this edge is 1: distance 20 with
    // allowance 8 gives 28, with another mode 20.
    const int16_t kind = unit.HasBack() ? unit.GetBackKind() : 0;
    const bool apart = (kind == 2 || kind == 3 || kind == 7) && unit.GetBackKindAtEdge(edge) == 1;
    return distance + (apart ? unit.GetBackDepthAllowance() : 0.0);
}
}  // namespace

double CabinetUnit::GetTopDistanceBackTotal() const { return BackTotal(*this, GetTopDistanceBack(), 't'); }
double CabinetUnit::GetBottomDistanceBackTotal() const { return BackTotal(*this, GetBottomDistanceBack(), 'b'); }

double CabinetUnit::GetBottomBackOffsetWithBoard() const
{
    return GetBottomBackOffset() + (HasBottomBoard() ? GetBottomBoardThickness() : 0.0);
}

double CabinetUnit::GetMaxTraverseRecessTop() const
{
    return LargerOf(GetFrontTraverseRecessTop(), GetBackTraverseRecessTop());
}

double CabinetUnit::GetMaxFrameThickness() const
{
    // Pairwise comparison leaves the largest of the four thicknesses: 20, 18, 22 and 0 give 22.
    double result = LargerOf(GetFaceFrameThicknessV(), GetFaceFrameThicknessH());
    result = LargerOf(result, GetFrontFrameThicknessV());
    return LargerOf(result, GetFrontFrameThicknessH());
}

// ---- derived values ----

double CabinetUnit::GetTopClosureThickness() const
{
    // The largest thickness counts, not the sum, and absent parts are left out: a board of 19 with
    // a front traverse of 25 gives 25. A unit with none of the three parts gives 0.
    double result = 0.0;
    if (HasTopBoard())
        result = GetTopBoardThickness();
    if (HasFrontTraverse())
        result = LargerOf(result, GetFrontTraverseThickness());
    if (HasBackTraverse())
        result = LargerOf(result, GetBackTraverseThickness());
    return result;
}

bool CabinetUnit::HasAnyTraverse() const { return HasFrontTraverse() || HasBackTraverse(); }

char CabinetUnit::GetCornerJointKind(char letter) const
{
    // Upper and lower case differ here. An edge letter takes the kind of one corner: 't' uses top
    // left, 'b' and 'n' bottom left, 'o' bottom right. An unknown letter gives 'G'.
    switch (letter) {
    case 'L': case 'b': case 'n':
        return GetCornerKindBottomLeft();
    case 'l': case 't':
        return GetCornerKindTopLeft();
    case 'R': case 'o':
        return GetCornerKindBottomRight();
    case 'r':
        return GetCornerKindTopRight();
    default:
        return 'G';
    }
}

double CabinetUnit::GetBoardThicknessForEdge(char letter) const
{
    switch (letter) {
    case 't':
        // The top counts traverses too and gives 0 without any top part. The bottom and side cases
        // return the stored thickness without asking whether the board is present, so that check
        // lies with the caller.
        return GetTopClosureThickness();
    case 'b':
        return GetBottomBoardThickness();
    case 'n':
        return GetLeftSideThickness();
    case 'o':
        return GetRightSideThickness();
    default:
        return 0.0;
    }
}

// ---- outline queries ----

bool CabinetUnit::IsOutlineRectangular() const { return fOutline->IsRectangular(); }

bool CabinetUnit::IsOutlineBox() const
{
    // The test depends on the unit's outline kind. Kind 1 needs a rectangle, while kinds 0 and 2
    // need exactly one side counted under code 5; no such side, or two, gives false.
    switch (fOutlineKind) {
    case 1:
        return fOutline->IsRectangular();
    case 0:
    case 2:
        return fOutline->CountSides(5) == 1;
    default:
        return false;
    }
}

int CabinetUnit::CountOutlineSides(int32_t code) const { return fOutline->CountSides(code); }

int CabinetUnit::GetOutlineBodyEdgeSegments(int index) const
{
    const int n = fOutline->GetBodyEdgeSegmentCount(index);
    // Counts of four and more are reported as 0: 3 stays 3, 4 becomes 0.
    return n >= 4 ? 0 : n;
}

bool CabinetUnit::IsSimpleOutline(Extended2DPoly* outline) const
{
    if (!outline)
        return true;
    // The side count comes from the polygon passed in, but the kind is the unit's own. If neither
    // condition holds the answer is false, even for a rectangle.
    if (outline->CountSides(6) == 1 || fOutlineKind == 1)
        return outline->IsRectangular();
    return false;
}

// ---- unit identifier ----

bool CabinetUnit::HasUnitId() const { return fCarcass->GetUnitId()[0] != 0; }

UuidValue& CabinetUnit::GetUnitId(UuidValue& id) const { return id.Parse(TXString(fCarcass->GetUnitId())); }

void CabinetUnit::SetUnitId(const UuidValue& id) { fCarcass->SetUnitId(id.ToString().c_str()); }

void CabinetUnit::AssignNewUnitId() { SetUnitId(LWUUIDManager::NewUUID()); }

void CabinetUnit::RenewUnitId()
{
    UuidValue id;
    // The old id leaves the manager first, since it can no longer be read from the carcass once
    // the new one is stored there.
    LWUUIDManager::Remove(GetUnitId(id));
    AssignNewUnitId();
}

void CabinetUnit::RegisterUnitId()
{
    // A unit without id gets a new one and is done. An existing id is kept and added if the
    // manager doesn't have it, so repeated calls don't add it twice.
    if (!HasUnitId()) {
        AssignNewUnitId();
        return;
    }
    UuidValue id;
    GetUnitId(id);
    if (!LWUUIDManager::Contains(id))
        LWUUIDManager::Add(id);
}

// ---- mirroring ----

bool CabinetUnit::MirrorIfFlipped(const CADObject& object, Extended2DPoly* outline)
{
    fMirrored = 0;
    TransformMatrix m;
    // A failed matrix lookup counts as not flipped, and m is not read then. The sign of the
    // product decides: factors -1, 1, 1 mean mirrored, while -1, -1, 1, a half turn, cancel out. A
    // factor of 0 also gives not mirrored.
    if (Host().Document().GetMatrix(object.GetHandle(), m) && m.v[0] * m.v[4] * m.v[8] < 0) {
        fMirrored = 1;
        // Changes the unit in place, so a second call for the same flipped object mirrors it
        // again.
        Mirror(outline);
    }
    return fMirrored != 0;
}

void CabinetUnit::Mirror(Extended2DPoly* outline)
{
    // Whatever tells left from right has to change in the same call, or the sides would no longer
    // match their materials and fittings. The outline is the caller's and may be null.
    fCarcassModel->Mirror();
    fBackModel->MirrorLeftRight();
    fFillingsModel->MirrorLeftRight();
    fTopModel->Mirror();
    fPlinthModel->MirrorLeftRight();
    fInteriorModel->Mirror();
    if (outline)
        outline->MirrorHorizontally();
    fMaterials->Mirror();
    fFittings->Mirror();
}

// ---- other ----

bool CabinetUnit::LoadDocumentCasePreset() { return fCarcass->LoadDocumentCasePreset(); }

void CabinetUnit::ResetRunningNumber() { gRunningNumber = 0; }
void CabinetUnit::SetRunningNumber(int32_t n) { gRunningNumber = n; }
// Counts up before returning: after a reset the first number is 1, and after setting 5 the next is
// 6.
int32_t CabinetUnit::NextRunningNumber() { return ++gRunningNumber; }
// Makes the last number available again: once 6 has been taken, stepping back lets the next call
// return 6 once more.
void CabinetUnit::StepBackRunningNumber() { --gRunningNumber; }

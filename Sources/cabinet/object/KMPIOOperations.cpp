// The cabinet object's operations that work on its unit through a driver.

#include "cabinet/object/KMPIO.h"

#include <cmath>

#include "cabinet/object/KMUIDriver.h"
#include "hostobjects/records/LoadUnitFromObject.h"
#include "core/files/DebugTrace.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

constexpr int32_t kFrontDivisionModel = CabinetUnit::kFrontDivisionModel;

// The shift is done unsigned and the high word is then read as signed: 0x00030005 gives 3, and
// 0xFFFF0001 gives -1.
int32_t ModelOf(int32_t id) { return int32_t(int16_t(uint32_t(id) >> 16)); }

}  // namespace

void KMPIO::Create(MCObjectHandle object)
{
    DebugTrace("#### KMPIO::Create()");
    KMUIDriver driver(object);
    driver.Regenerate();
}

void KMPIO::Setup(MCObjectHandle object)
{
    DebugTrace("#### KMPIO::Setup()");
    // An object that already holds a unit keeps its colour options; only one without a unit gets
    // the two set below.
    if (IsUnit(object))
        return;
    KMUIDriver driver(object);
    driver.GetUnit().SetUsesPartColors(true);
    driver.GetUnit().SetColorTableOption(true);
    driver.Store();
}

// ---- properties ----

namespace {
// Whole-number and real values of the front division may change the tree's geometry: they are set on a
// laid-out tree and written back through the front code.
template <class T>
void SetUnitProperty(MCObjectHandle object, int32_t id, const T& value, bool mayChangeFrontTree)
{
    DebugTrace("#### KMPIO::SetProperty()");
    KMUIDriver driver(object);
    // Kept in a variable because the laying out before the change and the writing back after it
    // have to go together. Text, char and bool values pass false for mayChangeFrontTree and skip
    // both, whatever their id.
    const bool front = mayChangeFrontTree && ModelOf(id) == kFrontDivisionModel;
    if (front)
        driver.PrepareFrontDivision();
    driver.SetProperty(id, value);
    // This has to come before Store, so that the unit is stored with the changed tree already
    // written back.
    if (front)
        driver.ApplyFrontCode(nullptr);
    driver.Store();
}
}  // namespace

void KMPIO::SetProperty(MCObjectHandle object, int32_t id, const TXString& value)
{
    SetUnitProperty(object, id, value, false);
}
void KMPIO::SetProperty(MCObjectHandle object, int32_t id, int16_t value) { SetUnitProperty(object, id, value, true); }
void KMPIO::SetProperty(MCObjectHandle object, int32_t id, char value) { SetUnitProperty(object, id, value, false); }
void KMPIO::SetProperty(MCObjectHandle object, int32_t id, double value) { SetUnitProperty(object, id, value, true); }
void KMPIO::SetProperty(MCObjectHandle object, int32_t id, bool value) { SetUnitProperty(object, id, value, false); }

// Builds one getter per value type. No Store follows the read, unlike in the setters.
#define LW_KMPIO_GET(Type)                                                    \
    void KMPIO::GetProperty(MCObjectHandle object, int32_t id, Type& value)   \
    {                                                                         \
        DebugTrace("#### KMPIO::GetProperty()");                              \
        KMUIDriver driver(object);                                            \
        driver.GetProperty(id, value);                                        \
    }
LW_KMPIO_GET(TXString)
LW_KMPIO_GET(int16_t)
LW_KMPIO_GET(char)
LW_KMPIO_GET(double)
LW_KMPIO_GET(bool)
#undef LW_KMPIO_GET

// ---- dimensions and outline ----

void KMPIO::SetDimensions(MCObjectHandle object, double width, double height, double depth)
{
    DebugTrace("#### KMPIO::SetDimensions()");
    KMUIDriver driver(object);
    Extended2DPoly& outline = driver.GetOutline();
    // A rectangular outline is resized before the unit is given the dimensions together with it: a
    // width of 600 and a height of 720 make it 600 by 720, with the depth going to the unit alone.
    // A shaped outline is handed on as it is.
    if (outline.IsRectangular())
        outline.SetRectangle(width, height, 1);
    driver.GetUnit().SetDimensions(outline, width, height, depth);
    driver.Store();
}

void KMPIO::GetDimensions(MCObjectHandle object, double& width, double& height, double& depth)
{
    DebugTrace("#### KMPIO::GetDimensions()");
    KMUIDriver driver(object);
    driver.GetDimensions(width, height, depth);
}

void KMPIO::SetPolygon(MCObjectHandle object, MCObjectHandle polygon, int16_t kind)
{
    DebugTrace("#### KMPIO::SetPolygon()");
    // Anything but a polygon is turned away before a driver exists, so the stored unit is not
    // touched.
    if (!polygon || Host().Document().GetObjectType(polygon) != ObjectType::kPolygon)
        return;
    // The outline takes the polygon's vertices as they are; the polygon itself is left untouched.
    Extended2DPoly outline{CADObject(polygon)};
    outline.SaveCurrentPoints();
    // Kind 3 stays 3, while 5 or -1 becomes 0; the kind and the declared kind both get the same
    // value.
    const int16_t normal = NormalizeOutlineKind(kind);
    outline.SetKind(normal);
    outline.SetDeclaredKind(normal);
    outline.AssignSideCodes();
    KMUIDriver driver(object, &outline, false, 0.0);
    driver.Store();
}

void KMPIO::SetPolygonDetails(MCObjectHandle object, const int16_t sideCodes[8])
{
    DebugTrace("#### KMPIO::SetPolygonDetails()");
    KMUIDriver driver(object);
    Extended2DPoly& outline = driver.GetOutline();
    // The points are restored and the edges ordered before any code is set, because i refers to
    // the edges as they then stand. sideCodes has to hold eight values; with 4 at index 2 and -1
    // elsewhere, only the code at index 2 is set.
    outline.RestoreSavedPoints();
    outline.OrderEdges();
    for (int i = 0; i < 8; ++i)
        if (sideCodes[i] != -1)
            outline.SetSideCode(i, sideCodes[i]);
    driver.Store();
}

void KMPIO::LoadFromPreset(MCObjectHandle object, int32_t id, const TXString& presetPath)
{
    DebugTrace("#### KMPIO::LoadFromPreset()");
    const TXString path = NormalizePresetPath(presetPath);
    KMUIDriver driver(object);
    driver.LoadFromPreset(id, path);
    driver.Store();
}

void KMPIO::CreateWithValues(MCObjectHandle object, double width, double depth, double height, int32_t insertionPoint,
                             const TXString& name, int32_t sizeMode)
{
    KMUIDriver driver(object);
    // Both calls take width, depth, height, whereas SetDimensions takes height before depth.
    // Regenerate comes last, once the driver has been given the dimensions, insertion point, name
    // and size mode.
    driver.ApplyDimensionChange(width, depth, height);
    driver.SetupForCreation(width, depth, height, int16_t(insertionPoint), name, sizeMode);
    driver.Regenerate();
}

bool KMPIO::ResetUUID(MCObjectHandle object, bool releaseOld)
{
    if (!LoadUnitFromObject(VWObjectHandle(object)))
        return false;
    IHostDocument& doc = Host().Document();
    // The selection state is read before the update and set again afterwards, whatever the update
    // did to it.
    const bool selected = doc.IsSelected(object);
    {
        KMUIDriver driver(object);
        driver.RenewIdentifier(releaseOld);
        UpdateObject(driver, object);
    }
    doc.SetSelected(object, selected);
    return true;
}

void KMPIO::UpdateObject(KMUIDriver& driver, MCObjectHandle object)
{
    const VWObjectHandle h(object);
    // The cabinet type is tested first because it is a plug-in object too and would otherwise be
    // taken by the second branch. An object that is no plug-in object gets neither call.
    if (h.IsPluginObjectNamed(kCabinetObjectName))
        driver.Update();
    else if (h.IsPluginObject())
        driver.StoreAndReset();
}

// ---- overall dimensions ----

bool KMPIO::WriteOverallDimensions(MCObjectHandle object, const WorldPt3& size)
{
    KMUIDriver driver(object);
    CabinetUnit& unit = driver.GetUnit();
    double height = 0, width = 0, depth = 0;
    // GetInsetTotals answers height first, then width and depth. The totals are taken off the
    // overall size to get the parameters: 620 overall with 20 of insets is written as 600.
    // Insertion point, name and size mode are written back from the unit.
    unit.GetInsetTotals(height, width, depth);
    char name[256] = {};
    unit.GetUnitName(name);
    return WriteParameters(object, size.x - width, size.y - depth, size.z - height, unit.GetInsertionPoint(),
                           TXString(name), unit.GetPolygonKind());
}

bool KMPIO::GetOverallDimensions(MCObjectHandle object, UnitOverallDimensions& record)
{
    KMUIDriver driver(object);
    // record stays untouched when the object holds no unit.
    if (!driver.IsUnit())
        return false;
    CabinetUnit& unit = driver.GetUnit();
    double height = 0, width = 0, depth = 0;
    unit.GetInsetTotals(height, width, depth);
    // The reverse of WriteOverallDimensions: 600 with 20 of insets is reported as 620.
    record.width = unit.GetWidth() + width;
    record.depth = unit.GetDepth() + depth;
    record.height = unit.GetHeight() + height;
    record.insertionHeight = unit.GetInsertionHeight();
    record.insertionPoint = unit.GetInsertionPoint();
    GetViewFlags(driver.GetOutline(), record.viewFlags);
    return true;
}

#pragma once
// The headless host's drawing: an in-memory document that implements the drawing's service families.
//
// Objects live in slots numbered from 1; a handle is the slot number together with the slot's generation
// and the drawing's serial number, so a handle of a deleted object (whose slot lies dead or holds a later
// object) or of a closed drawing is recognised and answered like null. Members and auxiliary objects are kept in doubly linked lists, so appending,
// unlinking and stepping are constant time.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/document/SlotStore.h"
#include "host/document/Worksheet.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostResources.h"
#include "sdk/IHostTraversal.h"
#include "sdk/IHostUndo.h"

namespace hostdoc {

struct Vertex {
    double x = 0, y = 0, z = 0;
    int16_t type = 0;
    double radius = 0;
    bool flag = false;  // the host's per-vertex flag; new vertices have it clear
    friend bool operator==(const Vertex&, const Vertex&) = default;
};

struct FieldDef {
    std::string name;
    int16_t type = 0;
    std::string defaultValue;
    std::vector<std::string> choices;
    std::vector<std::string> choiceTexts;  // display texts by choice; missing ones show the key
    friend bool operator==(const FieldDef&, const FieldDef&) = default;
};

// What only some objects carry, kept apart so that the common object stays small.
struct ObjectCold {
    std::map<int16_t, int32_t> textures;  // part -> texture index
    std::map<int16_t, ObjectVariable> vars;
    std::string text;
    // Records and formats.
    std::vector<std::string> values;
    std::vector<FieldDef> fields;
    bool parametric = false;
    // Layers and solids.
    int16_t viewCode = 0;
    double rotation = 0;
    int16_t operation = 0;
    // Worksheets: cells, rows, columns, merges, window and the show request.
    WorksheetPtr sheet;
};

struct ObjectHot {
    int16_t type = 0;
    bool alive = false;
    uint32_t parent = 0;  // container, for members
    uint32_t owner = 0;   // owner, for auxiliary objects
    uint32_t prev = 0, next = 0;
    uint32_t first = 0, last = 0;  // members
    uint32_t firstAux = 0;
    std::string name;
    int32_t classIndex = 0;
    ObjectColors colors;
    int16_t fill = 1;
    uint8_t byClass = 0;  // bit per ClassAttribute
    bool selected = false;
    bool closed = false;
    TransformMatrix matrix;
    // Geometry.
    std::vector<Vertex> verts;
    double a[4] = {0, 0, 0, 0};  // rect/oval/arc box (top, left, bottom, right); line x1,y1,x2,y2
    double start = 0, sweep = 0;  // arc angles
    double bottom = 0, top = 0;   // extrude
    WorldPt3 point{0, 0, 0};      // locus, text location
    // Data objects.
    uint32_t tag = 0;
    std::vector<uint8_t> bytes;
    // References: symbol -> definition, record -> format, plug-in object -> path; resource index.
    uint32_t ref = 0;
    int32_t index = 0;
    // For a path: the plug-in object that holds it (a path has no container of its own).
    uint32_t pathOwner = 0;
};

struct Object : ObjectHot {
    Object() = default;
    Object(const Object& o) : ObjectHot(o), coldPtr(o.coldPtr ? std::make_unique<ObjectCold>(*o.coldPtr) : nullptr) {}
    Object(Object&&) = default;
    Object& operator=(const Object& o)
    {
        if (this != &o) {
            ObjectHot::operator=(o);
            coldPtr = o.coldPtr ? std::make_unique<ObjectCold>(*o.coldPtr) : nullptr;
        }
        return *this;
    }
    Object& operator=(Object&&) = default;
    ObjectCold& cold()
    {
        if (!coldPtr)
            coldPtr = std::make_unique<ObjectCold>();
        return *coldPtr;
    }
    const ObjectCold& cold() const
    {
        static const ObjectCold empty;
        return coldPtr ? *coldPtr : empty;
    }
    std::unique_ptr<ObjectCold> coldPtr;
};

// Everything a drawing holds; replaced as a whole when a drawing is loaded.
struct DrawingData {
    uint32_t serial = 0;
    // Slot 0 unused. Objects never move, so a reference stays good while others are created.
    SlotStore<Object> objects;
    uint32_t header = 0, symbolRoot = 0, resourceRoot = 0;
    uint32_t activeLayer = 0;
    std::unordered_map<std::string, uint32_t> names;  // folded name -> slot
    std::vector<std::string> classes;                  // index -> name; "" = deleted or free
    // Folded name -> first index of that name, of the first `classesIndexed` classes: a drawing read or
    // copied is indexed when first searched, so that a search does not walk every class.
    std::unordered_map<std::string, int32_t> classIndex;
    size_t classesIndexed = 0;
    int32_t activeClass = 0;
    int32_t dimensionClass = -1;  // found by name when not known
    // Class index -> call -> its two values.
    std::map<int32_t, std::map<int16_t, std::pair<int32_t, int32_t>>> classSettings;
    // Class index -> slot of its definition object, made when first asked for; in no container, so the
    // file does not carry it and a loaded drawing makes it again with the host's defaults.
    std::map<int32_t, uint32_t> classDefinitions;
    // Resource index -> slot, for textures, hatches, symbol definitions and worksheets; index 0 unused,
    // indices never reused; 0 for a deleted resource.
    std::vector<uint32_t> resources;
    std::vector<UndoRecord> undo;
    // Slots of deleted objects that nothing names any more, taken again before the list grows. A slot's
    // generation goes up each time it is freed, so handles of the object that died there stay stale.
    std::vector<uint32_t> freeSlots;
    std::vector<uint16_t> generations;  // by slot; a slot past the end has generation 0
    // The drawing object created last (selector 206); not saved.
    MCObjectHandle lastCreated = nullptr;
};

// Line weight and style are kept as object variables of the host's own, so the file carries them.
namespace PenVariable {
constexpr int16_t kLineWeight = -201;
constexpr int16_t kLineStyle = -202;
}  // namespace PenVariable

// A text block's extent from its character size: 0.6 of it a character wide, one size high.
double TextBlockWidth(const Object& text);
double TextBlockHeight(const Object& text);

// The tag that marks a plug-in object's auxiliary group as its profile group (not its attached group).
constexpr uint32_t kProfileGroupTag = MakeTag('P', 'R', 'O', 'F');
constexpr uint32_t kPlanGroupTag = MakeTag('P', 'L', 'A', 'N');

std::string FoldName(std::string_view name);
// Reads a drawing file into fresh data (the checks of LoadDrawing); false with a text when it cannot.
bool ReadDrawingData(const std::string& path, std::unique_ptr<DrawingData>& out, std::string& error);
// Kinds that have a resource index.
bool IsIndexedResource(int16_t type);
// Whether `container` may hold a member of kind `type` (by kinds only; ancestry is checked apart).
bool KindMayHold(const DrawingData& d, uint32_t container, int16_t type);
// Whether an object of kind `type` may be an auxiliary object.
bool MayBeAuxiliary(int16_t type);
// The live plug-in object whose path `slot` is; 0 for any other object.
uint32_t PathOwnerOf(const DrawingData& d, uint32_t slot);
// The points of an "Extrude Along Path" object's swept section, in the object's own frame (its path's
// coordinates); empty when the slot is no such object or lacks a path of two points or a section.
std::vector<WorldPt3> SweptSectionPoints(const DrawingData& d, uint32_t slot);
// An "Extrude Along Path" whose path closes on itself.
bool IsRingSweep(const DrawingData& d, uint32_t slot);

class HostDrawing : public IHostDocument,
                    public IHostRecords,
                    public IHostClasses,
                    public IHostResources,
                    public IHostTraversal,
                    public IHostUndo,
                    public IHostPluginObjects {
public:
    HostDrawing();
    ~HostDrawing() override;

    // A fresh, empty drawing (one layer); every earlier handle becomes stale.
    void Clear();
    DrawingData& data() { return *fData; }
    const DrawingData& data() const { return *fData; }
    // Puts loaded data in place (persistence); earlier handles become stale.
    void Adopt(std::unique_ptr<DrawingData> data);
    // Documents opened by path stack on the one in place: the newest is the drawing; closing it puts the
    // one beneath back with its handles valid. Closing answers false when none is beneath.
    bool OpenDocument(const std::string& nativePath, std::string& error);
    bool CloseActiveDocument();
    size_t DocumentsBeneath() const { return fBeneath.size(); }
    static std::unique_ptr<DrawingData> NewData();  // roots only, no layer

    MCObjectHandle HandleOf(uint32_t slot) const;
    uint32_t SlotOf(MCObjectHandle h) const;  // 0 when null, stale or foreign
    Object* Get(MCObjectHandle h);

    // The host's "Decompose" command on the selection: each polyline or polygon becomes lines (corner
    // vertices), arcs (arc vertices) and short lines (curve vertices) in its place, left selected.
    int32_t DecomposeSelection();
    // The host's "Add Surface" (clip false) and "Clip Surface" on the selection (Surfaces.cpp).
    int32_t CombineSelectedSurfaces(bool clip);
    // The object (a path plug-in object through its path) takes the vertices of a plan outline.
    void TakeOutline(MCObjectHandle object, MCObjectHandle outline);
    // The user enters a group to edit it (null leaves it): new objects go into it while it lasts. False,
    // and nothing changes, for an object that is no group.
    bool EditGroup(MCObjectHandle group);
    // A drawing object of a kind the host builds no geometry for (a roof, say): its type and nothing else.
    MCObjectHandle CreatePlainObject(int16_t type) { return HandleOf(NewDrawingObject(type)); }

    // IHostDocument
    int16_t GetObjectType(MCObjectHandle) override;
    TXString GetObjectName(MCObjectHandle) override;
    int16_t SetObjectName(MCObjectHandle, const TXString&) override;
    MCObjectHandle GetNamedObject(const TXString&) override;
    MCObjectHandle FirstMember(MCObjectHandle) override;
    MCObjectHandle LastMember(MCObjectHandle) override;
    MCObjectHandle NextObject(MCObjectHandle) override;
    MCObjectHandle PrevObject(MCObjectHandle) override;
    MCObjectHandle ParentObject(MCObjectHandle) override;
    bool AddToContainer(MCObjectHandle, MCObjectHandle) override;
    bool InsertBefore(MCObjectHandle, MCObjectHandle, MCObjectHandle) override;
    MCObjectHandle GetNewObjectContainer() override;
    MCObjectHandle GetLastCreatedObject() override;
    MCObjectHandle CreateGroup() override;
    MCObjectHandle CreateLine(const WorldPt&, const WorldPt&) override;
    MCObjectHandle CreateRectangle(const WorldRect&) override;
    MCObjectHandle CreateOval(const WorldRect&) override;
    MCObjectHandle CreateArc(const WorldRect&, double, double) override;
    MCObjectHandle CreatePolygon() override;
    MCObjectHandle CreatePolyline() override;
    MCObjectHandle Create3DPolygon() override;
    MCObjectHandle CreateLocus2D(const WorldPt&) override;
    MCObjectHandle CreateLocus3D(const WorldPt3&) override;
    MCObjectHandle CreateText(const WorldPt&, const TXString&) override;
    MCObjectHandle CreateRoundRect(const WorldPt&, const WorldPt&, double, double, double, double) override;
    MCObjectHandle CreateLinearDimension(const WorldPt&, const WorldPt&, double, double, const WorldPt&, int16_t) override;
    MCObjectHandle CreateAngularDimension(const WorldPt&, const WorldPt&, const WorldPt&, double) override;
    MCObjectHandle CreateDiameterDimension(const WorldPt&, const WorldPt&, double, double, const WorldRect&, int16_t) override;
    bool GetDimension(MCObjectHandle, DimensionGeometry&) override;
    MCObjectHandle CreateExtrude(double, double) override;
    MCObjectHandle CreateSymbol(MCObjectHandle, const WorldPt3&, double) override;
    MCObjectHandle CreateWorksheetObject(const TXString&) override;
    MCObjectHandle CreateWorksheet(const TXString& name, int32_t rows, int32_t columns) override;
    bool InsertWorksheetRows(MCObjectHandle, int32_t beforeRow, int32_t count) override;
    bool SetWorksheetCell(MCObjectHandle, int32_t row, int32_t column, const TXString&) override;
    void ShowWorksheet(MCObjectHandle, bool show = true) override;
    std::vector<MCObjectHandle> GetWorksheets() override;
    bool GetWorksheetSize(MCObjectHandle, int32_t& rows, int32_t& columns) override;
    bool SetWorksheetWindow(MCObjectHandle, const WorksheetWindow&) override;
    bool GetWorksheetWindow(MCObjectHandle, WorksheetWindow&) override;
    bool SetWorksheetRowHeight(MCObjectHandle, int32_t firstRow, int32_t lastRow, int16_t height, bool switch1, bool switch2) override;
    int16_t GetWorksheetRowHeight(MCObjectHandle, int32_t row) override;
    bool SetWorksheetColumnWidth(MCObjectHandle, int32_t firstColumn, int32_t lastColumn, int16_t width) override;
    int16_t GetWorksheetColumnWidth(MCObjectHandle, int32_t column) override;
    bool SetWorksheetCellProperty(MCObjectHandle, const WorksheetCellRange&, const WorksheetCellProperty&) override;
    bool GetWorksheetCellProperty(MCObjectHandle, int32_t row, int32_t column, WorksheetCellProperty&) override;
    bool MergeWorksheetCells(MCObjectHandle, const WorksheetCellRange&) override;
    WorksheetCellRange GetWorksheetMergedRange(MCObjectHandle, int32_t row, int32_t column) override;
    TXString GetWorksheetCellFormula(MCObjectHandle, int32_t row, int32_t column) override;
    WorksheetValue GetWorksheetCellValue(MCObjectHandle, int32_t row, int32_t column) override;
    // The worksheet of a handle; null for any other object.
    Worksheet* SheetOf(MCObjectHandle);
    const Worksheet* SheetOfSlot(uint32_t slot) const;
    void DeleteObject(MCObjectHandle, bool) override;
    MCObjectHandle DuplicateObject(MCObjectHandle) override;
    int16_t ResetObject(MCObjectHandle) override;
    bool IsSelected(MCObjectHandle) override;
    void SetSelected(MCObjectHandle, bool) override;
    bool Get2DBounds(MCObjectHandle, WorldRect&) override;
    bool Get3DBounds(MCObjectHandle, WorldCube&) override;
    bool GetCorners(MCObjectHandle, WorldPt&, WorldPt&, WorldPt&, WorldPt&) override;
    WorldPt GetLocation2D(MCObjectHandle) override;
    bool GetMatrix(MCObjectHandle, TransformMatrix&) override;
    bool SetMatrix(MCObjectHandle, const TransformMatrix&) override;
    void Move2D(MCObjectHandle, double, double) override;
    void Move3D(MCObjectHandle, double, double, double) override;
    void UpdateMovedObject(MCObjectHandle) override;
    MCObjectHandle RotateInPlan(MCObjectHandle, const WorldPt&, double) override;
    int16_t GetVertexCount(MCObjectHandle) override;
    bool GetVertex(MCObjectHandle, int16_t, WorldPt&, int16_t&, double&) override;
    bool SetVertex(MCObjectHandle, int16_t, const WorldPt&, int16_t, double, bool) override;
    bool AddVertex(MCObjectHandle, const WorldPt&, int16_t, double, bool) override;
    bool InsertVertex(MCObjectHandle, int16_t, const WorldPt&, int16_t, double, bool) override;
    bool DeleteVertex(MCObjectHandle, int16_t) override;
    void ClearVertices(MCObjectHandle) override;
    bool Get3DVertex(MCObjectHandle, int16_t, WorldPt3&) override;
    bool Set3DVertex(MCObjectHandle, int16_t, const WorldPt3&, bool) override;
    bool Add3DVertex(MCObjectHandle, const WorldPt3&, bool) override;
    bool Insert3DVertex(MCObjectHandle, int16_t, const WorldPt3&, bool) override;
    bool IsClosed(MCObjectHandle) override;
    void SetClosed(MCObjectHandle, bool) override;
    MCObjectHandle OffsetPolygon(MCObjectHandle, double) override;
    // The offset copy of an open path (OffsetPolygon).
    MCObjectHandle OffsetOpenPath(MCObjectHandle, const std::vector<WorldPt>& points, double distance);
    bool GetRectangle(MCObjectHandle, WorldRect&) override;
    bool GetArc(MCObjectHandle, WorldRect&, double&, double&) override;
    bool GetLine(MCObjectHandle, WorldPt&, WorldPt&) override;
    bool GetExtrudeValues(MCObjectHandle, double&, double&) override;
    bool SetExtrudeValues(MCObjectHandle, double, double) override;
    bool GetLocus3D(MCObjectHandle, WorldPt3&) override;
    TXString GetText(MCObjectHandle) override;
    // Fixed metrics: each character is 0.6 of the character size wide.
    double GetTextWidth(MCObjectHandle) override;
    // The 2-D bounds of the active layer's objects.
    bool GetDrawingRect(WorldRect&) override;
    void RedrawRect(const WorldRect& r) override { fRedrawRequests.push_back(r); }
    const std::vector<WorldRect>& RedrawRequests() const { return fRedrawRequests; }
    void SetRedrawSuspended(bool suspended) override { ++(suspended ? fRedrawSuspends : fRedrawResumes); }
    int32_t GetRedrawSwitchCount(bool suspended) override { return suspended ? fRedrawSuspends : fRedrawResumes; }
    bool SetText(MCObjectHandle, const TXString&) override;
    MCObjectHandle GetSymbolDefinition(MCObjectHandle) override;
    bool SymbolDefinitionHas3D(MCObjectHandle) override;
    MCObjectHandle ConvertToPolygon(MCObjectHandle) override;
    MCObjectHandle ConvertToPolylineWithTangentVertices(MCObjectHandle) override;
    MCObjectHandle ConvertNurbsToPolyline(MCObjectHandle, int16_t mode) override;
    MCObjectHandle ConvertToNurbs(MCObjectHandle, bool inPlan) override;
    MCObjectHandle FitArcsToCurve(MCObjectHandle, double tolerance, bool deleteCurve) override;
    int32_t GetPlaneReference(MCObjectHandle) override;
    void SetPlaneReference(MCObjectHandle, int32_t) override;
    int16_t GetDisplayState(MCObjectHandle) override;
    void SetDisplayState(MCObjectHandle, int16_t) override;
    // The placed origin corner and unit direction of a rectangle, rounded rectangle or oval (shape
    // interfaces); the corner diameters of a rounded rectangle.
    bool GetShapeFrame(MCObjectHandle, WorldPt& origin, WorldPt& direction);
    bool GetCornerDiameters(MCObjectHandle, double& alongX, double& alongY);
    MCObjectHandle CreateWall(const WorldPt&, const WorldPt&, double, const double (&)[4]) override;
    bool GetWall(MCObjectHandle, WorldPt&, WorldPt&, double&, double (&)[4]) override;
    MCObjectHandle CreateSegmentCurve3D(const std::vector<std::pair<WorldPt3, WorldPt3>>&) override;
    MCObjectHandle CreateSurface3D(const std::vector<WorldPt3>&) override;
    // Converts walls, 3-D curves and surfaces, meshes, solid boxes, extrudes of straight-edged profiles,
    // and groups and symbols holding them; null when nothing gives a face.
    MCObjectHandle ConvertTo3DPolygons(MCObjectHandle) override;
    double GetPolygonArea(MCObjectHandle) override;
    int16_t GetPolygonOrientation(MCObjectHandle) override;
    int16_t GetPolygon3DDirection(MCObjectHandle) override;
    bool SetVertexFlag(MCObjectHandle, int16_t, bool) override;
    bool GetVertexFlag(MCObjectHandle, int16_t) override;
    MCObjectHandle CreateMesh(const std::vector<WorldPt3>&) override;
    MCObjectHandle CreateSolidBox(const WorldCube&) override;
    int16_t SolidOperation(MCObjectHandle, MCObjectHandle, int16_t, MCObjectHandle&) override;
    std::vector<MCObjectHandle> ClipPolygons(MCObjectHandle, MCObjectHandle, int16_t) override;
    int32_t GetClassIndex(MCObjectHandle) override;
    void SetClassIndex(MCObjectHandle, int32_t) override;
    bool ColorIndexToRGB(int16_t index, RGBColor& color) override;
    bool GetColors(MCObjectHandle, ObjectColors&) override;
    void SetColors(MCObjectHandle, const ObjectColors&) override;
    bool GetDefaultColors(ObjectColors&) override;
    void SetDefaultColors(const ObjectColors& colors) { fDefaultColors = colors; }
    int16_t RGBToColorIndex(const RGBColor&) override;
    bool SetLineWeight(MCObjectHandle, int16_t) override;
    int16_t GetLineWeight(MCObjectHandle) override;
    bool SetLineStyle(MCObjectHandle, int16_t) override;
    int16_t GetLineStyle(MCObjectHandle) override;
    int16_t GetFillPattern(MCObjectHandle) override;
    int16_t SetFillPattern(MCObjectHandle, int16_t) override;
    bool GetAttributeByClass(MCObjectHandle, int16_t) override;
    void SetAttributeByClass(MCObjectHandle, int16_t, bool) override;
    int32_t GetTextureRef(MCObjectHandle, int16_t) override;
    void SetTextureRef(MCObjectHandle, int16_t, int32_t) override;
    ObjectVariable GetObjectVariable(MCObjectHandle, int16_t) override;
    bool SetObjectFlag(MCObjectHandle, int16_t, bool) override;
    bool GetObjectFlag(MCObjectHandle, int16_t) override;
    bool SetObjectVariable(MCObjectHandle, int16_t, const ObjectVariable&) override;
    MCObjectHandle GetTextureMappingObject(MCObjectHandle, int16_t) override;

    // IHostRecords
    MCObjectHandle DocumentHeader() override;
    MCObjectHandle FirstAuxObject(MCObjectHandle) override;
    bool AttachAux(MCObjectHandle, MCObjectHandle) override;
    bool DetachAux(MCObjectHandle) override;
    MCObjectHandle AuxOwner(MCObjectHandle) override;
    MCObjectHandle CreateDataObject(uint32_t, size_t) override;
    MCObjectHandle NewDataObject(MCObjectHandle, uint32_t, size_t) override;
    MCObjectHandle FindDataObject(MCObjectHandle, uint32_t) override;
    MCObjectHandle FindDataObjectFrom(MCObjectHandle, uint32_t) override;
    uint32_t GetDataObjectTag(MCObjectHandle) override;
    size_t GetDataObjectSize(MCObjectHandle) override;
    uint8_t* GetDataObjectBytes(MCObjectHandle) override;
    bool ResizeDataObject(MCObjectHandle, size_t) override;
    MCObjectHandle CreateRecordFormat(const TXString&) override;
    MCObjectHandle GetRecordFormat(const TXString&) override;
    bool AddRecordField(MCObjectHandle, const TXString&, int16_t, const TXString&) override;
    int16_t GetRecordFieldCount(MCObjectHandle) override;
    TXString GetRecordFieldName(MCObjectHandle, int16_t) override;
    int16_t GetRecordFieldType(MCObjectHandle, int16_t) override;
    TXString GetRecordFieldDefault(MCObjectHandle, int16_t) override;
    bool SetRecordFieldDefault(MCObjectHandle, int16_t, const TXString&) override;
    int16_t FindRecordField(MCObjectHandle, const TXString&) override;
    bool SetRecordFieldChoices(MCObjectHandle, int16_t, const TXStringArray&) override;
    TXStringArray GetRecordFieldChoices(MCObjectHandle, int16_t) override;
    bool IsParametricFormat(MCObjectHandle) override;
    void SetParametricFormat(MCObjectHandle, bool) override;
    MCObjectHandle AttachRecord(MCObjectHandle, MCObjectHandle) override;
    MCObjectHandle GetRecordOf(MCObjectHandle, MCObjectHandle) override;
    MCObjectHandle GetRecordFormatOf(MCObjectHandle) override;
    TXString GetRecordField(MCObjectHandle, int16_t) override;
    bool SetRecordField(MCObjectHandle, int16_t, const TXString&) override;
    bool GetRecordFieldReal(MCObjectHandle, int16_t, double&) override;
    bool GetRecordFieldLong(MCObjectHandle, int16_t, int32_t&) override;
    bool GetRecordFieldBool(MCObjectHandle, int16_t, bool&) override;
    bool SetRecordFieldReal(MCObjectHandle, int16_t, double) override;
    bool SetRecordFieldLong(MCObjectHandle, int16_t, int32_t) override;
    bool SetRecordFieldBool(MCObjectHandle, int16_t, bool) override;
    MCObjectHandle GetParametricRecord(MCObjectHandle) override;
    bool SetRecordFieldChoiceTexts(MCObjectHandle, int16_t, const TXStringArray&) override;
    TXStringArray GetRecordFieldChoiceTexts(MCObjectHandle, int16_t) override;

    // IHostClasses
    int32_t GetClassCount() override;
    TXString GetClassName(int32_t) override;
    int32_t FindClass(const TXString&) override;
    int32_t CreateClass(const TXString&) override;
    bool DeleteClass(int32_t) override;
    bool SetClassName(int32_t, const TXString&) override;
    // The class that bears the dimension class's name ("Dimension", or its German name), made when the
    // document has none; a renamed one stays the dimension class.
    int32_t GetDimensionClass() override;
    MCObjectHandle GetClassDefinition(int32_t) override;
    int32_t GetActiveClass() override;
    void SetActiveClass(int32_t) override;
    int32_t GetFirstClassIndex() override;
    int32_t GetLastClassIndex() override;
    bool IsClassIndex(int32_t) override;
    bool SetClassSetting(int32_t, int16_t, int32_t, int32_t) override;
    bool GetClassSetting(int32_t, int16_t, int32_t&, int32_t&) override;
    MCObjectHandle FirstLayer() override;
    MCObjectHandle ActiveLayer() override;
    void SetActiveLayer(MCObjectHandle) override;
    MCObjectHandle CreateLayer(const TXString&) override;
    int16_t GetLayerViewCode(MCObjectHandle) override;
    void SetLayerViewCode(MCObjectHandle, int16_t) override;
    bool GetLayerViewRotation(MCObjectHandle, TransformMatrix&) override;
    void SetLayerViewRotation(MCObjectHandle, const TransformMatrix&) override;
    void ApplyLayerView(MCObjectHandle h, int16_t a, int16_t b, int16_t c) override { fLayerViewCalls.push_back({h, a, b, c}); }
    struct LayerViewCall {
        MCObjectHandle layer;
        int16_t first, second, third;
    };
    const std::vector<LayerViewCall>& LayerViewCalls() const { return fLayerViewCalls; }
    // The host's "Convert to Group Chunk": each selected symbol instance becomes a selected group of copies
    // of its definition's members, placed as the instance was; 0 (done).
    int32_t ConvertSelectedSymbolsToGroups();
    double GetLayerRotation(MCObjectHandle) override;
    void SetLayerRotation(MCObjectHandle, double) override;

    // IHostResources
    MCObjectHandle SymbolLibraryRoot() override;
    MCObjectHandle CreateSymbolDefinition(const TXString&, MCObjectHandle) override;
    ResourcePreview* CreateResourcePreview(MCObjectHandle resource, int16_t width, int16_t height) override;
    void ReleaseResourcePreview(ResourcePreview* preview) override;
    int LivePreviewCount() const { return fLivePreviews; }
    MCObjectHandle CreateSymbolFolder(const TXString&, MCObjectHandle) override;
    MCObjectHandle ResourceRoot() override;
    MCObjectHandle CreateResourceContainer(const TXString&) override;
    int32_t CreateTexture(const TXString&) override;
    int32_t FindTexture(const TXString&) override;
    TXString GetTextureName(int32_t) override;
    MCObjectHandle GetTextureObject(int32_t) override;
    int32_t GetTextureIndex(MCObjectHandle) override;
    MCObjectHandle CreateHatch(const TXString&) override;
    MCObjectHandle GetResourceObject(int32_t) override;
    int32_t BuildResourceList(int16_t, const TXString&, int32_t&) override;
    TXString GetResourceListName(int32_t, int32_t) override;
    MCObjectHandle ImportResourceFromList(int32_t, int32_t) override;
    bool ExportResourceToFile(MCObjectHandle resource, const TXString& filePath) override;
    void DisposeResourceList(int32_t) override;
    bool RemoveResourceListEntry(int32_t, int32_t) override;
    int32_t GetResourceListSize(int32_t) override;
    TXString GetResourceListEntryFolder(int32_t, int32_t) override;
    int32_t BuildDocumentResourceList(int16_t, int32_t&) override;
    bool IsResourceListEntryInDocument(int32_t, int32_t) override;
    // Every preview of a list entry is recorded ("<entry name> <first> <second>"), so the caller's choice
    // of entry and numbers can be seen, and goes to the preview sink.
    void PreviewResourceListEntry(int32_t list, int32_t index, int32_t first, int32_t second) override;
    const std::vector<std::string>& PreviewedListEntries() const { return fPreviewedListEntries; }
    // The native library folders that resource list paths are relative to (program, then user).
    void SetLibraryFolders(std::function<std::vector<std::string>()> folders) { fLibraryFolders = std::move(folders); }
    // Copies a resource of another drawing into this one with what it uses; 0 when it cannot.
    uint32_t ImportResource(const DrawingData& source, uint32_t sourceSlot);
    int32_t GetResourceIndex(MCObjectHandle) override;
    void UpdateResource(int32_t index) override { fResourceUpdates.push_back(index); }
    const std::vector<int32_t>& ResourceUpdates() const { return fResourceUpdates; }

    // IHostTraversal
    void Traverse(int16_t, const std::function<bool(MCObjectHandle)>&) override;
    std::vector<MCObjectHandle> SelectedObjects() override;
    void DeselectAll() override;
    void SelectAll() override;
    bool ContentDigest(MCObjectHandle, uint64_t&) override;  // ContentDigest.cpp
    // The solid fills the object's 3-D bounds.
    MCObjectHandle ConvertNurbsToSolid(MCObjectHandle) override;

    // IHostUndo
    void BeginUndoEvent(const TXString&) override;
    void EndUndoEvent() override;
    void AddBeforeChange(MCObjectHandle) override;
    void AddBeforeDeletion(MCObjectHandle) override;
    void AddAfterCreation(MCObjectHandle) override;
    std::vector<UndoRecord> UndoLog() override;
    void ClearUndoLog() override;
    void PrepareUndo(int16_t, const TXString&) override;
    bool IsUndoEventOpen() override;
    void EndOrDiscardUndoEvent() override;
    bool UndoLastStep() override;
    bool RedoLastStep() override;
    // The undo method and name a command gave its step, as the host keeps them until the next command.
    void SetUndoMethod(int16_t kind) override { fUndoMethod = kind; }
    void NameUndoStep(const TXString& name) override { fUndoStepName = name.bytes(); }
    int16_t UndoMethod() const { return fUndoMethod; }
    const std::string& UndoStepName() const { return fUndoStepName; }
    // The undo-state query a command without an undo entry asks: whether the host takes its action
    // without an undo step (the job says; no by default).
    bool AcceptsActionWithoutUndo() override { return fAcceptsActionWithoutUndo; }
    void SetAcceptsActionWithoutUndo(bool accepts) { fAcceptsActionWithoutUndo = accepts; }

    // IHostPluginObjects
    bool RegisterPluginType(const TXString&, const std::vector<PluginFieldSpec>&,
                            std::function<void(MCObjectHandle)>) override;
    bool IsPluginTypeRegistered(const TXString&) override;
    TXString GetLocalizedPluginName(const TXString&) override;
    void SetLocalizedPluginName(const TXString&, const TXString&) override;
    TXString GetLocalizedParameterName(const TXString& plugin, const TXString& parameter) override;
    MCObjectHandle CreatePluginObject(const TXString&, const WorldPt&, double) override;
    MCObjectHandle CreatePluginObjectAt(const TXString&, const TransformMatrix&) override;
    // The parametric format of a registered type, made with its fields' defaults when the drawing has
    // none yet; null for an unknown type or a plain format of that name.
    MCObjectHandle PluginTypeFormat(const TXString& name);
    MCObjectHandle CurrentPluginObject() override;
    bool SetPluginCreationMode(const TXString&, int16_t) override;
    int16_t GetPluginCreationMode(const TXString&) override;
    // Every creation mode set, in order (type, mode).
    const std::vector<std::pair<std::string, int16_t>>& CreationModeLog() const { return fCreationModeLog; }
    MCObjectHandle GetPluginPath(MCObjectHandle) override;
    bool SetPluginPath(MCObjectHandle, MCObjectHandle) override;
    void AddUpdateListener(IObjectUpdateListener*) override;
    void RemoveUpdateListener(IObjectUpdateListener*) override;
    void AddUpdateSupport(std::shared_ptr<IObjUpdateSupport>) override;
    // The components with the codes they asked for, in registration order.
    struct UpdateSupport {
        std::shared_ptr<IObjUpdateSupport> component;
        std::vector<uint32_t> codes;
    };
    std::vector<UpdateSupport>& UpdateSupports() { return fUpdateSupports; }
    // Calls every component that asked for the code; answers how many.
    int SendUpdateSupportNotification(uint32_t code);
    bool SetPluginEventHandler(const TXString&, IPluginObjectEventSink*) override;
    bool AppendObjectWidget(MCObjectHandle, int16_t, int32_t, const TXString&, int32_t) override;
    bool SetObjectProperty(MCObjectHandle, int16_t, int32_t) override;
    bool RequestObjectNotification(MCObjectHandle, int32_t) override;
    MCObjectHandle GetAttachedGroup(MCObjectHandle) override;
    bool AttachGroup(MCObjectHandle, MCObjectHandle) override;
    MCObjectHandle GetPluginProfileGroup(MCObjectHandle) override;
    bool SetPluginProfileGroup(MCObjectHandle, MCObjectHandle) override;
    bool EditFormatDefaults(const TXString& typeName) override;
    MCObjectHandle GetPluginPlanGroup(MCObjectHandle) override;
    bool SetPluginPlanGroup(MCObjectHandle, MCObjectHandle) override;
    MCObjectHandle TaggedAuxGroup(MCObjectHandle object, uint32_t tag);
    bool SetTaggedAuxGroup(MCObjectHandle object, MCObjectHandle group, uint32_t tag);

    // View and plane state (platform/host/document/ViewState.cpp); not kept in drawing files.
    int16_t GetViewMode() override { return fViewMode; }
    void SetViewMode(int16_t mode) { fViewMode = mode; }
    bool GetPlaneState(WorldPt3 points[4]) override;
    void SetPlaneOrigin(const WorldPt3&) override;
    void SetPlanePoints(const WorldPt3&, const WorldPt3&, const WorldPt3&) override;

    // Object events (platform/host/document/PluginEvents.cpp). The host the handlers are given.
    void SetEventHost(IHost* host) { fEventHost = host; }
    // Sends an event to the handler of the object's type (of event.typeName when the object is null);
    // answers 0 when the object is stale or its type has no handler.
    int32_t SendObjectEvent(ObjectEventData& event);
    bool HasEventHandler(const std::string& typeName) const;
    // Told of every event before it is sent (answered false) and after, with its answer (the host's
    // transcript).
    using EventObserver = std::function<void(const ObjectEventData&, bool answered, int32_t answer)>;
    void SetEventObserver(EventObserver observer) { fEventObserver = std::move(observer); }
    // Where AppendObjectWidget puts widgets while a type's widget set-up runs; null otherwise.
    void SetWidgetAppender(std::function<bool(int16_t, int32_t, const TXString&)> appender) { fWidgetAppender = std::move(appender); }
    // Where the host's previews of resources go: the two numbers of the caller and the resource's name.
    using PreviewSink = std::function<void(int32_t first, int32_t second, const TXString& name)>;
    void SetResourcePreviewSink(PreviewSink sink) { fPreviewSink = std::move(sink); }
    void PreviewDocumentResource(int32_t first, int32_t second, int32_t index) override;
    // A property set without an object while a type initialises: slot 0 and the type's name.
    struct PropertyRecord {
        uint32_t slot = 0;
        int16_t property = 0;
        int32_t value = 0;
        std::string type;
    };
    const std::vector<PropertyRecord>& ObjectProperties() const { return fProperties; }
    // The notification kinds objects of a type asked for.
    std::vector<int32_t> NotificationKinds(const std::string& typeName) const;

    // The plug-in name of a plug-in object (its parametric format's name); empty otherwise.
    std::string PluginNameOf(uint32_t slot) const;
    // Bounds of one slot in world coordinates (containers' matrices applied).
    WorldCube WorldBounds(uint32_t slot) const;
    // An "Extrude Along Path" object on a closed path taken as a band around it: what a subtraction of it
    // keeps is inside the path's bounds (unbounded across the path's plane), in the frame of m. False for
    // any other object.
    bool BandHole(uint32_t slot, const TransformMatrix& m, WorldCube& hole) const;

private:
    std::vector<WorldRect> fRedrawRequests;
    int32_t fRedrawSuspends = 0;
    std::vector<LayerViewCall> fLayerViewCalls;
    std::vector<int32_t> fResourceUpdates;
    int32_t fRedrawResumes = 0;
    std::map<std::string, std::string> fLocalizedPluginNames;
    std::map<std::string, int16_t> fCreationModes;
    uint32_t fUnannounced = 0;  // an object being made: no notices before its creation's
    std::vector<std::pair<std::string, int16_t>> fCreationModeLog;
    std::map<MCObjectHandle, TransformMatrix> fLayerViews;
    struct PluginType {
        std::string name;
        std::vector<PluginFieldSpec> fields;
        std::function<void(MCObjectHandle)> regenerate;
        IPluginObjectEventSink* events = nullptr;
        std::vector<int32_t> notifications;
    };

    // A drawing saved with a library file's placeholder copy of a registered type's format (fields
    // "Field1".."FieldN") takes the type's own fields, its records' values kept field by field.
    void RepairPlaceholderFormat(const PluginType& type);
    uint32_t NewObject(int16_t type);
    void GiveResourceIndex(uint32_t slot);
    uint32_t NewDrawingObject(int16_t type, bool notify = true);  // put into the container under construction
    uint32_t Container() const;
    void AppendMember(uint32_t container, uint32_t slot);
    void InsertMemberBefore(uint32_t container, uint32_t slot, uint32_t before);
    void AttachAuxAtHead(uint32_t owner, uint32_t slot);
    void Unlink(uint32_t slot);
    void Kill(uint32_t slot);
    void FreeSlot(uint32_t slot, bool named);
    uint32_t CopyTree(uint32_t slot);
    // A polyline (in no container) of a rectangle's, oval's, rounded rectangle's or arc's outline.
    uint32_t ShapeOutline(uint32_t slot);
    // A shape taken as a path becomes its outline polyline (the shape goes); false when it has none.
    bool TakeShapeAsPath(uint32_t& path);
    static std::unique_ptr<DrawingData> CloneData(const DrawingData& d);
    enum class CopyLink : uint8_t { kRoot, kMember, kAux, kPath };
    struct PendingCopy {
        uint32_t source;
        uint32_t into;  // the copy it joins
        CopyLink link;
    };
    // Copies depth first with a stack of its own, as nesting is as deep as a drawing makes it: `copyOne`
    // copies a source slot, `pushParts` pushes its parts in reverse of the order they are copied. Returns
    // the copy of `slot`.
    uint32_t CopyDepthFirst(uint32_t slot, const std::function<uint32_t(uint32_t source)>& copyOne,
                            const std::function<void(uint32_t source, uint32_t copy, std::vector<PendingCopy>&)>& pushParts);
    bool CanHoldMembers(uint32_t container, uint32_t slot) const;
    bool IsAncestor(uint32_t maybeAncestor, uint32_t slot) const;
    Object* VertexObject(MCObjectHandle h, bool threeD);
    Object* RecordFormatOf(uint32_t slot);
    TransformMatrix ToWorld(uint32_t slot) const;  // the containers' matrices (not the object's own)
    std::vector<WorldPt> ProfileCorners(uint32_t slot) const;
    std::vector<std::vector<WorldPt3>> Faces3D(uint32_t slot) const;
    void MoveGeometry(uint32_t slot, const TransformMatrix& m);
    void RunReset(uint32_t slot);
    void Notify(int kind, uint32_t slot, uint32_t other = 0);
    bool NameIsFree(const std::string& folded, uint32_t except) const;
    void Walk(uint32_t first, int16_t code, bool selectedOnly, std::vector<uint32_t>& out) const;

    struct ResourceList {
        std::vector<std::unique_ptr<DrawingData>> files;
        std::vector<std::pair<size_t, uint32_t>> entries;  // file, slot
        bool document = false;                              // entries are slots of this drawing
    };
    uint32_t CopyFrom(const DrawingData& source, uint32_t sourceSlot, std::map<uint32_t, uint32_t>& done);
    uint32_t CopyOne(const DrawingData& source, uint32_t sourceSlot, std::map<uint32_t, uint32_t>& done);
    uint32_t ImportReferenced(const DrawingData& source, uint32_t sourceSlot, std::map<uint32_t, uint32_t>& done);

    std::unique_ptr<DrawingData> fData;
    std::vector<std::unique_ptr<DrawingData>> fBeneath;
    ObjectColors fDefaultColors;
    std::function<std::vector<std::string>()> fLibraryFolders;
    std::map<int32_t, ResourceList> fResourceLists;
    int32_t fNextResourceList = 1;
    std::vector<std::string> fPreviewedListEntries;
    std::map<std::string, PluginType> fPluginTypes;  // exact names
    std::vector<uint32_t> fRegenerating;             // plug-in objects whose regeneration runs
    MCObjectHandle fEditedGroup = nullptr;           // the group the user edits, if any
    std::vector<uint32_t> fQueuedResets;
    std::vector<IObjectUpdateListener*> fListeners;
    std::vector<UpdateSupport> fUpdateSupports;
    int fUndoDepth = 0;
    // The drawing as the last command step (UndoKind::kCommand) found it.
    std::unique_ptr<DrawingData> fUndoSnapshot;
    // The step before the open one: it comes back when the open step is discarded for doing nothing.
    std::unique_ptr<DrawingData> fEarlierSnapshot;
    // The drawing as the step undone last left it, until the drawing changes in another step.
    std::unique_ptr<DrawingData> fRedoSnapshot;
    IHost* fEventHost = nullptr;
    std::function<bool(int16_t, int32_t, const TXString&)> fWidgetAppender;
    PreviewSink fPreviewSink;
    EventObserver fEventObserver;
    std::vector<PropertyRecord> fProperties;
    std::string fInitialisingType;
    int fLivePreviews = 0;  // previews made and not yet given back
    std::unordered_set<uint32_t> fChangedInEvent;  // slots with a change entry in the open event
    int16_t fViewMode = 7;
    int16_t fUndoMethod = 0;
    bool fAcceptsActionWithoutUndo = false;
    std::string fUndoStepName;
    WorldPt3 fPlane[4] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
};

}  // namespace hostdoc

// Persistence and the text dump (platform/host/document/DrawingFile.cpp).
// SaveDrawing writes the whole drawing to `path` in one transaction through a temporary file beside it;
// on any failure the previous file is left as it was. A link is followed to its target, which keeps its
// permissions. LoadDrawing replaces the drawing only when the file is a drawing of a known format version
// that reads back whole and whose objects keep the rules the drawing keeps (one container each, paths
// held by their plug-in object alone), so that every file it takes saves again. Both answer false with
// a clear text in `error`. DumpDrawing answers a readable, deterministic text of the whole tree.
bool SaveDrawing(const hostdoc::HostDrawing& drawing, const std::string& path, std::string& error);
bool LoadDrawing(hostdoc::HostDrawing& drawing, const std::string& path, std::string& error);
std::string DumpDrawing(const hostdoc::HostDrawing& drawing);

/*
 * Declares a copyable wrapper that holds nothing but a handle, so passing it by value is cheap and
 * copies refer to the same object. Many methods are const although they change the drawing: const
 * covers only the stored handle. Methods that are to leave a different handle behind, such as the
 * creating ones, Delete and RotateInPlan, are non-const. Since copies do not follow such a change,
 * a handle kept elsewhere can outlast its object. The constants at the end select the object
 * variables read and written through the host document.
 */
#pragma once
// A value around one host object handle, with the host operations the library performs on drawing
// objects. It never owns the object: only the deleting operations remove objects from the drawing.
// Angles are degrees unless a line says radians.

#include <vector>

#include "sdk/IHostDocument.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"
#include "sdk/WorldGeometry.h"

// A forward declaration is enough because the header only takes a reference; the constructor's
// body, which needs the full type, is in the source file.
class CADObject;

class VWObjectHandle {
public:
    VWObjectHandle() = default;
    // Not explicit on purpose of use: methods that return a VWObjectHandle can hand back the
    // host's raw handle directly, and raw handles can be passed wherever a wrapper is expected.
    VWObjectHandle(MCObjectHandle h) : fHandle(h) {}
    VWObjectHandle(const VWObjectHandle& other) = default;
    // Explicit, so a string is never turned into a document lookup by accident.
    explicit VWObjectHandle(const TXString& name);
    VWObjectHandle(const CADObject& object);
    VWObjectHandle& operator=(const VWObjectHandle& other) = default;
    // Clears only the wrapper's own field; the drawing object stays.
    ~VWObjectHandle() { fHandle = nullptr; }

    MCObjectHandle GetHandle() const { return fHandle; }
    // Gives write access to the stored handle, so outside code can exchange the object without any
    // check. The reference is valid only as long as the wrapper lives.
    MCObjectHandle& HandleRef() { return fHandle; }
    // Tests only for null. A handle whose object reports no type is still set; IsValid also asks
    // the host for the type.
    bool IsSet() const { return fHandle != nullptr; }
    bool IsValid() const;
    int16_t Reset();
    // Compares identity: two separate objects with equal geometry are different, and two unset
    // wrappers are equal.
    friend bool operator==(const VWObjectHandle& a, const VWObjectHandle& b) { return a.fHandle == b.fHandle; }

    // Type tests.
    int16_t GetType() const;
    bool IsRectangle() const { return GetType() == ObjectType::kRectangle; }
    bool IsPolygon() const { return GetType() == ObjectType::kPolygon; }
    bool IsGroup() const { return GetType() == ObjectType::kGroup; }
    bool IsPolyline() const { return GetType() == ObjectType::kPolyline; }
    bool IsExtrude() const { return GetType() == ObjectType::kExtrude; }
    bool Is3DPolygon() const { return GetType() == ObjectType::kPolygon3D; }
    bool IsObjectType84() const { return GetType() == ObjectType::kSolidResult; }
    bool IsPluginObject() const { return GetType() == ObjectType::kPluginObject; }
    // True for polylines, polygons, 3D curves and 3D polygons.
    bool IsPathObject() const;

    // Names, definitions and plug-in objects.
    TXString GetName() const;
    int16_t SetName(const TXString& name);
    TXString GetClassName() const;
    VWObjectHandle GetSymbolDefinition() const;
    // Returns the record format, not the record attached to the object.
    VWObjectHandle GetParametricFormat() const;
    TXString GetPluginName() const;
    bool IsPluginObjectNamed(const TXString& name) const;  // exact, case counts
    static bool IsPluginObjectNamed(MCObjectHandle h, const TXString& name);
    bool IsPluginObjectNamedAnyOf(const TXStringArray& names) const;  // ignoring case
    static VWObjectHandle CurrentPluginObject();

    // Members, containers and walks.
    VWObjectHandle GetFirstMember() const;
    // Goes to the next object in the same list; an unset result ends a walk.
    VWObjectHandle GetNext() const;
    VWObjectHandle GetParent() const;
    void AddToContainer(const VWObjectHandle& container) const;
    int CountMembers() const;
    // The three type searches differ only in where they start: at the first member, at this
    // object, or at the object after it.
    VWObjectHandle FindFirstMemberOfType(int16_t type) const;
    VWObjectHandle FindOfTypeFrom(int16_t type) const;
    VWObjectHandle FindNextOfType(int16_t type) const;
    // Like the type searches, these three start at the members, at this object or after it, but
    // look for one particular object. An unset result means it was not reached.
    VWObjectHandle FindObjectInMembers(const VWObjectHandle& object) const;
    VWObjectHandle FindObjectFrom(const VWObjectHandle& object) const;
    VWObjectHandle FindObjectAfter(const VWObjectHandle& object) const;
    static MCObjectHandle FindMemberWithPluginName(const VWObjectHandle& container, const TXString& name);
    void CollectObjectsOfType(int16_t type, std::vector<MCObjectHandle>& list) const;
    void CollectPluginObjectsNamed(const TXString& name1, std::vector<MCObjectHandle>& list, const TXString& name2) const;
    // Does nothing unless this object is a group.
    void CopyMembersTo(const VWObjectHandle& container) const;
    void CopyMembersExceptPluginNamed(const VWObjectHandle& container, const TXString& name) const;
    void CopyMembersFrom(const VWObjectHandle& source) const;
    void DuplicateAndResetMembers() const;
    // Deletes direct members only; a matching object inside a nested group stays.
    void DeleteMembersOfType(int16_t type) const;
    // The flag is handed unchanged to the host's delete call for each member.
    void DeleteMembers(bool flag) const;
    void DeleteWithMembers(bool flag);
    void DeleteAllMembers() const;
    // After this call the wrapper no longer refers to the group, provided there was exactly one
    // member to put in its place.
    void ReplaceSingleMemberGroup();
    static MCObjectHandle GetOrCreateSymbolFolder(const TXString& name);

    // Creation: the wrapper holds the new object afterwards.
    VWObjectHandle& CreateGroup();
    void CreateRectangle(const WorldRect& rect);
    void CreateBox(const WorldRect& rect, double height);
    void CreateCircle(const WorldPt& centre, double radius);
    void CreateCylinder(const WorldPt& centre, double radius, double height);
    void CreateBoundingBox(const VWObjectHandle& other);
    // The object held before becomes the profile inside the extrude, so keep a copy of the wrapper
    // if the profile is needed later.
    void Extrude(double height);
    void ExtrudeAlongPath(const VWObjectHandle& path);
    void CreatePolygon(const WorldPt& p1, const WorldPt& p2, const WorldPt& p3, const WorldPt& p4);
    void Create3DPolygon(const WorldPt3& p1, const WorldPt3& p2, const WorldPt3& p3, const WorldPt3& p4);
    void CreateLocus3D(const WorldPt3& point);
    void CreatePluginObject(const TXString& name, const WorldPt& location, double angle);
    void MoveIntoNewSymbolDefinition(const TXString& name);
    void MoveIntoNewPluginObject(const TXString& name);

    // Deletion, duplication and solids.
    void Delete(bool flag);
    // The caller has to place or delete the returned copy; dropping the wrapper leaves the copy in
    // the drawing.
    VWObjectHandle Duplicate() const;
    // Subtracts the other solid from this one and takes over the result; the return value is the
    // host's code.
    int16_t ApplySolidOperation(const VWObjectHandle& other);
    VWObjectHandle IntersectSolids(const VWObjectHandle& other) const;
    bool IntersectsSolid(const VWObjectHandle& other) const;

    // Bounds, sizes and positions.
    WorldRect Get2DBounds() const;
    // May return an empty cube, so test IsEmpty before using the limits. The size and position
    // methods do this and return 0 or the origin.
    WorldCube Get3DBounds() const;
    double GetWidth2D() const;
    double GetHeight2D() const;
    double GetWidth3D() const;
    double GetDepth3D() const;
    double GetHeight3D() const;
    WorldPt3 GetCentre3D() const;
    WorldPt GetTopLeft2D() const;
    WorldPt3 GetTopLeft3D() const;
    double GetTopZ() const;
    WorldCube GetLocalBounds3D() const;
    static double GetWidthOfNamedObject(const TXString& name);
    static double GetHeightOfNamedObject(const TXString& name);
    // Corners in the host's order: first, second, third, fourth (callers go 1, 2, 4, 3 round the outline).
    void GetCorners(WorldPt& first, WorldPt& second, WorldPt& third, WorldPt& fourth) const;
    WorldPt GetLocation2D() const;

    // Matrix, moves, rotations, mirroring.
    TransformMatrix GetMatrix() const;
    // Replaces the whole matrix, offset included. To add a transformation, combine it with
    // GetMatrix first, as Rotate3D does.
    void SetMatrix(const TransformMatrix& matrix) const;
    WorldPt GetMatrixOffset2D() const;
    WorldPt3 GetMatrixOffset3D() const;
    bool HasVerticalThirdAxis() const;
    void Move(double dx, double dy) const;
    void Move3D(double dx, double dy, double dz) const;
    void MoveTopLeftTo(double x, double y) const;
    void MoveTopLeft2DTo(double x, double y) const;
    void MoveTopLeftTo3D(const WorldPt3& target) const;
    void MoveTopLeftTo3D(double x, double y, double z) const { MoveTopLeftTo3D(WorldPt3(x, y, z)); }
    // Turns about the X, Y and Z axes in that order, through the given centre.
    void Rotate3D(double angle1, double angle2, double angle3, const WorldPt3& centre) const;
    void RotateAboutX(double angle, const WorldPt3& centre) const { Rotate3D(angle, 0, 0, centre); }
    void RotateAboutY(double angle, const WorldPt3& centre) const { Rotate3D(0, angle, 0, centre); }
    void RotateAboutZ(double angle, const WorldPt3& centre) const { Rotate3D(0, 0, angle, centre); }
    void RotateMembers3D(double angle1, double angle2, double angle3, const WorldPt3& centre) const;
    // The axis must have length 1 and passes through the origin, not through the object.
    void RotateAboutAxis(const WorldPt3& axis, double angle) const;
    void RotateInPlan(const WorldPt& centre, double angle);
    void NegateMatrixElement(int row, int column);
    // Changes the sign of one matrix element only. This is a true mirroring as long as the axis
    // row has no other parts, as in an object that is not rotated.
    void MirrorFirstAxis() { NegateMatrixElement(0, 0); }
    void MirrorSecondAxis() { NegateMatrixElement(1, 1); }
    void MirrorThirdAxis() { NegateMatrixElement(2, 2); }
    // Affects the x part of the third axis, so it has no effect on the matrix of an object whose
    // third axis is vertical.
    void NegateThirdAxisX() { NegateMatrixElement(2, 0); }
    void MirrorAtFixedLine();
    void ClearRotation() const;
    void SetTextureRotation(double degrees) const;

    // Direction and point functions.
    static double AngleOfDirection(const WorldPt3& direction);  // radians
    // The same angle in degrees, rounded to two decimals, in the range -180 to 180.
    static double AngleOfDirectionDegrees(const WorldPt3& direction);
    static WorldPt3 GetMinXMaxYMaxZ(const std::vector<WorldPt3>& points);

    // Vertices (numbers from 1).
    int16_t GetVertexCount() const;
    // Starts from (0, 0), so that is the answer if the host supplies no point for the index.
    WorldPt GetVertexPoint(int16_t index) const;
    WorldPt3 Get3DVertex(int16_t index) const;
    bool SetVertexPoint(int16_t index, const WorldPt& point) const;
    bool IsClosed() const;
    void Close() const;
    // Compares each vertex with the one before it, within the tolerance; equal points further
    // apart in the list are kept.
    void RemoveDuplicateVertices() const;
    void Inspect() const;

    // Attributes.
    void SetClassIndex(int32_t index) const;
    void SetAttributesByClass() const;
    ObjectColors GetColors() const;
    void SetColors(const ObjectColors& colors) const;
    // Writes the penBack colour, and SetColorIndex3 writes fillFore; the other colours are kept.
    void SetColorIndex2(uint16_t index) const;
    void SetColorIndex3(uint16_t index) const;
    int16_t SetFillPattern(int16_t index) const;
    void SetTextureIndex(int32_t index) const;
    void ApplyTextureByName(const TXString& name, int32_t fallback) const;
    // Returns the texture the object has now, the same value ApplyTextureByName falls back on
    // before its own fallback argument.
    int32_t GetTextureFallback() const;
    bool SetObjectFlag(bool value) const;
    void ClearVariable630() const;
    bool IsObjectType84WithVariable630Cleared() const;

private:
    MCObjectHandle fHandle = nullptr;
};

// Object variables the library reads and writes.
namespace ObjectVariableSelector {
constexpr int16_t kSymbolKind = 124;
// Takes its number from the texture mapping variables, so the two cannot drift apart.
constexpr int16_t kTextureRotation = TextureMappingVariable::kRotation;
// Read and cleared as a boolean, so its ObjectVariable must have the kind kBool.
constexpr int16_t kSolidFlag630 = 630;
constexpr int16_t kObjectFlag = 1167;  // the one boolean setting SetObjectFlag writes
}  // namespace ObjectVariableSelector

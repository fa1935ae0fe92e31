#pragma once
// Typed access to the parameters of an NC plug-in object by field name, its insertion point and
// rotation, and the direction and path operations every NC object wrapper shares.

#include <cstdint>
#include <vector>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

// One plug-in object and its parametric record. Never owns the object. Invalid (every field index 0,
// getters give 0, false or empty, setters write nothing) for a null handle, an object that is no plug-in
// object, or one without a parametric record.
class PIOBaseHandler {
public:
    PIOBaseHandler() = default;
    explicit PIOBaseHandler(MCObjectHandle object);
    virtual ~PIOBaseHandler() = default;

    void Init(MCObjectHandle object) { Bind(object); }
    bool IsValid() const { return fRecord != nullptr && fFormat != nullptr; }
    MCObjectHandle GetHandle() const { return fObject; }
    MCObjectHandle GetObject() const { return fObject; }

    // Names longer than 20 characters are looked up by their first 20.
    int16_t GetFieldIndex(const char* name) const;
    int16_t GetFieldIndex(const TXString& name) const { return GetFieldIndex(name.c_str()); }

    double GetReal(const char* name) const { return GetReal(GetFieldIndex(name)); }
    bool GetBool(const char* name) const { return GetBool(GetFieldIndex(name)); }
    int32_t GetLong(const char* name) const { return GetLong(GetFieldIndex(name)); }
    TXString GetText(const char* name) const { return GetText(GetFieldIndex(name)); }
    TXString GetText(const TXString& name) const { return GetText(GetFieldIndex(name)); }
    int16_t GetPopupDigit(const char* name) const { return GetPopupDigit(GetFieldIndex(name)); }
    double GetReal(int16_t index) const;
    bool GetBool(int16_t index) const;
    int32_t GetLong(int16_t index) const;
    TXString GetText(int16_t index) const;
    // The second character's digit: "P3" gives 3; an empty text 0; a one-character text -48.
    int16_t GetPopupDigit(int16_t index) const;

    // A field is written only when its current value can be fetched.
    bool SetReal(const char* name, double value) { return SetReal(GetFieldIndex(name), value); }
    void SetBool(const char* name, bool value) { SetBool(GetFieldIndex(name), value); }
    void SetLong(const char* name, int32_t value) { SetLong(GetFieldIndex(name), value); }
    void SetText(const char* name, const TXString& value) { SetText(GetFieldIndex(name), value); }
    void SetText(const TXString& name, const TXString& value) { SetText(GetFieldIndex(name), value); }
    bool SetReal(int16_t index, double value);
    void SetBool(int16_t index, bool value);
    void SetLong(int16_t index, int32_t value);
    void SetText(int16_t index, const TXString& value);

    // Nothing happens unless both fields exist.
    void SwapBools(const char* a, const char* b);
    void SwapReals(const char* a, const char* b);
    void SwapTexts(const char* a, const char* b);

    WorldPt GetInsertionPoint() const;
    void SetInsertionPoint(const WorldPt& p);
    void MoveBy(double x, double y, double z);
    void GetRotation(double& degrees, double& radians) const;

    // Regenerates the object; setters do not.
    void ResetObject();
    // Deletes the object with undo and drops the handle.
    void DeleteObject();

protected:
    void Bind(MCObjectHandle object);

    MCObjectHandle fObject = nullptr;
    MCObjectHandle fRecord = nullptr;
    MCObjectHandle fFormat = nullptr;
};

// A handler with the object's type name, insertion point and rotation read once; the base of one wrapper
// per NC object kind. A wrapper built with a null handle and read clear is an empty value holder.
class PIOBase : public PIOBaseHandler {
public:
    PIOBase(MCObjectHandle object, bool read);
    ~PIOBase() override = default;

    void ReadObjectBase();
    const TXString& GetTypeName() const { return fTypeName; }
    const WorldPt& GetBaseInsertionPoint() const { return fInsertionPoint; }
    double GetRotationDegrees() const { return fRotation; }
    double GetRotationRadians() const { return fRotationRadians; }
    bool IsRotation(double angle) const;
    // Moves the read insertion point by the offset of a "(Distance)" kind's position code.
    void ApplyDistancePosition(int32_t positionCode);

protected:
    virtual void ReadParameters() = 0;

    TXString fTypeName;
    WorldPt fInsertionPoint;
    double fRotation = 0;
    double fRotationRadians = 0;
};

using PIOPointArray = std::vector<WorldPt>;

// Side codes: 1 left, 2 bottom, 3 right, 4 top, 0 none; German or English words, case ignored.
int32_t DirectionCodeFromText(const TXString& text);
bool IsRightText(const TXString& text);
bool IsLeftText(const TXString& text);
bool IsTopText(const TXString& text);
bool IsBottomText(const TXString& text);
// Quarter turns for an angle of 90, 180 (either sign) or 270/-90; other angles keep the code.
int32_t RotateDirectionCode(int32_t code, double angle);
// One quarter turn per step: 1 to 4, 4 to 3, 3 to 2, 2 to 1.
int32_t TurnDirectionCode(int32_t code, int32_t steps);
// Right-angle turns by swaps and sign changes; other angles leave the points.
void RotatePathPoints(PIOPointArray& points, double angle);
void SwapPointCoordinates(PIOPointArray& points);
// The rotation of the first row (cos, sin), the cosine clamped to [-1, 1].
double RotationRadiansFromMatrix(const TransformMatrix& matrix);
// Degrees rounded half up to two decimals.
double RotationDegreesFromMatrix(const TransformMatrix& matrix);
double RoundToInteger(double x);

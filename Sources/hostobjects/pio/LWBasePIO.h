#pragma once
// Typed access to the parameters of a plug-in object: the fields of its parametric record by 1-based
// index. A read that cannot be done leaves the caller's preset value (1e100 for unset reals) and clears
// the ok flag, so a chain of reads with one flag stops at the first failure; a write changes one field
// and nothing else.

#include <cstdint>
#include <memory>

#include "hostobjects/objects/VWAuxObject.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/TXString.h"

// Reads and writes with a record and format the caller holds.
void ReadFieldBool(int16_t index, MCObjectHandle record, MCObjectHandle format, bool& ok, bool& out);
void ReadFieldLong(int16_t index, MCObjectHandle record, MCObjectHandle format, bool& ok, int32_t& out);
void ReadFieldReal(int16_t index, MCObjectHandle record, MCObjectHandle format, bool& ok, double& out);
void ReadFieldString(int16_t index, MCObjectHandle record, MCObjectHandle format, bool& ok, TXString& out);
bool WriteFieldBool(int16_t index, MCObjectHandle record, MCObjectHandle format, bool value);
bool WriteFieldLong(int16_t index, MCObjectHandle record, MCObjectHandle format, int32_t value);
// Stores the absolute value.
bool WriteFieldReal(int16_t index, MCObjectHandle record, MCObjectHandle format, double value);
bool WriteFieldString(int16_t index, MCObjectHandle record, MCObjectHandle format, const TXString& value);

// The object's rotation in plan from its first axis, in degrees rounded to two decimals.
double GetObjectRotation(const VWObjectHandle& object);

// A parameter of the object's record, or, for an object without one (or none), the field's default in
// the plug-in's format. Answers false only when the record's field could not be read.
bool GetParameterText(const VWObjectHandle& object, const TXString& pluginName, int16_t index, TXString& text);
// Writes the field of the object's record; an object without a record is left alone (true); without an
// object the format's default is changed (true).
bool SetParameterText(const VWObjectHandle& object, const TXString& pluginName, int16_t index, const TXString& text);

class LWBasePIO {
public:
    explicit LWBasePIO(const VWObjectHandle& object);
    virtual ~LWBasePIO() = default;

    bool LoadParametricRecord();
    VWObjectHandle GetObject() const { return fObject; }

    int16_t GetFieldCount() const;
    TXString GetFieldName(int16_t index) const;
    int16_t GetFieldType(int16_t index) const;

    // Without a record ok and out stay as they are.
    void GetFieldBool(int16_t index, bool& ok, bool& out) const;
    void GetFieldLong(int16_t index, bool& ok, int32_t& out) const;
    void GetFieldReal(int16_t index, bool& ok, double& out) const;
    void GetFieldString(int16_t index, bool& ok, TXString& out) const;
    TXString GetFieldStringValue(int16_t index) const;

    bool SetFieldBool(int16_t index, bool value) const;
    // Stores the value as given (WriteFieldReal stores its absolute value).
    bool SetFieldReal(int16_t index, double value) const;
    bool SetFieldString(int16_t index, const TXString& text) const;

protected:
    MCObjectHandle fRecord = nullptr;
    MCObjectHandle fFormat = nullptr;
    VWObjectHandle fObject;
};

// Parameters as typed values that can be kept on an object and compared with the current ones.
class LWPIO : public LWBasePIO {
public:
    explicit LWPIO(const VWObjectHandle& object) : LWBasePIO(object) {}
    ~LWPIO() override = default;

    // The parameter with its current value, by the field's type; null for a type without one.
    std::unique_ptr<VWNamedAuxObject> CreateParameter(int16_t index) const;
    // Keeps every parameter on the object as a named record; answers how many were kept.
    int32_t SaveParameters(const VWObjectHandle& object) const;
    // The first parameter whose kept value differs from the current one (case ignored). The caller starts
    // `changed` false; the name is set only when one changed.
    void FindChangedParameter(const VWObjectHandle& object, bool& changed, TXString& name) const;
    void FindChangedParameterWithOldValue(const VWObjectHandle& object, bool& changed, TXString& name,
                                          TXString& oldValue) const;
};

class LWParametricObject {
public:
    explicit LWParametricObject(const VWObjectHandle& object) : fObject(object) {}
    virtual ~LWParametricObject() = default;
    // The display text of a popup parameter's current choice; empty when no choice matches.
    TXString GetPopupDisplayText(const TXString& parameterName) const;

private:
    VWObjectHandle fObject;
};

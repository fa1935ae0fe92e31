#pragma once
// Small services on drawing objects: the parametric record of a plug-in object, fixed-width number
// texts, watches of an object's class and texture, and the names of object kinds.

#include <cstdint>

#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/TXString.h"

// The first record of the object whose format is a plug-in object's parametric format, with that format.
// Outputs untouched and false when there is none.
bool FindParametricRecord(const VWObjectHandle& object, MCObjectHandle& record, MCObjectHandle& format);

// The value rounded to `decimals` and printed with `integerDigits` integer digits, zero-padded on the
// left: (3.14159, 3, 2) gives "003.14". Decimals outside 0..15 are clamped.
TXString FormatNumber(double value, int integerDigits, int decimals);
TXString FormatNumber(int32_t value, int integerDigits, int decimals);
TXString FormatNumber(uint32_t value, int integerDigits, int decimals);
TXString FormatNumber(int16_t value, int integerDigits, int decimals);
TXString FormatNumber(uint16_t value, int integerDigits, int decimals);

// Remembers the object's class name on the object ("ObjectClass") and tells whether it changed since.
class ObjectClassWatch {
public:
    explicit ObjectClassWatch(const VWObjectHandle& object) : fObject(object) {}
    TXString GetClassName() const;
    void Store() const;
    void Clear() const {}
    bool HasChanged() const;

private:
    VWObjectHandle fObject;
};

// The same for the name of the object's texture ("Texture").
class TextureWatch {
public:
    explicit TextureWatch(const VWObjectHandle& object) : fObject(object) {}
    TXString GetTextureName() const;
    void Store() const;
    void Clear() const {}
    bool HasChanged() const;

private:
    VWObjectHandle fObject;
};

// Names of object kinds in lists of objects (string list 12028).
TXString GetObjectText(int16_t index);
TXString GetObjectDialogText(int16_t index);

// Whether the object holds 2-D and 3-D objects: groups, symbol definitions and plug-in objects are
// walked member by member, depth first, until both kinds were found (a 2-D member that comes first must
// not hide the 3-D ones behind it).
void GeometryContentCheck(MCObjectHandle object, bool& has2D, bool& has3D);

#pragma once
// Small services around the host document that many areas share: names of host object types and tags for
// diagnostic output, wrappers of the selection and of symbol definitions, classes of objects, the count of
// cabinet symbol definitions, the user's decimal point, and the zoom of the drawing window. None keeps
// state between calls. The length texts are in core/HostDocumentUnits.h.

#include <cstdint>
#include <memory>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class CADObject;
class CADSymbol;
class ZURuraveVivazazu;

// The fixed name of a host object type; "?? <code>" for a code without one.
TXString GetObjectTypeName(int16_t type);
// The four characters of a tag, most significant byte first; a zero byte ends the text.
TXString FourCharCodeToText(uint32_t code);

// Symbol definitions of the document (folders searched to any depth) that carry a cabinet's carcass
// record, on the definition itself or on its first member.
int32_t CountUnitSymbolDefinitions();
// The walk of that count over one container's members, adding to the counter.
void CountUnitSymbolDefinitionsIn(MCObjectHandle container, int32_t& counter);

// A wrapper of the first selected object (a polygon as TwoDPoly, a group as CADObjectGroup, anything else
// as a plain CADObject); null when nothing is selected. The host object is not touched.
std::unique_ptr<CADObject> WrapFirstSelectedObject();
// The symbol definition of the object (a symbol instance); the null definition for a null pointer, a null
// handle or an object without one.
CADSymbol MakeSymbolOfObject(const CADObject* object);
void SetObjectClass(const CADObject& object, int32_t classIndex);

// The user's decimal separator as it was when the value was made.
class LocaleDecimalPoint {
public:
    LocaleDecimalPoint();
    char Get() const { return fPoint; }
    void Set(char point) { fPoint = point; }

private:
    char fPoint;
};

// The textures objects of the cabinets are given, made on first use.
ZURuraveVivazazu* GetClosetTextures();
// The host's rendering setting is on and the document holds a texture. Both are asked whatever the first
// answers.
bool DocumentUsesMaterials();
bool IsEmptyCString(const char* text);
// The drawing window's pixels per length shown, in screen inches: 0 without a window, 1 when the host gives
// no length for its width.
double GetViewZoomFactor();

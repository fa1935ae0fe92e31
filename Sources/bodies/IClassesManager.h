#pragma once
// The class manager as the worktop, frame, part layout and custom part code reach it through the host:
// the program's own classes by class number, created on demand with their attributes from the class table.

#include <cstdint>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"
#include "sdk/VWUnknown.h"

constexpr VWIID IID_ClassesManager = "{F6814B46-8782-4B43-ACCB-AC8854DC6E57}";

class IClassesManager : public IVWSingletonUnknown {
public:
    static constexpr VWIID kIID = IID_ClassesManager;

    virtual int32_t CreateClass(int32_t classNumber) = 0;
    virtual int32_t AssignClassByName(MCObjectHandle object, const TXString& className) = 0;
    virtual int32_t AssignClassByIndex(MCObjectHandle object, int32_t classIndex) = 0;
    virtual TXString GetClassName(int32_t classNumber) = 0;
    virtual int32_t CreateNamedClass(const TXString& className, int32_t classNumber) = 0;
    virtual int32_t GetClass(int32_t classNumber) = 0;
    virtual int32_t GetClassNames(TXStringArray& names) = 0;
};

// Texts of the class name list (class and texture names), as stored and in the host's character set.
TXString GetClassListString(int16_t index);
TXString GetHostClassListString(int16_t index);
// The key names of preset and preference files, and those of a drawer's values, by their text id.
TXString GetPresetKeyString(int16_t index);
TXString GetDrawerKeyString(int16_t index);

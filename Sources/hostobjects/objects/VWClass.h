#pragma once
// The document's classes: one class by name or index, the list of class names, and the entries of a
// class popup.

#include <cstdint>

#include "core/text/LWTXStringArray.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/TXString.h"

class VWClass {
public:
    explicit VWClass(const TXString& name) : fName(name) {}
    explicit VWClass(int32_t index) : fIndex(index) {}
    virtual ~VWClass() = default;

    // Puts the object into the class (nothing for a class that does not exist) and makes its attributes
    // follow its class in every case.
    void ApplyTo(const VWObjectHandle& object);

    static int32_t GetClassIndex(const TXString& name);
    static bool ClassExists(const TXString& name) { return GetClassIndex(name) != -1; }
    static int32_t AddClass(const TXString& name);
    static TXString GetNoneClassName();
    // The none class's name in the program's language or in one of the known others, case ignored.
    static bool IsNoneClassName(const TXString& name);
    static bool IsOrdinaryClassName(const TXString& name);
    static bool IsIndexInRange(const TXStringArray& array, ptrdiff_t index);

private:
    TXString fName;
    int32_t fIndex = -1;
};

// The names of the document's classes in the host's index order.
class VWClasses : public LWTXStringArray {
public:
    VWClasses();
    // Deletes every class of the document whose name is not in this list (taken before an import).
    void DeleteClassesNotIn() const;
    // Hides the program's own classes (names beginning with its prefix).
    void RemoveOwnClassNames();
};

// The none class, "-", then the other classes sorted.
class VWClassesForOIPopup : public LWTXStringArray {
public:
    VWClassesForOIPopup();
};

#include "hostobjects/objects/VWClass.h"

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"

namespace {

IHostClasses& Classes() { return Host().Classes(); }

}  // namespace

void VWClass::ApplyTo(const VWObjectHandle& object)
{
    int32_t index = fIndex;
    if (index == -1 && !fName.IsEmpty())
        index = Classes().FindClass(fName);
    if (index != -1)
        object.SetClassIndex(index);
    object.SetAttributesByClass();
}

int32_t VWClass::GetClassIndex(const TXString& name) { return Classes().FindClass(name); }

int32_t VWClass::AddClass(const TXString& name) { return Classes().CreateClass(name); }

TXString VWClass::GetNoneClassName() { return Classes().GetClassName(Classes().GetFirstClassIndex()); }

bool VWClass::IsNoneClassName(const TXString& name)
{
    if (name == GetCommonString(kCommonNone2))
        return true;
    for (const char* other : {"'keine'", "'None'", "Geen", "'nessuno'", "Aucun"})
        if (name == other)
            return true;
    return false;
}

bool VWClass::IsOrdinaryClassName(const TXString& name)
{
    return !name.IsEmpty() && !(name == GetNoneClassName()) && !IsNoneClassName(name);
}

bool VWClass::IsIndexInRange(const TXStringArray& array, ptrdiff_t index)
{
    return index >= 0 && size_t(index) < array.GetSize();
}

VWClasses::VWClasses()
{
    const int32_t last = Classes().GetLastClassIndex();
    for (int32_t i = Classes().GetFirstClassIndex(); i <= last; ++i)
        if (Classes().IsClassIndex(i))
            Append(Classes().GetClassName(i));
}

void VWClasses::DeleteClassesNotIn() const
{
    const VWClasses now;
    for (const TXString& name : now)
        if (!Contains(name))
            Classes().DeleteClass(Classes().FindClass(name));
}

void VWClasses::RemoveOwnClassNames()
{
    const TXString prefix = GetCommonString(kCommonPrefixLW);
    for (size_t i = GetSize(); i-- > 0;)
        if (GetAt(i).GetLength() >= prefix.GetLength() && GetAt(i).Left(prefix.GetLength()) == prefix)
            RemoveAt(ptrdiff_t(i));
}

VWClassesForOIPopup::VWClassesForOIPopup()
{
    Append(VWClass::GetNoneClassName());
    Append("-");
    VWClasses others;
    others.RemoveAll(*this);
    others.Sort();
    AppendAll(others);
}

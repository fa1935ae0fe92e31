#pragma once
// The records a door's or drawer's lock is kept as: the lock case ("SHKA", kind 36), the barrel when the
// case holds none of its own ("SHEI", kind 37) and the rods ("SHST", kind 38), filed under the front node's
// id, or the id + RightLeafIdOffset for the right door of a pair. Which text field holds which component
// is named here once; the lock pages write them, the front code and the lists read them.

#include <cstdint>

#include "hostobjects/records/FittingRecord.h"
#include "sdk/TXString.h"

namespace lockrecords {

inline constexpr uint32_t kCaseCode = MakeTag('S', 'H', 'K', 'A');
inline constexpr uint32_t kBarrelCode = MakeTag('S', 'H', 'E', 'I');
inline constexpr uint32_t kRodCode = MakeTag('S', 'H', 'S', 'T');
inline constexpr int16_t kCaseKind = 36;
inline constexpr int16_t kBarrelKind = 37;
inline constexpr int16_t kRodKind = 38;
inline constexpr char kSide = ' ';
inline constexpr const char* kNone = "NONE";

inline bool IsNoneOrEmpty(const TXString& text) { return text.IsEmpty() || text.EqualNoCase(kNone); }

// Lock case record: the components the case prescribes (its catalogue columns).
inline void SetPrescribedHookRight(FittingRecord& r, const TXString& id) { r.SetSecondAccessoryId(id); }
inline void SetPrescribedAnchor(FittingRecord& r, const TXString& id) { r.SetThirdAccessoryId(id); }
inline void SetPrescribedKeeper(FittingRecord& r, const TXString& id) { r.SetT1(id); }
inline void SetPrescribedBarrel(FittingRecord& r, const TXString& id) { r.SetT2(id); }
inline TXString GetPrescribedBarrel(const FittingRecord& r) { return r.GetT2(); }
inline void SetPrescribedCollar(FittingRecord& r, const TXString& id) { r.SetT4(id); }
inline void SetPrescribedHookLeft(FittingRecord& r, const TXString& id) { r.SetT7(id); }
// Lock case record: the components the user chose freely, with their order numbers.
inline void SetFreeKeeper(FittingRecord& r, const TXString& id, const TXString& orderNumber)
{
    r.SetT5(id);
    r.SetAccessoryOrderNumber2(orderNumber);
}
inline void SetFreeKey(FittingRecord& r, const TXString& id, const TXString& orderNumber)
{
    r.SetT8(id);
    r.SetAccessoryOrderNumber1(orderNumber);
}
inline void SetFreeCollar(FittingRecord& r, const TXString& id, const TXString& orderNumber)
{
    r.SetT10(id);
    r.SetAccessoryOrderNumber3(orderNumber);
}
// Insert record: the key and the collar its barrel prescribes.
inline void SetBarrelKey(FittingRecord& r, const TXString& id) { r.SetSecondAccessoryId(id); }
inline void SetBarrelCollar(FittingRecord& r, const TXString& id) { r.SetT5(id); }
inline TXString GetBarrelCollar(const FittingRecord& r) { return r.GetT5(); }
// Rod record: guide, hooks and anchor with their order numbers.
inline void SetRodGuide(FittingRecord& r, const TXString& id, const TXString& orderNumber)
{
    r.SetT6(id);
    r.SetAccessoryOrderNumber4(orderNumber);
}
inline void SetRodHookRight(FittingRecord& r, const TXString& id, const TXString& orderNumber)
{
    r.SetSecondAccessoryId(id);
    r.SetAccessoryOrderNumber1(orderNumber);
}
inline void SetRodHookLeft(FittingRecord& r, const TXString& id, const TXString& orderNumber)
{
    r.SetT7(id);
    r.SetAccessoryOrderNumber2(orderNumber);
}
inline void SetRodAnchor(FittingRecord& r, const TXString& id, const TXString& orderNumber)
{
    r.SetThirdAccessoryId(id);
    r.SetAccessoryOrderNumber3(orderNumber);
}

}  // namespace lockrecords

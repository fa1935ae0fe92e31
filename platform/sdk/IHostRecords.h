#pragma once
// Auxiliary lists, tagged data objects, record formats, records and parametric records.
//
// Every drawing object (and the document header) has an auxiliary list: data objects (tagged opaque
// blocks), records (instances of record formats) and any object attached there (a cache group, say).
// Attaching puts the object at the head of the list. NextObject of IHostDocument walks the list.
//
// A data object's contents are kDataObjectPrefixSize (44) bytes of host prefix followed by the payload;
// the host fills the prefix when it creates the object and never reads it back; the rest is the caller's.

#include <cstddef>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

// Field types of record formats.
namespace RecordFieldType {
constexpr int16_t kInteger = 1;
constexpr int16_t kBoolean = 2;
constexpr int16_t kReal = 3;        // number
constexpr int16_t kText = 4;
constexpr int16_t kCalculation = 5;
constexpr int16_t kHandle = 6;
constexpr int16_t kCoordDisp = 7;   // coordinate (length)
constexpr int16_t kPopup = 8;       // text chosen from the popup entries
constexpr int16_t kRadio = 9;       // text chosen from the radio entries
constexpr int16_t kCoordX = 10;     // coordinate along x (length)
constexpr int16_t kCoordY = 11;     // coordinate along y (length)
}  // namespace RecordFieldType

// Longest field names kept; longer field names are cut (format names are not: they carry plug-in names).
constexpr size_t kRecordNameMax = 20;

class IHostRecords {
public:
    virtual ~IHostRecords() = default;

    // The document's own object, owner of the document-wide auxiliary list.
    virtual MCObjectHandle DocumentHeader() { return nullptr; }

    // Auxiliary lists.
    virtual MCObjectHandle FirstAuxObject(MCObjectHandle /*owner*/) { return nullptr; }
    // Attaches a free object (or moves an attached one) to the head of the owner's list.
    virtual bool AttachAux(MCObjectHandle /*object*/, MCObjectHandle /*owner*/) { return false; }
    // Takes the object off its owner's list; it stays alive, attached to nothing.
    virtual bool DetachAux(MCObjectHandle) { return false; }
    virtual MCObjectHandle AuxOwner(MCObjectHandle) { return nullptr; }

    // Data objects. CreateDataObject makes a free one of `totalSize` bytes (prefix included, zero-filled
    // after the prefix); NewDataObject also attaches it to the owner.
    virtual MCObjectHandle CreateDataObject(uint32_t /*tag*/, size_t /*totalSize*/) { return nullptr; }
    virtual MCObjectHandle NewDataObject(MCObjectHandle /*owner*/, uint32_t /*tag*/, size_t /*totalSize*/) { return nullptr; }
    // The first data object with the tag on the owner's list.
    virtual MCObjectHandle FindDataObject(MCObjectHandle /*owner*/, uint32_t /*tag*/) { return nullptr; }
    // The first data object with the tag from `start` on along its list, `start` included.
    virtual MCObjectHandle FindDataObjectFrom(MCObjectHandle /*start*/, uint32_t /*tag*/) { return nullptr; }
    virtual uint32_t GetDataObjectTag(MCObjectHandle) { return 0; }
    virtual size_t GetDataObjectSize(MCObjectHandle) { return 0; }
    // The contents (prefix included). Valid until the object is resized or deleted.
    virtual uint8_t* GetDataObjectBytes(MCObjectHandle) { return nullptr; }
    // Changes the size; the bytes that fit are kept, new bytes are zero.
    virtual bool ResizeDataObject(MCObjectHandle, size_t /*totalSize*/) { return false; }

    // Record formats (47): named in the document's name space; fields by 1-based index.
    virtual MCObjectHandle CreateRecordFormat(const TXString& /*name*/) { return nullptr; }
    virtual MCObjectHandle GetRecordFormat(const TXString& /*name*/) { return nullptr; }
    virtual bool AddRecordField(MCObjectHandle /*format*/, const TXString& /*name*/, int16_t /*type*/, const TXString& /*defaultValue*/) { return false; }
    virtual int16_t GetRecordFieldCount(MCObjectHandle /*formatOrRecord*/) { return 0; }
    virtual TXString GetRecordFieldName(MCObjectHandle /*formatOrRecord*/, int16_t /*index*/) { return {}; }
    virtual int16_t GetRecordFieldType(MCObjectHandle /*formatOrRecord*/, int16_t /*index*/) { return 0; }
    virtual TXString GetRecordFieldDefault(MCObjectHandle /*format*/, int16_t /*index*/) { return {}; }
    virtual int16_t FindRecordField(MCObjectHandle /*formatOrRecord*/, const TXString& /*name*/) { return 0; }
    virtual bool SetRecordFieldChoices(MCObjectHandle /*format*/, int16_t /*index*/, const TXStringArray&) { return false; }
    virtual TXStringArray GetRecordFieldChoices(MCObjectHandle /*format*/, int16_t /*index*/) { return {}; }
    virtual bool IsParametricFormat(MCObjectHandle /*format*/) { return false; }
    virtual void SetParametricFormat(MCObjectHandle /*format*/, bool) {}

    // Records (48): a record of the format attached to the owner (defaults filled in). A second record of
    // the same format on one owner is refused: the existing one is answered.
    virtual MCObjectHandle AttachRecord(MCObjectHandle /*owner*/, MCObjectHandle /*format*/) { return nullptr; }
    virtual MCObjectHandle GetRecordOf(MCObjectHandle /*owner*/, MCObjectHandle /*format*/) { return nullptr; }
    virtual MCObjectHandle GetRecordFormatOf(MCObjectHandle /*record*/) { return nullptr; }
    // Field values as texts (numbers in the C locale); typed access below converts.
    virtual TXString GetRecordField(MCObjectHandle /*record*/, int16_t /*index*/) { return {}; }
    virtual bool SetRecordField(MCObjectHandle /*record*/, int16_t /*index*/, const TXString&) { return false; }
    virtual bool GetRecordFieldReal(MCObjectHandle, int16_t, double&) { return false; }
    virtual bool GetRecordFieldLong(MCObjectHandle, int16_t, int32_t&) { return false; }
    virtual bool GetRecordFieldBool(MCObjectHandle, int16_t, bool&) { return false; }
    virtual bool SetRecordFieldReal(MCObjectHandle, int16_t, double) { return false; }
    virtual bool SetRecordFieldLong(MCObjectHandle, int16_t, int32_t) { return false; }
    virtual bool SetRecordFieldBool(MCObjectHandle, int16_t, bool) { return false; }

    // The record of the object's parametric format (plug-in objects), or null.
    virtual MCObjectHandle GetParametricRecord(MCObjectHandle) { return nullptr; }

    // Display texts of a popup field's choices, one per choice key (SetRecordFieldChoices); a choice
    // without its own display text shows its key.
    virtual bool SetRecordFieldChoiceTexts(MCObjectHandle /*format*/, int16_t /*index*/, const TXStringArray&) { return false; }
    virtual TXStringArray GetRecordFieldChoiceTexts(MCObjectHandle /*formatOrRecord*/, int16_t /*index*/) { return {}; }
    // Changes a field's default (records made later take it); false for a field the format does not have.
    virtual bool SetRecordFieldDefault(MCObjectHandle /*format*/, int16_t /*index*/, const TXString&) { return false; }
};

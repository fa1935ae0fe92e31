#pragma once
// A texture as the model keeps it: a mapping, a kind byte, a value and a keep flag. It has a one-line
// tab-separated text form for preset and settings files and a fixed binary form (record tag TEXU,
// version 201) in an FRCL data object of the drawing; stored records up to version 200 are read too.

#include <cstdint>

#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/TextureMapping.h"
#include "hostobjects/records/DazizeDoroDedara.h"
#include "sdk/TXString.h"

class BasicParser;
class CabinetUnit;
class LWFileWriter;

class Texture : public DazizeDoroDedara {
public:
    static constexpr uint32_t kTag = MakeTag('T', 'E', 'X', 'U');
    static constexpr int16_t kVersion = 201;
    static constexpr uint32_t kCarrierTag = MakeTag('F', 'R', 'C', 'L');
    // Bytes of the stored form (the data object's payload).
    static constexpr int32_t kStoredSize = 472;
    // Longest value of a settings line read into the text form.
    static constexpr size_t kMaxFileValue = 1030;

    Texture();
    Texture(const TextureMapping& mapping, uint8_t kind);
    Texture(const Texture& other) : DazizeDoroDedara() { *this = other; }
    Texture& operator=(const Texture& other);
    virtual ~Texture() = default;

    virtual void WriteToFile(LWFileWriter& writer, const TXString& key, const TXString& prefix);
    // False, and the texture unchanged, when the key is missing.
    virtual bool ReadFromFile(BasicParser& parser, const TXString& key, const TXString& prefix);
    virtual void FromText(const TXString& text);
    // Appends the text form (24 fields, no line end) to the buffer.
    virtual void ToText(TXString& buffer);
    virtual void SwapBytes();
    // From and into a stored record of kStoredSize bytes.
    virtual void ReadStored(const uint8_t* stored);
    virtual void WriteStored(uint8_t* stored);

    void SetName(const TXString& name) { fMapping.SetName(name); }
    TXString GetName() const { return fMapping.GetName(); }
    void Reset(const TXString& name, uint8_t kind);
    void SetRotationDegrees(double degrees);
    double GetRotationDegrees() const;
    // operator= unless the keep flag is set.
    void AssignUnlessKept(const Texture& other);

    // A free FRCL data object holding the texture; attaching it is the caller's.
    DataObject CreateDataObject();
    void WriteToDataObject(DataObject& object);
    // Reads any stored version; a record of a newer program marks the unit (which may be null).
    void ReadFromDataObject(const DataObject& object, CabinetUnit* unit);
    // A stored record up to version 200 (first layout, at least 247 bytes) as a version-201 record.
    static void ConvertEarlierRecord(const uint8_t* earlier, uint8_t* converted);

    TextureMapping& GetMapping() { return fMapping; }
    const TextureMapping& GetMapping() const { return fMapping; }
    uint8_t GetKind() const { return fKind; }
    void SetKind(uint8_t kind) { fKind = kind; }
    int32_t GetValue() const { return fValue; }
    void SetValue(int32_t value) { fValue = value; }
    bool IsKept() const { return fKeep != 0; }
    void SetKept(bool keep) { fKeep = keep ? 1 : 0; }

private:
    TextureMapping fMapping;
    uint8_t fKind = 0;
    int32_t fValue = 0;
    uint8_t fKeep = 0;
};

#pragma once
// The cutting-list record of one part (board, fitting or bought-in part): the production data that parts
// lists, production lists, NC measurement and exchange read. Kept on the part object in an "FRCL" data
// object as a fixed 2218-byte record; also the carrier of a part's values in memory and in the
// part-material preset files.
//
// The record body is a byte image addressed by offset: the stored layout is packed and several numbers
// sit at odd offsets, so fields are read and written through memcpy.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "hostobjects/records/DataRecord.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class CabinetUnit;
class CarcassRecord;
class CNCInfo;
class DataObject;
class LWFileReader;
class MaterialTemplate;
struct NCCuttingValues;

#pragma pack(push, 1)
class CuttingListInfo : public DataRecord {
public:
    static constexpr int32_t kSize = 2218;
    static constexpr int16_t kVersion = 232;
    static constexpr uint32_t kTag = MakeTag('C', 'T', 'L', 'I');
    static constexpr uint32_t kObjectTag = MakeTag('F', 'R', 'C', 'L');
    static constexpr int16_t kNoPartKind = -1;
    static constexpr int16_t kCustomPartKind = -99;
    static constexpr int16_t kNoMachining = 6;
    static constexpr char kFixingDefault = 'P';

    // Offsets of the fields in the record (and in the stored record).
    enum Field : uint16_t {
        kArticleNo = 54, kMaterialName = 104, kEdge1 = 154, kEdgeThickness1 = 354, kCovering1 = 386,
        kCovering2 = 436, kRemark = 486, kGrain = 741, kPartType = 742, kLength = 744, kWidth = 752,
        kThickness = 760, kQuantity = 768, kCNCProgram = 772, kCNCLength = 1027, kCNCWidth = 1028,
        kCNCThickness = 1029, kDerived = 1030, kPosition = 1031, kBodyRunType = 1046, kBodyRunCode = 1050,
        kBodyRunLayout = 1054, kLaminate1 = 1058, kExtent1 = 1130, kReserved1 = 1154, kReserved2 = 1162,
        kOversize = 1170, kLaminate4 = 1178, kAutoAssignPartKind = 1250, kLengthAddition = 1252,
        kPartReferenceNumber = 1260, kCoveringDescription1 = 1264, kCoveringDescription2 = 1314,
        kMachiningValue1 = 1364, kMachiningCode1 = 1388, kMachiningCode2 = 1390, kConstructionKind16 = 1392,
        kAxesAligned = 1394, kDimensionsByHand = 1395, kAuxInteger1 = 1396, kAuxInteger2 = 1400,
        kAuxReal = 1404, kPartReferenceText = 1412, kConstructionKind = 1668, kRunValues = 1672,
        kBuilderFlag = 1768, kMachiningKind = 1769, kSourcePartKind = 1770, kRunOrientation = 1772,
        kPieceNumber = 1774, kAutoUpdate = 1776, kOrderNumber = 1777, kBuilderRunFlag = 1827,
        kPiecesMinusOne = 1828, kCustomKindName = 1830, kBoundingCube = 1958, kDirection1 = 2006,
        kDirection2 = 2030, kSerialNumber = 2054, kAxisOrder = 2058, kAssignmentName = 2061,
        kMaterialGroup = 2101, kEdgeOrder1 = 2152, kFixingEdge1 = 2160, kSupplier = 2168
    };
    // Widths of the text fields.
    static constexpr size_t kShortText = 50, kLongText = 255, kPositionWidth = 14, kLaminateWidth = 24,
                            kReferenceTextWidth = 256, kCustomKindWidth = 128, kAssignmentWidth = 40;

    CuttingListInfo();
    CuttingListInfo(const CuttingListInfo& other) { CopyFrom(other); }
    CuttingListInfo& operator=(const CuttingListInfo& other)
    {
        CopyFrom(other);
        return *this;
    }
    ~CuttingListInfo() = default;

    void ResetToDefaults();
    // Every byte, header included.
    void CopyFrom(const CuttingListInfo& other);

    // ---- stored form ----
    // Reads as far as the stored version's length and the object's bytes go; later fields keep their
    // values. A record from a newer program marks the unit.
    void ReadFromObject(DataObject& object, CabinetUnit* unit = nullptr);
    // A new free "FRCL" object holding the record (version stamped); empty when the host refuses it.
    DataObject CreateDataObject();
    // Into an existing object, at most its record bytes; the version is left as it is.
    void WriteToObject(DataObject& object);
    // The same from a copy: this record is never seen in stored order.
    void WriteCopyToObject(DataObject& object) const;
    // A collected record back into the cutting-list record that collecting reads (a new "FRCL" object
    // when the object has none), its texts in the stored character set, and the NC information in place
    // of the object's own when it has any.
    static void WriteToObjectHandle(MCObjectHandle object, const CuttingListInfo& record, CNCInfo& nc);
    // Program order <-> stored order. The body-run integers and the 32-bit construction kind need the
    // direction; everything else is its own inverse.
    void SwapByteOrder(bool toStored);
    // The bytes a stored record of that version holds (2218 for whole-record versions).
    static int32_t GetStoredLength(int16_t version);
    const uint8_t* Bytes() const { return reinterpret_cast<const uint8_t*>(this); }

    // ---- texts (cut to the field's width - 1; null empties) ----
    void SetArticleNo(const char* text) { SetText(kArticleNo, kShortText, text); }
    TXString GetArticleNo() const { return GetText(kArticleNo, kShortText); }
    void SetMaterialName(const char* text) { SetText(kMaterialName, kShortText, text); }
    TXString GetMaterialName() const { return GetText(kMaterialName, kShortText); }
    // Edges 1-4.
    void SetEdge(int edge, const char* text);
    TXString GetEdge(int edge) const;
    void SetCovering1(const char* text) { SetText(kCovering1, kShortText, text); }
    TXString GetCovering1() const { return GetText(kCovering1, kShortText); }
    void SetCovering2(const char* text) { SetText(kCovering2, kShortText, text); }
    TXString GetCovering2() const { return GetText(kCovering2, kShortText); }
    void SetCoveringDescription1(const char* text) { SetText(kCoveringDescription1, kShortText, text); }
    TXString GetCoveringDescription1() const { return GetText(kCoveringDescription1, kShortText); }
    void SetCoveringDescription2(const char* text) { SetText(kCoveringDescription2, kShortText, text); }
    TXString GetCoveringDescription2() const { return GetText(kCoveringDescription2, kShortText); }
    void SetRemark(const char* text) { SetText(kRemark, kLongText, text); }
    TXString GetRemark() const { return GetText(kRemark, kLongText); }
    void SetCNCProgram(const char* text) { SetText(kCNCProgram, kLongText, text); }
    TXString GetCNCProgram() const { return GetText(kCNCProgram, kLongText); }
    void SetPosition(const char* text) { SetText(kPosition, kPositionWidth, text); }
    TXString GetPosition() const { return GetText(kPosition, kPositionWidth); }
    // Laminates 1-6.
    void SetLaminate(int laminate, const char* text);
    TXString GetLaminate(int laminate) const;
    void SetLaminate1(const char* text) { SetLaminate(1, text); }
    void SetLaminate2(const char* text) { SetLaminate(2, text); }
    void SetLaminate3(const char* text) { SetLaminate(3, text); }
    TXString GetLaminate1() const { return GetLaminate(1); }
    TXString GetLaminate2() const { return GetLaminate(2); }
    TXString GetLaminate3() const { return GetLaminate(3); }
    void SetPartReferenceText(const char* text) { SetText(kPartReferenceText, kReferenceTextWidth, text); }
    TXString GetPartReferenceText() const { return GetText(kPartReferenceText, kReferenceTextWidth); }
    void SetOrderNumber(const char* text) { SetText(kOrderNumber, kShortText, text); }
    TXString GetOrderNumber() const { return GetText(kOrderNumber, kShortText); }
    void SetCustomKindName(const char* text) { SetText(kCustomKindName, kCustomKindWidth, text); }
    TXString GetCustomKindName() const { return GetText(kCustomKindName, kCustomKindWidth); }
    void SetAssignmentName(const char* text) { SetText(kAssignmentName, kAssignmentWidth, text); }
    TXString GetAssignmentName() const { return GetText(kAssignmentName, kAssignmentWidth); }
    void SetMaterialGroup(const char* text) { SetText(kMaterialGroup, kShortText, text); }
    TXString GetMaterialGroup() const { return GetText(kMaterialGroup, kShortText); }
    void SetSupplier(const char* text) { SetText(kSupplier, kShortText, text); }
    TXString GetSupplier() const { return GetText(kSupplier, kShortText); }

    // ---- numbers and flags ----
    void SetEdgeThicknesses(double e1, double e2, double e3, double e4);
    // Edge 1-4; other edges 0.
    double GetEdgeThickness(int edge) const;
    // 0 straight, 1 across, anything else none.
    void SetGrain(int grain);
    int GetGrain() const { return GrainFromCharacter(GetGrainCharacter(), false); }
    char GetGrainCharacter() const { return char(Get<uint8_t>(kGrain)); }
    void SetGrainFromText(const char* text);
    // The record's character rule; the material template reads TAB and '9' as -1.
    static int GrainFromCharacter(char c, bool templateReading);
    static char GrainToCharacter(int grain);
    void SetPartType(int16_t kind) { Set<int16_t>(kPartType, kind); }
    int16_t GetPartType() const { return Get<int16_t>(kPartType); }
    void SetLength(double v) { Set(kLength, v); }
    double GetLength() const { return Get<double>(kLength); }
    void SetWidth(double v) { Set(kWidth, v); }
    double GetWidth() const { return Get<double>(kWidth); }
    void SetThickness(double v) { Set(kThickness, v); }
    double GetThickness() const { return Get<double>(kThickness); }
    void SetQuantity(int32_t q) { Set(kQuantity, q); }
    int32_t GetQuantity() const { return Get<int32_t>(kQuantity); }
    void SetCNCFlags(bool length, bool width, bool thickness);
    bool GetCNCLength() const { return Get<uint8_t>(kCNCLength) != 0; }
    bool GetCNCWidth() const { return Get<uint8_t>(kCNCWidth) != 0; }
    bool GetCNCThickness() const { return Get<uint8_t>(kCNCThickness) != 0; }
    void SetDerived(bool v) { SetFlag(kDerived, v); }
    bool GetDerived() const { return Get<uint8_t>(kDerived) != 0; }
    void SetBodyRun(int32_t type, int32_t code, int32_t layout);
    int32_t GetBodyRunType() const { return Get<int32_t>(kBodyRunType); }
    int32_t GetBodyRunCode() const { return Get<int32_t>(kBodyRunCode); }
    int32_t GetBodyRunLayout() const { return Get<int32_t>(kBodyRunLayout); }
    // Extents 1-3 of the bounding cube when the record was made.
    double GetExtent(int index) const;
    void SetOversize(double v) { Set(kOversize, v); }
    double GetOversize() const { return Get<double>(kOversize); }
    void SetAutoAssignPartKind(bool v) { SetFlag(kAutoAssignPartKind, v); }
    bool GetAutoAssignPartKind() const { return Get<uint8_t>(kAutoAssignPartKind) != 0; }
    void SetLengthAddition(double v) { Set(kLengthAddition, v); }
    double GetLengthAddition() const { return Get<double>(kLengthAddition); }
    void SetPartReferenceNumber(int32_t v) { Set(kPartReferenceNumber, v); }
    int32_t GetPartReferenceNumber() const { return Get<int32_t>(kPartReferenceNumber); }
    // The three values, the two codes and the kind character of the last piece of a body run.
    void SetMachining(double v1, double v2, double v3, int16_t code1, int16_t code2, char kind);
    double GetMachiningValue(int index) const;
    int16_t GetMachiningCode1() const { return Get<int16_t>(kMachiningCode1); }
    int16_t GetMachiningCode2() const { return Get<int16_t>(kMachiningCode2); }
    char GetMachiningKind() const { return char(Get<uint8_t>(kMachiningKind)); }
    // The board builder's construction: a chamfered front is drawn by its own (its back face first).
    static constexpr int32_t kChamferedConstruction = 3;
    // Kept twice: 16 bits at 1392 and 32 bits at 1668.
    void SetConstructionKind(int32_t kind);
    int32_t GetConstructionKind() const { return Get<int32_t>(kConstructionKind); }
    void SetAxesAligned(bool v) { SetFlag(kAxesAligned, v); }
    bool GetAxesAligned() const { return Get<uint8_t>(kAxesAligned) != 0; }
    void SetDimensionsByHand(bool v) { SetFlag(kDimensionsByHand, v); }
    // A custom part keeps its own sizes: the lists take them as entered, never measured.
    void SetOwnSizes(bool v) { SetDimensionsByHand(v); }
    bool GetDimensionsByHand() const { return Get<uint8_t>(kDimensionsByHand) != 0; }
    void SetAuxIntegers(int32_t a, int32_t b);
    int32_t GetAuxInteger1() const { return Get<int32_t>(kAuxInteger1); }
    int32_t GetAuxInteger2() const { return Get<int32_t>(kAuxInteger2); }
    void SetAuxReal(double v) { Set(kAuxReal, v); }
    double GetAuxReal() const { return Get<double>(kAuxReal); }
    // The joint offset: where the piece lies along the run its builder cut it from (the previous cut of
    // a side or a bottom in pieces, a centre plinth's place), the builder's auxiliary real.
    double GetJointOffset() const { return GetAuxReal(); }
    void SetRunValues(const double (&values)[12]);
    // 0-11; any other index reads 0.
    double GetRunValue(int index) const;
    void SetBuilderFlag(bool v) { SetFlag(kBuilderFlag, v); }
    bool GetBuilderFlag() const { return Get<uint8_t>(kBuilderFlag) != 0; }
    // The builder's list letter as it stands ('F', 'f', 'B', 'b' for stretchers).
    void SetListLetter(uint8_t v) { Set<uint8_t>(kBuilderFlag, v); }
    uint8_t GetListLetter() const { return Get<uint8_t>(kBuilderFlag); }
    // Whether the part is a row of the lists. The drawer builder writes a list letter on every box piece
    // and runner body (kinds 17 to 20 and 25): 0 for a runner from the catalogue or bought in, for a box
    // bought in and for a back that comes with the runner; those bodies stand in the drawing only, the
    // article is listed through its fitting or bought-in record. Every other record is listed.
    bool IsListedPart() const;
    void SetSourcePartKind(int16_t v) { Set(kSourcePartKind, v); }
    int16_t GetSourcePartKind() const { return Get<int16_t>(kSourcePartKind); }
    void SetRunOrientation(char v) { Set<uint8_t>(kRunOrientation, uint8_t(v)); }
    char GetRunOrientation() const { return char(Get<uint8_t>(kRunOrientation)); }
    void SetPieceNumber(int16_t v) { Set(kPieceNumber, v); }
    int16_t GetPieceNumber() const { return Get<int16_t>(kPieceNumber); }
    void SetAutoUpdate(bool v) { SetFlag(kAutoUpdate, v); }
    bool GetAutoUpdate() const { return Get<uint8_t>(kAutoUpdate) != 0; }
    void SetBuilderRunFlag(bool v) { SetFlag(kBuilderRunFlag, v); }
    bool GetBuilderRunFlag() const { return Get<uint8_t>(kBuilderRunFlag) != 0; }
    void SetPiecesMinusOne(int16_t v) { Set(kPiecesMinusOne, v); }
    int16_t GetPiecesMinusOne() const { return Get<int16_t>(kPiecesMinusOne); }
    void SetDirections(const WorldPt3& first, const WorldPt3& second);
    WorldPt3 GetDirection1() const { return GetPoint(kDirection1); }
    WorldPt3 GetDirection2() const { return GetPoint(kDirection2); }
    void SetSerialNumber(int32_t v) { Set(kSerialNumber, v); }
    int32_t GetSerialNumber() const { return Get<int32_t>(kSerialNumber); }
    void SetEdgeCoverOrders(int16_t e1, int16_t e2, int16_t e3, int16_t e4);
    // Edge 1-4; other edges -1.
    int16_t GetEdgeCoverOrder(int edge) const;
    void SetFixingEdges(int16_t e1, int16_t e2, int16_t e3, int16_t e4);
    // Edge 1-4; other edges 'P'.
    int16_t GetFixingEdge(int edge) const;
    // The edge codes and the material description an NC workpiece of this part carries.
    NCCuttingValues GetNCCuttingValues() const;

    // ---- filling and dimensions ----
    // The defaults, then the template's material values; both auxiliary integers -1.
    void SetFromMaterialTemplate(const MaterialTemplate& material);
    void SetFromCarcassRecord(const CarcassRecord& carcass);
    // The cube (max x, y, z, then min x, y, z) and its three extents.
    void SetBodyExtents(const WorldCube& cube);
    WorldCube GetBoundingCube() const;
    void SetDimensionsFromCube(const WorldCube& cube);
    // length >= width >= thickness.
    void SortDimensions();
    bool ExtentsMatch(const WorldCube& cube) const;
    void SwapLengthAndWidth();
    void SwapLengthAndThickness();
    void SwapWidthAndThickness();
    void SetPartValues(int32_t quantity, double length, double width, double thickness, double edgeThickness,
                       const char* remark);

    // ---- axis order: the drawing axes ('x', 'y', 'z', 0 for none) of length, width, thickness ----
    void GetAxisOrder(char& a, char& b, char& c) const;
    void SetAxisOrder(char a, char b, char c);
    void ClearAxisOrder() { SetAxisOrder(0, 0, 0); }
    void SetDefaultAxisOrder();
    void CopyAxisOrder(const CuttingListInfo& other);
    bool IsAxisOrderValid3D() const;
    bool IsAxisOrderValid2D() const;
    void ValidateAxisOrder(bool is2D);
    // Flat parts keep their thickness.
    void SetDimensionsFromSizes(const WorldPt3& sizes, bool is2D);

    // ---- preset files (paths relative to the favourites folder) ----
    bool LoadPresetFile(const TXString& path);
    bool SavePresetFile(const TXString& path) const;
    // "MiscPartMaterials\<name>"; false for a name that is not a plain file name.
    bool SavePreset(const TXString& name) const;
    // The full key set, or the reduced one of part-material presets; missing keys empty texts and give 0.
    void ReadPresetKeys(LWFileReader& reader, bool reduced);

    void ConvertTextsToMacCharset();
    void ConvertTextsToWindowsCharset();

    // ---- field access by offset ----
    template <typename T>
    T Get(size_t offset) const
    {
        T v;
        std::memcpy(&v, Bytes() + offset, sizeof v);
        return v;
    }
    template <typename T>
    void Set(size_t offset, T v)
    {
        std::memcpy(MutableBytes() + offset, &v, sizeof v);
    }
    TXString GetText(size_t offset, size_t width) const;
    void SetText(size_t offset, size_t width, const char* text);
    // Compares a text field over its whole width.
    bool SameText(const CuttingListInfo& other, size_t offset, size_t width) const;

private:
    uint8_t* MutableBytes() { return reinterpret_cast<uint8_t*>(this); }
    void SetFlag(size_t offset, bool v) { Set<uint8_t>(offset, v ? 1 : 0); }
    WorldPt3 GetPoint(size_t offset) const;
    void SetPoint(size_t offset, const WorldPt3& p);
    // A stored text without its terminator is cut to its width.
    void TerminateTexts();

    uint8_t fBody[kSize - kHeaderSize];
};
#pragma pack(pop)

static_assert(sizeof(CuttingListInfo) == CuttingListInfo::kSize);

// A new record made from a material template.
std::unique_ptr<CuttingListInfo> CuttingListInfoFromTemplate(const MaterialTemplate& material);
// The three axis characters for sizes (x, y, z); ties keep x before y before z.
void ComputeAxisOrder(const WorldPt3& sizes, bool is2D, char order[3]);
// A text of the cutting-list key list.
TXString GetCuttingListKeyString(int16_t index);
// The part-material preset "MiscPartMaterials\<name>" with the reduced key set; a file that cannot be
// read (or a name that is not a plain file name) gives the defaults with the same closing settings.
std::unique_ptr<CuttingListInfo> LoadPartMaterialPreset(const TXString& name);
// A preset's file name may become a file below the favourites: one the favourites' list shows and reads
// back (IsPortableFileName, and no leading dot, which the list hides).
bool IsValidPartMaterialPresetName(const TXString& name);
// The file name of a preset saved under the typed name: ".txt" appended unless it ends with it, as the
// favourites' list takes a file's name without its extension and reads "<name>.txt" back ("evil.sh"
// becomes "evil.sh.txt"); empty when the file name is refused.
TXString PartMaterialPresetFileName(const TXString& typedName);

// A list that owns its records; they are deleted last first.
class CuttingListInfos {
public:
    CuttingListInfos() = default;
    ~CuttingListInfos();
    CuttingListInfos(const CuttingListInfos&) = delete;
    CuttingListInfos& operator=(const CuttingListInfos&) = delete;

    size_t GetCount() const { return fItems.size(); }
    CuttingListInfo* GetAt(size_t index) const { return index < fItems.size() ? fItems[index].get() : nullptr; }
    // Takes ownership.
    void Append(CuttingListInfo* record) { fItems.emplace_back(record); }

private:
    std::vector<std::unique_ptr<CuttingListInfo>> fItems;
};

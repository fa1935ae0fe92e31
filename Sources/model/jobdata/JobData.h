#pragma once
// The document's job (order) data: one JOBD data object on the document header holding the project,
// customer, address and delivery texts, with one JOBP data object per job position attached to it.
// The image in memory is the stored bytes: 44 host bytes, a big-endian version, then fixed-width,
// NUL-terminated texts in the host character set.

#include <array>
#include <functional>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class JobPositionen;
class ProjectItemObject;

// One job position: 44 host bytes, then number (14), description (64) and quantity (16).
class JobPosition {
public:
    static constexpr uint32_t kTag = MakeTag('J', 'O', 'B', 'P');
    static constexpr size_t kSize = 138;
    // What the writer allocates for each stored position; only the first kSize bytes are used.
    static constexpr size_t kStoredSize = 752;
    static constexpr size_t kNumberOffset = 44;
    static constexpr size_t kNumberWidth = 14;
    static constexpr size_t kDescriptionOffset = 58;
    static constexpr size_t kDescriptionWidth = 64;
    static constexpr size_t kQuantityOffset = 122;
    static constexpr size_t kQuantityWidth = 16;

    // All zero: three empty texts.
    JobPosition() = default;
    // The first 138 bytes of a stored position (fewer are zero-padded).
    JobPosition(const uint8_t* bytes, size_t size);

    // Converted from the host character set; the Raw getters answer the stored bytes.
    TXString GetNumber() const;
    TXString GetNumberRaw() const;
    TXString GetDescription() const;
    TXString GetDescriptionRaw() const;
    TXString GetQuantity() const;
    TXString GetQuantityRaw() const;
    // Bounded copies into 14, 64 and 16 bytes.
    void SetNumber(const char* text);
    void SetDescription(const char* text);
    void SetQuantity(const char* text);
    // Convert from the system character set to the host's first.
    void SetNumberConverted(const char* text);
    void SetDescriptionConverted(const char* text);
    void SetQuantityConverted(const char* text);

    // The three texts of another position (each through the bounded copy).
    void CopyFrom(const JobPosition& other);
    void CopyDescriptionFrom(const JobPosition& other);
    void CopyQuantityFrom(const JobPosition& other);

    const uint8_t* GetImage() const { return fImage.data(); }
    uint8_t* GetImage() { return fImage.data(); }

private:
    std::array<uint8_t, kSize> fImage{};
};

class JobData {
public:
    static constexpr uint32_t kTag = MakeTag('J', 'O', 'B', 'D');
    static constexpr size_t kSize = 752;
    static constexpr uint32_t kCurrentVersion = 200;

    // Loads the document's record.
    JobData();

    // Clears, then copies the document's record in, upgrading older stored layouts.
    void LoadFromDocument();
    bool IsLoaded() const { return fLoaded; }
    // Version 200 and every text empty.
    void Clear();
    uint32_t GetVersion() const;
    void SetVersion(uint32_t version);

    // The version and the fifteen texts of another record; the host bytes and the loaded flag stay.
    void CopyFrom(const JobData& other);
    void CopyFrom(const uint8_t* image);
    void Assign(const JobData& other) { CopyFrom(other); }

#define LW_JOB_FIELD(Name, offset, width)                                       \
    static constexpr size_t k##Name##Offset = offset;                           \
    static constexpr size_t k##Name##Width = width;                             \
    TXString Get##Name() const { return Converted(offset, width); }             \
    TXString Get##Name##Raw() const { return Raw(offset, width); }              \
    void Set##Name(const char* text) { SetField(offset, width, text); }
    LW_JOB_FIELD(ProjectCommission, 48, 64)
    LW_JOB_FIELD(ProjectConstruction, 112, 64)
    LW_JOB_FIELD(ProjectID, 176, 16)
    LW_JOB_FIELD(Administrator, 192, 64)
    LW_JOB_FIELD(DeliveryDate, 256, 16)
    LW_JOB_FIELD(DeliveryWeek, 272, 8)
    LW_JOB_FIELD(DeliveryYear, 280, 8)
    LW_JOB_FIELD(CustomerNumber, 288, 64)
    LW_JOB_FIELD(Company, 352, 64)
    LW_JOB_FIELD(Title, 416, 64)
    LW_JOB_FIELD(FirstName, 480, 64)
    LW_JOB_FIELD(LastName, 544, 64)
    LW_JOB_FIELD(PostalCode, 608, 16)
    LW_JOB_FIELD(City, 624, 64)
    LW_JOB_FIELD(StreetName, 688, 64)
#undef LW_JOB_FIELD

    // Upgrades of older stored images (`size` bytes): one field at the same offset, read up to its NUL,
    // its width or the end of the stored bytes.
    void CopyProjectIDFrom(const uint8_t* stored, size_t size);
    void CopyProjectCommissionFrom(const uint8_t* stored, size_t size);
    void CopyProjectConstructionFrom(const uint8_t* stored, size_t size);

    // Queries over the stored positions (they do not read this record's fields).
    // The position whose converted number equals the text ignoring case, the one read last of several;
    // all zero when none does.
    JobPosition FindPosition(const TXString& number) const;
    // The converted number of the index-th position in number order; empty without positions.
    TXString GetPositionNumberAt(int16_t index) const;
    // The index of the number in number order (ignoring case); -1 when absent.
    int16_t FindPositionIndex(const TXString& number) const;
    // True when the item's position number is empty or names a stored position.
    bool IsValidPositionNumber(const ProjectItemObject& item) const;

    const uint8_t* GetImage() const { return fImage.data(); }

private:
    TXString Raw(size_t offset, size_t width) const;
    TXString Converted(size_t offset, size_t width) const;
    void SetField(size_t offset, size_t width, const char* text);
    void CopyFieldFrom(const uint8_t* stored, size_t storedSize, size_t offset, size_t width);

    std::array<uint8_t, kSize> fImage{};
    bool fLoaded = false;
};

// Called once per stored position by ProcessJobPositions.
class JobPosProcessor {
public:
    virtual ~JobPosProcessor() = default;
    virtual void Process(const JobPosition& position) = 0;
};

// Positions are counted in 16 bits: no more than this many are read, imported or saved.
constexpr int32_t kMaxJobPositions = 32767;

// The JOBD data object of the document header; null when there is none.
MCObjectHandle FindJobDataObject();
// Attaches a new 752-byte JOBD data object to the document header; null when the host refuses.
MCObjectHandle CreateJobDataObject();
// Replaces the document's job data by the record and the positions, in list order.
void SaveJobDataToDocument(bool recordUndo, const JobData& record, const JobPositionen& positions);
// Calls the processor once per stored position, in reading order (the order they were written). A
// position object shorter than a position is resized first and read as number "1".
void ProcessJobPositions(JobPosProcessor& processor);

// The stored positions' data objects in reading order.
std::vector<MCObjectHandle> CollectJobPositionObjects();
// The number of stored positions.
int32_t CountJobPositions();
// The job position of the document whose number equals the text exactly; false when there is none.
bool FindJobPosition(const TXString& number, JobPosition& position);

// The XML project import into the document's job data. It is connected by the job data import, which
// lies above this service; until then an import does nothing and answers false.
using ProjectXMLImporter = std::function<bool(const TXString& path)>;
void SetProjectXMLImporter(ProjectXMLImporter importer);
bool ImportProjectXML(const TXString& path);

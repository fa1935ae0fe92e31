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

#define LW_JOB_FIELD(Name, offset, width)                                       \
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

    const uint8_t* GetImage() const { return fImage.data(); }

private:
    TXString Raw(size_t offset, size_t width) const;
    TXString Converted(size_t offset, size_t width) const;
    void SetField(size_t offset, size_t width, const char* text);
    // Copies a text of an older stored image, read within its field and the stored bytes.
    void CopyFieldFrom(const uint8_t* stored, size_t storedSize, size_t offset, size_t width);

    std::array<uint8_t, kSize> fImage{};
    bool fLoaded = false;
};

// One job position: 44 host bytes, then number (14), description (64) and quantity (16).
class JobPosition {
public:
    static constexpr uint32_t kTag = MakeTag('J', 'O', 'B', 'P');
    static constexpr size_t kSize = 138;
    static constexpr size_t kNumberOffset = 44;
    static constexpr size_t kNumberWidth = 14;
    static constexpr size_t kDescriptionOffset = 58;
    static constexpr size_t kDescriptionWidth = 64;
    static constexpr size_t kQuantityOffset = 122;
    static constexpr size_t kQuantityWidth = 16;

    JobPosition() = default;
    // The first 138 bytes of a stored position (fewer are zero-padded).
    JobPosition(const uint8_t* bytes, size_t size);

    TXString GetNumber() const;
    TXString GetNumberRaw() const;
    void SetNumber(const char* text);
    // The position's description (64 bytes after the number).
    TXString GetDescription() const;
    void SetDescription(const char* text);
    TXString GetQuantity() const;
    void SetQuantity(const char* text);
    const uint8_t* GetImage() const { return fImage.data(); }

private:
    std::array<uint8_t, kSize> fImage{};
};

// The JOBD data object of the document header; null when there is none.
MCObjectHandle FindJobDataObject();
// The stored positions' data objects in reading order (the order they were written).
std::vector<MCObjectHandle> CollectJobPositionObjects();
// The number of stored positions.
int32_t CountJobPositions();
// The job position of the document whose number equals the text; false when there is none.
bool FindJobPosition(const TXString& number, JobPosition& position);

// The XML project import into the document's job data. It is connected by the job data import, which
// lies above this service; until then an import does nothing and answers false.
using ProjectXMLImporter = std::function<bool(const TXString& path)>;
void SetProjectXMLImporter(ProjectXMLImporter importer);
bool ImportProjectXML(const TXString& path);

#pragma once
// One unit's values as ready texts for the unit id formula: name, identifier sequence number, layer,
// class, dimensions and the document's job data. Built for one formula and dropped.

#include "model/jobdata/JobData.h"
#include "sdk/TXString.h"

class CabinetUnit;
class CarcassRecord;
class CuttingListInfo;
class UuidValue;

class IUnitInfos {
public:
    virtual ~IUnitInfos() = default;
    virtual TXString GetRecordName() const = 0;
    // The identifier's 1-based position in the document's identifier list, "-1" when absent.
    virtual TXString GetUUIDSequence(const UuidValue& identifier) const = 0;
    virtual TXString GetUnitName() const = 0;
    virtual TXString GetLayerName() const = 0;
    virtual TXString GetClassName() const = 0;
    virtual TXString GetProjectID() const = 0;
    virtual TXString GetProjectCommission() const = 0;
    virtual TXString GetProjectConstruction() const = 0;
    virtual TXString GetAdministrator() const = 0;
    virtual TXString GetDeliveryDate() const = 0;
    virtual TXString GetDeliveryWeek() const = 0;
    virtual TXString GetDeliveryYear() const = 0;
    virtual TXString GetCustomerNumber() const = 0;
    virtual TXString GetCompany() const = 0;
    virtual TXString GetTitle() const = 0;
    virtual TXString GetFirstName() const = 0;
    virtual TXString GetLastName() const = 0;
    virtual TXString GetPostalCode() const = 0;
    virtual TXString GetCity() const = 0;
    virtual TXString GetStreetName() const = 0;
    virtual double GetWidth() const = 0;
    virtual double GetHeight() const = 0;
    virtual double GetDepth() const = 0;
    virtual TXString GetWidthText() const = 0;
    virtual TXString GetHeightText() const = 0;
    virtual TXString GetDepthText() const = 0;
};

// Reads the unit's stored carcass record (which must outlive it) and the job data loaded at construction.
class UnitInfos : public IUnitInfos {
public:
    explicit UnitInfos(const CabinetUnit& unit);
    explicit UnitInfos(const CarcassRecord& record);

    TXString GetRecordName() const override;
    TXString GetUUIDSequence(const UuidValue& identifier) const override;
    TXString GetUnitName() const override;
    TXString GetLayerName() const override;
    TXString GetClassName() const override;
    TXString GetProjectID() const override { return fJobData.GetProjectID(); }
    TXString GetProjectCommission() const override { return fJobData.GetProjectCommission(); }
    TXString GetProjectConstruction() const override { return fJobData.GetProjectConstruction(); }
    TXString GetAdministrator() const override { return fJobData.GetAdministrator(); }
    TXString GetDeliveryDate() const override { return fJobData.GetDeliveryDate(); }
    TXString GetDeliveryWeek() const override { return fJobData.GetDeliveryWeek(); }
    TXString GetDeliveryYear() const override { return fJobData.GetDeliveryYear(); }
    TXString GetCustomerNumber() const override { return fJobData.GetCustomerNumber(); }
    TXString GetCompany() const override { return fJobData.GetCompany(); }
    TXString GetTitle() const override { return fJobData.GetTitle(); }
    TXString GetFirstName() const override { return fJobData.GetFirstName(); }
    TXString GetLastName() const override { return fJobData.GetLastName(); }
    TXString GetPostalCode() const override { return fJobData.GetPostalCode(); }
    TXString GetCity() const override { return fJobData.GetCity(); }
    TXString GetStreetName() const override { return fJobData.GetStreetName(); }
    double GetWidth() const override;
    double GetHeight() const override;
    double GetDepth() const override;
    // The virtual getters' values as the host's dimension texts.
    TXString GetWidthText() const override;
    TXString GetHeightText() const override;
    TXString GetDepthText() const override;

protected:
    const CarcassRecord& fRecord;
    JobData fJobData;
};

// The unit name and dimensions the caller sets stand in for the stored ones (the stored name stays
// the record name), so that a dialog can preview the unit id text while the user edits.
class RefreshUnitInfos : public UnitInfos {
public:
    explicit RefreshUnitInfos(const CabinetUnit& unit);

    TXString GetUnitName() const override { return fName; }
    double GetWidth() const override { return fWidth; }
    double GetHeight() const override { return fHeight; }
    double GetDepth() const override { return fDepth; }
    virtual void SetUnitName(const TXString& name) { fName = name; }
    virtual void SetWidth(double v) { fWidth = v; }
    virtual void SetHeight(double v) { fHeight = v; }
    virtual void SetDepth(double v) { fDepth = v; }

private:
    TXString fName;
    double fWidth = 0;
    double fHeight = 0;
    double fDepth = 0;
};

// One part of a unit for its label: the part's record (not owned, may be null) and the job position
// its position text names, looked up once at construction.
class PartInfos : public UnitInfos {
public:
    PartInfos(const CabinetUnit& unit, const CuttingListInfo* part);
    PartInfos(const CarcassRecord& record, const CuttingListInfo* part);

    // 0 or empty texts without a part; empty position texts without a matching position.
    int32_t GetPartNumber() const;
    double GetPartLength() const;
    double GetPartWidth() const;
    double GetPartThickness() const;
    TXString GetPartKindName() const;
    TXString GetMaterialArticleNo() const;
    TXString GetPositionNumber() const { return fPosition.GetNumber(); }
    TXString GetPositionDescription() const { return fPosition.GetDescription(); }
    TXString GetPositionQuantity() const { return fPosition.GetQuantity(); }

private:
    const CuttingListInfo* fPart;
    JobPosition fPosition;
};

// The job positions of the document (CountJobPositions is the job data's).
MCObjectHandle FindJobRecordObject();
// The number text of the n-th position (1-based, in the order written); empty outside 1..count.
TXString GetJobPositionNumber(int32_t n);
bool HasJobPositions();
// Trims a 14-byte position field in place from its end: trailing blanks and NULs become NULs.
void TrimPositionField(char (&field)[14]);

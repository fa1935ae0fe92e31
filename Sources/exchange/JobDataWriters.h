#pragma once
// Where sources of job data (the job data dialog, XML project files, the ERP) hand their values: field by
// field and position by position. One writer saves them into the document, one shows them in the job
// data dialog.

#include <cstdint>

#include "model/jobdata/JobData.h"
#include "model/jobdata/JobPositionen.h"
#include "sdk/TXString.h"

class LayoutManagerDialog;
class ListBrowserView;

class GenericJobDataHandlerWriter {
public:
    virtual ~GenericJobDataHandlerWriter() = default;
    virtual void SetProjectID(const TXString& text) = 0;
    virtual void SetProjectCommission(const TXString& text) = 0;
    virtual void SetProjectConstruction(const TXString& text) = 0;
    virtual void SetAdministrator(const TXString& text) = 0;
    virtual void SetDeliveryDate(const TXString& text) = 0;
    virtual void SetDeliveryWeek(const TXString& text) = 0;
    virtual void SetDeliveryYear(const TXString& text) = 0;
    virtual void SetCustomerNumber(const TXString& text) = 0;
    virtual void SetCompany(const TXString& text) = 0;
    virtual void SetTitle(const TXString& text) = 0;
    virtual void SetFirstName(const TXString& text) = 0;
    virtual void SetLastName(const TXString& text) = 0;
    virtual void SetPostalCode(const TXString& text) = 0;
    virtual void SetCity(const TXString& text) = 0;
    virtual void SetStreetName(const TXString& text) = 0;
    virtual void AddPosition(const JobPosition& position) = 0;
};

// Collects a fresh record (cleared: version 200, empty texts) and a position list, and saves them as the
// document's job data.
class JobDataHandlerWriter : public GenericJobDataHandlerWriter {
public:
    JobDataHandlerWriter();

    void SetProjectID(const TXString& text) override { fRecord.SetProjectID(text.c_str()); }
    void SetProjectCommission(const TXString& text) override { fRecord.SetProjectCommission(text.c_str()); }
    void SetProjectConstruction(const TXString& text) override { fRecord.SetProjectConstruction(text.c_str()); }
    void SetAdministrator(const TXString& text) override { fRecord.SetAdministrator(text.c_str()); }
    void SetDeliveryDate(const TXString& text) override { fRecord.SetDeliveryDate(text.c_str()); }
    void SetDeliveryWeek(const TXString& text) override { fRecord.SetDeliveryWeek(text.c_str()); }
    void SetDeliveryYear(const TXString& text) override { fRecord.SetDeliveryYear(text.c_str()); }
    void SetCustomerNumber(const TXString& text) override { fRecord.SetCustomerNumber(text.c_str()); }
    void SetCompany(const TXString& text) override { fRecord.SetCompany(text.c_str()); }
    void SetTitle(const TXString& text) override { fRecord.SetTitle(text.c_str()); }
    void SetFirstName(const TXString& text) override { fRecord.SetFirstName(text.c_str()); }
    void SetLastName(const TXString& text) override { fRecord.SetLastName(text.c_str()); }
    void SetPostalCode(const TXString& text) override { fRecord.SetPostalCode(text.c_str()); }
    void SetCity(const TXString& text) override { fRecord.SetCity(text.c_str()); }
    void SetStreetName(const TXString& text) override { fRecord.SetStreetName(text.c_str()); }
    void AddPosition(const JobPosition& position) override { fPositions.Append(position); }

    // Replaces the document's job data by what was written.
    void Save(bool recordUndo);

    const JobData& GetRecord() const { return fRecord; }
    const JobPositionen& GetPositions() const { return fPositions; }

private:
    JobData fRecord;
    JobPositionen fPositions;
};

// Shows the values in the job data dialog: its edit items and the rows of its positions list.
class JobDataDialogWriter : public GenericJobDataHandlerWriter {
public:
    // Dialog items of the fields.
    enum : int16_t {
        kProjectID = 102, kProjectCommission = 104, kProjectConstruction = 106, kAdministrator = 108,
        kDeliveryDate = 110, kDeliveryWeek = 112, kDeliveryYear = 114, kCustomerNumber = 122,
        kCompany = 124, kTitle = 126, kFirstName = 128, kLastName = 130, kStreetName = 132,
        kPostalCode = 134, kCity = 135,
    };

    JobDataDialogWriter(LayoutManagerDialog& dialog, ListBrowserView& positions) : fDialog(dialog), fPositions(positions) {}

    void SetProjectID(const TXString& text) override { Set(kProjectID, text); }
    void SetProjectCommission(const TXString& text) override { Set(kProjectCommission, text); }
    void SetProjectConstruction(const TXString& text) override { Set(kProjectConstruction, text); }
    void SetAdministrator(const TXString& text) override { Set(kAdministrator, text); }
    void SetDeliveryDate(const TXString& text) override { Set(kDeliveryDate, text); }
    void SetDeliveryWeek(const TXString& text) override { Set(kDeliveryWeek, text); }
    void SetDeliveryYear(const TXString& text) override { Set(kDeliveryYear, text); }
    void SetCustomerNumber(const TXString& text) override { Set(kCustomerNumber, text); }
    void SetCompany(const TXString& text) override { Set(kCompany, text); }
    void SetTitle(const TXString& text) override { Set(kTitle, text); }
    void SetFirstName(const TXString& text) override { Set(kFirstName, text); }
    void SetLastName(const TXString& text) override { Set(kLastName, text); }
    void SetPostalCode(const TXString& text) override { Set(kPostalCode, text); }
    void SetCity(const TXString& text) override { Set(kCity, text); }
    void SetStreetName(const TXString& text) override { Set(kStreetName, text); }
    // The first position of this writer empties the list; each adds a row (number, quantity, description).
    void AddPosition(const JobPosition& position) override;

private:
    void Set(int16_t item, const TXString& text);

    LayoutManagerDialog& fDialog;
    ListBrowserView& fPositions;
    int16_t fRow = -1;
};

// Fills a list view with the positions of a job, one row per element in list order, texts as stored.
class JobListBrowserViewProcessor : public JobPosProcessor {
public:
    // Empties the view.
    JobListBrowserViewProcessor(ListBrowserView& view, int16_t numberColumn, int16_t quantityColumn,
                                int16_t descriptionColumn);
    void Process(const JobPosition& position) override;

private:
    ListBrowserView& fView;
    int16_t fRow = 0;
    int16_t fNumberColumn;
    int16_t fQuantityColumn;
    int16_t fDescriptionColumn;
};

void FillJobPositionsListBrowser(const JobPositionen& positions, ListBrowserView& view, int16_t numberColumn,
                                 int16_t quantityColumn, int16_t descriptionColumn);

#pragma once
// Fills a job data record and a position list from one project of the ERP's exchange database.

#include "sdk/TXString.h"

class JobData;
class JobPositionen;

class ProfactoProjectLoader {
public:
    // Clears the record: a load that finds nothing leaves it empty.
    ProfactoProjectLoader(const TXString& projectNumber, JobData& record, JobPositionen& positions);
    // True when the project was found; a project without positions is reported to the user and still loads.
    bool Load();
    bool LoadProject();
    bool LoadPositions();

private:
    JobData& fRecord;
    JobPositionen& fPositions;
    TXString fProjectNumber;
};

bool LoadProfactoProject(const TXString& projectNumber, JobData& record, JobPositionen& positions);
// name1, a blank and name2; the blank only between two non-empty names.
TXString ProfactoCompanyName(const TXString& name1, const TXString& name2);

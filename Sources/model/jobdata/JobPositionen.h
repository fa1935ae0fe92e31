#pragma once
// The positions of a job as a list, the processors that walk the stored positions, and the queries on
// them: collect, count, fetch by index, sorted access and look-up by number.

#include <cstdint>
#include <vector>

#include "model/jobdata/JobData.h"
#include "sdk/TXString.h"

// An ordered list of positions; indexes and counts are 16-bit, so it holds at most kMaxJobPositions.
class JobPositionen {
public:
    JobPositionen() = default;

    int16_t GetCount() const { return int16_t(fPositions.size()); }
    bool IsEmpty() const { return fPositions.empty(); }
    // Adds a copy at the end; false (one run-log line per list) once the list is full.
    bool Append(const JobPosition& position);
    // An index past the end gives the last element, a negative one the first; an empty list gives the
    // all-zero position.
    JobPosition GetAt(int16_t index) const;
    JobPosition& At(int16_t index);
    // Empties the list, then appends a copy of the three texts of each element of the other.
    void Assign(const JobPositionen& other);
    void SortByNumber();
    // The first element whose converted number equals the text ignoring case; -1 when none.
    int16_t FindByNumber(const TXString& number) const;

private:
    std::vector<JobPosition> fPositions;
    JobPosition fEmpty;
    bool fReportedFull = false;
};

// The converted numbers compared byte by byte, unsigned and case-sensitive: 10 sorts before 9, A before a.
int CompareJobPositionNumbers(const JobPosition& a, const JobPosition& b);

// Appends each stored position to the list.
class JobPositionenProcessor : public JobPosProcessor {
public:
    explicit JobPositionenProcessor(JobPositionen& list) : fList(list) {}
    void Process(const JobPosition& position) override { fList.Append(position); }

private:
    JobPositionen& fList;
};

class JobPositionenCounter : public JobPosProcessor {
public:
    void Process(const JobPosition&) override { ++fCount; }
    int GetCount() const { return fCount; }

private:
    int fCount = 0;
};

// Keeps the position whose converted number equals the searched one ignoring case (the last such).
class JobPosPositionProcessor : public JobPosProcessor {
public:
    explicit JobPosPositionProcessor(const TXString& number) : fNumber(number) {}
    void Process(const JobPosition& position) override;
    const JobPosition& GetPosition() const { return fFound; }

private:
    TXString fNumber;
    JobPosition fFound;
};

// Appends every stored position in reading order.
void CollectJobPositions(JobPositionen& list);
// The index-th stored position (from 1, in reading order) as stored; false, and three empty texts,
// without it.
bool GetJobPositionTexts(int index, TXString& number, TXString& description, TXString& quantity);

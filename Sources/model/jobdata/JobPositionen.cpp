#include "model/jobdata/JobPositionen.h"

#include <algorithm>
#include <cstring>

#include "core/files/LWLogger.h"
#include "model/records/ProjectItemObject.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"

// JobPositionen ------------------------------------------------------------------------------------------

bool JobPositionen::Append(const JobPosition& position)
{
    if (fPositions.size() >= size_t(kMaxJobPositions)) {
        if (!fReportedFull)
            LWLogger::Instance().AddMessage("Job positions beyond 32767 were left out");
        fReportedFull = true;
        return false;
    }
    fPositions.push_back(position);
    return true;
}

JobPosition JobPositionen::GetAt(int16_t index) const
{
    if (fPositions.empty())
        return JobPosition();
    return fPositions[size_t(std::clamp<int>(index, 0, int(fPositions.size()) - 1))];
}

JobPosition& JobPositionen::At(int16_t index)
{
    if (fPositions.empty()) {
        fEmpty = JobPosition();
        return fEmpty;
    }
    return fPositions[size_t(std::clamp<int>(index, 0, int(fPositions.size()) - 1))];
}

void JobPositionen::Assign(const JobPositionen& other)
{
    if (&other == this)
        return;
    fPositions.clear();
    for (const JobPosition& element : other.fPositions) {
        JobPosition copy;
        copy.CopyFrom(element);
        Append(copy);
    }
}

void JobPositionen::SortByNumber()
{
    std::stable_sort(fPositions.begin(), fPositions.end(),
                     [](const JobPosition& a, const JobPosition& b) { return CompareJobPositionNumbers(a, b) < 0; });
}

int16_t JobPositionen::FindByNumber(const TXString& number) const
{
    for (size_t i = 0; i < fPositions.size(); ++i)
        if (fPositions[i].GetNumber() == number)
            return int16_t(i);
    return -1;
}

int CompareJobPositionNumbers(const JobPosition& a, const JobPosition& b)
{
    const std::string x = a.GetNumber().bytes();
    const std::string y = b.GetNumber().bytes();
    // std::string compares its chars as unsigned bytes.
    return x.compare(y);
}

// Processors and queries ---------------------------------------------------------------------------------

void JobPosPositionProcessor::Process(const JobPosition& position)
{
    if (position.GetNumber() == fNumber)
        fFound = position;
}

void CollectJobPositions(JobPositionen& list)
{
    JobPositionenProcessor processor(list);
    ProcessJobPositions(processor);
}

int32_t CountJobPositions()
{
    JobPositionenCounter counter;
    ProcessJobPositions(counter);
    return counter.GetCount();
}

bool GetJobPositionTexts(int index, TXString& number, TXString& description, TXString& quantity)
{
    number = description = quantity = TXString();
    const MCObjectHandle record = FindJobDataObject();
    if (!record)
        return false;
    // The list holds the last written first: its first object is number `count`, its last number 1.
    const std::vector<MCObjectHandle> objects = CollectJobPositionObjects();
    const int count = int(objects.size());
    if (index < 1 || index > count)
        return false;
    IHostRecords& records = Host().Records();
    const MCObjectHandle h = objects[size_t(index - 1)];
    // Short objects are not upgraded here: what lies beyond their bytes reads as empty.
    const JobPosition position(records.GetDataObjectBytes(h), records.GetDataObjectSize(h));
    number = position.GetNumberRaw();
    description = position.GetDescriptionRaw();
    quantity = position.GetQuantityRaw();
    return true;
}

JobPosition JobData::FindPosition(const TXString& number) const
{
    JobPosPositionProcessor processor(number);
    ProcessJobPositions(processor);
    return processor.GetPosition();
}

namespace {

JobPositionen SortedPositions()
{
    JobPositionen list;
    CollectJobPositions(list);
    list.SortByNumber();
    return list;
}

}  // namespace

TXString JobData::GetPositionNumberAt(int16_t index) const
{
    const JobPositionen list = SortedPositions();
    return list.IsEmpty() ? TXString() : list.GetAt(index).GetNumber();
}

int16_t JobData::FindPositionIndex(const TXString& number) const
{
    return SortedPositions().FindByNumber(number);
}

bool JobData::IsValidPositionNumber(const ProjectItemObject& item) const
{
    const TXString number = item.GetPositionNumber();
    return number.IsEmpty() || FindPositionIndex(number) >= 0;
}

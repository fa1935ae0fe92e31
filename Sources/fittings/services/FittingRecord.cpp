#include "fittings/services/FittingRecord.h"

#include <algorithm>
#include <cstring>
#include <string>

FittingRecord::FittingRecord() { Init(nullptr); }

FittingRecord::FittingRecord(const DataRecord* owner) { Init(owner); }

void FittingRecord::Init(const DataRecord* owner)
{
    InitHeader();
    std::memset(fBody, 0, sizeof fBody);
    SetListed(true);
    StoreVersion(kVersion);
    SetTag(kTag);
    SetComponentCode(owner ? owner->GetTag() : 0);
    SetSide(owner ? owner->GetSide() : ' ');
}

TXString FittingRecord::GetText(int offset, int size) const
{
    const char* text = reinterpret_cast<const char*>(fBody + (offset - kHeaderSize));
    return TXString(std::string(text, strnlen(text, size_t(size))));
}

void FittingRecord::SetText(int offset, int size, const TXString& text)
{
    char* field = reinterpret_cast<char*>(fBody + (offset - kHeaderSize));
    const size_t n = std::min(text.GetLength(), size_t(size - 1));
    std::memcpy(field, text.bytes().data(), n);
    std::memset(field + n, 0, size_t(size) - n);
}

double FittingRecord::GetReal(int offset) const
{
    double value;
    std::memcpy(&value, fBody + (offset - kHeaderSize), sizeof value);
    return value;
}

void FittingRecord::SetReal(int offset, double value)
{
    std::memcpy(fBody + (offset - kHeaderSize), &value, sizeof value);
}

int16_t FittingRecord::GetInt16(int offset) const
{
    int16_t value;
    std::memcpy(&value, fBody + (offset - kHeaderSize), sizeof value);
    return value;
}

void FittingRecord::SetInt16(int offset, int16_t value)
{
    std::memcpy(fBody + (offset - kHeaderSize), &value, sizeof value);
}

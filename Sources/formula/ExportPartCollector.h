#pragma once
// What an export data source fills its part list through: the parts of one drawing object into the list.
// The cutting-list collector is the one that does.

#include "sdk/MCObjectHandle.h"

class ExportPartList;

class ExportPartCollector {
public:
    virtual void CollectObject(MCObjectHandle object, ExportPartList& list) = 0;

protected:
    ~ExportPartCollector() = default;
};

#pragma once
// The "LW Worktop" type with its eighteen fields, as the worktop tests register it.

#include "host/document/HostDrawing.h"
#include "sdk/IHostRecords.h"

inline void RegisterWorktopType(hostdoc::HostDrawing& d)
{
    std::vector<PluginFieldSpec> fields;
    for (int i = 1; i <= 18; ++i) {
        int16_t type = RecordFieldType::kText;
        if (i <= 6)
            type = RecordFieldType::kReal;
        else if ((i >= 8 && i <= 12) || i == 15)
            type = RecordFieldType::kBoolean;
        fields.push_back({TXString("p") + TXString::FromInt(i), type, type == RecordFieldType::kReal ? "0" : ""});
    }
    d.RegisterPluginType("LW Worktop", fields, nullptr);
}

#pragma once
// The tool table of an NC template as the formula language and the template engine ask it.

#include "sdk/TXString.h"

class NCTools {
public:
    virtual ~NCTools() = default;
    // Whether a tool of the type (first character; 'H' when empty) and the diameter exists.
    virtual bool HasTool(const TXString& typeText, const TXString& diameterText) = 0;
    virtual TXString GetToolId(const TXString& typeText, const TXString& diameterText) = 0;
    // The named column of the tool with that key; empty when unknown.
    virtual TXString GetToolInfo(const TXString& toolKey, const TXString& columnName) = 0;
};

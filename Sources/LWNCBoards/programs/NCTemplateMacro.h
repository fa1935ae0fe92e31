#pragma once
// Text macros of a machine template: named blocks of program text with parameters, defined between a
// "BEGIN MACRO" and an "END MACRO" line and called from any output text with "MACRO[" name and
// arguments "]", each a formula, separated by ";". The name must be a quoted text.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/text/LWTXStringArray.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

class NCTemplateMacro {
public:
    // The definition as the template file gives it: the BEGIN MACRO line with the name and the
    // parameter list "(" names separated by ";" ")", then the body lines, each followed by CR LF.
    explicit NCTemplateMacro(const TXString& definition);

    const TXString& GetName() const { return fName; }
    const TXString& GetBody() const { return fBody; }
    const LWTXStringArray& GetParameters() const { return fParameters; }
    // The body with each parameter name replaced by its argument (exact case, inserted arguments are
    // not searched again). A parameter without argument is logged and stays. An expansion that would grow
    // beyond the limit sets the flag and gives the body unchanged.
    TXString Expand(const LWTXStringArray& arguments, size_t limit = SIZE_MAX, bool* overLimit = nullptr) const;

private:
    TXString fName;
    TXString fBody;
    LWTXStringArray fParameters;
};

class NCTemplateMacroList {
public:
    // Expansions of the calls of one text, and the size the text may reach; beyond either the rest of
    // the text stays unexpanded and the NC log gets one error entry.
    static constexpr int kMaxExpansions = 1000;
    static constexpr size_t kMaxTextBytes = 16u * 1024 * 1024;

    explicit NCTemplateMacroList(const TXStringArray& definitions);
    ~NCTemplateMacroList();
    NCTemplateMacroList(const NCTemplateMacroList&) = delete;
    NCTemplateMacroList& operator=(const NCTemplateMacroList&) = delete;

    size_t GetCount() const { return fMacros.size(); }
    // The first macro of that name, letter case ignored; null when none.
    const NCTemplateMacro* Find(const TXString& name) const;
    // Replaces every call, also the calls that expansions bring in. A call without "]" or of an
    // unknown macro is logged and ends the expansion: what follows stays as it was.
    void ExpandCalls(TXString& text) const;

private:
    std::vector<std::unique_ptr<NCTemplateMacro>> fMacros;
};

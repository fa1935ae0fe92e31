#pragma once
// Script function libraries: a library adds functions to the host's script language. It describes
// every function in a table (name, category, description, parameters with their host types, result);
// when a script calls one, the host fills an argument table (ten argument slots and a result slot) by
// the declared types, hands the library the function's index, and after the call copies the VAR
// arguments and the result back into the script's variables.
// Everything here crosses the boundary between the host and a library loaded with its own copy of the
// runtime: plain data, inline helpers and virtual calls only.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class IHost;

// The host's argument type codes. A VAR type is an output the function writes back.
namespace ScriptArgType {
constexpr int16_t kNone = 0;
constexpr int16_t kInteger = 1;  // 16-bit
constexpr int16_t kVarInteger = 2;
constexpr int16_t kLongInt = 3;  // 32-bit
constexpr int16_t kVarLongInt = 4;
constexpr int16_t kReal = 5;
constexpr int16_t kVarReal = 6;
constexpr int16_t kCoordinate = 8;  // a real that is a length
constexpr int16_t kBoolean = 16;
constexpr int16_t kVarBoolean = 17;
constexpr int16_t kString = 18;
constexpr int16_t kVarString = 19;
constexpr int16_t kChar = 20;
constexpr int16_t kVarChar = 21;
constexpr int16_t kDynCharArray = 22;  // pointer and length
constexpr int16_t kVarDynCharArray = 23;
constexpr int16_t kHandle = 25;  // a drawing object
constexpr int16_t kVarHandle = 26;

constexpr bool IsVar(int16_t type)
{
    return type == kVarInteger || type == kVarLongInt || type == kVarReal || type == kVarBoolean ||
           type == kVarString || type == kVarChar || type == kVarDynCharArray || type == kVarHandle;
}
// The plain type of a VAR type; a plain type answers itself.
constexpr int16_t PlainOf(int16_t type) { return IsVar(type) ? int16_t(type - 1) : type; }
constexpr int16_t VarOf(int16_t type) { return IsVar(type) || type == kCoordinate || type == kNone ? type : int16_t(type + 1); }
constexpr bool IsKnown(int16_t type)
{
    return type == kInteger || type == kLongInt || type == kReal || type == kCoordinate || type == kBoolean ||
           type == kString || type == kChar || type == kDynCharArray || type == kHandle || IsVar(type);
}
}  // namespace ScriptArgType

constexpr size_t kScriptArgumentSlots = 10;
constexpr size_t kScriptParameterEntries = 11;  // the arguments and the "RETURN" entry
constexpr size_t kScriptStringMax = 255;        // strings crossing a library are cut to this
constexpr const char* kScriptResultName = "RETURN";

struct ScriptParameterDef {
    const char* name;  // null or empty after the last entry
    int16_t type;      // ScriptArgType
};

// One function of a library's table; the table ends with an entry whose name is null.
struct ScriptFunctionDef {
    const char* name;
    const char* category;
    const char* description;
    int32_t number;      // carried for the host as the table gives it
    uint8_t flag;        // carried for the host as the table gives it
    uint8_t hasResult;   // 1: the last counted parameter entry is "RETURN", the result's type
    ScriptParameterDef parameters[kScriptParameterEntries];

    // The parameter entries up to the first without a name.
    size_t EntryCount() const
    {
        size_t n = 0;
        while (n < kScriptParameterEntries && parameters[n].name && *parameters[n].name)
            ++n;
        return n;
    }
    // The arguments a script passes (the entries without the result's).
    size_t ArgumentCount() const
    {
        const size_t n = EntryCount();
        return hasResult && n ? n - 1 : n;
    }
    int16_t ResultType() const
    {
        const size_t n = EntryCount();
        return hasResult && n ? parameters[n - 1].type : ScriptArgType::kNone;
    }
};

// The number of functions of a table ended by an entry without a name.
inline size_t ScriptFunctionCount(const ScriptFunctionDef* table)
{
    size_t n = 0;
    while (table && table[n].name)
        ++n;
    return n;
}

// One slot: a type code and a value. Reading answers the value in the form asked for (numbers convert
// among themselves, a boolean reads as 0 or 1); writing a VAR slot keeps its VAR code, writing any other
// slot sets the plain code of the value written.
class ScriptArgument {
public:
    int16_t Type() const { return fType; }
    bool IsVar() const { return ScriptArgType::IsVar(fType); }
    // The host sets a slot's declared type before the call (the value stays as it was).
    void Declare(int16_t type) { fType = type; }

    double GetReal() const
    {
        switch (fForm) {
        case ScriptArgType::kInteger:
        case ScriptArgType::kLongInt: return double(fLong);
        case ScriptArgType::kBoolean: return fBool ? 1.0 : 0.0;
        case ScriptArgType::kChar: return double(static_cast<unsigned char>(fChar));
        case ScriptArgType::kReal: return fReal;
        default: return 0;
        }
    }
    int32_t GetLongInt() const
    {
        if (fForm == ScriptArgType::kReal) {
            // Out-of-range reals saturate instead of overflowing.
            if (!(fReal == fReal))
                return 0;
            if (fReal >= 2147483647.0)
                return INT32_MAX;
            if (fReal <= -2147483648.0)
                return INT32_MIN;
            return int32_t(fReal);
        }
        return int32_t(GetReal());
    }
    int16_t GetInteger() const
    {
        const int32_t v = GetLongInt();
        return int16_t(v > INT16_MAX ? INT16_MAX : v < INT16_MIN ? INT16_MIN : v);
    }
    bool GetBoolean() const { return fForm == ScriptArgType::kBoolean ? fBool : GetReal() != 0; }
    char GetChar() const
    {
        if (fForm == ScriptArgType::kChar)
            return fChar;
        if (fForm == ScriptArgType::kString)
            return fString[0];
        return char(GetLongInt());
    }
    TXString GetString() const
    {
        if (fForm == ScriptArgType::kChar)
            return TXString(fChar);
        return fForm == ScriptArgType::kString ? TXString(fString) : TXString();
    }
    MCObjectHandle GetHandle() const { return fForm == ScriptArgType::kHandle ? fHandle : nullptr; }
    // The dynamic array's characters; they belong to whoever wrote the slot and live through the call.
    const char* GetDynChars() const { return fForm == ScriptArgType::kDynCharArray ? fDynChars : nullptr; }
    size_t GetDynLength() const { return fForm == ScriptArgType::kDynCharArray ? fDynLength : 0; }

    void SetInteger(int16_t v) { Store(ScriptArgType::kInteger); fLong = v; }
    void SetLongInt(int32_t v) { Store(ScriptArgType::kLongInt); fLong = v; }
    void SetReal(double v) { Store(ScriptArgType::kReal); fReal = v; }
    void SetBoolean(bool v) { Store(ScriptArgType::kBoolean); fBool = v; }
    void SetChar(char v) { Store(ScriptArgType::kChar); fChar = v; }
    void SetString(const TXString& v) { SetString(v.bytes().c_str()); }
    void SetString(const char* v)
    {
        Store(ScriptArgType::kString);
        const size_t n = v ? std::min(std::strlen(v), kScriptStringMax) : 0;
        if (n)
            std::memcpy(fString, v, n);
        fString[n] = '\0';
    }
    void SetHandle(MCObjectHandle v) { Store(ScriptArgType::kHandle); fHandle = v; }
    void SetDynChars(const char* chars, size_t length)
    {
        Store(ScriptArgType::kDynCharArray);
        fDynChars = chars;
        fDynLength = chars ? length : 0;
    }

private:
    void Store(int16_t form)
    {
        fForm = form;
        fType = ScriptArgType::IsVar(fType) ? ScriptArgType::VarOf(form) : form;
    }

    int16_t fType = ScriptArgType::kNone;
    int16_t fForm = ScriptArgType::kNone;  // the plain form of the value held
    int32_t fLong = 0;
    double fReal = 0;
    bool fBool = false;
    char fChar = 0;
    char fString[kScriptStringMax + 1] = {};
    MCObjectHandle fHandle = nullptr;
    const char* fDynChars = nullptr;
    size_t fDynLength = 0;
};

// The argument table of one call: slots addressed by the parameter's position (0 to 9) and the result.
class ScriptArgTable {
public:
    // Out-of-range positions answer a scratch slot that nothing reads.
    ScriptArgument& Arg(size_t position) { return position < kScriptArgumentSlots ? fArgs[position] : fScratch; }
    const ScriptArgument& Arg(size_t position) const { return position < kScriptArgumentSlots ? fArgs[position] : fScratch; }
    ScriptArgument& Result() { return fResult; }
    const ScriptArgument& Result() const { return fResult; }
    bool ResultWritten() const { return fResult.Type() != ScriptArgType::kNone; }

private:
    ScriptArgument fArgs[kScriptArgumentSlots];
    ScriptArgument fResult;
    ScriptArgument fScratch;
};

// A library as the host sees it (the registration form builds it from the library's row).
class IScriptLibrary {
public:
    virtual ~IScriptLibrary() = default;
    virtual const char* LibraryName() = 0;
    virtual int32_t LibraryVersion() = 0;
    // The function table, ended by an entry without a name.
    virtual const ScriptFunctionDef* Functions() = 0;
    // Runs the function at the table index with the argument table; the function writes its VAR
    // arguments and result into it. An index the library does not know has no effect.
    virtual void Execute(IHost* host, int32_t index, ScriptArgTable& args) = 0;
};

// The host's script function libraries.
class IHostScriptLibraries {
public:
    virtual ~IHostScriptLibraries() = default;
    // Adds a library; false for a null library, an empty name or a name already registered. The host
    // keeps the pointer: the library stays loaded while the host lives.
    virtual bool RegisterScriptLibrary(IScriptLibrary*) { return false; }
};

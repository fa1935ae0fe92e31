#pragma once
// The host's string: 8-bit bytes in the system character set (Windows-1252).
// Equality and searches fold only A-Z onto a-z; the *Exact operations compare bytes.
// Numbers are always formatted and parsed with the C rules, whatever the process locale.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class TXString {
public:
    static constexpr size_t npos = std::string::npos;

    TXString() = default;
    TXString(const char* text) : fBytes(text ? text : "") {}
    TXString(const char* text, size_t length) : fBytes(text ? std::string(text, length) : std::string()) {}
    TXString(std::string bytes) : fBytes(std::move(bytes)) {}
    TXString(std::string_view bytes) : fBytes(bytes) {}
    explicit TXString(char ch) : fBytes(1, ch) {}
    TXString(size_t count, char ch) : fBytes(count, ch) {}

    // Byte access. There is deliberately no implicit conversion to const char*.
    const char* c_str() const { return fBytes.c_str(); }
    const std::string& bytes() const { return fBytes; }
    std::string& bytes() { return fBytes; }
    std::string_view view() const { return fBytes; }
    size_t GetLength() const { return fBytes.size(); }
    bool IsEmpty() const { return fBytes.empty(); }
    char GetAt(size_t index) const { return index < fBytes.size() ? fBytes[index] : '\0'; }
    void SetAt(size_t index, char ch) { if (index < fBytes.size()) fBytes[index] = ch; }
    char operator[](size_t index) const { return GetAt(index); }
    uint8_t GetByte(size_t index) const { return static_cast<uint8_t>(GetAt(index)); }
    char GetLast() const { return fBytes.empty() ? '\0' : fBytes.back(); }

    void Clear() { fBytes.clear(); }
    void Truncate(size_t length) { if (length < fBytes.size()) fBytes.resize(length); }

    TXString& operator=(const char* text) { fBytes = text ? text : ""; return *this; }
    TXString& operator+=(const TXString& other) { fBytes += other.fBytes; return *this; }
    TXString& operator+=(const char* text) { if (text) fBytes += text; return *this; }
    TXString& operator+=(char ch) { fBytes += ch; return *this; }
    TXString& operator<<(const TXString& other) { return *this += other; }
    TXString& operator<<(const char* text) { return *this += text; }
    TXString& operator<<(char ch) { return *this += ch; }
    TXString& operator<<(int value);
    TXString& operator<<(long value);
    TXString& operator<<(long long value);
    TXString& operator<<(unsigned value);
    TXString& operator<<(unsigned long value);
    TXString& operator<<(unsigned long long value);
    TXString& operator<<(double value);

    friend TXString operator+(TXString a, const TXString& b) { a += b; return a; }
    friend TXString operator+(TXString a, const char* b) { a += b; return a; }
    friend TXString operator+(const char* a, const TXString& b) { return TXString(a) += b; }
    friend TXString operator+(TXString a, char b) { a += b; return a; }

    // Comparisons that ignore case (A-Z only).
    friend bool operator==(const TXString& a, const TXString& b) { return a.EqualNoCase(b.view()); }
    friend bool operator==(const TXString& a, const char* b) { return a.EqualNoCase(b ? std::string_view(b) : std::string_view()); }
    bool EqualNoCase(std::string_view other) const;
    bool EqualExact(std::string_view other) const { return fBytes == other; }
    // <0, 0, >0; case folded A-Z, other bytes by their unsigned value.
    int CompareNoCase(std::string_view other) const;
    int CompareExact(std::string_view other) const;

    // Searches ignore case (A-Z only); the Exact variants compare bytes.
    size_t Find(std::string_view what, size_t from = 0) const;
    size_t Find(char ch, size_t from = 0) const;
    size_t ReverseFind(std::string_view what) const;
    size_t ReverseFind(char ch) const;
    size_t FindExact(std::string_view what, size_t from = 0) const;
    size_t ReverseFindExact(std::string_view what) const;
    bool Contains(std::string_view what) const { return Find(what) != npos; }
    bool BeginsWith(std::string_view prefix) const;
    bool EndsWith(std::string_view suffix) const;

    TXString Left(size_t count) const { return fBytes.substr(0, count); }
    TXString Right(size_t count) const;
    TXString Mid(size_t from, size_t count = npos) const;
    TXString& Insert(size_t at, std::string_view what);
    TXString& Delete(size_t at, size_t count = npos);
    // Replaces every occurrence (case folded); answers how many were replaced.
    size_t Replace(std::string_view what, std::string_view with);
    size_t ReplaceExact(std::string_view what, std::string_view with);
    size_t ReplaceChar(char what, char with);
    TXString& TrimLeft(std::string_view chars = " \t\r\n");
    TXString& TrimRight(std::string_view chars = " \t\r\n");
    TXString& Trim(std::string_view chars = " \t\r\n") { TrimRight(chars); return TrimLeft(chars); }
    TXString& MakeUpper();  // A-Z only
    TXString& MakeLower();  // A-Z only

    // Number texts, C rules.
    static TXString FromInt(long long value);
    static TXString FromUInt(unsigned long long value);
    // printf "%.*f"; the default gives the shortest text that reads back to the same double.
    static TXString FromDouble(double value, int precision = -1);
    static TXString Formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // Leading white space is skipped; the whole rest must be the number. Answers false otherwise.
    bool ToInt(long long& value) const;
    bool ToDouble(double& value) const;
    // C's strtoll (base 10) and strtod under the C numeric rules: the longest leading number in every form
    // they read, the largest value on overflow, 0 when there is none.
    long long atoi() const;
    double atof() const;

    // Case-insensitive ordering, so TXString can key ordered containers.
    struct LessNoCase {
        bool operator()(const TXString& a, const TXString& b) const { return a.CompareNoCase(b.view()) < 0; }
    };

private:
    std::string fBytes;
};

inline char FoldAZ(char ch) { return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch; }

#pragma once
// Run logs: LWLogger collects the notes of one command run and appends them as one block to LWLog.txt
// in the host's user folder when the singletons are destroyed; LWLogger2 is a log one piece of work owns,
// written to its own file in the Logs folder when it is destroyed.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/settings/Singleton.h"
#include "sdk/TXString.h"

class CrossFile;
class WinFile;

class LWLogEntry {
public:
    enum : int32_t { kError = 0, kMessage = 1 };
    explicit LWLogEntry(const TXString& text, int32_t kind = kMessage) : fText(text), fKind(kind) {}
    virtual ~LWLogEntry() = default;
    virtual void Touch() {}
    // The text followed by CR LF.
    virtual void Write(CrossFile& file) const;
    virtual bool IsMessage() const { return !IsError(); }
    virtual bool IsError() const { return fKind == kError; }
    const TXString& GetText() const { return fText; }

private:
    TXString fText;
    int32_t fKind;
};

class LWLogger : public Singleton {
public:
    static constexpr size_t kMaxFormatted = 1023;

    static LWLogger& Instance();
    static bool HasInstance() { return sInstance != nullptr; }
    static void DestroyInstance();
    void ClearInstance() override { sInstance = nullptr; }
    EDocumentRank GetDocumentRank() const override { return kDocumentRankRunLog; }
    ~LWLogger() override;

    void AddMessage(const TXString& text);
    // printf-style; the format is always the caller's literal. Output is cut to 1023 characters.
    void AddFormatted(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Adds an entry of a given kind (the system itself adds messages only).
    void AddEntry(const TXString& text, int32_t kind);
    int32_t CountEntries();
    bool HasErrors() const;
    const LWLogEntry& GetEntry(size_t index) const { return *fEntries.at(index); }
    void Flush();

private:
    LWLogger() { RegisterSingleton(this); }
    static LWLogger* sInstance;
    std::vector<std::unique_ptr<LWLogEntry>> fEntries;
};

class LWLogger2 {
public:
    LWLogger2() = default;
    ~LWLogger2();
    LWLogger2(const LWLogger2&) = delete;
    LWLogger2& operator=(const LWLogger2&) = delete;

    void SetFileName(const TXString& name) { fFileName = name; }
    const TXString& GetFileName() const { return fFileName; }
    void AddEntry(const TXString& text);
    void AddEntry(const TXString& text, int32_t kind);
    void AddBool(const TXString& text, bool value);
    void AddValue(const TXString& label, const TXString& value);
    int32_t CountEntries();
    bool HasErrors() const;
    void Flush();

private:
    std::vector<std::unique_ptr<LWLogEntry>> fEntries;
    TXString fFileName = "LWLog2.txt";
};

// Release helpers: delete and null.
void ReleaseFile(CrossFile** file);
void ReleaseBuffer(char** buffer);
template <class T>
void ReleaseObject(T** object)
{
    if (object && *object) {
        delete *object;
        *object = nullptr;
    }
}

#pragma once
// The export formats a machine template offers: export-definition files and where their output goes,
// read from ".efgroup" files and the template's EFGROUP section, one statement per line.

#include <cstdint>
#include <memory>
#include <vector>

#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

class WinFile;

class NCExportFormatCategory {
public:
    enum : int32_t { kWorkList = 0, kCuttingList = 1, kCumulatedCuttingList = 2, kCumulatedWorkList = 3 };

    NCExportFormatCategory(int32_t value = kWorkList) : fValue(value) {}
    int32_t GetValue() const { return fValue; }
    void SetValue(int32_t value) { fValue = value; }
    // "work list", ... ; "default" for any other value.
    TXString GetKeyText() const;
    TXString GetDisplayText() const;
    // A key text, case ignored ("default" gives 0); false, the value unchanged, for any other text.
    bool Parse(const TXString& text);

private:
    int32_t fValue;
};

struct NCExportFormat {
    bool active = true;
    TXString templatePath;
    TXString output;
    NCExportFormatCategory category;
    bool fittings = false;

    // One key:value line; true when the key and, for "Category", the value were recognised.
    bool SetKeyValue(const TXString& key, const TXString& value);
};

class NCExportFormatList {
public:
    NCExportFormatList() = default;
    NCExportFormatList(const NCExportFormatList& other) { *this = other; }
    NCExportFormatList& operator=(const NCExportFormatList& other)
    {
        if (this != &other) {
            Clear();
            for (const auto& format : other.fFormats)
                fFormats.push_back(std::make_unique<NCExportFormat>(*format));
        }
        return *this;
    }
    void Append(std::unique_ptr<NCExportFormat> format) { fFormats.push_back(std::move(format)); }
    void Clear()
    {
        while (!fFormats.empty())
            fFormats.pop_back();
    }
    size_t GetCount() const { return fFormats.size(); }
    NCExportFormat& Get(size_t index) const { return *fFormats[index]; }

private:
    std::vector<std::unique_ptr<NCExportFormat>> fFormats;
};

class NCEFProcessListFile {
public:
    NCEFProcessListFile(const TXString& path, NCExportFormatList& target);
    virtual ~NCEFProcessListFile();

    static TXString GetFolderName() { return "ExportFormat"; }
    static TXString GetExtension() { return ".efgroup"; }

    bool Open();
    bool IsOpen() const { return fOpen; }
    void Close();
    // The whole file into the target; false when it cannot be opened or a line was refused.
    bool Read();
    // One line's rules; false for an unrecognised key or category. `open` is the format being read.
    static bool ParseExportFormatLine(const TXString& line, NCExportFormatList& target,
                                      std::unique_ptr<NCExportFormat>& open);
    static bool ParseExportFormatLines(const TXStringArray& lines, NCExportFormatList& target);

private:
    TXString fPath;
    std::unique_ptr<WinFile> fFile;
    bool fOpen = false;
    NCExportFormatList& fTarget;
};

/*
 * Fills a key/value table from a text file and hands it out through its abstract base.
 */
#include "geometry/LookupTable.h"

#include "core/files/WinFile.h"

void LookupTable::Load(const TXString& path)
{
    // Set before the file is opened, so GetSource names the path even when nothing could be read.
    fSource = path;
    std::unique_ptr<WinFile> file = OpenWinFileQuiet(path, kFileRead);
    if (!file->IsOpen())
        return;
    TXString line;
    while (file->ReadLine(line) >= 0) {
        const std::string& bytes = line.bytes();
        const size_t tab = bytes.find('\t');
        if (tab == std::string::npos)
            Add(line, TXString());
        else
            Add(TXString(bytes.substr(0, tab)), TXString(bytes.substr(tab + 1)));
    }
    file->Close();
}

std::unique_ptr<MockLookupTable> CreateLookupTable(const TXString& path)
{
    std::unique_ptr<MockLookupTable> table = std::make_unique<LookupTable>();
    table->Load(path);
    return table;
}

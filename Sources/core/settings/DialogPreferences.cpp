#include "core/settings/DialogPreferences.h"

#include <locale.h>

#include <cerrno>
#include <cstdlib>

#include "core/files/FileOperations.h"
#include "core/files/ProgramFolders.h"

namespace {

// strtod under the C numeric rules, whatever the process locale.
double CStrtod(const char* text, char** end)
{
    static locale_t cLocale = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return cLocale ? ::strtod_l(text, end, cLocale) : std::strtod(text, end);
}

}  // namespace

DialogPreferencesReader::DialogPreferencesReader(const TXString& name)
{
    SuppressAlerts();
    ReadFile(GetDialogPreferencesPath(name));
}

TXString DialogPreferencesReader::GetText(const TXString& key, const TXString& defaultValue)
{
    return GetTextDefault(key, defaultValue);
}

int DialogPreferencesReader::GetInt(const TXString& key, int defaultValue)
{
    return GetIntDefault(key, defaultValue);
}

int16_t DialogPreferencesReader::GetShort(const TXString& key, int16_t defaultValue)
{
    return GetShortDefault(key, defaultValue);
}

bool DialogPreferencesReader::GetBool(const TXString& key, bool defaultValue)
{
    return GetBoolDefault(key, defaultValue);
}

double DialogPreferencesReader::GetDimension(const TXString& key, double defaultValue)
{
    return GetDimensionDefault(key, defaultValue);
}

double DialogPreferencesReader::GetReal(const TXString& key, double defaultValue)
{
    const TXString value = GetText(key, TXString());
    if (value.IsEmpty())
        return defaultValue;
    errno = 0;
    char* end = nullptr;
    const double result = CStrtod(value.c_str(), &end);
    if (errno != 0 || end == value.c_str())
        return defaultValue;
    return result;
}

DialogPreferencesWriter::DialogPreferencesWriter(const TXString& name, bool createFolders)
{
    if (name.IsEmpty())
        return;
    const TXString path = GetDialogPreferencesPath(name);
    if (createFolders) {
        TXString fileName;
        TXString folder;
        SplitPath(path, fileName, folder);
        CreateFolderPath(folder);
    }
    Open(path);
}

void DialogPreferencesWriter::SetReal(const TXString& key, double value)
{
    WriteText(key, TXString::Formatted("%G", value));
}

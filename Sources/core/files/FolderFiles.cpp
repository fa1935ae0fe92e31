#include "core/files/FolderFiles.h"

#include "core/files/ProgramFolders.h"

LWDefaultsReader::LWDefaultsReader(const TXString& name, bool alertOnFailure)
    : LWFileReader(GetFavoritesFilePath(name), alertOnFailure)
{
}

LWConfigurationsReader::LWConfigurationsReader(const TXString& name, bool alertOnFailure)
    : LWFileReader(GetConfigurationsFilePath(name), alertOnFailure)
{
}

LWSettingsReader::LWSettingsReader(const TXString& name, bool alertOnFailure)
    : LWFileReader(GetSettingsFilePath(name), alertOnFailure)
{
}

LWCamlinkerReader::LWCamlinkerReader(const TXString& name, bool alertOnFailure)
    : LWFileReader(GetCamlinkerFilePath(name), alertOnFailure)
{
}

LWFittingsPresetReader::LWFittingsPresetReader(const TXString& name, bool alertOnFailure)
    : LWFileReader(GetFittingsFilePath(name), alertOnFailure)
{
}

LWFavoritesWriter::LWFavoritesWriter(const TXString& name) : LWFileWriter(GetFavoritesFilePath(name)) {}

LWSettingsWriter::LWSettingsWriter(const TXString& name) : LWFileWriter(GetSettingsFilePath(name)) {}

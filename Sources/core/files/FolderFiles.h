#pragma once
// Readers and writers bound to one folder of the run: a caller names only the file.

#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"

// Data folder, Favorites.
class LWDefaultsReader : public LWFileReader {
public:
    explicit LWDefaultsReader(const TXString& name, bool alertOnFailure = true);
};

// Data folder, Configurations. The default constructor opens nothing and turns alerts off.
class LWConfigurationsReader : public LWFileReader {
public:
    LWConfigurationsReader() { SuppressAlerts(); }
    explicit LWConfigurationsReader(const TXString& name, bool alertOnFailure = true);
};

// Data folder, Settings.
class LWSettingsReader : public LWFileReader {
public:
    explicit LWSettingsReader(const TXString& name, bool alertOnFailure = true);
};

// Data folder, Camlinker.
class LWCamlinkerReader : public LWFileReader {
public:
    explicit LWCamlinkerReader(const TXString& name, bool alertOnFailure = true);
};

// Program resource tree, Fittings.
class LWFittingsPresetReader : public LWFileReader {
public:
    explicit LWFittingsPresetReader(const TXString& name, bool alertOnFailure = true);
};

// Data folder, Favorites.
class LWFavoritesWriter : public LWFileWriter {
public:
    LWFavoritesWriter() = default;
    explicit LWFavoritesWriter(const TXString& name);
};

// Data folder, Settings.
class LWSettingsWriter : public LWFileWriter {
public:
    LWSettingsWriter() = default;
    explicit LWSettingsWriter(const TXString& name);
};

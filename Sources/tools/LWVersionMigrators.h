#pragma once
// The migrators of the earlier versions: which folders are backed up and which files, folders and
// table rows of the earlier installation go where in the current data folder.

#include <string>
#include <string_view>

#include "core/text/LWTXStringArray.h"
#include "tools/LWResourcesMigrator.h"

// Columns appended to a material file of 2008 and, in the same order, their default values.
struct ColumnDefaults {
    LWTXStringArray names;
    LWTXStringArray values;
};

// A 2008 material file in the current layout: empty lines dropped, TABs at a line's end removed, a
// comment line ("#...") gains TAB + each column name, any other line TAB + each default. Lines end in
// CR LF, CR or LF; the result's lines end in CR LF.
std::string ConvertMaterialText(std::string_view source, const ColumnDefaults& columns);

class LWResources2008Migrator : public LWResourcesMigrator {
public:
    void MigrateCamlinker() override;
    void MigrateMaterials() override;
    void MigrateFavorites() override;
    void MigrateSettings() override;
    void MigrateOther() override {}
    void MigrateKeyValueStore() override {}
    TXString GetVersion() override { return "2008"; }
    void FillBackupList(LWTXStringArray&) override {}

    void ConvertMaterialFiles(const TXString& target);
    void ConvertMaterialFile(const TXString& source, const TXString& destination, const ColumnDefaults& columns);
};

class LWResources2009Migrator : public LWResourcesMigrator {
public:
    void MigrateCamlinker() override {}
    void MigrateMaterials() override;
    void MigrateFavorites() override;
    void MigrateSettings() override;
    void MigrateOther() override;
    void MigrateKeyValueStore() override {}
    TXString GetVersion() override { return "2009"; }
    void FillBackupList(LWTXStringArray& list) override;
};

class LWResources2010Migrator : public LWResourcesMigrator {
public:
    void MigrateCamlinker() override;
    void MigrateMaterials() override;
    void MigrateFavorites() override;
    void MigrateSettings() override;
    void MigrateOther() override {}
    void MigrateKeyValueStore() override;
    TXString GetVersion() override { return "2010"; }
    void FillBackupList(LWTXStringArray& list) override;
};

class LWResources2011Migrator : public LWResources2010Migrator {
public:
    TXString GetVersion() override { return "2011"; }
};

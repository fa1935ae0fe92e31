#pragma once
// The accessory libraries brought to one language and class layout: the None and dimension classes get
// the language's names, every other class (but the kept ones) gives its objects to the None class, or to
// the dimension class when it is one by name, and goes; material and colour resources take the names of
// one table, with their letter case corrected. Progress goes to the standard output, one line at a time.

#include <cstdint>

#include "sdk/TXString.h"

enum class LibraryLanguage : int32_t { German = 0, English = 1 };

// The folders of the accessory libraries, under the host's library folder.
constexpr const char* kGermanLibraryFolder = "Zubehoer_DE";
constexpr const char* kEnglishLibraryFolder = "Zubehoer_EN";
// The host folder kind that holds them.
constexpr int kAccessoryLibraryFolderKind = 1;

// Answers of the per-file operation to the folder walk.
constexpr int32_t kConvertGoOn = 0;
constexpr int32_t kConvertStop = 2;

// Every library file of the folder and its sub-folders, opened, converted, saved and closed; a failed save
// stops the walk and leaves that document open.
void ConvertLibraryFolder(const char* folderName, LibraryLanguage language);
// One file of the walk: kConvertGoOn, or kConvertStop when it could not be saved.
int32_t ConvertLibraryFile(const TXString& path, const TXString& extension, LibraryLanguage language);
// The active document's classes and resources.
void ConvertClasses(LibraryLanguage language);
void RenameClass(int32_t classIndex, const TXString& newName);
void RenameResources(LibraryLanguage language);

// The columns of the resource name table: source names, English names, German names.
enum class NameColumn { Source, English, German };
void RenameResourcesByTable(NameColumn from, NameColumn to);

// The table's entries in the host's character set.
TXString HostNameText(const char* utf8);
// The host's umlaut bytes of a text (Mac OS Roman) to UTF-8, by way of their escape markers.
void MacUmlautsToUtf8(TXString& text);

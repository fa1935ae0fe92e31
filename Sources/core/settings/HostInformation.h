#pragma once
// Small queries about the host, the active document and the system: version year, serial number,
// feet-and-inch units, the active document's folder and names, the platform, the Windows version text
// and the system's standard folders.

#include "sdk/TXString.h"

class IFolderIdentifier;
class IFileIdentifier;
struct SystemInfo;

TXString GetHostVersionYear();
TXString GetHostSerialNumber();
bool IsFeetAndInchUnits();

// Sets the identifier to the active document's folder; false when the document has no file.
bool GetDocumentFolder(IFolderIdentifier& folder);
// Sets the identifier to the active document's folder and the name GetDocumentFileName + suffix.
bool SetDocumentSiblingFile(IFileIdentifier& file, const TXString& suffix);
// The active document's file name with and without its extension.
TXString GetDocumentFileName();
TXString GetDocumentFileTitle();

inline bool IsWindowsPlatform() { return true; }
inline bool IsMacPlatform() { return false; }

// The Windows version for people ("Microsoft Windows 7 Professional Service Pack 1 (build 7601), 64-bit"),
// from the installed host's system record. False, leaving text untouched, before Windows 2000.
bool GetWindowsVersionText(TXString& text);
// The same from a given record (the rules as a pure function); the text is cut to 255 characters.
bool BuildWindowsVersionText(const SystemInfo& info, TXString& text);
// GetWindowsVersionText, or "Windows".
TXString GetWindowsName();

// The system's standard folders, without a trailing "\" (except the temporary folder); empty when unknown.
TXString GetDesktopDirectory();
TXString GetDesktopFolderPath();
TXString GetDocumentsFolder();
TXString GetAppDataFolder();
TXString GetProgramFilesFolder();
TXString GetCommonDocumentsFolder();
TXString GetHomeFolder();
TXString GetTempFolder();

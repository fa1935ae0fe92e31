#pragma once
// The object tree of drawing objects as text: per object its host type, handle, name, class and the data
// objects attached to it, then what it holds (a symbol's definition, a container's members) one tab
// deeper. Changes nothing in the document.

#include <string>
#include <vector>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class CuttingListInfo;
class LWFileWriter;

// Lines are indented one tab per level up to this many; deeper ones keep it.
constexpr int kObjectTreeMaxTabs = 24;

// The file the dump goes to: "ObjTree1.txt" in the system's temporary folder.
TXString ObjectTreeDumpPath();
// The object's class name, " / " and the article number of its first cutting-list record, in the
// system's 8-bit character set.
void CuttingListSummary(TXString& text, const CuttingListInfo& record, MCObjectHandle object);
// The line of one object, without its line end.
std::string ObjectTreeLine(MCObjectHandle object, int depth);
// The lines of the object and of everything inside it; a symbol definition that holds an instance of
// itself is not expanded again below itself.
void DumpObject(LWFileWriter& file, MCObjectHandle object, int depth);
// Replaces the dump file with the trees of the objects, an empty line after each, then opens it with the
// system's program (also when it could not be written).
void DumpObjectsToFile(const std::vector<MCObjectHandle>& objects);

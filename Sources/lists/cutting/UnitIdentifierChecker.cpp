/*
 * Gives units that share an identifier new ones, in two independent ways. UnitIdentifierChecker
 * walks given objects, descends through groups and symbol definitions, and asks the user at the
 * first duplicate; its identifiers and its abort flag last as long as the checker, so several
 * calls build on each other. SeparateSharedUnitIdentifiers covers the drawing's cabinets without
 * asking and then refreshes the data tracker rows of those that kept their identifier.
 */
#include "lists/cutting/UnitIdentifierChecker.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "cabinet/object/KMPIO.h"
#include "cabinet/object/RenumberUnitObject.h"
#include "core/files/LWLogger.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "model/records/UnitLinkCheck.h"
#include "sdk/IHost.h"
#include "sdk/IHostAlerts.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostTraversal.h"

// A refusal is remembered: later calls on the same checker stop at once and answer false. An empty
// list answers true unless an earlier call was aborted.
bool UnitIdentifierChecker::CheckObjects(const std::vector<MCObjectHandle>& objects)
{
    for (MCObjectHandle h : objects) {
        if (fAborted)
            break;
        CheckObject(h);
    }
    return !fAborted;
}

void UnitIdentifierChecker::CheckObject(MCObjectHandle object)
{
    if (!object)
        return;
    IHostDocument& doc = Host().Document();
    switch (doc.GetObjectType(object)) {
    case ObjectType::kPluginObject:
        CheckUnit(object);
        break;
    case ObjectType::kGroup:
        CheckContainer(object);
        break;
    case ObjectType::kSymbol:
        if (MCObjectHandle definition = doc.GetSymbolDefinition(object))
            CheckContainer(definition);
        break;
    default:
        break;
    }
}

void UnitIdentifierChecker::CheckContainer(MCObjectHandle container)
{
    if (std::find(fOpen.begin(), fOpen.end(), container) != fOpen.end())
        return;
    fOpen.push_back(container);
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle m = doc.FirstMember(container); m && !fAborted; m = doc.NextObject(m))
        CheckObject(m);
    fOpen.pop_back();
}

void UnitIdentifierChecker::CheckUnit(MCObjectHandle object)
{
    TXString identifier;
    // Objects from which no unit identifier can be read are passed over, so other plug-in objects
    // don't take part.
    if (ReadUnitIdOfObject(object, identifier))
        RegisterIdentifier(object, identifier);
}

void UnitIdentifierChecker::RegisterIdentifier(MCObjectHandle object, const TXString& identifier)
{
    const bool known = std::any_of(fIdentifiers.begin(), fIdentifiers.end(),
                                   [&](const TXString& seen) { return seen == identifier; });
    // The first unit met with an identifier keeps it; the order of the walk decides which one that
    // is.
    if (!known) {
        fIdentifiers.push_back(identifier);
        return;
    }
    // Consent sets fAsked, so later duplicates are renumbered without another question. Any answer
    // but 1 aborts before this object is changed.
    if (!fAsked) {
        const int answer = Host().Alerts().AlertQuestion(
            GetMessageString(kMsgUnitNumberingConflict), GetMessageString(kMsgUnitNumberingConflictAdvice), 1,
            GetMessageString(kMsgUnitNumberingReorder), GetMessageString(kMsgUnitNumberingAbort), TXString(),
            TXString(), TXString(), TXString(), TXString());
        if (answer == 1)
            fAsked = true;
        else
            fAborted = true;
    }
    if (fAborted)
        return;
    RenumberUnitObject(object, false);
    // The new identifier is read back from the object and recorded, so that units checked later
    // are compared with it too.
    TXString renewed;
    ReadUnitIdOfObject(object, renewed);
    fIdentifiers.push_back(renewed);
}

int SeparateSharedUnitIdentifiers()
{
    // Collected first: a renewal resets its cabinet, which changes the document the walk runs over.
    std::vector<MCObjectHandle> cabinets;
    Host().Traversal().Traverse(TraversalCode::kDrawingAndSymbols, [&](MCObjectHandle h) {
        if (VWObjectHandle::IsPluginObjectNamed(h, kCabinetObjectName))
            cabinets.push_back(h);
        return false;
    });
    std::unordered_map<std::string, MCObjectHandle> firstOf;
    std::vector<MCObjectHandle> kept;
    int renewed = 0;
    for (MCObjectHandle h : cabinets) {
        TXString identifier, name;
        // Cabinets without an identifier share nothing and are left alone.
        if (!ReadUnitIdOfObject(h, identifier, &name) || identifier.IsEmpty())
            continue;
        // The key is an uppercase copy, so "ab1" and "AB1" count as shared while the log shows the
        // identifier as written. emplace leaves an existing entry alone, so first points to the
        // earliest cabinet with it.
        const auto [first, isFirst] = firstOf.emplace(TXString(identifier).MakeUpper().bytes(), h);
        if (isFirst || !RenumberUnitObject(h, false))
            continue;
        ++renewed;
        LWLogger::Instance().AddMessage("The cabinet \"" + name + "\" shared its identifier " + identifier +
                                        " with another: it has a new one");
        // With cabinets A, B and C under one identifier, B and C are renewed and A is listed once.
        // Its rows are written after the loop, when the renewals are done.
        if (std::find(kept.begin(), kept.end(), first->second) == kept.end())
            kept.push_back(first->second);
    }
    // The tracker kept one cabinet's rows under the shared identifier, maybe the renewed one's.
    for (MCObjectHandle h : kept)
        KMPIO::UpdateDataTracker(h);
    return renewed;
}

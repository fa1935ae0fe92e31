/*
 * Fills a host drawing with cabinets, boards and fittings that carry the records the list and
 * check code reads. A cabinet is a plugin object with a carcass record and a part is a group with
 * a cutting-list record. A part is tied to a unit either by lying inside its object or by naming
 * the unit's identifier. Further helpers select objects and read back the alerts that a run left
 * behind.
 */
#pragma once
// A drawing of cabinet objects with their carcass and fitting records, parts with cutting-list records and
// free parts linked to a unit.

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "DatabaseFixture.h"
#include "model/partlists/CNCInfo.h"
#include "model/unit/FittingList.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/records/FittingRecord.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/CarcassRecord.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "model/records/UnitDataTrackerEntries.h"
#include "model/records/UnitModelBase.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostTraversal.h"

class CollectorFixture : public DatabaseFixture {
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        // Cabinet creates objects of this type, so it has to be registered first.
        d().RegisterPluginType("LW KM PIO", {}, nullptr);
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }

    static void WriteCarcass(MCObjectHandle h, const char* name, const char* id, const char* position = "")
    {
        CarcassRecord c(false);
        c.SetName(name);
        c.SetUnitId(id);
        c.SetJobPositionName(position);
        DataObject stored = CADObject(h).AddDataObject(CuttingListInfo::kObjectTag, CarcassRecord::kSize);
        // The record is stored in swapped byte order: c is turned in place, written and turned
        // back, so its values must not be read in between.
        c.SwapByteOrder();
        c.DataRecord::WriteToObject(stored, CarcassRecord::kSize);
        c.SwapByteOrder();
    }
    MCObjectHandle Cabinet(const char* name, const char* id, const char* position = "")
    {
        MCObjectHandle h = d().CreatePluginObject("LW KM PIO", WorldPt(0, 0), 0);
        WriteCarcass(h, name, id, position);
        return h;
    }
    // The link is the identifier of the unit that a free part belongs to; empty means no link.
    static CuttingListInfo Record(const char* article, int16_t kind, const char* link = "")
    {
        CuttingListInfo r;
        r.SetArticleNo(article);
        r.SetPartType(kind);
        r.SetQuantity(1);
        r.SetDerived(true);
        r.SetLength(700);
        r.SetWidth(500);
        r.SetThickness(19);
        r.SetAssignmentName(link);
        return r;
    }
    // A board object (a group) with one cutting-list record, inside the container when one is given.
    MCObjectHandle Part(const char* article, int16_t kind, MCObjectHandle container = nullptr, const char* link = "")
    {
        MCObjectHandle h = d().CreateGroup();
        CNCInfo none;
        WriteCuttingListInfo(CADObject(h), Record(article, kind, link), none);
        if (container)
            Host().Document().AddToContainer(h, container);
        return h;
    }
    static FittingRecord Fitting(int16_t kind, const char* article)
    {
        FittingRecord f;
        f.SetFittingKind(kind);
        f.SetArticleId(article);
        f.SetQuantity(1);
        f.SetDescription(std::string("Desc ").append(article).c_str());
        return f;
    }
    static void SetText(FittingRecord& f, int offset, const char* text)
    {
        char* p = reinterpret_cast<char*>(const_cast<uint8_t*>(f.Bytes())) + offset;
        std::strcpy(p, text);
    }
    // Copies exactly sizeof(T) bytes, so v must have the field's own type: a plain 1 is an int and
    // writes four bytes, which would run past a 16-bit field.
    template <class T>
    static void SetValue(FittingRecord& f, int offset, T v)
    {
        std::memcpy(const_cast<uint8_t*>(f.Bytes()) + offset, &v, sizeof v);
    }
    static void Attach(MCObjectHandle cabinet, FittingRecord f)
    {
        AttachDataObject(UnitFittingsList::WriteRecord(f), CADObject(cabinet));
    }
    // An index past the end gives an empty string, so a missing alert fails the comparison instead
    // of reading beyond the list.
    std::string Describe(size_t i) { return i < alerts().Records().size() ? HostAlerts::Describe(alerts().Records()[i]) : std::string(); }
    // Only alerts with buttons ask something; plain messages have none and are not counted.
    size_t Questions()
    {
        size_t n = 0;
        for (const AlertRecord& r : alerts().Records())
            n += r.buttons.empty() ? 0 : 1;
        return n;
    }
    std::string Last() { return alerts().Records().empty() ? std::string() : Describe(alerts().Records().size() - 1); }
    static void Select(std::initializer_list<MCObjectHandle> objects)
    {
        // Adds to the selection; objects selected earlier stay selected.
        for (MCObjectHandle h : objects)
            Host().Document().SetSelected(h, true);
    }
    MCObjectHandle TrackedUnitA();
};

constexpr const char* kUnitA = "{11111111-2222-3333-4444-555555555555}";
constexpr const char* kUnitB = "{AAAAAAAA-2222-3333-4444-555555555555}";
constexpr const char* kUnitGone = "{99999999-2222-3333-4444-555555555555}";

// Unit A with a side and a top, its entries written to the data tracker under its identifier.
inline MCObjectHandle CollectorFixture::TrackedUnitA()
{
    MCObjectHandle cabinet = Cabinet("Unit A", kUnitA);
    Part("Side", 0, cabinet);
    Part("Top", 2, cabinet);
    CarcassRecord carcass(false);
    carcass.SetUnitId(kUnitA);
    carcass.SetName("Unit A");
    // The parts have to be inside the cabinet by now, since the entries list them, and a test
    // attaches the data tracker before calling this. The entries are filed under the identifier in
    // this record, so it must repeat the cabinet's own.
    WriteUnitDataTrackerEntries(cabinet, carcass);
    return cabinet;
}

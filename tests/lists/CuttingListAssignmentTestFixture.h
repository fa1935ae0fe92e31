#pragma once
// What the tests of CuttingListAssignmentTest share: their fixtures and helpers.

#include "DialogsFixture.h"
#include "ItemLayout.h"
#include "ItemOverlaps.h"
#include "../materials/SampleCatalogueFixture.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/document/HostDrawing.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/VWSelection.h"
#include "lists/cutting/AssignmentPickers.h"
#include "lists/cutting/CuttingListAssignment.h"
#include "lists/cutting/CuttingListCollector.h"
#include "model/partlists/PartListRecord.h"
#include "core/text/LWTXString.h"
#include "core/settings/Singleton.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/CarcassRecord.h"
#include "model/partlists/CNCInfo.h"
#include "model/partlists/NCMacroSpec.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "model/records/DediroVedodir.h"
#include "hostobjects/records/FittingRecord.h"
#include "model/unit/FittingList.h"
#include "model/jobdata/JobData.h"
#include "model/records/RecordTag.h"
#include "model/jobdata/JobPositionen.h"
#include "sdk/IDialogAutomation.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace cutting_list_assignment_test_shared {

using namespace ui;
using D = StuecklisteZuweisenDialog;

// The helpers over a fixture: the plain dialogs fixture or the sample catalogue's.
template <typename Fixture>
class AssignmentFixture : public Fixture {
protected:
    using Fixture::host;
    using Fixture::alerts;
    using Fixture::driver;
    // The dialog creates the unit group manager and other singletons; they end with the test as with a
    // command run, or their groups reach the next suite's.
    void TearDown() override
    {
        DestroyAllSingletons();
        Fixture::TearDown();
    }
    IHostDocument& doc() { return Host().Document(); }
    MCObjectHandle Rectangle(double x, double y, double width, double height)
    {
        return doc().CreateRectangle(WorldRect(y + height, x, y, x + width));
    }
    MCObjectHandle Box(double x, double y, double z)
    {
        return doc().CreateSolidBox(WorldCube{x, y, z, 0, 0, 0});
    }
    void Select(const std::vector<MCObjectHandle>& objects)
    {
        for (MCObjectHandle h : host().drawing().SelectedObjects())
            doc().SetSelected(h, false);
        for (MCObjectHandle h : objects)
            doc().SetSelected(h, true);
    }
    static bool Record(MCObjectHandle object, CuttingListInfo& record)
    {
        CNCInfo nc;
        return CollectCuttingListInfo(object, record, nc);
    }
    // A cabinet: a plug-in object with its carcass record.
    MCObjectHandle Cabinet(const char* name, const char* unitId)
    {
        auto& d = host().drawing();
        if (!d.IsPluginTypeRegistered("LW KM PIO"))
            d.RegisterPluginType("LW KM PIO", {}, nullptr);
        const MCObjectHandle h = d.CreatePluginObject("LW KM PIO", WorldPt(0, 0), 0);
        CabinetUnit unit;
        unit.GetCarcassRecord()->SetUnitId(unitId);
        unit.GetCarcassRecord()->SetName(name);
        unit.WriteRecords(nullptr, CADObject(h));
        return h;
    }
    // The rows of list 111 that show the check mark.
    static std::vector<int> Linked(Session& s)
    {
        std::vector<int> rows;
        const auto& all = s.control(D::kUnitList)->rows;
        for (size_t r = 0; r < all.size(); ++r)
            if (!all[r].cells.empty() && all[r].cells[0].text.bytes() == "Check")
                rows.push_back(int(r));
        return rows;
    }
    std::string LastAlert() { return alerts().Records().empty() ? std::string() : alerts().Records().back().text.bytes(); }
    static double Number(Session& s, int id) { return std::stod(s.text(id).bytes()); }
};

using CuttingListAssignmentTest = AssignmentFixture<DialogsFixture>;

// The dialog on the sample catalogue.
using CuttingListAssignmentCatalogueTest = AssignmentFixture<SampleCatalogueFixture>;


}  // namespace cutting_list_assignment_test_shared

#pragma once
// A command run with the catalogue connection, a data tracker, the cabinet object registered and the user
// interface installed with a strict driver; helpers to store job data objects as a drawing holds them.

#include <cstring>
#include <string>
#include <vector>

#include "DatabaseFixture.h"
#include "cabinet/object/KMPIO.h"
#include "model/jobdata/JobData.h"
#include "model/jobdata/JobPositionen.h"
#include "host/document/HostDrawing.h"
#include "registration/CabinetObjectEvents.h"
#include "sdk/IHostUndo.h"
#include "ui/UserInterface.h"

inline JobPosition MakePosition(const char* number, const char* description = "", const char* quantity = "")
{
    JobPosition p;
    p.SetNumber(number);
    p.SetDescription(description);
    p.SetQuantity(quantity);
    return p;
}

class JobDataFixture : public DatabaseFixture {
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        fUi = std::make_unique<ui::UserInterface>();
        fUi->Install(host());
        fUi->driver().SetStrict(true);
        fTracker = AttachDataTracker();
        std::vector<PluginComponent> components;
        RegisterTable(RegistrationTable{{CabinetObjectRow()}, {}, {}, {}}, components);
        RegisterCabinetServices();
        // The registration ran the object type's events as a command run of its own, which let the
        // folders go and listed the set-up's connection again (kept listed, it goes at the teardown
        // rather than serve the next test): this run's folders come back.
        ResetProgramFolders();
        StoreProgramFolders(NativePath::FromNative(dataDir().string()), NativePath::FolderFromNative(dataDir().string()),
                            false, true);
        db();
    }
    void TearDown() override
    {
        SetDataTrackerWriter(kCabinetObjectName, nullptr);
        SetDataTrackerIdentifierReader(kCabinetObjectName, nullptr);
        for (const std::string& failure : fUi->driver().Finish())
            ADD_FAILURE() << failure;
        fUi.reset();
        DatabaseFixture::TearDown();
    }

    hostdoc::HostDrawing& d() { return host().drawing(); }
    ui::Driver& driver() { return fUi->driver(); }
    DataTracker& tracker() { return *fTracker; }

    // A JOBD object of `size` bytes whose bytes from 44 on are the payload (zero-padded).
    MCObjectHandle StoreRecord(size_t size, const std::string& payload = std::string())
    {
        MCObjectHandle h = d().NewDataObject(d().DocumentHeader(), JobData::kTag, size);
        std::memcpy(d().GetDataObjectBytes(h) + 44, payload.data(), std::min(payload.size(), size - 44));
        return h;
    }
    static JobPosition Position(const char* number, const char* description = "", const char* quantity = "")
    {
        return MakePosition(number, description, quantity);
    }
    // Saves an empty record with the positions, in this order.
    static void SavePositions(const std::vector<JobPosition>& positions)
    {
        JobData record;
        record.Clear();
        JobPositionen list;
        for (const JobPosition& p : positions)
            list.Append(p);
        SaveJobDataToDocument(false, record, list);
    }
    MCObjectHandle PlaceCabinet(double x = 0)
    {
        MCObjectHandle h = d().CreatePluginObject(kCabinetObjectName, WorldPt(x, 0), 0);
        d().ResetObject(h);
        return h;
    }
    // A rectangle, or a plug-in object of another tracked type.
    MCObjectHandle PlaceObject(const char* pluginType)
    {
        if (!d().IsPluginTypeRegistered(pluginType))
            d().RegisterPluginType(pluginType, {}, nullptr);
        return d().CreatePluginObject(pluginType, WorldPt(0, 0), 0);
    }

private:
    std::unique_ptr<ui::UserInterface> fUi;
    std::shared_ptr<DataTracker> fTracker;
};

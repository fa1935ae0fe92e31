#pragma once
// The headless host with a fresh singleton registry, so that each test sees an empty NC export log.

#include <map>

#include "HostFixture.h"
#include "formula/NCLogger.h"
#include "formula/NCTools.h"
#include "core/settings/Singleton.h"

class FormulaFixture : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        ResetSingletonRegistry();
    }
    void TearDown() override
    {
        NCLogger::Instance().Clear();  // no question at the end of the run
        DestroyAllSingletons();
        HostFixture::TearDown();
    }
    // The texts of the log's entries, in order.
    std::vector<std::string> LogTexts()
    {
        std::vector<std::string> texts;
        for (int32_t i = 0; i < NCLogger::Instance().GetCount(); ++i)
            texts.push_back(NCLogger::Instance().GetEntry(i).GetText().bytes());
        return texts;
    }
};

// A tool table of its own: "kind|diameter" to id, and "key|column" to information.
class TableTools : public NCTools {
public:
    std::map<std::string, std::string> ids;
    std::map<std::string, std::string> infos;
    bool HasTool(const TXString& type, const TXString& diameter) override { return !GetToolId(type, diameter).IsEmpty(); }
    TXString GetToolId(const TXString& type, const TXString& diameter) override
    {
        auto it = ids.find(type.bytes() + "|" + diameter.bytes());
        return it == ids.end() ? TXString() : TXString(it->second);
    }
    TXString GetToolInfo(const TXString& key, const TXString& column) override
    {
        auto it = infos.find(key.bytes() + "|" + column.bytes());
        return it == infos.end() ? TXString() : TXString(it->second);
    }
};

#pragma once
// The host fixture for code that keeps singletons: each test starts with none and ends like a command run,
// with every singleton destroyed. Only for test targets that link lw_core.

#include "HostFixture.h"
#include "core/settings/Singleton.h"

class SingletonsFixture : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        DestroyAllSingletons();
    }
    void TearDown() override
    {
        DestroyAllSingletons();
        HostFixture::TearDown();
    }
};

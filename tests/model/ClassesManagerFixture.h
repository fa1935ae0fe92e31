/*
 * Prepares the catalogue database for the class manager's tests and skips them in the edition
 * whose tables are created empty.
 */
#pragma once

#include "CatalogueFixture.h"

#include "host/document/HostDrawing.h"

// The class manager on the catalogue's tables.
class ClassesManagerFixture : public CatalogueFixture {
protected:
    void SetUp() override
    {
        CatalogueFixture::SetUp();
        if (CatalogueOnlyEdition == 1)
            GTEST_SKIP() << "the catalogue-only edition creates the tables empty";
        db();
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }
};

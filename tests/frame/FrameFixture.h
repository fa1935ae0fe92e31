#pragma once
// Frame objects with rectangular paths and profile symbols of their own, in a headless drawing with
// program folders set up (the builder prepares the document first).

#include <filesystem>

#include "HostFixture.h"
#include "host/document/HostDrawing.h"
#include "sdk/IHostRecords.h"

class FrameFixture : public HostFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    hostdoc::HostDrawing& d() { return host().drawing(); }
    // Registers "LW Frame" with the given number of the twenty fields (20: all).
    void RegisterFrameType(int fieldCount = 20);
    // A frame object whose path is the polygon through the points (closed unless said otherwise).
    MCObjectHandle MakeFrame(const std::vector<WorldPt>& points, bool closed = true);
    MCObjectHandle MakeRectFrame(double width, double height);
    // A symbol definition holding a rectangle of the size (its profile shape), optionally a locus.
    MCObjectHandle MakeProfileSymbol(const TXString& name, double width, double height);
    // The frame's default profile "Eckig 60x20" (60 x 20) and a panel "Panel 30" (30 x 16), with "LW Frame"
    // registered.
    void SetUpFrameWithPanel();
    TXString Field(MCObjectHandle object, int16_t index);
    // The texts of the object's text members, in order.
    std::vector<std::string> Texts(MCObjectHandle object);
};

#pragma once
// The frame libraries' part of a door preset: the profiles a framed front element names brought into the
// drawing.

// Fills FrontElementProfiles::Resolve.
void RegisterFrontElementProfiles();

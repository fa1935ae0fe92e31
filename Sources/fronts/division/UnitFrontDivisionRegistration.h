#pragma once

// Fills UnitFrontDivision with the unit's front division, FrontAufteilungModel.
void RegisterUnitFrontDivision();

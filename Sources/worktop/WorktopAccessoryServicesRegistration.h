#pragma once
// Supplies the worktop's services to the accessory entries and the accessory edit context of the base.

void RegisterWorktopAccessoryServices();

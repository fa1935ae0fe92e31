#pragma once
// The tool "Custom Part Reshape": it works on the first selected custom part (see ReshapeToolEvents.h).

#include "registration/RegistrationForm.h"

ToolRow CustomPartReshapeToolRow();

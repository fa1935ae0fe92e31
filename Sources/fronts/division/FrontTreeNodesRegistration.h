#pragma once

// Fills FrontTreeNodes with the front node's own answers.
void RegisterFrontTreeNodes();

#pragma once
// The program variable through which the host reports rendering support (read only): non-zero when
// textures can be previewed rendered. Beside IHostApplication.h's program variables, in a header of its
// own so that the few that read it need not rebuild everything that includes the host interfaces.

#include <cstdint>

namespace ProgramVariable {
constexpr int16_t kRenderingSupport = 240;
}  // namespace ProgramVariable

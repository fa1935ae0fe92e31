#pragma once
// The drawing a resource preview shows its symbol from, for the preview sink of a drawing: a library
// entry lives in its library file, not in the document, so the sink is handed a drawing that holds it.

class IHostDocument;

namespace hostdoc {

// While a drawing's preview sink runs: the document itself for its own resources, a scratch drawing
// with a copy of the entry (and what it uses) for a library list's. Null outside a sink's call.
IHostDocument* CurrentPreviewSource();

}  // namespace hostdoc

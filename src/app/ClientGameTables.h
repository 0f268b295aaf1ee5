#pragma once
// The tables that the formulas shared with the server read, answered from the client's own tables.

namespace app {

// Hands the formulas their tables (once per process).
void installGameTables();

}  // namespace app

#pragma once

// Registers, once a process, the types the panes, their workers and their controllers send
// through queued connections, under the names their signals use.
namespace VideoMetaTypes {
void Register();
}

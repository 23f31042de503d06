#pragma once

// Gives the panes and grids the dialogs of other pages that their actions open.
namespace PaneDialogs {

void Wire();

} // namespace PaneDialogs

#pragma once

class QPushButton;

// The divider button above a device page's discovery pane points down while the pane's
// table shows, and up while it is hidden.
namespace SearchDivider {
void Apply(QPushButton* button, bool tableShown);
}

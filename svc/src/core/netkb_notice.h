#pragma once

namespace omnilo::svc {

class Dispatcher;

// Tells the keyboard numbering's observers that it may have changed: kind is one of the
// NETKB_UPDATE_... values. Here at the bottom, as walls and devices going away change it too.
void RaiseNetKBUpdate(Dispatcher& dispatcher, long long kind);

} // namespace omnilo::svc

#pragma once

#include <QString>
#include <QVariantList>

namespace omnilo::svc {

class SvcCore;

// Ends the shares the condition on cloud_share picks (one transaction): a device they took
// into the site leaves it (event 34, lParam2 1) unless the logged-in account owns it or still
// has it shared (without an account: unless any share of it is left); then event 2 of group
// 0. 0, 8 when the condition picks none, 1001 when the store fails.
int EndCloudShares(SvcCore& core, const QString& condition, const QVariantList& binds);
// Ends every share whose expiry has come (the demo timer, and the queries before they read).
void EndExpiredCloudShares(SvcCore& core);

} // namespace omnilo::svc

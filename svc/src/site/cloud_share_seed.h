#pragma once

class QSqlDatabase;

namespace omnilo::svc {

// The partner account's devices and the shares between it and the demo account, after the
// demo account's own devices. Demo: the partner shares the site's cloud doorbell (managed) and
// five devices outside the site, one ending within a day; the demo account shares two. Fixture:
// one share each way. now is the seeding time in seconds since 1970.
bool SeedCloudShares(QSqlDatabase& db, bool demo, long long now);

} // namespace omnilo::svc

#pragma once

class QSqlDatabase;

namespace omnilo::svc {

// Sizes, capabilities, current and saved scenes of the demo walls, whose rows and bindings
// are already there.
bool SeedDemoWallScenes(QSqlDatabase& db);
// A DC and a DX wall of the small fixture, with their decoders' outputs bound.
bool SeedFixtureWalls(QSqlDatabase& db);

} // namespace omnilo::svc

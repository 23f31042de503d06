#pragma once

#include "access_records.h"

#include <list>

class QSqlDatabase;
class QSqlQuery;

namespace omnilo::svc {

class Dispatcher;
class Store;

// Persons by id, or the one person of an id (none: an empty list); false when the store fails.
bool SelectAcsPersons(Store& store, long long onlyId, std::list<CAcsPerson>& persons);
// A person's cards by id; false when the store fails.
bool SelectAcsCards(Store& store, long long personId, std::list<CAcsPersonCard>& cards);

// Event 77 with the operation (WALL_OP_...) and one item per person; 78 for a person's cards.
void RaiseAcsPersonsChanged(Dispatcher& dispatcher,
                            long long operation,
                            const std::list<long long>& personIds);
void RaiseAcsCardsChanged(Dispatcher& dispatcher, long long personId);

// The demo site's 25 persons with their cards; the fixture's three.
bool SeedDemoPersons(QSqlDatabase& db);
bool SeedFixturePersons(QSqlDatabase& db);

} // namespace omnilo::svc

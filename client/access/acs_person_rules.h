#pragma once

#include "access_records.h"

#include <list>

// How the listed persons follow the changes another client reports (event 77). Each rule
// returns whether the list changed.
namespace AcsPersonRules {

// An added person joins the end of the list unless an equal record is listed already, so
// a repeated event adds nothing; a listed person of its id takes its fields instead.
bool ApplyAdded(std::list<CAcsPerson>& persons, const CAcsPerson& queried);
// The first listed person of the queried id takes its fields, unless an equal record is
// listed; a person not listed changes nothing.
bool ApplyModified(std::list<CAcsPerson>& persons, const CAcsPerson& queried);
// The first listed person of the id leaves the list. A deleted person can no longer be
// queried, so the id alone decides.
bool ApplyDeleted(std::list<CAcsPerson>& persons, long long personId);

} // namespace AcsPersonRules

/*
 * Applies person changes reported by another client to a listed set of persons. A search by value
 * recognises a repeated event, and a search by id finds the row to update or remove. An added
 * person whose id is already listed is handled as a modification.
 */
#include "access/acs_person_rules.h"

#include <algorithm>

namespace AcsPersonRules {

namespace {

bool listsEqualRecord(const std::list<CAcsPerson>& persons, const CAcsPerson& queried)
{
    // Relies on CAcsPerson's equality operator, so whatever that operator compares decides what
    // counts as "already listed".
    return std::find(persons.begin(), persons.end(), queried) != persons.end();
}

std::list<CAcsPerson>::iterator firstOfId(std::list<CAcsPerson>& persons, long long id)
{
    return std::find_if(
        persons.begin(), persons.end(), [id](const CAcsPerson& p) { return p.id == id; });
}

} // namespace

bool ApplyAdded(std::list<CAcsPerson>& persons, const CAcsPerson& queried)
{
    if (listsEqualRecord(persons, queried))
        return false;
    // Changed again before this event came: one row a person, with its latest fields.
    if (firstOfId(persons, queried.id) != persons.end())
        return ApplyModified(persons, queried);
    persons.push_back(queried);
    return true;
}

bool ApplyModified(std::list<CAcsPerson>& persons, const CAcsPerson& queried)
{
    if (listsEqualRecord(persons, queried))
        return false;
    const auto it = firstOfId(persons, queried.id);
    // The id is not listed, so the list is left as it is.
    if (it == persons.end())
        return false;
    *it = queried;
    return true;
}

bool ApplyDeleted(std::list<CAcsPerson>& persons, long long personId)
{
    const auto it = firstOfId(persons, personId);
    if (it == persons.end())
        return false;
    // Only the first match is erased; any later entry with the same id stays.
    persons.erase(it);
    return true;
}

} // namespace AcsPersonRules

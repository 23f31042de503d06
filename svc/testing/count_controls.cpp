// Test controls of people counting.
#include "svc_test_control.h"

#include "count/traffic_searches.h"

using namespace omnilo::svc;

namespace SvcTest {

// Passes through to the TrafficSearches singleton. While hold is true, searches' progress is kept
// below complete.
void HoldTrafficProgress(bool hold)
{
    TrafficSearches::Instance().holdBelowComplete(hold);
}

void EmptyNextTrafficResult()
{
    TrafficSearches::Instance().emptyNextResult();
}

// Returns the number of searches the singleton still has open.
int OpenTrafficSearches()
{
    return TrafficSearches::Instance().openSearches();
}

} // namespace SvcTest

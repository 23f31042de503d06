#pragma once

// The chart library's header loops with foreach (twice, over its own lists), which the
// project switches off: a range-for stands in for it in that header alone.
#ifndef foreach
#define foreach(variable, container) for (variable : container)
#define OMNILO_PLOT_LENT_FOREACH
#endif
#include <qcustomplot.h>
#ifdef OMNILO_PLOT_LENT_FOREACH
#undef foreach
#undef OMNILO_PLOT_LENT_FOREACH
#endif

#pragma once

#include "access/acs_log_rules.h"

#include <QCoreApplication>

class QWidget;

// Writes every door event that matches the conditions into a CSV file the operator names,
// fetched in batches of 200 in the library's order. A failed batch or write is reported
// and never followed by the success message; the file keeps what was written before.
class AcsLogExport
{
    Q_DECLARE_TR_FUNCTIONS(AcsLogExport)

public:
    static const int kBatch = 200;

    // total: the last search's; 0 gives "No record(s)." and opens no dialog.
    static void Run(QWidget* parent, const AcsLogRules::Conditions& conditions, int total);
};

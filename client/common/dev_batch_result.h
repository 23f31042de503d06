#pragma once

#include <QCoreApplication>
#include <QString>

// The text of a batch of device operations of which some failed.
class DevBatchResult
{
    Q_DECLARE_TR_FUNCTIONS(DevBatchResult)

public:
    static QString Text(int succeeded, int failed)
    {
        return tr("Result: %1 succeeded, %2 failed.").arg(succeeded).arg(failed);
    }
};

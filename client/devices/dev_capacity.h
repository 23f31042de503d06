#pragma once

#include "device_records.h"
#include "svc_types.h"

#include <QCoreApplication>
#include <QString>

// The limit of managed devices of a kind when more are added.
class DevCapacity
{
    Q_DECLARE_TR_FUNCTIONS(DevCapacity)

public:
    // The free places when `offered` more devices fit, else -1 after the message: fullText
    // when the kind is full, the "Up to" text when more are offered than fit.
    static int FreeFor(tagDeviceType kind, int max, int offered, const QString& fullText);
    static QString UpToText(int max, int free);
};

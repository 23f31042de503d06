#pragma once

#include <QString>

// One discovery probe's settings; the probe task owns and deletes it.
struct SendProbeParam
{
    int enableAuto = 0;    // 1: probe without a range
    int enableSection = 0; // 1: probe the address segment
    QString startAddress;
    QString endAddress;
};

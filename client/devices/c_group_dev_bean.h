#pragma once

#include <QString>

// One row of the group camera table.
struct CGroupDevBean
{
    QString m_strName;    // the camera's name within the group
    QString m_strAddress; // the device's second address when it has one, else its address
    int m_nStatus = 0;    // the device's status code
    int m_nDevId = 0;     // the low 32 bits of the member id: the camera's device
    qlonglong m_nMemberId = 0; // the member's channel id as the group lists it
};

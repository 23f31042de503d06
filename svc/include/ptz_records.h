#pragma once

#include <string>

// A numbered, named resource of a device: a PTZ preset (number 1 to 255), an alarm input or
// an alarm output.
struct CResourceBean
{
    long long m_nNo = 0;
    std::string m_strName; // UTF-8

    bool operator==(const CResourceBean& o) const
    {
        return m_nNo == o.m_nNo && m_strName == o.m_strName;
    }
};

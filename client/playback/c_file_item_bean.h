#pragma once

#include "record_records.h"

#include <QString>

// The record a row of the record file tree carries: a recording file, or a group of them.
class CFileItemBean
{
public:
    virtual ~CFileItemBean() = default;

    bool IsGroup() const { return kind != 0; }

    int kind = 0;     // 0 a recording file, anything else a group
    int download = 0; // non-zero: the row offers download
    QString text;     // a group's label
    CRecordBean record;
};

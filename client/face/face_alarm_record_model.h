#pragma once

#include "common/list_record_model.h"

// The rows of a live face alarm table; the user role gives the alarm's whole 64-bit id.
template<class Entry>
class FaceAlarmRecordModel : public ListRecordModel<Entry>
{
public:
    using ListRecordModel<Entry>::ListRecordModel;

protected:
    QVariant RowId(const Entry& entry) const override { return qlonglong(entry.nId); }
};

#pragma once

#include "event_records.h"

#include <QMetaType>

#include <memory>

// An event of the library as its observers share it: one record, never changed once made,
// that queued signals carry and slots may keep without a copy.
using SharedEvent = std::shared_ptr<const CEventBean>;
Q_DECLARE_METATYPE(SharedEvent)

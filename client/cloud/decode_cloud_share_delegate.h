#pragma once

#include "common/decode_delegate.h"

// The shared devices' table: the four row buttons in the operation column 8.
class DecodeCloudShareDelegate : public DecodeDelegate
{
    Q_OBJECT

public:
    explicit DecodeCloudShareDelegate(DecodeManagerViewEx* view)
        : DecodeDelegate(view, 8)
    {
    }
};
